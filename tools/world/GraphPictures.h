#pragma once
// The pictures of the league and season graphs: the league graph's grids for
// 18, 20, 22 and 24 clubs, one row band per place, and each country's scale
// behind its stacked leagues with ten season columns.
#include <algorithm>
#include <cstdint>
#include <string>

#include "tools/world/FramePictures.h"

namespace world::graphs {

using frame::Mix;
using frame::Picture;

// The framed screens paint their background this far down: the pictures' places
// are on the background, the plotting areas on the screen.
inline constexpr int kBackgroundTop = 52;

// A dark glass panel with a light frame; `rows` bands and `columns` columns
// across the plotting area that starts at (left, top) in the picture.
inline Picture Grid(int w, int h, int left, int top, int width, int height, int rows, int columns)
{
    Picture p(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            p.At(x, y) = edge ? 0x9CC0E8u : Mix(0x1C3A66, 0x0C1C38, y, h);
        }
    for (int r = 0; r < rows; ++r) {
        const int y1 = top + height * r / rows, y2 = top + height * (r + 1) / rows;
        for (int y = y1; y < std::min(y2, h - 1); ++y)
            for (int x = left; x < std::min(left + width, w - 1); ++x)
                p.At(x, y) = r % 2 ? 0x6F8FB8u : 0x809EC4u;
    }
    for (int c = 0; c <= columns; ++c) {
        const int x = std::min(left + width * c / columns, w - 2);
        for (int y = top; y < std::min(top + height, h - 1); ++y)
            p.At(x, y) = 0x4A6A94u;
    }
    return p;
}

inline bool WriteGraphPictures()
{
    bool ok = true;
    for (const char* folder : {"graficos", "graficos\\progreso_en_liga", "graficos\\progreso_temporada"})
        ok = staff::MakeFolder(folder) && ok;
    // Clubs, picture place, plotting height, width, top and left on the screen.
    struct League {
        int clubs, px, py, h, w, y0, x0;
    };
    const League leagues[] = {
        {18, 72, 163, 290, 410, 216, 109},
        {20, 45, 150, 320, 456, 203, 83},
        {22, 25, 130, 350, 506, 183, 62},
        {24, 2, 127, 385, 480, 179, 38},
    };
    for (const League& l : leagues) {
        const int left = l.x0 - l.px, top = std::max(l.y0 - l.py - kBackgroundTop, 0);
        const Picture grid = Grid(left + l.w + 8, top + l.h + 8, left, top, l.w, l.h, l.clubs, 1);
        ok = frame::WriteBmp("graficos\\progreso_en_liga\\pro_liga_graf" + std::to_string(l.clubs) + ".bmp", grid) &&
             ok;
    }
    // Country word, picture place, scale height and top on the screen.
    struct Country {
        const char* word;
        int py, h, y0;
    };
    const Country countries[] = {
        {"ale", 271, 218, 309}, {"esp", 114, 375, 164}, {"fra", 259, 230, 309}, {"ita", 150, 339, 200}, {"ing", 25, 464, 77},
    };
    for (const Country& c : countries) {
        const int left = 75 - 30, top = std::max(c.y0 - c.py - kBackgroundTop, 0);
        Picture scale = Grid(left + 331 + 8, top + c.h + 8, left, top, 331, c.h, 1, 10);
        // A rail under the leagues' names, which the screen lays upright by
        // overlay beside the scale.
        frame::PaintOverlayStrip(scale, {16, 2, 37, scale.height - 2});
        ok = frame::WriteBmp(std::string("graficos\\progreso_temporada\\graf_") + c.word + ".bmp", scale) && ok;
    }
    return ok;
}

} // namespace world::graphs
