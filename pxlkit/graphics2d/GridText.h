#pragma once
#include "pxlkit/core/Rectangulo.h"

class CPxlSurface;
class CPxlFontInfo;

// Draws a run of text on a one-byte-per-pixel surface by copying glyph cells
// (cellWidth x lineHeight, 32 to a row of the font picture, from code 32) as
// they are, background included. Lines break at CR and LF (a CR LF or LF CR
// pair is one break); each line starts at the box's left (flag 0x20), ends at
// its right (0x40) or is centred. Cells are clipped to the surface's clip box,
// and no cell is read past the font's glyph data.
void PxlDrawGridText(const unsigned char* text, const CRectangulo* box, const unsigned char* widths, int lineHeight,
                     unsigned int cellWidth, const void* picture, CPxlSurface* surface, int surfacePitch, int unused,
                     int fontPitch, CPxlFontInfo* font, int flags);
