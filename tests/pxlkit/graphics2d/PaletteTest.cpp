/*
 * Checks the nearest-colour search and the palette class: loading from files and arrays, the
 * system layout, fading and the darkest and brightest entries. File tests write their own palettes
 * under gfxtest and load them through backslash paths. Several tests also look at a second copy of
 * the colours, either the image library's shared palette or the host palette behind the handle
 * from Create, since a change may reach one copy and not the other.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/Palette.h"
#include "platform/rastrel/Rastrel.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/PxlPaleta.h"
#include "tools/world/PictureFiles.h"

namespace {

TEST(ColorIndex, BlackIsEntryZeroWhateverItHolds) {
    tagPALETTEENTRY pal[256];
    for (auto& e : pal) e = {255, 255, 255, 0};
    // Entry 0 is white like the rest and the hint is 5, yet black still answers 0.
    EXPECT_EQ(GetColorIndex({0, 0, 0, 0}, pal, 256, 5), 0);
}

TEST(ColorIndex, DuplicatesGoToTheHintElseTheHighestIndex) {
    tagPALETTEENTRY pal[256];
    for (int i = 0; i < 256; ++i) pal[i] = {static_cast<uint8_t>(i), 0, 0, 0};
    // Two equal entries: a hint naming one of them wins, and -1 gives no hint.
    pal[3] = pal[200] = {10, 200, 30, 0};
    EXPECT_EQ(GetColorIndex({10, 200, 30, 0}, pal, 256, 3), 3);
    EXPECT_EQ(GetColorIndex({10, 200, 30, 0}, pal, 256, -1), 200);
    // Nearest, not exact: (100, 0, 1) is closest to entry 100.
    EXPECT_EQ(GetColorIndex({100, 0, 1, 0}, pal, 256, -1), 100);
}

TEST(Palette, FileEntriesAreBlueGreenRedFlagsFromByte24) {
    mkdir("gfxtest", 0755);
    // The 24 bytes before the entries are filled with 0xEE, so a load starting too early would
    // show wrong colours.
    world::pic::Bytes file(24, 0xEE);
    for (int i = 0; i < 256; ++i) {
        file.push_back(static_cast<uint8_t>(i));        // blue
        file.push_back(static_cast<uint8_t>(i + 1));    // green
        file.push_back(static_cast<uint8_t>(i + 2));    // red
        file.push_back(static_cast<uint8_t>(i & 0x40)); // flags
    }
    ASSERT_TRUE(world::pic::WriteFile("gfxtest/test.pal", file));
    CPxlPaleta p;
    p.LoadPal("gfxtest\\test.pal");
    EXPECT_EQ(p.Entry(0).peRed, 2);
    EXPECT_EQ(p.Entry(0).peGreen, 1);
    EXPECT_EQ(p.Entry(0).peBlue, 0);
    EXPECT_EQ(p.Entry(100).peRed, 102);
    EXPECT_EQ(p.Entry(100).peFlags, 0x40);
    // The shared palette of the image library follows every load.
    EXPECT_EQ(plat::rastrel::lu_gPaleta[100].r, 102);
    EXPECT_EQ(plat::rastrel::lu_gPaleta[100].b, 100);

    CPxlPaleta q;
    // The section starts at the same index in file and palette: entry 10 takes file entry 10, red
    // 10 + 2 = 12. Entries 9 and 12 on either side stay zero.
    q.LoadPalSection("gfxtest\\test.pal", 10, 2);
    EXPECT_EQ(q.Entry(9).peRed, 0);
    EXPECT_EQ(q.Entry(10).peRed, 12);
    EXPECT_EQ(q.Entry(11).peRed, 13);
    EXPECT_EQ(q.Entry(12).peRed, 0);

    // A short file fills only the entries it holds.
    ASSERT_TRUE(world::pic::WriteFile("gfxtest/short.pal", world::pic::Bytes(file.begin(), file.begin() + 24 + 4 * 3 + 2)));
    CPxlPaleta s;
    s.LoadPal("gfxtest\\short.pal");
    EXPECT_EQ(s.Entry(2).peRed, 4);
    EXPECT_EQ(s.Entry(3).peRed, 0);
    EXPECT_THROW(s.LoadPal("gfxtest\\missing.pal"), CPxlException);
}

TEST(Palette, SectionOfZeroChangesNothingButRefreshes) {
    CPxlPaleta p;
    p.Entries()[10] = {1, 2, 3, 0};
    plat::rastrel::lu_gPaleta[10] = {};
    // With a count of 0 the absent file raises no exception, but the shared palette is still
    // refreshed from p.
    p.LoadPalSection("gfxtest\\not-read.pal", 10, 0);
    EXPECT_EQ(p.Entry(10).peGreen, 2);
    EXPECT_EQ(plat::rastrel::lu_gPaleta[10].g, 2);
}

TEST(Palette, ArraysLoadInTheirOwnOrder) {
    tagPALETTEENTRY bgr[256];
    TRGBA rgba[256];
    for (int i = 0; i < 256; ++i) {
        // In this array form the member named peRed carries blue, so entry 50 loads with blue 50
        // and red 9.
        bgr[i] = {static_cast<uint8_t>(i), 7, 9, 1};  // blue, green, red, flags
        rgba[i] = {5, 6, 7, 99};
    }
    CPxlPaleta p;
    p.LoadPal(bgr);
    EXPECT_EQ(p.Entry(50).peRed, 9);
    EXPECT_EQ(p.Entry(50).peBlue, 50);
    EXPECT_EQ(p.Entry(50).peFlags, 1);
    p.LoadPal(rgba);
    EXPECT_EQ(p.Entry(50).peRed, 5);
    // The fourth byte of TRGBA, 99 here, is not taken over as flags.
    EXPECT_EQ(p.Entry(50).peFlags, 0);
}

TEST(Palette, CreateSetsTheSystemLayout) {
    CPxlPaleta p;
    ASSERT_NE(p.Create(true), nullptr);
    EXPECT_EQ(p.Entry(0).peFlags, 0x40);
    EXPECT_EQ(p.Entry(246).peFlags, 0x40);
    EXPECT_EQ(p.Entry(1).peFlags, 0x44);
    EXPECT_EQ(p.Entry(255).peFlags, 0x44);
    EXPECT_EQ(p.Entry(100).peFlags, 0x44);
    EXPECT_EQ(p.Entry(249).peRed, 255);
    EXPECT_EQ(p.Entry(9).peBlue, 240);
    p.Create(false);
    // A second Create sets the flags afresh: the 0x44 from the first call does not linger.
    EXPECT_EQ(p.Entry(1).peFlags, 0x40);
}

TEST(Palette, DarkenAndLightenChangeOnlyTheHostPalette) {
    CPxlPaleta p;
    p.Entries()[100] = {200, 100, 50, 0};
    HPALETTE h = p.Create(true);
    p.Darken();
    tagPALETTEENTRY shown;
    ASSERT_TRUE(plat::GetPaletteEntries(h, 100, 1, &shown));
    EXPECT_EQ(shown.peRed, 0);
    EXPECT_EQ(p.Entry(100).peRed, 200);
    // The level scales p's own entries, not the colours shown: after Darken the host holds 0, yet
    // red becomes 200 * 128 / 256 = 100 and blue 50 becomes 25.
    p.DarkenLighten(static_cast<uint16_t>(128));
    plat::GetPaletteEntries(h, 100, 1, &shown);
    EXPECT_EQ(shown.peRed, 100);
    EXPECT_EQ(shown.peBlue, 25);
    p.Lighten();
    plat::GetPaletteEntries(h, 100, 1, &shown);
    EXPECT_EQ(shown.peRed, 200);
}

TEST(Palette, DarkestAndBrightest) {
    CPxlPaleta p;
    for (int i = 0; i < 256; ++i) p.Entries()[i] = {128, 128, 128, 0};
    p.Entries()[17] = {0, 0, 1, 0};
    // Nearly as dark as entry 17 and at a lower index, so the answer 17 must come from comparing
    // colours, not from position.
    p.Entries()[0] = {0, 0, 2, 0};
    p.Entries()[201] = {255, 255, 250, 0};
    EXPECT_EQ(p.Darkest(), 17);
    EXPECT_EQ(p.Brightest(), 201);
}

} // namespace
