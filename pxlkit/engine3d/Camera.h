#pragma once
#include <cstdint>

#include "pxlkit/core/Angle.h"
#include "pxlkit/core/Box3D.h"
#include "pxlkit/core/Point3D.h"

class CPxl3DModel;
class CPxlDrawContext;

// One frame of a recorded camera path, as a map file stores it (28 bytes,
// copied as they are): eye, target and the angular value.
struct CInfoCamara {
    C3DPoint eye;
    C3DPoint target;
    float angular = 0.0f;
};
static_assert(sizeof(CInfoCamara) == 28);

// What a camera takes from a map whose recorded path drives it: the records,
// played at 30 a second. The BSP map provides it.
class CPxl3DCameraPath {
public:
    virtual int NumeroDatosCamara() const = 0;
    virtual const CInfoCamara& DatosCamara(int i) const = 0;

protected:
    ~CPxl3DCameraPath() = default;
};

// The viewpoint of a 3D scene: an eye and a target gliding towards their
// goals at every tick, a zoom along the line between them, an angular value
// handed to the device, two boxes that keep it inside the scene, and the
// paths that may drive it (a map's records, or the centres of two models).
// z is up; the heading is measured in the x-y plane from x towards y, the
// pitch above that plane.
class CPxl3DCamera {
public:
    CPxl3DCamera();
    CPxl3DCamera(const CPxl3DCamera&) = default;
    CPxl3DCamera& operator=(const CPxl3DCamera&) = default;

    void Copy(const CPxl3DCamera& other) { *this = other; }

    // Paths.
    void SetPath(const CPxl3DCameraPath* map);
    void SetPath(CPxl3DModel* eye, CPxl3DModel* target);
    bool InPath() const { return m_pEyePath != nullptr || m_pBspPath != nullptr; }

    // Boxes: the target and the position stay in the first, the position
    // worked out from eye, target and zoom in the second.
    void SetBounds(const C3DBox& b) { m_Bounds = b; }
    void SetExtBounds(const C3DBox& b) { m_ExtBounds = b; }
    const C3DBox& Bounds() const { return m_Bounds; }
    const C3DBox& ExtBounds() const { return m_ExtBounds; }

    // The plain setters move a value at once, the To setters set the goal it
    // glides to.
    void SetEye(const C3DPoint& p);
    void SetEyeTo(const C3DPoint& p);
    void SetTarget(const C3DPoint& p);
    void SetTargetTo(const C3DPoint& p);
    void SetZoom(float z);
    void SetZoomTo(float z);
    void SetAngular(float a);
    void SetAngularTo(float a);
    // A camera placed by hand: used without Tick, which would derive the
    // angles again from eye and target.
    void SetPosition(const C3DPoint& p);
    void SetDirection(ANGLE heading, ANGLE pitch, ANGLE tilt);
    void SetZoomFromCam(bool b) { m_bZoomFromCam = b; }

    void Tick(int ms);
    void SetTo(CPxlDrawContext& context) const;

    // Grows whenever any camera changes; never reset.
    static uint32_t CambioActual() { return m_uiNumCambio; }

    const C3DPoint& Position() const { return m_Position; }
    const C3DPoint& Eye() const { return m_Eye; }
    const C3DPoint& EyeTo() const { return m_EyeTo; }
    const C3DPoint& Target() const { return m_Target; }
    const C3DPoint& TargetTo() const { return m_TargetTo; }
    float Zoom() const { return m_fZoom; }
    float ZoomTo() const { return m_fZoomTo; }
    float Angular() const { return m_fAngular; }
    float AngularTo() const { return m_fAngularTo; }
    ANGLE DirectionH() const { return m_DirH; }
    ANGLE DirectionV() const { return m_DirV; }
    ANGLE DirectionT() const { return m_DirT; }
    void GetDirection(ANGLE& h, ANGLE& v, ANGLE& t) const { h = m_DirH, v = m_DirV, t = m_DirT; }
    bool ZoomFromCam() const { return m_bZoomFromCam; }

private:
    void TickBspPath(int ms);
    void TickModelPath(int ms);
    // The zoom that keeps the position on the eye, or on the target.
    float PathZoom() const;
    void ClampTarget();
    void DeriveDirection();
    void SlideIntoBounds(const C3DPoint& v);

    const CPxl3DCameraPath* m_pBspPath = nullptr;
    int m_iBspPathTime = 0;
    CPxl3DModel* m_pEyePath = nullptr;
    CPxl3DModel* m_pTargetPath = nullptr;
    int m_iModelPathTime = 0;
    C3DBox m_Bounds{1000.0f};
    C3DBox m_ExtBounds{1000.0f};
    C3DPoint m_Position;
    C3DPoint m_Eye, m_EyeTo;
    C3DPoint m_Target, m_TargetTo;
    float m_fZoom = 0.0f, m_fZoomTo = 0.0f;
    float m_fAngular = 1.0f, m_fAngularTo = 1.0f;
    float m_fAngularSet = 1.0f;
    ANGLE m_DirH, m_DirV, m_DirT;
    bool m_bZoomFromCam = true;

    static uint32_t m_uiNumCambio;
};
