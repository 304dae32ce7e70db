#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Window.h"

class CIconButton;
class CManagerScreen;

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

// The row of ball tabs of the country-tabs screens, at its least: one tab per
// group of the focus country's leagues, each carrying (competition id << 16)
// | group. A click on a tab hands the screen the two halves through
// CManagerScreen::Refresh.
class CCountryTabRow {
public:
    static constexpr uint32_t kTabId = 2;
    static constexpr int kPlaces = 6;

    CCountryTabRow() = default;
    ~CCountryTabRow();
    CCountryTabRow(const CCountryTabRow&) = delete;
    CCountryTabRow& operator=(const CCountryTabRow&) = delete;

    // Builds the tabs at the offset and shows the focus team's league group
    // (the first human manager's team, else `focusTeam`; England's top
    // league without either).
    void Create(CManagerScreen& screen, int x, int y, uint32_t focusTeam);
    // A click on one of the row's tabs: the screen's Refresh with its keys.
    bool OnTab(CManagerScreen& screen, CPxlWindow& tab);
    void Free();

    CLista<CIconButton*> tabs;
};
