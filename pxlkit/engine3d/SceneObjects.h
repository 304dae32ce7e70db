#pragma once
#include <cstdint>
#include <vector>

#include "pxlkit/core/Angle.h"
#include "pxlkit/core/Point3D.h"
#include "pxlkit/core/Rectangulo.h"

class CPxlDrawContext;
class CPxl3DCamera;

// Anything of a scene with a position and a plane through it that draws
// itself.
class CPxl3DObject {
public:
    CPxl3DObject() = default;
    explicit CPxl3DObject(bool splits) : m_bSplits(splits) {}
    virtual ~CPxl3DObject() = default;

    virtual void Draw(CPxlDrawContext&) {}

    const C3DPoint& Position() const { return m_Position; }
    const C3DPoint& Normal() const { return m_Normal; }
    bool Splits() const { return m_bSplits; }
    void SetPosition(const C3DPoint& p) { m_Position = p; }
    void SetNormal(const C3DPoint& n) { m_Normal = n; }

protected:
    C3DPoint m_Position;
    C3DPoint m_Normal;
    // The object's own plane orders the others against it.
    bool m_bSplits = false;
};

class CPxl3DMovingObject;

// One recorded state of a moving object.
struct CPxl3DMovingObjectData {
    CPxl3DMovingObjectData() = default;
    explicit CPxl3DMovingObjectData(const CPxl3DMovingObject& o);

    float position[3] = {};
    float speed[3] = {};
    float motion[2] = {};
    float angle = 0;
};

// A scene object with speed and heading that records its state at every
// `CheckRec`, or takes it back from its records while replaying, as the
// class-wide switches say.
class CPxl3DMovingObject : public CPxl3DObject {
public:
    CPxl3DMovingObject() = default;

    void Draw(CPxlDrawContext&) override {}
    // Replaying: back to the first record. Otherwise a new recording starts.
    virtual void ResetPosition();
    virtual void CheckRec();
    virtual void Move() {}

    // The heading towards a point or object, against the own heading or in
    // the world (0 along +x); only x and y count.
    ANGLE AngleTo(const C3DPoint& p) const { return ANGLE(AbsAngleTo(p).value - m_Angle.value); }
    ANGLE AngleTo(const CPxl3DObject& o) const { return AngleTo(o.Position()); }
    ANGLE AbsAngleTo(const C3DPoint& p) const;
    ANGLE AbsAngleTo(const CPxl3DObject& o) const { return AbsAngleTo(o.Position()); }

    const C3DPoint& Speed() const { return m_Speed; }
    ANGLE Angle() const { return m_Angle; }
    void SetSpeed(const C3DPoint& s) { m_Speed = s; }
    void SetAngle(ANGLE a) { m_Angle = a; }
    void SetMotion(float a, float b) { m_Motion[0] = a, m_Motion[1] = b; }
    float Motion(int i) const { return m_Motion[i]; }
    int RecordCount() const { return static_cast<int>(m_Records.size()); }

    static bool recording;
    static bool replaying;
    static int ctrRecorder;
    static int idxRecorder;

private:
    friend struct CPxl3DMovingObjectData;
    // A record beyond the recording replays the last one; none, nothing.
    void Restore(int index);

    C3DPoint m_Speed;
    float m_Motion[2] = {};
    ANGLE m_Angle;
    std::vector<CPxl3DMovingObjectData> m_Records;
};

// A node of the back-to-front ordering tree of one frame.
class CPxl3DDrawingObject {
public:
    CPxl3DDrawingObject() = default;
    explicit CPxl3DDrawingObject(CPxl3DObject& object) : m_pObject(&object) {}

    void Draw(CPxlDrawContext& ctx) { m_pObject->Draw(ctx); }
    bool operator!=(const CPxl3DDrawingObject& o) const { return this != &o; }
    // This node is drawn before `other`.
    bool operator<(const CPxl3DDrawingObject& other) const;
    void Reset(const C3DPoint& eye, const C3DPoint& direction);
    void Insert(CPxl3DDrawingObject& node);
    void RecDraw(CPxlDrawContext& ctx);
    bool Culled() const { return m_bCulled; }

private:
    // -1 or +1: the side of this node's plane a point lies on.
    float Side(const C3DPoint& q) const;

    CPxl3DObject* m_pObject = nullptr;
    float m_fSide = 1;
    float m_fDistance = 0;
    CPxl3DDrawingObject* m_pBack = nullptr;
    CPxl3DDrawingObject* m_pFront = nullptr;
    bool m_bCulled = false;
};

// The objects of a scene drawn in painter's order from the camera that the
// context's scene placed.
class CPxl3DDrawingObjectList {
public:
    void Draw(CPxlDrawContext& ctx);

    std::vector<CPxl3DDrawingObject> m_Objects;

private:
    CPxl3DDrawingObject* m_pRoot = nullptr;
};

// A flat quadrilateral A-B-C-D cut into columns along A-B and rows towards
// D-C, each cell drawn with the context's generated texture.
class CPxl3DTexturaObject : public CPxl3DObject {
public:
    CPxl3DTexturaObject() : CPxl3DObject(true) {}

    void Draw(CPxlDrawContext& ctx) override;

    C3DPoint m_A, m_B, m_C, m_D;
    int32_t m_iColumns = 0;
    int32_t m_iRows = 0;
    int32_t m_iParam1 = 0, m_iParam2 = 0, m_iParam3 = 0;
    unsigned char* m_pColours = nullptr;
    CRectangulo m_TextureRect;
};

// A scene bracketed by the context: begin with a camera, two passes, end
// (which draws the 3D menus).
class CPxl3DRenderer {
public:
    virtual ~CPxl3DRenderer() = default;
    void Render(CPxlDrawContext& ctx, const CPxl3DCamera& camera);
    virtual void DrawPass1(CPxlDrawContext& ctx) = 0;
    virtual void DrawPass2(CPxlDrawContext& ctx) = 0;
};
