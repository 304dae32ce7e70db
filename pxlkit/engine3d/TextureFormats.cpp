/*
 * Chooses texture formats from a device's list by comparing bit counts and colour masks, and finds
 * the device to use for 3D work. The functions keep no state, so a choice depends only on the
 * arguments and the order of the list. AlphaWidth underlies the alpha tests of the others. When
 * nothing fits, SuitingFormat and Closest fall back on some other format, while AlphaFormat
 * reports failure.
 */
#include "pxlkit/engine3d/TextureFormats.h"

#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/Pxl_API.h"

namespace texformats {

namespace {

bool Same(const TPixelDesc& a, const TPixelDesc& b) {
    return a.bits == b.bits && a.redMask == b.redMask && a.greenMask == b.greenMask && a.blueMask == b.blueMask &&
           a.alphaMask == b.alphaMask;
}

} // namespace

CDevice* Active3DDevice() {
    if (CPxl_API* api = CPxlMainWindow::GetAPI3D())
        if (CDevice* device = api->GetDevice(-1)) return device;
    // Reached without a 3D API and also when the API has no device to give; the result may be null
    // if there is no current device either.
    return gDeviceActual;
}

int AlphaWidth(const TPixelDesc& format) {
    uint32_t mask = format.alphaMask;
    // Ends only because a zero mask has already returned. 0xF000 is shifted down to 0xF, whose
    // four set bits give a width of 4.
    if (mask == 0) return 0;
    while ((mask & 1) == 0) mask >>= 1;
    int width = 0;
    for (; mask & 1; mask >>= 1) ++width;
    return width;
}

bool Listed(const CLista<TPixelDesc>& formats, const TPixelDesc& format) {
    for (int i = 0; i < formats.count; ++i)
        if (Same(formats.items[i], format)) return true;
    return false;
}

TPixelDesc SuitingFormat(const CLista<TPixelDesc>& formats, bool alpha, bool highQuality) {
    TPixelDesc choice = formats.items[0];
    if (alpha) {
        // The starting choice may have no alpha, and its width 0 would beat every candidate in the
        // narrowest search; the flag lets the first alpha format replace it regardless.
        bool first = true;
        for (int i = 0; i < formats.count; ++i) {
            const TPixelDesc& f = formats.items[i];
            if (f.alphaMask == 0) continue;
            const int w = AlphaWidth(f), now = AlphaWidth(choice);
            if (first || (highQuality ? w > now : w < now)) choice = f;
            first = false;
        }
        return choice;
    }
    for (int i = 1; i < formats.count; ++i) {
        const TPixelDesc& f = formats.items[i];
        if (AlphaWidth(f) != 0) continue;
        const auto bits = static_cast<uint32_t>(f.bits), now = static_cast<uint32_t>(choice.bits);
        // In a lean search over 32, 16 and 8 bits without alpha, 16 replaces 32 and 8 is refused.
        if (highQuality ? bits > now : bits < now && bits > 8) choice = f;
    }
    return choice;
}

TPixelDesc Closest(const CLista<TPixelDesc>& formats, int depth, bool alpha) {
    if (formats.count == 0) return TPixelDesc{};
    if (depth != 8 && depth != 16 && depth != 32) depth = 16;
    auto suits = [&](const TPixelDesc& f) { return alpha ? AlphaWidth(f) >= 4 : AlphaWidth(f) == 0; };
    int found = -1;
    for (int i = 0; i < formats.count && found < 0; ++i)
        if (formats.items[i].bits == depth) found = i;
    // Without the wanted depth the list's first format is returned, whatever its depth or alpha.
    if (found < 0) return formats.items[0];
    for (int i = found; i < formats.count; ++i)
        if (formats.items[i].bits == depth && suits(formats.items[i])) return formats.items[i];
    return formats.items[found];
}

bool AlphaFormat(const CLista<TPixelDesc>& formats, int minWidth, bool highQuality, TPixelDesc& out) {
    int best = -1;
    for (int i = 0; i < formats.count; ++i) {
        const int w = AlphaWidth(formats.items[i]);
        if (w < minWidth) continue;
        const int now = best < 0 ? 0 : AlphaWidth(formats.items[best]);
        if (best < 0 || (highQuality ? w > now : w < now)) best = i;
    }
    // The output is left untouched on failure, so callers must test the result before using it.
    if (best < 0) return false;
    out = formats.items[best];
    return true;
}

} // namespace texformats
