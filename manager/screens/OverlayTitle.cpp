/*
 * Draws white overlay text in a box whose right and bottom edges come from adding the size to the
 * corner point.
 */
#include "manager/screens/OverlayTitle.h"

#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/graphics2d/Surface.h"

void OverlayTitle(CPxlSurface& picture, const char* font, const char* text, CPunto at, int width, int height,
                  uint32_t style, uint8_t direction)
{
    if (!picture.Created())
        return;
    picture.Text(PxlGetFontInfo(font), text, CRectangulo(at.x, at.y, at.x + width, at.y + height),
                 CColor(255, 255, 255), 256, kTextOverlay, style, 0, 0, direction);
}
