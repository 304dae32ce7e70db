#pragma once
// The pictures of the competition screens' shared widgets: the round and
// table bars with their arrows, the results panel's title bar and lines, the
// standings lines and trend icons, the small country flags and the
// competitions' results emblems. Panels with a vertical gradient, a light
// top edge and a dark border; masks with rounded corners.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/world/IconPictures.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/Rounding.h"
#include "tools/world/ShellPictures.h"
#include "tools/world/WidgetPictures.h"

namespace world {

namespace comps {

enum class Art { Panel, Arrow, Flag, Trend, Emblem };
constexpr int kTopCorners = 1, kBottomCorners = 2, kBothCorners = 3;

struct CompPicture {
    Art art;
    int width, height;
    uint32_t top, bottom; // gradient (panels, arrows, emblems); flags: 1 lit
    int detail;           // arrow: -1 left, 1 right; flag: country; trend: 0 up, 1 same, 2 down
    int corners = kBothCorners; // panels: which ends are rounded, so stacked lines join
};

// A picture's path, its mask's path ("" none) and what it shows.
struct Entry {
    std::string picture;
    std::string mask;
    CompPicture p;
};

constexpr const char* kRounds = "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\";
constexpr const char* kResults = "Graficos\\comps\\resultados primera division\\";
constexpr const char* kTables = "Graficos\\comps\\clasificacion primera division\\";
constexpr const char* kLines = "Graficos\\lineas\\";
constexpr const char* kEmblems = "Graficos\\copas\\resultado_competiciones\\";

inline constexpr const char* kFolders[] = {
    "Graficos",
    "Graficos\\comps",
    "Graficos\\comps\\resultados copa del rey",
    "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3",
    "Graficos\\comps\\resultados primera division",
    "Graficos\\comps\\clasificacion primera division",
    "Graficos\\lineas",
    "Graficos\\barras_arriba",
    "Graficos\\copas",
    "Graficos\\copas\\resultado_competiciones",
};

// Deep navy bars, pale blue lines, lit lines a warm gold.
constexpr uint32_t kBarTop = 0x2C5C94, kBarBottom = 0x0E2448;
constexpr uint32_t kLineTop = 0xE8F0F8, kLineBottom = 0xB8CCE0;
// A results line carries names in black and dark blue, and the player's club
// in yellow, in the same places: no tone gives the yellow and the dark blue
// 4.5:1 together. Laid by the panel, 220/256 opaque, over the dark board,
// the line's middle rows take the tone where the two meet, both near 3.6:1.
constexpr uint32_t kResultTop = 0x8098B0, kResultBottom = 0x748CA4;
constexpr uint32_t kLitTop = 0xFFF0C0, kLitBottom = 0xE8B850;
constexpr uint32_t kArrowOff = 0x3A6AA8, kArrowOn = 0x78B4F0;

struct Emblem {
    const char* name;
    uint32_t colour;
};

// Every results emblem the competitions name: a shield in the
// competition's colours with a cup.
inline constexpr Emblem kEmblemList[] = {
    {"r_charity", 0x2050A0},          {"r_cocacola", 0xB02020},
    {"r_copa alemana", 0x303030},     {"r_copa_francia", 0x1840A0},
    {"r_copa_italia", 0x208040},      {"r_coparey", 0xA02030},
    {"r_escudetto", 0x1C7A3C},        {"r_facup", 0x2040B0},
    {"r_intercontinental", 0x806020}, {"r_league", 0x5A1E7A},
    {"r_liga alemana", 0x404040},     {"r_liga", 0xB03010},
    {"r_liga_francia", 0x1A3A8A},     {"r_ligacampeones", 0x102050},
    {"r_super_copa spana", 0xA04010}, {"r_supercopa alemana", 0x505050},
    {"r_supercopa_europa", 0x183870}, {"r_supercopa_francia", 0x2050A0},
    {"r_supercopa_italia", 0x2A7040}, {"r_uefa", 0x3060A0},
    {"r_virtual", 0x606080},
};

struct Flag {
    const char* name;
    int country;
};
inline constexpr Flag kFlags[] = {{"ale", 2}, {"esp", 22}, {"fra", 24}, {"ing", 30}, {"ita", 36}};

inline std::vector<Entry> Pictures()
{
    std::vector<Entry> e;
    auto bmp = [](const char* folder, const std::string& name) {
        return name.empty() ? std::string() : std::string(folder) + name + ".bmp";
    };
    auto panel = [&](const char* folder, const std::string& name, const std::string& mask, int w, int h, uint32_t t,
                     uint32_t b, int corners = kBothCorners) {
        e.push_back({bmp(folder, name), bmp(folder, mask), {Art::Panel, w, h, t, b, 0, corners}});
    };
    // A stack of lines: the first rounded at the top, the last at the bottom.
    auto cornersOf = [](const std::string& part) {
        return part == "up" ? kTopCorners : part == "down" ? kBottomCorners : 0;
    };
    panel(kRounds, "barra_partidos_r1", "barra_partidos_r1_alpha", 472, 19, kBarTop, kBarBottom);
    panel(kRounds, "barra_arriba", "barra_arriba_alpha", 592, 19, kBarTop, kBarBottom);
    for (const char* side : {"izq", "der"})
        for (const char* state : {"_off", "_on"}) {
            const std::string name = std::string("fle_") + side + state;
            const bool on = state[2] == 'n';
            e.push_back({bmp(kRounds, name), bmp(kRounds, name + "_alpha"),
                         {Art::Arrow, 19, 19, on ? kArrowOn : kArrowOff, 0x0A1830, side[0] == 'i' ? -1 : 1}});
        }
    panel(kResults, "barra_arriba07", "barra_arriba07_alpha", 390, 19, kBarTop, kBarBottom);
    for (const std::string part : {"up", "center", "down"}) {
        const int corners = cornersOf(part);
        panel(kResults, "linea5_" + part + "_off", "linea5_" + part + "_alpha", 389, 33, kResultTop, kResultBottom,
              corners);
        for (const auto& [folder, stem, width] : {std::tuple{kTables, "linea2_", 313}, std::tuple{kLines, "linea08_", 333}}) {
            const std::string base = stem + part;
            panel(folder, base + "_off", base + "_Alpha", width, 16, kLineTop, kLineBottom, corners);
            panel(folder, base + "_on", "", width, 16, kLitTop, kLitBottom, corners);
        }
    }
    const char* trends[3] = {"ico_sube", "ico_igual", "ico_baja"};
    for (int t = 0; t < 3; ++t)
        e.push_back({bmp(kTables, trends[t]), bmp(kTables, std::string(trends[t]) + "_alpha"),
                     {Art::Trend, 11, 11, 0, 0, t}});
    panel(kTables, "barra_arriba04", "barra_arriba04_alpha", 333, 19, kBarTop, kBarBottom);
    panel("Graficos\\barras_arriba\\", "barra_arriba10", "barra_arriba10_alpha", 333, 19, 0x6A2C8C, 0x261040);
    // The flags, plain and lit; their two masks are shared (WriteCompetitionPictures).
    for (const Flag& f : kFlags)
        for (uint32_t lit : {0u, 1u})
            e.push_back({bmp("Graficos\\comps\\", std::string("bandpeq_") + f.name + (lit ? "_on" : "")), "",
                         {Art::Flag, 20, 13, lit, 0, f.country}});
    // The library loads an emblem's mask from the same name with "_ALPHA".
    for (const Emblem& m : kEmblemList)
        e.push_back({bmp(kEmblems, m.name), bmp(kEmblems, std::string(m.name) + "_ALPHA"),
                     {Art::Emblem, 48, 48, m.colour, 0, 0}});
    return e;
}

inline uint32_t Mix(uint32_t a, uint32_t b, double t)
{
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= static_cast<uint32_t>(RoundHalfAway(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

// Whether (x, y) lies inside the picture's shape (the mask's white).
inline bool Inside(const CompPicture& p, int x, int y)
{
    const int w = p.width, h = p.height;
    switch (p.art) {
    case Art::Panel: {
        // Rounded corners of radius 3 at the rounded ends.
        const int r = 3;
        const bool top = (p.corners & kTopCorners) && y < r, bottom = (p.corners & kBottomCorners) && y >= h - r;
        if (!top && !bottom)
            return true;
        const int cx = x < r ? r : x >= w - r ? w - r - 1 : x, cy = top ? r : h - r - 1;
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    }
    case Art::Arrow:
    case Art::Trend:
        return std::hypot(x - (w - 1) / 2.0, y - (h - 1) / 2.0) <= w / 2.0;
    case Art::Flag:
        return true;
    case Art::Emblem: {
        // A shield: straight top, sides running into a point.
        const double fx = std::abs(x - (w - 1) / 2.0) / (w / 2.0), fy = static_cast<double>(y) / h;
        return fy < 0.55 ? fx <= 0.95 : fx <= 0.95 * (1.0 - (fy - 0.55) / 0.45);
    }
    }
    return false;
}

inline uint32_t FlagPixel(int country, int x, int y, int w, int h)
{
    switch (country) {
    case 2: // black, red, gold
        return y < h / 3 ? 0x101010 : y < 2 * h / 3 ? 0xD01010 : 0xF0C000;
    case 22: // red, yellow, red
        return y < h / 4 || y >= h - h / 4 ? 0xC01020 : 0xF8C800;
    case 24: // blue, white, red
        return x < w / 3 ? 0x1030A0 : x < 2 * w / 3 ? 0xF8F8F8 : 0xE02030;
    case 30: // a red cross on white
        return std::abs(x - w / 2) <= 1 || std::abs(y - h / 2) <= 1 ? 0xD01020 : 0xF8F8F8;
    case 36: // green, white, red
        return x < w / 3 ? 0x109040 : x < 2 * w / 3 ? 0xF8F8F8 : 0xD02030;
    }
    return 0x808080;
}

inline uint32_t TrendPixel(int trend, int x, int y, int w, int h)
{
    const double cx = (w - 1) / 2.0;
    switch (trend) {
    case 0: // a green arrow up
        return y >= 2 && y <= h - 3 && std::abs(x - cx) <= (y - 1) * 0.6 ? 0x20C040 : 0x0C3018;
    case 2: // a red arrow down
        return y >= 2 && y <= h - 3 && std::abs(x - cx) <= (h - 2 - y) * 0.6 ? 0xE03020 : 0x401008;
    default: // two grey bars
        return (y == h / 2 - 2 || y == h / 2 - 1 || y == h / 2 + 1 || y == h / 2 + 2) && x >= 2 && x <= w - 3
                   ? 0xE0E0E0
                   : 0x404850;
    }
}

inline uint32_t Pixel(const CompPicture& p, int x, int y)
{
    const int w = p.width, h = p.height;
    const double t = h > 1 ? static_cast<double>(y) / (h - 1) : 0;
    switch (p.art) {
    case Art::Panel: {
        uint32_t c = Mix(p.top, p.bottom, t);
        if (y == 1)
            c = Mix(c, 0xFFFFFF, 0.35); // the light top edge
        const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
        return edge ? Mix(p.bottom, 0x000000, 0.4) : c;
    }
    case Art::Arrow: {
        const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
        const double dx = (x - cx) * p.detail, dy = std::abs(y - cy);
        if (dx >= -3 && dx <= 4 && dy <= (4 - dx) * 0.8)
            return 0xF8F8F8;
        const double r = std::hypot(x - cx, y - cy);
        return r > w / 2.0 - 1.2 ? p.bottom : Mix(Mix(p.top, 0xFFFFFF, 0.3), p.top, t);
    }
    case Art::Flag: {
        const uint32_t c = FlagPixel(p.detail, x, y, w, h);
        const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
        return edge ? (p.top ? 0xF8E070 : 0x303030) : p.top ? Mix(c, 0xFFFFFF, 0.25) : c;
    }
    case Art::Trend:
        return TrendPixel(p.detail, x, y, w, h);
    case Art::Emblem: {
        const bool rim = !Inside(p, x + 2, y) || !Inside(p, x - 2, y) || y < 2 || !Inside(p, x, y + 2);
        return rim ? 0xE8C050 : Mix(Mix(p.top, 0xFFFFFF, 0.25), p.top, t);
    }
    }
    return 0;
}

inline pic::Bytes RenderPicture(const CompPicture& p)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(p.width) * p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            pixels[static_cast<size_t>(y) * p.width + x] = Inside(p, x, y) ? Pixel(p, x, y) : 0;
    if (p.art == Art::Emblem) {
        frame::Picture shield(p.width, p.height, 0);
        shield.pixels = std::move(pixels);
        icons::Cup(shield, {p.width / 4, p.height / 8, p.width - p.width / 4, p.height * 5 / 8});
        pixels = std::move(shield.pixels);
    }
    return pic::Bmp(p.width, p.height, 24, pixels);
}

inline pic::Bytes RenderMask(const CompPicture& p, bool glow)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(p.width) * p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            pixels[static_cast<size_t>(y) * p.width + x] = Inside(p, x, y) ? (glow ? 255u : 235u) : 0u;
    std::vector<uint32_t> greys;
    for (uint32_t i = 0; i < 256; ++i)
        greys.push_back(i * 0x010101u);
    return pic::Bmp(p.width, p.height, 8, pixels, greys);
}

} // namespace comps

inline bool WriteCompetitionPictures()
{
    using namespace comps;
    bool ok = true;
    for (const char* folder : kFolders)
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;
    for (const Entry& e : Pictures()) {
        ok = WriteShellFile(e.picture.c_str(), RenderPicture(e.p)) && ok;
        if (!e.mask.empty())
            ok = WriteShellFile(e.mask.c_str(), RenderMask(e.p, true)) && ok;
    }
    // The flags share their masks: idle and checked.
    const CompPicture flag = {Art::Flag, 20, 13, 0, 0, 0};
    ok = WriteShellFile("Graficos\\comps\\bandpeq_off_alpha.bmp", RenderMask(flag, false)) && ok;
    ok = WriteShellFile("Graficos\\comps\\bandpeq_on_alpha.bmp", RenderMask(flag, true)) && ok;
    return ok;
}

} // namespace world
