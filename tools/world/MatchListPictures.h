#pragma once
// The backgrounds of the two modal lists over the competition screens: the
// match list behind a table's figure and a player's goals. Each is a dark
// framed board with a title band, a heading band, eleven pale lines for the
// black text of the rows and a footer band for the data line.
#include <cstdint>
#include <string>

#include "tools/world/CompetitionPictures.h"
#include "tools/world/FramePictures.h"

namespace world {

namespace matchlist {

struct Band {
    int top, bottom;
};

// The board: navy fading down, a light rim, the bands lighter, the rows
// pale and striped every other line.
inline frame::Picture Board(int w, int h, int rowsLeft, int rowsRight, int firstRow, Band title, Band heading,
                            Band footer)
{
    frame::Picture p(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = comps::Mix(0x1A3458, 0x07121F, static_cast<double>(y) / (h - 1));
            if ((y >= title.top && y < title.bottom) || (y >= heading.top && y < heading.bottom))
                c = comps::Mix(0x2E5C90, 0x173558, static_cast<double>(y % 20) / 19.0);
            if (y >= footer.top && y < footer.bottom && x < w / 2 + 20)
                c = comps::Mix(0x24466E, 0x10243C, static_cast<double>(y - footer.top) / (footer.bottom - footer.top));
            const int row = (y - firstRow) / 18;
            if (y >= firstRow && row < 11 && (y - firstRow) % 18 < 15 && x >= rowsLeft && x < rowsRight)
                c = row % 2 == 0 ? 0xE4ECF4 : 0xCCD8E6;
            if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2)
                c = 0xA8BCD0;
            p.At(x, y) = c;
        }
    return p;
}

} // namespace matchlist

inline bool WriteMatchListPictures()
{
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\comps", "Graficos\\comps\\clasificacion primera division",
                               "graficos\\clasificacion_goleadores",
                               "graficos\\clasificacion_goleadores\\ventana_jugador"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;
    // The match list: name band at the top, title and headings inside the
    // list panel at (2, 25), rows from (18, 79), the data line at (2, 286).
    ok = frame::WriteJpeg("Graficos\\comps\\clasificacion primera division\\fondo_goles_a_favor.jpg",
                          matchlist::Board(440, 318, 16, 395, 79, {5, 31}, {58, 78}, {286, 306})) &&
         ok;
    // The player's goals: title band, headings, rows from (8, 50), data line.
    // The window lays its title white by overlay: the band takes the strips'
    // mid tone.
    frame::Picture goals = matchlist::Board(442, 292, 6, 404, 50, {10, 32}, {33, 49}, {259, 281});
    frame::PaintOverlayStrip(goals, {2, 10, 440, 32});
    ok = frame::WriteJpeg("graficos\\clasificacion_goleadores\\ventana_jugador\\fondo_goleador.jpg", goals) && ok;
    return ok;
}

} // namespace world
