#pragma once
#include <cstdint>

#include "manager/app/playerlist/PlayerRowButton.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Window.h"

class CCompetition;
class CEmployee;
struct CStarSet;

// The league of the youth team screen's club: its foreigners show a flag in
// the rows. Set when the screen is built.
extern CCompetition* YouthScreenLeague;

// A row of the youth list: flag, name (in the training colour while he
// trains), a coin while offers are pending, the tab's figures or stars, the
// average, role, wage and contract years. The list sets `viewGroup` (the tab).
class CYouthRowButton : public CPlayerRowButton {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    // Names of players in training are drawn in the training colour.
    int32_t trainingColour = 0;
    CPxlSurface* coin = nullptr;
    CPxlSurface* coinMask = nullptr;
};

// A row of the youngsters the youth team scout found: flag, name, average,
// role, wage and age.
class CYouthResultButton : public CPlayerRowButton {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// A member of the staff: his photo (the window's picture), name, wage and
// level in white stars; blank for a vacant post.
class CYouthStaffPanel : public CPxlWindow {
public:
    using CPxlWindow::Create;
    int Create(CPxlWindow* parent, int32_t x, int32_t y, CEmployee* shown);
    void PaintWindow(CPxlDrawContext& ctx) override;

    CEmployee* employee = nullptr; // not owned
};

// A bar of stars for a 0-99 value from the point, the stars side by side.
void DrawStarBar(CPxlDrawContext& ctx, CPunto at, CStarSet& stars, uint32_t value);
