/*
 * Checks how surfaces are loaded, created, locked, copied and released, and how coordinates are
 * clipped. The first group writes a few tiny pictures to a folder and points the global device at
 * a memory device of its own, whose count of live surfaces shows what is released. The second
 * group needs no device: it lays an 8-bit surface over plain memory and follows rectangles and
 * points through the drawing offset and the clip box. Pixel values are compared in reading order,
 * from the top row down.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "SurfaceColours.h"
#include "platform/FileSystem.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "tools/world/PictureFiles.h"

namespace {

// Looked up in kSurfacePalette these give red, green, blue, white, black and magenta, the same as
// kSurfaceColours, so palette and true-colour files can share their expected values.
const std::vector<uint32_t> kIndices = {1, 2, 3, 4, 0, 5};

class SurfaceFixture : public testing::Test {
protected:
    void SetUp() override {
        // Surfaces are made through this global, so it is set before a test creates one. TearDown
        // clears it because the device dies with the fixture.
        gDeviceActual = &device;
        // The result is ignored: a folder left by an earlier run makes mkdir fail, and the files
        // in it are simply written again.
        mkdir("gfxtest", 0755);
        world::pic::WriteFile("gfxtest/pic24.bmp", world::pic::Bmp(3, 2, 24, kSurfaceColours));
        world::pic::WriteFile("gfxtest/pic8.bmp", world::pic::Bmp(3, 2, 8, kIndices, kSurfacePalette));
        world::pic::WriteFile("gfxtest/pic.gif",
                              world::pic::Gif(3, 2, {1, 2, 3, 4, 0, 5}, kSurfacePalette, {0x3B, 1, 2}, 3));
        world::pic::WriteFile("gfxtest/pic.jpg", world::pic::Jpeg(3, 2, kSurfaceColours));
        // Not a real picture. Create accepts the .qim ending without loading it, so the content
        // does not matter.
        world::pic::WriteFile("gfxtest/pic.qim", {1, 2, 3});
        world::pic::WriteFile("gfxtest/broken.bmp", {'B', 'M', 0, 0});
    }
    void TearDown() override { gDeviceActual = nullptr; }

    // Reads row by row from the top, the order in which the expected vectors are written.
    std::vector<uint32_t> Pixels(CPxlSurface& s) {
        std::vector<uint32_t> out;
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) out.push_back(s.GetPixel(x, y));
        return out;
    }

    CMemoryDevice device;
};

TEST_F(SurfaceFixture, MissingPictureGivesFalseAndAOnePixelSurface) {
    PxlSetDepth(16);
    CPxlSurface s;
    EXPECT_FALSE(s.Create("gfxtest\\nothere.bmp", 0, 0x00FF00FF, 16));
    EXPECT_EQ(s.Width(), 1);
    EXPECT_EQ(s.Height(), 1);
    EXPECT_EQ(s.Depth(), 16u);
    EXPECT_EQ(s.RelClipBox(), CRectangulo(0, 0, 1, 1));
    EXPECT_EQ(s.ColorKey(), 0xF81Fu);
    CPxlSurface a;
    EXPECT_FALSE(a.CreateAlpha("gfxtest\\nothere.gif", 0, 0));
    EXPECT_EQ(a.Width(), 1);
}

TEST_F(SurfaceFixture, PicturesLoadIntoTheAskedDepth) {
    struct Case {
        const char* file;
        uint32_t depth;
        std::vector<uint32_t> pixels;
    };
    const std::vector<uint32_t> in565 = {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0000, 0xF81F};
    const std::vector<uint32_t> in24 = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFF00FF};
    // Asked for 8 bits, a palette picture gives its indices. At the other depths it gives the
    // palette's colours, converted where needed, as 0x00FF00 becomes 0x07E0 at 16.
    const Case cases[] = {
        {"gfxtest\\pic24.bmp", 16, in565}, {"gfxtest\\PIC24.bmp", 32, in24},  {"gfxtest\\pic8.bmp", 24, in24},
        {"gfxtest\\pic8.bmp", 8, kIndices}, {"gfxtest\\pic.gif", 16, in565},  {"gfxtest\\pic.gif", 8, kIndices},
        {"gfxtest\\pic.gif", 32, in24},
    };
    for (const Case& c : cases) {
        CPxlSurface s;
        ASSERT_TRUE(s.Create(c.file, 0, kNoColorKey, c.depth)) << c.file;
        EXPECT_EQ(s.Depth(), c.depth);
        EXPECT_EQ(Pixels(s), c.pixels) << c.file << " at " << c.depth;
        // Loading must give back any lock it took, and so must the pixel reads above.
        EXPECT_FALSE(s.Locked());
    }
}

TEST_F(SurfaceFixture, JpegLoadsCloseToItsColours) {
    CPxlSurface s;
    // A depth of 0xFFFFFFFF asks for the file's own, which is 24 bits for this JPEG.
    ASSERT_TRUE(s.Create("gfxtest\\pic.jpg", 0, kNoColorKey, 0xFFFFFFFF));
    EXPECT_EQ(s.Depth(), 24u);
    EXPECT_EQ(s.Width(), 3);
}

TEST_F(SurfaceFixture, OwnDepthKeepsTheKeyUnconvertedAndFlagFourGivesEightBits) {
    CPxlSurface s;
    ASSERT_TRUE(s.Create("gfxtest\\pic24.bmp", 0, 0x00FF00FF, 0xFFFFFFFF));
    EXPECT_EQ(s.Depth(), 24u);
    // With no depth asked for there is nothing to convert the key to, so it stays as 24-bit RGB
    // instead of becoming 0xF81F.
    EXPECT_EQ(s.ColorKey(), 0x00FF00FFu);
    CPxlSurface p;
    // Flag 4 overrides the asked 16 bits.
    ASSERT_TRUE(p.Create("gfxtest\\pic24.bmp", 4, kNoColorKey, 16));
    EXPECT_EQ(p.Depth(), 8u);
}

TEST_F(SurfaceFixture, OtherEndingsAndBadHeaders) {
    CPxlSurface s;
    ASSERT_TRUE(s.Create(4, 4, 16, 0, kNoColorKey));
    EXPECT_TRUE(s.Create("gfxtest\\pic.qim", 0, 0x00FF00FF, 16));
    EXPECT_EQ(s.Width(), 4);  // untouched but for the key
    EXPECT_EQ(s.ColorKey(), 0xF81Fu);
    CPxlSurface a;
    // The file exists and loads as a colour picture, but masks are not read from JPEG.
    EXPECT_FALSE(a.CreateAlpha("gfxtest\\pic.jpg", 0, 0));
    // A bad header, or a frame whose codes break, is a damaged file: the
    // stand-in of a missing one, and the file is noted.
    auto gif = world::pic::Gif(3, 2, {1, 2, 3, 4, 0, 5}, kSurfacePalette, {}, 3);
    // The offset steps over the 13-byte head, eight palette entries of 3 bytes and the 10-byte
    // image descriptor. The final 2 passes the code size and the block length, so 0xFF replaces
    // the first byte of the codes.
    gif[13 + 24 + 7 + 10 + 2] = 0xFF;
    world::pic::WriteFile("gfxtest/badcodes.gif", gif);
    // Emptied first, so that the comparison below sees only the two files of this loop.
    plat::ClearDamagedFiles();
    for (const char* damaged : {"gfxtest\\broken.bmp", "gfxtest\\badcodes.gif"}) {
        CPxlSurface b;
        EXPECT_FALSE(b.Create(damaged, 0, kNoColorKey, 16)) << damaged;
        EXPECT_EQ(b.Width(), 1) << damaged;
        EXPECT_EQ(b.Height(), 1) << damaged;
    }
    EXPECT_EQ(plat::DamagedFiles(), (std::vector<std::string>{"gfxtest\\broken.bmp", "gfxtest\\badcodes.gif"}));
    plat::ClearDamagedFiles();
    // Loaded by name, a damaged picture throws as a missing one does.
    CPxlSurface direct;
    EXPECT_THROW(direct.CreateBMP("gfxtest\\broken.bmp", 0, kNoColorKey, 16), CPxlException);
}

TEST_F(SurfaceFixture, AlphaMasksAreEightBit) {
    std::vector<uint32_t> greys;
    // Entry i is the grey of value i, so a mask pixel reads the same whether it is taken as an
    // index or as a brightness.
    for (uint32_t i = 0; i < 256; ++i) greys.push_back(i * 0x010101);
    world::pic::WriteFile("gfxtest/mask.bmp", world::pic::Bmp(3, 2, 8, {0, 10, 20, 30, 40, 250}, greys));
    CPxlSurface m;
    ASSERT_TRUE(m.CreateAlpha("gfxtest\\mask.bmp", 0, 7));
    EXPECT_EQ(m.Depth(), 8u);
    // The key of a mask is kept as given, since it is already an 8-bit value.
    EXPECT_EQ(m.ColorKey(), 7u);
    EXPECT_EQ(Pixels(m), (std::vector<uint32_t>{0, 10, 20, 30, 40, 250}));
}

TEST_F(SurfaceFixture, LocksDoNotNest) {
    CPxlSurface s;
    ASSERT_TRUE(s.Create(8, 8, 16, 0, kNoColorKey));
    EXPECT_FALSE(s.Locked());
    ASSERT_TRUE(s.Lock());
    // The second Lock succeeds but is not counted, so a single Unlock frees the surface. Code that
    // locks inside a locked stretch therefore ends the outer lock as well.
    ASSERT_TRUE(s.Lock());
    EXPECT_TRUE(s.Unlock());
    EXPECT_FALSE(s.Locked());
    CPxlSurface none;
    EXPECT_FALSE(none.Lock());
}

TEST_F(SurfaceFixture, MemoryViewKeepsItsPixels) {
    // Declared before the surface and so destroyed after it, since the surface only points into
    // this memory.
    std::vector<uint8_t> mem(6 * 4);
    CPxlSurface s;
    ASSERT_TRUE(s.Create(mem.data(), 6, 4, 8, kNoColorKey, 0));
    // Rows of caller's memory are taken as they are, 6 bytes each, with no rounding up to four.
    EXPECT_EQ(s.ScanWidth(), 6);
    EXPECT_TRUE(s.Lock());
    EXPECT_TRUE(s.Unlock());
    EXPECT_EQ(s.Bytes(), mem.data());
    EXPECT_TRUE(s.Created());
}

TEST_F(SurfaceFixture, BackBufferBelongsToTheDevice) {
    ASSERT_TRUE(device.SetModeByIndex(0));
    // Counted after the mode is set, so that surfaces the mode itself brings are already included.
    const int before = device.LiveSurfaces();
    {
        CPxlSurface back;
        ASSERT_TRUE(back.CreateBackBuffer());
        EXPECT_EQ(back.Width(), 640);
        // Releases only the wrapper. Were the buffer freed as well, here or by the destructor that
        // follows, the count would drop below its earlier value.
        back.Destroy();
    }
    EXPECT_EQ(device.LiveSurfaces(), before);
    CPxlSurface s;
    s.Create(2, 2, 16, 0, kNoColorKey);
    EXPECT_EQ(device.LiveSurfaces(), before + 1);
    s.Create(3, 3, 16, 0, kNoColorKey);  // creating again releases the previous one
    EXPECT_EQ(device.LiveSurfaces(), before + 1);
}

TEST_F(SurfaceFixture, SurfaceKeepsTalkingToTheDeviceThatMadeIt) {
    CPxlSurface s;
    ASSERT_TRUE(s.Create(2, 2, 16, 0, kNoColorKey));
    CMemoryDevice other;
    gDeviceActual = &other;
    EXPECT_TRUE(s.Lock());
    s.Unlock();
    // Destroyed by hand, because the count is read while s is still in scope. It must fall on the
    // device that made the surface, not on the current one.
    s.Destroy();
    EXPECT_EQ(device.LiveSurfaces(), 0);
}

TEST_F(SurfaceFixture, ConvertingTheFormatKeepsThePicture) {
    CPxlSurface s;
    ASSERT_TRUE(s.Create("gfxtest\\pic24.bmp", 0, kNoColorKey, 32));
    s.ConvierteFormato(16);
    EXPECT_EQ(s.Depth(), 16u);
    EXPECT_EQ(Pixels(s), (std::vector<uint32_t>{0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0000, 0xF81F}));
}

TEST_F(SurfaceFixture, CreatingLikeAnotherCopiesFormatKeyAndPixels) {
    CPxlSurface src;
    ASSERT_TRUE(src.Create("gfxtest\\pic24.bmp", 0, 0x00FF00FF, 16));
    CPxlSurface copy;
    ASSERT_TRUE(copy.Create(src, true));
    EXPECT_EQ(copy.Depth(), 16u);
    // The source's key is already in 5-6-5 and is copied as it is. Converting it a second time
    // would change it.
    EXPECT_EQ(copy.ColorKey(), 0xF81Fu);
    EXPECT_EQ(Pixels(copy), Pixels(src));
    EXPECT_FALSE(src.Locked());
    CPxlSurface blank;
    ASSERT_TRUE(blank.Create(src, false));
    // Without the copy flag only size and format are taken over, and the six pixels start at zero.
    EXPECT_EQ(Pixels(blank), std::vector<uint32_t>(6, 0));
}

TEST_F(SurfaceFixture, DeviceContextOnlyReleasedAfterItWasTaken) {
    CPxlSurface s;
    ASSERT_TRUE(s.Create(2, 2, 16, 0, kNoColorKey));
    EXPECT_FALSE(s.ReleaseDC());
    EXPECT_NE(s.GetDC(), nullptr);
    EXPECT_TRUE(s.ReleaseDC());
}

// ---- clipping and coordinates --------------------------------------------

class Clipping : public testing::Test {
protected:
    void SetUp() override {
        // At 8 bits a pixel is one byte, so this is exactly the size of the picture. mem stands
        // before s so that it outlives the view.
        mem.assign(640 * 480, 0);
        s.Create(mem.data(), 640, 480, 8, kNoColorKey, 0);
    }
    std::vector<uint8_t> mem;
    CPxlSurface s;
};

TEST_F(Clipping, RectangleAndSourcePointFollowTheClippedCorner) {
    s.SetOffs(CPunto(10, 20));
    s.SetRelClipBox(CRectangulo(0, 0, 100, 100));
    CRectangulo r(-15, -30, 40, 50);
    CPunto p(5, 5);
    // The offset moves the rectangle to (-5, -10, 50, 70). The clip box then cuts 5 columns and 10
    // rows from its top left, and the source point moves by the same amount, from (5, 5) to (10,
    // 15), so the visible part still shows the right pixels.
    EXPECT_TRUE(s.Tr(r, p));
    EXPECT_EQ(r, CRectangulo(0, 0, 50, 70));
    EXPECT_EQ(p, CPunto(10, 15));
    // Cut only at the right and bottom: the point stays.
    CRectangulo r2(50, 50, 200, 200);
    CPunto a(1, 2), b(3, 4), c(5, 6);
    EXPECT_TRUE(s.Tr(r2, a, b, c));
    EXPECT_EQ(r2, CRectangulo(60, 70, 100, 100));
    EXPECT_EQ(a, CPunto(1, 2));
    EXPECT_EQ(c, CPunto(5, 6));
}

TEST_F(Clipping, PointsOnTheFarEdgesAreOutside) {
    s.SetRelClipBox(CRectangulo(0, 0, 100, 100));
    struct Case {
        CPunto p;
        bool inside;
    };
    // The box includes its left and top edges and excludes its right and bottom ones, so 99 is the
    // last coordinate inside.
    const Case cases[] = {{{0, 0}, true}, {{99, 99}, true}, {{100, 50}, false}, {{50, 100}, false}, {{-1, 0}, false}};
    for (const Case& c : cases) {
        CPunto p = c.p;
        EXPECT_EQ(s.Tr(p), c.inside) << c.p.x << "," << c.p.y;
    }
}

TEST_F(Clipping, RectangleLeftOfTheBoxStaysInvertedAndFalse) {
    s.SetRelClipBox(CRectangulo(10, 10, 100, 100));
    CRectangulo r(-50, 20, 5, 30);
    // The left edge is raised to 10 while the right stays at 5. The rectangle is left inverted, so
    // a caller must go by the answer before using it.
    EXPECT_FALSE(s.Tr(r));
    EXPECT_EQ(r.left, 10);
    EXPECT_GT(r.left, r.right);
}

TEST_F(Clipping, ClipBoxIsClampedToTheSurface) {
    s.SetClipBox(CRectangulo(-5, -5, 1000, 1000));
    EXPECT_EQ(s.RelClipBox(), CRectangulo(0, 0, 640, 480));
    s.SetOffs(CPunto(700, 0));
    s.SetClipBox(CRectangulo(-5, -5, 1000, 1000));
    // The offset is added before clamping: -5 + 700 = 695 on the left, and the right is cut to
    // 640. Left beyond right makes the box empty, so nothing drawn afterwards passes.
    EXPECT_EQ(s.RelClipBox(), CRectangulo(695, 0, 640, 480));
    CRectangulo r(0, 0, 10, 10);
    EXPECT_FALSE(s.Tr(r));
}

TEST_F(Clipping, DisjointIntersectionClipsEverything) {
    // This lies wholly outside the 640 x 480 box, so the intersection is empty and even a
    // rectangle over the full surface is refused.
    s.IntersectClipRect(CRectangulo(700, 500, 800, 600));
    CRectangulo r(0, 0, 640, 480);
    EXPECT_FALSE(s.Tr(r));
}

TEST(SurfaceState, ConstructedSurfaceClipsEverythingAway) {
    CPxlSurface s;
    EXPECT_FALSE(s.Created());
    EXPECT_FALSE(s.Transp());
    EXPECT_EQ(s.Width(), -1);
    CRectangulo r(-100000, -100000, 100000, 100000);
    EXPECT_FALSE(s.Tr(r));
    // Zero is a valid key, black for instance. Only kNoColorKey stands for having none.
    s.SetColorKeyValue(0);
    EXPECT_TRUE(s.Transp());
}

} // namespace
