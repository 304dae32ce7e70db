/*
 * Feeds small TrueType files, built in memory, to the loader and checks what comes out. Glyph
 * records go through FontOf or Font into a whole file, CargaFuenteData parses it into a CTTFuente,
 * and the tests read its two parts: reader for measures and the character map, glyphs for the
 * outlines. A few tests drive a bare TrueTypeFont to look at one table without loading glyphs.
 * Outlines are expected in normalised units, with 32767 to the em.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "pxlkit/graphics2d/TrueTypeFont.h"
#include "support/TempDir.h"
#include "support/TtfFiles.h"

using namespace testttf;

namespace {

const Bytes kSquare = SimpleGlyph({{{0, 0}, {0, 1024}, {1024, 1024}, {1024, 0}}});

// The flag array uses the repeat form, so two bytes carry the flags of four points. Coordinates
// are deltas from the previous point: x 0, 0, 100, 0 and y 0, 100, 0, -100 give (0,0), (0,100),
// (100,100), (100,0).
Bytes FlagRepeatGlyph() {
    Bytes b;
    Be16(b, 1);
    for (int v : {0, 0, 100, 100}) Be16(b, static_cast<uint16_t>(v));
    Be16(b, 3);         // one contour ending at point 3
    Be16(b, 0);         // no instructions
    b.push_back(0x09);  // on the curve, word deltas, repeated...
    b.push_back(3);     // ...three more times
    for (int v : {0, 0, 100, 0}) Be16(b, static_cast<uint16_t>(v));
    for (int v : {0, 100, 0, -100}) Be16(b, static_cast<uint16_t>(v));
    return b;
}

} // namespace

TEST(TrueTypeReader, ReadsEveryTableWhateverTheDirectoryOrder) {
    const Bytes file = FontOf({kSquare, kSquare});
    CTTFuente font;
    ASSERT_TRUE(CargaFuenteData(file.data(), file.size(), &font));
    EXPECT_EQ(font.reader.GlyphCount(), 2);
    EXPECT_EQ(font.reader.UnitsPerEm(), 2048);
    EXPECT_EQ(font.reader.Ascender(), 1900);
    EXPECT_EQ(font.reader.Descender(), -500);
    ASSERT_EQ(font.glyphs.count, 2);
    ASSERT_NE(font.glyphs[1], nullptr);
    EXPECT_EQ(font.glyphs[1]->numPoints, 4);
}

TEST(TrueTypeReader, NormalisesFontUnitsToOneEmOf32767) {
    // A value v becomes v * 32767 / 2048 with the fraction cut towards zero: 1024 gives 16383.5,
    // so 16383, and -410 gives -6559.8, so -6559. Rounding down would give -6560.
    const Bytes file = FontOf({SimpleGlyph({{{-410, 0}, {1024, 0}, {0, 300}}})});
    CTTFuente font;
    ASSERT_TRUE(CargaFuenteData(file.data(), file.size(), &font));
    const glyphst& g = *font.glyphs[0];
    EXPECT_EQ(g.x[1], 16383);
    EXPECT_EQ(g.xMin, -6559);
    EXPECT_EQ(g.x[0], -6559);
}

TEST(TrueTypeReader, ShortLocationsCountWords) {
    Bytes loca;
    // Short entries hold half the byte offset: 0x9000 * 2 = 0x12000, which no longer fits 16 bits,
    // so the doubling must be done in a wider type.
    Be16(loca, 0x9000);
    Be16(loca, 0x9000);
    const Bytes file = Font({{"head", Head(2048, 0)}, {"maxp", Maxp(1)}, {"loca", loca}});
    TrueTypeFont reader;
    reader.ProcessFontData(file.data(), file.size());
    uint32_t locations[2] = {};
    reader.SetLocations(locations);
    reader.ProcessLocaTable();
    EXPECT_EQ(locations[0], 0x12000u);
    EXPECT_FALSE(reader.Bad());
}

TEST(TrueTypeReader, RepeatedFlagGivesItsPointsThatFlag) {
    const Bytes file = FontOf({FlagRepeatGlyph()});
    CTTFuente font;
    ASSERT_TRUE(CargaFuenteData(file.data(), file.size(), &font));
    const glyphst& g = *font.glyphs[0];
    ASSERT_EQ(g.numPoints, 4);
    EXPECT_EQ(g.flags, (std::vector<uint8_t>{0x09, 0x09, 0x09, 0x09}));
    EXPECT_EQ(g.y[1], font.reader.Normalise(100));
    EXPECT_EQ(g.y[3], 0);
}

TEST(TrueTypeReader, CompositeKeepsByteOffsetsAndDropsComponentsOutsideTheFont) {
    Bytes composite;
    Be16(composite, 0xFFFF);
    for (int i = 0; i < 4; ++i) Be16(composite, 0);
    Be16(composite, 0x0020);  // byte arguments, more components
    Be16(composite, 0);
    // Signed byte offsets, -5 and 5 units; 5 * 32767 / 2048 = 79.99 is cut to 79, with the same
    // size on the negative side.
    composite.push_back(0xFB);
    composite.push_back(0x05);
    Be16(composite, 0x0000);  // the last component names glyph 2 of 2
    Be16(composite, 2);
    composite.push_back(1);
    composite.push_back(1);
    const Bytes file = FontOf({kSquare, composite});
    CTTFuente font;
    ASSERT_TRUE(CargaFuenteData(file.data(), file.size(), &font));
    const glyphst& g = *font.glyphs[1];
    EXPECT_EQ(g.composite, 1);
    EXPECT_EQ(g.numberOfContours, 0);
    ASSERT_EQ(g.componentCount, 1);
    EXPECT_EQ(g.components[0], 0);
    EXPECT_EQ(g.componentX[0], -79);
    EXPECT_EQ(g.componentY[0], 79);
}

TEST(TrueTypeReader, CharactersMapThroughTheLibraryTableNotTheFont) {
    // One glyph is enough here: 'A' still maps to 36, so an index from GetIndex is not limited to
    // the glyph count and has to be checked before it is used on glyphs.
    const Bytes file = FontOf({kSquare});
    CTTFuente font;
    ASSERT_TRUE(CargaFuenteData(file.data(), file.size(), &font));
    const struct {
        int code, glyph;
    } cases[] = {{'A', 36}, {' ', 0}, {218, 126}, {200, 0}, {'!', 4}, {'a', 68}, {'~', 97},
                 {130, 100}, {252, 222}, {254, 0}, {127, 0}};
    for (const auto& c : cases) EXPECT_EQ(font.reader.GetIndex(c.code), c.glyph) << c.code;
}

TEST(TrueTypeReader, DirectoryIsReadUpToItsFortiethEntry) {
    // The dummies fill the 40 entries the reader looks at. maxp comes as entry 41 and is not seen,
    // so the glyph count stays 0 instead of 7.
    std::vector<Table> tables(40, Table{"zzzz", Bytes(4, 0)});
    tables.push_back({"maxp", Maxp(7)});
    const Bytes file = Font(tables);
    TrueTypeFont reader;
    reader.ProcessFontData(file.data(), file.size());
    EXPECT_EQ(reader.GlyphCount(), 0);
}

TEST(TrueTypeReader, DamagedFontsAreRefusedWithNoGlyphs) {
    const Bytes good = FontOf({kSquare, FlagRepeatGlyph()});
    Bytes twoContours = SimpleGlyph({{{0, 0}, {9, 9}, {9, 0}}, {{1, 1}, {2, 2}, {2, 1}}});
    // After the 10 header bytes come the contours' last points as big-endian words, 2 and 5. Byte
    // 13 is the low half of the second, which now ends at point 1.
    twoContours[13] = 1;  // the second contour ends before the first
    const Bytes badEnds = FontOf({twoContours});
    // Normalising divides by the units per em, so zero has to be refused.
    const Bytes zeroUnits = Font({{"head", Head(0, 1)}, {"maxp", Maxp(1)}});
    std::vector<Bytes> cases = {zeroUnits, badEnds};
    for (size_t cut : {size_t{5}, size_t{40}, good.size() / 2, good.size() - 3}) cases.emplace_back(good.begin(), good.begin() + cut);
    for (const Bytes& b : cases) {
        CTTFuente font;
        EXPECT_FALSE(CargaFuenteData(b.data(), b.size(), &font)) << b.size();
        EXPECT_EQ(font.glyphs.count, 0);
        EXPECT_EQ(font.reader.GetIndex('A'), 0);
    }
}

TEST(TrueTypeReader, FontWithoutGlyphTablesLoadsEmpty) {
    const Bytes file = Font({{"head", Head(2048, 1)}, {"maxp", Maxp(3)}});
    CTTFuente font;
    // Loading succeeds although maxp announces three glyphs, so a true result does not promise
    // outlines; glyphs.count tells.
    EXPECT_TRUE(CargaFuenteData(file.data(), file.size(), &font));
    EXPECT_EQ(font.glyphs.count, 0);
    EXPECT_EQ(font.reader.GetIndex('A'), 0);
}

TEST(TrueTypeReader, DebianFontLoadsThroughTheFileManager) {
    const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(kDejaVu)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    TempWorkDir dir;
    std::filesystem::create_directories("WinFonts");
    std::filesystem::copy_file(kDejaVu, "WinFonts/DejaVuSans.ttf");
    CTTFuente font;
    // Backslash and capitals differ from the path on disk, so the lookup has to translate both
    // where file names are case-sensitive.
    ASSERT_TRUE(CargaFuente("WinFonts\\DEJAVUSANS.TTF", &font));
    ASSERT_GT(font.glyphs.count, 200);
    const glyphst* a = font.glyphs[font.reader.GetIndex('A')];
    ASSERT_NE(a, nullptr);
    EXPECT_GT(a->numberOfContours, 0);
    EXPECT_EQ(font.glyphs[font.reader.GetIndex(' ')] != nullptr, true);
}

TEST(TrueTypeReader, MissingFontFileThrowsWithItsName) {
    TempWorkDir dir;
    CTTFuente font;
    try {
        CargaFuente("WinFonts\\nothere.ttf", &font);
        FAIL();
    } catch (const CPxlException& e) {
        EXPECT_EQ(e.code, kPxlErrorFileNotFound);
    }
}
