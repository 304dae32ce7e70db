#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "WindowFixture.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/PxlFile.h"
#include "tools/world/FlcFiles.h"
#include "tools/world/PictureFiles.h"
#include "support/TempDir.h"

namespace {

class ImageRowsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        CPxlFile::InitFiles();
        for (CPxlSurface& s : pictures) s.Create(2, 2, kDepth32, 0, kNoColorKey);
    }
    void TearDown() override {
        WindowFixture::TearDown();
        CPxlFile::EndFiles();
    }
    static void WriteBmp(const std::string& path, int w, int h) {
        const world::pic::Bytes b = world::pic::Bmp(w, h, 24, std::vector<uint32_t>(static_cast<size_t>(w * h), 0x123456));
        TempWorkDir::Write(path, std::string(b.begin(), b.end()));
    }
    TempWorkDir dir;
    CPxlSurface pictures[3];
};

} // namespace

TEST_F(ImageRowsTest, ARowAnimatesByTheDurationOfTheFrameItLeaves) {
    OnTimer<CPxlDialog> d;
    d.Create(main, CRectangulo(10, 10, 50, 50), "", 0, 0, CColor(0u), CColor(0u));
    const int16_t durations[] = {100, 200, 300};
    for (int i = 0; i < 3; ++i) d.SetImage(pictures[i], 0, 0, durations[i], -1);
    Update();  // the first paint lets the row run
    const uint32_t t = plat::TimeGetTime();
    ASSERT_TRUE(d.Play());
    std::vector<std::pair<uint32_t, int>> shown;
    d.SetTimer(1, 1);
    d.action = [&] {
        if (shown.empty() || shown.back().second != d.ActFrame()) shown.emplace_back(plat::TimeGetTime() - t, d.ActFrame());
        if (plat::TimeGetTime() - t > 400) d.EndModal(1);
    };
    d.RunModal(0);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1].second, 1);
    EXPECT_EQ(shown[2].second, 2);
    EXPECT_EQ(shown[3].second, 0);
    EXPECT_NEAR(shown[1].first, 20, 6);  // the clock starts at the first tick, frame 1 at the next
    EXPECT_NEAR(shown[2].first - shown[1].first, 100, 11);
    EXPECT_NEAR(shown[3].first - shown[2].first, 200, 11);
    EXPECT_EQ(d.TimesAnimated(), 1);
    EXPECT_EQ(d.TimesAnimated(), 0);
    EXPECT_TRUE(d.IsPlaying());
    d.Stop();
    EXPECT_EQ(d.ActFrame(), 0);
}

TEST_F(ImageRowsTest, AStillPictureAndItsMaskLoadAtTheFirstLookup) {
    CPxlWindow w;
    w.Create(main, CRectangulo(0, 0, 10, 10), "", 0, 0, CColor(0u), CColor(0u));
    w.SetImage("dat\\boton.bmp", 0, 0x40, 50, 0);
    // Nothing was read: the files written now are the ones the lookup finds.
    WriteBmp("dat/boton.bmp", 4, 3);
    WriteBmp("dat/boton_ALPHA.bmp", 5, 6);
    CPxlSurface* picture = w.Image(0);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 4);
    ASSERT_NE(w.ImageMask(0), nullptr);
    EXPECT_EQ(w.ImageMask(0)->Height(), 6);
    std::filesystem::remove("dat/boton.bmp");
    EXPECT_EQ(w.Image(0), picture);  // loaded once
}

TEST_F(ImageRowsTest, FourRowLookupsFallBackToTheCurrentRow) {
    CPxlWindow w;
    w.Create(main, CRectangulo(0, 0, 10, 10), "", 0, 0, CColor(0u), CColor(0u));
    w.SetImage(pictures[0], 2, 0, 50, -1);
    w.SetImage(pictures[1], 2, 0, 50, -1);
    ASSERT_TRUE(w.HaveImage(2));
    w.SetActFrame(1);
    EXPECT_EQ(w.Image(4, 0, -1, -1), &pictures[1]);
    // A surface placed as frame 5 leaves frames 0 to 4 empty.
    w.SetImage(pictures[2], 3, 0, 50, 5);
    EXPECT_EQ(w.images[3].count, 6);
    w.SetActFrame(0);
    EXPECT_FALSE(w.HaveImage(3));
    w.actFrame = 5;
    EXPECT_TRUE(w.HaveImage(3));
}

TEST_F(ImageRowsTest, GifRowsTakeTheirMasksAndDropTheExtraOnes) {
    const std::vector<uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    const world::pic::Bytes one = world::pic::Gif(3, 2, std::vector<uint8_t>(6, 1), palette);
    TempWorkDir::Write("anim/run.gif", std::string(one.begin(), one.end()));
    // The mask file holds two frames; the row got one.
    world::pic::Bytes two = one;
    two.pop_back();
    two.push_back(0x2C);
    for (uint32_t v : {0u, 0u, 3u, 2u}) world::pic::Put16(two, v);
    two.push_back(0);
    two.push_back(2);
    const world::pic::Bytes data = world::pic::Lzw(std::vector<uint8_t>(6, 2), 2);
    two.push_back(static_cast<uint8_t>(data.size()));
    two.insert(two.end(), data.begin(), data.end());
    two.push_back(0);
    two.push_back(0x3B);
    TempWorkDir::Write("anim/run_ALPHA.GIF", std::string(two.begin(), two.end()));
    CPxlWindow w;
    w.Create(main, CRectangulo(0, 0, 10, 10), "", 0, 0, CColor(0u), CColor(0u));
    w.SetImage(pictures[0], 1, 0, 50, -1);
    w.SetImage("anim\\run.gif", 1, 0x40, 80, -1);
    ASSERT_EQ(w.images[1].count, 2);
    EXPECT_EQ(w.images[1].items[1].image.Get()->Width(), 3);
    EXPECT_NE(w.images[1].items[1].mask.Get(), nullptr);
    EXPECT_EQ(w.images[1].items[1].duration, 80);
    EXPECT_EQ(w.images[1].items[0].mask.Get(), nullptr);
    // A missing animation is an error; a name too long for the record is refused.
    EXPECT_THROW(w.SetImage("anim\\none.gif", 1, 0, 50, -1), CPxlException);
    w.SetImage(std::string(130, 'a').append(".bmp").c_str(), 1, 0, 50, -1);
    EXPECT_EQ(w.images[1].count, 2);
}

TEST_F(ImageRowsTest, DamagedFilesAndEmptyDurationsEndCleanly) {
    OnTimer<CPxlDialog> d;
    d.Create(main, CRectangulo(0, 0, 10, 10), "", 0, 0, CColor(0u), CColor(0u));
    // An animation whose header promises 40 frames and holds two.
    using namespace world::flc;
    Bytes flc = File(0xAF12, 2, 1, {Frame({Colours(4, 1, {{255, 0, 0}}), ByteRun(1, 2, 1)}), Frame({ByteRun(1, 2, 1)})});
    flc[6] = 40;
    TempWorkDir::Write("anim/cut.flc", std::string(flc.begin(), flc.end()));
    d.SetImage("anim\\cut.flc", 1, 0, 50, -1);
    EXPECT_EQ(d.images[1].count, 2);
    // A GIF cut inside its picture data is a damaged file: it throws as a
    // missing one does, and the row gets no frame.
    world::pic::Bytes gif = world::pic::Gif(3, 2, {0, 1, 2, 3, 0, 1}, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF});
    gif.resize(gif.size() - 4);
    TempWorkDir::Write("anim/cut.gif", std::string(gif.begin(), gif.end()));
    EXPECT_THROW(d.SetImage("anim\\cut.gif", 3, 0, 50, -1), CPxlException);
    EXPECT_EQ(d.images[3].count, 0);
    // A missing still picture shows the loader's 1 x 1 surface.
    d.SetImage("dat\\none.bmp", 2, 0, 50, 0);
    ASSERT_NE(d.Image(2), nullptr);
    EXPECT_EQ(d.Image(2)->Width(), 1);
    // Durations of 0 and less still move the clock on.
    d.SetImage(pictures[0], 0, 0, 0, -1);
    d.SetImage(pictures[1], 0, 0, -5, -1);
    ASSERT_TRUE(d.HaveImage(0));
    Update();
    ASSERT_TRUE(d.Play());
    d.SetTimer(1, 50);
    d.action = [&] { d.EndModal(1); };
    d.RunModal(0);
    EXPECT_GT(d.TimesAnimated(), 0);
}
