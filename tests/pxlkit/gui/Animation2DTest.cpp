/*
 * Writes small FLC and GIF files into a temporary directory and plays them through
 * CPxl2DAnimation, one surface that shows one frame at a time, and CAnimation, which keeps a list
 * of surfaces for every file added. The pictures are a few pixels wide so that a frame's whole
 * content fits in a short string or vector. Decodes() counts the frames unpacked and so shows
 * which path a seek took.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/gui/Animation2D.h"
#include "support/TempDir.h"
#include "tools/world/FlcFiles.h"
#include "tools/world/PictureFiles.h"

namespace {

using world::pic::Bytes;

// The same colours as palette entries 1 and 2 of the FLC below: (10, 10, 10) and (200, 0, 0).
constexpr uint32_t kGrey = 0x0A0A0A, kRed = 0xC80000;

// Eight frames of 8 x 1: frame 0 fills the line grey, frame i > 0 turns
// pixel i red on top of what is there.
Bytes EightFrameFlc() {
    namespace flc = world::flc;
    std::vector<Bytes> frames;
    frames.push_back(flc::Frame({flc::Colours(4, 0, {{0, 0, 0}, {10, 10, 10}, {200, 0, 0}}), flc::ByteRun(1, 8, 1)}));
    for (int i = 1; i < 8; ++i) {
        // A delta chunk touches only its own pixel, so a frame is right only on top of all earlier
        // ones: frame 3 needs 0, 1 and 2 and then shows gRRRgggg. The last byte pushed is palette
        // index 2, the red.
        Bytes d;
        flc::Le16(d, 0);  // first line
        flc::Le16(d, 1);  // lines
        for (uint8_t v : {uint8_t(1), uint8_t(i), uint8_t(1), uint8_t(2)}) d.push_back(v);  // one packet: skip i, one pixel
        frames.push_back(flc::Frame({flc::Chunk(12, d)}));
    }
    return flc::File(0xAF12, 8, 1, frames);
}

// Frame f of a 3 x 1 GIF holds the indices f + 1, f + 2, f + 3.
Bytes ThreeFrameGif() {
    std::vector<std::vector<uint8_t>> frames;
    for (uint8_t f = 0; f < 3; ++f) frames.push_back({uint8_t(f + 1), uint8_t(f + 2), uint8_t(f + 3)});
    std::vector<uint32_t> greys;
    // Entry i is the grey of level i.
    for (uint32_t i = 0; i < 256; ++i) greys.push_back(i * 0x010101u);
    return world::pic::AnimatedGif(3, 1, frames, greys, 8);
}

class Animation2DTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        CPxlFile::InitFiles();
    }
    void TearDown() override {
        // Reverse order of SetUp: the window goes while the file system is still up.
        WindowFixture::TearDown();
        CPxlFile::EndFiles();
    }
    static void Write(const std::string& path, const Bytes& b) { TempWorkDir::Write(path, std::string(b.begin(), b.end())); }
    static std::string Line(CPxlSurface& s) {
        std::string out;
        for (int x = 0; x < s.Width(); ++x) out += (s.GetPixel(x, 0) & 0xFFFFFF) == kRed ? 'R' : (s.GetPixel(x, 0) & 0xFFFFFF) == kGrey ? 'g' : '?';
        return out;
    }
    // As a member it is built before SetUp and destroyed after TearDown, so the directory is there
    // during both.
    TempWorkDir dir;
};

} // namespace

TEST_F(Animation2DTest, FlcFramesDecodeForwardAndReplayFromTheFirstToGoBack) {
    Write("walk.flc", EightFrameFlc());
    struct Case {
        unsigned target;
        uint32_t decodes;  // frames decoded from standing at frame 5
        int shown;
        const char* line;
    };
    const Case cases[] = {
        {3, 4, 3, "gRRRgggg"},  // 0, 1, 2, 3
        {7, 2, 7, "gRRRRRRR"},  // 6, 7
        {5, 0, 5, "gRRRRRgg"},
        {8, 1, 0, "gggggggg"},  // the frame count stands for frame 0
    };
    // A new animation for each case, so each seek starts at frame 5. Going back means frame 0
    // again and all deltas up to the target; going forward decodes only the frames in between.
    for (const Case& c : cases) {
        CPxl2DAnimation a;
        ASSERT_TRUE(a.Add("walk.flc", 0, kNoColorKey, false));
        EXPECT_EQ(a.Depth(), kDepth32);
        a.GetFrame(5);
        const uint32_t before = a.Decodes();
        a.GetFrame(c.target);
        EXPECT_EQ(a.Decodes() - before, c.decodes) << c.target;
        EXPECT_EQ(a.NumActualFrame(), c.shown) << c.target;
        EXPECT_EQ(Line(a), c.line) << c.target;
    }
}

TEST_F(Animation2DTest, GifFramesDecodeFromTheirOwnPositionsAndWrap) {
    Write("count.gif", ThreeFrameGif());
    CPxl2DAnimation a;
    // The name's capitals differ from the file's. With true as the last argument the pixels stay
    // palette indices, which GetPixel returns below.
    ASSERT_TRUE(a.Add("count.GIF", 0, kNoColorKey, true));
    EXPECT_EQ(a.Depth(), kDepth8);  // whatever the screen's depth
    EXPECT_EQ(a.NumFrames(), 3);
    auto indices = [&a] { return std::vector<uint32_t>{a.GetPixel(0, 0), a.GetPixel(1, 0), a.GetPixel(2, 0)}; };
    EXPECT_EQ(indices(), (std::vector<uint32_t>{1, 2, 3}));
    a.GetFrame(2);
    EXPECT_EQ(indices(), (std::vector<uint32_t>{3, 4, 5}));
    a.GetFrame(1);
    EXPECT_EQ(indices(), (std::vector<uint32_t>{2, 3, 4}));
    const uint32_t decodes = a.Decodes();
    a.GetFrame(1);
    EXPECT_EQ(a.Decodes(), decodes);  // the shown frame is not decoded again
    a.IncNumActualFrame();
    a.IncNumActualFrame();
    EXPECT_EQ(a.NumActualFrame(), 0);
    EXPECT_EQ(indices(), (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(Animation2DTest, BadNamesAndFilesLeaveTheAnimationAsItWasOrEmpty) {
    Write("count.gif", ThreeFrameGif());
    Write("broken.gif", Bytes{'G', 'I', 'F', '8', '9', 'a', 3, 0});
    CPxl2DAnimation a;
    ASSERT_TRUE(a.Add("count.gif", 0, kNoColorKey, false));
    // The extension is judged before the disk is touched: count.bmp does not exist, yet it gives
    // false instead of an exception, and the GIF loaded before stays.
    EXPECT_FALSE(a.Add("count.bmp", 0, kNoColorKey, false));
    EXPECT_EQ(a.GetKind(), CPxl2DAnimation::kGif);
    EXPECT_EQ(a.NumFrames(), 3);
    // Here the extension is accepted, so the old animation is already gone when the header turns
    // out to be cut short.
    EXPECT_FALSE(a.Add("broken.gif", 0, kNoColorKey, false));
    EXPECT_EQ(a.GetKind(), CPxl2DAnimation::kNone);
    EXPECT_FALSE(a.Created());
    a.GetFrame(1);  // an empty animation is returned as it is
    EXPECT_FALSE(a.Created());
    try {
        a.Add("missing.flc", 0, kNoColorKey, false);
        FAIL() << "a missing file throws";
    } catch (const CPxlException& e) {
        EXPECT_EQ(e.code, kPxlErrorFileNotFound);
        EXPECT_STREQ(static_cast<const char*>(e.text), "missing.flc");
    }
}

TEST_F(Animation2DTest, AnAnimationLoadsMasksOnlyForFlagsExactly0x40) {
    Write("run.gif", ThreeFrameGif());
    Write("run_alpha.gif", ThreeFrameGif());
    CAnimation empty(1);
    empty.LoadNow();
    EXPECT_FALSE(empty.IsLoaded());

    CAnimation plain(2);
    // The flags are compared as a whole: 0x41 contains the bit 0x40 and still loads no masks,
    // although run_alpha.gif is there. With exactly 0x40 the mask file is found by putting _alpha
    // before the extension.
    ASSERT_TRUE(plain.Add("run.gif", 0x41, true));
    EXPECT_TRUE(plain.IsLoaded());
    EXPECT_EQ(plain.AnimsParc().count, 1);
    EXPECT_EQ(plain.AnimsParc().items[0].Get()->count, 3);
    EXPECT_EQ(plain.AnimsMask().count, 0);

    CAnimation masked(3);
    ASSERT_TRUE(masked.Add("run.gif", 0x40, true));
    ASSERT_EQ(masked.AnimsMask().count, 1);
    const CPxlSurfaceList& masks = *masked.AnimsMask().items[0].Get();
    ASSERT_EQ(masks.count, 3);
    EXPECT_EQ(masks.items[0]->Depth(), kDepth8);
}

TEST_F(Animation2DTest, LoadingAgainAfterAHalfFailedLoadAddsOnlyTheMissingLists) {
    Write("a.gif", ThreeFrameGif());
    Write("b.gif", Bytes{'G', 'I', 'F', '8', '9', 'a', 3, 0});
    CAnimation anim(0);
    anim.Add("a.gif", 0, false);
    anim.Add("b.gif", 0, false);
    // A damaged file stops the load as a missing one does.
    EXPECT_THROW(anim.LoadNow(), CPxlException);
    EXPECT_EQ(anim.AnimsParc().count, 1);
    EXPECT_FALSE(anim.IsLoaded());
    Write("b.gif", ThreeFrameGif());
    EXPECT_TRUE(anim.LoadNow());
    // Two and not three: the second call skipped a.gif and loaded b.gif alone.
    EXPECT_EQ(anim.AnimsParc().count, 2);
    EXPECT_TRUE(anim.IsLoaded());
}
