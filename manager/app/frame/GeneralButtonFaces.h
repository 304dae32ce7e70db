#pragma once

#include "pxlkit/core/Rectangulo.h"

class CPxlSurface;
class CPxlWindow;

// The general text buttons' faces ("Graficos\botones\General\bot_*"): a
// plate drawn inside a larger picture (76 x 20 in 95 x 34), off and on, each
// with its mask. Screens lay these buttons closer than their pictures are
// tall, so a button dressed with them hears the mouse over the plate alone:
// a click on a face always reaches its own button.

inline constexpr const char* kGeneralButtonOn = "Graficos\\botones\\General\\bot_on.bmp";
inline constexpr const char* kGeneralButtonOff = "Graficos\\botones\\General\\bot_off.bmp";
inline constexpr const char* kGeneralButtonOnMask = "Graficos\\botones\\General\\bot_on_alpha.bmp";
inline constexpr const char* kGeneralButtonOffMask = "Graficos\\botones\\General\\bot_off_alpha.bmp";

// Loads the two faces at the screen depth and their masks; a file that cannot
// be read leaves its surface empty.
void LoadGeneralButtonFaces(CPxlSurface& on, CPxlSurface& off, CPxlSurface& onMask, CPxlSurface& offMask);

// The box of a mask's shown pixels; empty when it shows none or is missing.
CRectangulo ShownBox(CPxlSurface& mask);

// The button hears the mouse over the face's plate alone (the box its mask
// shows); a missing mask leaves the whole button.
void HearOverPlate(CPxlWindow& button, CPxlSurface& faceMask);
