/*
 * Checks the surface that can also hold a video player: which loader a file's ending picks, what
 * assignment carries over, and what the player answers with no stream. Ordinary pictures load as
 * usual, while video files are always refused. Each test gets a memory device of its own through
 * the global pointer and a few tiny files written to a folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

#include "SurfaceColours.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/graphics2d/SurfaceVideo.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "tools/world/PictureFiles.h"

namespace {

class SurfaceVideoFixture : public testing::Test {
protected:
    void SetUp() override {
        gDeviceActual = &device;
        PxlSetDepth(32);
        mkdir("vidtest", 0755);
        world::pic::WriteFile("vidtest/pic.bmp", world::pic::Bmp(3, 2, 24, kSurfaceColours));
        world::pic::WriteFile("vidtest/pic.gif", world::pic::Gif(3, 2, {1, 2, 3, 4, 0, 5}, kSurfacePalette, {}, 3));
        world::pic::WriteFile("vidtest/pic.jpg", world::pic::Jpeg(3, 2, kSurfaceColours));
        world::pic::WriteFile("vidtest/pic.qim", {1, 2, 3});
        // Real headers do not matter: a video never loads.
        world::pic::WriteFile("vidtest/clip.avi", {'R', 'I', 'F', 'F'});
        // Stored with a capital ending but asked for as CLIP.mpg, so neither finding the file nor
        // judging its ending may depend on case.
        world::pic::WriteFile("vidtest/clip.MPG", {0, 0, 1, 0xBA});
        world::pic::WriteFile("vidtest/notes.txt", {'h', 'i'});
    }
    void TearDown() override { gDeviceActual = nullptr; }

    CMemoryDevice device;
};

TEST_F(SurfaceVideoFixture, EndingChoosesTheLoaderAndTheKeyIsAlwaysConverted) {
    struct Case {
        const char* file;
        int flags;
        bool result;
        int width, height;
        uint32_t depth;
    };
    // Each surface starts as 4 x 4 at 24 bits, so a loader that is not run
    // leaves it so; a missing file gives 1 x 1 at the screen depth.
    const Case cases[] = {
        {"vidtest\\pic.bmp", 0, true, 3, 2, 16},     {"vidtest\\PIC.BMP", 4, true, 3, 2, 8},
        {"vidtest\\pic.gif", 0, true, 3, 2, 16},     {"vidtest\\pic.jpg", 0, true, 3, 2, 16},
        {"vidtest\\pic.qim", 0, true, 4, 4, 24},     {"vidtest\\clip.avi", 0, false, 4, 4, 24},
        {"vidtest\\CLIP.mpg", 0, false, 4, 4, 24},   {"vidtest\\notes.txt", 0, false, 4, 4, 24},
        {"vidtest\\nothere.bmp", 0, false, 1, 1, 32}, {"vidtest\\nothere.avi", 0, false, 1, 1, 32},
    };
    for (const Case& c : cases) {
        CPxlSurfaceVideo s;
        ASSERT_TRUE(s.Create(4, 4, 24, 0, kNoColorKey));
        EXPECT_EQ(s.Create(c.file, c.flags, 0x00FF00FF, 16), c.result) << c.file;
        EXPECT_EQ(s.Width(), c.width) << c.file;
        EXPECT_EQ(s.Height(), c.height) << c.file;
        EXPECT_EQ(s.Depth(), c.depth) << c.file;
        EXPECT_EQ(s.ColorKey(), 0xF81Fu) << c.file;  // for depth code 16, whatever the surface's depth
        EXPECT_FALSE(s.Locked()) << c.file;
    }
}

TEST_F(SurfaceVideoFixture, CreateVideoAlwaysFails) {
    CPxlSurfaceVideo s;
    // The file exists, so the refusal is not due to a missing one, and no surface is left behind.
    EXPECT_FALSE(s.CreateVideo("vidtest\\clip.avi", 0, kNoColorKey, 16));
    EXPECT_FALSE(s.Created());
}

TEST_F(SurfaceVideoFixture, AssignmentCopiesOnlyThePlayerState) {
    CPxlSurfaceVideo a;
    ASSERT_TRUE(a.Create(1, 1, 16, 0, kNoColorKey));
    a.Video().SetState(CPxlVideo::kStoppedEarly);
    CPxlSurfaceVideo b;
    // Size, depth and key all differ from those of a, so any of them copied by mistake would show.
    ASSERT_TRUE(b.Create(4, 3, 24, 0, 0x123456));
    const TSurfHandle handle = b.Handle();
    // The handle must not be copied, or two surfaces would own and release the same one.
    b = a;
    EXPECT_EQ(b.Video().GetState(), CPxlVideo::kStoppedEarly);
    EXPECT_EQ(b.Handle(), handle);
    EXPECT_EQ(b.Width(), 4);
    EXPECT_EQ(b.Depth(), 24u);
    EXPECT_EQ(b.ColorKey(), 0x123456u);
    EXPECT_NE(a.Handle(), b.Handle());
}

TEST(IdleVideoPlayer, NeverPlaysAndReadsZeroPositions) {
    CPxlVideo v;
    // Starts from a value other than zero, so the check proves that the call wrote the 0. The
    // variables below start at -1 for the same reason.
    int64_t position = -7;
    EXPECT_FALSE(v.IsPlaying(&position));
    EXPECT_EQ(position, 0);
    // The position is optional, and null must be accepted.
    EXPECT_FALSE(v.IsPlaying(nullptr));
    int64_t current = -1, stop = -1;
    EXPECT_EQ(v.GetCurrentPosition(current), kVideoNoStream);
    EXPECT_EQ(current, 0);
    EXPECT_EQ(v.GetPositions(current, stop), kVideoNoStream);
    EXPECT_EQ(stop, 0);
    // Without a stream every operation answers 1, the missing-object code.
    EXPECT_EQ(kVideoNoStream, 1);
    EXPECT_EQ(v.ResetDefaults(), kVideoNoStream);
    EXPECT_EQ(v.Play(), kVideoNoStream);
    EXPECT_EQ(v.GetRate(), 0.0);
}

} // namespace
