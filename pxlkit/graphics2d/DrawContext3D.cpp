// The draw context's primitives that go through the device rather than the
// software rasterizer: lines and arcs in space, generated-texture quads,
// screen texture blits, hardware text from a glyph atlas, thumbnails.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "pxlkit/core/Str.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/graphics2d/PxlPaleta.h"
#include "pxlkit/graphics2d/Raster8.h"
#include "pxlkit/gui/Device.h"

// DrawTexture divides source coordinates by 256 whatever the real size of the texture, so this
// rectangle gives u and v from 0 to 1.
const CRectangulo CPxlDrawContext::kWholeTexture(0, 0, 256, 256);

namespace {

constexpr int kTriangleList = 0;
constexpr int kLineList = 4;
constexpr uint32_t kLitVertex = 0x319;     // world position, colours, u, v
constexpr uint32_t kLineVertex = 0x219;    // world position, colours
constexpr uint32_t kScreenVertex = 0x11A;  // screen position, colours, u, v
constexpr uint32_t kLineColour = 0x60FFFFFF;
constexpr float kLineThickness = 0.015f;
constexpr float kArcHeight = 1.0f / 65536.0f;
constexpr int kArcSteps = 64;
// An arc of 64 steps stores 1 + 63 * 2 + 1 = 128 vertices, because each inner point ends one line
// and starts the next. The two spare places take one more line if rounding adds a step.
constexpr int kArcStore = 130;
constexpr float kScreenDepth = 0.1f;
// The one column of the generated texture that the quads sample.
constexpr float kTextureGenColumn = 0.9921875f;
constexpr int kFirstGlyph = 32;
constexpr int kGlyphs = 224;
constexpr int kMaxTextQuads = 256;
constexpr int kAtlasSide = 256;
const char* const kAtlasName = "text";

struct LineVertex {
    float x, y, z;
    uint32_t reserved;
    uint32_t diffuse, specular;
};
// DrawLineList passes this size as the stride, so the layout has to match kLineVertex: 12 bytes of
// position, 4 reserved and 8 of colours.
static_assert(sizeof(LineVertex) == 24);

char gTextureGenName[256] = "redh.bmp";
// Loaded by DrawTextureGen when first needed and held until Free3D. Like the atlas and the glyph
// table below, it is shared by all contexts.
CPxl3DTexture* gTextureGen = nullptr;
// Recorded for 3D lines; nothing reads them.
float gLineTexCoords[5] = {};

CPxl3DTexture* gAtlas = nullptr;
CPxlFontInfo* gAtlasFont = nullptr;
// Left u, top v, right u and bottom v of each character, as fractions of the atlas side.
// Set3DHWFont fills the table, and Draw3DHWText reads it only while gAtlasFont is set. The row is
// the unsigned character code minus 32.
float gGlyphs[kGlyphs][4] = {};

LineVertex LineAt(const C3DPoint& p) { return LineVertex{p.x, p.y, p.z, 0, kLineColour, 0}; }

// The position is already in screen space, and the reciprocal w of 1 at every vertex keeps the
// texture free of perspective.
D3DTLVERTEX ScreenAt(float x, float y, uint32_t diffuse, float u, float v) {
    return D3DTLVERTEX{x, y, kScreenDepth, 1.0f, diffuse, 0, u, v};
}

// The fixed index lists: 0, 1, 2, ... for line lists, and for the text's
// quad q the indices 4q, 4q + 1, 4q + 2, 4q + 1, 4q + 3, 4q + 2.
struct IndexLists {
    uint16_t sequence[kArcStore];
    uint16_t text[kMaxTextQuads * 6];
    // Quad 1 gets 4, 5, 6, 5, 7, 6: two triangles sharing the edge between its second and third
    // vertices. The largest index is 4 * 255 + 3 = 1023, which fits 16 bits.
    IndexLists() {
        for (int i = 0; i < kArcStore; ++i) sequence[i] = static_cast<uint16_t>(i);
        for (int q = 0; q < kMaxTextQuads; ++q) {
            static constexpr int kQuad[6] = {0, 1, 2, 1, 3, 2};
            for (int k = 0; k < 6; ++k) text[6 * q + k] = static_cast<uint16_t>(4 * q + kQuad[k]);
        }
    }
};
const IndexLists& Indices() {
    static const IndexLists lists;
    return lists;
}

} // namespace

// Needs a device, which the callers test for first. The vertices that follow are in world space
// already, so the world matrix is reset before the transformations are prepared; otherwise a
// matrix left by an earlier object would move the lines.
void CPxlDrawContext::PrepareWorldLines(bool unlock) {
    if (unlock) Unlock();
    SetIdentityWorldTransformation();
    PrepareD3DTransformations();
    gDeviceActual->SetTexture(0);
}

// Line lists are translucent; a device left opaque is put back afterwards.
void CPxlDrawContext::DrawLineList(const void* vertices, int count) {
    // count is both the number of vertices and the number of indices, so it must be even and no
    // greater than kArcStore, the length of the sequence list.
    const bool wasOn = gDeviceActual->GetTranslucency();
    if (!wasOn) gDeviceActual->SetTranslucency(true);
    gDeviceActual->DrawPrimitive(kLineList, kLineVertex, vertices, count, Indices().sequence, count,
                                 sizeof(LineVertex));
    if (!wasOn) gDeviceActual->SetTranslucency(false);
}

// Draws two parallel lines, the second kLineThickness above the first in z. The direction lies in
// the XY plane, so each line keeps one height. The unnamed floats have no effect.
void CPxlDrawContext::Draw3DLine(C3DPoint p, float length, float, ANGLE angle, float) {
    if (!gDeviceActual) return;
    const C3DPoint d(length * PxlCos(angle), length * PxlSin(angle), 0.0f);
    const C3DPoint up(0.0f, 0.0f, kLineThickness);
    const LineVertex v[4] = {LineAt(p), LineAt(p + d), LineAt(p + up), LineAt(p + d + up)};
    PrepareWorldLines(true);
    DrawLineList(v, 4);
}

// The second line starts at -p and runs the opposite way, which mirrors the first through the
// origin.
void CPxlDrawContext::Draw3DTwinLines(C3DPoint p, float length, float f, ANGLE angle, float g) {
    Draw3DLine(p, length, f, angle, g);
    Draw3DLine(-p, length, f, angle + kPxlPi, g);
}

// width only widens the visibility test: the probes lie at radius + width, while the points are
// drawn at radius. They are drawn at kArcHeight, whatever the z of centre.
void CPxlDrawContext::Draw3DArc(const C3DPoint& centre, float radius, float width, float from, float to, float) {
    if (!gDeviceActual) return;
    const float r = radius + width;
    const C3DPoint probe[4] = {centre.XAdded(-r), centre.XAdded(r), centre.YAdded(-r), centre.YAdded(r)};
    if (CameraMatrix().Visible(ViewBox(), 4, probe, nullptr) == 0) return;

    LineVertex v[kArcStore];
    int count = 0;
    auto put = [&](float a) {
        v[count++] = LineAt(C3DPoint(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), kArcHeight));
    };
    float a = ANGLE::Wrap(from);
    const float step = (to - from) / kArcSteps;
    // Against the half step's size, so that arcs drawn backwards end too; the
    // store bounds the count whatever the rounding.
    const float half = std::fabs(ANGLE::Wrap(step / 2));
    for (;;) {
        // The count test lets a full circle begin, since its first angle already equals its last.
        // From 0 to 2 pi the step is about 0.098, and the loop ends once the angle is within 0.049
        // of the end.
        if (count > 0 && std::fabs(ANGLE::Wrap(a - to)) <= half) break;
        // A turn adds up to two vertices and the closing put adds one more, so three places must
        // still be free.
        if (count + 3 > kArcStore) break;
        put(a);
        // A line list shares no vertices, so an inner point is stored twice: once to end a line
        // and once to begin the next.
        if (count > 1) put(a);
        a = ANGLE::Wrap(a + step);
    }
    // Ends the line still open, which makes count even. When from equals to, the result is one
    // line of no length.
    put(a);
    PrepareWorldLines(true);
    DrawLineList(v, count);
}

void CPxlDrawContext::Draw3DTwinArc(const C3DPoint& centre, float radius, float width, float from, float to,
                                    float f) {
    Draw3DArc(centre, radius, width, from, to, f);
    Draw3DArc(-centre, radius, width, from + kPxlPi, to + kPxlPi, f);
}

// Unlike Draw3DLine, this neither unlocks the surface nor touches translucency: the line is drawn
// with whatever blending the device has at the time.
void CPxlDrawContext::Line(C3DPoint a, C3DPoint b, uint32_t colour) {
    if (!gDeviceActual) return;
    const D3DLVERTEX v[2] = {{a.x, a.y, a.z, 0, colour, colour, 0, 0}, {b.x, b.y, b.z, 0, colour, colour, 0, 0}};
    PrepareWorldLines(false);
    gDeviceActual->DrawPrimitive(kLineList, kLitVertex, v, 2, Indices().sequence, 2, sizeof(D3DLVERTEX));
}

// Only mode 9 draws. Another mode, a missing device or a quad outside the view also returns true,
// so the result does not tell whether anything was drawn.
bool CPxlDrawContext::DrawTextureGen(const C3DPointArray<4>& points, unsigned char* index, const CRectangulo&,
                                     long mode, long, long) {
    if (mode != 9 || !gDeviceActual) return true;
    if (CameraMatrix().Visible(ViewBox(), 4, points.pt, nullptr) == 0) return true;
    // The pointer carries a palette index.
    const int entry = static_cast<int>(reinterpret_cast<uintptr_t>(index) & 0xFF);
    // The pointer's low byte picks the palette entry, and the pointer is never dereferenced. A
    // blue of 192 gives 2 * 192 - 256 = 128, hence v = 0.5. All four corners share one u and v, so
    // the whole quad samples a single point of the texture.
    const float brightness = static_cast<float>(2 * gPaleta.Entry(entry).peBlue - 256);
    // The generated texture is the file of its name, loaded at its first use.
    if (!gTextureGen) gTextureGen = pxlTextureList.GetTexture(gTextureGenName, gTextureGenName, kNoColorKey);
    // After a failed load the pointer is still null: the quad is drawn without a texture, and the
    // next call tries the load again.
    if (gTextureGen)
        gTextureGen->SetTo();
    else
        gDeviceActual->SetTexture(0);
    Unlock();
    D3DLVERTEX v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {points[i].x, points[i].y, points[i].z, 0, 0xFFFFFFFF, 0, kTextureGenColumn, brightness / 256.0f};
    // The points run round the outline, so the triangles share the diagonal from 0 to 2. The
    // text's index list expects two rows of two corners and would not fit here.
    static const uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    const bool zOn = zBufferOn_;
    SetZBuffer(true);
    PrepareD3DTransformations();
    gDeviceActual->DrawPrimitive(kTriangleList, kLitVertex, v, 4, kQuad, 6, sizeof(D3DLVERTEX));
    SetZBuffer(zOn);
    return true;
}

bool CPxlDrawContext::DrawTrnPCTexture(const C3DPointArray<4>& p, unsigned char* t, const CRectangulo& r,
                                       unsigned char* table, long a, long b) {
    tabTrnPC = table;
    return DrawTextureGen(p, t, r, 5, a, b);
}

void CPxlDrawContext::SetNameTextureGen(const char* name) {
    // A null name becomes an empty one, and a long one is cut to 255 characters. A texture already
    // loaded stays in use until Free3D, so the new name counts from the next load.
    std::snprintf(gTextureGenName, sizeof gTextureGenName, "%s", name ? name : "");
}

void CPxlDrawContext::Set3DLineTxCoords(CPunto a, CPunto b) {
    const int32_t values[5] = {a.x, b.x, a.y, b.y, (a.x + b.x) / 2};
    for (int i = 0; i < 5; ++i) gLineTexCoords[i] = static_cast<float>(values[i] / 256) / 65536.0f;
}

void CPxlDrawContext::Free3D() {
    if (gTextureGen) {
        // Released under the name it was loaded with, whatever was set since.
        const CStr<128> name = gTextureGen->Name();
        // With the pointer cleared, the next DrawTextureGen loads a texture again, under the name
        // set by then.
        gTextureGen = nullptr;
        pxlTextureList.ReleaseTexture(name);
    }
    End();
}

void CPxlDrawContext::End() {
    // Both pointers are cleared together, so Draw3DHWText draws nothing until Set3DHWFont has run
    // again.
    if (!gAtlas) return;
    gAtlas = nullptr;
    gAtlasFont = nullptr;
    pxlTextureList.ReleaseTexture(kAtlasName);
}

// Draws characters 32 to 255 into a scratch context of the atlas's depth, then copies the whole of
// it into the texture. The texture is made once and refilled when the font changes.
void CPxlDrawContext::Set3DHWFont(const char* fontName) {
    CPxlDrawContext t;
    const TPixelDesc format = CPxl3DTexture::ClosestFormat(16, false);
    if (!gAtlas) {
        gAtlas = pxlTextureList.GetTexture(kAtlasName, kAtlasSide, kAtlasSide, 0, nullptr);
        if (!gAtlas) return;
        gAtlas->ConvertTextureFormat(format);
    }
    if (!t.Create(kAtlasSide, kAtlasSide, Desc2Depth(format), 0, kNoColorKey)) return;
    t.FillRect(CColor(0, 0, 0));
    t.SetFont(fontName);
    t.SetColorFG(CColor(255, 255, 255));
    gAtlasFont = PxlGetFontInfo(fontName);
    // If the lookup gives null, gAtlasFont stays null and Draw3DHWText draws nothing, even though
    // the atlas exists.
    if (!gAtlasFont) return;

    // The shadow takes palette entry 1's own colour.
    const tagPALETTEENTRY& e = gPaleta.Entry(1);
    const CColor shadow(e.peRed, e.peGreen, e.peBlue);
    const int h = gAtlasFont->FontHeight();
    int x = 0, y = 0;
    for (int c = kFirstGlyph; c < kFirstGlyph + kGlyphs; ++c) {
        const int w = gAtlasFont->CharWidth(static_cast<char>(c));
        // One pixel is kept free on the right for the shadow. A glyph 6 wide still fits at x =
        // 249, as 249 + 6 + 1 = 256, but at x = 250 it starts a new row.
        if (x + w + 1 > kAtlasSide) {
            x = 0;
            y += h + 1;
        }
        float* g = gGlyphs[c - kFirstGlyph];
        // The rectangle covers the w by h cell only. The pixel by which the shadows reach past it,
        // to the right and below, falls in the gap and is not sampled.
        g[0] = static_cast<float>(x) / kAtlasSide;
        g[1] = static_cast<float>(y) / kAtlasSide;
        g[2] = static_cast<float>(x + w) / kAtlasSide;
        g[3] = static_cast<float>(y + h) / kAtlasSide;
        const char one[2] = {static_cast<char>(c), '\0'};
        auto draw = [&](const CRectangulo& r, CColor colour) {
            t.CPxlSurface::Text(t.FontInfo(), one, r, colour, 256, 0, t.Style(0xFFFFFFFF), t.StepShadowText(),
                                t.MaxShadowText(), t.TextDir());
        };
        // The shadows go first, one pixel right and one pixel down, so that the white glyph lies
        // over them.
        draw(CRectangulo(x + 1, y, x + w + 1, y + h), shadow);
        draw(CRectangulo(x, y + 1, x + w, y + h + 1), shadow);
        draw(CRectangulo(x, y, x + w, y + h), CColor(255, 255, 255));
        x += w + 1;
    }
    gAtlas->DrawBitmap(CRectangulo(0, 0, kAtlasSide, kAtlasSide), t, CPunto(0, 0));
    t.Destroy();
}

void CPxlDrawContext::Draw3DHWText(const char* text, CRectangulo rect, unsigned short visible, long spacing) {
    // The test for a height of zero protects the divisions by fontHeight below.
    if (visible == 0 || !text || !gDeviceActual || !gAtlas || !gAtlasFont || gAtlasFont->FontHeight() == 0) return;
    // The glyph table starts at 32 and the vertex store holds 256 quads.
    std::string kept;
    for (const char* p = text; *p && kept.size() < kMaxTextQuads; ++p)
        if (static_cast<uint8_t>(*p) >= kFirstGlyph) kept += *p;
    if (kept.empty()) return;
    const long fontHeight = gAtlasFont->FontHeight();
    const long n = static_cast<long>(kept.size());
    // With a negative spacing the text ends at rect.left instead of starting there. For a
    // rectangle 20 high, a font height of 10, an unscaled width of 50, five characters and a
    // spacing of -1, left moves back by 100 + 10 = 110 and the gap becomes 2.
    if (spacing < 0) {
        const long width = gAtlasFont->TextSize(kept.c_str()).cx;
        rect.left -= static_cast<int32_t>((rect.bottom - rect.top) * width / fontHeight + (1 - spacing) * n);
        spacing = 1 - spacing;
    }
    const float scale = static_cast<float>(rect.bottom - rect.top) / static_cast<float>(fontHeight);
    const float top = static_cast<float>(rect.top), bottom = static_cast<float>(rect.bottom);
    // One static store serves every call, so two calls must not overlap.
    static D3DTLVERTEX v[4 * kMaxTextQuads];
    float x = static_cast<float>(rect.left);
    for (long i = 0; i < n; ++i) {
        // The unsigned cast keeps codes from 128 up positive where char is signed; otherwise the
        // table index would be negative.
        const uint8_t c = static_cast<uint8_t>(kept[static_cast<size_t>(i)]);
        const float gw = static_cast<float>(gAtlasFont->CharWidth(static_cast<char>(c))) * scale;
        const float* g = gGlyphs[c - kFirstGlyph];
        v[4 * i] = ScreenAt(x, top, 0xFFFFFFFF, g[0], g[1]);
        v[4 * i + 1] = ScreenAt(x + gw, top, 0xFFFFFFFF, g[2], g[1]);
        v[4 * i + 2] = ScreenAt(x, bottom, 0xFFFFFFFF, g[0], g[3]);
        v[4 * i + 3] = ScreenAt(x + gw, bottom, 0xFFFFFFFF, g[2], g[3]);
        x += gw + static_cast<float>(spacing);
    }
    gAtlas->SetTo();
    const bool translucency = translucency_, transparency = transparency_;
    const int32_t filter = textureFiltering_;
    SetTransparency(true);
    SetTranslucency(true);
    SetTextureFiltering(0);
    gDeviceActual->DrawPrimitive(kTriangleList, kScreenVertex, v, static_cast<int>(4 * n), Indices().text,
                                 static_cast<int>(6 * n), sizeof(D3DTLVERTEX));
    SetTextureFiltering(filter);
    SetTransparency(transparency);
    SetTranslucency(translucency);
}

void CPxlDrawContext::DrawTexture(CRectangulo dst, CPxl3DTexture& texture, CRectangulo src, unsigned short level) {
    if (!gDeviceActual) return;
    // Levels from 256 up are opaque; more would overflow the alpha byte.
    const unsigned short opaque = std::min<unsigned short>(level, 256);
    // Level 128 gives 127.5, cut to 127, and level 256 gives 255.
    const uint32_t alpha = static_cast<uint32_t>(static_cast<float>(opaque) / 256.0f * 255.0f);
    const uint32_t diffuse = (alpha << 24) + 0xFFFFFF;
    dst += Offs();
    const float l = static_cast<float>(dst.left), t = static_cast<float>(dst.top);
    const float r = static_cast<float>(dst.right), b = static_cast<float>(dst.bottom);
    const float ul = src.left / 256.0f, ut = src.top / 256.0f, ur = src.right / 256.0f, ub = src.bottom / 256.0f;
    const D3DTLVERTEX v[4] = {ScreenAt(l, t, diffuse, ul, ut), ScreenAt(r, t, diffuse, ur, ut),
                              ScreenAt(l, b, diffuse, ul, ub), ScreenAt(r, b, diffuse, ur, ub)};
    texture.SetTo();
    const bool keyed = texture.ColorKey() != kNoColorKey;
    // The states switched on here stay on after the call, unlike in Draw3DHWText, which puts them
    // back.
    if (level < 256 || keyed) SetTranslucency(true);
    if (keyed) SetTransparency(true);
    // The blit's quad is the text's first.
    gDeviceActual->DrawPrimitive(kTriangleList, kScreenVertex, v, 4, Indices().text, 6, sizeof(D3DTLVERTEX));
}

void CPxlDrawContext::GetThumbNail(CPxlSurface& out, plat::SIZE size) {
    CPxlSurface t;
    // The picture is first stretched at this context's own depth and then copied to a 24-bit
    // surface, so the change of depth happens in the DrawBitmap. If the scratch surface cannot be
    // made, out is left untouched.
    if (!t.Create(size.cx, size.cy, Depth(), 0, kNoColorKey)) return;
    t.DrawStretch(t.ClipBox(), *this, ClipBox());
    if (out.Create(size.cx, size.cy, kDepth24, 0, kNoColorKey))
        out.DrawBitmap(CRectangulo(0, 0, t.Width(), t.Height()), t, CPunto(0, 0));
}
