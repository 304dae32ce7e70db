#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/RunLog.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/graphics2d/ColorTables.h"
#include "pxlkit/graphics2d/PxlPaleta.h"
#include "pxlkit/graphics2d/Surface.h"
#include "tools/world/PictureFiles.h"

namespace {

long FileSize(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return -1;
    std::fseek(f, 0, SEEK_END);
    const long n = std::ftell(f);
    std::fclose(f);
    return n;
}

// A palette of a grey ramp in 0-127 and saturated colours above.
void LoadTestPalette() {
    tagPALETTEENTRY bgr[256];
    for (int i = 0; i < 128; ++i) {
        const uint8_t v = static_cast<uint8_t>(i * 2);
        bgr[i] = {v, v, v, 0};  // blue, green, red
    }
    for (int i = 128; i < 256; ++i) bgr[i] = {128, static_cast<uint8_t>((i - 128) * 2 + 1), 255, 0};
    bgr[249] = {0, 0, 255, 0};  // pure red
    bgr[250] = {0, 255, 0, 0};
    bgr[200] = {255, 0, 0, 0};  // pure blue
    gPaleta.LoadPal(bgr);
}

class LookupTables : public testing::Test {
protected:
    void SetUp() override {
        mkdir("dat", 0755);
        std::remove("dat/gfxlut.ind");
        LoadTestPalette();
    }
};

TEST_F(LookupTables, IndexTableIsBuiltCachedAndReused) {
    CPxlSurface::InitTabs("gfxlut", nullptr, false);
    EXPECT_EQ(hiCol565ToInd[0][0], 0);
    EXPECT_EQ(hiCol565ToInd[0][0xF800], 249);
    EXPECT_EQ(hiCol565ToInd[0][0x07E0], 250);
    EXPECT_EQ(hiCol565ToInd[0][0x001F], 200);
    EXPECT_EQ(hiCol565ToInd[0][Pos565(100, 100, 100)], 50);
    EXPECT_EQ(FileSize("dat/gfxlut.ind"), 131072);

    // The file is what later starts read: change one byte and see it come back.
    std::vector<uint8_t> file(131072);
    FILE* f = std::fopen("dat/gfxlut.ind", "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fread(file.data(), 1, file.size(), f), file.size());
    std::fclose(f);
    EXPECT_EQ(file[0xF800], 249);
    file[0x1234] = 77;
    file[65536 + 0x1234] = 78;
    ASSERT_TRUE(world::pic::WriteFile("dat/gfxlut.ind", file));
    CPxlSurface::InitTabs("gfxlut", nullptr, false);
    EXPECT_EQ(hiCol565ToInd[0][0x1234], 77);
    EXPECT_EQ(hiCol565ToInd[1][0x1234], 78);
}

// A table that cannot be written is named with the reason in the run log,
// leaves no file, and the tables in memory serve.
TEST_F(LookupTables, ATableThatCannotBeWrittenIsNamed) {
    mkdir("dat/gfxlut.ind.tmp", 0755);
    ASSERT_TRUE(plat::OpenRunLog("run.log"));
    CPxlSurface::InitTabs("gfxlut", nullptr, false);
    plat::CloseRunLog();
    rmdir("dat/gfxlut.ind.tmp");
    EXPECT_EQ(hiCol565ToInd[0][0xF800], 249);
    EXPECT_EQ(FileSize("dat/gfxlut.ind"), -1);
    std::string log(4096, '\0');
    FILE* f = std::fopen("run.log", "rb");
    ASSERT_NE(f, nullptr);
    log.resize(std::fread(log.data(), 1, log.size(), f));
    std::fclose(f);
    std::remove("run.log");
    EXPECT_EQ(log, "table not written dat/gfxlut.ind: Is a directory\n");
}

TEST_F(LookupTables, ShortCacheIsMadeAgain) {
    ASSERT_TRUE(world::pic::WriteFile("dat/gfxlut.ind", std::vector<uint8_t>(1000, 9)));
    CPxlSurface::InitTabs("gfxlut", nullptr, false);
    EXPECT_EQ(hiCol565ToInd[0][0xF800], 249);
    EXPECT_EQ(FileSize("dat/gfxlut.ind"), 131072);
}

TEST_F(LookupTables, DitherPartnerAveragesToTheColour) {
    CPxlSurface::InitTabs("gfxlut", nullptr, false);
    // Grey 101 lies between entries 50 (100) and 51 (102): the pair straddles it.
    const uint32_t c = Pos565(101, 101, 101);
    const int a = hiCol565ToInd[0][c], b = hiCol565ToInd[1][c];
    EXPECT_NE(a, b);
    EXPECT_EQ(a + b, 50 + 51);
}

TEST_F(LookupTables, CallerBufferSuppliesOrReceivesTheTable) {
    std::vector<uint8_t> buffer(65536);
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<uint8_t>(i * 7);
    CPxlSurface::InitTabs("", buffer.data(), false);
    EXPECT_EQ(hiCol565ToInd[0][1000], static_cast<uint8_t>(7000));
    EXPECT_EQ(0, std::memcmp(hiCol565ToInd[0], hiCol565ToInd[1], 65536));

    std::vector<uint8_t> out(65536, 0xCC);
    CPxlSurface::InitTabs("", out.data(), true);
    EXPECT_EQ(out[0xF800], 249);
    EXPECT_EQ(0, std::memcmp(hiCol565ToInd[0], hiCol565ToInd[1], 65536));
}

// The table's searches answer as GetColorIndex, walking the colours from
// white down with each answer the next one's hint, also where entries tie:
// the hint kept, else the highest of the equals.
void ExpectTheNearestEntryRule(const tagPALETTEENTRY (&bgr)[256]) {
    gPaleta.LoadPal(bgr);
    std::remove("dat/gfxlut.ind");
    CPxlSurface::InitTabs("gfxlut", nullptr, false);
    const tagPALETTEENTRY* pal = gPaleta.Entries();
    int hint = -1;
    for (int c = 65535; c >= 0; --c) {
        const tagPALETTEENTRY colour =
            c == 0 ? tagPALETTEENTRY{0, 0, 0, 0}
                   : tagPALETTEENTRY{static_cast<uint8_t>(((c >> 11) << 3) + 4),
                                     static_cast<uint8_t>((((c >> 5) & 63) << 2) + 2),
                                     static_cast<uint8_t>(((c & 31) << 3) + 4), 0};
        const int index = GetColorIndex(colour, pal, 256, hint);
        ASSERT_EQ(hiCol565ToInd[0][c], index) << c;
        const tagPALETTEENTRY& p = pal[index];
        const auto twice = [](int own, int got) { return static_cast<uint8_t>(std::clamp(2 * own - got, 0, 255)); };
        const tagPALETTEENTRY partner = {twice(colour.peRed, p.peRed), twice(colour.peGreen, p.peGreen),
                                         twice(colour.peBlue, p.peBlue), 0};
        ASSERT_EQ(hiCol565ToInd[1][c], GetColorIndex(partner, pal, 256, index)) << c;
        hint = index;
    }
}

TEST_F(LookupTables, IndexTableFollowsTheNearestEntryRuleThroughTies) {
    tagPALETTEENTRY bgr[256];
    // Below 128 each colour four times over (i, i + 32, i + 64, i + 96).
    for (int i = 0; i < 256; ++i) {
        const uint8_t v = static_cast<uint8_t>((i % 32) * 8);
        bgr[i] = i < 128 ? tagPALETTEENTRY{v, static_cast<uint8_t>(255 - v), 40, 0}
                         : tagPALETTEENTRY{static_cast<uint8_t>(i), v, static_cast<uint8_t>(255 - i), 0};
    }
    ExpectTheNearestEntryRule(bgr);
    // Each colour twice (i, i + 128), its green and blue those of table
    // colours and its red halfway between two: a colour ties entries that
    // differ from it in red alone, at the same red and on both sides.
    for (int i = 0; i < 256; ++i) {
        const int k = i % 128;
        bgr[i] = {static_cast<uint8_t>(4 + 32 * (k / 16 % 8)), static_cast<uint8_t>(2 + 16 * (k / 16 % 8)),
                  static_cast<uint8_t>(8 * (k % 16)), 0};
    }
    ExpectTheNearestEntryRule(bgr);
}

TEST_F(LookupTables, BlendAndBrightnessTables) {
    CPxlSurface::InitTabs("gfxlut", nullptr, false);
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(tabBrights[128][b], b);
        EXPECT_EQ(tabBrights[0][b], 0);  // black
    }
    EXPECT_EQ(tabBrights[255][50], hiCol565ToInd[0][Pos565(255, 255, 255)]);
    EXPECT_EQ(tabBlend[249][249], 249);
    EXPECT_EQ(tabBlend[50][50], 50);
    // One eighth of grey 254 over black is 31, found through the 5-6-5 cell
    // whose middle is (28, 30, 28): grey 28 at entry 14.
    EXPECT_EQ(tabBlend[127][0], 14);
    EXPECT_EQ(FileSize("dat/aliasing.dat"), 8192);
}

} // namespace

namespace {

// The aliasing table is learnt once per process, so each case runs in a fresh
// child process.
class AliasingTable : public testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    // Learns from the sample file and exits 0 when the written table passes
    // `check`; `found` is a table file there at the start.
    template <class Check>
    static void LearnAndExit(const world::pic::Bytes& sample, Check check,
                             const std::optional<world::pic::Bytes>& found = std::nullopt) {
        mkdir("dat", 0755);
        std::remove("dat/aliasing.dat");
        if (found) world::pic::WriteFile("dat/aliasing.dat", *found);
        world::pic::WriteFile("letras.bmp", sample);
        CMemoryDevice device;
        gDeviceActual = &device;
        LoadTestPalette();
        CPxlSurface::InitTabs("", std::vector<uint8_t>(65536).data(), false);
        std::vector<uint8_t> table(8192);
        FILE* f = std::fopen("dat/aliasing.dat", "rb");
        const bool read = f && std::fread(table.data(), 1, table.size(), f) == table.size() && std::fgetc(f) == EOF;
        if (f) std::fclose(f);
        gDeviceActual = nullptr;
        std::exit(read && check(table) ? 0 : 1);
    }
};

TEST_F(AliasingTable, UniformWhiteSampleLearnsOnlyTheFullPattern) {
    // 8 x 8 white in 5-6-5: every byte is 255; 60 centres, each counted four times,
    // the counts starting at 1: 255 * 240 / 241.
    EXPECT_EXIT(LearnAndExit(world::pic::Bmp(8, 8, 24, std::vector<uint32_t>(64, 0xFFFFFF)),
                             [](const std::vector<uint8_t>& t) {
                                 int others = 0;
                                 for (int g = 0; g < 0x1FFF; ++g) others += t[g] != 0;
                                 return t[0x1FFF] == 253 && others == 0;
                             }),
                testing::ExitedWithCode(0), "");
}

TEST_F(AliasingTable, ATableFileCutShortIsLearntAgain) {
    // An empty file and one of 100 bytes: the table is learnt from the sample
    // and written whole, as for a missing file.
    for (const size_t size : {size_t{0}, size_t{100}})
        EXPECT_EXIT(LearnAndExit(world::pic::Bmp(8, 8, 24, std::vector<uint32_t>(64, 0xFFFFFF)),
                                 [](const std::vector<uint8_t>& t) { return t[0x1FFF] == 253; },
                                 world::pic::Bytes(size, 7)),
                    testing::ExitedWithCode(0), "")
            << size;
}

TEST_F(AliasingTable, MissingOrTinySampleWritesZeros) {
    EXPECT_EXIT(LearnAndExit(world::pic::Bmp(4, 4, 24, std::vector<uint32_t>(16, 0xFFFFFF)),
                             [](const std::vector<uint8_t>& t) {
                                 for (uint8_t v : t)
                                     if (v) return false;
                                 return true;
                             }),
                testing::ExitedWithCode(0), "");
}

TEST_F(AliasingTable, MixedSampleStaysInsideThePixels) {
    std::vector<uint32_t> px(23 * 11);
    for (size_t i = 0; i < px.size(); ++i) px[i] = (i * 2654435761u) & 0xFFFFFF;
    EXPECT_EXIT(LearnAndExit(world::pic::Bmp(23, 11, 24, px), [](const std::vector<uint8_t>&) { return true; }),
                testing::ExitedWithCode(0), "");
}

} // namespace
