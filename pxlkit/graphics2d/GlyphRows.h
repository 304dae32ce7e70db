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

} // namespace pxlrows
