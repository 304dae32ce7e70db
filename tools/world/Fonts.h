#pragma once
// Writes the fonts the system names as Windows 2.x bitmap fonts
// ("WinFonts\<name>.fnt"), rendered from a free TrueType font by the library's
// own scan converter, and the cursors of "Cursores\". Header-only so that the
// tools and the tests share it.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pxlkit/graphics2d/TrueTypeFont.h"
#include "pxlkit/graphics2d/TrueTypeRaster.h"

namespace world {

// The fonts the screens and the library ask for by name.
constexpr const char* kFontNames[] = {
    "Dock8",    "Euro8",    "helcb11",  "Helneb11", "Helneb9",  "Indust18", "Micro8",   "Quillon8", "Quillon10",
    "Quillon12", "Quillon14", "Quillon18", "avenih10", "avenil10", "helber16", "helnber12", "helnber16", "helncb10",
    "helncb12", "helncb14", "helncb18", "helncr11", "helncr12", "helneb10", "helneb14", "helneb15", "helner8",
    "helner10",
};
// The cursors the windows ask for by name.
constexpr const char* kCursorNames[] = {"curbot1", "normal", "Online", "Wait"};

constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

inline std::string Lower(const std::string& name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The narrow Helvetica cuts: "helc..." and "helnc...".
inline bool Condensed(const std::string& lower) {
    return lower.rfind("helc", 0) == 0 || lower.rfind("helnc", 0) == 0;
}

// Bold faces for names with a 'b' style letter, serif for Quillon, mono for
// the small digital faces.
inline std::string TrueTypeFor(const std::string& name) {
    const std::string lower = Lower(name);
    std::string style = lower;
    while (!style.empty() && std::isdigit(static_cast<unsigned char>(style.back()))) style.pop_back();
    const bool bold = style.size() > 3 && style.find('b', 3) != std::string::npos;
    if (lower.rfind("quillon", 0) == 0) return "DejaVuSerif.ttf";
    if (lower.rfind("micro", 0) == 0 || lower.rfind("dock", 0) == 0) return "DejaVuSansCondensed.ttf";
    if (lower.rfind("indust", 0) == 0) return "DejaVuSans-Bold.ttf";
    if (Condensed(lower)) return bold ? "DejaVuSansCondensed-Bold.ttf" : "DejaVuSansCondensed.ttf";
    return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

inline int PointSize(const std::string& name) {
    size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    return i < name.size() ? std::stoi(name.substr(i)) : 10;
}

// The em in pixels of a font of the list: five sixths of its size, so that
// a line (ascent and descent, 1.16 em) fits the size's height in pixels, and
// never under 7, where the smallest stay readable.
inline int EmOf(const std::string& name) { return std::max(8, PointSize(name) * 5 / 6); }

inline void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// How wide the narrow Helvetica cuts draw against DejaVu's condensed faces,
// which stand nearer the regular cut's width.
constexpr double kCondensedWidth = 0.8;

// Small faces drawn narrower than their TrueType font, for the narrow
// columns that show them: the list headings' bold, the graph's figures and
// scale, the European results' club names.
struct NarrowFace {
    const char* prefix;  // of the lowered name
    int maxEm;           // the sizes drawn at this em or less
    double width;
};
constexpr NarrowFace kNarrowFaces[] = {{"helneb", 8, 0.95}, {"euro", 8, 0.75}, {"quillon", 8, 0.85}};
// Faces whose figures are drawn by hand, three pixels wide and five high:
// the tactic markers' shirt numbers, where two figures share the 8 pixels a
// marker leaves them; a TrueType figure squeezed that narrow does not read.
constexpr const char* kPixelFigureFaces[] = {"micro"};
constexpr int kPixelFigureMaxEm = 8;
// Each figure's five rows, top first, three bits a row (4 the leftmost).
constexpr uint8_t kPixelFigures[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// The width of a space in a font of the list: a third of the em, a quarter
// in the narrow cuts.
inline int SpaceOf(const std::string& name) {
    return std::max(2, Condensed(Lower(name)) ? EmOf(name) / 4 : EmOf(name) / 3);
}

// How wide a font of the list draws its glyphs against its TrueType font.
inline double WidthScaleOf(const std::string& name) {
    const std::string lower = Lower(name);
    if (Condensed(lower)) return kCondensedWidth;
    for (const NarrowFace& face : kNarrowFaces)
        if (lower.rfind(face.prefix, 0) == 0 && EmOf(name) <= face.maxEm) return face.width;
    return 1.0;
}

// Whether a font of the list has its figures 0 to 9 drawn by hand.
inline bool PixelFiguresOf(const std::string& name) {
    const std::string lower = Lower(name);
    for (const char* prefix : kPixelFigureFaces)
        if (lower.rfind(prefix, 0) == 0 && EmOf(name) <= kPixelFigureMaxEm) return true;
    return false;
}

// An outline's x drawn `widthScale` as wide.
inline int32_t NarrowX(int32_t x, double widthScale) { return static_cast<int32_t>(std::lround(x * widthScale)); }

// The glyph's outline drawn `widthScale` as wide.
inline glyphst NarrowGlyph(const glyphst& g, double widthScale) {
    glyphst out = g;
    for (int32_t& x : out.x) x = NarrowX(x, widthScale);
    out.xMin = NarrowX(g.xMin, widthScale);
    out.xMax = NarrowX(g.xMax, widthScale);
    return out;
}

// Latin-1 signs and their Mac Roman codes.
constexpr std::pair<int, int> kMacRomanSigns[] = {
    {0xA1, 0xC1}, {0xA7, 0xA4}, {0xA8, 0xAC}, {0xA9, 0xA9}, {0xAA, 0xBB}, {0xAB, 0xC7}, {0xAC, 0xC2}, {0xAE, 0xA8},
    {0xAF, 0xF8}, {0xB0, 0xA1}, {0xB1, 0xB1}, {0xB4, 0xAB}, {0xB5, 0xB5}, {0xB6, 0xA6}, {0xB7, 0xE1}, {0xB8, 0xFC},
    {0xBA, 0xBC}, {0xBB, 0xC8}, {0xBF, 0xC0}};

// One glyph as a font file holds it: its width (the ink's columns and the
// gap after them) and its byte columns of the cell's height, top bit
// leftmost.
struct FntGlyph {
    int width = 0;
    std::vector<uint8_t> columns;
};

// The gap after a glyph's ink: a pixel, two from an em of 12 up.
inline int GapOf(int em) { return 1 + em / 12; }

// The ascent and the cell's height of a font written at an em of `em` pixels.
inline int AscentOf(CTTFuente& font, int em) {
    const double upm = font.reader.UnitsPerEm() ? font.reader.UnitsPerEm() : 2048;
    return static_cast<int>(font.reader.Ascender() * em / upm + 0.5);
}
inline int CellHeightOf(CTTFuente& font, int em) {
    const double upm = font.reader.UnitsPerEm() ? font.reader.UnitsPerEm() : 2048;
    const int descent = static_cast<int>(-font.reader.Descender() * em / upm + 0.999);
    return std::max(1, AscentOf(font, em) + descent);
}

// The heights a font's letters share, in its normalised units: the top of
// an "x" and of an "H".
struct LetterHeights {
    int32_t x = 0, capital = 0;
};
inline LetterHeights LetterHeightsOf(CTTFuente& font) {
    const auto top = [&font](int code) {
        const int index = font.reader.GetIndex(code);
        const glyphst* g = index > 0 && index < font.glyphs.count ? font.glyphs.items[index] : nullptr;
        return g ? g->yMax : 0;
    };
    return {top('x'), top('H')};
}

// A height of the outline moved so that the tops of the small letters and
// of the capitals fall on a pixel's edge: a bowl's top or a bar there fills
// its row instead of half of two. Heights between move in proportion.
inline int32_t OnTheGrid(int32_t y, const LetterHeights& h, double unit) {
    if (h.x <= 0 || h.capital <= h.x) return y;
    const double x = h.x * unit, capital = h.capital * unit;
    const double xS = std::max(1.0, std::round(x)), capitalS = std::max(xS + 1, std::round(capital));
    const double p = y * unit;
    double moved;
    if (p <= x) moved = p * xS / x;
    else if (p <= capital) moved = xS + (p - x) * (capitalS - xS) / (capital - x);
    else moved = p + capitalS - capital;
    return static_cast<int32_t>(std::lround(moved / unit));
}

// The share of each pixel of the cell that the glyph covers, 0 to 255,
// from a drawing kCoverageFine times as fine each way. The scan converter
// fills a row where its one sampled line crosses the outline: at small sizes
// a stroke across the rows (the bar of a "t", the top of a bowl) can miss
// every sampled line and a curve can take a row it only grazes.
constexpr int kCoverageFine = 4;
inline std::vector<uint8_t> Coverage(const glyphst& g, double widthScale, int em, double unit, int32_t reachX,
                                     int32_t reachY, int room, int height, int ascent, const LetterHeights& heights,
                                     std::vector<uint8_t>* fineOut = nullptr) {
    constexpr int kFine = kCoverageFine;
    glyphst fine = NarrowGlyph(g, widthScale);
    for (int32_t& y : fine.y) y = OnTheGrid(y, heights, unit);
    fine.xMin = -reachX, fine.xMax = reachX;
    fine.yMin = -reachY, fine.yMax = reachY;
    // Half a fine row up: each fine row is asked about at its middle.
    for (int32_t& y : fine.y) y += static_cast<int32_t>(0.5 / (unit * kFine));
    const int reach = static_cast<int>(reachX * unit + 0.999);
    const int fineRoom = room * kFine, fineHeight = height * kFine;
    std::vector<uint8_t> fineMask(static_cast<size_t>(fineRoom * fineHeight), 0);
    TrueTypeFontRaster raster;
    raster.InitRasterizer(fineMask.data(), fineRoom, fineHeight, fineRoom);
    raster.Render_Glyph(&fine, CPunto((reach + 2) * kFine, ascent * kFine), static_cast<float>(em * kFine) / 256.0f,
                        0.0f);
    raster.DoneRasterizer();
    std::vector<uint8_t> coverage(static_cast<size_t>(room * height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < room; ++x) {
            int covered = 0;
            for (int fy = 0; fy < kFine; ++fy)
                for (int fx = 0; fx < kFine; ++fx)
                    covered += fineMask[static_cast<size_t>((y * kFine + fy) * fineRoom + x * kFine + fx)] >= 128;
            coverage[static_cast<size_t>(y * room + x)] = static_cast<uint8_t>(std::min(255, covered * 256 / (kFine * kFine)));
        }
    if (fineOut)
        *fineOut = std::move(fineMask);
    return coverage;
}

constexpr int kDrawnWidthEm = 10;
// The columns the scan converter inks drawing the outline at the pixels'
// size (a row where its sampled middle line is inside), 0 when none.
inline int DrawnColumns(const glyphst& narrow, int em, double unit, int32_t reachX, int32_t reachY, int room,
                        int height, int ascent) {
    glyphst placed = narrow;
    placed.xMin = -reachX, placed.xMax = reachX;
    placed.yMin = -reachY, placed.yMax = reachY;
    for (int32_t& y : placed.y) y += static_cast<int32_t>(0.5 / unit);
    const int reach = static_cast<int>(reachX * unit + 0.999);
    std::vector<uint8_t> mask(static_cast<size_t>(room * height), 0);
    TrueTypeFontRaster raster;
    raster.InitRasterizer(mask.data(), room, height, room);
    raster.Render_Glyph(&placed, CPunto(reach + 2, ascent), static_cast<float>(em) / 256.0f, 0.0f);
    raster.DoneRasterizer();
    int first = room, end = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < room; ++x)
            if (mask[static_cast<size_t>(y * room + x)] >= 128) {
                first = std::min(first, x);
                end = std::max(end, x + 1);
            }
    return std::max(0, end - first);
}

// The pixels a glyph inks, from its coverage: those it covers at least
// half of; then, where a stroke about a pixel thick falls across two pixels
// and covers neither half, the more covered of them, first across the rows
// (the stems) and then down the columns (the bars).
inline std::vector<bool> InkOf(const std::vector<uint8_t>& coverage, int room, int height) {
    constexpr int threshold = 128; // half a pixel
    std::vector<bool> ink(coverage.size(), false);
    for (size_t i = 0; i < coverage.size(); ++i) ink[i] = coverage[i] >= threshold;
    // A run of partly covered pixels no wider than a stroke inks its most
    // covered pixel when together they cover half a pixel. Across the rows a
    // run stops at ink, so a narrow bowl keeps both sides; down the columns
    // a run that touches ink is a stroke's soft edge and stays blank.
    const auto fillRuns = [&](int lines, int length, auto at, bool stopAtInk) {
        for (int line = 0; line < lines; ++line)
            for (int k = 0; k < length;) {
                if (coverage[at(line, k)] == 0 || (stopAtInk && ink[at(line, k)])) {
                    ++k;
                    continue;
                }
                int sum = 0, best = k, end = k;
                bool touches = false;
                for (; end < length && coverage[at(line, end)] > 0 && !(stopAtInk && ink[at(line, end)]); ++end) {
                    sum += coverage[at(line, end)];
                    touches = touches || ink[at(line, end)];
                    if (coverage[at(line, end)] > coverage[at(line, best)]) best = end;
                }
                if (!touches && end - k <= (stopAtInk ? 3 : 2) && sum >= threshold) ink[at(line, best)] = true;
                k = end;
            }
    };
    fillRuns(height, room, [room](int y, int x) { return static_cast<size_t>(y * room + x); }, true);
    fillRuns(room, height, [room](int x, int y) { return static_cast<size_t>(y * room + x); }, false);
    return ink;
}

// The 8-connected pieces of the ink: each inked pixel's piece, from 1, and
// 0 where blank.
inline std::vector<int> PiecesOf(const std::vector<bool>& ink, int room, int height)
{
    std::vector<int> piece(ink.size(), 0);
    std::vector<int> stack;
    int pieces = 0;
    for (int start = 0; start < room * height; ++start) {
        if (!ink[static_cast<size_t>(start)] || piece[static_cast<size_t>(start)])
            continue;
        piece[static_cast<size_t>(start)] = ++pieces;
        stack.push_back(start);
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % room, y = at / room;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= room || ny >= height)
                        continue;
                    const size_t n = static_cast<size_t>(ny * room + nx);
                    if (ink[n] && !piece[n]) {
                        piece[n] = pieces;
                        stack.push_back(ny * room + nx);
                    }
                }
        }
    }
    return piece;
}

// A thin stroke running diagonally, or a hairline, covers the pixels along
// it only in part, each short of half a pixel, so the rows' and columns'
// fills leave it in pieces: the leg of an "R" stands apart, a small zero's
// rounded corners break it into "(|", a small serif "V" loses an arm. A
// blank pixel beside the ink is inked where one part of the outline runs
// through it, over blank pixels only, to two pieces (in the finer drawing
// `fine`, kCoverageFine times as fine each way, within kJoinReach pixels).
// First every gap of one pixel between two pieces is closed (the most
// covered first, none beside one closed already), so that a small "b"
// keeps both ends of its bowl; then, while pieces remain, the most covered
// pixel on a longer way between them. Pieces the outline keeps apart (the
// dot over an "i" or under a "!", the bars of "=", an accent) stay apart.
// Only the columns of the ink are used, so the glyph keeps its width.
constexpr int kJoinReach = 3;
inline void JoinPieces(std::vector<bool>& ink, const std::vector<uint8_t>& coverage, const std::vector<uint8_t>& fine,
                       int room, int height, int first, int end)
{
    constexpr int kFine = kCoverageFine;
    const int fineRoom = room * kFine;
    const auto covered = [&](int fx, int fy) { return fine[static_cast<size_t>(fy * fineRoom + fx)] >= 128; };
    const auto at = [room](int x, int y) { return static_cast<size_t>(y * room + x); };
    std::vector<int> stack;
    std::vector<uint8_t> seen(fine.size(), 0);
    // The pieces beside the blank pixel (x, y): none, one, or 2 for two or more.
    const auto beside = [&](const std::vector<int>& piece, int x, int y) {
        int found = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= room || ny >= height || !piece[at(nx, ny)])
                    continue;
                if (found && found != piece[at(nx, ny)])
                    return 2;
                found = piece[at(nx, ny)];
            }
        return found ? 1 : 0;
    };
    // Whether one part of the outline inside the blank pixel (x, y) runs
    // over blank pixels to two pieces.
    const auto joins = [&](const std::vector<int>& piece, int x, int y) {
        const int left = std::max(0, x - kJoinReach) * kFine, right = std::min(room, x + kJoinReach + 1) * kFine;
        const int top = std::max(0, y - kJoinReach) * kFine, bottom = std::min(height, y + kJoinReach + 1) * kFine;
        for (int fy = top; fy < bottom; ++fy)
            std::fill(seen.begin() + fy * fineRoom + left, seen.begin() + fy * fineRoom + right, 0);
        for (int sy = y * kFine; sy < (y + 1) * kFine; ++sy)
            for (int sx = x * kFine; sx < (x + 1) * kFine; ++sx) {
                if (!covered(sx, sy) || seen[static_cast<size_t>(sy * fineRoom + sx)])
                    continue;
                seen[static_cast<size_t>(sy * fineRoom + sx)] = 1;
                stack.assign(1, sy * fineRoom + sx);
                int reached = 0;
                while (!stack.empty()) {
                    const int f = stack.back();
                    stack.pop_back();
                    const int fx = f % fineRoom, fy = f / fineRoom;
                    if (const int p = piece[at(fx / kFine, fy / kFine)]) {
                        if (reached && p != reached)
                            return true;
                        reached = p;
                        continue;
                    }
                    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                        const int nx = fx + dx, ny = fy + dy;
                        if (nx < left || ny < top || nx >= right || ny >= bottom)
                            continue;
                        const size_t n = static_cast<size_t>(ny * fineRoom + nx);
                        if (!seen[n] && covered(nx, ny)) {
                            seen[n] = 1;
                            stack.push_back(ny * fineRoom + nx);
                        }
                    }
                }
            }
        return false;
    };
    // The gaps of one pixel.
    {
        const std::vector<int> piece = PiecesOf(ink, room, height);
        std::vector<int> gaps;
        for (int y = 0; y < height; ++y)
            for (int x = first; x < end; ++x)
                if (!ink[at(x, y)] && coverage[at(x, y)] > 0 && beside(piece, x, y) == 2 && joins(piece, x, y))
                    gaps.push_back(y * room + x);
        std::stable_sort(gaps.begin(), gaps.end(), [&](int a, int b) { return coverage[static_cast<size_t>(a)] > coverage[static_cast<size_t>(b)]; });
        std::vector<bool> closed(ink.size(), false);
        for (const int g : gaps) {
            const int x = g % room, y = g / room;
            bool next = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    next = next || (x + dx >= 0 && y + dy >= 0 && x + dx < room && y + dy < height && closed[at(x + dx, y + dy)]);
            if (!next)
                ink[at(x, y)] = closed[at(x, y)] = true;
        }
    }
    // The longer ways, one pixel at a time.
    for (;;) {
        const std::vector<int> piece = PiecesOf(ink, room, height);
        int best = -1;
        for (int y = 0; y < height; ++y)
            for (int x = first; x < end; ++x) {
                const size_t here = at(x, y);
                if (ink[here] || coverage[here] == 0 || (best >= 0 && coverage[here] <= coverage[static_cast<size_t>(best)]))
                    continue;
                if (beside(piece, x, y) > 0 && joins(piece, x, y))
                    best = y * room + x;
            }
        if (best < 0)
            return;
        ink[static_cast<size_t>(best)] = true;
    }
}

// A character at an em of `em` pixels, with spaces of `space` pixels and
// glyphs `widthScale` as wide as the TrueType font draws them. Every glyph
// stands on the same baseline and is trimmed to its ink, so that each pair
// of letters stands the same gap apart, as in a hand-drawn bitmap font.
// Width 0 for a character the library maps to no glyph.
inline FntGlyph GlyphOf(CTTFuente& font, int em, int space, int code, double widthScale) {
    FntGlyph out;
    int index = font.reader.GetIndex(code);
    // The library's character table leaves out some Latin-1 signs the texts
    // use ("can\xB4t", the lists' bullet "\xB7"): the font's Macintosh map,
    // which the reader reads, has them under their Mac Roman codes.
    if (index == 0)
        for (const auto& [latin1, macRoman] : kMacRomanSigns)
            if (latin1 == code) index = font.reader.ProcessCharMap(macRoman);
    glyphst* g = index < font.glyphs.count ? font.glyphs.items[index] : nullptr;
    if (code != 32 && index == 0) return out;
    const int ascent = AscentOf(font, em);
    const int height = CellHeightOf(font, em);
    const auto blank = [&out, height](int width) {
        out.width = width;
        out.columns.assign(static_cast<size_t>((width + 7) / 8 * height), 0);
    };
    if (code == 32 || !g || g->numberOfContours <= 0) {
        blank(space);
        return out;
    }
    // The scan converter centres a glyph's box on the point it is given: a
    // box even about the glyph's origin puts the origin there.
    const glyphst narrow = NarrowGlyph(*g, widthScale);
    const double unit = em / 32767.0;  // pixels per normalised unit
    const int32_t reachX = std::max(std::abs(narrow.xMin), std::abs(narrow.xMax));
    const int32_t reachY = std::max(std::abs(narrow.yMin), std::abs(narrow.yMax));
    const int inkWidth = static_cast<int>((narrow.xMax - narrow.xMin) * unit);
    const int reach = static_cast<int>(reachX * unit + 0.999);
    const int room = 2 * reach + 4;
    std::vector<uint8_t> fine;
    const std::vector<uint8_t> mask =
        Coverage(*g, widthScale, em, unit, reachX, reachY, room, height, ascent, LetterHeightsOf(font), &fine);
    std::vector<bool> ink = InkOf(mask, room, height);
    const auto inked = [&ink, room](int x, int y) { return ink[static_cast<size_t>(y * room + x)]; };
    int first = room, end = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < room; ++x)
            if (inked(x, y)) {
                first = std::min(first, x);
                end = std::max(end, x + 1);
            }
    if (first >= end) {
        blank(std::max(1, inkWidth) + GapOf(em));
        return out;
    }
    // From an em of 10 the ink takes no more columns than the scan
    // converter's own drawing of the outline: a soft edge the coverage inks a
    // column further (the outline straddling the pixels' edges) joins its
    // neighbour, so that the letter keeps its strokes and a text its width.
    // Below, the drawing loses thin strokes and is no measure.
    const auto columnCover = [&mask, room, height](int x) {
        int sum = 0;
        for (int y = 0; y < height; ++y) sum += mask[static_cast<size_t>(y * room + x)];
        return sum;
    };
    const int drawnColumns =
        em >= kDrawnWidthEm ? DrawnColumns(narrow, em, unit, reachX, reachY, room, height, ascent) : 0;
    while (drawnColumns > 0 && end - first > drawnColumns) {
        const bool left = columnCover(first) <= columnCover(end - 1);
        const int from = left ? first : end - 1, to = left ? first + 1 : end - 2;
        for (int y = 0; y < height; ++y)
            if (inked(from, y)) {
                ink[static_cast<size_t>(y * room + to)] = true;
                ink[static_cast<size_t>(y * room + from)] = false;
            }
        left ? ++first : --end;
    }
    JoinPieces(ink, mask, fine, room, height, first, end);
    blank(end - first + GapOf(em));
    for (int y = 0; y < height; ++y)
        for (int x = first; x < end; ++x)
            if (inked(x, y))
                out.columns[static_cast<size_t>((x - first) / 8 * height + y)] |=
                    static_cast<uint8_t>(0x80 >> ((x - first) % 8));
    return out;
}

// A hand-drawn figure standing on the baseline of a font written at `em`.
inline FntGlyph PixelFigureOf(CTTFuente& font, int em, int figure) {
    const int height = CellHeightOf(font, em), baseline = AscentOf(font, em);
    FntGlyph out;
    out.width = 3 + GapOf(em);
    out.columns.assign(static_cast<size_t>(height), 0);
    for (int row = 0; row < 5; ++row) {
        const int y = baseline - 5 + row;
        if (y >= 0 && y < height) out.columns[static_cast<size_t>(y)] = static_cast<uint8_t>(kPixelFigures[figure][row] << 5);
    }
    return out;
}

// The glyphs of the characters 32 to 255 as a font file holds them; the
// figures drawn by hand when `pixelFigures`.
inline std::vector<FntGlyph> GlyphsOf(CTTFuente& font, int em, int space, double widthScale, bool pixelFigures = false) {
    std::vector<FntGlyph> glyphs;
    for (int code = 32; code < 256; ++code)
        glyphs.push_back(pixelFigures && code >= '0' && code <= '9' ? PixelFigureOf(font, em, code - '0')
                                                                     : GlyphOf(font, em, space, code, widthScale));
    return glyphs;
}

// One font file of the characters 32 to 255 at an em of `em` pixels, with
// spaces of `space` pixels (a third of the em when not given) and glyphs
// `widthScale` as wide as the TrueType font draws them.
// The figures drawn by hand when `pixelFigures`.
inline std::vector<uint8_t> RenderFnt(CTTFuente& font, int em, int space = 0, double widthScale = 1.0,
                                      bool pixelFigures = false) {
    if (space <= 0) space = std::max(2, em / 3);
    const std::vector<FntGlyph> glyphs = GlyphsOf(font, em, space, widthScale, pixelFigures);
    std::vector<uint8_t> file(118, 0);
    const uint32_t bits = 118 + 224 * 4;
    Put16(file, 0, 0x200);
    Put16(file, 0x4A, static_cast<uint32_t>(AscentOf(font, em)));
    Put16(file, 0x58, static_cast<uint32_t>(CellHeightOf(font, em)));
    file[0x5F] = 32;
    file[0x60] = 255;
    Put16(file, 0x71, bits);
    // Offset 0 means "no glyph" to the glyph writer: the bitmap starts with a pad byte.
    uint32_t at = bits + 1;
    std::vector<uint8_t> table(224 * 4, 0);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        Put16(table, i * 4, static_cast<uint32_t>(glyphs[i].width));
        Put16(table, i * 4 + 2, glyphs[i].width ? at : 0);
        at += static_cast<uint32_t>(glyphs[i].columns.size());
    }
    file.insert(file.end(), table.begin(), table.end());
    file.push_back(0);
    for (const FntGlyph& g : glyphs) file.insert(file.end(), g.columns.begin(), g.columns.end());
    return file;
}

// A 32 x 32 monochrome cursor: an arrow with its hot spot at the tip.
inline std::vector<uint8_t> CursorFile() {
    std::vector<uint8_t> f = {0, 0, 2, 0, 1, 0, 32, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 22, 0, 0, 0};
    std::vector<uint8_t> dib(40, 0);
    dib[0] = 40, dib[4] = 32, dib[8] = 64, dib[12] = 1, dib[14] = 1;
    dib.insert(dib.end(), {0, 0, 0, 0, 255, 255, 255, 0});
    std::vector<uint8_t> xorMask(128, 0), andMask(128, 0xFF);
    for (int y = 0; y < 16; ++y)  // rows are stored bottom-up
        for (int x = 0; x <= y / 2 + 1 && x < 16; ++x) {
            const int row = 31 - y;
            andMask[static_cast<size_t>(row * 4 + x / 8)] &= static_cast<uint8_t>(~(0x80 >> (x % 8)));
            if (x > 0 && x < y / 2 + 1) xorMask[static_cast<size_t>(row * 4 + x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
    dib.insert(dib.end(), xorMask.begin(), xorMask.end());
    dib.insert(dib.end(), andMask.begin(), andMask.end());
    const uint32_t size = static_cast<uint32_t>(dib.size());
    f[14] = static_cast<uint8_t>(size), f[15] = static_cast<uint8_t>(size >> 8);
    f.insert(f.end(), dib.begin(), dib.end());
    return f;
}

// A file's bytes read in one go (a byte at a time is slow in the sanitizer
// build); empty when it cannot be read.
inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) bytes.clear();
    return bytes;
}

// The width in pixels of the text in a font of the list, as its written
// file draws it; -1 when its TrueType font cannot be read.
inline int TextWidth(const std::string& fontName, const std::string& text, const std::string& trueTypeFolder = kDejaVuFolder) {
    struct Measured {
        std::string name, folder;
        std::vector<int> widths;  // of the characters 32 to 255; empty without the font
    };
    static std::vector<Measured> measured;
    auto at = std::find_if(measured.begin(), measured.end(), [&](const Measured& m) {
        return m.name == fontName && m.folder == trueTypeFolder;
    });
    if (at == measured.end()) {
        Measured m{fontName, trueTypeFolder, {}};
        const std::vector<uint8_t> ttf = ReadBytes(trueTypeFolder + TrueTypeFor(fontName));
        CTTFuente font;
        if (!ttf.empty() && CargaFuenteData(ttf.data(), ttf.size(), &font))
            for (const FntGlyph& g : GlyphsOf(font, EmOf(fontName), SpaceOf(fontName), WidthScaleOf(fontName),
                                                     PixelFiguresOf(fontName)))
                m.widths.push_back(g.width);
        measured.push_back(std::move(m));
        at = measured.end() - 1;
    }
    if (at->widths.empty()) return -1;
    int width = 0;
    for (unsigned char c : text)
        if (c >= 32) width += at->widths[c - 32];
    return width;
}

// Writes one font of the list as "WinFonts\<name>.fnt" under the data folder
// (which has that folder); false when its TrueType font is missing or the
// file cannot be written.
inline bool WriteFont(const std::string& dataDir, const char* name, const std::string& trueTypeFolder = kDejaVuFolder) {
    const std::vector<uint8_t> ttf = ReadBytes(trueTypeFolder + TrueTypeFor(name));
    if (ttf.empty()) return false;
    CTTFuente font;
    if (!CargaFuenteData(ttf.data(), ttf.size(), &font)) return false;
    const std::vector<uint8_t> fnt = RenderFnt(font, EmOf(name), SpaceOf(name), WidthScaleOf(name), PixelFiguresOf(name));
    std::ofstream out(std::filesystem::path(dataDir) / "WinFonts" / (std::string(name) + ".fnt"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(fnt.data()), static_cast<std::streamsize>(fnt.size()));
    return static_cast<bool>(out);
}

// Writes every font and cursor under the data folder; false when a TrueType
// font of the Debian package is missing or a file cannot be written.
inline bool WriteFontsAndCursors(const std::string& dataDir, const std::string& trueTypeFolder = kDejaVuFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(dataDir) / "WinFonts", ec);
    fs::create_directories(fs::path(dataDir) / "Cursores", ec);
    for (const char* name : kFontNames)
        if (!WriteFont(dataDir, name, trueTypeFolder)) return false;
    const std::vector<uint8_t> cur = CursorFile();
    for (const char* name : kCursorNames) {
        std::ofstream out(fs::path(dataDir) / "Cursores" / (std::string(name) + ".cur"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(cur.data()), static_cast<std::streamsize>(cur.size()));
        if (!out) return false;
    }
    return true;
}

} // namespace world
