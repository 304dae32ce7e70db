#pragma once
#include <cstdint>
#include <vector>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ListRowButton.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/screens/competitions/scorers/ScorerTables.h"
#include "manager/screens/competitions/widgets/CountrySelector.h"
#include "manager/screens/competitions/widgets/CountrySelectorScreen.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CScorersScreen;

// One line of the goals table: the tally, the player and his club.
class CGoalsTableRow : public CPxlButtonControl {
public:
    using CPxlButtonControl::Create;
    bool Create(CPxlWindow* parent, int x, int y, CScorersScreen* owner);
    void Set(int32_t shownCount, uint32_t shownPlayer);
    void PaintWindow(CPxlDrawContext& ctx) override;
    void PxlEvMouseLDown(CPunto point, uint16_t keys) override;
    void PxlEvMouseIn(CPunto point, uint16_t keys) override;
    void PxlEvMouseOut(CPunto point, uint16_t keys) override;

    CScorersScreen* screen = nullptr;
    CPxlSurface* normal = nullptr;
    CPxlSurface* lit = nullptr;
    CPxlSurface* mask = nullptr; // none on the middle rows
    int32_t count = 0;
    uint32_t player = 0;
    uint32_t team = 0;
};

// The player of one graph slot: his club's badge and his name.
class CGraphSlotLabel : public CPxlWindow {
public:
    using CPxlWindow::Create;
    bool Create(CPxlWindow* parent, int x, int y, CColor given);
    void PaintWindow(CPxlDrawContext& ctx) override;

    uint32_t player = 0;
    CColor colour;
};

class CGraphSlotButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface* on = nullptr;
    CPxlSurface* off = nullptr;
    CPxlSurface* mask = nullptr;
};

// Up to three players' tallies drawn as lines over the pages.
class CGoalsGraph : public CPxlControl {
public:
    static constexpr int kSlots = 3;
    // Where a value at a page index lies: 5 pixels a goal at scale 1 above
    // the base line of value 1.
    static CPunto PointOf(int index, int32_t value, float scale);
    // The dots and segments of a series: a segment's ends, equal for a dot.
    static std::vector<std::pair<CPunto, CPunto>> Strokes(const std::vector<int32_t>& values, float scale);
    void PaintWindow(CPxlDrawContext& ctx) override;

    std::vector<int32_t> series[kSlots];
    float scale = 1.0f;
};

// Screen 938 (SCORERS) and, with keepers only, 996 (KEEPERS): a league
// group's scorer or keeper table one page per completed matchday, a graph
// of three players' tallies, and a row's player goals on a click.
class CScorersScreen : public CCountrySelectorScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 938;
    static constexpr int kRows = 11;
    static constexpr uint32_t kPreviousId = 4, kNextId = 5, kScrollId = 6;
    static constexpr uint32_t kSlotIds[CGoalsGraph::kSlots] = {8, 7, 3};
    static constexpr uint32_t kScorersItem = 450, kKeepersItem = 451;

    explicit CScorersScreen(bool keepersOnly = false) : keepersOnly(keepersOnly) {}

    bool Setup(CManagerMainWindow* main, CTeam* club, uint32_t param) override;
    bool ShowCompetition(uint32_t& competition, uint32_t group) override;
    void SetPage(int32_t page);
    void FillRows(int32_t first);
    void ShowPlayerGoals(uint32_t player);
    bool BuildTables();

    int OnBack(CPxlWindow& control);
    int OnSlot(CPxlWindow& control);
    int OnPreviousPage(CPxlWindow& control);
    int OnNextPage(CPxlWindow& control);
    int OnScroll(CPxlWindow& control);
    int OnTableChoice(CPxlWindow& control);

    uint32_t ScreenId() const { return keepersOnly ? 996 : kScreenId; }
    CTallyKind Kind() const { return keepersOnly || !showScorers ? CTallyKind::kKeepers : CTallyKind::kScorers; }
    float Scale() const { return keepersOnly ? 2.0f : 1.0f; }
    const CTally* CurrentTable() const { return tables.Table(currentPage); }

    const bool keepersOnly;
    bool showScorers = true;
    uint32_t competitionId = CCountrySelector::kNone;
    uint32_t group = 0;
    int32_t currentPage = 0;
    int32_t selectedSlot = -1;
    CScorerTables tables;

    CPxlSurface slotMask, slotOn, slotOff, centreOn, centreOff, firstOn, firstOff, firstMask, lastOn, lastOff, lastMask;
    CPxlSurface nextOn, nextOnMask, nextOff, nextOffMask, previousOn, previousOnMask, previousOff, previousOffMask;
    CPxlSurface barOff, barOn, barMask;
    CGraphSlotButton slotButtons[CGoalsGraph::kSlots];
    CGraphSlotLabel slotLabels[CGoalsGraph::kSlots];
    CGoalsTableRow rows[kRows];
    CPxlWindow tablePanel, innerPanel;
    CRepeatButton previousArrow, nextArrow;
    CGoalsGraph graph;
    CScrollBar scrollBar;
    CPxlStaticControl pageLabel;
    CListRowButton tableChoice;
    CImageWindow managerPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;
};

CManagerScreen* CreateScorersScreen();
CManagerScreen* CreateKeepersScreen();
