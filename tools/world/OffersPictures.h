#pragma once
// The pictures of the offers screen, the card's offers page, the loan
// dialog and the world-map team search dialog: the clause and bonus icons,
// the page's frames, grid and label lines, the list rows, the loan dialog's
// background, the world map with a picture, a mask and a colour map of
// country codes per region and a highlight per listed country, the
// choosers' arrow, the cross and the animated flags.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "manager/screens/transfers/team_search/WorldRegions.h"
#include "tools/world/FramePictures.h"
#include "tools/world/PlayerCardPictures.h"
#include "tools/world/StaffPictures.h"

namespace world::offerspics {

using card::Bar;
using card::CutCorners;
using card::RoundedEnds;
using frame::Mix;
using frame::Picture;
using frame::WriteBmp;
using frame::WriteMask;

// The country table names every code the regions list.
inline constexpr int kNamedCountries = static_cast<int>(kHighestRegionCountry) + 1;

inline constexpr int kMapWidth = 640, kMapHeight = 405;
inline constexpr int kRegionWidth = 215, kRegionHeight = 200;
inline constexpr int kRowWidth = 380, kRowHeight = 17;
inline constexpr int kIconWidth = 20, kIconHeight = 15;
inline constexpr uint32_t kSea = 0x1E5A8C;
// Mask levels of a region: land, a country's rim (it answers the pointer
// but not a click) and sea.
inline constexpr int kLand = 255, kRim = 128, kSeaLevel = 170;

// Countries whose animated flag the sample world has.
inline constexpr uint8_t kFlagCountries[] = {2, 5, 12, 22, 24, 30, 36};

struct LineFile {
    const char* name;
    int width;
    uint32_t top, bottom;
};
inline constexpr LineFile kLines[] = {
    {"linea1", 124, 0xE8F0F8, 0xB8CCE0},     {"linea2", 88, 0x4A6C98, 0x203C64},
    {"linea3", 48, 0x4A6C98, 0x203C64},      {"lineaV_1", 124, 0x3C6CA8, 0x1A3A66},
    {"lineaV_oscura_1", 124, 0x1A2E4C, 0x0A1424}, {"lineaV_2", 141, 0x3C6CA8, 0x1A3A66},
    {"lineaV_3", 21, 0xF4F0E0, 0xD4C8A0},    {"lineaV_4", 30, 0x3C6CA8, 0x1A3A66},
};

// The eleven icons: clauses in warm colours, bonuses in cool ones.
inline constexpr uint32_t kIconColours[11] = {0xD84315, 0xF9A825, 0xEF6C00, 0xC62828, 0x8E24AA, 0x00897B,
                                              0x2E7D32, 0x1565C0, 0x283593, 0x6A1B9A, 0x00838F};

// A colour of its own for each country code.
inline uint32_t LandColour(uint32_t code)
{
    const uint32_t r = 90 + (code * 37) % 120, g = 110 + (code * 53) % 110, b = 40 + (code * 29) % 70;
    return r << 16 | g << 8 | b;
}

// Where the country of a region's list lies: a patch of a grid over the
// picture, a margin of sea around every patch.
struct Patch {
    int left, top, right, bottom;
};
inline Patch PatchOf(size_t index, size_t count)
{
    size_t cols = 1;
    while (cols * cols < count)
        ++cols;
    const size_t rows = (count + cols - 1) / cols;
    const int cellW = (kRegionWidth - 16) / static_cast<int>(cols);
    const int cellH = (kRegionHeight - 16) / static_cast<int>(rows);
    const int x = 8 + cellW * static_cast<int>(index % cols), y = 8 + cellH * static_cast<int>(index / cols);
    return {x + 2, y + 2, x + cellW - 2, y + cellH - 2};
}

// The code of the region's country at the pixel (0 sea) and whether the
// pixel is on its rim: each country an oval of its patch, a little bumpy.
inline uint32_t CodeAt(const CWorldRegion& region, const std::vector<Patch>& patches, int x, int y, bool& rim)
{
    rim = false;
    for (size_t i = 0; i < region.countries.size(); ++i) {
        const Patch& p = patches[i];
        if (x < p.left || x >= p.right || y < p.top || y >= p.bottom)
            continue;
        const double rx = (p.right - p.left) / 2.0, ry = (p.bottom - p.top) / 2.0;
        const double dx = (x + 0.5 - p.left - rx) / rx, dy = (y + 0.5 - p.top - ry) / ry;
        const double bump = 0.12 * std::sin(5.0 * std::atan2(dy, dx) + static_cast<double>(region.countries[i]));
        const double d = std::sqrt(dx * dx + dy * dy) - bump;
        if (d > 0.88)
            return 0;
        rim = d > 0.88 - 2.0 / std::min(rx, ry);
        return region.countries[i];
    }
    return 0;
}

// Every pixel's country code and rim of a region, worked out once for all
// of the region's pictures and masks.
struct RegionMap {
    std::vector<uint32_t> codes;
    std::vector<uint8_t> rims;
    uint32_t CodeAt(int x, int y) const { return codes[static_cast<size_t>(y) * kRegionWidth + x]; }
    bool RimAt(int x, int y) const { return rims[static_cast<size_t>(y) * kRegionWidth + x] != 0; }
};
inline RegionMap MapOf(const CWorldRegion& region)
{
    RegionMap map;
    map.codes.resize(static_cast<size_t>(kRegionWidth) * kRegionHeight);
    map.rims.resize(map.codes.size());
    std::vector<Patch> patches;
    for (size_t i = 0; i < region.countries.size(); ++i)
        patches.push_back(PatchOf(i, region.countries.size()));
    for (int y = 0; y < kRegionHeight; ++y)
        for (int x = 0; x < kRegionWidth; ++x) {
            bool rim = false;
            const size_t at = static_cast<size_t>(y) * kRegionWidth + x;
            map.codes[at] = CodeAt(region, patches, x, y, rim);
            map.rims[at] = rim ? 1 : 0;
        }
    return map;
}

// The region's picture, the country `lit` brighter (0 for none).
inline Picture RegionPicture(const RegionMap& map, uint32_t lit)
{
    Picture p(kRegionWidth, kRegionHeight, kSea);
    // A country's land and rim colours (codes are bytes), worked out at its
    // first pixel.
    uint32_t lands[256], rims[256];
    bool known[256] = {};
    for (int y = 0; y < kRegionHeight; ++y) {
        const uint32_t sea = Mix(0x2A6CA0, kSea, y, kRegionHeight);
        for (int x = 0; x < kRegionWidth; ++x) {
            const uint32_t code = map.CodeAt(x, y);
            if (code == 0) {
                p.At(x, y) = sea;
                continue;
            }
            const uint8_t k = static_cast<uint8_t>(code);
            if (!known[k]) {
                lands[k] = code == lit ? Mix(LandColour(code), 0xFFFFFF, 1, 2) : LandColour(code);
                rims[k] = Mix(lands[k], 0x000000, 1, 3);
                known[k] = true;
            }
            p.At(x, y) = map.RimAt(x, y) ? rims[k] : lands[k];
        }
    }
    return p;
}

inline bool WriteRegion(const CWorldRegion& region)
{
    const std::string stem = std::string("Graficos\\mapamundi\\region\\") + region.base;
    const RegionMap map = MapOf(region);
    bool ok = WriteBmp(stem + ".bmp", RegionPicture(map, 0));
    ok = WriteMask(stem + "_alpha.bmp", kRegionWidth, kRegionHeight,
                   [&map](int x, int y) { return map.CodeAt(x, y) == 0 ? kSeaLevel : map.RimAt(x, y) ? kRim : kLand; }) &&
         ok;
    ok = WriteMask(stem + "_colores.bmp", kRegionWidth, kRegionHeight,
                   [&map](int x, int y) { return static_cast<int>(map.CodeAt(x, y)); }) &&
         ok;
    for (const uint8_t code : region.countries) {
        char name[96];
        std::snprintf(name, sizeof name, "Graficos\\mapamundi\\region\\map%03u.bmp", code);
        ok = WriteBmp(name, RegionPicture(map, code)) && ok;
    }
    return ok;
}

// The world behind the regions: an ocean with a graticule, and a lighter
// band on the right where the clubs' badges stand. The band's foot, where
// the hovered club's name is written in white, is only a little lighter
// than the ocean.
inline Picture WorldBackground()
{
    constexpr int kNameRow = 308;
    Picture p = frame::Panel(kMapWidth, kMapHeight, 0x16406C, 0x081A30, "", 14);
    for (int y = 1; y < kMapHeight - 1; ++y)
        for (int x = 1; x < kMapWidth - 1; ++x) {
            if (x % 40 == 0 || y % 40 == 0)
                p.At(x, y) = Mix(p.At(x, y), 0x6090C0, 1, 3);
            if (x >= 220 && y >= 236 && y < 336)
                p.At(x, y) = Mix(p.At(x, y), 0xD8E4F0, 1, y < kNameRow ? 2 : 4);
        }
    return p;
}

// A flag of three bands, the second frame a little lighter: it waves.
inline std::vector<uint8_t> FlagFrame(int w, int h, int frame)
{
    std::vector<uint8_t> indices;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            indices.push_back(static_cast<uint8_t>(x * 3 / w + 3 * ((y / 6 + frame) % 2)));
    return indices;
}

inline bool WriteFlags()
{
    constexpr int w = 80, h = 60;
    bool ok = staff::MakeFolder("dbdat\\aniband");
    std::vector<std::vector<uint8_t>> masks;
    for (int f = 0; f < 2; ++f) {
        std::vector<uint8_t> levels;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                levels.push_back(static_cast<uint8_t>(RoundedEnds(x, y, w, h) ? 255 : 0));
        masks.push_back(levels);
    }
    ok = staff::WriteNamed("dbdat\\aniband\\alpha.gif", pic::AnimatedGif(w, h, masks, staff::Greys(), 8)) && ok;
    for (const uint8_t code : kFlagCountries) {
        const uint32_t a = LandColour(code), b = Mix(LandColour(code + 7), 0xFFFFFF, 1, 3), c = LandColour(code + 19);
        std::vector<uint32_t> palette = {a, b, c, Mix(a, 0xFFFFFF, 1, 4), Mix(b, 0xFFFFFF, 1, 4), Mix(c, 0xFFFFFF, 1, 4)};
        palette.resize(256, 0);
        char name[64];
        std::snprintf(name, sizeof name, "dbdat\\aniband\\ba%04u.gif", code);
        ok = staff::WriteNamed(name, pic::AnimatedGif(w, h, {FlagFrame(w, h, 0), FlagFrame(w, h, 1)}, palette, 8)) &&
             ok;
    }
    return ok;
}

// The cross of the map's close button: two strokes over its face.
inline Picture Cross(bool lit)
{
    Picture p = Bar(28, 24, lit ? 0xFF8A65 : 0xB0BEC5, lit ? 0xC62828 : 0x546E7A);
    for (int i = 5; i < 19; ++i)
        for (int t = 0; t < 2; ++t) {
            p.At(i + 2 + t, i) = 0xFFFFFF;
            p.At(25 - i + t, i) = 0xFFFFFF;
        }
    return p;
}

// The page's frames: a line at the left, the title band, the lines above
// and below the panel, the bottom line (ending before EXIT TO WINDOWS) and
// the line before the legend.
struct FrameFile {
    int width, height;
    uint32_t top, bottom;
};
inline constexpr FrameFile kFrames[6] = {
    {1, 190, 0x7FA8D8, 0x7FA8D8},   {393, 20, 0x2C5C96, 0x0E2246}, {394, 2, 0x7FA8D8, 0x3C6CA8},
    {394, 2, 0x7FA8D8, 0x3C6CA8},   {624, 2, 0x7FA8D8, 0x3C6CA8},  {2, 190, 0x7FA8D8, 0x3C6CA8},
};

// The grid under the icons: one cell per icon, 23 pixels apart.
inline Picture IconGrid()
{
    Picture p(11 * 23 + 1, 20, 0xF2F4F8);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (x % 23 == 0 || y == 0 || y == p.height - 1)
                p.At(x, y) = 0x3C6CA8;
    return p;
}

inline bool WriteOffersPictures()
{
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\FICHAJ", "Graficos\\FICHAJ\\iconos", "Graficos\\FicharOf",
                               "graficos\\mapamundi", "Graficos\\mapamundi\\region", "Graficos\\botones",
                               "Graficos\\botones\\barras", "graficos\\tiradores"})
        ok = staff::MakeFolder(folder) && ok;

    const std::string fichaj = "Graficos\\FICHAJ\\";
    for (int k = 0; k < 11; ++k) {
        char name[96];
        std::snprintf(name, sizeof name, "Graficos\\FICHAJ\\iconos\\icono_%d", k + 1);
        ok = WriteBmp(std::string(name) + ".bmp",
                      Bar(kIconWidth, kIconHeight, Mix(kIconColours[k], 0xFFFFFF, 1, 3), kIconColours[k])) &&
             ok;
        ok = WriteMask(std::string(name) + "_alpha.bmp", kIconWidth, kIconHeight,
                       [](int x, int y) { return RoundedEnds(x, y, kIconWidth, kIconHeight); }) &&
             ok;
    }
    for (int k = 0; k < 6; ++k) {
        const FrameFile& f = kFrames[k];
        ok = WriteBmp(fichaj + "marco_" + std::to_string(k + 1) + ".bmp", Bar(f.width, f.height, f.top, f.bottom)) && ok;
    }
    ok = WriteBmp(fichaj + "rejilla.bmp", IconGrid()) && ok;
    for (const LineFile& l : kLines)
        ok = WriteBmp(fichaj + l.name + ".bmp", Bar(l.width, 13, l.top, l.bottom)) && ok;
    ok = frame::WriteJpeg(fichaj + "ventana_cesion_fondo.jpg", frame::Panel(324, 146, 0x20406C, 0x0A1628, "", 14)) &&
         ok;

    const std::string rows = "Graficos\\FicharOf\\";
    for (const char* shape : {"up", "center", "down"}) {
        const std::string stem = rows + "linea_" + shape + "_a_";
        ok = WriteBmp(stem + "On.bmp", Bar(kRowWidth, kRowHeight, 0xFFF4C8, 0xE8C878)) && ok;
        ok = WriteBmp(stem + "Off.bmp", Bar(kRowWidth, kRowHeight, 0xF2F4F8, 0xC8D2DE)) && ok;
        if (shape[0] == 'c')
            continue;
        const bool up = shape[0] == 'u';
        ok = WriteMask(stem + "Alpha.bmp", kRowWidth, kRowHeight,
                       [up](int x, int y) { return CutCorners(x, y, kRowWidth, kRowHeight, up); }) &&
             ok;
    }

    ok = frame::WriteJpeg("Graficos\\mapamundi\\mapmundi_fondo.jpg", WorldBackground()) && ok;
    ok = WriteMask("Graficos\\mapamundi\\mapmundi_alpha.bmp", kMapWidth, kMapHeight,
                   [](int x, int y) { return CutCorners(x, y, kMapWidth, kMapHeight, y < kMapHeight / 2); }) &&
         ok;
    for (const CWorldRegion& region : kWorldRegions)
        ok = WriteRegion(region) && ok;

    const std::string barras = "Graficos\\botones\\barras\\";
    ok = WriteBmp(barras + "barr_42_on.bmp", Bar(25, 17, 0xFFE082, 0xC79100)) && ok;
    ok = WriteBmp(barras + "barr_42_off.bmp", Bar(25, 17, 0x5A8CC8, 0x1E3C6E)) && ok;
    ok = WriteMask(barras + "barr_42_alpha.bmp", 25, 17, [](int x, int y) { return RoundedEnds(x, y, 25, 17); }) && ok;
    ok = WriteBmp("graficos\\tiradores\\cruz_on.bmp", Cross(true)) && ok;
    ok = WriteBmp("graficos\\tiradores\\cruz_off.bmp", Cross(false)) && ok;
    return WriteFlags() && ok;
}

} // namespace world::offerspics
