/*
 * Connects a window's present target with the system-memory back buffer that the device draws
 * into. Init, ChangeMode and SetupWindowed fetch the target from the window; setting a mode then
 * goes through MakeSurfaces, which configures the target and creates one picture shared by the
 * screen and render-target records. Present and BlitRect meet in ShowBackBuffer, which hands that
 * picture to the target whole or in part. Something is shown only once a target is known, a mode
 * has made the back buffer and Init has asked for two or more buffers.
 */
#include "blitvane/SoftDevice.h"

#include <algorithm>
#include <cstring>

#include "platform/PresentTarget.h"

using blitvane::SurfaceRecord;

TModeInfo CMmxSoftDevice::screenFormat;

namespace {

// A full-screen show that the target refuses is tried again this often,
// taking a reported reset between tries, before Present gives up.
constexpr int kPresentAttempts = 3;

TModeInfo ModeOf(const plat::DisplayMode& m) {
    TModeInfo info;
    info.pixel = m.pixel;
    info.width = m.width;
    info.height = m.height;
    return info;
}

} // namespace

CMmxSoftDevice::CMmxSoftDevice(const blitvane::DriverTable* table, int driverIndex)
    : driverTable_(table), driverIndex_(driverIndex) {}

CMmxSoftDevice::~CMmxSoftDevice() { FreeSurfaces(); }

// The display's mode lists exist once a window hands over its present target.
void CMmxSoftDevice::ReadModes() {
    // Emptied first, so a repeated Init does not list modes twice, and without a target both lists
    // end up empty.
    modes2D_.SetSize(0);
    modes3D_.SetSize(0);
    if (!target_) return;
    // 3D modes are offered only when the chosen driver entry exists and lists at least one device.
    const bool hasRgb = driverIndex_ >= 0 && driverIndex_ < static_cast<int>(driverTable_->entries.size()) &&
                        !driverTable_->entries[driverIndex_].devices.empty();
    for (int i = 0; i < target_->ModeCount(); ++i) {
        const TModeInfo mode = ModeOf(target_->Mode(i));
        // A 16-bit mode can enter both lists, a 32-bit one only the 2D list, and an 8-bit one
        // neither.
        if (mode.pixel.bits > 8) modes2D_.Add(mode);
        if (hasRgb && mode.pixel.bits == 16) modes3D_.Add(mode);
    }
}

bool CMmxSoftDevice::Init(bool want3D, int bufferCount, int fullScreen, HWND window) {
    want3D_ = want3D;
    bufferCount_ = bufferCount;
    fullScreen_ = fullScreen != 0;
    window_ = window;
    // Has to precede ReadModes, which takes the modes from target_.
    target_ = plat::PresentTargetOf(window);
    gdiCount_ = 0;
    ReadModes();
    return true;
}

void CMmxSoftDevice::FreeSurfaces() {
    // Both records hold the same picture as backBuffer_, so all three references must go before
    // its memory can. Zeroing the handles keeps a later call from removing them a second time.
    surfaces_.Remove(screenSurface_);
    surfaces_.Remove(renderTarget_);
    screenSurface_ = renderTarget_ = 0;
    backBuffer_.reset();
}

void CMmxSoftDevice::Release() {
    FreeSurfaces();
    d3d_.reset();
    xformSource_.reset(), xformDest_.reset();
    modeSet_ = false;
}

void CMmxSoftDevice::ReleaseMode() { FreeSurfaces(); }

// Re-reads the window's client area. A minimised window keeps its back
// buffer; a window of another size gets a back buffer of that size, which the
// screen and render-target records keep pointing at.
int CMmxSoftDevice::SetupWindowed(HWND window) {
    if (fullScreen_) return 0;
    window_ = window;
    target_ = plat::PresentTargetOf(window);
    // Without a target the rectangle is empty, and the size test below returns before target_ is
    // used.
    const plat::RECT client = target_ ? target_->ClientRect() : plat::RECT{0, 0, 0, 0};
    clientRect_ = CRectangulo(client.left, client.top, client.right, client.bottom);
    const int32_t width = clientRect_.right - clientRect_.left, height = clientRect_.bottom - clientRect_.top;
    centreX_ = width / 2;
    centreY_ = height / 2;
    clipRect_ = clientRect_;
    if (bufferCount_ < 2 || !backBuffer_ || width <= 0 || height <= 0) return 0;
    if (width == backBuffer_->width && height == backBuffer_->height) return 0;
    SurfaceRecord* screen = Record(screenSurface_);
    auto picture = blitvane::MakePicture(width, height, backBuffer_->bytesPerPixel);
    // The old back buffer is replaced only after the new picture exists and the target has
    // accepted the size, so a failure leaves the records on valid memory.
    if (!screen || !picture || !target_->Configure(width, height, screen->desc.pixel, false)) return 0;
    backBuffer_ = std::move(picture);
    for (TSurfHandle handle : {screenSurface_, renderTarget_}) {
        if (SurfaceRecord* record = Record(handle)) {
            record->surface = backBuffer_;
            record->desc.width = record->width = width;
            record->desc.height = record->height = height;
            if (record->desc.pixels) {  // a lock follows the new memory
                record->desc.pixels = backBuffer_->bytes.data();
                record->desc.pitch = backBuffer_->pitch;
            }
        }
    }
    Make3DDevice(width, height, false);
    return 0;
}

uint32_t CMmxSoftDevice::GetTextureMemory(bool) {
    if (driverIndex_ < 0 || driverIndex_ >= static_cast<int>(driverTable_->entries.size())) return 0;
    return driverTable_->entries[driverIndex_].videoMemory;
}

void CMmxSoftDevice::SetWindow(HWND window) { window_ = window; }

bool CMmxSoftDevice::MakeSurfaces(const TModeInfo& mode) {
    // The old surfaces go before the target is configured, so a refused mode leaves the device
    // without a back buffer.
    FreeSurfaces();
    if (!target_ || !target_->Configure(mode.width, mode.height, mode.pixel, fullScreen_)) return false;
    clientRect_ = CRectangulo(0, 0, mode.width, mode.height);
    clipRect_ = clientRect_;
    centreX_ = mode.width / 2;
    centreY_ = mode.height / 2;
    backBuffer_ = blitvane::MakePicture(mode.width, mode.height, blitvane::BytesPerPixelOf(mode.pixel));
    if (!backBuffer_) return false;
    TSurfDesc desc;
    desc.width = mode.width;
    desc.height = mode.height;
    desc.pixel = mode.pixel;
    desc.pitch = -1;
    // Two handles, two records, one picture: what is drawn through the render target is already in
    // the back buffer that gets shown.
    for (TSurfHandle* handle : {&screenSurface_, &renderTarget_}) {
        auto record = std::make_unique<SurfaceRecord>();
        record->surface = backBuffer_;
        record->desc = desc;
        record->width = desc.width;
        record->height = desc.height;
        *handle = surfaces_.Add(std::move(record));
        if (!*handle) return false;
    }
    Make3DDevice(mode.width, mode.height, true);
    return true;
}

bool CMmxSoftDevice::SetMode(const TModeInfo* mode) {
    if (!mode) return false;
    screenFormat = *mode;
    TModeInfo desktop;
    // A window cannot have another depth than its desktop, so a 16-bit mode on a 32-bit desktop
    // forces full screen. The flag is only raised here, and must be settled before MakeSurfaces
    // passes it on.
    if (GetDisplayFormat(&desktop) && desktop.pixel.bits != mode->pixel.bits) fullScreen_ = true;
    modeSet_ = MakeSurfaces(*mode);
    return modeSet_;
}

bool CMmxSoftDevice::SetModeByIndex(int index) {
    // The index counts within the list matching Init's want3D, so the same number can mean
    // different modes on a 2D and a 3D device.
    const CLista<TModeInfo>& modes = want3D_ ? modes3D_ : modes2D_;
    if (index < 0 || index >= modes.count) return false;
    return SetMode(&modes.items[index]);
}

bool CMmxSoftDevice::ChangeMode(HWND window, int fullScreen, const TModeInfo* mode) {
    if (!mode) return false;
    screenFormat = *mode;
    window_ = window;
    // Target and full-screen flag are both read by MakeSurfaces, so they change first. The mode
    // lists are not read again here.
    target_ = plat::PresentTargetOf(window);
    fullScreen_ = fullScreen != 0;
    modeSet_ = MakeSurfaces(*mode);
    return modeSet_;
}

// Writes a default mode to out even when it returns false.
bool CMmxSoftDevice::GetDisplayFormat(TModeInfo* out) {
    *out = target_ ? ModeOf(target_->DesktopMode()) : TModeInfo{};
    return target_ != nullptr;
}

// One buffer, no target or no back buffer: nothing can be shown. A window
// without width shows nothing and succeeds.
bool CMmxSoftDevice::ShowBackBuffer(const CRectangulo* rect) {
    if (!target_ || !backBuffer_ || bufferCount_ < 2) return false;
    if ((clientRect_.right - clientRect_.left) <= 0) return true;
    CRectangulo dirty(0, 0, backBuffer_->width, backBuffer_->height);
    if (rect) {
        // Cut to the back buffer: a rectangle from -10 to 50 becomes 0 to 50. One lying wholly
        // outside turns empty and counts as shown.
        dirty = CRectangulo(std::max(0, rect->left), std::max(0, rect->top), std::min(dirty.right, rect->right),
                            std::min(dirty.bottom, rect->bottom));
        if (dirty.left >= dirty.right || dirty.top >= dirty.bottom) return true;
    }
    const plat::RECT* part = rect ? &dirty : nullptr;
    // Only a whole full-screen frame is retried, and only while SetGdiMode calls leave the count
    // below one; the rest get a single try.
    const bool flips = fullScreen_ && gdiCount_ < 1 && !rect;
    for (int attempt = 0; attempt < (flips ? kPresentAttempts : 1); ++attempt) {
        const bool shown = target_->Present(backBuffer_->bytes.data(), backBuffer_->pitch, part);
        // Asked after every try, even a successful one, so that a reset is remembered until
        // SurfacesRestored reads it.
        if (target_->TakeSurfacesReset()) surfacesLost_ = true;
        if (shown) return true;
    }
    // A window's copy is not reported; a refused full-screen show is.
    return !fullScreen_;
}

bool CMmxSoftDevice::Present() { return ShowBackBuffer(nullptr); }

bool CMmxSoftDevice::BlitRect(const CRectangulo* rect) { return rect && ShowBackBuffer(rect); }

// No clipper exists: the count is kept for the library's balance only.
bool CMmxSoftDevice::SetGdiMode(bool on) {
    gdiCount_ += on ? 1 : -1;
    return true;
}

bool CMmxSoftDevice::SurfacesRestored() {
    // Reading clears the flag, so one or more resets are reported once.
    const bool lost = surfacesLost_;
    surfacesLost_ = false;
    return lost;
}

bool CMmxSoftDevice::UseAmbientLight(bool on) {
    // Kept even without a 3D device, when the call returns false.
    ambientOn_ = on;
    if (!d3d_) return false;
    d3d_->SetAmbient(on ? ambientPacked_ : 0);
    return true;
}

bool CMmxSoftDevice::SetAmbientLightColor(float red, float green, float blue) {
    ambientColor_[0] = red;
    ambientColor_[1] = green;
    ambientColor_[2] = blue;
    // Clamped, then cut to a whole number: 0.5 gives 127 and 1.5 gives 255. ambientColor_ keeps
    // the unclamped values for GetAmbientLightColor.
    auto level = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    ambientPacked_ = level(red) << 16 | level(green) << 8 | level(blue);
    return UseAmbientLight(UsingAmbientLight());
}

TColor* CMmxSoftDevice::GetAmbientLightColor(TColor* out) {
    *out = TColor{ambientColor_[0], ambientColor_[1], ambientColor_[2]};
    return out;
}

// The screen's 16-bit form of 0x00RRGGBB, kept in both halves of a word for
// the triangles queued from now on.
uint32_t CMmxSoftDevice::SetFlatColor(uint32_t color) {
    const uint32_t r = color >> 16 & 0xFF, g = color >> 8 & 0xFF, b = color & 0xFF;
    // With a 6-bit green, 0xFF8000 becomes 0xF800 | 0x0400 = 0xFC00; with 5 bits it becomes 0x7C00
    // | 0x0200 = 0x7E00.
    const uint32_t pixel = screenFormat.pixel.greenMask == 0x07E0 ? (r >> 3) << 11 | (g >> 2) << 5 | b >> 3
                                                                   : (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
    // Zero, which black gives, reads as no flat colour in DrawTriangleList, which then takes the
    // node's own colour.
    flatColor_ = pixel | pixel << 16;
    return pixel;
}

bool CMmxSoftDevice::CanSetGamma() { return fullScreen_ && target_ && target_->CanSetGamma(); }

bool CMmxSoftDevice::SetGammaRamp(const TGammaRamp* ramp, bool) {
    if (!CanSetGamma()) return false;
    // Copies 256 16-bit entries a channel, so each array of the ramp has to hold that many.
    // GetGammaRamp answers from this copy, not from the display.
    std::memcpy(gamma_[0], ramp->red, sizeof gamma_[0]);
    std::memcpy(gamma_[1], ramp->green, sizeof gamma_[1]);
    std::memcpy(gamma_[2], ramp->blue, sizeof gamma_[2]);
    gammaSet_ = target_->SetGammaRamp(gamma_);
    return gammaSet_;
}

bool CMmxSoftDevice::GetGammaRamp(TGammaRamp* out) {
    if (!CanSetGamma()) return false;
    std::memcpy(out->red, gamma_[0], sizeof gamma_[0]);
    std::memcpy(out->green, gamma_[1], sizeof gamma_[1]);
    std::memcpy(out->blue, gamma_[2], sizeof gamma_[2]);
    return true;
}
