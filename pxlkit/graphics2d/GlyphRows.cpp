/*
 * Draws font glyphs into one-byte-per-pixel memory, clipped to a rectangle. Bitmap fonts go
 * through DrawGlyphs, which hands each visible character to Glyph to set single bits, while
 * DrawPictureGlyphs copies mask bytes from cells of a font picture. Both walk the text with a pen
 * that advances by the font's width table, including for characters that are clipped away. The
 * caller supplies writable memory that covers the whole clip.
 */
#include "pxlkit/graphics2d/GlyphRows.h"

#include <algorithm>
#include <cstddef>

#include "pxlkit/graphics2d/FontInfo.h"

namespace pxlrows {

namespace {

// One glyph of width w at (x, y), columns [from, to) of it kept. The glyph
// is stored as byte columns of `height` bytes, the top bit leftmost.
void Glyph(const uint8_t* g, int w, int height, int x, int y, int rowFrom, int rowTo, int from, int to, uint8_t value,
           uint8_t* pixels, int pitch) {
    for (int j = 0; j * 8 < w; ++j) {
        const int colBase = j * 8;
        if (colBase + 8 <= from || colBase >= to) continue;
        // A glyph's byte columns lie one after another, so with height 16 the second column starts
        // 16 bytes in.
        const uint8_t* column = g + j * height;
        for (int row = rowFrom; row < rowTo; ++row) {
            uint8_t bits = column[row];
            if (!bits) continue;
            uint8_t* out = pixels + static_cast<ptrdiff_t>(y + row) * pitch + x + colBase;
            // The loop ends once the remaining bits are zero: 0xA0 writes at b = 0 and b = 2, then
            // stops. The column test comes before each write because out itself may point left of
            // the clip.
            for (int b = 0; bits; ++b, bits <<= 1)
                if ((bits & 0x80) && colBase + b >= from && colBase + b < to) out[b] = value;
        }
    }
}

} // namespace

void DrawGlyphs(const uint8_t* text, const CRectangulo& box, uint8_t value, const CPxlFontInfo& font,
                const CRectangulo& clip, uint8_t* pixels, int pitch) {
    const int height = font.height;
    int penX = box.left, penY = box.top;
    for (const uint8_t* p = text; *p; ++p) {
        if (*p == 10 || *p == 13) {
            penY += height;
            penX = box.left;
            continue;
        }
        const int w = font.widths[*p];
        const uint32_t offset = font.offsets[*p];
        // A glyph 9 wide and 16 high needs 2 * 16 = 32 bytes, and all of them must lie inside the
        // bitmap for it to be drawn.
        const uint32_t bytes = static_cast<uint32_t>((w + 7) / 8) * height;
        const int rowFrom = std::max(0, clip.top - penY), rowTo = std::min(height, clip.bottom - penY);
        if (offset && font.glyphs && offset + bytes <= font.glyphBytes && rowFrom < rowTo && penX < clip.right &&
            penX + w > clip.left)
            Glyph(font.glyphs + offset, w, height, penX, penY, rowFrom, rowTo, std::max(0, clip.left - penX),
                  std::min(w, clip.right - penX), value, pixels, pitch);
        penX += w;
    }
}

namespace {

int LineWidth(const uint8_t* p, const CPxlFontInfo& font) {
    int w = 0;
    for (; *p && *p != 10 && *p != 13; ++p) w += font.widths[*p];
    return w;
}

// In a box 100 wide, a line of 60 leaves 40: right-aligned text starts at 40, centred text at 20.
// A line wider than the box makes room negative and starts left of it, leaving the clip to cut it.
// The left flag wins when both are set.
int LineStart(const uint8_t* p, const CRectangulo& box, uint32_t style, const CPxlFontInfo& font) {
    if (style & 0x20) return box.left;
    const int room = box.right - box.left - LineWidth(p, font);
    return box.left + ((style & 0x40) ? room : room / 2);
}

} // namespace

void DrawPictureGlyphs(const uint8_t* text, const CRectangulo& box, uint32_t style, const CPxlFontInfo& font,
                       const CRectangulo& clip, uint8_t* pixels, int pitch) {
    const int height = font.height, cell = font.ascent, scan = static_cast<int>(font.scanWidth);
    if (!font.glyphs || scan <= 0 || cell <= 0) return;
    int penY = box.top;
    int penX = LineStart(text, box, style, font);
    for (const uint8_t* p = text; *p; ++p) {
        if (*p == 10 || *p == 13) {
            // Two different break characters in a row form one break, while two equal ones stay
            // two. Reading p[1] is within the text, as it is at worst the terminator.
            if ((p[1] == 10 || p[1] == 13) && p[1] != *p) ++p;
            penY += height;
            penX = LineStart(p + 1, box, style, font);
            continue;
        }
        if (*p >= 32) {
            // 'A' is 65, so its code is 33 and its cell is column 1 of row 1.
            const int code = *p - 32;
            const int cx = (code % 32) * cell, cy = (code / 32) * height;
            for (int row = 0; row < height; ++row) {
                const int y = penY + row;
                const int64_t from = int64_t{cy + row} * scan + cx;
                // A cell must end within its picture row as well as within the data, or it would
                // take pixels from the start of the next row.
                if (y < clip.top || y >= clip.bottom || cx + cell > scan || from + cell > font.glyphBytes) continue;
                for (int col = 0; col < cell; ++col) {
                    const int x = penX + col;
                    if (x < clip.left || x >= clip.right) continue;
                    uint8_t& out = pixels[static_cast<ptrdiff_t>(y) * pitch + x];
                    out = std::max(out, font.glyphs[from + col]);
                }
            }
        }
        penX += font.widths[*p];
    }
}

} // namespace pxlrows
