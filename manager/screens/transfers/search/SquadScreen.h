#pragma once
#include <cstdint>
#include <vector>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ListRowButton.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/app/playerlist/PlayerRowButton.h"
#include "manager/screens/team/RowFaces.h"
#include "manager/screens/transfers/search/DisplaySwitch.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;
class CTeam;

// A row of the squad table: the shared player cells, then his yearly wage,
// the years left on his contract and a coin while offers are pending.
class CSquadRowButton : public CPlayerRowButton {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface* coin = nullptr;
    CPxlSurface* coinMask = nullptr;
};

// The sixteen views of the squad the FILTER chooses from.
inline constexpr int kSquadFilters = 16;
extern const char* const kSquadFilterNames[kSquadFilters];

// The players of a filter for the club, in the order of its player array
// (its contracted players, then those it has out on loan); the players set
// to join it follow where the filter lists them.
std::vector<CPlayer*> SquadFilterPlayers(uint32_t index, const CTeam& club, const CLista<CPlayer*>& array);

// Screen 927: the club's players under one of sixteen filters, with wages
// and contract years; a row opens his card.
class CSquadScreen : public CPlayerListScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 927;
    static constexpr int kRows = 24;
    static constexpr uint32_t kFirstRowId = 100;
    static constexpr uint32_t kParamId = 360;
    static constexpr uint32_t kRatingId = 361;
    static constexpr uint32_t kScrollId = 1550;
    static constexpr uint32_t kFirstFilterItem = 250;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void ApplyFilter(uint32_t index);

    int OnShowRating(CPxlWindow& sender);
    int OnShowParameters(CPxlWindow& sender);
    int OnFilterItem(CPxlWindow& item);

    CLista<CPlayer*> players;
    CSquadRowButton rows[kRows];
    CListRowButton filterButton;
    CPxlStaticControl filterText, filterLabel;
    CPxlStaticControl legendLabels[5];
    CPxlButtonControl paramButton, ratingButton;
    CScrollBar scrollBar;
    CListLegend legend;
    CImageWindow managerPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;
    CPxlSurface coin, coinMask;
    CRowFaces faces[3]; // up, center, down
    CDisplaySwitch displaySwitch;
    CPxlSurface barOn, barOff, barMask;

private:
    void CreateRows();
    void CreateButtons();
    void CreateFilter();
    void RedrawRows();
};

CManagerScreen* CreateSquadScreen();
