#pragma once
#include <cstdint>

#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Window.h"

// The least of the competition screens' widgets that the manager's screens
// place on themselves, until those screens are built in full.

// The two-line strip at the top left of a screen: the long name of the
// competition played at the moment and the name of today's round, both in
// capitals. Filled once: a screen shows the moment it was built.
class CCompetitionCaption : public CPxlWindow {
    // Made only through its own Create below.
    using CPxlWindow::Create;

public:
    // Nothing (false) while no competition is being played.
    bool Create(CPxlWindow* parent, uint32_t teamId);
    void PaintWindow(CPxlDrawContext& ctx) override;

    char longName[256] = {};
    char roundName[256] = {};
};

// A window that owns its one picture, such as a competition's results emblem.
class CPictureWindow : public CPxlWindow {
public:
    // Loads the picture and places the window so that the picture starts at
    // x and is centred vertically on y (the library draws a window's image
    // centred at its top, in a window twice the picture's size); the
    // library's verdict on the window.
    bool CreateCentered(CPxlWindow* parent, int32_t x, int32_t y, const char* file);

    CPxlSurface picture;
};
