#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ListRowButton.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/app/playerlist/PlayerRowButton.h"
#include "manager/screens/team/RowFaces.h"
#include "manager/screens/transfers/PlayerCaptionLine.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;
class CTeam;

// A row of the market: foot, number, flag, name, a coin while offers are
// pending, average, morale, role, group, fee, wage and contract years.
class CMarketRowButton : public CPlayerRowButton {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface* coin = nullptr;
    CPxlSurface* coinMask = nullptr;
};

// Under the rows: the hovered player's club badge, full name and club.
using CMarketPlayerStrip = CPlayerCaptionLine;

// The contract years a row shows, "-" for a contract beyond 14 years, and the
// colour of the years left (red below 2, else blue).
struct MarketYears {
    char years[8];
    char left[8];
    CColor leftColour;
};
MarketYears FormatMarketYears(const CPlayer& player);

// The market rows' faces: up, center, down.
void LoadMarketRowFaces(CRowFaces (&faces)[3]);

// Market rows 18 apart from (left, top), sized by the row picture, with
// their faces and coin; registered with list 0 when asked.
struct MarketRows {
    CMarketRowButton* rows;
    int count;
    int left, top;
    uint32_t firstId;
};
void CreateMarketRows(CPlayerListScreen& screen, const MarketRows& at, CRowFaces (&faces)[3], CPxlSurface& coin,
                      CPxlSurface& coinMask, bool addToList);

// Screen 926, "TRANSFER MARKET": the players clubs offer for transfer or on
// loan; another club's player opens his card for an offer.
class CTransferMarketScreen : public CPlayerListScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 926;
    static constexpr int kRows = 22;
    static constexpr uint32_t kFirstRowId = 100;
    static constexpr uint32_t kFirstFilterItem = 250;
    static constexpr uint32_t kScrollId = 1550;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void SetView(uint32_t view);
    void ShowTransferList() { ShowMarketList(0); }
    void ShowLoanList() { ShowMarketList(1); }

    int OnRowClick(CPxlWindow& row);
    int OnRowMouseIn(CPxlWindow& row);
    int OnRowMouseOut(CPxlWindow& row);
    int OnFilterItem(CPxlWindow& item);

    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CImageWindow managerPlate;
    CMarketPlayerStrip strip;
    CListRowButton filterButton;
    CPxlStaticControl filterCaption, viewCaption;
    CScrollBar scrollBar;
    CListLegend legend;
    CMarketRowButton rows[kRows];
    CPxlSurface coin, coinMask;
    CPxlSurface barOff, barOn, barMask, viewBar, viewBarMask, filterBar, filterBarMask;
    CRowFaces faces[3]; // up, center, down

private:
    void ShowMarketList(uint32_t view);
    void CreateRows();
    void CreateFilter();
};

CManagerScreen* CreateTransferMarketScreen();
