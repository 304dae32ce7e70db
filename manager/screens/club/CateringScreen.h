#pragma once
#include <cstdint>
#include <vector>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/club/Catering.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CHumanClub;

// A product of the strip: veiled while disabled, lit while chosen, else the
// background shows through.
class CCateringProductButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// Screen 965: the club's bars, cafes and restaurants and their menus; the
// chosen entry's price, its order and its figures, the outlets around the
// ground and the weekly chart.
class CCateringScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 965;
    enum : uint32_t {
        kFirstProductId = 1000,
        kPriceUpId = 1100, kPriceDownId = 1101, kQuantityUpId = 1102, kQuantityDownId = 1103, kOrderId = 1104,
        kBarsId = 1200, kCafesId = 1201, kRestaurantsId = 1202,
        kAutoId = 1250,
        kUnitsId = 1300, kPriceId = 1301, kLeagueId = 1302, kIncomeId = 1303,
    };
    enum : int {
        kMarkerMask, kAutoOn, kAutoOff, kAutoOnMask, kAutoOffMask, kBarsOn, kTabOff, kTabMask, kCafesOn,
        kRestaurantsOn, kCafeIcon, kCafeIconMask, kRightOn, kRightOnMask, kRightOff, kRightOffMask, kLeftOn,
        kLeftOnMask, kLeftOff, kLeftOffMask, kOrderOn, kOrderOff, kOrderOnMask, kOrderOffMask, kPictures,
    };
    static constexpr int kProducts = 16;
    static constexpr int kSites = 22;
    // The marker of each catering site on the ground picture.
    static const CPunto kMarkers[kSites];

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    int OnProductClicked(CPxlWindow& sender);
    int OnProductIn(CPxlWindow& sender);
    int OnProductOut(CPxlWindow& sender);
    int OnPriceUp(CPxlWindow& sender);
    int OnPriceDown(CPxlWindow& sender);
    int OnQuantityUp(CPxlWindow& sender);
    int OnQuantityDown(CPxlWindow& sender);
    int OnOrder(CPxlWindow& sender);
    int OnBars(CPxlWindow& sender);
    int OnCafes(CPxlWindow& sender);
    int OnRestaurants(CPxlWindow& sender);
    int OnAuto(CPxlWindow& sender);
    int OnChartSeries(CPxlWindow& sender);

    // The menu entry of a catalogue product for an outlet kind.
    static uint32_t EntryOf(uint32_t kind, uint32_t product);
    // The next rung of the order quantity ladder, up or down.
    static uint32_t QuantityUp(uint32_t q);
    static uint32_t QuantityDown(uint32_t q);

    CImageWindow managerPlate;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CCateringProductButton products[kProducts];
    CPxlWindow bigPicture;
    CRepeatButton priceUp, priceDown, quantityUp, quantityDown, order;
    CPxlButtonControl chartButtons[4];
    CPxlButtonControl tabs[3];
    CPxlStaticControl hoverCaption;
    CRepeatButton autoButton;
    CPxlSurface markers[4];
    CPxlSurface pictures[kPictures];
    CPxlSurface productPictures[kProducts], veils[6];
    CCatering* catering = nullptr;
    const CCateringTable* sites = nullptr;
    CHumanClub* humanClub = nullptr;
    uint32_t selectedIndex = 0;
    uint32_t kind = 2;
    uint32_t chartSelection = 0;
    uint32_t leagueSize = 0;
    CCateringProduct* selected = nullptr;
    uint32_t capacity = 0;
    // The chart's four series, computed at each change and drawn at every
    // paint (profit, units sold, price, league position).
    std::vector<float> series[4];

private:
    void CreateOrderControls();
    void ApplyOrderRule();
    void SelectProduct(uint32_t index);
    void SelectKind(uint32_t newKind, int firstDisabled);
    void Changed();
    void DrawGround();
    void WriteLabels();
};

CManagerScreen* CreateCateringScreen();
