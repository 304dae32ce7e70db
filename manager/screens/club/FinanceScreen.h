#pragma once
#include <cstdint>
#include <string>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/club/FinanceWeek.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CFinanceScreen;
class CFinanceWeek;

// A heading of a finance view: its text in the window's colour and style.
class CFinanceHeading : public CPxlControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// A line of a finance view: its description, then the amount right-aligned
// in black.
class CFinanceLine : public CPxlControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
    float amount = 0;
};

// A total of a finance view: the amount in the window's own colour.
class CFinanceTotal : public CPxlControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
    double amount = 0;
};

// One summary of last or this week: the ledger week sits in the user data
// (-1: none, and the panel shows only its labels).
class CFinanceSummary : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
    int32_t Week() const { return static_cast<int32_t>(Value()); }

    double cash = 0;
    float income = 0;
    float expenses = 0;
    float transferBudget = 0;
};

// The bar of the view and period buttons, which names the period shown.
class CFinancePeriodBar : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
    void UpdateTexts();

    CFinanceScreen* screen = nullptr;
};

// An end of the week selector: its picture through its mask.
class CFinanceBarEnd : public CPxlControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// The figures of one period: a ledger week, or all 52 summed (lines as
// float, totals as double).
template <int Lines, int Totals>
struct CPeriodFigures {
    float lines[Lines] = {};
    double totals[Totals] = {};
};

// One view of the screen; its windows are made again by every Recompute.
class CFinancePanel : public CPxlWindow {
public:
    explicit CFinancePanel(CFinanceScreen& owner) : screen(owner) {}
    virtual void Recompute() = 0;

protected:
    // The period's figures: `read` fills one ledger's lines and totals.
    template <int Lines, int Totals, class Read>
    CPeriodFigures<Lines, Totals> Figures(Read read) const;

    CFinanceScreen& screen;
};

// Nine income and thirteen expense lines with their totals, over the chart
// of the balance's change from week to week.
class CFinanceOverviewPanel : public CFinancePanel {
public:
    using CFinancePanel::CFinancePanel;
    static constexpr int kIncomeLines = 9, kExpenseLines = 13, kLines = kIncomeLines + kExpenseLines;

    void PaintWindow(CPxlDrawContext& ctx) override;
    void Recompute() override;

    CFinanceTotal totalIncome, totalExpenses;
    CFinanceHeading incomeHeading, expensesHeading;
    CFinanceLine lines[kLines];
    double weekChanges[52] = {};
    // The chart's scale as the last paint wrote it, empty without bars.
    std::string scaleLabels[2];
};

// The income by competition, then transfers, insurance, loans and sales.
class CFinanceIncomePanel : public CFinancePanel {
public:
    using CFinancePanel::CFinancePanel;
    static constexpr int kHeadings = 10, kLines = 25;

    void Recompute() override;

    CFinanceTotal total;
    CFinanceHeading headings[kHeadings];
    CFinanceLine lines[kLines];
};

// The expenses with the counts and names behind them.
class CFinanceExpensePanel : public CFinancePanel {
public:
    using CFinancePanel::CFinancePanel;
    static constexpr int kHeadings = 13, kLines = 28;

    void Recompute() override;

    CFinanceTotal total;
    CFinanceHeading headings[kHeadings];
    CFinanceLine lines[kLines];
};

// The competitions of the income list for the club: its league, the cup and
// supercup of its country (0: none), the European cup it plays.
struct CIncomeCompetitions {
    uint32_t league = 0, cup = 0, supercup = 0, european = 5000;
};
CIncomeCompetitions IncomeCompetitionsOf(const CTeam& club);
// Whether the club plays the registered competition 5002.
bool PlaysValdoriaCup(const CTeam& club);

// Screen 929: last and this week's money and one of three views of a week or
// of the season. It only reads the club's ledgers.
class CFinanceScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 929;
    enum : uint32_t {
        kOverviewId = 100,
        kIncomeId = 101,
        kExpensesId = 102,
        kPerWeekId = 103,
        kPerSeasonId = 104,
        kPreviousWeekId = 200,
        kNextWeekId = 201,
    };
    enum : int {
        kArrowLeftOn, kArrowLeftOff, kArrowLeftOnMask, kArrowLeftOffMask,
        kArrowRightOn, kArrowRightOff, kArrowRightOnMask, kArrowRightOffMask,
        kEndLeft, kEndLeftMask, kEndRight, kEndRightMask,
        kButtonOn, kButtonOff, kButtonOnMask, kButtonOffMask,
        kOverviewBackdrop, kIncomeBackdrop, kExpenseBackdrop,
        kPictures,
    };

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;

    int OnOverview(CPxlWindow& sender);
    int OnIncome(CPxlWindow& sender);
    int OnExpenses(CPxlWindow& sender);
    int OnPerWeek(CPxlWindow& sender);
    int OnPerSeason(CPxlWindow& sender);
    int OnPreviousWeek(CPxlWindow& sender);
    int OnNextWeek(CPxlWindow& sender);

    void CreateOverviewPanel();
    void CreateIncomePanel();
    void CreateExpensePanel();

    CTeam& Club() const { return *team; }
    // The ledger the views read in per-week mode (null without one).
    const CFinanceWeek* SelectedLedger() const;

    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CImageWindow managerPlate;
    uint8_t perWeek = 1;
    uint32_t view = 0;
    uint32_t selectedWeek = 0;
    CPxlSurface pictures[kPictures];
    CHotspotWindow buttons[5];
    CFinanceSummary lastWeek, thisWeek;
    CFinanceBarEnd leftEnd, rightEnd;
    CPxlStaticControl viewTitle, periodText, weekNumber;
    CFinancePanel* panel = nullptr;
    CFinancePeriodBar periodBar;
    CRepeatButton previousWeek, nextWeek;

private:
    void FillSummary(CFinanceSummary& summary, int32_t week);
    void ShowView(uint32_t newView, const char* title);
    template <class Panel>
    void CreatePanel(uint32_t newView);
    void DrawBackdrop();
    void WeekMoved();
};

CManagerScreen* CreateFinanceScreen();
