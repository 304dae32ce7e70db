#pragma once
#include <cstddef>
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/club/SalesSeasonRecord.h"
#include "manager/screens/club/TvOffersScreen.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CCatering;
class CCommercialInfoScreen;
class CHumanClub;
class CMerchandise;
class CTeam;

// The label of a season selector: "CURRENT SEASON", or "SEASON yy-yy" of the
// season that began `seasonsBack` years before `year`.
void SeasonLabel(char* buffer, size_t size, int year, uint32_t seasonsBack);

// The bar that chooses the season of one panel: the current one or one of
// the past seasons the club keeps records of, none before the game's first
// (1999-00). Every change recomputes the screen's figures.
class CSeasonSelector : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kOlderId = 500;
    static constexpr uint32_t kNewerId = 501;
    static constexpr int kFirstSeasonYear = 1999;

    using CPxlDialog::Create;
    int Create(CCommercialInfoScreen* parent, CPunto position, CTeam* club);
    void SetSeasonCount(uint32_t count);
    int OnOlderClicked(CPxlWindow& arrow);
    int OnNewerClicked(CPxlWindow& arrow);
    // The first calendar year of the current season, from the week-0 ledger.
    int Year() const;

    CTeam* team = nullptr;
    CCommercialInfoScreen* screen = nullptr;
    uint32_t seasonsBack = 0;
    uint32_t seasonCount = 0;
    CPxlSurface olderOn, olderOnMask, olderOff, olderOffMask;
    CPxlSurface newerOn, newerOnMask, newerOff, newerOffMask;
    CRepeatButton older, newer;
    CPxlStaticControl label;

private:
    void ShowSeason();
    bool AtFirstSeason() const;
};

// The figures one panel shows.
struct CSalesFigures {
    double expenses = 0;
    double income = 0;
    double profit = 0;
    uint32_t units = 0; // bought or made
    uint32_t unitsSold = 0;
};

// Screen 960: the TV deal with its income, and the figures of the catering
// and merchandise products, one at a time and in total, for the current or a
// past season. It only reads.
class CCommercialInfoScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 960;
    static constexpr int kProducts = 28;
    static constexpr int kCateringButtons = 16;
    static constexpr uint32_t kFirstProductId = 400;
    static constexpr int kBoxes = 14;
    enum Selector { kProductSelector, kCateringSelector, kMerchandiseSelector, kSelectors };

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    int OnProductClicked(CPxlWindow& button);
    void UpdateFigures();

    // The figures of the selected product, of all catering and of all
    // merchandise, each for a number of seasons back.
    CSalesFigures ProductFigures(uint32_t seasonsBack) const;
    CSalesFigures CateringFigures(uint32_t seasonsBack) const;
    CSalesFigures MerchandiseFigures(uint32_t seasonsBack) const;

    CImageWindow managerPlate;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CHumanClub* human = nullptr;
    CCatering* catering = nullptr;
    uint32_t selectedProduct = 1; // 1-16 catering product + 1, 17-28 merchandise line + 17
    const char* productPicture = nullptr;
    CTvOfferButton dealBox;
    CMerchandise* merchandise = nullptr;
    CPxlSurface selection, selectionMask, productSurface;
    CPxlStaticControl boxes[kBoxes];
    CPxlButtonControl products[kProducts];
    CSeasonSelector selectors[kSelectors];

private:
    void ShowAmount(CPxlStaticControl& box, double pesetas);
    void ShowProfit(CPxlStaticControl& box, double pesetas);
    void ShowUnits(CPxlStaticControl& box, uint32_t units);
};

CManagerScreen* CreateCommercialInfoScreen();
