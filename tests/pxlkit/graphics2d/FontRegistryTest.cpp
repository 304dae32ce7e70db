/*
 * Tests how fonts and cursors are found by name, loaded from files and remembered, and how grid
 * fonts draw text. Font files are built in memory and written to a temporary working folder, and
 * the first request for a name loads its file into a global registry. A file that fails gives null
 * at first and an empty record afterwards, or an exception when fonts are required. The lists of
 * missing and damaged files are global too, so tests clear them around the requests they examine.
 * The grid text tests skip the registry and draw from a picture made in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "DrawFixture.h"
#include "platform/FileSystem.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/graphics2d/GridText.h"
#include "tools/world/PictureFiles.h"
#include "support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A Windows 2.x bitmap font of the characters from `first`, each `height`
// rows of (width + 7) / 8 bytes; glyph bytes count up from 1.
Bytes Fnt(int height, int ascent, uint8_t first, const std::vector<int>& widths) {
    // The header takes 118 bytes and the character table follows it directly; fields not set below
    // stay zero.
    Bytes b(118, 0);
    auto put16 = [&](size_t at, uint32_t v) {
        b[at] = static_cast<uint8_t>(v);
        b[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    put16(0, 0x200);
    put16(0x4A, static_cast<uint32_t>(ascent));
    put16(0x4C, 2);
    put16(0x4E, 1);
    put16(0x58, static_cast<uint32_t>(height));
    b[0x5F] = first;
    // The last character is included in the range, so three widths from 'A' end at 'C'.
    b[0x60] = static_cast<uint8_t>(first + widths.size() - 1);
    // The glyph data begins after four bytes for each character: 118 + 4 * 3 = 130 for three
    // widths.
    const uint32_t bits = static_cast<uint32_t>(118 + 4 * widths.size());
    b[0x71] = static_cast<uint8_t>(bits);
    b[0x72] = static_cast<uint8_t>(bits >> 8);
    uint32_t at = bits;
    for (int w : widths) {
        world::pic::Put16(b, static_cast<uint32_t>(w));
        // Glyph offsets count from the start of the file. Widths 5, 9 and 3 at height 10 need 10,
        // 20 and 10 bytes and so begin at 130, 140 and 160.
        world::pic::Put16(b, at);
        at += static_cast<uint32_t>(height * ((w + 7) / 8));
    }
    // Written after the table is complete, since the table's length fixes where the data starts.
    // Bytes past 255 wrap round to 0.
    for (uint32_t i = bits; i < at; ++i) b.push_back(static_cast<uint8_t>(i - bits + 1));
    return b;
}

// Writes a file under the working folder, creating its folders.
void Put(const std::string& path, const Bytes& b) { TempWorkDir::Write(path, std::string(b.begin(), b.end())); }

class FontRegistry : public DrawFixture {
protected:
    void TearDown() override {
        // The registry outlives the test, and a font kept in it would answer a later test that
        // writes another file under the same name.
        PxlFreeFontCursor();
        DrawFixture::TearDown();
    }
    // As a member it lasts beyond TearDown, so the files are still there when the registry is
    // emptied.
    TempWorkDir dir;
};

} // namespace

TEST_F(FontRegistry, NamesInAnyCaseGiveOneRecord) {
    Put("WinFonts/Arial.fnt", Fnt(10, 8, 'A', {5, 9, 3}));
    CPxlFontInfo* a = PxlGetFontInfo("arial");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(PxlGetFontInfo("ARIAL"), a);
    EXPECT_STREQ(a->name, "ARIAL");
    // Both spellings share the upper-case name as their key, so the file is loaded once.
    EXPECT_EQ(PxlFontRegistry().count, 1);
}

TEST_F(FontRegistry, BitmapFontLoadsWidthsAndGlyphs) {
    Put("WinFonts/Small.FNT", Fnt(10, 8, 'A', {5, 9, 3}));
    CPxlFontInfo* f = PxlGetFontInfo("Small");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->kind, 0);
    EXPECT_EQ(f->height, 10);
    EXPECT_EQ(f->ascent, 8);
    EXPECT_EQ(f->internalLeading, 2);
    EXPECT_EQ(f->externalLeading, 1);
    EXPECT_EQ(f->widths[int{'A'}], 5);
    EXPECT_EQ(f->widths[int{'B'}], 9);
    EXPECT_EQ(f->widths[int{'C'}], 3);
    // 'D' lies past the last character in the file and gets width 0, not a leftover value.
    EXPECT_EQ(f->widths[int{'D'}], 0);
    EXPECT_EQ(f->offsets[int{'A'}], 0);
    // Offsets in the record count from the glyph data, not from the file: 140 - 130 = 10. 'B' is 9
    // wide and takes two bytes a row, so 'C' follows 20 bytes later.
    EXPECT_EQ(f->offsets[int{'B'}], 10);
    EXPECT_EQ(f->offsets[int{'C'}], 30);
    ASSERT_EQ(f->glyphBytes, 40u);
    EXPECT_EQ(f->glyphs[0], 1);
    EXPECT_EQ(f->glyphs[39], 40);
}

// Cut short, the file answers as a missing one: null, then an empty record,
// and it is noted as damaged.
TEST_F(FontRegistry, TruncatedBitmapFontKeepsNoGlyph) {
    Bytes b = Fnt(10, 8, 'A', {5, 9, 3});
    // Takes the last five rows of 'C' from the 170 bytes; header and table stay whole, so the loss
    // shows only against the glyph sizes.
    b.resize(b.size() - 5);
    Put("WinFonts/Cut.fnt", b);
    plat::ClearDamagedFiles();
    EXPECT_EQ(PxlGetFontInfo("cut"), nullptr);
    EXPECT_EQ(plat::DamagedFiles(), std::vector<std::string>{"WinFonts\\CUT.FNT"});
    plat::ClearDamagedFiles();
    // The failure is remembered. Callers that ask again get a record with zero widths and no
    // glyphs, and must not read through its glyph pointer.
    CPxlFontInfo* f = PxlGetFontInfo("cut");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->glyphs, nullptr);
    EXPECT_EQ(f->glyphBytes, 0u);
    EXPECT_EQ(f->widths[int{'A'}], 0);
}

// A TrueType file that cannot be read answers as a missing font too.
TEST_F(FontRegistry, DamagedTrueTypeFontAnswersAsMissing) {
    Put("WinFonts/Junk.ttf", Bytes(300, 0x5A));
    plat::ClearDamagedFiles();
    EXPECT_EQ(PxlGetFontInfo("junk"), nullptr);
    // Checked with ASSERT because the next line reads element 0.
    ASSERT_EQ(plat::DamagedFiles().size(), 1u);
    EXPECT_NE(plat::DamagedFiles()[0].find("JUNK"), std::string::npos);
    plat::ClearDamagedFiles();
}

TEST_F(FontRegistry, PictureFontWinsOverBitmapFontOfTheSameName) {
    Put("WinFonts/Both.fnt", Fnt(10, 8, 'A', {5}));
    // One width byte for each character from 32 to 255, appended to the picture; 'A' is at 65 - 32
    // = 33.
    Bytes tail(224, 0);
    tail['A' - 32] = 6;
    Put("WinFonts/Both.gif", world::pic::Gif(64, 14, std::vector<uint8_t>(64 * 14, 1), {0, 0xFFFFFF}, tail));
    CPxlFontInfo* f = PxlGetFontInfo("both");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->kind, 1);
    EXPECT_EQ(f->height, 2);  // 14 rows / 7
    EXPECT_EQ(f->ascent, 2);  // 64 columns / 32
    EXPECT_EQ(f->widths[int{'A'}], 6);
    EXPECT_EQ(f->scanWidth, 64u);
    // The whole picture is kept at one byte a pixel, 896 in all, with the glyphs addressed inside
    // it by the scan width.
    EXPECT_EQ(f->glyphBytes, 64u * 14);
}

TEST_F(FontRegistry, MetricsFileSkipsCommentLines) {
    Put("WinFonts/Met.gif", world::pic::Gif(32, 7, std::vector<uint8_t>(32 * 7, 1), {0, 0xFFFFFF}));
    // The first two numbers are cell width and height and replace what the picture's size would
    // give (32 / 32 and 7 / 7, both 1). The rest are widths from character 32 on. Leading blanks
    // and text after a number do no harm.
    TempWorkDir::Write("WinFonts/Met.txt", "// cell width\n/ height follows\n 12\n15 ; height\n4\n-3\n7\n");
    CPxlFontInfo* f = PxlGetFontInfo("Met");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ascent, 12);
    EXPECT_EQ(f->height, 15);
    EXPECT_EQ(f->widths[32], 4);
    // Widths are kept in a byte, so -3 becomes 256 - 3 = 253.
    EXPECT_EQ(f->widths[33], 253);
    EXPECT_EQ(f->widths[34], 7);
    EXPECT_EQ(f->widths[35], 0);
}

TEST_F(FontRegistry, MissingFontAnswersNullThenAnEmptyRecord) {
    // With nothing registered yet, the empty name has no record to fall back on.
    EXPECT_EQ(PxlGetFontInfo(""), nullptr);
    plat::ClearMissingFiles();
    EXPECT_EQ(PxlGetFontInfo("Nothing"), nullptr);
    // Named for the run log, once.
    EXPECT_EQ(plat::MissingFiles(), std::vector<std::string>{"WinFonts\\Nothing.FNT"});
    plat::ClearMissingFiles();
    CPxlFontInfo* again = PxlGetFontInfo("nothing");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->height, 0);
    Put("WinFonts/Abc.fnt", Fnt(10, 8, 'A', {5}));
    PxlGetFontInfo("abc");
    EXPECT_STREQ(PxlGetFontInfo("")->name, "ABC");  // the name that sorts first
}

// In the game a font that cannot be read throws the "File not found"
// exception its box shows, naming the file, instead of leaving texts blank.
TEST_F(FontRegistry, ARequiredFontThatCannotBeReadThrowsNamingItsFile) {
    // The switch is global, and the destructor turns it off even when an ASSERT leaves the test
    // early.
    struct Required {
        Required() { PxlRequireFonts(true); }
        ~Required() { PxlRequireFonts(false); }
    } required;
    Bytes cut = Fnt(10, 8, 'A', {5, 9, 3});
    // 100 bytes end inside the 118 byte header.
    cut.resize(100);
    Put("WinFonts/Cut.fnt", cut);
    Put("WinFonts/Whole.fnt", Fnt(10, 8, 'A', {5}));
    // Headers that describe no bitmap font, at a font's full size: zeros
    // whole or over the first 128 bytes (what a crash leaves of unsynced
    // data), another version, a vector font, no rows or too many, the glyph
    // bitmaps inside the character table.
    const Bytes font = Fnt(10, 8, 'A', {5, 9, 3});
    // Starts from a sound font and overwrites a few bytes, so that each file has one thing wrong
    // and keeps its full length.
    const auto changed = [&](const char* name, size_t at, std::initializer_list<uint8_t> bytes) {
        Bytes b = font;
        std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<long>(at));
        Put(std::string("WinFonts/") + name + ".fnt", b);
    };
    Put("WinFonts/Zeros.fnt", Bytes(font.size(), 0));
    Bytes zeroHead = font;
    // 128 bytes cover the header and the first ten bytes of the character table.
    std::fill(zeroHead.begin(), zeroHead.begin() + 128, 0);
    Put("WinFonts/ZeroHead.fnt", zeroHead);
    changed("Third", 0, {0x00, 0x03});
    changed("Vector", 0x42, {0x01, 0x00});
    changed("Flat", 0x58, {0x00, 0x00});
    // The low byte comes first, so this is a height of 256 rows.
    changed("Tall", 0x58, {0x00, 0x01});
    // The table runs from 118 to 130 for three characters; glyph data said to begin at 126 would
    // overlap its last entry.
    changed("Overlaid", 0x71, {118 + 8, 0, 0, 0});
    const struct {
        const char* name;
        const char* thrown;
    } cases[] = {{"Gone", "WinFonts\\Gone.FNT"},         {"cut", "WinFonts\\CUT.FNT"},
                 {"zeros", "WinFonts\\ZEROS.FNT"},       {"zerohead", "WinFonts\\ZEROHEAD.FNT"},
                 {"third", "WinFonts\\THIRD.FNT"},       {"vector", "WinFonts\\VECTOR.FNT"},
                 {"flat", "WinFonts\\FLAT.FNT"},         {"tall", "WinFonts\\TALL.FNT"},
                 {"overlaid", "WinFonts\\OVERLAID.FNT"}};
    for (const auto& c : cases) {
        try {
            PxlGetFontInfo(c.name);
            // Reached when the call returns instead of throwing, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << c.name << " answered";
        } catch (const CPxlException& e) {
            EXPECT_EQ(e.code, kPxlErrorFileNotFound) << c.name;
            EXPECT_STREQ(e.text, c.thrown);
        }
    }
    // A sound font still loads under the same switch and after the failures.
    ASSERT_NE(PxlGetFontInfo("whole"), nullptr);
    EXPECT_EQ(PxlGetFontInfo("whole")->widths[int{'A'}], 5);
    plat::ClearMissingFiles();
    plat::ClearDamagedFiles();
}

TEST_F(FontRegistry, TextSizesCountEveryLineBreak) {
    Put("WinFonts/M.fnt", Fnt(10, 8, 'A', {5, 9, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 6}));
    const CPxlFontInfo* f = PxlGetFontInfo("m");
    ASSERT_NE(f, nullptr);
    // Here \r and \n count as a break apiece, so the text has three lines of 10. The width is that
    // of the widest line, 5 + 9 = 14.
    const plat::SIZE s = f->TextSize("AB\r\nZ");
    EXPECT_EQ(s.cx, 14);
    EXPECT_EQ(s.cy, 30);
    // The break at the very start counts as well and gives an empty first line, again three in
    // all.
    const plat::SIZE rc = f->TextSizeToRC("\nAB\nYZ");
    EXPECT_EQ(rc.cx, 14);
    EXPECT_EQ(rc.cy, 30);
    // An empty text is still one line high.
    EXPECT_EQ(f->TextSize("").cy, 10);
}

TEST_F(FontRegistry, CursorsFoundInAnyCaseAndKeptSorted) {
    TempWorkDir::Write("Cursores/hand.cur", "c");
    TempWorkDir::Write("Cursores/Busy.ani", "a");
    TempWorkDir::Write("Cursores/.hidden", "h");
    PxlInitFontCursor();
    const auto& all = PxlCursorRegistry();
    // Two cursors and the nameless entry at the front; the file starting with a dot is left out.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_STREQ(all[0].name, "");
    EXPECT_STREQ(all[1].name, "BUSY");
    EXPECT_STREQ(all[2].name, "HAND");
    // The name loses its extension and goes to upper case, while the path keeps the file's own
    // spelling.
    EXPECT_STREQ(all[2].path, "Cursores\\hand.cur");
    CPxlCursorInfo& hand = PxlGetCursorInfo("hand");
    EXPECT_EQ(&PxlGetCursorInfo("HAND"), &hand);
    EXPECT_NE(hand.handle, nullptr);
    // The extension is not part of a name, so this matches nothing and falls back to the nameless
    // entry, which has a handle too.
    EXPECT_EQ(&PxlGetCursorInfo("hand.cur"), &all[0]);
    EXPECT_NE(all[0].handle, nullptr);
}

// ---- grid text runs ----------------------------------------------------------------

namespace {

// A font picture of 32 cells of 2 x 2 in one row: cell k holds k + 1.
struct GridFont {
    GridFont() : font("GRID") {
        // Values start at 1, so a drawn pixel can be told from the 0 of the empty surface.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 64; ++x) picture[static_cast<size_t>(y * 64 + x)] = static_cast<uint8_t>(x / 2 + 1);
        font.height = 2;
        // Characters advance by 3 though a cell is 2 wide, which leaves an empty column between
        // neighbours.
        for (int c = 32; c < 64; ++c) font.widths[c] = 3;
    }
    uint8_t picture[128] = {};
    CPxlFontInfo font;
};

} // namespace

TEST_F(FontRegistry, GridTextPlacesCellsAndBreaksLines) {
    GridFont g;
    const struct {
        const char* text;
        int flags;
        std::vector<int> firstPixels;  // top-left corners of the cells drawn, y * 20 + x
    } cases[] = {
        {"!\"", 0x20, {1 * 20 + 2, 1 * 20 + 5}},
        {"!\r\n!", 0x20, {1 * 20 + 2, 3 * 20 + 2}},
        {"!\n\n!", 0x20, {1 * 20 + 2, 5 * 20 + 2}},
        {"!\t!", 0x20, {1 * 20 + 2, 1 * 20 + 5}},
        {"!", 0x40, {1 * 20 + 9}},  // box width 10, text width 3
    };
    // Text starts at the box corner 2, 1, and a second character lands at 2 + 3 = 5. Here \r\n is
    // a single break, two rows down to 3, while \n\n makes two and reaches 5. A tab takes no room.
    // Flag 0x40 aligns right: 2 + 10 - 3 = 9.
    for (const auto& c : cases) {
        CPxlSurface s;
        Make(s, 20, 8, kDepth8, 0);
        const CRectangulo box(2, 1, 12, 7);
        PxlDrawGridText(reinterpret_cast<const unsigned char*>(c.text), &box, g.font.widths, 2, 2, g.picture, &s, s.ScanWidth(),
                        0, 64, &g.font, c.flags);
        // Each cell is 2 x 2 pixels from its top-left corner.
        std::vector<int> expected;
        for (int corner : c.firstPixels)
            for (int d : {0, 1, 20, 21}) expected.push_back(corner + d);
        // Neighbouring cells share rows, so their pixels interleave, and Changed reports positions
        // in rising order.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Changed(s, 0), expected) << c.text;
    }
}

TEST_F(FontRegistry, GridTextClippedOnTheLeftCopiesTheCellsRightHalf) {
    GridFont g;
    CPxlSurface s;
    Make(s, 8, 4, kDepth8, 0);
    // The cell of '!' covers columns 2 and 3, and the clip lets through the second.
    s.SetRelClipBox(CRectangulo(3, 0, 8, 4));
    const CRectangulo box(2, 0, 4, 4);
    g.picture[3] = 77;  // right column of the first row of the cell of '!' (columns 2 and 3)
    PxlDrawGridText(reinterpret_cast<const unsigned char*>("!"), &box, g.font.widths, 2, 2, g.picture, &s, s.ScanWidth(), 0,
                    64, &g.font, 0x20);
    EXPECT_EQ(At(s, 2, 0), 0u);
    // The 77 proves that the copy skipped a source column along with the clipped one; starting at
    // the cell's first column would give 2.
    EXPECT_EQ(At(s, 3, 0), 77u);
    EXPECT_EQ(At(s, 3, 1), 2u);
}
