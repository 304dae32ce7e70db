#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "manager/app/frame/GameButtons.h"
#include "manager/database/GameDate.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CMatchRecord;

// The two modal lists over a screen: a team's league matches behind a
// figure of its standings row, and one player's goals in a competition.
// Both only show what their caller hands them: the caller builds the lists,
// runs the window modally, deletes it and then frees the lists.

// One line of the match list: number, home club, away club, score.
class CMatchListRow : public CPxlWindow {
public:
    static constexpr int kWidth = 375, kHeight = 14;

    using CPxlWindow::Create;
    bool Create(CPxlWindow* parent, CPunto position);
    void Show(CMatchRecord* shown, int32_t shownNumber);
    void Clear() { Show(nullptr, 0); }
    void PaintWindow(CPxlDrawContext& ctx) override;

    CMatchRecord* match = nullptr; // borrowed; null for an empty line
    int32_t number = 0;
};

// What both list windows share: RETURN (control 900, Enter's and Escape's)
// ends the run with 0, and the scroll bar (control 1) shows the lines from
// its position.
class CListWindow : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr int kRows = 11;
    static constexpr uint32_t kScrollId = 1, kReturnId = 900;

    virtual void FillRows(uint32_t first) = 0;
    int OnReturn(CPxlWindow& control);
    int OnScroll(CPxlWindow& control);

protected:
    void AddReturnKeys()
    {
        AddAccelerator(kPxlKeyEnter, kReturnId);
        AddAccelerator(kPxlKeyEscape, kReturnId);
    }
};

// A team's matches, eleven lines at a time with a scroll bar, the line of
// what the data run up to, and RETURN (control 900), which ends the run
// with 0.
class CMatchListWindow : public CListWindow {
    using CPxlDialog::Create;

public:

    // False for team 0 (nothing is made) or when a window cannot be made
    // (what was made stays until the window is deleted).
    bool Create(CPxlWindow* parent, uint16_t teamId, const char* title, int32_t matchday, CGameDate date);
    // Borrows the lists and shows the first lines.
    void SetMatches(CMatchRecord** matches, int32_t* numbers, uint32_t count);
    void FillRows(uint32_t first) override;

    CPxlWindow container;
    CPxlWindow titleBox;
    CPxlWindow dataBox;
    CPxlStaticControl teamName;
    CPxlStaticControl title;
    CPxlStaticControl captions[3];
    CPxlStaticControl dataLine;
    CPxlSurface returnOff, returnOn, returnOffMask, returnOnMask;
    CPxlButtonControl returnButton;
    CMatchListRow rows[kRows];
    CScrollBar scrollBar;
    CMatchRecord** matchList = nullptr;
    int32_t* numberList = nullptr;
    uint32_t count = 0;
};

// The data line of the match list: "Data up N" for the zero date, else
// "Data up to DATE d/m/y".
void FormatMatchListData(char* out, size_t size, int32_t matchday, const CGameDate& date);

// A goal's minute as the goals list writes it: the acute accent (0xB4),
// then the minute.
void FormatGoalMinute(char* out, size_t size, int32_t minute);

// One line of the player goals: matchday, home club, away club, minute.
class CPlayerGoalRow : public CPxlWindow {
public:
    static constexpr int kWidth = 394, kHeight = 14;

    using CPxlWindow::Create;
    bool Create(CPxlWindow* parent, CPunto position);
    void Show(CMatchRecord* shown, int32_t shownMatchday, int32_t shownMinute);
    void Clear() { Show(nullptr, 0, 0); }
    void PaintWindow(CPxlDrawContext& ctx) override;

    CMatchRecord* match = nullptr;
    int32_t matchday = 0;
    int32_t minute = 0;
};

// One player's goals in a competition, opened by the scorers screen; the
// scroll bar exists only for more than eleven goals.
class CPlayerGoalsWindow : public CListWindow {
    using CPxlDialog::Create;

public:

    bool Create(CPxlWindow* parent, uint16_t teamId, const char* title, int32_t matchday,
                const uint32_t* competitionKey, uint32_t roundUnitArgument);
    void SetGoals(CMatchRecord** matches, int32_t* matchdays, int32_t* minutes, uint32_t count);
    void FillRows(uint32_t first) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    // "Data up the Week 12": the round unit of the competition the key names;
    // empty when the registry holds no such competition.
    std::string DataText() const;

    uint32_t competitionKey = 0;
    uint32_t roundUnitArgument = 0;
    CPxlSurface background;
    CPxlSurface pressedPicture, normalPicture, pressedMask, normalMask;
    CPxlButtonControl returnButton;
    CPlayerGoalRow rows[kRows];
    CScrollBar scrollBar;
    CMatchRecord** matchList = nullptr;
    int32_t* matchdayList = nullptr;
    int32_t* minuteList = nullptr;
    uint32_t count = 0;
    int32_t matchday = 0;
};
