#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CGameDate;

// A picture or mask of the round bars' folder ("...\Ronda1-2-3\"), at the
// display depth; a missing file leaves the surface empty.
void LoadRoundBarPicture(CPxlSurface& picture, const char* name);
void LoadRoundBarMask(CPxlSurface& mask, const char* name);
class CLeagueMenuView;
class CLeagueTablesView;
struct SelectorBarLayout;

// The strip across the top of a league screen that steps through the
// season: a title, a caption and the value shown between two arrows. On
// every change the bar tells its owner which value to show, and the owner
// calls the bar's setter back; the owner's guard against the value it
// already shows ends the exchange.
class CSelectorBar : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kLeftId = 1, kRightId = 2;

    int OnPrevious(CPxlWindow& arrow);
    int OnNext(CPxlWindow& arrow);

    uint32_t current = 1;
    uint32_t last = 1;
    CPxlStaticControl title;
    CPxlStaticControl caption;
    CPxlStaticControl value;
    CPxlButtonControl left;
    CPxlButtonControl right;
    CPxlSurface bar, barMask;
    CPxlSurface leftOff, leftOffMask, leftOn, leftOnMask;
    CPxlSurface rightOff, rightOffMask, rightOn, rightOnMask;

protected:
    // The class's setter: shows n and tells the owner.
    virtual void ShowValue(uint32_t n) = 0;
    // Builds the bar at `at` in the parent; false when a window is refused.
    bool Build(CPxlWindow* parent, CPunto at, const SelectorBarLayout& layout, const char* titleText);
    // An arrow is enabled exactly when the value can move its way; its state
    // changes only when it differs, since the library counts disables.
    void UpdateArrows();
    // The table bars' last-value setter: shows n first when the value is past it.
    void LowerLast(uint32_t n);
    // The end of every Create: the last value, then the first one shown.
    bool Start(uint32_t first, uint32_t lastValue);
    // The value label shows at the next update.
    void SetNumberText(uint32_t n);
    void SetDateText(const CGameDate& date);
};

// The round bar of a league menu, with the competition's emblem beside it.
class CRoundSelectorBar : public CSelectorBar {
public:
    using CPxlDialog::Create;
    bool Create(CPxlWindow* parent, CPunto pos, CLeagueMenuView* menu, uint32_t first, uint32_t lastRound,
                const char* titleText);
    void SetRound(uint32_t n);

    CPictureWindow emblem;
    CLeagueMenuView* owner = nullptr;

protected:
    void ShowValue(uint32_t n) override { SetRound(n); }
};

// The week bar of an English league menu: the date the week begins.
class CWeekSelector : public CSelectorBar {
public:
    using CPxlDialog::Create;
    bool Create(CPxlWindow* parent, CPunto pos, CLeagueMenuView* menu, uint32_t first, uint32_t lastWeek,
                const char* titleText);
    void SetWeek(uint32_t n);

    CPictureWindow emblem;
    CLeagueMenuView* owner = nullptr;

protected:
    void ShowValue(uint32_t n) override { SetWeek(n); }
};

// The round bar of a league table.
class CTableRoundSelector : public CSelectorBar {
public:
    using CPxlDialog::Create;
    bool Create(CPxlWindow* parent, CPunto pos, const char* titleText, CLeagueTablesView* tables, uint32_t first,
                uint32_t lastRound);
    void SetRound(uint32_t n);
    void SetLastRound(uint32_t n) { LowerLast(n); }

    CLeagueTablesView* owner = nullptr;

protected:
    void ShowValue(uint32_t n) override { SetRound(n); }
};

// The day bar of an English league table: the date of the day.
class CTableDaySelector : public CSelectorBar {
public:
    using CPxlDialog::Create;
    bool Create(CPxlWindow* parent, CPunto pos, const char* titleText, CLeagueTablesView* tables, uint32_t first,
                uint32_t lastDay);
    void SetDay(uint32_t n);
    void SetLastDay(uint32_t n) { LowerLast(n); }

    CLeagueTablesView* owner = nullptr;

protected:
    void ShowValue(uint32_t n) override { SetDay(n); }
};
