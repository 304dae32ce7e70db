#pragma once
// The pictures of the league and season graphs: the league graph's grids for
// 18, 20, 22 and 24 clubs, one row band per place with its place written
// beside it and a strip along the foot for the matchdays, and each country's
// scale behind its stacked leagues with ten season columns.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// The figures of the scales, in the screens' small bold font as its file
// draws them: crisp at the size of a row band.
inline constexpr const char* kScaleFont = "Helneb9";

struct ScaleGlyphs {
    int ascent = 0, height = 0, gap = 0;
    std::vector<FntGlyph> glyphs; // the characters 32 to 255; empty without the font
};

inline const ScaleGlyphs& ScaleFigures()
{
    static const ScaleGlyphs figures = [] {
        ScaleGlyphs out;
        const FontFace* font = FaceOf(kScaleFont);
        if (!font)
            return out;
        HintedFace face(ReadBytes(std::string(kDejaVuFolder) + font->trueType));
        if (!face.Loaded())
            return out;
        out.glyphs = GlyphsOf(face, *font);
        out.ascent = AscentOf(face, EmOf(font->name));
        out.height = CellHeightOf(face, EmOf(font->name));
        out.gap = GapOf(EmOf(font->name));
        return out;
    }();
    return figures;
}

// The width of a number's ink in the scales' font.
inline int FiguresWidth(const std::string& text)
{
    const ScaleGlyphs& f = ScaleFigures();
    int width = 0;
    for (unsigned char c : text)
        if (c >= 32 && static_cast<size_t>(c - 32) < f.glyphs.size())
            width += f.glyphs[c - 32u].width;
    return std::max(0, width - f.gap);
}

// The rows of the cell the figures ink, from the figure 0's: top and bottom.
inline std::pair<int, int> FigureRows()
{
    const ScaleGlyphs& f = ScaleFigures();
    int top = f.height, bottom = -1;
    if (f.glyphs.empty())
        return {top, bottom};
    const FntGlyph& zero = f.glyphs['0' - 32];
    for (int y = 0; y < f.height; ++y)
        for (size_t b = 0; b < zero.columns.size() / static_cast<size_t>(f.height); ++b)
            if (zero.columns[b * static_cast<size_t>(f.height) + static_cast<size_t>(y)]) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {top, bottom};
}

// A number whose ink ends at column `right`, its figures' ink from row `top`.
inline void PaintFigures(Picture& p, int right, int top, const std::string& text, uint32_t colour)
{
    const ScaleGlyphs& f = ScaleFigures();
    const auto [inkTop, inkBottom] = FigureRows();
    if (inkBottom < inkTop)
        return;
    int x0 = right - FiguresWidth(text) + 1;
    for (unsigned char c : text) {
        const FntGlyph& g = f.glyphs[c - 32u];
        for (int x = 0; x < g.width; ++x)
            for (int y = 0; y < f.height; ++y) {
                const int px = x0 + x, py = top - inkTop + y;
                if (g.columns[static_cast<size_t>(x / 8 * f.height + y)] & (0x80 >> (x % 8)) && px >= 0 && py >= 0 &&
                    px < p.width && py < p.height)
                    p.At(px, py) = colour;
            }
        x0 += g.width;
    }
}

// The league graph's picture: the grid of `clubs` bands, the plotting area
// `width` x `height` at (left, top), each place written right-aligned in the
// column left of its band, and a strip under the area where the screen marks
// the matchdays (their count is the league's, not the club count's: a league
// of dated fixtures plays more).
inline constexpr uint32_t kScaleInk = 0xF0F4FFu;
inline constexpr int kMatchdayStrip = 16;

inline Picture LeagueGraph(int left, int top, int width, int height, int clubs)
{
    const auto [inkTop, inkBottom] = FigureRows();
    const int figures = std::max(0, inkBottom - inkTop + 1);
    Picture p = Grid(left + width + 8, top + height + kMatchdayStrip, left, top, width, height, clubs, 1);
    for (int place = 0; place < clubs; ++place)
        PaintFigures(p, left - 4, top + height / clubs / 2 + height * place / clubs - figures / 2,
                     std::to_string(place + 1), kScaleInk);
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
        const Picture graph = LeagueGraph(left, top, l.w, l.h, l.clubs);
        ok = frame::WriteBmp("graficos\\progreso_en_liga\\pro_liga_graf" + std::to_string(l.clubs) + ".bmp", graph) &&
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
    const struct {
        const char* file;
        const char* text;
    } pages[] = {
        {"ayuda\\progreso_en_la_liga.htm",
         "<html><body>\n<h1>League progress</h1>\n<p>Your club's place in its league after each match day of the "
         "season. Choose up to three more clubs of the league to draw them beside it.</p>\n</body></html>\n"},
        {"ayuda\\progreso_en_temporadas.htm",
         "<html><body>\n<h1>League history</h1>\n<p>The division and the final place of your club in each past "
         "season, ten seasons at a time: the arrows show older and newer ones. A promotion or a relegation is a jump "
         "between the divisions' bands. Choose up to three more clubs to compare.</p>\n</body></html>\n"},
    };
    ok = staff::MakeFolder("ayuda") && ok;
    for (const auto& p : pages)
        ok = frame::Write(p.file, pic::Bytes(p.text, p.text + std::char_traits<char>::length(p.text))) && ok;
    return ok;
}

} // namespace world::graphs
