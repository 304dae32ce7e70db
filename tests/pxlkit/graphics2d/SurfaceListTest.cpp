/*
 * Loads GIF, BMP, FLC and QIM files into surface lists and checks how many entries are appended,
 * in what order and with which pixels. The inputs are built byte by byte in a temporary folder,
 * some whole and some cut short or given a false count. Damage is also checked through the global
 * record kept by plat, which the test clears before and after use. The last tests cover saving an
 * empty list and destroying one with gaps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Depth32Fixture.h"
#include "platform/FileSystem.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/SurfaceList.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "tools/world/FlcFiles.h"
#include "tools/world/PictureFiles.h"
#include "support/TempDir.h"

namespace {

// A GIF with one full-size frame per index list, all with the same palette.
world::pic::Bytes AnimatedGif(int w, int h, const std::vector<std::vector<uint8_t>>& frames,
                           const std::vector<uint32_t>& palette) {
    // Starts from a complete one-frame GIF, takes off its end mark, appends an image block for
    // each further frame and puts the mark back. At least one frame is needed, since frames[0] is
    // read unconditionally.
    world::pic::Bytes b = world::pic::Gif(w, h, frames[0], palette);
    b.pop_back();  // the trailer
    for (size_t f = 1; f < frames.size(); ++f) {
        // An image block starts with 0x2C, then left, top, width and height as 16-bit values. The
        // zero flags byte means no palette of its own and no interlacing, so the frame uses the
        // shared palette.
        b.push_back(0x2C);
        for (uint32_t v : {0u, 0u, static_cast<uint32_t>(w), static_cast<uint32_t>(h)}) world::pic::Put16(b, v);
        b.push_back(0);
        // The starting code size, which must match the 2 given to Lzw below. Two bits cover the
        // four palette entries.
        b.push_back(2);
        const world::pic::Bytes data = world::pic::Lzw(frames[f], 2);
        // The codes go into one sub-block with a one-byte length, so they must not exceed 255
        // bytes. The zero after them ends the chain of sub-blocks.
        b.push_back(static_cast<uint8_t>(data.size()));
        b.insert(b.end(), data.begin(), data.end());
        b.push_back(0);
    }
    b.push_back(0x3B);
    return b;
}

class SurfaceList : public Depth32Fixture {
protected:
    TempWorkDir dir;
};

const std::vector<uint32_t> kPalette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};

} // namespace

TEST_F(SurfaceList, GifAppendsEveryFrameInOrder) {
    const std::vector<std::vector<uint8_t>> frames = {std::vector<uint8_t>(6, 1), std::vector<uint8_t>(6, 2),
                                                      std::vector<uint8_t>(6, 3)};
    const world::pic::Bytes gif = AnimatedGif(3, 2, frames, kPalette);
    TempWorkDir::Write("anim/walk.gif", std::string(gif.begin(), gif.end()));
    CPxlSurfaceList list;
    // The file was written with a forward slash and is asked for with a backslash, and further
    // down in capitals too. Both spellings must reach it.
    ASSERT_TRUE(list.Add("anim\\walk.gif", 0, kNoColorKey));
    ASSERT_EQ(list.count, 3);
    // The mask drops the top byte of the 32-bit pixel, which is not part of the colour.
    EXPECT_EQ(At(*list[0], 2, 1) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(At(*list[1], 0, 0) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(At(*list[2], 1, 1) & 0xFFFFFF, 0x0000FFu);

    CPxlSurfaceList masks;
    ASSERT_TRUE(masks.AddAlpha("anim\\WALK.GIF", 0, kNoColorKey));
    ASSERT_EQ(masks.count, 3);
    EXPECT_EQ(masks[0]->Depth(), kDepth8);
}

TEST_F(SurfaceList, ExtensionChoosesTheLoader) {
    world::pic::WriteFile("one.Bmp", world::pic::Bmp(2, 2, 24, {0x112233, 0x112233, 0x112233, 0x112233}));
    // A valid BMP under a .png name: it is refused by its ending, without a look at the content,
    // and the list stays empty.
    world::pic::WriteFile("one.png", world::pic::Bmp(2, 2, 24, {0, 0, 0, 0}));
    CPxlSurfaceList list;
    EXPECT_FALSE(list.Add("one.png", 0, kNoColorKey));
    EXPECT_EQ(list.count, 0);
    ASSERT_TRUE(list.Add("one.Bmp", 0, kNoColorKey));
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(At(*list[0], 1, 1) & 0xFFFFFF, 0x112233u);
    EXPECT_FALSE(list.AddAlpha("one.jpg", 0, kNoColorKey));
}

TEST_F(SurfaceList, FlcFramesFollowTheSurfacesAlreadyThere) {
    using namespace world::flc;
    Bytes delta;
    Le16(delta, 0);  // from line 0
    Le16(delta, 1);  // one line
    delta.push_back(1);
    delta.push_back(1);   // skip one pixel
    delta.push_back(1);   // copy one
    delta.push_back(2);
    const Bytes file = File(0xAF12, 2, 1, {Frame({Colours(4, 1, {{255, 0, 0}, {0, 0, 255}}), ByteRun(1, 2, 1)}),
                                          Frame({Chunk(12, delta)})});
    TempWorkDir::Write("intro.flc", std::string(file.begin(), file.end()));
    world::pic::WriteFile("a.bmp", world::pic::Bmp(1, 1, 24, {0x010203}));
    CPxlSurfaceList list;
    ASSERT_TRUE(list.Add("a.bmp", 0, kNoColorKey));
    ASSERT_TRUE(list.Add("a.bmp", 0, kNoColorKey));
    // Kept to show that growing the list leaves the surfaces already in it where they are.
    CPxlSurface* first = list[0];
    ASSERT_TRUE(list.Add("intro.FLC", 0, kNoColorKey));
    ASSERT_EQ(list.count, 4);
    EXPECT_EQ(list[0], first);
    EXPECT_EQ(At(*list[2], 0, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(At(*list[2], 1, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(At(*list[3], 0, 0) & 0xFFFFFF, 0xFF0000u);  // the delta builds on the frame before
    EXPECT_EQ(At(*list[3], 1, 0) & 0xFFFFFF, 0x0000FFu);
}

// Damaged picture lists answer as missing ones and are named as damaged; a
// film cut after its first frame keeps the frames it has.
TEST_F(SurfaceList, DamagedListsAnswerAsMissing) {
    using namespace world::flc;
    const Bytes film = File(0xAF12, 2, 1, {Frame({Colours(4, 1, {{255, 0, 0}, {0, 0, 255}}), ByteRun(1, 2, 1)}),
                                          Frame({ByteRun(1, 2, 2)})});
    // The second frame is built again only to learn its length. It must match the one in the film
    // above, or the cut would not fall on the frame boundary.
    const size_t firstFrameEnd = film.size() - Frame({ByteRun(1, 2, 2)}).size();
    // An FLC header takes 128 bytes, so 60 ends inside it.
    TempWorkDir::Write("head.flc", std::string(film.begin(), film.begin() + 60));
    TempWorkDir::Write("half.flc", std::string(film.begin(), film.begin() + static_cast<ptrdiff_t>(firstFrameEnd)));
    world::pic::Bytes qim;
    world::pic::Put32(qim, 0x51494D4C);
    world::pic::Put32(qim, 2);
    // Two 28-byte records are announced, which needs 8 + 56 = 64 bytes, but the file ends after
    // 41.
    qim.resize(8 + 28 + 5, 0);  // the second record cut short
    world::pic::WriteFile("cut.qim", qim);

    // The record is global, so names left by earlier work would upset the exact comparison below.
    plat::ClearDamagedFiles();
    CPxlSurfaceList list;
    // Damage is answered in three ways: a cut header throws, a film with a whole first frame loads
    // what it has, and a cut QIM list returns false.
    try {
        list.Add("head.FLC", 0, kNoColorKey);
        ADD_FAILURE() << "a film cut in its header was accepted";
    } catch (const CPxlException& e) {
        EXPECT_EQ(e.code, kPxlErrorFileNotFound);
    }
    EXPECT_EQ(list.count, 0);
    ASSERT_TRUE(list.Add("half.FLC", 0, kNoColorKey));
    EXPECT_EQ(list.count, 1);
    EXPECT_FALSE(list.Add("cut.QIM", 0, kNoColorKey));
    EXPECT_FALSE(list.Add("none.QIM", 0, kNoColorKey));
    // Names are noted as they were asked for and in that order. half.FLC is noted although it
    // loaded, and none.QIM is absent because a missing file is not a damaged one.
    EXPECT_EQ(plat::DamagedFiles(), (std::vector<std::string>{"head.FLC", "half.FLC", "cut.QIM"}));
    plat::ClearDamagedFiles();
}

TEST_F(SurfaceList, ListFileGivesItsCountOfEmptySurfaces) {
    world::pic::Bytes b;
    world::pic::Put32(b, 0x51494D4C);
    world::pic::Put32(b, 4);
    // Four zeroed records of 28 bytes follow the 8-byte head, and a zeroed record yields an entry
    // whose surface is not created.
    b.resize(8 + 4 * 28, 0);
    world::pic::WriteFile("set.qim", b);
    CPxlSurfaceList list;
    ASSERT_TRUE(list.Add("set.QIM", 0, kNoColorKey));
    ASSERT_EQ(list.count, 4);
    EXPECT_FALSE(list[3]->Created());
    // A count the file cannot hold, and a missing file, answer false.
    world::pic::Bytes big = b;
    // Byte 4 is the low byte of the little-endian count. 200 records would need 5608 bytes and the
    // file has 120.
    big[4] = 200;
    world::pic::WriteFile("big.qim", big);
    EXPECT_FALSE(list.AddQIM("big.qim", 0, kNoColorKey));
    EXPECT_FALSE(list.AddQIM("none.qim", 0, kNoColorKey));
    EXPECT_EQ(list.count, 4);
}

TEST_F(SurfaceList, SavingReportsAFailedWrite) {
    CPxlSurfaceList empty;
    ASSERT_TRUE(empty.SaveQIM("empty.qim"));
    // The explicit length of 8 is needed because a std::string made from the bare literal would
    // stop at the first zero byte.
    EXPECT_EQ(TempWorkDir::Read("empty.qim"), std::string("LMIQ\0\0\0\0", 8));
    EXPECT_FALSE(empty.SaveQIM("no/such/folder/x.qim"));
}

TEST_F(SurfaceList, DestroySkipsEmptyEntries) {
    CPxlSurfaceList list;
    list.SetSize(3);
    // Only the middle entry gets a surface, so Destroy meets an empty one both before and after
    // it.
    list.items[1] = new CPxlSurface;
    EXPECT_TRUE(list.Destroy());
    EXPECT_EQ(list.count, 0);
}
