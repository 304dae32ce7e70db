#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/app/playerlist/PlayerRowButton.h"
#include "manager/app/frame/TacticPitch.h"
#include "manager/screens/team/LineUpScreen.h"
#include "manager/screens/team/RowFaces.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CEmployee;
class CTeam;

// The chief scout's photo, stars and name under his job's name.
class CScoutPhotoPanel : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CEmployee* scout = nullptr;
};

// What a chief scout of a level shows of the opponent: from 1 the rating and
// the starters, from 5 the formation, from 9 each starter's card.
struct ScoutReport {
    bool starters, formation, cards;
};
ScoutReport ScoutReportOfLevel(uint32_t level);

// Screen 925, "OPPONENT": today's opponent as far as the club's chief scout
// can tell, or SIGN to hire one.
class COpponentScreen : public CPlayerListScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 925;
    static constexpr int kStarters = 11;
    static constexpr uint32_t kParamId = 300;
    static constexpr uint32_t kRatingId = 301;
    static constexpr uint32_t kSignId = 66;
    static constexpr uint32_t kFirstRowId = 400;
    static constexpr uint32_t kFirstBallId = 420;
    static constexpr uint32_t kBack = 900;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    // Everything the chief scout decides: at the set-up and again after one
    // was signed here.
    void BuildScoutPanel();

    int OnShowParameters(CPxlWindow& control);
    int OnShowRating(CPxlWindow& control);
    int OnBallClicked(CPxlWindow& control);
    int OnRowMouseIn(CPxlWindow& control);
    int OnRowMouseOut(CPxlWindow& control);
    int OnSign(CPxlWindow& control);

    CTeam* opponent = nullptr;
    CEmployee* scout = nullptr;
    CTwoImageWindow matchPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;
    CHotspotWindow paramButton, ratingButton;
    CPxlStaticControl nameLabel, managerLabel;
    CTeamRatingPanel ratingPanel;
    CScoutPhotoPanel scoutPanel;
    CPlayerRowButton rows[kStarters];
    CIconButton balls[kStarters];
    CLabelButton signButton;
    CTacticPitch pitch;
    CListLegend legend;
    CPxlSurface buttonOff, buttonOffMask, buttonOn, buttonOnMask;
    CPxlSurface ballOffPicture, ballOnPicture, ballPictureMask;
    CRowFaces faces[3]; // up, center, down

private:
    void CloseScoutWindows();
    void RedrawRows();
};

CManagerScreen* CreateOpponentScreen();
