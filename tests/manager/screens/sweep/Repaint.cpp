#include "manager/screens/sweep/Repaint.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Dialog.h"
#include "support/ScreenShot.h"

namespace sweep {
namespace {

// The surface's pixels as they lie in memory, row after row.
std::vector<uint8_t> RawPixels(CPxlSurface& s, int bytesPerPixel)
{
    std::vector<uint8_t> out;
    const bool wasLocked = s.Locked();
    if (!s.Lock())
        return out;
    const size_t row = static_cast<size_t>(s.Width()) * bytesPerPixel;
    out.reserve(row * s.Height());
    for (int y = 0; y < s.Height(); ++y) {
        const uint8_t* from = s.Bytes() + static_cast<size_t>(s.ScanWidth()) * y;
        out.insert(out.end(), from, from + row);
    }
    if (!wasLocked)
        s.Unlock();
    return out;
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
    Repainted r;
    CPxlDialog* owner = PictureOwner(shown);
    if (!owner)
        return r;
    CPxlSurface& picture = *owner->buffer;
    const int bytesPerPixel = static_cast<int>((picture.Depth() + 7) / 8);
    const std::vector<uint8_t> before = RawPixels(picture, bytesPerPixel);
    owner->Invalidate(true);
    const std::vector<uint8_t> after = RawPixels(picture, bytesPerPixel);
    // Most pictures are alike: one comparison of the whole.
    if (before.size() != after.size() || before.empty() ||
        std::memcmp(before.data(), after.data(), before.size()) == 0)
        return r;
    const int width = picture.Width();
    int left = width, top = picture.Height(), right = 0, bottom = 0;
    for (size_t i = 0; i < before.size(); i += static_cast<size_t>(bytesPerPixel)) {
        if (std::memcmp(&before[i], &after[i], static_cast<size_t>(bytesPerPixel)) == 0)
            continue;
        if (r.apart++ == 0) {
            r.was = Rgb(&before[i], bytesPerPixel);
            r.fresh = Rgb(&after[i], bytesPerPixel);
        }
        const int n = static_cast<int>(i) / bytesPerPixel, x = n % width, y = n / width;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    }
    if (r.apart) {
        r.box = CRectangulo(left, top, right, bottom);
        if (!shot.empty() && !shots::Folder().empty()) {
            // Both pictures, for a person to look at.
            std::vector<uint32_t> was;
            for (size_t i = 0; i < before.size(); i += static_cast<size_t>(bytesPerPixel))
                was.push_back(Rgb(&before[i], bytesPerPixel));
            const world::pic::Bytes bytes = world::pic::Bmp(width, picture.Height(), 24, was);
            std::filesystem::create_directories(shots::Folder());
            std::ofstream(shots::Folder() / (shot + ".bmp"), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            shots::Keep(picture, shot + "-fresh");
        }
    }
    return r;
}

std::string Describe(const Repainted& r)
{
    char text[128];
    std::snprintf(text, sizeof text, "%zu pixels in %d,%d-%d,%d (%06X for %06X)", r.apart, r.box.left, r.box.top,
                  r.box.right, r.box.bottom, r.was, r.fresh);
    return text;
}

} // namespace sweep
