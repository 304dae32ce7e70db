/*
 * Checks how a font's characters are laid out on a 256-pixel sheet, how text is measured and
 * turned into quads, and how sprites are placed on the viewport. Drawing goes to a recorder that
 * keeps the calls, from which the tests read back vertices, texture handles and cull mode. Fonts
 * hold their texture through a shared list, so the order in which fonts and copies are destroyed
 * decides when it goes away. The default font is a global, which some tests destroy or recreate.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "pxlkit/engine3d/Sprite3D.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "tools/world/Fonts.h"

namespace {

using Font3D = MenuTest;

// A character takes its width plus a one-pixel gap, and a row its height of 12 plus one. Code 65
// is 2 * 31 + 3, so it sits in row 2, column 3: x = 3 * 8 = 24 and y = 2 * 13 = 26.
TEST_F(Font3D, CharactersFillRowsOfTheSheetInCodeOrder) {
    const CPxl3DFont& f = FNT3D_DEFECTO;
    // 31 characters of 7 a row: the 32nd would pass 255.
    EXPECT_EQ(f.Posicion(30).vTop, 0.0f);
    EXPECT_EQ(f.Posicion(31).vTop, 13.0f / 256);
    EXPECT_EQ(f.Posicion(31).uLeft, 0.0f);
    EXPECT_EQ(f.Posicion(62).vTop, 26.0f / 256);
    const CPosCaracter& a = f.Posicion(65);
    EXPECT_EQ(a.uLeft, 24.0f / 256);
    EXPECT_EQ(a.uRight, 31.0f / 256);
    EXPECT_EQ(a.vBottom, 38.0f / 256);
    EXPECT_EQ(a.width, 7);
    EXPECT_EQ(a.height, 12);
    // Codes wrap at 256: 321 - 256 = 65, the same entry and not merely an equal one.
    EXPECT_EQ(&f.Posicion(321), &a);
}

TEST_F(Font3D, TextSizesCountGapsAndLines) {
    // The width is that of the widest line, one gap per character, plus a fixed 5 that even the
    // empty text gets. Each line feed adds 13 to the height, so two of them give 12 + 26 = 38.
    const struct {
        const char* text;
        int width, height;
    } cases[] = {
        {"", 5, 12},
        {"A~", 7 + 1 + 8 + 1 + 5, 12},
        {"AB\nA", 3 * 8 + 5, 25},  // the line feed counts in the line it ends
        {"A\n\nA", 8 + 8 + 5, 38},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FNT3D_DEFECTO.AnchoTexto(c.text), c.width) << c.text;
        EXPECT_EQ(FNT3D_DEFECTO.AltoTexto(c.text), c.height) << c.text;
    }
    EXPECT_EQ(FNT3D_DEFECTO.AnchoTexto(nullptr), 0);
    // A font that was not created measures 0, without the fixed 5.
    const CPxl3DFont empty;
    EXPECT_EQ(empty.AnchoTexto("A"), 0);
    EXPECT_EQ(empty.AltoTexto("A"), 0);
}

// Texture names match whatever their case, and each created or copied font is one hold on the
// shared entry.
TEST_F(Font3D, FontsOfOneNameAndTheirCopiesShareOneHeldTexture) {
    CPxl3DFont other;
    other.Create("block12");
    EXPECT_EQ(other.Textura(), FNT3D_DEFECTO.Textura());
    EXPECT_EQ(pxlTextureList.count, 1);
    {
        // The copy's own hold keeps the texture listed after its source is destroyed. It ends with
        // this block, which leaves the default font as the last holder.
        const CPxl3DFont copy = other;
        other.Destroy();
        EXPECT_EQ(copy.Textura(), FNT3D_DEFECTO.Textura());
        EXPECT_TRUE(pxlTextureList.Exists("BLOCK12"));
    }
    FNT3D_DEFECTO.Destroy();
    EXPECT_FALSE(pxlTextureList.Exists("BLOCK12")) << "the last hold gives the texture back";
    // A failed Create leaves the font marked as not created and without a texture.
    FNT3D_DEFECTO.Create("NoSuchFont");
    EXPECT_FALSE(FNT3D_DEFECTO.Creado());
    EXPECT_EQ(FNT3D_DEFECTO.Textura(), nullptr);
}

// Each character, the line feed included, becomes 4 vertices and 6 indices, so these four give 16
// and 24. Corners run top-left, top-right, bottom-left, bottom-right; vertex 5 is therefore the
// top-right of the second character, at 10 + 7 + 1 + 8 = 26.
TEST_F(Font3D, TextQuadsFollowThePenAndDrawInOneCall) {
    CPxl3DTexto text;
    text.Create(FNT3D_DEFECTO, "A~\nB", CColor(0x102030));
    text.PonPosicion(CPunto(10, 20));
    text.Dibuja(&recorder);
    ASSERT_EQ(recorder.indexed.size(), 1u);
    EXPECT_EQ(recorder.indexed[0].indexCount, 24);
    EXPECT_EQ(recorder.indexed[0].texture, FNT3D_DEFECTO.Textura()->Handle());
    const std::vector<D3DTLVERTEX> v = BufferVertices(recorder.indexed[0].buffer);
    ASSERT_EQ(v.size(), 16u);
    const struct {
        int vertex;
        float x, y, u, vv;
    } cases[] = {
        {0, 10, 20, 24.0f / 256, 26.0f / 256},  // 'A' top-left
        {3, 17, 32, 31.0f / 256, 38.0f / 256},  // 'A' bottom-right
        {5, 26, 20, 0, 0},                      // '~' top-right: 8 wide after a gap
        {12, 10, 33, 0, 0},                     // 'B' starts the next line at the left
    };
    for (const auto& c : cases) {
        EXPECT_EQ(v[size_t(c.vertex)].sx, c.x) << c.vertex;
        EXPECT_EQ(v[size_t(c.vertex)].sy, c.y) << c.vertex;
        // A zero in the table means the texture coordinate is not checked for that vertex.
        if (c.u) { EXPECT_EQ(v[size_t(c.vertex)].tu, c.u) << c.vertex; }
        if (c.vv) { EXPECT_EQ(v[size_t(c.vertex)].tv, c.vv) << c.vertex; }
    }
    // A colour given without alpha is drawn fully opaque.
    EXPECT_EQ(v[0].color, 0xFF102030u);
    EXPECT_EQ(v[8].sx, v[10].sx + 0) << "the line feed's quad has no area";
    EXPECT_EQ(v[8].sx, v[9].sx);
}

// Text beyond kMaxCaracteres is dropped when it is set, and what remains still goes out in one
// draw call.
TEST_F(Font3D, LongTextsAreCutAndCopiesOwnTheirBuffers) {
    const std::string longText(20000, 'A');
    auto* original = new CPxl3DTexto;
    original->Create(FNT3D_DEFECTO, longText.c_str(), CColor(0xFFFFFF));
    EXPECT_EQ(std::strlen(original->Texto()), size_t(CPxl3DTexto::kMaxCaracteres));
    original->PonPosicion(CPunto(0, 0));
    const CPxl3DTexto copy = *original;
    // The original goes before the copy is drawn, so the draw can only succeed from buffers the
    // copy owns.
    delete original;
    const_cast<CPxl3DTexto&>(copy).Dibuja(&recorder);
    ASSERT_EQ(recorder.indexed.size(), 1u);
    EXPECT_EQ(recorder.indexed[0].indexCount, 6 * CPxl3DTexto::kMaxCaracteres);
    const std::vector<D3DTLVERTEX> v = BufferVertices(recorder.indexed[0].buffer);
    ASSERT_EQ(v.size(), size_t(4 * CPxl3DTexto::kMaxCaracteres));
    // The second character starts one advance along, 7 + 1 = 8.
    EXPECT_EQ(v[4].sx, 8.0f);
}

// A font of the sample world, drawn into its sheet: the characters are
// white on the colour key, the gaps stay clear.
TEST_F(Font3D, SampleWorldFontIsDrawnIntoTheSheet) {
    if (!std::filesystem::exists(std::string(world::kDejaVuFolder) + "DejaVuSans.ttf"))
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    // The font files have to be in the work folder before Create looks for them by name.
    ASSERT_TRUE(world::WriteFont(".", "helner10"));
    CPxl3DFont font;
    font.Create("helner10");
    ASSERT_TRUE(font.Creado());
    CPxl3DTexture& sheet = *font.Textura();
    const CPosCaracter& m = font.Posicion('M');
    // Counts the pixels that differ from 0 in a rectangle whose right and bottom edges are
    // excluded.
    const auto lit = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += sheet.GetPixel(CPunto(x, y)).Value() != 0;
        return n;
    };
    // Texture coordinates are fractions of the 256-pixel sheet, so multiplying gives back whole
    // pixels.
    const int x = int(m.uLeft * 256), y = int(m.vTop * 256);
    // More lit pixels than rows means more than a single one-pixel stroke was drawn.
    EXPECT_GT(lit(x, y, x + m.width, y + m.height), m.height) << "the M is drawn";
    EXPECT_EQ(lit(x + m.width, y, x + m.width + 1, y + m.height), 0) << "the gap after it is clear";
    // The sheet reference points into the texture this font holds, so it must not be used from
    // here on.
    font.Destroy();
}

// ---- sprites ------------------------------------------------------------------------

TEST_F(Font3D, RegionTakesLeftTopRightBottom) {
    const CRegionFloat r(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(r.left, 0.1f);
    EXPECT_EQ(r.right, 0.3f);
    EXPECT_EQ(r.top, 0.2f);
    EXPECT_EQ(r.bottom, 0.4f);
}

// Sizes are laid out for a width of 640, so on 800 the fixed conversions scale by 0.8. The area
// 0.5 to 0.75 becomes 0.4 to 0.6 measured from the left, 1 - 0.4 to 1 - 0.2 from the right, and
// 0.5 to 0.5 + 0.25 * 0.8 from the centre. Proporcional keeps the fractions as given.
TEST_F(Font3D, SpriteAreaFollowsTheViewportAsItsConversionSays) {
    TViewPort wide;
    wide.width = 800;
    wide.height = 600;
    recorder.viewport = wide;
    const struct {
        CPxl3DSprite::sprConversiones conversion;
        float left, right;
    } cases[] = {
        {CPxl3DSprite::DesdeIzquierda, 0.4f, 0.6f},
        {CPxl3DSprite::Proporcional, 0.5f, 0.75f},
        {CPxl3DSprite::DesdeDerecha, 0.6f, 0.8f},
        {CPxl3DSprite::DesdeCentro, 0.5f, 0.7f},
    };
    for (const auto& c : cases) {
        CPxl3DSprite s;
        s.Create(0xFF00FF00, CRegionFloat(0.5f, 0.25f, 0.75f, 0.5f), CRegionFloat(0, 0, 1, 1), nullptr,
                 c.conversion, CPxl3DSprite::Proporcional, ANGLE());
        // Drops the previous case's call, so that exactly one is expected below.
        recorder.Clear();
        s.Dibuja(&recorder);
        EXPECT_FLOAT_EQ(s.AreaDibujo().left, c.left) << c.conversion;
        EXPECT_FLOAT_EQ(s.AreaDibujo().right, c.right) << c.conversion;
        EXPECT_FLOAT_EQ(s.Vertices()[0].sx, 800 * c.left) << c.conversion;
        EXPECT_FLOAT_EQ(s.Vertices()[3].sx, 800 * c.right) << c.conversion;
        ASSERT_EQ(recorder.plain.size(), 1u);
        EXPECT_EQ(recorder.plain[0].texture, 0u) << "no texture clears the device's";
        EXPECT_EQ(recorder.plain[0].cullMode, 2);
    }
}

TEST_F(Font3D, SpriteQuadLiesOnItsAreaAndLeavesTheCullMode) {
    // Drawing sets a cull mode of its own, so the caller's is noted here and must be back
    // afterwards.
    const int cull = recorder.GetCullMode();
    CPxl3DSprite s;
    s.Create(0x80FFFFFF, CRegionFloat(0.25f, 0.5f, 0.5f, 0.75f), CRegionFloat(0.1f, 0.2f, 0.3f, 0.4f), nullptr,
             CPxl3DSprite::Proporcional, CPxl3DSprite::Proporcional, ANGLE());
    s.Dibuja(&recorder);
    EXPECT_EQ(recorder.GetCullMode(), cull);
    const std::vector<D3DTLVERTEX> v = Vertices(recorder.plain.at(0));
    // The recorder's viewport is 640 by 480 here: 0.25 * 640 = 160 and 0.5 * 480 = 240.
    EXPECT_EQ(v[0].sx, 160.0f);
    EXPECT_EQ(v[0].sy, 240.0f);
    EXPECT_EQ(v[3].sx, 320.0f);
    EXPECT_EQ(v[3].sy, 360.0f);
    EXPECT_EQ(v[3].tu, 0.3f);
    EXPECT_EQ(v[3].tv, 0.4f);
    EXPECT_EQ(v[0].color, 0x80FFFFFFu);
    // A quarter turn about the bottom-left corner stands the quad on it.
    s.PonAngulo(ANGLE(kPxlPi / 2));
    recorder.Clear();
    s.Dibuja(&recorder);
    const std::vector<D3DTLVERTEX> t = Vertices(recorder.plain.at(0));
    // The bottom-right corner was 160 pixels to the right of the pivot (160, 360); after the turn
    // it is 160 pixels above it, at (160, 200).
    EXPECT_NEAR(t[3].sx, 160.0f, 1e-3);
    EXPECT_NEAR(t[3].sy, 360.0f - 160.0f, 1e-3);
}

} // namespace
