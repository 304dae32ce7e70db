/*
 * Runs the drawing context's 3D primitives, texture blits, hardware text and thumbnail on a
 * recording device and checks the vertices, indices and states that arrive there. Each test draws
 * inside a scene that the fixture has begun with a camera at x -10, so points with a smaller x are
 * behind the eye. The device notes the states in force at the moment of each draw, which shows
 * both that a state was set for it and that it was put back afterwards. Textures and fonts are
 * shared between contexts, so teardown releases them and checks the count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Scene3DFixture.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/graphics2d/PxlPaleta.h"
#include "support/BlockFont.h"
#include "tools/world/PictureFiles.h"

namespace {

// The 24 bytes of an untextured line vertex, read back from the recorded bytes. Field order and
// size must agree with the stride the arc test expects.
struct LineVertex {
    float x, y, z;
    uint32_t reserved, diffuse, specular;
};

class Primitives : public Scene3D {
protected:
    void SetUp() override {
        Scene3D::SetUp();
        // The device offers 16-bit 565 textures, the depth in which the blit test creates its own.
        device.textureFormats.Add(TPixelDesc{16, 0xF800, 0x07E0, 0x001F, 0});
        // Looking along x from 10 behind the origin.
        context.BeginScene(LookingAlongX(C3DPoint(-10, 0, 0)));
        // Drops the calls made by starting the scene, so that a test counts what it draws itself.
        device.Forget();
    }
    void TearDown() override {
        // The context's shared textures go first; the count is read before RemoveAll, which would
        // hide a hold somebody forgot to give back.
        CPxlDrawContext::Free3D();
        EXPECT_EQ(pxlTextureList.count, 0) << "every texture hold is given back";
        pxlTextureList.RemoveAll();
        PxlFreeFontCursor();
        Scene3D::TearDown();
    }
    static C3DPoint At(const LineVertex& v) { return C3DPoint(v.x, v.y, v.z); }
    static void ExpectNear(const C3DPoint& got, const C3DPoint& want, const std::string& what) {
        EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
        EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
        EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
    }
};

TEST_F(Primitives, ArcIsALineListOfSixtyFourSegments) {
    struct Case {
        float from, to;
    };
    // Forwards, and backwards over the same quarter.
    for (const Case k : {Case{0, kPxlPi / 2}, Case{kPxlPi / 2, 0}}) {
        device.Forget();
        // The centre's height of 5 does not show in the vertices: the arc lies flat at z 1 /
        // 65536, just above the ground plane.
        context.Draw3DArc(C3DPoint(0, 0, 5), 2.0f, 0.5f, k.from, k.to, 0);
        ASSERT_EQ(device.primitives.size(), 1u);
        const CRecordingDevice::Primitive& p = device.primitives[0];
        EXPECT_EQ(p.primitive, 4);
        EXPECT_EQ(p.format, 0x219u);
        EXPECT_EQ(p.stride, 24);
        ASSERT_EQ(p.vertexCount, 128);
        ASSERT_EQ(p.indices.size(), 128u);
        EXPECT_EQ(p.indices[127], 127);
        EXPECT_TRUE(p.translucency) << "drawn translucent";
        EXPECT_FALSE(device.translucency) << "and put back";
        EXPECT_EQ(p.texture, 0u);
        // Negative for the backward arc, so one formula serves both directions.
        const float step = (k.to - k.from) / 64;
        for (int i = 0; i < 128; ++i) {
            // With 64 segments of two ends each, inner points come twice: i 0 gives point 0, i 1
            // and 2 give point 1, and i 127 gives point 64, the end angle.
            const int n = (i + 1) / 2;  // P(0), then every point twice, then the end
            const float a = k.from + n * step;
            const LineVertex v = p.Vertex<LineVertex>(i);
            ExpectNear(At(v), C3DPoint(2 * std::cos(a), 2 * std::sin(a), 1.0f / 65536), "vertex " + std::to_string(i));
            EXPECT_EQ(v.diffuse, 0x60FFFFFFu);
        }
    }
}

TEST_F(Primitives, ArcFromAnAngleToItselfIsOneEmptySegmentAndHiddenArcsNothing) {
    // From 1.0 to 1.0 there is nothing to divide into 64 steps; one segment remains, with both
    // ends on the same point.
    context.Draw3DArc(C3DPoint(0, 0, 0), 1.0f, 0, 1.0f, 1.0f, 0);
    ASSERT_EQ(device.primitives.size(), 1u);
    ASSERT_EQ(device.primitives[0].vertexCount, 2);
    ExpectNear(At(device.primitives[0].Vertex<LineVertex>(1)), At(device.primitives[0].Vertex<LineVertex>(0)), "end");

    device.Forget();
    context.Draw3DArc(C3DPoint(-30, 0, 0), 1.0f, 0, 0, 1.0f, 0);  // behind the eye
    EXPECT_TRUE(device.primitives.empty());
}

TEST_F(Primitives, TwinLinesDrawTheReflectionThroughTheOrigin) {
    // The device already reports translucency, so drawing must neither set it again nor switch it
    // off at the end.
    device.translucency = true;
    context.Draw3DTwinLines(C3DPoint(1, 2, 0), 3.0f, 0, ANGLE(0.0f), 0);
    ASSERT_EQ(device.primitives.size(), 2u);
    // Angle 0 runs along x, so a length of 3 leads from x 1 to x 4. Each line comes with a second
    // one 0.015 higher. The twin negates x and y but keeps z.
    const C3DPoint want[2][4] = {
        {{1, 2, 0}, {4, 2, 0}, {1, 2, 0.015f}, {4, 2, 0.015f}},
        {{-1, -2, 0}, {-4, -2, 0}, {-1, -2, 0.015f}, {-4, -2, 0.015f}},
    };
    for (int l = 0; l < 2; ++l) {
        const CRecordingDevice::Primitive& p = device.primitives[static_cast<size_t>(l)];
        ASSERT_EQ(p.vertexCount, 4);
        EXPECT_EQ(p.indices, (std::vector<uint16_t>{0, 1, 2, 3}));
        for (int i = 0; i < 4; ++i) ExpectNear(At(p.Vertex<LineVertex>(i)), want[l][i], "line " + std::to_string(l));
    }
    EXPECT_EQ(device.Count("SetTranslucency"), 0) << "a translucent device is left alone";
}

TEST_F(Primitives, ColouredLineIsOneLitSegment) {
    context.Line(C3DPoint(1, 2, 3), C3DPoint(4, 5, 6), 0x80112233);
    ASSERT_EQ(device.primitives.size(), 1u);
    const CRecordingDevice::Primitive& p = device.primitives[0];
    EXPECT_EQ(p.format, 0x319u);
    EXPECT_EQ(p.stride, 32);
    const D3DLVERTEX b = p.Vertex<D3DLVERTEX>(1);
    EXPECT_EQ(b.x, 4.0f);
    EXPECT_EQ(b.z, 6.0f);
    // The one colour given goes to both diffuse and specular.
    EXPECT_EQ(b.color, 0x80112233u);
    EXPECT_EQ(b.specular, 0x80112233u);
}

TEST_F(Primitives, GeneratedTextureQuadSamplesTheRowOfThePaletteEntry) {
    world::pic::WriteFile("redh.bmp", world::pic::Bmp(4, 4, 24, std::vector<uint32_t>(16, 0xFF0000)));
    const tagPALETTEENTRY kept = gPaleta.Entry(7);
    // The third channel, 200, is the largest of this entry and decides the row sampled further
    // down.
    gPaleta.Entries()[7] = tagPALETTEENTRY{10, 20, 200, 0};
    C3DPointArray<4> quad;
    quad[0] = C3DPoint(0, -1, -1), quad[1] = C3DPoint(0, 1, -1);
    quad[2] = C3DPoint(0, 1, 1), quad[3] = C3DPoint(0, -1, 1);
    // The pointer carries the number 7, a palette index, and not an address; it must not be
    // dereferenced.
    auto* entry = reinterpret_cast<unsigned char*>(uintptr_t(7));

    EXPECT_TRUE(context.DrawTexture(quad, entry));
    EXPECT_TRUE(context.DrawTextureGen(quad, entry, CRectangulo(0, 0, 256, 256), 0, 0, 0));
    EXPECT_TRUE(device.primitives.empty()) << "only mode 9 draws";

    // Depth testing is switched off beforehand so that the draw has to turn it on and restore it;
    // Forget then removes the calls this caused.
    context.SetZBuffer(false);
    device.Forget();
    EXPECT_TRUE(context.DrawTextureGen(quad, entry, CRectangulo(0, 0, 256, 256), 9, 0, 0));
    // Restored before the first ASSERT, since a failing ASSERT leaves the test and the palette is
    // shared with the tests that follow.
    gPaleta.Entries()[7] = kept;
    ASSERT_EQ(device.primitives.size(), 1u);
    const CRecordingDevice::Primitive& p = device.primitives[0];
    EXPECT_EQ(p.primitive, 0);
    EXPECT_EQ(p.format, 0x319u);
    EXPECT_EQ(p.indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_NE(p.texture, 0u) << "the picture redh.bmp";
    EXPECT_TRUE(p.zBuffer) << "depth tested while drawn";
    EXPECT_FALSE(context.ZBufferOn()) << "and put back";
    for (int i = 0; i < 4; ++i) {
        const D3DLVERTEX v = p.Vertex<D3DLVERTEX>(i);
        EXPECT_EQ(v.tu, 0.9921875f);
        // The row for 200 is (400 - 256) / 256 = 0.5625; the column is the same for all four
        // corners, 254 / 256.
        EXPECT_EQ(v.tv, (2 * 200 - 256) / 256.0f);
        EXPECT_EQ(v.color, 0xFFFFFFFFu);
        EXPECT_EQ(v.y, quad[i].y);
    }

    // Out of view: nothing.
    device.Forget();
    // Moves the whole quad behind the eye at x -10.
    for (int i = 0; i < 4; ++i) quad[i].x = -20;
    EXPECT_TRUE(context.DrawTextureGen(quad, entry, CRectangulo(0, 0, 256, 256), 9, 0, 0));
    EXPECT_TRUE(device.primitives.empty());
}

TEST_F(Primitives, TextureBlitIsTranslucentOnlyBelowFullLevelOrWithAKey) {
    CPxl3DTexture plain, keyed;
    ASSERT_TRUE(plain.Create(256, 256, kDepth565, 0, kNoColorKey, nullptr, TUsoTextura{}));
    ASSERT_TRUE(keyed.Create(256, 256, kDepth565, 0, 0, nullptr, TUsoTextura{}));
    // The offset is added to the target alone: x 10 and y 20 become 15 and 27, while the source
    // rectangle stays as given.
    context.SetOffs(CPunto(5, 7));

    context.DrawTexture(CRectangulo(10, 20, 110, 70), plain, CRectangulo(0, 64, 128, 128), 256);
    ASSERT_EQ(device.primitives.size(), 1u);
    EXPECT_EQ(device.Count("SetTranslucency") + device.Count("SetTransparency"), 0);
    const CRecordingDevice::Primitive& p = device.primitives[0];
    EXPECT_EQ(p.format, 0x11Au);
    EXPECT_EQ(p.indices, (std::vector<uint16_t>{0, 1, 2, 1, 3, 2}));
    EXPECT_EQ(p.texture, plain.Handle());
    // Corners run top left, top right, bottom left, bottom right. Texture coordinates are the
    // source divided by 256, so y 64 gives 0.25. The comparison is byte by byte, so each field
    // must match exactly.
    const D3DTLVERTEX want[4] = {{15, 27, 0.1f, 1, 0xFFFFFFFF, 0, 0, 0.25f},
                                 {115, 27, 0.1f, 1, 0xFFFFFFFF, 0, 0.5f, 0.25f},
                                 {15, 77, 0.1f, 1, 0xFFFFFFFF, 0, 0, 0.5f},
                                 {115, 77, 0.1f, 1, 0xFFFFFFFF, 0, 0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(std::memcmp(&want[i], p.vertices.data() + 32 * i, 32), 0) << "corner " << i;

    struct Case {
        CPxl3DTexture* texture;
        unsigned short level;
        uint32_t alpha;
        bool translucency, transparency;
    };
    // Alpha comes from the level: 128 * 255 / 256 gives 127. A keyed texture is drawn translucent
    // even at full level, because its key needs both states.
    const Case cases[] = {
        {&plain, 128, 127, true, false},
        {&keyed, 256, 255, true, true},
        {&plain, 1000, 255, false, false},  // above 256 is opaque too
    };
    for (const Case& k : cases) {
        device.Forget();
        // Both the device's flags and the context's own start off in each case, or a state left on
        // by the previous case could pass for one set by this draw.
        device.translucency = device.transparency = false;
        context.SetTranslucency(false);
        context.SetTransparency(false);
        context.DrawTexture(CRectangulo(0, 0, 10, 10), *k.texture, CRectangulo(0, 0, 256, 256), k.level);
        ASSERT_EQ(device.primitives.size(), 1u);
        EXPECT_EQ(device.primitives[0].Vertex<D3DTLVERTEX>(0).color, (k.alpha << 24) | 0xFFFFFF) << k.level;
        EXPECT_EQ(device.primitives[0].translucency, k.translucency) << k.level;
        EXPECT_EQ(device.primitives[0].transparency, k.transparency) << k.level;
    }
}

// Adds a font of plain blocks with known glyph sizes, 10 high, with "a" 10 and "W" 20 wide. The
// font file and palette entry 1 have to be in place before Set3DHWFont, because the glyphs and the
// shadow colour go into the atlas then. Teardown puts the palette entry back.
class HardwareText : public Primitives {
protected:
    void SetUp() override {
        Primitives::SetUp();
        TempWorkDir::Write("WinFonts/Block.fnt", blockfont::FontFile());
        kept = gPaleta.Entry(1);
        gPaleta.Entries()[1] = tagPALETTEENTRY{200, 100, 40, 0};
        CPxlDrawContext::Set3DHWFont("Block");
        device.Forget();
    }
    void TearDown() override {
        gPaleta.Entries()[1] = kept;
        Primitives::TearDown();
    }
    // The x of each glyph quad's left edge and its width.
    std::vector<std::pair<float, float>> Quads() const {
        std::vector<std::pair<float, float>> out;
        // Throws when nothing was drawn, which fails the test instead of reading a primitive that
        // is not there.
        const CRecordingDevice::Primitive& p = device.primitives.at(0);
        for (int q = 0; q < p.vertexCount / 4; ++q) {
            // Four vertices make a glyph; the first two are its top-left and top-right corners.
            const D3DTLVERTEX a = p.Vertex<D3DTLVERTEX>(4 * q), b = p.Vertex<D3DTLVERTEX>(4 * q + 1);
            out.emplace_back(a.sx, b.sx - a.sx);
        }
        return out;
    }
    tagPALETTEENTRY kept{};
};

TEST_F(HardwareText, AtlasHoldsEveryGlyphWithItsShadowRightAndBelow) {
    CPxl3DTexture* atlas = pxlTextureList.GetTexture("text", nullptr, 0);
    ASSERT_NE(atlas, nullptr);
    // The hold from GetTexture is given back at once so that the count in teardown can reach 0.
    // The atlas stays valid through the hold the font itself has.
    pxlTextureList.ReleaseTexture("text");
    ASSERT_TRUE(atlas->Lock());
    auto at = [&](int x, int y) {
        // Rows are found by the scan width in bytes, which may be more than the visible pixels
        // need.
        return reinterpret_cast<const uint16_t*>(atlas->Bytes() + y * atlas->ScanWidth())[x];
    };
    const uint16_t shadow = CColor(200, 100, 40).HiCol565();
    // '!' follows the space's cell of 4 at x 5, 10 high.
    EXPECT_EQ(at(8, 5), 0xFFFF);
    EXPECT_EQ(at(11, 5), shadow) << "right of the glyph";
    EXPECT_EQ(at(8, 10), shadow) << "below the glyph";
    // The shadow is one copy moved right and one moved down, not a diagonal one, so the pixel
    // diagonally off the corner keeps the key.
    EXPECT_EQ(at(11, 10), 0) << "the corner the shadows miss";
    atlas->Unlock();
    EXPECT_EQ(atlas->ColorKey(), 0u) << "black is transparent";
}

TEST_F(HardwareText, GlyphsScaleToTheRectangleAndSpacingCanEndTheTextOnTheLeft) {
    context.Draw3DHWText("aW", CRectangulo(100, 50, 400, 70), 0, 3);
    EXPECT_TRUE(device.primitives.empty()) << "not visible";

    // Twice the font height: glyphs twice as wide.
    context.Draw3DHWText("aW", CRectangulo(100, 50, 400, 70), 1, 3);
    // The rectangle is 20 high, so the scale is 2 and "a" is 20 wide. "W" starts at 100 + 20 + 3 =
    // 123: the spacing itself is not scaled.
    EXPECT_EQ(Quads(), (std::vector<std::pair<float, float>>{{100, 20}, {123, 40}}));
    const CRecordingDevice::Primitive& p = device.primitives[0];
    EXPECT_EQ(p.format, 0x11Au);
    EXPECT_EQ(p.indices, (std::vector<uint16_t>{0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6}));
    EXPECT_TRUE(p.translucency && p.transparency) << "drawn with the key";
    EXPECT_FALSE(device.translucency || device.transparency) << "and put back";
    const D3DTLVERTEX wTop = p.Vertex<D3DTLVERTEX>(5), wBottom = p.Vertex<D3DTLVERTEX>(7);
    EXPECT_EQ(wTop.sy, 50.0f);
    EXPECT_EQ(wBottom.sy, 70.0f);
    // Scaling changes the target, not the source: the texture coordinates still cover 10 rows and
    // 20 columns of a 256 wide atlas.
    EXPECT_FLOAT_EQ(wBottom.tv - wTop.tv, 10.0f / 256) << "the font height in the atlas";
    EXPECT_FLOAT_EQ(wBottom.tu - p.Vertex<D3DTLVERTEX>(6).tu, 20.0f / 256) << "the glyph width in the atlas";

    // Spacing -1: two pixels between glyphs, ending at the left edge given.
    device.Forget();
    context.Draw3DHWText("aW", CRectangulo(100, 50, 400, 60), 1, -1);
    // The whole text takes 10 + 2 + 20 + 2 = 34, so it starts at 100 - 34 = 66, and "W" follows at
    // 66 + 10 + 2 = 78.
    EXPECT_EQ(Quads(), (std::vector<std::pair<float, float>>{{66, 10}, {78, 20}}));
    EXPECT_EQ(78 + 20 + 2, 100);
}

TEST_F(HardwareText, ControlCharactersAreSkippedAndLongTextsCut) {
    context.Draw3DHWText("a\nW\t", CRectangulo(0, 0, 100, 10), 1, 0);
    // The newline takes no width and no quad: "W" starts right where "a" ends.
    EXPECT_EQ(Quads(), (std::vector<std::pair<float, float>>{{0, 10}, {10, 20}}));
    device.Forget();
    context.Draw3DHWText(std::string(300, 'x').c_str(), CRectangulo(0, 0, 100, 10), 1, 0);
    // 300 characters are cut to 256, with 4 vertices and 6 indices for each quad.
    EXPECT_EQ(device.primitives.at(0).vertexCount, 4 * 256);
    EXPECT_EQ(device.primitives.at(0).indices.size(), 6u * 256);
}

TEST_F(Primitives, ThumbnailIsTheVisiblePictureScaledTo24Bits) {
    context.FillRect(CColor(0, 0, 0));
    // Red fills the left half of a surface 600 wide, which becomes columns 0 to 29 of the
    // thumbnail.
    context.FillRect(CRectangulo(0, 0, 300, 600), CColor(255, 0, 0));
    CPxlSurface thumb;
    context.GetThumbNail(thumb, plat::SIZE{60, 40});
    ASSERT_EQ(thumb.Width(), 60);
    ASSERT_EQ(thumb.Height(), 40);
    EXPECT_EQ(thumb.Depth(), uint32_t(kDepth24));
    ASSERT_TRUE(thumb.Lock());
    // Samples from the middle row, columns 10 and 50, well clear of the colour edge at 30. Pixels
    // are 3 bytes in the order blue, green, red, so byte 2 is red.
    const uint8_t* left = thumb.Bytes() + 20 * thumb.ScanWidth() + 3 * 10;
    const uint8_t* right = thumb.Bytes() + 20 * thumb.ScanWidth() + 3 * 50;
    // The context holds 5 bits of red, so full red may come back as 0xF8 and not 0xFF.
    EXPECT_GE(left[2], 0xF8) << "red on the left";
    EXPECT_EQ(right[2], 0);
    thumb.Unlock();
}

} // namespace
