#pragma once
#include <cstdint>

#include "pxlkit/core/Rectangulo.h"

class CPxlFontInfo;

namespace pxlrows {

// Writes the bitmap-font glyphs of the text into one-byte-per-pixel memory:
// the pen starts at the box's top-left, CR and LF each start a new line,
// every set glyph bit writes the value; nothing lands outside the clip.
// Glyph bytes past the font's bitmap are never read.
void DrawGlyphs(const uint8_t* text, const CRectangulo& box, uint8_t value, const CPxlFontInfo& font,
                const CRectangulo& clip, uint8_t* pixels, int pitch);

// Writes the text of a picture font (kind 1): each code from 32 up copies
// its cell of the font picture (32 cells a row, cell width = the font's
// second size byte, rows one line height apart) as mask bytes, the stronger
// byte kept where cells overlap. Lines sit at the box's left (style 0x20),
// its right (0x40) or centred; a CR LF or LF CR pair is one line break.
void DrawPictureGlyphs(const uint8_t* text, const CRectangulo& box, uint32_t style, const CPxlFontInfo& font,
                       const CRectangulo& clip, uint8_t* pixels, int pitch);

} // namespace pxlrows
