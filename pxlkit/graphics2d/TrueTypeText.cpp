/*
 * Draws TrueType text by rendering each glyph into a temporary 8-bit mask and painting that mask
 * in white on the destination. Font units become pixels as units * size / 32768, both for the box
 * that sizes the mask and for the vertical placement. CPxlSurface::TTFText picks the starting
 * point, TTFWriteSTR walks the characters and moves the pen, and TTFWriteCHR creates, fills and
 * destroys the mask.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/graphics2d/TrueTypeFont.h"
#include "pxlkit/graphics2d/TrueTypeRaster.h"

namespace {

int32_t TruncF(double v) { return pxl_detail::TruncToInt(v); }

glyphst* GlyphOf(CTTFuente& font, int glyph) {
    if (glyph < 0 || glyph >= font.glyphs.count) return nullptr;
    return font.glyphs.items[glyph];
}

// The box lies around the glyph's centre, not its origin: half the extents, scaled, plus one pixel
// on each side. With xMax - xMin = 4096 and size 64, c is 2048, 2048 * 0.25 / 128 gives 4, and the
// box runs from -5 to 5.
void BoxOf(const glyphst& g, int size, float angle, CRectangulo& box) {
    const int c = (g.xMax - g.xMin) / 2;
    const int e = (g.yMax - g.yMin) / 2;
    const double scale = size / 256.0;
    int left = TruncF(-c * scale / 128), top = TruncF(-e * scale / 128);
    int right = TruncF(c * scale / 128), bottom = TruncF(e * scale / 128);
    if (angle != 0.0f) {
        const float co = std::cos(angle), si = std::sin(angle);
        const int corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        // Growth starts from the unturned box, so turning never shrinks it: half extents of 4 by
        // 10 turned a quarter give 10 by 10.
        int l = left, t = top, r = right, b = bottom;
        for (const auto& p : corners) {
            const int x = TruncF(p[0] * co - p[1] * si);
            const int y = TruncF(p[0] * si + p[1] * co);
            l = std::min(l, x);
            r = std::max(r, x);
            t = std::min(t, y);
            b = std::max(b, y);
        }
        left = l, top = t, right = r, bottom = b;
    }
    box = CRectangulo(left - 1, top - 1, right + 1, bottom + 1);
}

} // namespace

void TTFGlyphBox(CTTFuente& font, int glyph, int size, float angle, CRectangulo& box) {
    if (const glyphst* g = GlyphOf(font, glyph)) BoxOf(*g, size, angle, box);
}

namespace {

// Draws the mask in white with its top-left corner at the point, cut to the
// destination's bounds (the mask is read from its own top-left corner).
void DrawGlyphMask(CPxlSurface& dest, CPxlSurface& mask, int x, int y) {
    CRectangulo r(x, y, x + mask.Width(), y + mask.Height());
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, dest.Width());
    r.bottom = std::min(r.bottom, dest.Height());
    if (r.left >= r.right || r.top >= r.bottom) return;
    dest.DrawMask(r, mask, CPunto(0, 0), CColor(255, 255, 255));
}

// The scale size / 256 must stay the one BoxOf uses, or the outline no longer fits the mask.
// Smoothing comes last because it works on the finished pixels.
void RenderInto(CPxlSurface& mask, glyphst* glyph, CPunto centre, int size, float angle) {
    TrueTypeFontRaster raster;
    if (!raster.InitRasterizer(mask)) return;
    raster.Render_Glyph(glyph, mask, centre, size / 256.0f, angle);
    raster.DoneRasterizer();
    if (size > 32 && mask.Locked()) TrueTypeFontRaster::Smooth(mask.Bytes(), mask.Width(), mask.Height(), mask.ScanWidth());
}

// With yMax in the sum, a taller glyph starts higher, which keeps glyphs of different heights on
// one line.
int GlyphTop(CTTFuente& font, const glyphst& g, int y, int size) {
    return y - TruncF((font.reader.Ascender() + g.yMax) * (size / 256.0) / 128);
}

} // namespace

void TTFWriteCHR(int glyph, int size, CPunto pos, CPxlSurface& dest, CTTFuente& font, CRectangulo*, unsigned short,
                 float angle) {
    glyphst* g = GlyphOf(font, glyph);
    if (!g) return;
    CRectangulo box(0, 0, 0, 0);
    BoxOf(*g, size, angle, box);
    const int w = std::abs(box.right) + std::abs(box.left);
    const int h = std::abs(box.bottom) + std::abs(box.top);
    if (w == 0 || h == 0) return;
    CPxlSurface mask;
    if (!mask.Create(w, h, kDepth8, 0, kNoColorKey) || !mask.Lock()) return;
    if (!g->composite) {
        RenderInto(mask, g, CPunto(box.right, box.bottom), size, angle);
        DrawGlyphMask(dest, mask, pos.x, GlyphTop(font, *g, pos.y, size));
    } else {
        for (int i = 0; i < g->componentCount; ++i) {
            glyphst* part = GlyphOf(font, g->components[static_cast<size_t>(i)]);
            if (!part) continue;
            CRectangulo partBox(0, 0, 0, 0);
            BoxOf(*part, size, angle, partBox);
            mask.Lock();
            // A part is centred across the whole glyph's mask but vertically by its own half
            // height, so it sits at the mask's top and GlyphTop of the part places it.
            RenderInto(mask, part, CPunto(box.right, partBox.bottom), size, angle);
            DrawGlyphMask(dest, mask, pos.x, GlyphTop(font, *part, pos.y, size));
            // The parts share one mask, so it is cleared before the next one; otherwise earlier
            // parts would be painted again at the wrong height.
            if (mask.Lock())
                for (int y = 0; y < mask.Height(); ++y) std::fill_n(mask.Bytes() + y * mask.ScanWidth(), w, uint8_t{0});
        }
    }
    mask.Destroy();
}

void TTFWriteSTR(const char* text, int size, CPunto pos, CPxlSurface& dest, CTTFuente& font, CRectangulo* rect,
                 unsigned short mode, float angle) {
    for (const char* p = text; p && *p; ++p) {
        // The cast keeps characters from 128 up from becoming negative indices where char is
        // signed.
        const int glyph = font.reader.GetIndex(static_cast<uint8_t>(*p));
        TTFWriteCHR(glyph, size, pos, dest, font, rect, mode, angle);
        // A glyph without a record advances by nothing.
        CRectangulo box(0, 0, 0, 0);
        TTFGlyphBox(font, glyph, size, angle, box);
        // The box is symmetric, so twice its right edge is the mask's width: a right edge of 5
        // moves the pen by 10.
        pos.x += 2 * box.right;
    }
}

void CPxlSurface::TTFText(CPxlFontInfo* font, char* text, int size, CRectangulo& rect, float angle,
                          unsigned short mode, unsigned char) {
    if (!font || font->kind != 2 || !font->trueType || !text) return;
    // The rectangle may come with its corners swapped; its smaller x and y give the start, and the
    // text is not wrapped to it.
    const CPunto at(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom));
    TTFWriteSTR(text, size, at, *this, *font->trueType, &rect, mode, angle);
}
