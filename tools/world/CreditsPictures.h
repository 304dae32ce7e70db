#pragma once
// The credits screen's pictures: a drawn portrait for every photograph the
// credits table names (a head and shoulders over a gradient, the person's
// initials on the shirt: nobody real), the soft frame the photographs are
// mixed through and the bar behind the headings.
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "manager/app/menus/CreditsScreen.h"
#include "tools/world/FramePictures.h"

namespace world::credits {

constexpr int kPhotoWidth = 60, kPhotoHeight = 42;
constexpr int kMaskWidth = 240, kMaskHeight = 160;
constexpr int kBarWidth = 360, kBarHeight = 28;

inline frame::Picture Portrait(const CCreditsEntry& e, uint32_t n)
{
    const uint32_t shirt = 0x203040 + (n * 0x3A1F57u & 0x7F7F7F);
    frame::Picture p(kPhotoWidth, kPhotoHeight, 0);
    for (int y = 0; y < kPhotoHeight; ++y)
        for (int x = 0; x < kPhotoWidth; ++x) {
            const double hx = (x - kPhotoWidth / 2.0) / 9.0, hy = (y - 14.0) / 11.0;
            const double sx = (x - kPhotoWidth / 2.0) / 24.0, sy = (y - 48.0) / 20.0;
            uint32_t c = frame::Mix(0x8090A0, 0x303840, y, kPhotoHeight);
            if (sx * sx + sy * sy <= 1.0)
                c = shirt;
            if (hx * hx + hy * hy <= 1.0)
                c = 0xC89878 + (n % 5) * 0x060606;
            p.At(x, y) = c;
        }
    std::string initials;
    for (const char* s = e.name; *s; ++s)
        if (s == e.name || s[-1] == ' ')
            initials += *s;
    frame::Picture label(kPhotoWidth, 14, 0);
    frame::Label(label, initials, 0xFFFFFF, 10);
    for (int y = 0; y < label.height; ++y)
        for (int x = 0; x < kPhotoWidth; ++x)
            if (label.At(x, y))
                p.At(x, kPhotoHeight - label.height + y) = 0xFFFFFF;
    return p;
}

inline bool WriteCreditsPictures()
{
    bool ok = staff::MakeFolder("graficos") && staff::MakeFolder("graficos\\creditos");
    std::set<std::string> written;
    uint32_t n = 0;
    for (const CCreditsEntry& e : kCreditsTable) {
        if (!e.picture || !e.picture[0] || !written.insert(e.picture).second)
            continue;
        ok = frame::WriteJpeg(std::string("graficos\\creditos\\") + e.picture, Portrait(e, n++)) && ok;
    }
    // Opaque over a photograph's size in the middle, soft for 6 pixels
    // round it, so that the frame can circle 6 pixels either way.
    std::vector<uint8_t> levels;
    for (int y = 0; y < kMaskHeight; ++y)
        for (int x = 0; x < kMaskWidth; ++x) {
            const double dx = std::max(0.0, std::abs(x + 0.5 - kMaskWidth / 2.0) - (kPhotoWidth / 2.0 - 6));
            const double dy = std::max(0.0, std::abs(y + 0.5 - kMaskHeight / 2.0) - (kPhotoHeight / 2.0 - 6));
            const double d = std::sqrt(dx * dx + dy * dy);
            levels.push_back(static_cast<uint8_t>(d >= 12 ? 0 : 255 - static_cast<int>(d * 255 / 12)));
        }
    ok = frame::Write("graficos\\creditos\\alpha240x160 75.gif",
                      pic::Gif(kMaskWidth, kMaskHeight, levels, staff::Greys(), {}, 8)) && ok;
    ok = frame::WriteBmp("graficos\\creditos\\barra_titulo.bmp",
                         frame::Panel(kBarWidth, kBarHeight, 0x102848, 0x081420, "")) && ok;
    return frame::WriteMask("graficos\\creditos\\barra_titulo_alpha.bmp", kBarWidth, kBarHeight, [](int x, int) {
               const int edge = std::min(x, kBarWidth - 1 - x);
               return std::min(255, edge * 8);
           }) && ok;
}

} // namespace world::credits
