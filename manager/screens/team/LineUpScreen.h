#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/app/playerlist/PlayerRowButton.h"
#include "manager/screens/team/RowFaces.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;
class CTeam;

// The team's badge with "TEAM RATING": the starters' strength over the
// eleven places, so that a missing or unavailable starter lowers it.
class CTeamRatingPanel : public CPxlWindow {
public:
    using CPxlWindow::Create;
    int Create(CPxlWindow* parent, const CRectangulo& rect, CTeam* shown);
    void PaintWindow(CPxlDrawContext& ctx) override;
    static uint32_t Rating(const CTeam& team);

    CTeam* team = nullptr;
};

// The line-up (screen 923): starting eleven, bench and reserves of the
// manager's team; two row clicks swap two players' places. Opened by the
// live-match flow outside a turn (parameter 1 or 2), it counts the side's
// substitutions and keeps players who left the pitch off the bench.
class CLineUpScreen : public CPlayerListScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 923;
    static constexpr int kStarters = 11;
    static constexpr int kMaxBench = 11;
    static constexpr uint32_t kFirstStarterRowId = 400;
    static constexpr uint32_t kFirstBenchRowId = 430;
    static constexpr uint32_t kFirstReserveRowId = 460;
    static constexpr uint32_t kFirstStarterBallId = 500;
    static constexpr uint32_t kParamId = 300;
    static constexpr uint32_t kRatingId = 301;
    static constexpr uint32_t kUndoId = 600;
    static constexpr uint32_t kScrollBarId = 1550;
    // The lists, by the order they are added.
    static constexpr int32_t kBenchList = 0;
    static constexpr int32_t kReserveList = 1;
    static constexpr int32_t kLineUpList = 2;

    CLineUpScreen() = default;
    ~CLineUpScreen() override;

    using CManagerScreen::Refresh;
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    // After every redraw of a list: the pending selection from the check
    // states, and in a live match the bench closed where it must be.
    void Refresh() override;

    // Whether the first-selected player and the second may change places;
    // shows the refusal when not.
    bool CanSwap(CPlayer* first, CPlayer* second);
    // The substitutions left go back to the match record (live match only).
    void CommitToMatch();
    void OpenPlayerCard(CPlayer* player);
    void DrawSectionLabels();

    int OnLeave(CPxlWindow& control);
    int OnShowParameters(CPxlWindow& control);
    int OnShowRating(CPxlWindow& control);
    int OnRowClicked(CPxlWindow& control);
    int OnUndo(CPxlWindow& control);
    int OnStarterCardClicked(CPxlWindow& control);
    int OnScroll(CPxlWindow& control);
    int OnRowMouseIn(CPxlWindow& control);
    int OnRowMouseOut(CPxlWindow& control);

    uint32_t liveMatch = 0;
    uint32_t benchSize = 0;
    uint32_t reserveRowCount = 0;
    uint32_t substitutionsLeft = 0;
    uint32_t substitutionsAtOpen = 0;
    CPlayer* openingLineUp[kStarters + kMaxBench] = {};
    CLista<CPlayer*> notEligible;
    CPlayerRowButton* selectedRow = nullptr;

    CHotspotWindow paramButton, ratingButton;
    CLabelButton undoButton;
    CTwoImageWindow matchPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;
    CTeamRatingPanel ratingPanel;
    CPxlStaticControl nameLabel;
    CPlayerRowButton starterRows[kStarters];
    CIconButton starterBalls[kStarters];
    CPlayerRowButton* benchRows = nullptr;   // benchSize rows
    CPlayerRowButton* reserveRows = nullptr; // reserveRowCount rows
    CIconButton sideBalls[21];
    CListLegend legend;
    CScrollBar scrollBar;
    CPxlWindow arrowMarker, ballMarker;

    CPxlSurface buttonOff, buttonOffMask, buttonOn, buttonOnMask;
    CRowFaces faces[3]; // up, center, down
    CPxlSurface lineBallOff, lineBallOn, lineBallMask;
    CPxlSurface arrowPicture, arrowMask, markerBall, markerBallMask;

private:
    CPlayer* RowPlayer(const CPxlWindow& row) const;
    void CloseBench();
    void BuildSideRows(CPlayerRowButton* rows, uint32_t count, uint32_t firstId, int top, uint8_t firstSlot,
                       uint32_t firstBall, int32_t list, bool bench);
};

CManagerScreen* CreateLineUpScreen();
