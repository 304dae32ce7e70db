/*
 * Moves a 3D viewpoint one tick at a time and hands the result to a drawing context. Tick lets an
 * active path overwrite eye, target, zoom and angular value, glides each towards its goal, places
 * the position on the line between eye and target, and derives heading and pitch from that; SetTo
 * passes on what is left. The setters share one static counter that rises on changes. Clamping and
 * sliding into the boxes are skipped while a map path is set.
 */
#include "pxlkit/engine3d/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "pxlkit/engine3d/Model.h"
#include "pxlkit/graphics2d/DrawContext.h"

uint32_t CPxl3DCamera::m_uiNumCambio = 0;

namespace {

// A map's path plays 30 records a second, a model path 25 frames; a model
// path runs this many frames past the eye model's last one.
constexpr int kBspFramesPerSecond = 30;
constexpr int kModelFramesPerSecond = 25;
constexpr int kModelPathTail = 25;
// Fraction of the remaining distance covered per millisecond of a tick.
constexpr float kGlidePerMs = 0.003f;
// Below these distances a glide lands on its goal.
constexpr float kTargetSnap = 0.05f;
constexpr float kEyeSnap = 0.3f;
constexpr float kValueSnap = 0.01f;
// The target keeps this far inside the bounds on x and y.
constexpr float kTargetMargin = 2.0f;
// A position outside the bounds slides back only along axes the view
// direction crosses by more than this.
constexpr float kSlideMin = 0.1f;

float Distance(const C3DPoint& a, const C3DPoint& b) { return (a - b).Norma(); }

// Swapped limits keep a box narrower than its two margins usable: x from 0 to 3 with a margin of 2
// gives 2 and 1, so the target stays between 1 and 2.
float Clamp(float v, float lo, float hi) {
    if (lo > hi) std::swap(lo, hi);
    return std::min(hi, std::max(lo, v));
}

} // namespace

CPxl3DCamera::CPxl3DCamera() { ++m_uiNumCambio; }

void CPxl3DCamera::SetPath(const CPxl3DCameraPath* map) {
    m_pBspPath = map;
    m_iBspPathTime = 0;
}

void CPxl3DCamera::SetPath(CPxl3DModel* eye, CPxl3DModel* target) {
    m_pEyePath = eye;
    m_pTargetPath = target;
    m_iModelPathTime = 0;
}

void CPxl3DCamera::SetEye(const C3DPoint& p) {
    if (p != m_Eye) ++m_uiNumCambio;
    m_EyeTo = m_Eye = p;
}

void CPxl3DCamera::SetEyeTo(const C3DPoint& p) {
    if (p != m_EyeTo) ++m_uiNumCambio;
    m_EyeTo = p;
}

void CPxl3DCamera::SetTarget(const C3DPoint& p) {
    if (p != m_Target) ++m_uiNumCambio;
    m_TargetTo = m_Target = p;
}

void CPxl3DCamera::SetTargetTo(const C3DPoint& p) {
    if (p != m_TargetTo) ++m_uiNumCambio;
    m_TargetTo = p;
}

void CPxl3DCamera::SetZoom(float z) {
    if (z != m_fZoom) ++m_uiNumCambio;
    m_fZoomTo = m_fZoom = z;
}

void CPxl3DCamera::SetZoomTo(float z) {
    if (z != m_fZoomTo) ++m_uiNumCambio;
    m_fZoomTo = z;
}

void CPxl3DCamera::SetAngular(float a) {
    if (a != m_fAngular) ++m_uiNumCambio;
    m_fAngularSet = m_fAngularTo = m_fAngular = a;
}

void CPxl3DCamera::SetAngularTo(float a) {
    if (a != m_fAngularTo) ++m_uiNumCambio;
    m_fAngularTo = a;
}

void CPxl3DCamera::SetPosition(const C3DPoint& p) {
    ++m_uiNumCambio;
    m_Position = m_Eye = m_EyeTo = m_Target = m_TargetTo = p;
    m_fZoom = m_fZoomTo = 0.0f;
}

void CPxl3DCamera::SetDirection(ANGLE heading, ANGLE pitch, ANGLE tilt) {
    m_DirH = heading;
    m_DirV = pitch;
    m_DirT = tilt;
    m_Eye = m_EyeTo = m_Target = m_TargetTo = m_Position;
    m_fZoom = m_fZoomTo = 0.0f;
    ++m_uiNumCambio;
}

// Both answers put the position on the eye as long as the target is not clamped: eye plus 0, or
// target minus the full distance. It measures the points SetEye and SetTarget have just stored, so
// it comes after them.
float CPxl3DCamera::PathZoom() const { return m_bZoomFromCam ? 0.0f : Distance(m_Target, m_Eye); }

void CPxl3DCamera::TickBspPath(int ms) {
    // Widened to 64 bits because time times 30 leaves the int range after about 20 hours. At 100
    // ms this is record 3; the time advances after use, so record 0 plays first.
    const int i = static_cast<int>(static_cast<int64_t>(m_iBspPathTime) * kBspFramesPerSecond / 1000);
    if (i >= m_pBspPath->NumeroDatosCamara()) {
        m_pBspPath = nullptr;
        return;
    }
    const CInfoCamara& record = m_pBspPath->DatosCamara(i);
    SetEye(record.eye);
    SetTarget(record.target);
    SetZoom(PathZoom());
    SetAngular(record.angular);
    m_iBspPathTime += ms;
}

void CPxl3DCamera::TickModelPath(int ms) {
    int c = static_cast<int>(static_cast<int64_t>(m_iModelPathTime) * kModelFramesPerSecond / 1000);
    const int ne = m_pEyePath->NFrames(), nt = m_pTargetPath->NFrames();
    // A model without frames has no centre to follow: the path ends at once.
    if (ne <= 0 || nt <= 0 || c >= ne + kModelPathTail || c >= nt + kModelPathTail) {
        SetAngular(1.0f);
        // The path's plain setters moved the goals too, so this holds the last frame, unless a To
        // setter has named another goal since; then the camera jumps there.
        SetEye(m_EyeTo);
        SetTarget(m_TargetTo);
        SetZoom(m_fZoomTo);
        m_pEyePath = m_pTargetPath = nullptr;
        return;
    }
    c = std::min(c, ne - 1);
    SetEye(m_pEyePath->Center(m_pEyePath->State(), c));
    // The target model may have fewer frames than the eye model: it holds
    // its own last one.
    SetTarget(m_pTargetPath->Center(m_pTargetPath->State(), std::min(c, nt - 1)));
    SetZoom(PathZoom());
    m_iModelPathTime += ms;
    const int span = ne + kModelPathTail;
    // With 100 eye frames span is 125: up to frame 62 the value is 0.5, frame 63 gives 0.504, and
    // the held last frame 99 gives 0.792.
    SetAngular(c > span / 2 ? static_cast<float>(c) / static_cast<float>(span) : 0.5f);
}

void CPxl3DCamera::ClampTarget() {
    m_Target.x = Clamp(m_Target.x, m_Bounds.min.x + kTargetMargin, m_Bounds.max.x - kTargetMargin);
    m_Target.y = Clamp(m_Target.y, m_Bounds.min.y + kTargetMargin, m_Bounds.max.y - kTargetMargin);
    m_Target.z = Clamp(m_Target.z, m_Bounds.min.z, m_Bounds.max.z);
}

void CPxl3DCamera::DeriveDirection() {
    const C3DPoint v = m_Target - m_Position;
    const ANGLE h = v.AngleXY();
    if (h != m_DirH) {
        m_DirH = h;
        ++m_uiNumCambio;
    }
    // Turning the vector back by the heading lays it in the x-z plane, so m_DirH must be updated
    // first: (0, 3, 3) becomes (3, 0, 3), a pitch of 45 degrees.
    const ANGLE pitch = v.RotatedXY(-m_DirH).AngleXZ();
    if (pitch != m_DirV) {
        m_DirV = pitch;
        ++m_uiNumCambio;
    }
}

void CPxl3DCamera::SlideIntoBounds(const C3DPoint& v) {
    C3DPoint& p = m_Position;
    if (!(p.x < m_Bounds.min.x || p.y < m_Bounds.min.y || p.z < m_Bounds.min.z || p.x > m_Bounds.max.x ||
          p.y > m_Bounds.max.y || p.z > m_Bounds.max.z))
        return;
    ++m_uiNumCambio;
    const float C3DPoint::*axes[3] = {&C3DPoint::x, &C3DPoint::y, &C3DPoint::z};
    for (const float C3DPoint::*axis : axes) {
        const float component = v.*axis;
        // The shift runs along v rather than straight to the wall, which keeps the position on its
        // line to the target and the angles derived before it valid. With x at -10, a minimum of 0
        // and v (20, 4, 0), it is (10, 2, 0). Dividing by a tiny component would throw the
        // position far off.
        if (std::fabs(component) <= kSlideMin) continue;
        const float at = p.*axis;
        if (at < m_Bounds.min.*axis)
            p += v.MulDiv(m_Bounds.min.*axis - at, component);
        else if (at > m_Bounds.max.*axis)
            p += v.MulDiv(m_Bounds.max.*axis - at, component);
    }
}

void CPxl3DCamera::Tick(int ms) {
    if (m_pBspPath) TickBspPath(ms);
    // Runs second, so with both paths set the models' values win. A map path that has just ended
    // is already null, and the boxes apply again within this tick.
    if (m_pEyePath && m_pTargetPath) TickModelPath(ms);

    // A 20 ms tick gives 0.06, so a gap of 10 closes by 0.6. As the steps shrink with the gap, the
    // snaps below are what ends a glide.
    const float k = static_cast<float>(ms) * kGlidePerMs;
    if (Distance(m_Target, m_TargetTo) <= kTargetSnap) SetTarget(m_TargetTo);
    const C3DPoint step = (m_TargetTo - m_Target) * k;
    if (std::fabs(m_fAngularTo - m_fAngular) < kValueSnap) SetAngular(m_fAngularTo);
    m_fAngular += (m_fAngularTo - m_fAngular) * k;
    m_Target += step;
    if (m_Eye != m_EyeTo) {
        if (Distance(m_Eye, m_EyeTo) < kEyeSnap) SetEye(m_EyeTo);
        m_Eye += (m_EyeTo - m_Eye) * k;
    }
    if (std::fabs(m_fZoomTo - m_fZoom) < kValueSnap) SetZoom(m_fZoomTo);
    m_fZoom += (m_fZoomTo - m_fZoom) * k;

    if (!m_pBspPath) ClampTarget();
    C3DPoint d = m_Target - m_Eye;
    // With eye and target at one point d stays zero, which avoids a division by zero and leaves
    // the position there.
    if (!d.IsZero()) d /= d.Norma();
    C3DPoint p = m_bZoomFromCam ? m_Eye + d * m_fZoom : m_Target - d * m_fZoom;
    if (!m_pBspPath) {
        p.x = std::min(m_ExtBounds.max.x, std::max(m_ExtBounds.min.x, p.x));
        p.y = std::min(m_ExtBounds.max.y, std::max(m_ExtBounds.min.y, p.y));
        p.z = std::min(m_ExtBounds.max.z, std::max(m_ExtBounds.min.z, p.z));
    }
    if (p != m_Position) {
        m_Position = p;
        ++m_uiNumCambio;
    }
    m_fAngularSet = m_fAngular;
    DeriveDirection();
    if (!m_pBspPath) SlideIntoBounds(m_Target - m_Position);
}

void CPxl3DCamera::SetTo(CPxlDrawContext& context) const {
    context.SetCameraTransformation(m_Position, m_DirH, m_DirV, m_DirT, m_fAngularSet);
}
