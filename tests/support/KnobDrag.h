#pragma once
// Controls worked as a player works them.
#include "pxlkit/gui/Window.h"

// A slider knob dragged as a player drags it: pressed inside, moved with the
// button held until its left edge is at x of its track, let go, and the
// pointer taken away.
inline void DragKnob(CPxlWindow& knob, int x)
{
    knob.Pxl_OnMouseMove(CPunto(2, 2), 0);
    knob.Pxl_OnLButtonDown(CPunto(2, 2), kMkLButton);
    knob.Pxl_OnMouseMove(CPunto(2 + x - knob.rect.left, 2), kMkLButton);
    knob.Pxl_OnLButtonUp(CPunto(2, 2), 0);
    knob.Pxl_OnMouseMove(CPunto(-100, -100), 0);
}

// A button clicked as a player clicks it: the pointer onto it, pressed, let
// go and taken away.
inline void ClickControl(CPxlWindow& control)
{
    control.Pxl_OnMouseMove(CPunto(1, 1), 0);
    control.Pxl_OnLButtonDown(CPunto(1, 1), kMkLButton);
    control.Pxl_OnLButtonUp(CPunto(1, 1), 0);
    control.Pxl_OnMouseMove(CPunto(-100, -100), 0);
}
