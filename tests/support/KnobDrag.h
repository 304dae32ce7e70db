#pragma once
// A slider knob dragged as a player drags it: pressed inside, moved with the
// button held until its left edge is at x of its track, let go, and the
// pointer taken away.
#include "pxlkit/gui/Window.h"

inline void DragKnob(CPxlWindow& knob, int x)
{
    knob.Pxl_OnMouseMove(CPunto(2, 2), 0);
    knob.Pxl_OnLButtonDown(CPunto(2, 2), kMkLButton);
    knob.Pxl_OnMouseMove(CPunto(2 + x - knob.rect.left, 2), kMkLButton);
    knob.Pxl_OnLButtonUp(CPunto(2, 2), 0);
    knob.Pxl_OnMouseMove(CPunto(-100, -100), 0);
}
