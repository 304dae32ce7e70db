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

// A point the control hears the mouse at: one pixel into its hot box (a
// button with a plate face hears it over the plate alone).
inline CPunto HeardPoint(const CPxlWindow& control)
{
    const CRectangulo& hot = control.HotBox();
    return hot ? CPunto(hot.left + 1, hot.top + 1) : CPunto(1, 1);
}

// A button clicked as a player clicks it: the pointer onto it, pressed, let
// go and taken away.
inline void ClickControl(CPxlWindow& control)
{
    const CPunto at = HeardPoint(control);
    control.Pxl_OnMouseMove(at, 0);
    control.Pxl_OnLButtonDown(at, kMkLButton);
    control.Pxl_OnLButtonUp(at, 0);
    control.Pxl_OnMouseMove(CPunto(-100, -100), 0);
}
