#pragma once
// The match day's pictures: the report's cards, the countries' flags, the
// cups' trophies for the pre-match dialog, the view-matches calendar (its
// background, heading bars, match lines, camera mark and drop-down button)
// and its help page. Drawn as shapes and colours, without words.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/Rounding.h"
#include "tools/world/ShellPictures.h"

namespace world {

namespace matchday {

using Pixels = std::vector<uint32_t>;
using Painter = std::function<uint32_t(int x, int y)>;

inline Pixels Paint(int w, int h, const Painter& at)
{
    Pixels p(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p[static_cast<size_t>(y) * w + x] = at(x, y);
    return p;
}

inline uint32_t Blend(uint32_t a, uint32_t b, double t)
{
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= static_cast<uint32_t>(RoundHalfAway(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

inline bool Bmp(const std::string& name, int w, int h, const Painter& at)
{
    return WriteShellFile(name.c_str(), pic::Bmp(w, h, 24, Paint(w, h, at)));
}

inline bool Mask(const std::string& name, int w, int h, const std::function<bool(int, int)>& inside)
{
    std::vector<uint32_t> greys;
    for (uint32_t i = 0; i < 256; ++i)
        greys.push_back(i * 0x010101u);
    return WriteShellFile(name.c_str(),
                          pic::Bmp(w, h, 8, Paint(w, h, [&](int x, int y) { return inside(x, y) ? 255u : 0u; }), greys));
}

inline bool Jpeg(const std::string& name, int w, int h, const Painter& at)
{
    return WriteShellFile(name.c_str(), pic::Jpeg(w, h, Paint(w, h, at)));
}

// A card with rounded corners and a lighter sheen along its left edge.
inline uint32_t Card(int x, int y, int w, int h, uint32_t colour)
{
    if ((x == 0 || x == w - 1) && (y == 0 || y == h - 1))
        return 0;
    return x < 3 ? Blend(colour, 0xFFFFFF, 0.35) : Blend(colour, 0x000000, y * 0.25 / h);
}

inline bool WriteCards()
{
    const std::string at = "Graficos\\FinalPartido\\";
    constexpr int w = 14, h = 18;
    const auto inCard = [](int x, int y) { return !((x == 0 || x == w - 1) && (y == 0 || y == h - 1)); };
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\FinalPartido"})
        ok = (plat::DirectoryExists(folder) || plat::CreateDirectory(folder)) && ok;
    ok = Bmp(at + "amarilla.bmp", w, h, [](int x, int y) { return Card(x, y, w, h, 0xF2D21C); });
    ok = Bmp(at + "roja.bmp", w, h, [](int x, int y) { return Card(x, y, w, h, 0xD42020); }) && ok;
    ok = Mask(at + "tarjeta_alpha.bmp", w, h, inCard) && ok;
    // The second booking: a yellow card with a red one behind it.
    constexpr int w2 = 20, h2 = 20;
    ok = Bmp(at + "targ2.bmp", w2, h2,
             [](int x, int y) {
                 if (x < w && y >= 2)
                     return Card(x, y - 2, w, h, 0xF2D21C);
                 return x >= 6 && y < h ? Card(x - 6, y, w, h, 0xD42020) : 0u;
             }) &&
         ok;
    ok = Mask(at + "targ2_alpha.bmp", w2, h2, [](int x, int y) { return (x < w && y >= 2) || (x >= 6 && y < h); }) &&
         ok;
    return ok;
}

struct Flag {
    uint32_t code;
    bool vertical; // stripes side by side, else one above the other
    uint32_t stripes[3];
    bool cross;    // a red cross on white
};
inline constexpr Flag kFlags[] = {
    {0, false, {0x2A4A8A, 0x3A6AB0, 0x2A4A8A}, false}, {2, false, {0x101010, 0xD01818, 0xF0C020}, false},
    {22, false, {0xC01818, 0xF0C820, 0xC01818}, false}, {24, true, {0x1838A0, 0xF4F4F4, 0xD02020}, false},
    {30, false, {0xF4F4F4, 0xF4F4F4, 0xF4F4F4}, true},  {36, true, {0x189040, 0xF4F4F4, 0xD02020}, false},
};

inline uint32_t FlagPixel(const Flag& f, int x, int y, int w, int h)
{
    if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
        return 0x202020;
    if (f.cross && (std::abs(2 * x - w) <= w / 8 || std::abs(2 * y - h) <= h / 6))
        return 0xD02020;
    const int band = f.vertical ? x * 3 / w : y * 3 / h;
    return f.stripes[std::clamp(band, 0, 2)];
}

// The flags themselves are written with the card's pictures, at the sizes
// the screens draw them.
inline bool WriteFlags()
{
    bool ok = true;
    for (const char* folder : {"dbdat", "dbdat\\banderas", "dbdat\\miniband"})
        ok = (plat::DirectoryExists(folder) || plat::CreateDirectory(folder)) && ok;
    return ok;
}

// A trophy on a dark ground: bowl, handles, stem and base in the cup's metal.
inline uint32_t Trophy(int x, int y, int w, int h, uint32_t metal, uint32_t ground)
{
    const double cx = w / 2.0, u = (x - cx) / w, v = static_cast<double>(y) / h;
    const bool bowl = v > 0.12 && v < 0.55 && std::abs(u) < 0.22 * std::sqrt(std::max(0.0, 1 - (v - 0.12) / 0.45));
    const bool rim = v > 0.1 && v < 0.14 && std::abs(u) < 0.24;
    const bool stem = v >= 0.55 && v < 0.75 && std::abs(u) < 0.04;
    const bool base = v >= 0.75 && v < 0.88 && std::abs(u) < 0.16 - (v - 0.75) * 0.2;
    // The handle's ring: no point of it lies a side of 0.1 or more away.
    const double hx = (std::abs(u) - 0.25) * 1.4, hy = v - 0.28;
    const bool handle = std::abs(hx) < 0.1 && std::abs(hy) < 0.1 && std::abs(std::hypot(hx, hy) - 0.08) < 0.02;
    if (!(bowl || rim || handle || stem || base)) {
        // The ground darkens down the picture: a row's pixels share it.
        thread_local struct {
            uint32_t ground = 0;
            int y = -1, h = 0;
            uint32_t colour = 0;
        } row;
        if (row.y != y || row.h != h || row.ground != ground)
            row = {ground, y, h, Blend(ground, 0x000000, v * 0.6)};
        return row.colour;
    }
    // The metal's sheen hangs on the column alone.
    constexpr int kColumns = 1024;
    thread_local struct {
        uint32_t metal;
        int w;
        uint32_t colours[kColumns];
        bool known[kColumns];
    } columns{0, -1, {}, {}};
    if (x < 0 || x >= w || w > kColumns)
        return Blend(metal, 0xFFFFFF, std::max(0.0, 0.45 - std::abs(u + 0.08) * 2));
    if (columns.w != w || columns.metal != metal) {
        columns.metal = metal;
        columns.w = w;
        std::fill_n(columns.known, w, false);
    }
    if (!columns.known[x]) {
        columns.colours[x] = Blend(metal, 0xFFFFFF, std::max(0.0, 0.45 - std::abs(u + 0.08) * 2));
        columns.known[x] = true;
    }
    return columns.colours[x];
}

// A bar of the list: a vertical gradient with rounded ends.
inline bool RoundedEnd(int x, int y, int w, int h, bool roundTop, bool roundBottom)
{
    const int r = 4;
    const auto corner = [&](int cx, int cy) { return std::hypot(x - cx, y - cy) > r; };
    if (x < r && ((roundTop && y < r && corner(r, r)) || (roundBottom && y >= h - r && corner(r, h - r - 1))))
        return false;
    if (x >= w - r &&
        ((roundTop && y < r && corner(w - r - 1, r)) || (roundBottom && y >= h - r && corner(w - r - 1, h - r - 1))))
        return false;
    return true;
}

// The filters' selectors on the screen: a strip under each label that ends
// under its drop-down button, so that the button reads as the selector's.
inline bool InSelector(int x, int y)
{
    constexpr struct {
        int left, top, right, bottom;
    } strips[] = {{493, 123, 620, 143}, {507, 156, 634, 176}, {521, 190, 645, 210}};
    for (const auto& b : strips)
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom &&
            RoundedEnd(x - b.left, y - b.top, b.right - b.left, b.bottom - b.top, true, true))
            return true;
    return false;
}

inline bool WriteCalendarPictures()
{
    const std::string at = "Graficos\\comps\\calendario visionar partidos\\";
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\comps", "Graficos\\comps\\calendario visionar partidos"})
        ok = (plat::DirectoryExists(folder) || plat::CreateDirectory(folder)) && ok;
    // The background, drawn from the screen's row 52 and left of the frame's
    // bars: a night-blue ground, the light list panel under the caption and
    // the 22 rows (on the screen 30-476 x 98-528), the dark filters' panel
    // under the white labels (488-648 x 114-234) and a pitch's lines faint
    // across the rest. The ground's and the panels' colours hang on the row
    // alone.
    constexpr int bw = 650, bh = 490, top = 52;
    std::vector<std::array<uint32_t, 4>> rows;
    for (int y = 0; y < bh; ++y) {
        const uint32_t ground = Blend(0x0C1A38, 0x1E3C6C, y / double(bh));
        rows.push_back({ground, Blend(0xC4D2E6, 0xA8BEDA, y / double(bh)), Blend(0x13284E, 0x1A3460, y / double(bh)),
                        Blend(ground, 0xFFFFFF, 0.15)});
    }
    ok = Jpeg(at + "fondo_visionar_partidos.jpg", bw, bh,
              [&rows](int x, int y) {
                  const std::array<uint32_t, 4>& row = rows[static_cast<size_t>(y)];
                  const int sy = y + top;
                  uint32_t c = row[0];
                  if (x >= 30 && x < 476 && sy >= 98 && sy < 528)
                      c = (x < 33 || x >= 473 || sy < 101 || sy >= 525) ? 0x5A7AB0 : row[1];
                  else if (x >= 488 && x < 648 && sy >= 114 && sy < 234)
                      c = (x < 490 || x >= 646 || sy < 116 || sy >= 232) ? 0x5A7AB0
                          : InSelector(x, sy)                            ? 0x2E5286u
                                                                         : row[2];
                  else if ((x == 567 && sy > 250) || (std::abs(x - 567) < 62 && std::abs(sy - 420) < 62 &&
                                                      std::abs(std::hypot(x - 567, sy - 420) - 60) < 1.2))
                      c = row[3];
                  return c;
              }) &&
         ok;
    constexpr int w = 402, h = 17;
    ok = Bmp(at + "bar_competicion.bmp", w, h, [](int, int y) { return Blend(0x1A3A7A, 0x0C1C44, y / 17.0); }) && ok;
    ok = Mask(at + "bar_competicion_alpha.bmp", w, h, [](int x, int y) { return RoundedEnd(x, y, w, h, true, true); }) &&
         ok;
    ok = Bmp(at + "bar_jornada.bmp", w, h, [](int, int y) { return Blend(0xD8E4F4, 0xA8BCDC, y / 17.0); }) && ok;
    ok = Mask(at + "bar_jornada_alpha.bmp", w, h,
              [](int x, int y) { return x >= 20 && x < w - 20 && RoundedEnd(x - 20, y, w - 40, h, true, true); }) &&
         ok;
    constexpr int lw = 414, lh = 17;
    const struct {
        const char* stem;
        bool top, bottom;
    } lines[] = {{"linea4_up", true, false}, {"linea4_center", false, false}, {"linea4_down", false, true}};
    for (const auto& l : lines) {
        // A light cell under the black date, the rest dark: the screen lays
        // the picture half into the light panel, where black names read, and
        // whole under a human club's match, whose names are light.
        ok = Bmp(at + l.stem + "_off.bmp", lw, lh,
                 [](int x, int) {
                     return x < 66 ? 0xF0F4FAu : x < 68 ? 0x8098C0u : Blend(0x34588C, 0x2A4C7C, x / 414.0);
                 }) &&
             ok;
        ok = Bmp(at + l.stem + "_on.bmp", lw, lh, [](int x, int) { return Blend(0xFFE890, 0xF0C040, x / 414.0); }) && ok;
        ok = Mask(at + l.stem + "_alpha.bmp", lw, lh,
                  [&l](int x, int y) { return RoundedEnd(x, y, lw, lh, l.top, l.bottom); }) &&
             ok;
    }
    // The camera mark: a body with its lens and a small viewfinder.
    constexpr int cw = 24, ch = 12;
    const auto camera = [](int x, int y) {
        const bool body = x >= 2 && x < 18 && y >= 3 && y < 12;
        const bool finder = x >= 5 && x < 10 && y >= 1 && y < 3;
        const bool hood = x >= 18 && x < 23 && std::abs(2 * y - 15) <= (x - 16);
        return body || finder || hood;
    };
    ok = Bmp(at + "ico_camara.bmp", cw, ch,
             [](int x, int y) {
                 const bool lens = std::hypot(x - 10, y - 7.5) < 3;
                 return lens ? 0x80C0F0u : (x >= 18 ? 0x303840u : 0x202428u);
             }) &&
         ok;
    ok = Mask(at + "ico_camara_alpha.bmp", cw, ch, camera) && ok;
    return ok;
}

inline constexpr const char* kViewMatchesHelp =
    "<html><body>\n"
    "<h1>View matches</h1>\n"
    "<p>The matches of four weeks, from the Monday of last week, by competition and round.</p>\n"
    "<ul><li>Choose the competitions of your country or of Europe</li><li>Choose the managers whose clubs play</li></ul>\n"
    "<p>Click a match of two clubs of the computer to watch it on its day: the camera marks it. Click it again to "
    "leave it.</p>\n"
    "</body></html>\n";

inline constexpr const char* kViewVirtualMatchesHelp =
    "<html><body>\n"
    "<h1>View matches</h1>\n"
    "<p>The virtual competition's matches of four weeks, from the Monday of last week, by round.</p>\n"
    "<p>Click a match of two clubs of the computer to watch it on its day: the camera marks it. Click it again to "
    "leave it.</p>\n"
    "</body></html>\n";

inline bool WriteViewMatchesHelp()
{
    if (!(plat::DirectoryExists("ayuda") || plat::CreateDirectory("ayuda")))
        return false;
    bool ok = true;
    for (const auto& [name, page] : {std::pair{"ayuda\\ver partidos.htm", kViewMatchesHelp},
                                     std::pair{"ayuda\\ver partidos.competicion.virtual.htm", kViewVirtualMatchesHelp}}) {
        CMvWriteBinaryFile file;
        const size_t n = std::char_traits<char>::length(page);
        ok = file.OpenEx(name, kMvDefaultWrite) && file.Write(page, n) == n && file.Close() && ok;
    }
    return ok;
}

} // namespace matchday

inline bool WriteMatchDayPictures()
{
    return matchday::WriteCards() && matchday::WriteFlags() && matchday::WriteCalendarPictures() &&
           matchday::WriteViewMatchesHelp();
}

} // namespace world
