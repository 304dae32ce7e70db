#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameDate.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CFixturesScreen;

// "No fill": the same word as white, so a white fill is no fill.
inline constexpr uint32_t kNoFill = 0xFFFFFF;
inline constexpr uint32_t kNoFrame = 0xFFFFFFFFu;
// The opponent still to be drawn.
inline constexpr const char* kPendingDrawPicture = "Graficos\\copas\\calendario\\normales\\sorteo calendario.bmp";

// ---- the rules, apart from the windows -------------------------------------------

// The 70 cells of the two month panels, index panel x 35 + row x 7 + column:
// the shown month from its weekday's column (Sunday first), the next month
// in the right panel; a sixth week spills into the next panel's top row
// before its 1st. Empty cells hold the zero date.
inline constexpr int kCellsPerPanel = 35, kCells = 70;
void LayOutMonthCells(const CGameDate& shownMonth, CGameDate (&cells)[kCells]);

// A match day's tooltip: the result (or why there is none), then " - ",
// the competition's long name, ", " and the round.
std::string DayTooltip(const CMatchRecord* match, const char* competitionName, const char* round);

// The legend's order: leagues, then knock-out cups, then by tier (tier 0 last).
bool IsCompetitionClassBefore(const uint32_t* a, const uint32_t* b);
bool IsSameCompetitionClass(const uint32_t* a, const uint32_t* b);

// One of the team's next matches: the day, its competition and its record
// (a placeholder with the team at home while the tie is not drawn).
struct CUpcomingEntry {
    CGameDate date;
    uint32_t competition = 0;
    CMatchRecord* match = nullptr;
};
inline constexpr int kUpcomingCards = 4;

// The team's next matches after today, every competition asked day by day
// up to its last date: the four earliest, by date and then registry order.
// Returns the card count (0 to 4).
struct CUpcomingMatches {
    CUpcomingEntry entries[kUpcomingCards];
    CMatchRecord placeholders[kUpcomingCards];
    uint32_t count = 0;

    void Collect(uint16_t team);
    void Insert(const CGameDate& day, uint32_t competition, CMatchRecord* match, uint16_t team);
};

// The date box's texts: the weekday ("Weds" for a Wednesday), the day part
// "%u " and the month's abbreviation.
std::string DateBoxWeekday(const CGameDate& date);
std::string DateBoxDay(const CGameDate& date);
const char* DateBoxMonth(const CGameDate& date);
// The box picture by kind: 0 a league, 1 a Spanish competition, 2 any other.
const char* DateBoxPicture(int kind);
int DateBoxKind(const CCompetitionTypeRecord& type);

// The group's name when the team plays in a group of the competition, else
// its long name.
std::string CompetitionNameFor(CCompetition& competition, uint16_t team);
std::string CompetitionLongName(const CCompetition& competition);
std::string CompetitionShortName(const CCompetition& competition);

// A team's name from the team table; `none` for id 0.
std::string TeamNameOr(uint16_t id, const char* none);
// Replaces the window's text by its upper-case form.
void SetUpperText(CPxlWindow& label);
// A badge window exactly the picture's size, centred on the point, with
// shadow bytes `shadowStep` and 0x80.
bool CreateBadge(CPxlWindow& badge, CPxlWindow* parent, CPxlSurface* picture, CPunto centre, uint16_t flags,
                 uint8_t shadowStep);

// A country's flag (30 x 20, in the flag's style) in its 32 x 22 frame at x
// of a teams strip.
bool CreateFlag(CPxlWindow& frame, CPxlWindow& flag, CPxlWindow* strip, int x, uint8_t country, uint32_t flagStyle);

// ---- the day cells ------------------------------------------------------------------

// A day of a month panel (or a legend's colour sample): its number over an
// optional fill, a frame, and another frame while the pointer is over a
// match day.
class CCalendarDayButton : public CPxlButtonControl {
    using CPxlButtonControl::Create;

public:
    bool Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id,
                CColor fill, CColor hoverFrame, CColor textColour, CColor frameColour);
    void PaintWindow(CPxlDrawContext& ctx) override;
    void PxlEvMouseIn(CPunto point, uint16_t keys) override;

    bool HasFill() const { return (fillColour.Value() & 0xFFFFFF) != kNoFill; }

    CGameDate date;
    uint16_t teamId = 0;
    CColor fillColour{kNoFill};
    CColor frameColour{kNoFrame};
    CColor hoverFrameColour{0u};
    CFixturesScreen* screen = nullptr;
};

// The calendar sheet of an upcoming match: weekday over day and month.
class CMatchDateBox : public CPxlWindow {
    using CPxlWindow::Create;

public:
    bool Create(CPxlWindow* parent, const CRectangulo& rect, const CGameDate* date, CColor weekday, CColor day,
                CColor month, CColor fourth, int32_t kind);
    void PaintWindow(CPxlDrawContext& ctx) override;

    CColor weekdayColour{0u}, dayColour{0u}, monthColour{0u}, fourthColour{0u};
    CGameDate date;
    int32_t kind = 2;
};

// One row of the upcoming matches.
struct CUpcomingMatchCard {
    CPxlWindow logo, strip;
    CPxlStaticControl dash, homeName, awayName, roundText, competitionName;
    CPxlWindow homeBadgeFrame, awayBadgeFrame, homeBadge, awayBadge, dateHolder;
    CMatchDateBox dateBox;
};

// MATCH DATE: the match of a day, as the banner shows today's, with OK.
class CMatchDateDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();
    using CPxlDialog::Create;

public:
    static constexpr uint32_t kOkId = 10;

    bool Create(CPxlWindow* parent, uint16_t teamId, CGameDate date, CColor colour);
    int OnOk(CPxlWindow& control);

    CPxlWindow teamsStrip;
    CPxlStaticControl dash, homeName, awayName;
    CPxlWindow competitionStrip;
    CPxlStaticControl competitionName, roundText;
    CPxlWindow leftPicture, rightPicture;
    CPxlWindow homeFlag, homeFlagFrame, awayFlag, awayFlagFrame;
    CPxlWindow homeBadge, awayBadge;
    CPxlStaticControl dateText;
    CPxlSurface background;
    CPxlSurface offMask, onMask, offPicture, onPicture;
    CRepeatButton okButton;
    // The undrawn tie's stand-in while the dialog lives.
    CMatchRecord placeholder;
    // The dash area the names share (teams strip coordinates).
    CRectangulo dashArea;
};

// ---- the screen ---------------------------------------------------------------------

// Screen 922: two months of the team's matches in the competitions'
// colours with a legend, today's match and the next four.
class CFixturesScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 922;
    static constexpr uint32_t kPreviousId = 4, kNextId = 5, kDayId = 6;

    CFixturesScreen() = default;
    ~CFixturesScreen() override;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    bool Init(CManagerMainWindow* main, uint16_t team, uint32_t param);
    void ShowMonths(const CGameDate& date);
    bool BuildMatchPanels(CPxlWindow* parent);

    int OnReturnResetParam(CPxlWindow& control);
    int OnPreviousMonth(CPxlWindow& control);
    int OnNextMonth(CPxlWindow& control);
    int OnDayClicked(CPxlWindow& control);

    std::vector<uint32_t> competitionIds;
    std::vector<CPxlStaticControl*> legendNames;
    std::vector<CCalendarDayButton*> legendSamples;
    CPxlWindow monthPanels[2];
    CPxlStaticControl monthCaptions[2];
    CPxlStaticControl weekdayLabels[14];
    CGameDate dayDates[kCells];
    CCalendarDayButton dayButtons[kCells];
    CCompetitionTypeRecord cardType = {};
    CPxlSurface previousOn, previousOff, previousMouse, previousMask;
    CPxlSurface nextOn, nextOff, nextMouse, nextMask;
    CPxlButtonControl previousButton, nextButton;
    CImageWindow plate;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CGameDate firstMonth, lastMonth, shownMonth;

    // Today's match.
    CPxlWindow bannerPanel, teamsStrip;
    CPxlWindow homeFlagFrame, awayFlagFrame;
    CPxlStaticControl dash, homeName, awayName;
    CPxlWindow competitionStrip;
    CPxlStaticControl competitionName, roundText;
    CPxlWindow leftLogo, rightLogo, homeFlag, awayFlag, homeBadge, awayBadge;
    // The next matches.
    CPxlWindow upcomingPanel;
    CUpcomingMatchCard cards[kUpcomingCards];
    uint32_t cardCount = 0;

    uint16_t teamId = 0;

private:
    void ClearLegend();
    void FillCell(int index);
    void BuildLegend();
    bool BuildTodaysMatch(CPxlWindow* parent);
    bool BuildCard(int index, const CUpcomingEntry& entry);
};

CManagerScreen* CreateFixturesScreen();
