#pragma once
// The draw screen's pictures: its four backgrounds (the list of ties in 8, 4
// or 2 rows, or the four group boxes), the name reels' backgrounds with the
// pairs reel's mask, and the cups' own draw pictures: a trophy in the cup's
// colours on a gradient.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/Rounding.h"
#include "tools/world/ShellPictures.h"

namespace world {

namespace draw {

constexpr const char* kFolder = "Graficos\\comps\\sorteo\\";
inline constexpr int kReelWidth = 326, kReelHeight = 140;
// The match-day screen centres the cup's picture on x 162: no wider than
// 324, it stays on the screen; the draw screen shows it in a box of 334.
inline constexpr int kCupWidth = 324, kCupHeight = 173;

inline uint32_t Blend(uint32_t a, uint32_t b, double t)
{
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= static_cast<uint32_t>(RoundHalfAway(ca + (cb - ca) * std::clamp(t, 0.0, 1.0))) << shift;
    }
    return out;
}

// A picture of w x h pixels, 0x00RRGGBB.
struct Canvas {
    int w, h;
    std::vector<uint32_t> px;
    Canvas(int width, int height, uint32_t top, uint32_t bottom) : w(width), h(height), px(size_t(width) * height)
    {
        for (int y = 0; y < h; ++y)
            std::fill_n(px.begin() + static_cast<std::ptrdiff_t>(size_t(y) * w), w,
                        Blend(top, bottom, h > 1 ? double(y) / (h - 1) : 0));
    }
    // A panel: darkened (or lightened) inside, a light top edge and a border.
    void Panel(int left, int top, int width, int height, uint32_t tint, double amount, uint32_t border)
    {
        for (int y = std::max(top, 0); y < std::min(top + height, h); ++y) {
            // A row's pixels mostly share their colour: the last blend serves again.
            uint32_t from = 0, to = 0;
            bool known = false;
            for (int x = std::max(left, 0); x < std::min(left + width, w); ++x) {
                uint32_t& c = px[size_t(y) * w + x];
                const bool edge = x == left || y == top || x == left + width - 1 || y == top + height - 1;
                if (edge) {
                    c = border;
                    continue;
                }
                if (!known || c != from) {
                    from = c;
                    to = Blend(c, tint, amount * (y == top + 1 ? 0.5 : 1.0));
                    known = true;
                }
                c = to;
            }
        }
    }
    void Disc(double cx, double cy, double r, uint32_t colour, uint32_t rim)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double d = std::hypot(x - cx, y - cy);
                if (d <= r)
                    px[size_t(y) * w + x] = d > r - 2 ? rim : Blend(colour, 0xFFFFFF, 0.35 * (1 - d / r));
            }
    }
};

// The four backgrounds, drawn by the frame below its top bar (52 pixels
// down): the list's rows or boxes, the competition picture's frame, the
// reel's and the panel's places, the list caption's band.
inline constexpr int kBackgroundWidth = 650, kBackgroundHeight = 490, kTop = 52;

inline Canvas Background(int kind)
{
    Canvas c(kBackgroundWidth, kBackgroundHeight, 0x14305A, 0x06101E);
    // Screen rectangles (left, top, width, height) moved up by the bar.
    const auto panel = [&](int left, int top, int width, int height, uint32_t tint, double amount, uint32_t border) {
        c.Panel(left, top - kTop, width, height, tint, amount, border);
    };
    panel(2, 54, 338, 177, 0x000000, 0.35, 0x7090C0);   // competition picture
    panel(2, 232, 329, 144, 0x000000, 0.45, 0x7090C0);  // reel
    panel(2, 376, 358, 164, 0x0A1A30, 0.55, 0x7090C0);  // current tie or team
    panel(376, 80, 224, 30, 0x000000, 0.5, 0x90B0E0);   // the list's caption
    panel(333, 106, 317, 436, 0x000000, 0.3, 0x5070A0); // the list
    const uint32_t row = 0x2C5A96, rim = 0xA0C0F0;
    switch (kind) {
    case 0:
        for (int k = 0; k < 2; ++k)
            for (int g = 0; g < 2; ++g)
                panel(347 + 137 * k, 122 + 194 * g, 140, 156, row, 0.5, rim);
        break;
    case 1:
        for (int k = 0; k < 8; ++k)
            panel(339, 114 + 49 * k, 290, 46, row, 0.5, rim);
        break;
    case 2:
        for (int k = 0; k < 4; ++k)
            panel(339, 134 + 98 * k, 290, 46, row, 0.5, rim);
        break;
    default:
        for (int k = 0; k < 2; ++k)
            panel(339, 161 + 168 * k, 290, 100, row, 0.5, rim);
        break;
    }
    return c;
}

// A reel's background: a drum, lighter in the middle, darker towards its
// edges, with the window's frame round the fourth label. Mid-toned, so that
// the names still to draw (black) and the drawn ones (light blue over their
// shadow) both read on it.
inline Canvas Reel(bool pairs)
{
    Canvas c(kReelWidth, kReelHeight, 0, 0);
    for (int y = 0; y < kReelHeight; ++y) {
        const double t = std::abs(y - kReelHeight / 2.0) / (kReelHeight / 2.0);
        for (int x = 0; x < kReelWidth; ++x)
            c.px[size_t(y) * kReelWidth + x] = Blend(0x647C92, 0x4E647A, t * t);
    }
    c.Panel(0, 58, kReelWidth, 21, 0xFFD860, 0.12, 0xE0B030);
    if (pairs)
        c.Panel(162, 0, 2, kReelHeight, 0x404040, 0.8, 0x404040);
    else {
        c.Panel(0, 0, 80, kReelHeight, 0x101820, 0.8, 0x101820);
        c.Panel(244, 0, 82, kReelHeight, 0x101820, 0.8, 0x101820);
    }
    return c;
}

// The pairs reel's mask: opaque, fading out over its top and bottom rows.
inline std::vector<uint32_t> ReelMask()
{
    std::vector<uint32_t> m;
    for (int y = 0; y < kReelHeight; ++y) {
        const int edge = std::min(y, kReelHeight - 1 - y);
        for (int x = 0; x < kReelWidth; ++x)
            m.push_back(static_cast<uint32_t>(std::min(255, 96 + edge * 16)));
    }
    return m;
}

struct Cup {
    const char* file;
    uint32_t top, bottom, metal;
};
inline constexpr Cup kCups[] = {
    {"copa_fa.jpg", 0x7A1020, 0x200408, 0xE8C860},      {"copa_wc.jpg", 0x104A2A, 0x04140A, 0xD0D8E0},
    {"copa_italia.jpg", 0x0E3A78, 0x040E20, 0xE8C860},  {"copa_rey.jpg", 0x8A1A10, 0x2A0804, 0xF0D070},
    {"copa_francia.jpg", 0x1A2A80, 0x060A24, 0xD8E0E8}, {"copa_alemana.jpg", 0x303030, 0x0A0A0A, 0xE8C860},
    {"copa_uefa.jpg", 0x203A70, 0x08101E, 0xD0D8E0},    {"copa_europa.jpg", 0x0A2060, 0x020818, 0xF0E0A0},
    {"copa_virtual.jpg", 0x402060, 0x100818, 0xC8E8F0},
};

// A trophy: a cup on a stem and a base, with two handles, at the picture's
// left, so that the round's title and subtitle, which the screen writes from
// 107 across and 126 down, lie on the plain ground.
inline constexpr int kTrophyMiddle = 56;
inline Canvas Trophy(const Cup& cup)
{
    Canvas c(kCupWidth, kCupHeight, cup.top, cup.bottom);
    const uint32_t shade = Blend(cup.metal, 0x000000, 0.45);
    for (int y = 0; y < kCupHeight; ++y)
        for (int x = 0; x < 110; ++x) {
            uint32_t& p = c.px[size_t(y) * kCupWidth + x];
            // The trophy at three quarters of its drawn size, 10 rows down.
            const double dx = (x - kTrophyMiddle) / 0.75, ty = (y - 10) / 0.75;
            const double light = 0.5 + 0.5 * std::cos(dx / 40.0);
            const bool bowl = ty >= 20 && ty < 95 && std::abs(dx) < 45 - (ty - 20) * 0.3;
            const bool stem = ty >= 95 && ty < 130 && std::abs(dx) < 7;
            const bool base = ty >= 130 && ty < 150 && std::abs(dx) < 30;
            const double hx = std::abs(dx) - 52, hy = ty - 45;
            const double ring = std::hypot(hx, hy);
            const bool handle = std::abs(dx) > 38 && ring > 9 && ring < 15;
            if (bowl || stem || base || handle)
                p = Blend(shade, cup.metal, light);
        }
    // Both screens show the picture whole, unmasked: a frame closes it.
    for (int y = 0; y < kCupHeight; ++y)
        for (int x = 0; x < kCupWidth; ++x)
            if (x == 0 || y == 0 || x == kCupWidth - 1 || y == kCupHeight - 1)
                c.px[size_t(y) * kCupWidth + x] = Blend(cup.metal, 0x000000, 0.2);
    return c;
}

} // namespace draw

inline bool WriteDrawPictures()
{
    using namespace draw;
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\comps", "Graficos\\comps\\sorteo"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;
    const std::string dir = kFolder;
    const char* const backgrounds[] = {"sorteogrupos_fondo.jpg", "sorteo16_fondo.jpg", "sorteo4_fondo.jpg",
                                       "sorteo2_fondo.jpg"};
    for (int k = 0; k < 4; ++k) {
        const Canvas c = Background(k);
        ok = WriteShellFile((dir + backgrounds[k]).c_str(), pic::Jpeg(c.w, c.h, c.px)) && ok;
    }
    const Canvas pairs = Reel(true), group = Reel(false);
    ok = WriteShellFile((dir + "degradado.bmp").c_str(), pic::Bmp(pairs.w, pairs.h, 24, pairs.px)) && ok;
    ok = WriteShellFile((dir + "fondo_1jugador.bmp").c_str(), pic::Bmp(group.w, group.h, 24, group.px)) && ok;
    std::vector<uint32_t> greys;
    for (uint32_t i = 0; i < 256; ++i)
        greys.push_back(i * 0x010101u);
    ok = WriteShellFile((dir + "degradado_alpha.bmp").c_str(), pic::Bmp(kReelWidth, kReelHeight, 8, ReelMask(), greys)) &&
         ok;
    for (const Cup& cup : kCups) {
        const Canvas c = Trophy(cup);
        ok = WriteShellFile((dir + cup.file).c_str(), pic::Jpeg(c.w, c.h, c.px)) && ok;
    }
    return ok;
}

} // namespace world
