#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pxlkit/graphics2d/TrueTypeFont.h"
#include "pxlkit/graphics2d/TrueTypeRaster.h"

namespace {

int32_t TruncF(double v) { return pxl_detail::TruncToInt(v); }

glyphst* GlyphOf(CTTFuente& font, int glyph) {
    if (glyph < 0 || glyph >= font.glyphs.count) return nullptr;
    return font.glyphs.items[glyph];
}

void BoxOf(const glyphst& g, int size, float angle, CRectangulo& box) {
    const int c = (g.xMax - g.xMin) / 2;
    const int e = (g.yMax - g.yMin) / 2;
    const double scale = size / 256.0;
    int left = TruncF(-c * scale / 128), top = TruncF(-e * scale / 128);
    int right = TruncF(c * scale / 128), bottom = TruncF(e * scale / 128);
    if (angle != 0.0f) {
        const float co = std::cos(angle), si = std::sin(angle);
        const int corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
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
