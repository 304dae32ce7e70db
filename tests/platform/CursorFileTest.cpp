/*
 * Feeds cursor files built in memory to plat::ReadCursorFile and checks the decoded size, hot spot
 * and pixels, or the refusal. Cur builds a plain cursor and Ani wraps one in an animated
 * container; the tests then patch bytes at fixed offsets, so they depend on the layout those
 * builders write. In that layout a 6-byte header and one 16-byte directory entry put the image at
 * offset 22.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/CursorFile.h"
#include "support/CursorFiles.h"

namespace {

using cursorfiles::Cur;

bool Read(const std::string& file, plat::CursorImage& out) {
    return plat::ReadCursorFile(reinterpret_cast<const uint8_t*>(file.data()), file.size(), out);
}

TEST(CursorFile, ReadsColoursMaskAndHotSpot) {
    plat::CursorImage image;
    ASSERT_TRUE(Read(Cur(3, 2, 2, 1), image));
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.hotX, 2);
    EXPECT_EQ(image.hotY, 1);
    // Rows top-down; (x + y) even is red, odd blue; the mask clears (0, 0).
    EXPECT_EQ(image.argb[0], 0x00FF0000u);
    EXPECT_EQ(image.argb[1], 0xFF0000FFu);
    EXPECT_EQ(image.argb[2], 0xFFFF0000u);
    // Index 3 starts the second row of a picture 3 pixels wide: x + y is 1, so blue.
    EXPECT_EQ(image.argb[3], 0xFF0000FFu);
}

TEST(CursorFile, AnimatedCursorGivesItsFirstFrame) {
    plat::CursorImage image;
    ASSERT_TRUE(Read(cursorfiles::Ani(Cur(5, 4, 4, 3)), image));
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(image.hotX, 4);
}

TEST(CursorFile, ThirtyTwoBitsUseTheirAlpha) {
    std::string file = Cur(2, 1, 0, 0);
    // Rewrite the image as 32 bits: header, two pixels, a mask row.
    std::string image;
    cursorfiles::Put32(image, 40);
    cursorfiles::Put32(image, 2);
    // The height counts colour and mask rows together, so a one-row picture says 2.
    cursorfiles::Put32(image, 2);
    cursorfiles::Put16(image, 1);
    cursorfiles::Put16(image, 32);
    // The fields so far take 16 bytes; six zeros fill the header up to the 40 it declares.
    for (int i = 0; i < 6; ++i) cursorfiles::Put32(image, 0);
    cursorfiles::Put32(image, 0x80112233);
    cursorfiles::Put32(image, 0x00445566);
    cursorfiles::Put32(image, 0);
    file.resize(22);
    // 40 header bytes, 8 of pixels and 4 of mask make 52, which fits the low byte of the entry's
    // size field at 14 to 17.
    file[14] = static_cast<char>(image.size());
    file[15] = file[16] = file[17] = 0;
    plat::CursorImage out;
    ASSERT_TRUE(Read(file + image, out));
    EXPECT_EQ(out.argb[0], 0x80112233u);
    EXPECT_EQ(out.argb[1], 0x00445566u);
}

// Each fault makes the file unreadable; none may read outside it.
TEST(CursorFile, RefusesWhatDoesNotFit) {
    const std::string good = Cur(4, 4, 1, 1);
    // Offsets added to 22 fall in the image header: width at 4, doubled height at 8, depth at 14,
    // compression at 16. Setting byte 5 to 0x40 turns width 4 into 0x4004, and the height 7 is odd
    // where 4 rows need 8.
    const std::pair<const char*, std::function<void(std::string&)>> faults[] = {
        {"empty", [](std::string& f) { f.clear(); }},
        {"cut directory", [](std::string& f) { f.resize(10); }},
        {"not a cursor", [](std::string& f) { f[2] = 3; }},
        {"no entries", [](std::string& f) { f[4] = 0; }},
        {"entries past the end", [](std::string& f) { f[4] = '\xFF'; f[5] = '\xFF'; }},
        {"offset past the end", [](std::string& f) { f[19] = 0x10; }},
        {"size past the end", [](std::string& f) { f[16] = 0x10; }},
        {"cut rows", [](std::string& f) { f.resize(f.size() - 20); }},
        {"huge width", [](std::string& f) { f[22 + 5] = 0x40; }},
        {"negative height", [](std::string& f) { f[22 + 11] = '\x80'; }},
        {"odd height", [](std::string& f) { f[22 + 8] = 7; }},
        {"compressed", [](std::string& f) { f[22 + 16] = 1; }},
        {"bad depth", [](std::string& f) { f[22 + 14] = 7; }},
        {"header past the image", [](std::string& f) { f[22 + 1] = 0x40; }},
    };
    for (const auto& [name, fault] : faults) {
        std::string file = good;
        fault(file);
        plat::CursorImage out;
        EXPECT_FALSE(Read(file, out)) << name;
    }
    const std::string ani = cursorfiles::Ani(good);
    // The first chunk starts at 12 with its size at 16, so 0x7F claims 127 bytes instead of 36.
    // The list after it starts at 12 + 8 + 36 = 56, and its type is 8 further on.
    const std::pair<const char*, std::function<void(std::string&)>> aniFaults[] = {
        {"chunk past the end", [](std::string& f) { f[16] = '\x7F'; }},
        {"no frame list", [](std::string& f) { f[12 + 8 + 36 + 8] = 'x'; }},
        {"cut", [](std::string& f) { f.resize(f.size() / 2); }},
    };
    for (const auto& [name, fault] : aniFaults) {
        std::string file = ani;
        fault(file);
        plat::CursorImage out;
        EXPECT_FALSE(Read(file, out)) << name;
    }
}

} // namespace
