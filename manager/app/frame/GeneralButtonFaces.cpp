/*
 * Loads the shared on and off plate pictures with their masks, and narrows a button's mouse area
 * to the box of its mask's non-zero pixels.
 */
#include "manager/app/frame/GeneralButtonFaces.h"

#include "manager/app/frame/SharedPictures.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Window.h"

void LoadGeneralButtonFaces(CPxlSurface& on, CPxlSurface& off, CPxlSurface& onMask, CPxlSurface& offMask)
{
    LoadPicture(on, kGeneralButtonOn);
    LoadPicture(off, kGeneralButtonOff);
    LoadMask(onMask, kGeneralButtonOnMask);
    LoadMask(offMask, kGeneralButtonOffMask);
}

CRectangulo ShownBox(CPxlSurface& mask)
{
    CRectangulo box;
    if (!mask.Created())
        return box;
    // Right and bottom are exclusive: shown pixels from (9, 7) to (84, 26) give the box 9, 7, 85,
    // 27, which is 76 x 20.
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            if ((mask.GetPixel(x, y) & 0xFF) != 0)
                box |= CRectangulo(x, y, x + 1, y + 1);
    return box;
}

void HearOverPlate(CPxlWindow& button, CPxlSurface& faceMask)
{
    if (const CRectangulo plate = ShownBox(faceMask))
        button.SetHotBox(plate);
}
