#pragma once
#include <cstdint>

#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

// PARAM. and RATING: figures or star bars in the player lists, a choice the
// lists share; the button of the current choice is checked.
struct CDisplaySwitch {
    // Both buttons 95 x 34 at x, PARAM. from paramTop and RATING from ratingTop.
    void Create(CPxlWindow* screen, CPxlButtonControl& param, CPxlButtonControl& rating, int x, int paramTop,
                int ratingTop, uint32_t paramId, uint32_t ratingId);

    CPxlSurface on, off, onMask, offMask;
};
