#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/app/playerlist/PlayerRowButton.h"
#include "manager/screens/team/RowFaces.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

// The club the offers screen showed last: kept while the program runs so
// that the way back from a player's card shows the same squad; 0 for none.
extern uint32_t gOffersScreenTeam;

// Screen 950, "OFFERS": the squad of any club, picked on the world map, for
// the manager to open a player's card and make an offer.
class COffersScreen : public CPlayerListScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 950;
    static constexpr int kRows = 21;
    static constexpr uint32_t kFirstRowId = 100;
    static constexpr uint32_t kSearchTeamId = 1000;
    static constexpr uint32_t kParamId = 501;
    static constexpr uint32_t kRatingId = 502;
    static constexpr uint32_t kScrollId = 1550;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void ShowTeam(uint32_t teamId);

    int OnPlayerRow(CPxlWindow& row);
    int OnSearchTeam(CPxlWindow& button);
    int OnRatingView(CPxlWindow& button);
    int OnParamView(CPxlWindow& button);
    int OnLeave(CPxlWindow& button);

    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CImageWindow managerPlate;
    CPxlSurface searchOff, searchOffMask, searchOn, searchOnMask, viewOn, viewOnMask, viewOff, viewOffMask;
    CRowFaces faces[3]; // up, centre, down
    CScrollBar scrollBar;
    CLabelButton searchButton;
    CHotspotWindow paramButton, ratingButton;
    CPxlStaticControl clubName, clubBadge;
    CListLegend legend;
    CPlayerRowButton rows[kRows];

private:
    void CreateButtons();
    void CreateRows();
    void SetAttributeDisplay(uint8_t mode);
};

CManagerScreen* CreateOffersScreen();
