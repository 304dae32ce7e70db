#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/graphics2d/GlyphRows.h"
#include "pxlkit/gui/Device.h"
#include "support/TempDir.h"
#include "tools/world/Fonts.h"

namespace {

// A glyph of a written font file: its width and the rows its ink covers.
struct WrittenGlyph {
    int width = 0;
    std::vector<std::string> rows;  // '#' inked, '.' blank
};

WrittenGlyph GlyphIn(const std::string& file, unsigned char c)
{
    const auto byte = [&file](size_t at) { return static_cast<uint8_t>(file.at(at)); };
    const int height = byte(0x58) | byte(0x59) << 8;
    const size_t entry = 118 + (c - 32u) * 4;
    WrittenGlyph g;
    g.width = byte(entry) | byte(entry + 1) << 8;
    const size_t offset = byte(entry + 2) | byte(entry + 3) << 8;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < g.width; ++x)
            row += byte(offset + static_cast<size_t>(x / 8 * height + y)) & (0x80 >> (x % 8)) ? '#' : '.';
        g.rows.push_back(row);
    }
    return g;
}

// The fonts written into a fresh folder's "WinFonts" from the DejaVu faces,
// which the Debian package puts in place: without it the tests are skipped.
class WorldFonts : public testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(std::string(world::kDejaVuFolder) + "DejaVuSans.ttf"))
            GTEST_SKIP() << "fonts-dejavu-core is not installed";
        std::filesystem::create_directories("WinFonts");
    }
    // The bytes of a font of the list as written; empty when it could not be.
    static std::string Written(const char* name)
    {
        return world::WriteFont(".", name) ? TempWorkDir::Read(std::string("WinFonts/") + name + ".fnt") : std::string();
    }
    TempWorkDir dir;
};

// The columns a glyph's ink spans, from `first` to before `end` (first >=
// end when it has none), and the rows from `top` to `bottom` (-1 without).
struct GlyphInk {
    int first = 1 << 20, end = 0, top = -1, bottom = -1;
};

GlyphInk GlyphInkOf(const std::vector<std::string>& rows)
{
    GlyphInk box;
    for (size_t y = 0; y < rows.size(); ++y)
        if (const size_t at = rows[y].find('#'); at != std::string::npos) {
            box.first = std::min(box.first, static_cast<int>(at));
            box.end = std::max(box.end, static_cast<int>(rows[y].rfind('#')) + 1);
            if (box.top < 0)
                box.top = static_cast<int>(y);
            box.bottom = static_cast<int>(y);
        }
    return box;
}

} // namespace

TEST_F(WorldFonts, GeneratedFontsAndCursorsLoadThroughTheRegistries) {
    ASSERT_TRUE(world::WriteFontsAndCursors("."));
    CPxlFile::InitFiles();
    CMemoryDevice device;
    gDeviceActual = &device;
    PxlInitFontCursor();
    for (const char* name : {"helneb9", "Indust18", "Quillon10", "helncb10", "Helneb9"}) {
        const CPxlFontInfo* f = PxlGetFontInfo(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->kind, 0);
        EXPECT_GT(f->height, 8) << name;
        EXPECT_GT(f->widths[int{'A'}], 3) << name;
        EXPECT_GT(f->TextSize("Manager").cx, f->TextSize("Man").cx);
        EXPECT_NE(f->offsets[int{'A'}], 0);
        EXPECT_GT(f->glyphBytes, 0u);
    }
    EXPECT_STREQ(PxlGetCursorInfo("CurBot1").name, "CURBOT1");
    EXPECT_NE(PxlGetCursorInfo("curbot1").handle, nullptr);
    PxlFreeFontCursor();
    gDeviceActual = nullptr;
    CPxlFile::EndFiles();
}

// Letters stand on one baseline, begin at their ink and leave the same gap
// after it, as in a drawn bitmap font; and the generator's measure of a
// text is what the written font draws.
TEST_F(WorldFonts, LettersShareTheBaselineAndAnEvenGap)
{
    CPxlFile::InitFiles();
    CMemoryDevice device;
    gDeviceActual = &device;
    for (const char* name : {"Micro8", "Euro8", "helneb9", "helncb12", "helncr12", "helner10", "Quillon14"}) {
        const std::string file = Written(name);
        ASSERT_FALSE(file.empty()) << name;
        int gap = -1, baseline = -1;
        for (unsigned char c : std::string("ABEHMNWZabcdehmnoswxz0123456789")) {
            const WrittenGlyph g = GlyphIn(file, c);
            const GlyphInk ink = GlyphInkOf(g.rows);
            EXPECT_EQ(ink.first, 0) << name << " '" << c << "' starts before its ink";
            if (gap < 0)
                gap = g.width - ink.end;
            EXPECT_EQ(g.width - ink.end, gap) << name << " '" << c << "'";
            // Round letters may reach a row below the flat ones, no further.
            if (baseline < 0)
                baseline = ink.bottom;
            EXPECT_LE(std::abs(ink.bottom - baseline), 0)
                << name << " '" << c << "' off the baseline";
        }
        EXPECT_GE(gap, 1) << name;
        PxlInitFontCursor();
        const CPxlFontInfo* f = PxlGetFontInfo(name);
        ASSERT_NE(f, nullptr) << name;
        for (const char* text : {"Galenton Athletic", "+2.500 K.", "H. Noronmann"})
            EXPECT_EQ(world::TextWidth(name, text), f->TextSize(text).cx) << name << " " << text;
        PxlFreeFontCursor();
    }
    gDeviceActual = nullptr;
    CPxlFile::EndFiles();
}

// The signs the texts use beyond the library's character table: the acute
// of "can´t" stands high in the cell, the lists' bullet in its middle.
TEST_F(WorldFonts, TheAcuteAndTheMiddleDotHaveTheirGlyphs)
{
    for (const char* name : {"helncr12", "helneb15", "Micro8"}) {
        const std::string file = Written(name);
        ASSERT_FALSE(file.empty()) << name;
        const int xTop = GlyphInkOf(GlyphIn(file, 'x').rows).top;
        for (const unsigned char c : {0xB4, 0xB7}) {
            const GlyphInk ink = GlyphInkOf(GlyphIn(file, c).rows);
            ASSERT_GE(ink.top, 0) << name << " has no glyph for " << int(c);
            if (c == 0xB4)
                EXPECT_LT(ink.bottom, xTop) << name << ": the acute reaches the x-height";
            else
                EXPECT_GT(ink.top, xTop) << name << ": the dot stands above the x-height";
        }
    }
}

// At the smallest sizes the thin bars keep a row: an "E" shows its three
// bars, an "r" its arm beside the stem.
TEST_F(WorldFonts, SmallLettersKeepTheirThinBars)
{
    for (const char* name : {"avenil10", "helner8", "Micro8"}) {
        const std::string file = Written(name);
        ASSERT_FALSE(file.empty()) << name;
        int bars = 0;
        for (const std::string& row : GlyphIn(file, 'E').rows)
            bars += row.find("###") == 0;
        EXPECT_EQ(bars, 3) << name << ": an E of " << bars << " bars";
        bool arm = false;
        for (const std::string& row : GlyphIn(file, 'r').rows)
            arm = arm || row.find('#', 1) != std::string::npos;
        EXPECT_TRUE(arm) << name << ": an r without its arm";
    }
}

// Every letter of every font reads as itself: no two letters share a glyph
// (but "I" and "l", which the small faces draw as one bar), the stems of "b", "d", "h",
// "k" and "l" rise above the small letters with nothing beside them (an "d"
// with a bar reads as an eth), and a "t" has its bar.
TEST_F(WorldFonts, EachLetterHasAGlyphOfItsOwnWithItsStrokes)
{
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const auto inkIn = [](const std::string& row) { return static_cast<size_t>(std::count(row.begin(), row.end(), '#')); };
    for (const world::FontFace& font : world::kFonts) {
        const char* name = font.name;
        const std::string file = Written(name);
        ASSERT_FALSE(file.empty()) << name;
        std::map<std::vector<std::string>, char> glyphs;
        for (char c : letters) {
            const auto [at, added] = glyphs.emplace(GlyphIn(file, static_cast<unsigned char>(c)).rows, c);
            EXPECT_TRUE(added || (at->second == 'l' && c == 'I')) << name << ": '" << c << "' draws as '" << at->second << "'";
        }
        const std::vector<std::string> x = GlyphIn(file, 'x').rows;
        const int xInkTop = GlyphInkOf(x).top;
        const size_t xTop = xInkTop < 0 ? x.size() : static_cast<size_t>(xInkTop);
        for (char c : std::string("bdhkl")) {
            const std::vector<std::string> rows = GlyphIn(file, static_cast<unsigned char>(c)).rows;
            for (size_t y = 0; y < xTop; ++y) {
                const size_t first = rows[y].find('#');
                EXPECT_TRUE(first == std::string::npos || rows[y].find('.', first) >= rows[y].rfind('#'))
                    << name << ": '" << c << "' has ink beside its stem in row " << y << ": " << rows[y];
            }
        }
        const std::vector<std::string> t = GlyphIn(file, 't').rows;
        size_t stem = 99, bar = 0;
        for (size_t y = 0; y < t.size(); ++y)
            if (inkIn(t[y]) > 0)
                stem = std::min(stem, inkIn(t[y]));
        for (size_t y = 0; y <= xTop + 1 && y < t.size(); ++y)
            bar = std::max(bar, inkIn(t[y]));
        EXPECT_GT(bar, stem) << name << ": a 't' without its bar";
    }
}

namespace {

// The 8-connected pieces of a glyph's ink: pixels touching at a side or a
// corner are one piece.
int PiecesIn(const std::vector<std::string>& rows)
{
    std::vector<std::string> left = rows;
    int pieces = 0;
    for (size_t y0 = 0; y0 < left.size(); ++y0)
        for (size_t x0 = 0; x0 < left[y0].size(); ++x0) {
            if (left[y0][x0] != '#')
                continue;
            ++pieces;
            std::vector<std::pair<int, int>> stack = {{static_cast<int>(x0), static_cast<int>(y0)}};
            left[y0][x0] = '.';
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (ny < 0 || ny >= static_cast<int>(left.size()) || nx < 0 ||
                            nx >= static_cast<int>(left[static_cast<size_t>(ny)].size()) ||
                            left[static_cast<size_t>(ny)][static_cast<size_t>(nx)] != '#')
                            continue;
                        left[static_cast<size_t>(ny)][static_cast<size_t>(nx)] = '.';
                        stack.emplace_back(nx, ny);
                    }
            }
        }
    return pieces;
}

} // namespace

// The figures and the letters with diagonal or rounded strokes hold
// together in every font: the leg of an "R" joins its bowl, a small zero's
// corners join its sides (a broken one reads "(|"). Each glyph still begins
// at its ink and leaves the font's gap after it.
TEST_F(WorldFonts, FiguresAndDiagonalLettersAreEachOnePiece)
{
    for (const world::FontFace& font : world::kFonts) {
        const char* name = font.name;
        const std::string file = Written(name);
        ASSERT_FALSE(file.empty()) << name;
        const int gap = world::GapOf(world::EmOf(name));
        for (char c : std::string("0123456789OQRKXVW")) {
            const WrittenGlyph g = GlyphIn(file, static_cast<unsigned char>(c));
            EXPECT_EQ(PiecesIn(g.rows), 1) << name << " '" << c << "' breaks apart";
            const GlyphInk ink = GlyphInkOf(g.rows);
            EXPECT_EQ(ink.first, 0) << name << " '" << c << "'";
            EXPECT_EQ(g.width - ink.end, gap) << name << " '" << c << "'";
        }
    }
}

namespace {

// A character as the game draws it in a loaded font: its rows, '#' inked.
std::vector<std::string> DrawnGlyph(const CPxlFontInfo& font, char c)
{
    const int w = font.CharWidth(c), h = font.FontHeight();
    std::vector<uint8_t> pixels(static_cast<size_t>(w * h), 0);
    const char text[2] = {c, 0};
    pxlrows::DrawGlyphs(reinterpret_cast<const uint8_t*>(text), CRectangulo(0, 0, w, h), 1, font,
                        CRectangulo(0, 0, w, h), pixels.data(), w);
    std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pixels[static_cast<size_t>(y * w + x)])
                rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
    return rows;
}

} // namespace

// A colon shows two dots and a semicolon a dot over its comma, a blank row
// between them, in every font as the game loads it: at an x-height of four
// rows the hinter ran a bold colon's dots into one bar, which read as a
// dotless "i" after the word before it.
TEST_F(WorldFonts, ColonsAndSemicolonsShowTwoMarksApart)
{
    ASSERT_TRUE(world::WriteFontsAndCursors("."));
    CPxlFile::InitFiles();
    CMemoryDevice device;
    gDeviceActual = &device;
    PxlInitFontCursor();
    for (const world::FontFace& font : world::kFonts) {
        const CPxlFontInfo* f = PxlGetFontInfo(font.name);
        ASSERT_NE(f, nullptr) << font.name;
        int colonBottom = 0;
        for (const char c : {':', ';'}) {
            const std::vector<std::string> rows = DrawnGlyph(*f, c);
            std::string drawn;
            bool blankWithin = false;
            const GlyphInk ink = GlyphInkOf(rows);
            for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
                drawn += rows[static_cast<size_t>(y)] + "/";
                blankWithin = blankWithin || (y > ink.top && y < ink.bottom &&
                                              rows[static_cast<size_t>(y)].find('#') == std::string::npos);
            }
            EXPECT_EQ(PiecesIn(rows), 2) << font.name << " '" << c << "': " << drawn;
            EXPECT_TRUE(blankWithin) << font.name << " '" << c << "' has no blank row between its marks: " << drawn;
            if (c == ':') {
                colonBottom = ink.bottom;
            } else {
                EXPECT_GT(ink.bottom, colonBottom) << font.name << ": the semicolon's comma: " << drawn;
            }
        }
    }
    PxlFreeFontCursor();
    gDeviceActual = nullptr;
    CPxlFile::EndFiles();
}

namespace {

// The closed holes of a glyph: the blank pieces, joined at their sides, that
// do not reach the glyph's edge.
int HolesIn(const std::vector<std::string>& rows)
{
    const int height = static_cast<int>(rows.size()) + 2;
    const int width = (rows.empty() ? 0 : static_cast<int>(rows[0].size())) + 2;
    std::vector<std::string> blank(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
    for (size_t y = 0; y < rows.size(); ++y)
        blank[y + 1].replace(1, rows[y].size(), rows[y]);
    int pieces = 0;
    for (int y0 = 0; y0 < height; ++y0)
        for (int x0 = 0; x0 < width; ++x0) {
            if (blank[static_cast<size_t>(y0)][static_cast<size_t>(x0)] != '.')
                continue;
            ++pieces;
            std::vector<std::pair<int, int>> stack = {{x0, y0}};
            blank[static_cast<size_t>(y0)][static_cast<size_t>(x0)] = 'o';
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height ||
                        blank[static_cast<size_t>(ny)][static_cast<size_t>(nx)] != '.')
                        continue;
                    blank[static_cast<size_t>(ny)][static_cast<size_t>(nx)] = 'o';
                    stack.emplace_back(nx, ny);
                }
            }
        }
    return pieces - 1; // the piece around the glyph
}

// The pixels in which a glyph differs from itself mirrored about its ink's
// middle.
int UnevenPixelsIn(const std::vector<std::string>& rows)
{
    const GlyphInk ink = GlyphInkOf(rows);
    int uneven = 0;
    for (const std::string& row : rows)
        for (int x = ink.first; x < ink.end; ++x)
            uneven += row[static_cast<size_t>(x)] != row[static_cast<size_t>(ink.first + ink.end - 1 - x)];
    return uneven;
}

} // namespace

// The figures read as themselves in every font, down to the smallest: ten
// different glyphs, the counters of 0, 6, 8 and 9 closed (a small 6 with a
// hook curled shut has two, a 0 drawn "(|" none), and 0, 8, O and H even
// about their middle (a 0 with a flat left side reads "D").
TEST_F(WorldFonts, FiguresKeepTheirCountersAndRoundGlyphsTheirSymmetry)
{
    const std::map<char, int> counters = {{'0', 1}, {'6', 1}, {'8', 2}, {'9', 1}};
    for (const world::FontFace& font : world::kFonts) {
        const std::string file = Written(font.name);
        ASSERT_FALSE(file.empty()) << font.name;
        std::map<std::vector<std::string>, char> figures;
        for (char c = '0'; c <= '9'; ++c) {
            const auto [at, added] = figures.emplace(GlyphIn(file, static_cast<unsigned char>(c)).rows, c);
            EXPECT_TRUE(added) << font.name << ": '" << c << "' draws as '" << at->second << "'";
        }
        for (const auto& [c, holes] : counters)
            EXPECT_EQ(HolesIn(GlyphIn(file, static_cast<unsigned char>(c)).rows), holes) << font.name << " '" << c << "'";
        for (char c : std::string("08OH"))
            EXPECT_LE(UnevenPixelsIn(GlyphIn(file, static_cast<unsigned char>(c)).rows), 2) << font.name << " '" << c << "'";
    }
}

namespace {

// The narrowest run of ink in a row of the font's "I": its stroke's width.
int StrokeOf(const std::vector<std::string>& rows)
{
    int stroke = 1 << 20;
    for (const std::string& row : rows)
        if (const int n = static_cast<int>(std::count(row.begin(), row.end(), '#')))
            stroke = std::min(stroke, n);
    return stroke;
}

// A blot: a square two pixels wider than the font's stroke, inked at its
// middle and at all but one other pixel. Strokes meeting at a right angle or
// a curve never make one; a small counter leaves the middle blank.
bool HasBlot(const std::vector<std::string>& rows, int stroke, std::string& where)
{
    const int k = stroke + 2;
    for (int y = 0; y + k <= static_cast<int>(rows.size()); ++y)
        for (int x = 0; x + k <= static_cast<int>(rows[0].size()); ++x) {
            int inked = 0;
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx)
                    inked += rows[static_cast<size_t>(y + dy)][static_cast<size_t>(x + dx)] == '#';
            if (inked >= k * k - 1 && rows[static_cast<size_t>(y + k / 2)][static_cast<size_t>(x + k / 2)] == '#') {
                where = "at " + std::to_string(x) + "," + std::to_string(y);
                return true;
            }
        }
    return false;
}

} // namespace

// Every figure and capital of every font keeps the counters its shape has
// (an "R" with its lower half filled has none, a "B" two; a small "4" may
// stand open) and runs into no
// blot (a bold "2" whose diagonal fills the corner over its foot reads as a
// smudge in "25"). Where two strokes meet at a sharp angle (the apex of an
// "A", a "V", the arms of a "K", an "X" or a "W", the diagonal of a "4" on its
// bar) the meeting itself is solid at these sizes.
TEST_F(WorldFonts, FiguresAndCapitalsKeepTheirCountersAndRunIntoNoBlot)
{
    const std::map<char, int> counters = {{'0', 1}, {'6', 1}, {'8', 2}, {'9', 1}, {'A', 1}, {'B', 2},
                                          {'D', 1}, {'O', 1}, {'P', 1}, {'Q', 1}, {'R', 1}};
    const std::string sharpJoins = "AKVWX4";
    for (const world::FontFace& font : world::kFonts) {
        const std::string file = Written(font.name);
        ASSERT_FALSE(file.empty()) << font.name;
        const int stroke = StrokeOf(GlyphIn(file, 'I').rows);
        for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
            const std::vector<std::string> rows = GlyphIn(file, static_cast<unsigned char>(c)).rows;
            std::string drawn;
            for (const std::string& row : rows)
                drawn += row + "/";
            if (const auto holes = counters.find(c); holes != counters.end()) {
                EXPECT_EQ(HolesIn(rows), holes->second) << font.name << " '" << c << "': " << drawn;
            }
            std::string where;
            if (sharpJoins.find(c) == std::string::npos) {
                EXPECT_FALSE(HasBlot(rows, stroke, where)) << font.name << " '" << c << "' blots " << where << ": " << drawn;
            }
        }
    }
}

// The letters and signs of the texts' code page have glyphs in every font:
// Latin-1's accented letters, and the quotes and the euro Windows-1252 puts
// at 0x80 to 0x9F.
TEST_F(WorldFonts, TheCodePagesLettersAndSignsHaveGlyphs)
{
    for (const world::FontFace& font : world::kFonts) {
        const std::string file = Written(font.name);
        ASSERT_FALSE(file.empty()) << font.name;
        for (const unsigned char c : {0xF1, 0xFC, 0xE7, 0xC9, 0xDF, 0x80, 0x92, 0x93}) {
            const WrittenGlyph g = GlyphIn(file, c);
            EXPECT_TRUE(std::any_of(g.rows.begin(), g.rows.end(), [](const std::string& row) {
                return row.find('#') != std::string::npos;
            })) << font.name << " has no glyph for " << int{c};
        }
        EXPECT_EQ(GlyphIn(file, 0x81).width, 0) << font.name << ": 0x81 is no sign of the code page";
    }
}

// The letters of diagonal strokes keep their arms apart at the top in every
// font: a "v" drawn as a filled wedge reads as a triangle, a bold "Y" with a
// full top row as a "T". One of the top two rows has a blank between its
// inks (a serif face's arms may join at their serifs).
TEST_F(WorldFonts, DiagonalLettersOpenAtTheTop)
{
    for (const world::FontFace& font : world::kFonts) {
        const std::string file = Written(font.name);
        ASSERT_FALSE(file.empty()) << font.name;
        for (char c : std::string("vwyVWY")) {
            int seen = 0;
            bool open = false;
            for (const std::string& row : GlyphIn(file, static_cast<unsigned char>(c)).rows) {
                const size_t first = row.find('#');
                if (first == std::string::npos || seen == 2)
                    continue;
                ++seen;
                open = open || row.find('.', first) < row.rfind('#');
            }
            EXPECT_TRUE(open) << font.name << " '" << c << "' is a wedge at the top";
        }
    }
}

// An "x" is two strokes that cross in every font, down to the four rows of
// the smallest: the corners of its ink inked, its middle inked, and the
// whole even about its middle across and down (a blot like "###" over ".##"
// or a stroke bent aside reads as a "k" or a smudge).
TEST_F(WorldFonts, TheStrokesOfAnXCrossEvenly)
{
    for (const world::FontFace& font : world::kFonts) {
        const std::string file = Written(font.name);
        ASSERT_FALSE(file.empty()) << font.name;
        const std::vector<std::string> rows = GlyphIn(file, 'x').rows;
        const GlyphInk ink = GlyphInkOf(rows);
        ASSERT_GE(ink.bottom - ink.top, 3) << font.name;
        std::vector<std::string> box;
        for (int y = ink.top; y <= ink.bottom; ++y)
            box.push_back(rows[static_cast<size_t>(y)].substr(static_cast<size_t>(ink.first), static_cast<size_t>(ink.end - ink.first)));
        const size_t width = box[0].size();
        std::string drawn;
        for (const std::string& row : box)
            drawn += row + "/";
        const size_t last = width - 1, down = box.size() - 1;
        EXPECT_TRUE(box[0][0] == '#' && box[0][last] == '#' && box[down][0] == '#' && box[down][last] == '#')
            << font.name << ": the corners of " << drawn;
        EXPECT_TRUE(box[down / 2][last / 2] == '#' && box[(down + 1) / 2][(last + 1) / 2] == '#')
            << font.name << ": no crossing in " << drawn;
        EXPECT_EQ(UnevenPixelsIn(box), 0) << font.name << ": uneven across " << drawn;
        EXPECT_EQ(std::vector<std::string>(box.rbegin(), box.rend()), box) << font.name << ": uneven down " << drawn;
    }
}
