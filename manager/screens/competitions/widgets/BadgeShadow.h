#pragma once
#include "pxlkit/graphics2d/Surface.h"

// A badge's own shadow (step 32, maximum 128), through which the widgets
// draw the badge: from a mask of the badge, smoothed when asked. Without a
// badge the shadow is left empty.
inline void MakeBadgeShadow(CPxlSurface* badge, CPxlSurface& shadow, bool smoothMask)
{
    shadow.Destroy();
    if (!badge)
        return;
    CPxlSurface mask;
    if (mask.CreateMask(*badge, 256) && smoothMask)
        mask.DoAntiAliasBMP(256);
    shadow.CreateShadow(mask, 32, 128, 256);
}
