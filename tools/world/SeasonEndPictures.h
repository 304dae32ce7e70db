#pragma once
// The pictures of the season screens the awards competition shows: the
// backgrounds of THE CHAMPIONSHIPS (one a country), END OF SEASON, START OF
// SEASON and EURO CLASSIFICATIONS with their boxes drawn in, the start of
// season's list lines, the competitions panels' strips, the small cups of
// the international competitions and supercups, and the five help pages.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/world/CompetitionPictures.h"
#include "tools/world/FramePictures.h"
#include "tools/world/LeagueTablePictures.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/ShellPictures.h"

namespace world {

namespace seasonend {

using Pixels = std::vector<uint32_t>;

struct Box {
    int left, top, right, bottom;
    int band = 0;       // a dark title band this high across the top
    bool light = true;  // a light plate for dark text, else a dark one
    // The band (or the dark plate) mid-toned: the titles the screens lay on
    // in the overlay mode with white come out twice as bright as what is
    // under them, so only a mid tone gives them a light text on a mid ground.
    bool overlaid = false;
};

// The mid tone of the overlaid titles' strips: the shared slate just under
// half brightness, darker downwards. A country's tint in it would cost the
// small titles contrast they cannot spare.
inline uint32_t OverlaidStrip(double down)
{
    return comps::Mix(frame::kOverlayStripTop, frame::kOverlayStripBottom, down);
}

// A backdrop: a gradient in the country's tint with each box drawn in, a
// light or dark plate with a rim, a dark title band over the top of a light
// one (white titles are written on it).
inline Pixels Backdrop(uint32_t top, uint32_t bottom, const std::vector<Box>& boxes)
{
    constexpr int w = 800, h = 600;
    // The frame draws the background 52 pixels down: the boxes are given in
    // screen places.
    constexpr int kFrameTop = 52;
    Pixels px = tables::Plate(w, h, top, bottom);
    for (Box b : boxes) {
        b.top -= kFrameTop;
        b.bottom -= kFrameTop;
        for (int y = std::max(b.top, 0); y < b.bottom && y < h; ++y) {
            const bool band = y < b.top + b.band || !b.light;
            const int bandHeight = b.light ? b.band : b.bottom - b.top;
            const uint32_t inside =
                band && b.overlaid ? OverlaidStrip(static_cast<double>(y - b.top) / bandHeight)
                : band ? comps::Mix(comps::Mix(top, 0x000000, 0.35), 0x000000, 0.3 * (y - b.top) / (b.bottom - b.top))
                       : comps::Mix(0xF4EEDC, 0xD8D0B8, static_cast<double>(y - b.top) / (b.bottom - b.top));
            const bool rimRow = y == b.top || y == b.bottom - 1;
            for (int x = b.left; x < b.right && x < w; ++x) {
                uint32_t& p = px[static_cast<size_t>(y) * w + x];
                const bool rim = rimRow || x == b.left || x == b.right - 1;
                if (!rim) {
                    // The rest of the row up to the right rim is the inside.
                    const int end = std::min(b.right - 1, w);
                    std::fill(&p, &p + (end - x), inside);
                    x = end - 1;
                    continue;
                }
                p = comps::Mix(p, 0xFFFFFF, 0.45);
            }
        }
    }
    return px;
}

} // namespace seasonend

inline bool WriteSeasonEndPictures()
{
    using namespace seasonend;
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\comps", "Graficos\\comps\\final liga",
                               "Graficos\\comps\\ganadores_comps", "Graficos\\comps\\comienzo_liga",
                               "Graficos\\comps\\clasificacion global", "Graficos\\lineas", "Graficos\\copas",
                               "Graficos\\copas\\mini", "ayuda"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;
    auto jpeg = [&](const char* name, const Pixels& px) { ok = frame::Write(name, pic::Jpeg(800, 600, px)) && ok; };
    auto bmp = [&](const std::string& name, int w, int h, const Pixels& px) {
        ok = WriteShellFile(name.c_str(), pic::Bmp(w, h, 24, px)) && ok;
    };
    auto mask = [&](const std::string& name, int w, int h, const Pixels& px) {
        ok = WriteShellFile(name.c_str(), tables::Grey(w, h, px)) && ok;
    };

    // THE CHAMPIONSHIPS: the finals' boxes of each country (the third one
    // England's league trophy, the wide ones the two-legged finals).
    const struct {
        const char* word;
        uint32_t top, bottom;
        bool wideSecond, third;
    } countries[] = {
        {"ale", 0x3A3A3A, 0x100808, false, false}, {"esp", 0x8A2A1A, 0x2A0A06, true, false},
        {"fra", 0x1A3A8A, 0x060C2A, false, false}, {"ing", 0x2A4A7A, 0x0A1428, false, true},
        {"ita", 0x1A6A3A, 0x06200E, false, false},
    };
    for (const auto& c : countries) {
        const bool wideFirst = std::string(c.word) == "ita";
        // Each box 4 pixels round its panel, the title strip banded.
        auto box = [](int x, int y, int width) { return Box{x - 4, y - 4, x + width + 4, y + 49, 18, true, true}; };
        std::vector<Box> boxes = {box(40, 142, wideFirst ? 206 : 169), box(283, 142, c.wideSecond ? 206 : 169),
                                  box(40, 250, 169), box(40, 357, 169), box(283, 250, 169), box(283, 357, 169)};
        if (c.third)
            boxes.push_back(box(40, 465, 169));
        jpeg(("Graficos\\comps\\ganadores_comps\\fondo_result_compet_" + std::string(c.word) + ".jpg").c_str(),
             Backdrop(c.top, c.bottom, boxes));
    }
    // END OF SEASON: the places of the first two levels' tables. The first
    // levels' legends have no picture of their own (570 x 145 at 16, 72):
    // they are written on a legend's table drawn here, with a dark band under
    // RUNNER-UP. The second levels' draw their own 423-wide pictures at
    // 16, 244, in a frame of their size; the bottom row's legends each draw
    // their own picture on the plain backdrop.
    {
        Pixels end = Backdrop(0x2A3A5A, 0x0A101C, {{12, 68, 590, 221, 0, false}, {12, 240, 443, 393, 0, false}});
        // The heads end before the champion's corner (from 415 across).
        Pixels table = tables::LegendTable(570, 145, 0x1E4A7A, 400);
        for (int y = 63; y < 83; ++y)
            for (int x = 410; x < 570 - 1; ++x)
                table[static_cast<size_t>(y) * 570 + x] = comps::Mix(0x1A3A5C, 0x122C49, (y - 63) / 19.0);
        for (int y = 0; y < 145; ++y)
            std::copy_n(&table[static_cast<size_t>(y) * 570], 570, &end[static_cast<size_t>(72 - 52 + y) * 800 + 16]);
        // The country selector's first flag and label stand from x 574 and
        // y 164, its big flag's disc from x 543 and y 205: the board steps in
        // below the runner-up's row and again below the runner-up's name, its
        // rim round each step, so that they lie beside it.
        const Pixels plain = tables::Plate(800, 600, 0x2A3A5A, 0x0A101C);
        // Each step's top rim runs from its side to the side above it.
        const struct {
            int x, y, above;
        } steps[] = {{566, 160, 590}, {538, 198, 566}};
        for (const auto& step : steps)
            for (int y = step.y; y < 221; ++y)
                for (int x = step.x; x < 590; ++x) {
                    const size_t at = static_cast<size_t>(y - 52) * 800 + x;
                    const bool rim = x == step.x || (y == step.y && x <= step.above);
                    end[at] = rim ? comps::Mix(plain[at], 0xFFFFFF, 0.45) : plain[at];
                }
        jpeg("Graficos\\comps\\final liga\\final_liga_esp_fondo.jpg", end);
    }
    // START OF SEASON: the caption, the heads and the list.
    jpeg("Graficos\\comps\\comienzo_liga\\fondo_comienzo_liga.jpg",
         Backdrop(0x1A4A5A, 0x06161C, {{100, 76, 388, 102, 0, false}, {38, 98, 446, 462, 19, false}}));
    // EURO CLASSIFICATIONS: the five panels with their title strips.
    std::vector<Box> panels;
    for (const auto& at : {std::pair{106, 135}, {106, 406}, {267, 269}, {427, 135}, {427, 406}}) {
        panels.push_back({at.first + 16, at.second - 24, at.first + 177, at.second + 2, 0, false, true});
        panels.push_back({at.first - 8, at.second - 2, at.first + 192, at.second + 98, 0, true});
    }
    jpeg("Graficos\\comps\\clasificacion global\\fondo_clasificacion global.jpg", Backdrop(0x203A60, 0x080E1C, panels));

    // The start of season's lines: first, middle and last, plain and lit.
    const std::string lines = "Graficos\\lineas\\";
    // The first line a shade lighter and the last a shade darker.
    const struct {
        const char* part;
        double shade;
    } parts[] = {{"up", 0.0}, {"center", 0.08}, {"down", 0.16}};
    for (const auto& p : parts) {
        const std::string stem = lines + "linea06_" + p.part;
        auto shaded = [&](uint32_t c) { return comps::Mix(c, 0x000000, p.shade); };
        bmp(stem + "_off.bmp", 399, 16, tables::Plate(399, 16, shaded(0xE8ECF0), shaded(0xC0CCD8)));
        bmp(stem + "_on.bmp", 399, 16, tables::Plate(399, 16, shaded(0xFFF0C0), shaded(0xE8C878)));
        mask(stem + "_alpha.bmp", 399, 16, tables::RoundedAlpha(399, 16));
    }
    // The competitions panels' header and rows.
    // The header's title is laid white by overlay: the shared slate.
    bmp(lines + "linea11.bmp", 223, 19, tables::Plate(223, 19, frame::kOverlayStripTop, frame::kOverlayStripBottom));
    mask(lines + "linea11_alpha.bmp", 223, 19, tables::RoundedAlpha(223, 19));
    bmp(lines + "linea12.bmp", 223, 15, tables::Plate(223, 15, 0xF0EEE4, 0xD0CCB8));
    mask(lines + "linea12_alpha.bmp", 223, 15, tables::RoundedAlpha(223, 15));

    // The small cups beside the panels are the competitions' small trophies
    // (WriteCupRoundPictures).

    const struct {
        const char* file;
        const char* text;
    } pages[] = {
        {"ayuda\\las_competiciones.htm", "<html><body>\n<h1>The championships</h1>\n<p>The season's finals: each "
                                         "country's cups and supercup, and the international finals.</p>\n"
                                         "</body></html>\n"},
        {"ayuda\\final_de_liga.htm", "<html><body>\n<h1>End of season</h1>\n<p>The final tables of each "
                                     "country's leagues: champions, promoted and relegated clubs.</p>\n"
                                     "</body></html>\n"},
        {"ayuda\\comienzo_de_liga.htm", "<html><body>\n<h1>Start of season</h1>\n<p>Every club of the league "
                                        "with its manager and the objective the board sets.</p>\n</body></html>\n"},
        {"ayuda\\equipos_en_competiciones.htm", "<html><body>\n<h1>Teams in championships</h1>\n<p>The clubs of "
                                                "each country in the European competitions and the national "
                                                "supercup.</p>\n</body></html>\n"},
        {"ayuda\\clasificacion_global.htm", "<html><body>\n<h1>Euro classifications</h1>\n<p>The top six of each "
                                            "first division, side by side.</p>\n</body></html>\n"},
    };
    for (const auto& p : pages)
        ok = WriteShellFile(p.file, pic::Bytes(p.text, p.text + std::char_traits<char>::length(p.text))) && ok;
    return ok;
}

} // namespace world
