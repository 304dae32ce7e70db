#pragma once
// Writes the fonts the system names as Windows 2.x bitmap fonts
// ("WinFonts\<name>.fnt"), drawn from the free DejaVu fonts by FreeType's
// hinter, and the cursors of "Cursores\". Header-only so that the tools and
// the tests share it; they link the world files' library, which has FreeType.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/world/HintedFace.h"

namespace world {

// The fonts the screens and the library ask for by name, each drawn from a
// DejaVu face by FreeType's hinter at `across` pixels to the em across and
// `down` down. The cell (ascent, height) and the gaps follow the font's own
// em (EmOf); a narrow face draws its em fewer pixels across, so that its
// texts keep the widths the screens' boxes were laid out for: the narrow
// Helvetica cuts ("helc", "helnc") and the small faces of narrow columns.
// DejaVu's condensed faces carry no instructions and draw lopsided figures
// at these sizes: the hinted regular faces, narrowed, keep theirs. The small
// serif face draws a pixel taller than its em, where its 6 and 9 keep one
// counter each (at 8 their tails close a second).
struct FontFace {
    const char* name;
    const char* trueType;
    int across, down;
};
constexpr FontFace kFonts[] = {
    {"Dock8", "DejaVuSans.ttf", 7, 8},
    {"Euro8", "DejaVuSans.ttf", 7, 8},
    {"helcb11", "DejaVuSans-Bold.ttf", 7, 9},
    {"Helneb11", "DejaVuSans-Bold.ttf", 9, 9},
    {"Helneb9", "DejaVuSans-Bold.ttf", 8, 8},
    {"Indust18", "DejaVuSans-Bold.ttf", 15, 15},
    {"Micro8", "DejaVuSans.ttf", 7, 8},
    {"Quillon8", "DejaVuSerif.ttf", 7, 9},
    {"Quillon10", "DejaVuSerif.ttf", 7, 9},
    {"Quillon12", "DejaVuSerif.ttf", 9, 10},
    {"Quillon14", "DejaVuSerif.ttf", 10, 11},
    {"Quillon18", "DejaVuSerif.ttf", 15, 15},
    {"avenih10", "DejaVuSans.ttf", 8, 8},
    {"avenil10", "DejaVuSans.ttf", 8, 8},
    {"helber16", "DejaVuSans-Bold.ttf", 13, 13},
    {"helnber12", "DejaVuSans-Bold.ttf", 10, 10},
    {"helnber16", "DejaVuSans-Bold.ttf", 13, 13},
    {"helncb10", "DejaVuSans-Bold.ttf", 6, 8},
    {"helncb12", "DejaVuSans-Bold.ttf", 7, 10},
    {"helncb14", "DejaVuSans-Bold.ttf", 8, 11},
    {"helncb18", "DejaVuSans-Bold.ttf", 11, 15},
    {"helncr11", "DejaVuSans.ttf", 7, 9},
    {"helncr12", "DejaVuSans.ttf", 7, 10},
    {"helneb10", "DejaVuSans-Bold.ttf", 8, 8},
    {"helneb14", "DejaVuSans-Bold.ttf", 11, 11},
    {"helneb15", "DejaVuSans-Bold.ttf", 12, 12},
    {"helner8", "DejaVuSans.ttf", 8, 8},
    {"helner10", "DejaVuSans.ttf", 8, 8},
};
// Letters made of diagonal strokes only. Under kDiagonalsFittedFrom pixels
// to the em across, the hinter fits both edges of each stroke to whole
// pixels and the strokes run together into a wedge (a "v" drawn as a filled
// triangle, a bold "Y" with a full top row): there these are fitted down
// the em only.
constexpr const char* kDiagonalLetters = "AVWXYvwxy";
constexpr int kDiagonalsFittedFrom = 10;
// The small letter of two crossing strokes. In the four or five rows of an
// x-height under kDiagonalsFittedFrom, even fitted down only, its strokes
// fall unevenly on the pixels and run into a blot ("###" over ".##"): where
// the hinter's x is not even about its middle, its strokes are drawn over
// its ink's box instead, a pixel a row from corner to corner.
constexpr char kCrossedLetter = 'x';

// The cursors the windows ask for by name.
constexpr const char* kCursorNames[] = {"curbot1", "normal", "Online", "Wait"};

constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

inline std::string Lower(const std::string& name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The font of the list of that name (any case); null when not listed.
inline const FontFace* FaceOf(const std::string& name) {
    for (const FontFace& f : kFonts)
        if (Lower(f.name) == Lower(name)) return &f;
    return nullptr;
}

// The narrow Helvetica cuts: "helc..." and "helnc...".
inline bool Condensed(const std::string& lower) {
    return lower.rfind("helc", 0) == 0 || lower.rfind("helnc", 0) == 0;
}

inline int PointSize(const std::string& name) {
    size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    return i < name.size() ? std::stoi(name.substr(i)) : 10;
}

// The em in pixels of a font of the list: five sixths of its size, so that
// a line (ascent and descent, 1.16 em) fits the size's height in pixels, and
// never under 8, where the smallest stay readable.
inline int EmOf(const std::string& name) { return std::max(8, PointSize(name) * 5 / 6); }

inline void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// Faces whose figures are drawn by hand, three pixels wide and five high:
// the tactic markers' shirt numbers, where two figures share the 8 pixels a
// marker leaves them, and the training sessions' counts in their round
// badges, where the hinter's 2 is a Z and its 0 an O ("20" read "ZO").
constexpr const char* kPixelFigureFaces[] = {"micro", "helner8"};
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

// Whether a font of the list has its figures 0 to 9 drawn by hand.
inline bool PixelFiguresOf(const std::string& name) {
    const std::string lower = Lower(name);
    for (const char* prefix : kPixelFigureFaces)
        if (lower.rfind(prefix, 0) == 0 && EmOf(name) <= kPixelFigureMaxEm) return true;
    return false;
}

// The texts are Windows-1252: its signs at 0x80 to 0x9F as Unicode, 0 where
// the code page has none. The other codes are Latin-1's.
constexpr uint16_t kWindows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
inline int UnicodeOf(int code) { return code >= 0x80 && code < 0xA0 ? kWindows1252[code - 0x80] : code; }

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
inline int AscentOf(const HintedFace& face, int em) {
    const double upm = face.UnitsPerEm() ? face.UnitsPerEm() : 2048;
    return static_cast<int>(face.Ascender() * em / upm + 0.5);
}
inline int CellHeightOf(const HintedFace& face, int em) {
    const double upm = face.UnitsPerEm() ? face.UnitsPerEm() : 2048;
    const int descent = static_cast<int>(-face.Descender() * em / upm + 0.999);
    return std::max(1, AscentOf(face, em) + descent);
}

// Whether a glyph's rows ('#' inked) are even about their middle across
// and down.
inline bool EvenBothWays(const std::vector<std::string>& rows, size_t top, size_t bottom) {
    for (size_t y = top; y <= bottom; ++y)
        if (rows[y] != rows[top + bottom - y] || !std::equal(rows[y].begin(), rows[y].end(), rows[y].rbegin()))
            return false;
    return true;
}

// Redraws an uneven x over the box of its ink (the rows of the glyph, as
// wide as its ink): two strokes of a pixel from corner to corner, even
// about the middle; the top and bottom rows keep the ends of the hinter's
// strokes (a bold or serif foot) as far as a blank stays between them.
inline void CrossUneven(std::vector<std::string>& rows) {
    size_t top = rows.size(), bottom = 0;
    for (size_t y = 0; y < rows.size(); ++y)
        if (rows[y].find('#') != std::string::npos) {
            top = std::min(top, y);
            bottom = y;
        }
    const int w = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    const int h = static_cast<int>(bottom) - static_cast<int>(top) + 1;
    if (h < 2 || w < 3 || EvenBothWays(rows, top, bottom)) return;
    const int foot = std::min(static_cast<int>(rows[top].find('.') == std::string::npos ? w : rows[top].find('.')), (w - 1) / 2);
    for (int i = 0; i < h; ++i) {
        std::string& row = rows[top + static_cast<size_t>(i)];
        row.assign(static_cast<size_t>(w), '.');
        const int j = std::min(i, h - 1 - i);
        const int at = (2 * j * (w - 1) + (h - 1)) / (2 * (h - 1));  // j of h-1 rows across w-1 columns, rounded
        const int reach = j == 0 ? std::max(1, foot) : 1;
        for (int k = 0; k < reach; ++k) {
            row[static_cast<size_t>(at + k)] = '#';
            row[static_cast<size_t>(w - 1 - at - k)] = '#';
        }
    }
}

// Whether a glyph's ink runs into a blot: a square of three pixels inked at
// its middle and at all but one other pixel, which no stroke of a pixel makes
// (a small counter leaves the middle blank). A bold "2" fitted across at
// these sizes fills the corner its diagonal leaves ("###" over "###").
inline bool Blotted(const std::vector<std::string>& rows) {
    for (size_t y = 0; y + 3 <= rows.size(); ++y)
        for (size_t x = 0; x + 3 <= rows[y].size(); ++x) {
            int inked = 0;
            for (size_t dy = 0; dy < 3; ++dy)
                for (size_t dx = 0; dx < 3; ++dx) inked += rows[y + dy][x + dx] == '#';
            if (inked >= 8 && rows[y + 1][x + 1] == '#') return true;
        }
    return false;
}

// Whether a glyph's ink ('#') leaves a blank row between its top and bottom.
inline bool BlankRowWithin(const std::vector<std::string>& rows) {
    bool inked = false, gap = false;
    for (const std::string& row : rows) {
        const bool here = row.find('#') != std::string::npos;
        if (here && gap) return true;
        gap = gap || (inked && !here);
        inked = inked || here;
    }
    return false;
}

// Redraws a colon or semicolon whose two marks the hinter ran into one bar
// (at an x-height of four rows a bold ":" reads as a dotless "i"): the
// foot, the period's or the comma's rows as drawn, with the period's dot
// over it a blank row higher, over the foot's first inked column. The
// glyph keeps its width; it is left as it is where either is missing, wider
// than it, or the dot would rise out of the cell.
inline void StackOverFoot(std::vector<std::string>& rows, const std::vector<std::string>& dot,
                          const std::vector<std::string>& foot) {
    if (rows.empty() || dot.empty() || foot.empty() || foot.size() != rows.size() ||
        dot[0].size() > rows[0].size() || foot[0].size() > rows[0].size())
        return;
    const auto inked = [](const std::string& row) { return row.find('#') != std::string::npos; };
    const auto dotTop = std::find_if(dot.begin(), dot.end(), inked) - dot.begin();
    const auto dotEnd = dot.rend() - std::find_if(dot.rbegin(), dot.rend(), inked);
    const auto footTop = std::find_if(foot.begin(), foot.end(), inked) - foot.begin();
    const auto top = footTop - 1 - (dotEnd - dotTop);
    if (top < 0) return;
    const size_t at = foot[static_cast<size_t>(footTop)].find('#');
    const size_t width = rows[0].size();
    if (at + dot[0].size() > width) return;
    for (size_t y = 0; y < rows.size(); ++y) {
        rows[y].assign(width, '.');
        rows[y].replace(0, foot[y].size(), foot[y]);
    }
    for (auto y = dotTop; y < dotEnd; ++y)
        rows[static_cast<size_t>(top + y - dotTop)].replace(at, dot[0].size(), dot[static_cast<size_t>(y)]);
}

// A character of a cell of `em` (the face's size set already, `small` when
// under kDiagonalsFittedFrom pixels across), with spaces of `space` pixels. Every glyph stands on the same baseline and is trimmed
// to its ink, so that each pair of letters stands the same gap apart, as in
// a hand-drawn bitmap font; ink beyond the cell is cut. Width 0 for a
// character the face has no glyph for. A small figure or capital whose
// strokes run into a blot fitted across is fitted down only where that
// leaves none.
inline FntGlyph GlyphOf(const HintedFace& face, int em, int space, int code, bool small) {
    FntGlyph out;
    const int ascent = AscentOf(face, em);
    const int height = CellHeightOf(face, em);
    const auto blank = [&out, height](int width) {
        out.width = width;
        out.columns.assign(static_cast<size_t>((width + 7) / 8 * height), 0);
    };
    // The rows of the glyph's ink across the cell, '#' inked; empty when it has none.
    const auto inkOf = [&face, ascent, height](int code, bool fitAcross, HintedFace::Glyph& g) {
        g = UnicodeOf(code) ? face.Render(UnicodeOf(code), fitAcross) : HintedFace::Glyph{};
        const auto inked = [&g, ascent, height](int x, int y) {
            const int row = y - (ascent - g.top);
            return y >= 0 && y < height && row >= 0 && row < g.rows && g.ink[static_cast<size_t>(row * g.width + x)];
        };
        int first = g.width, end = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (inked(x, y)) {
                    first = std::min(first, x);
                    end = std::max(end, x + 1);
                }
        std::vector<std::string> rows;
        if (first >= end) return rows;
        rows.assign(static_cast<size_t>(height), std::string(static_cast<size_t>(end - first), '.'));
        for (int y = 0; y < height; ++y)
            for (int x = first; x < end; ++x)
                if (inked(x, y)) rows[static_cast<size_t>(y)][static_cast<size_t>(x - first)] = '#';
        return rows;
    };
    const bool fitAcross = !small || code == 0 || !std::strchr(kDiagonalLetters, code);
    HintedFace::Glyph g;
    std::vector<std::string> rows = inkOf(code, fitAcross, g);
    if (code == 32 || (g.found && !g.outline)) {
        blank(space);
        return out;
    }
    if (!g.found) return out;
    if (rows.empty()) {
        blank(std::max(1, g.boxWidth) + GapOf(em));
        return out;
    }
    if (small && fitAcross && ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) && Blotted(rows)) {
        HintedFace::Glyph down;
        std::vector<std::string> fitted = inkOf(code, false, down);
        if (!fitted.empty() && !Blotted(fitted)) rows = std::move(fitted);
    }
    if (small && code == kCrossedLetter) CrossUneven(rows);
    if ((code == ':' || code == ';') && !BlankRowWithin(rows)) {
        HintedFace::Glyph dot, foot;
        StackOverFoot(rows, inkOf('.', fitAcross, dot), inkOf(code == ':' ? '.' : ',', fitAcross, foot));
    }
    const int width = static_cast<int>(rows[0].size());
    blank(width + GapOf(em));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#')
                out.columns[static_cast<size_t>(x / 8 * height + y)] |= static_cast<uint8_t>(0x80 >> (x % 8));
    return out;
}

// A hand-drawn figure standing on the baseline of a font written at `em`.
inline FntGlyph PixelFigureOf(const HintedFace& face, int em, int figure) {
    const int height = CellHeightOf(face, em), baseline = AscentOf(face, em);
    FntGlyph out;
    out.width = 3 + GapOf(em);
    out.columns.assign(static_cast<size_t>(height), 0);
    for (int row = 0; row < 5; ++row) {
        const int y = baseline - 5 + row;
        if (y >= 0 && y < height) out.columns[static_cast<size_t>(y)] = static_cast<uint8_t>(kPixelFigures[figure][row] << 5);
    }
    return out;
}

// The glyphs of the characters 32 to 255 of a font of the list; empty when
// its face cannot be drawn at its size.
inline std::vector<FntGlyph> GlyphsOf(HintedFace& face, const FontFace& font) {
    std::vector<FntGlyph> glyphs;
    if (!face.SetPixels(font.across, font.down)) return glyphs;
    const int em = EmOf(font.name), space = SpaceOf(font.name);
    const bool pixelFigures = PixelFiguresOf(font.name);
    for (int code = 32; code < 256; ++code)
        glyphs.push_back(pixelFigures && code >= '0' && code <= '9' ? PixelFigureOf(face, em, code - '0')
                                                                     : GlyphOf(face, em, space, code, font.across < kDiagonalsFittedFrom));
    return glyphs;
}

// One font file of the characters 32 to 255, a cell of `em` pixels.
inline std::vector<uint8_t> RenderFnt(const HintedFace& face, int em, const std::vector<FntGlyph>& glyphs) {
    std::vector<uint8_t> file(118, 0);
    const uint32_t bits = 118 + 224 * 4;
    Put16(file, 0, 0x200);
    Put16(file, 0x4A, static_cast<uint32_t>(AscentOf(face, em)));
    Put16(file, 0x58, static_cast<uint32_t>(CellHeightOf(face, em)));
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
// file draws it; -1 when the font is not listed or its TrueType font cannot
// be read.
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
        if (const FontFace* font = FaceOf(fontName)) {
            HintedFace face(ReadBytes(trueTypeFolder + font->trueType));
            if (face.Loaded())
                for (const FntGlyph& g : GlyphsOf(face, *font)) m.widths.push_back(g.width);
        }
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
// (which has that folder); false when the font is not listed, its TrueType
// font is missing or the file cannot be written.
inline bool WriteFont(const std::string& dataDir, const char* name, const std::string& trueTypeFolder = kDejaVuFolder) {
    const FontFace* font = FaceOf(name);
    if (!font) return false;
    HintedFace face(ReadBytes(trueTypeFolder + font->trueType));
    if (!face.Loaded()) return false;
    const std::vector<FntGlyph> glyphs = GlyphsOf(face, *font);
    if (glyphs.empty()) return false;
    const std::vector<uint8_t> fnt = RenderFnt(face, EmOf(name), glyphs);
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
    for (const FontFace& font : kFonts)
        if (!WriteFont(dataDir, font.name, trueTypeFolder)) return false;
    const std::vector<uint8_t> cur = CursorFile();
    for (const char* name : kCursorNames) {
        std::ofstream out(fs::path(dataDir) / "Cursores" / (std::string(name) + ".cur"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(cur.data()), static_cast<std::streamsize>(cur.size()));
        if (!out) return false;
    }
    return true;
}

} // namespace world
