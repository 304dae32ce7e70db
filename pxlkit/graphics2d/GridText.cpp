/*
 * Draws text by copying rectangular cells of a font picture straight onto a locked surface. For
 * each line it works out a start from the alignment flags, then clips each character's cell and
 * copies what is left of it row by row. The surface stays locked for the whole run and is unlocked
 * once at the end.
 */
#include "pxlkit/graphics2d/GridText.h"

#include <algorithm>
#include <cstring>

#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/graphics2d/Surface.h"

namespace {

constexpr int kLeft = 0x20;
constexpr int kRight = 0x40;
constexpr int kCellsPerRow = 32;

} // namespace

void PxlDrawGridText(const unsigned char* text, const CRectangulo* box, const unsigned char* widths, int lineHeight,
                     unsigned int cellWidthWord, const void* picture, CPxlSurface* surface, int surfacePitch, int,
                     int fontPitch, CPxlFontInfo* font, int flags) {
    // The lock is tried last, so a missing argument returns before anything is locked.
    if (!text || !box || !widths || !picture || !surface || !surface->Lock()) return;
    const int cellWidth = static_cast<int>(cellWidthWord & 0xFFFF);
    const auto* glyphs = static_cast<const uint8_t*>(picture);
    // Cells are read only inside the font's glyph data when the picture is it.
    const size_t pictureBytes = (font && picture == font->glyphs) ? font->glyphBytes : SIZE_MAX;
    // Rows never lie further apart than the surface's own.
    int pitch = surface->ScanWidth();
    if (surfacePitch > 0 && surfacePitch < pitch) pitch = surfacePitch;
    const int boxWidth = box->right - box->left;
    const CRectangulo& clip = surface->RelClipBox();
    // Alignment measures with the font's own widths, while the pen advances by the widths
    // argument, so the two tables have to agree for the text to line up. Without a font the width
    // counts as 0.
    auto lineX = [&](const unsigned char* from) {
        if (flags & kLeft) return 0;
        const int w = font ? font->TextSizeToRC(reinterpret_cast<const char*>(from)).cx : 0;
        return (flags & kRight) ? boxWidth - w : (boxWidth - w) / 2;
    };
    int y = 0, x = 0;
    bool xSet = false;
    for (const unsigned char* p = text; *p; ++p) {
        const unsigned char ch = *p;
        if (ch == '\n' || ch == '\r') {
            if ((p[1] == '\n' || p[1] == '\r') && p[1] != ch) ++p;
            y += lineHeight;
            x = lineX(p + 1);
            xSet = true;
            continue;
        }
        if (!xSet) {
            x = lineX(p);
            xSet = true;
        }
        // Other control codes are skipped entirely and do not move the pen.
        if (ch < 32) continue;
        const CRectangulo cell(box->left + x + surface->Offs().x, box->top + y + surface->Offs().y,
                               box->left + x + surface->Offs().x + cellWidth, box->top + y + surface->Offs().y + lineHeight);
        const CRectangulo dst(std::max(cell.left, clip.left), std::max(cell.top, clip.top),
                              std::min(cell.right, clip.right), std::min(cell.bottom, clip.bottom));
        if (dst.left < dst.right && dst.top < dst.bottom && fontPitch > 0) {
            // What the clip cuts from the left or top is skipped in the picture too. With cells 10
            // wide and 3 columns cut, 'A' in column 1 is read from 13.
            const int sx = ((ch - 32) % kCellsPerRow) * cellWidth + (dst.left - cell.left);
            const int sy = ((ch - 32) / kCellsPerRow) * lineHeight + (dst.top - cell.top);
            const size_t n = static_cast<size_t>(dst.right - dst.left);
            for (int r = 0; r < dst.bottom - dst.top; ++r) {
                const size_t from = static_cast<size_t>(sy + r) * static_cast<size_t>(fontPitch) + static_cast<size_t>(sx);
                // Later rows lie further on in the picture, so once one would pass the end the
                // rest would as well.
                if (from + n > pictureBytes) break;
                std::memcpy(surface->Bytes() + static_cast<ptrdiff_t>(dst.top + r) * pitch + dst.left, glyphs + from, n);
            }
        }
        x += widths[ch];
    }
    surface->Unlock();
}
