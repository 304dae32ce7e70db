#pragma once
#include <cstdint>

#include "pxlkit/core/Punto.h"

class CPxlSurface;

// A title laid over a picture or a window's context: written white by overlay
// in the font, text style and direction, in the box of the size at the point.
// Nothing is drawn on a picture not created.
void OverlayTitle(CPxlSurface& picture, const char* font, const char* text, CPunto at, int width, int height,
                  uint32_t style, uint8_t direction = 0);
