#include "manager/screens/sweep/Repaint.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/gui/WindowNode.h"
#include "support/ScreenShot.h"

namespace sweep {
namespace {

// Pixels as they lie in memory, row after row, without the rows' padding.
struct Pixels {
    std::vector<uint8_t> bytes;
    int width = 0, bytesPerPixel = 0;
};

// The rows of the rectangle (clipped to the picture) of a picture whose
// rows start `pitch` bytes apart; none without a rectangle. The bytes keep
// their room from one check to the next: the sweep takes four copies of the
// screen a check.
void CopyRows(Pixels& out, const uint8_t* first, int32_t pitch, int width, int height, int bytesPerPixel,
              const CRectangulo& at)
{
    const CRectangulo r = at & CRectangulo(0, 0, width, height);
    out.width = r ? r.right - r.left : 0;
    out.bytesPerPixel = bytesPerPixel;
    const size_t row = static_cast<size_t>(out.width) * bytesPerPixel;
    out.bytes.resize(r ? row * static_cast<size_t>(r.bottom - r.top) : 0);
    for (int y = r.top; r && y < r.bottom; ++y)
        std::memcpy(out.bytes.data() + row * static_cast<size_t>(y - r.top),
                    first + static_cast<ptrdiff_t>(pitch) * y + static_cast<ptrdiff_t>(r.left) * bytesPerPixel, row);
}

// The surface's pixels in the rectangle (of the surface).
void SurfacePixels(Pixels& out, CPxlSurface& s, const CRectangulo& at)
{
    const bool wasLocked = s.Locked();
    if (!s.Lock()) {
        out.bytes.clear();
        return;
    }
    CopyRows(out, s.Bytes(), s.ScanWidth(), s.Width(), s.Height(), static_cast<int>((s.Depth() + 7) / 8), at);
    if (!wasLocked)
        s.Unlock();
}

// The presented screen's pixels in the rectangle (of the screen), or none
// when the device keeps no presented screen to read.
void ShownPixels(Pixels& out, const CRectangulo& at)
{
    const auto* device = dynamic_cast<const CMemoryDevice*>(gDeviceActual);
    if (!device || device->FrontBuffer().empty()) {
        out.bytes.clear();
        return;
    }
    const TSurfDesc& desc = device->FrontDesc();
    CopyRows(out, device->FrontBuffer().data(), desc.pitch, desc.width, desc.height, (desc.pixel.bits + 7) / 8, at);
}

uint32_t Rgb(const uint8_t* p, int bytesPerPixel)
{
    uint32_t raw = 0;
    std::memcpy(&raw, p, static_cast<size_t>(bytesPerPixel));
    if (bytesPerPixel != 2)
        return raw & 0xFFFFFF;
    const uint32_t r = (raw >> 11) & 0x1F, g = (raw >> 5) & 0x3F, b = raw & 0x1F;
    return (r * 255 / 31) << 16 | (g * 255 / 63) << 8 | (b * 255 / 31);
}

// The pixels apart between two pictures of one size.
Repainted Compare(const Pixels& before, const Pixels& after)
{
    Repainted r;
    // Most pictures are alike: one comparison of the whole.
    if (before.bytes.size() != after.bytes.size() || before.bytes.empty() || before.width == 0 ||
        std::memcmp(before.bytes.data(), after.bytes.data(), before.bytes.size()) == 0)
        return r;
    const size_t step = static_cast<size_t>(before.bytesPerPixel);
    int left = before.width, top = static_cast<int>(before.bytes.size() / step / before.width), right = 0, bottom = 0;
    for (size_t i = 0; i < before.bytes.size(); i += step) {
        if (std::memcmp(&before.bytes[i], &after.bytes[i], step) == 0)
            continue;
        if (r.apart++ == 0) {
            r.was = Rgb(&before.bytes[i], before.bytesPerPixel);
            r.fresh = Rgb(&after.bytes[i], before.bytesPerPixel);
        }
        const int n = static_cast<int>(i / step), x = n % before.width, y = n / before.width;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    }
    r.box = CRectangulo(left, top, right, bottom);
    return r;
}

void KeepPicture(const Pixels& p, const std::string& name)
{
    std::vector<uint32_t> rgb;
    rgb.reserve(p.bytes.size() / static_cast<size_t>(p.bytesPerPixel));
    for (size_t i = 0; i < p.bytes.size(); i += static_cast<size_t>(p.bytesPerPixel))
        rgb.push_back(Rgb(&p.bytes[i], p.bytesPerPixel));
    const int height = static_cast<int>(rgb.size()) / p.width;
    const world::pic::Bytes bytes = world::pic::Bmp(p.width, height, 24, rgb);
    std::filesystem::create_directories(shots::Folder());
    std::ofstream(shots::Folder() / (name + ".bmp"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// What the modal loop presents at its next pass: every top-level dialog's
// dirty area composed and presented.
void PresentPending()
{
    for (CPxlWindow* w = CPxlWindowNode::rootOfWindows.FirstChild(); w; w = w->NextWnd())
        if (w->GetWndType() == kWndMain || w->GetWndType() == kWndDialog)
            static_cast<CPxlDialog*>(w)->DoUpdate();
}

} // namespace

CPxlDialog* PictureOwner(CPxlWindow& shown)
{
    CPxlDialog* owner = dynamic_cast<CPxlDialog*>(&shown);
    if (!owner || !owner->buffer)
        owner = shown.SurfOwner();
    return owner && owner->buffer && owner->buffer->Created() ? owner : nullptr;
}

Repainted RepaintWhole(CPxlWindow& shown, const std::string& shot)
{
    CPxlDialog* owner = PictureOwner(shown);
    if (!owner)
        return Repainted();
    PresentPending();
    CPxlSurface& picture = *owner->buffer;
    // A window over others (a dialog over its screen) is painted whole in
    // its own place: what lies outside it is the screen's, checked there.
    const CRectangulo area = &shown == owner ? owner->SurfOwnerRect() : shown.SurfOwnerRect();
    CRectangulo at = area;
    owner->CliToAbs(at);
    static Pixels composed, presented, whole, wholeShown;
    SurfacePixels(composed, picture, area);
    ShownPixels(presented, at);
    owner->Invalidate(area, true);
    // A dialog composed in a buffer of its own is presented with the screen
    // under it.
    if (owner->OwnsBuffer() && gDeviceActual)
        gDeviceActual->Present();
    SurfacePixels(whole, picture, area);
    ShownPixels(wholeShown, at);
    Repainted r = Compare(presented, wholeShown);
    r.shown = r.apart > 0;
    if (!r.shown)
        r = Compare(composed, whole);
    if (r.apart && !shot.empty() && !shots::Folder().empty()) {
        // Both pictures, for a person to look at.
        KeepPicture(r.shown ? presented : composed, shot);
        KeepPicture(r.shown ? wholeShown : whole, shot + "-fresh");
    }
    return r;
}

Repainted AgainstFresh(CPxlWindow& shown, const std::function<std::unique_ptr<CPxlDialog>()>& open,
                       const std::string& shot)
{
    CPxlDialog* owner = PictureOwner(shown);
    if (!owner || !gDeviceActual)
        return Repainted();
    PresentPending();
    if (owner->OwnsBuffer())
        gDeviceActual->Present();
    CRectangulo at = &shown == owner ? owner->SurfOwnerRect() : shown.SurfOwnerRect();
    owner->CliToAbs(at);
    static Pixels before, after;
    ShownPixels(before, at);
    // Shown at once, as a whole paint: no opening effect.
    const bool effects = CPxlWindow::OpenModesEnabled();
    CPxlWindow::EnableOpenModes(false);
    std::unique_ptr<CPxlDialog> fresh = open();
    CPxlWindow::EnableOpenModes(effects);
    if (!fresh)
        return Repainted();
    PresentPending();
    if (fresh->OwnsBuffer())
        gDeviceActual->Present();
    ShownPixels(after, at);
    fresh.reset();
    PresentPending();
    Repainted r = Compare(before, after);
    r.shown = r.apart > 0;
    if (r.apart && !shot.empty() && !shots::Folder().empty()) {
        KeepPicture(before, shot);
        KeepPicture(after, shot + "-fresh");
    }
    return r;
}

std::string Describe(const Repainted& r)
{
    char text[160];
    std::snprintf(text, sizeof text, "%zu pixels %s in %d,%d-%d,%d (%06X for %06X)", r.apart,
                  r.shown ? "on the screen" : "in the picture", r.box.left, r.box.top, r.box.right, r.box.bottom,
                  r.was, r.fresh);
    return text;
}

} // namespace sweep
