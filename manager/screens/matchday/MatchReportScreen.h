#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

// One scorer or one booking of the match report.
class CMatchEventRow : public CPxlWindow {
public:
    enum EKind : uint32_t { kEmpty = 0, kGoal = 1, kBooking = 2, kSecondBooking = 3, kSendingOff = 4 };

    using CPxlWindow::Create;
    int Create(CPxlWindow* parent, const CRectangulo& rect);
    void PaintWindow(CPxlDrawContext& ctx) override;
    void Clear() { player = minute = kind = 0, ownGoal = 0; }

    uint32_t player = 0;
    uint32_t minute = 0;
    uint32_t kind = kEmpty;
    uint8_t ownGoal = 0;
};

// The card pictures every report row shares: loaded by each report, released
// when it goes.
struct CCardPictures {
    CPxlSurface yellow, red, cardMask, second, secondMask;
};
extern CCardPictures gCardPictures;

// The report of the match being played (screen 942), at a break or at the
// end: the score, the phase, scorers and bookings of both sides, the ground,
// crowd, weather and grass, the man of the match, a shoot-out winner, and the
// ways to the team screens of either side and to the European results. Its
// next-screen parameter names the side chosen: 1 home, 2 away, 0 none.
class CMatchReportScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 942;
    static constexpr int kBookingRows = 3;
    static constexpr int kScorerRows = 8;
    enum : uint32_t {
        kHomeLineUpId = 1,
        kHomeTacticsId = 2,
        kHomeStatisticsId = 3,
        kAwayLineUpId = 4,
        kAwayTacticsId = 5,
        kAwayStatisticsId = 6,
        kScrollId = 7,
        kEuroResultsId = 8,
    };
    // The four lists in the scroll bars' order.
    enum EList { kHomeBookings, kHomeScorers, kAwayBookings, kAwayScorers, kLists };

    ~CMatchReportScreen() override;

    // The phase is the third argument; the team is not used.
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t phase) override;

    int OnTeamButton(CPxlWindow& control);
    int OnReportContinue(CPxlWindow& control);
    int OnEuroResults(CPxlWindow& control);
    int OnScroll(CPxlWindow& control);

    // Shows the list's page from its entry `first`.
    void ShowPage(EList list, int first);
    int Count(EList list) const;

    CMatchRecord* match = nullptr;
    CManagerMainWindow* mainWindow = nullptr;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CPxlSurface buttonOff, buttonOn, buttonOffMask, buttonOnMask;
    CLabelButton euroResults, homeLineUp, homeTactics, homeStatistics, awayLineUp, awayTactics, awayStatistics;
    CScrollBar scrollBars[kLists];
    CMatchEventRow homeBookingRows[kBookingRows], homeScorerRows[kScorerRows];
    CMatchEventRow awayBookingRows[kBookingRows], awayScorerRows[kScorerRows];
    CLista<CMatchIncident> homeBookings, awayBookings;
    CLista<CMatchEvent> homeScorers, awayScorers;
    CPxlStaticControl stadium, spectators, attendance, grass, weather, homeManager, homeLabel, awayManager,
        awayLabel, phaseCaption, manOfTheMatch, manOfTheMatchTeam, manOfTheMatchCaption, shootout;
};

CManagerScreen* CreateMatchReportScreen();

// The caption of a phase of the match; empty for an unknown phase.
const char* PhaseCaption(uint32_t phase);
