// The draw context's 3D scene: viewport and cinema letterbox, the device's
// scene, camera and projections, and the device states it remembers.
#include <cmath>
#include <cstring>

#include "platform/Time.h"
#include "pxlkit/engine3d/Camera.h"
#include "pxlkit/engine3d/MenuList.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/Pxl_API.h"

namespace {

// The whole back buffer is cleared on every frame in which the picture gets
// lower and on the frame after it.
bool gLetterboxClearPending = false;
// A viewport record of zeros, as the device's answer is read into.
TViewPort Cleared() {
    TViewPort v;
    std::memset(static_cast<void*>(&v), 0, sizeof v);
    return v;
}

// The viewport as EndScene last read it.
TViewPort gEndViewport = Cleared();

constexpr float kNarrowestAspect = 4.0f / 3.0f;

} // namespace

// The box mixes units: x and y are the pixel edges of area_, while z runs from zoom_ to
// farDistance_. The visibility tests of the 3D primitives use it, so it must follow the current
// camera.
C3DBox CPxlDrawContext::ViewBox() const {
    return C3DBox(static_cast<float>(area_.left), static_cast<float>(area_.top), zoom_,
                  static_cast<float>(area_.right), static_cast<float>(area_.bottom), farDistance_);
}

// When there is no device, or it has no matrix to give, the reference goes to a static object. It
// therefore outlives the call, and callers need no null test.
const C3DMatrix& CPxlDrawContext::CameraMatrix() {
    static const C3DMatrix identity;
    const C3DMatrix* m = gDeviceActual ? gDeviceActual->GetWorldViewMatrix() : nullptr;
    return m ? *m : identity;
}

// Works out the height of this frame's picture from the cinema clock, clears what the bars will
// cover, opens the device's scene and sets the camera last. The device's scene stays open through
// EndScene until CambioScene closes it.
void CPxlDrawContext::BeginScene(const CPxl3DCamera& camera) {
    Unlock();
    zoom_ = camera.Zoom();
    cameraPosition_ = camera.Position();
    TViewPort v = GetViewport();
    // This is the viewport as it was on entry. The letterbox height worked out below goes to the
    // device and is not written back to area_ here.
    area_ = CRectangulo(v.left, v.top, v.left + v.width, v.top + v.height);
    camera.GetDirection(cameraAngles_[0], cameraAngles_[1], cameraAngles_[2]);
    // The difference is unsigned, so it stays right when the millisecond counter runs past its end
    // and starts again from 0.
    const uint32_t elapsed = plat::TimeGetTime() - cinemaStart_;

    // g, below, is the height of the picture once the bars are fully in: 800 by 600 at 16:9 gives
    // 800 * 9 / 16 = 450.
    const int32_t W = Width(), H = Height();
    // A surface wider than the aspect has no room for bars: no letterbox.
    const int32_t g =
        std::min(H, PxlTrunc(static_cast<float>(W) * cinemaAspectHeight_ / cinemaAspectWidth_));
    bool shrinking;
    if (elapsed < cinemaDuration_) {
        const float done = static_cast<float>(elapsed) / static_cast<float>(cinemaDuration_);
        // f is the share of the bars' room that still belongs to the picture. It falls from 1 to 0
        // on entering and rises from 0 to 1 on leaving. Halfway, at 800 by 600 and 16:9, the
        // picture is 450 + 75 = 525 high and its top is 75 / 2 = 37.
        const float f = cinemaLeaving_ ? done : 1.0f - done;
        const int32_t inner = g + PxlTrunc(static_cast<float>(H - g) * f);
        shrinking = static_cast<uint32_t>(inner) < static_cast<uint32_t>(v.height);
        v.height = inner;
        v.top = static_cast<int32_t>(static_cast<uint32_t>(H - inner) / 2);
    } else {
        // The mode stays on while the bars move out and ends only when the time has run out. A
        // duration of 0 comes here at once, without any animation.
        if (cinemaLeaving_) cinemaOn_ = cinemaLeaving_ = false;
        const int32_t inner = cinemaOn_ ? g : H;
        shrinking = static_cast<uint32_t>(inner) < static_cast<uint32_t>(v.height);
        v.height = inner;
        v.top = cinemaOn_ ? static_cast<int32_t>(static_cast<uint32_t>(H - g) / 2) : 0;
    }

    // A shrinking frame clears and sets the flag. The next frame clears once more and, if the
    // height now holds, drops the flag, so the clearing stops by itself.
    if (gDeviceActual && (shrinking || gLetterboxClearPending)) {
        const CRectangulo all(0, 0, W, H);
        gDeviceActual->FillSurfaceRect(gDeviceActual->GetBackBuffer(), &all, 0);
        gLetterboxClearPending = shrinking;
    }
    if (gDeviceActual) {
        gDeviceActual->SetViewport(&v);
        gDeviceActual->BeginScene();
    }

    // Without a main window nothing says otherwise: the depth buffer is cleared.
    if (CPxlSurface* render = CPxlMainWindow::GetRenderingSurface())
        render->FillRect(CColor(255, 0, 255));
    else if (!CPxlMainWindow::pMainWnd || CPxlMainWindow::pMainWnd->WantZBufferClear())
        ClearZBuffer();

    camera.SetTo(*this);
    // Reset after the camera is set, so that drawing starts in plain world coordinates.
    SetIdentityWorldTransformation();
}

void CPxlDrawContext::EndScene() {
    // This goes straight to the device, so translucency_ keeps its old value. SetTranslucency
    // compares with the device rather than with that member, so it still switches correctly
    // afterwards.
    if (gDeviceActual) gDeviceActual->SetTranslucency(false);
    ListaMenus.Dibuja(*this);
    Unlock();
    if (gDeviceActual) gDeviceActual->FlushScene();
    CPxlMainWindow* main = CPxlMainWindow::pMainWnd;
    if (main) main->UpdateRender();

    // Bars are painted only on the device the 3D interface draws with.
    CPxl_API* api3D = CPxlMainWindow::m_pApi3D;
    if (!gDeviceActual || (api3D && api3D->GetDevice(-1) != gDeviceActual)) return;
    gEndViewport = Cleared();
    gDeviceActual->GetViewport(&gEndViewport);
    const TViewPort& v = gEndViewport;
    // Equal heights mean there are no bars. With 600 rows, a top of 75 and a height of 450, the
    // two fills cover rows 0 to 74 and 525 to 599.
    if (v.height == Height()) return;
    CPxlSurface::FillRect(CRectangulo(0, 0, Width(), v.top), CColor(0, 0, 0));
    CPxlSurface::FillRect(CRectangulo(0, v.top + v.height, Width(), Height()), CColor(0, 0, 0));
}

void CPxlDrawContext::CambioScene() {
    // Closes the scene that BeginScene opened on the device; the context's own EndScene only
    // flushes it.
    if (gDeviceActual) gDeviceActual->EndScene();
}

void CPxlDrawContext::PonModoCine(uint32_t duration, float aspectWidth, float aspectHeight) {
    // Not positive (or not a number) would give a viewport of no sense.
    if (!(aspectWidth > 0.0f && aspectHeight > 0.0f) || !(aspectWidth / aspectHeight >= kNarrowestAspect) ||
        !std::isfinite(aspectWidth / aspectHeight)) {
        // The comparisons are negated because each is false for a value that is not a number,
        // which must end up here too. An aspect of 5:4, or 1.25, is also replaced by 4:3, while
        // 16:9 is kept.
        aspectWidth = 4.0f;
        aspectHeight = 3.0f;
    }
    // The animation starts from the full height, even if bars are already showing.
    cinemaStart_ = plat::TimeGetTime();
    cinemaDuration_ = duration;
    cinemaAspectWidth_ = aspectWidth;
    cinemaAspectHeight_ = aspectHeight;
    cinemaOn_ = true;
    cinemaLeaving_ = false;
}

void CPxlDrawContext::QuitaModoCine(uint32_t duration) {
    // Restarting the clock while the bars are moving out would throw the picture back to its
    // lowest height.
    if (cinemaLeaving_) return;
    cinemaStart_ = plat::TimeGetTime();
    cinemaDuration_ = duration;
    cinemaLeaving_ = true;
}

void CPxlDrawContext::ClearZBuffer() {
    if (gDeviceActual) gDeviceActual->ClearZBuffer();
}

// Keeps a copy of the camera for the context's own calculations and hands the same values to the
// device. The projection centre is the middle of area_, so area_ has to be set before this call.
void CPxlDrawContext::SetCameraTransformation(const C3DPoint& position, ANGLE a, ANGLE b, ANGLE c, float zoom) {
    zoom_ = zoom;
    cameraPosition_ = position;
    cameraAngles_[0] = a;
    cameraAngles_[1] = b;
    cameraAngles_[2] = c;
    // The edges are added in 64 bits, since the sum of two 32-bit values may not fit in 32.
    projectionCentre_ = CPunto(static_cast<int32_t>((int64_t(area_.left) + area_.right) / 2),
                               static_cast<int32_t>((int64_t(area_.top) + area_.bottom) / 2));
    if (gDeviceActual) gDeviceActual->SetCamera(&position, a, b, c, zoom);
}

void CPxlDrawContext::SetWorldTransformation(const C3DMatrix& m) {
    if (gDeviceActual) gDeviceActual->SetTransformation(&m, 1);
}

void CPxlDrawContext::SetIdentityWorldTransformation() { SetWorldTransformation(C3DMatrix().SetIdentity()); }

void CPxlDrawContext::PrepareD3DTransformations() {
    if (gDeviceActual) gDeviceActual->PrepareTransformations();
}

// ---- lights, materials and the viewport ----

namespace {
// The fallback also fixes the return type: 0u gives an unsigned id and false gives a bool. The
// callable runs only when there is a device, so it can use the reference without a test.
template <class R, class F>
R OnDevice(R none, F&& call) {
    return gDeviceActual ? call(*gDeviceActual) : none;
}
} // namespace

// An id of 0 is what the caller gets when there is no device; CreateMaterial and CurrentMaterial
// answer in the same way.
uint32_t CPxlDrawContext::AddLight(const TLuz& l, bool on) {
    return OnDevice(0u, [&](CDevice& d) { return d.AddLight(&l, on); });
}
bool CPxlDrawContext::DeleteLight(uint32_t id) {
    return OnDevice(false, [&](CDevice& d) { return d.DeleteLight(id); });
}
bool CPxlDrawContext::ChangeLight(uint32_t id, TLuz& l) {
    return OnDevice(false, [&](CDevice& d) { return d.ChangeLight(id, &l); });
}
bool CPxlDrawContext::GetLightDesc(uint32_t id, TLuz& out) {
    return OnDevice(false, [&](CDevice& d) { return d.GetLightDesc(id, &out); });
}
bool CPxlDrawContext::EnableLight(uint32_t id, bool on) {
    return OnDevice(false, [&](CDevice& d) { return d.EnableLight(id, on); });
}
bool CPxlDrawContext::LightIsEnabled(uint32_t id) {
    return OnDevice(false, [&](CDevice& d) { return d.LightIsEnabled(id); });
}
bool CPxlDrawContext::UseAmbientLight(bool on) {
    return OnDevice(false, [&](CDevice& d) { return d.UseAmbientLight(on); });
}
bool CPxlDrawContext::UsingAmbientLight() {
    return OnDevice(false, [&](CDevice& d) { return d.UsingAmbientLight(); });
}
bool CPxlDrawContext::SetAmbientLightColor(const TColor& c) {
    return OnDevice(false, [&](CDevice& d) { return d.SetAmbientLightColor(c.red, c.green, c.blue); });
}
TColor CPxlDrawContext::GetAmbientLigtColor() {
    TColor c;
    // Without a device the colour is returned as the default constructor left it.
    if (gDeviceActual) gDeviceActual->GetAmbientLightColor(&c);
    return c;
}
uint32_t CPxlDrawContext::CreateMaterial(const TMaterial& m) {
    return OnDevice(0u, [&](CDevice& d) { return d.CreateMaterial(&m); });
}
void CPxlDrawContext::DestroyMaterial(uint32_t id) {
    if (gDeviceActual) gDeviceActual->DestroyMaterial(id);
}
void CPxlDrawContext::ModifyMaterial(uint32_t id, const TMaterial& m) {
    if (gDeviceActual) gDeviceActual->ModifyMaterial(id, &m);
}
void CPxlDrawContext::MaterialDescription(uint32_t id, TMaterial& out) {
    // out keeps the caller's contents when there is no device.
    if (gDeviceActual) gDeviceActual->GetMaterialDesc(id, &out);
}
void CPxlDrawContext::SelectMaterial(uint32_t id) {
    if (gDeviceActual) gDeviceActual->SelectMaterial(id);
}
uint32_t CPxlDrawContext::CurrentMaterial() {
    return OnDevice(0u, [&](CDevice& d) { return d.GetCurrentMaterial(); });
}
void CPxlDrawContext::SetDefaultMaterial() {
    if (gDeviceActual) gDeviceActual->SetDefaultMaterial();
}

// Without a device the record is all zeros, and BeginScene then gets an empty area_.
TViewPort CPxlDrawContext::GetViewport() {
    TViewPort v = Cleared();
    if (gDeviceActual) gDeviceActual->GetViewport(&v);
    return v;
}

void CPxlDrawContext::SetViewport(const TViewPort& v) {
    if (gDeviceActual) gDeviceActual->SetViewport(&v);
}

// ---- device states ----

void CPxlDrawContext::SetZBuffer(bool on) {
    // The comparison is with the remembered value, so a change made directly on the device goes
    // unnoticed here. The setters below, down to SetFillMode, work the same way and also record
    // the value when there is no device.
    if (on == zBufferOn_) return;
    if (gDeviceActual) {
        // Depth sorting is switched together with the depth buffer, so the two stay in step.
        on ? gDeviceActual->EnableDepthSort() : gDeviceActual->DisableDepthSort();
        gDeviceActual->SetZBuffer(on);
    }
    zBufferOn_ = on;
}

void CPxlDrawContext::SetPerspective(bool on) {
    if (on == perspective_) return;
    if (gDeviceActual) gDeviceActual->SetPerspective(on);
    perspective_ = on;
}

void CPxlDrawContext::SetClipping(bool on) {
    if (on == clipping_) return;
    if (gDeviceActual) gDeviceActual->SetClipping(on);
    clipping_ = on;
}

void CPxlDrawContext::SetDitherEnable(bool on) {
    if (on == dither_) return;
    if (gDeviceActual) gDeviceActual->SetDither(on);
    dither_ = on;
}

void CPxlDrawContext::SetShadeMode(int32_t mode) {
    if (mode == shadeMode_) return;
    if (gDeviceActual) gDeviceActual->SetShadeMode(mode);
    shadeMode_ = mode;
}

void CPxlDrawContext::SetFillMode(int32_t mode) {
    if (mode == fillMode_) return;
    if (gDeviceActual) gDeviceActual->SetFillMode(mode);
    fillMode_ = mode;
}

// These two ask the device, which others may switch behind the context.
void CPxlDrawContext::SetTransparency(bool on) {
    // Without a device nothing is recorded, and transparency_ changes only when the device is
    // really switched.
    if (!gDeviceActual || gDeviceActual->GetTransparency() == on) return;
    gDeviceActual->SetTransparency(on);
    transparency_ = on;
}

void CPxlDrawContext::SetTranslucency(bool on) {
    if (!gDeviceActual || gDeviceActual->GetTranslucency() == on) return;
    gDeviceActual->SetTranslucency(on);
    translucency_ = on;
}

void CPxlDrawContext::SetTextureFiltering(int32_t filter) {
    // Sent on every call, without a comparison with the remembered filter.
    if (gDeviceActual) gDeviceActual->SetTextureFiltering(filter);
    textureFiltering_ = filter;
}

bool CPxlDrawContext::CanGouraud() { return gDeviceActual && gDeviceActual->CanShadeMode(1); }
