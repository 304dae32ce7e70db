#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/frame/ValueSpinner.h"
#include "manager/club/Merchandise.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CHumanClub;

// The weekly graphs of one product: league position, units sold, price and
// income since the season began, one of them emphasised by its button.
class CMerchandiseChart : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    using CPxlDialog::Create;
    enum : uint32_t { kUnitsId = 501, kPriceId = 502, kLeagueId = 503, kIncomeId = 504 };
    enum : uint32_t { kUnits = 0, kPrice = 1, kLeague = 2, kIncome = 3, kNone = 1000 };

    int Create(CPxlWindow* parent, uint32_t level, CMerchandiseLine* productLines, CHumanClub* club,
               uint32_t productIndex);
    void PaintWindow(CPxlDrawContext& ctx) override;
    int OnGraph(CPxlWindow& sender);

    uint32_t clubLevel = 0;
    CMerchandiseLine* lines = nullptr;
    CHumanClub* humanClub = nullptr;
    uint32_t leagueSize = 0;
    uint32_t product = 0;
    CPxlButtonControl buttons[4];
    uint32_t selected = kNone;
};

// The lower part of the screen for the chosen product: its price arrows, the
// bulk quantity and its unit cost, OK to order, or "MAKING" while an order is
// in production; and the product's chart.
class CMerchandisePanel : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    using CPxlDialog::Create;
    enum : uint32_t { kOkId = 202, kPriceUpId = 400, kPriceDownId = 401, kQuantityUpId = 402, kQuantityDownId = 403 };
    enum : int {
        kRightOn, kRightOnMask, kRightOff, kRightOffMask,
        kLeftOn, kLeftOnMask, kLeftOff, kLeftOffMask,
        kOkOn, kOkOff, kOkOnMask, kOkOffMask,
        kPictures,
    };

    int Create(CPxlWindow* parent, const CRectangulo& rect, uint32_t level, CMerchandiseLine* productLines,
               CHumanClub* club, uint32_t productIndex, uint32_t shopLevel, uint32_t teams);
    void PaintWindow(CPxlDrawContext&) override {}

    int OnOrder(CPxlWindow& sender);
    int OnPriceUp(CPxlWindow& sender);
    int OnPriceDown(CPxlWindow& sender);
    int OnQuantityUp(CPxlWindow& sender);
    int OnQuantityDown(CPxlWindow& sender);

    CMerchandiseLine& Line() const { return lines[product]; }

    CMerchandiseLine* lines = nullptr;
    CHumanClub* humanClub = nullptr;
    uint32_t product = 0;
    uint32_t clubLevel = 0;
    uint32_t orderQuantity = 0;
    uint32_t bulkStep = 0;
    uint32_t priceStep = 0;
    uint32_t leagueSize = 0;
    CPxlStaticControl unitCost, making;
    CValueSpinner priceField;
    CPxlStaticControl quantity;
    CRepeatButton priceUp, priceDown, quantityUp, quantityDown, ok;
    CMerchandiseChart chart;
    CPxlSurface pictures[kPictures];

private:
    void CreateMaking();
    void ShowQuantity();
};

// A product's picture button: drawn only while it is the chosen one, so the
// background shows through the others.
class CMerchandiseProductButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// Screen 957: the club's twelve merchandise lines, the chosen one's figures,
// the totals and the shops; AUTO prices and orders every line.
class CMerchandisingScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 957;
    static constexpr uint32_t kFirstProductId = 300;
    static constexpr uint32_t kAutoId = 201;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    int OnProduct(CPxlWindow& sender);
    int OnProductIn(CPxlWindow& sender);
    int OnProductOut(CPxlWindow& sender);
    int OnAuto(CPxlWindow& sender);

    uint32_t ShopLevel() const;
    // Units, from a shop level: 0, 1, 5, 10.
    static uint32_t ShopsOfLevel(uint32_t level);

    CMerchandisePanel panel;
    CImageWindow managerPlate;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    uint32_t selected = 0;
    CRepeatButton autoButton;
    CMerchandiseLine* lines = nullptr;
    CPxlSurface bigPictures[kMerchandiseProducts];
    CPxlSurface bigMasks[kMerchandiseProducts];
    CPxlSurface autoPictures[4];
    CPxlSurface productPictures[kMerchandiseProducts];
    CMerchandiseProductButton products[kMerchandiseProducts];
    uint32_t leagueSize = 0;
    const char* hoverCaption = " ";

private:
    void BuildPanel();
    void WriteLabels();
};

CManagerScreen* CreateMerchandisingScreen();

// Sets every line's price half way between its base cost and top price and
// orders 15 draws below a tenth of its stock limit, replacing any order.
void AutoMerchandise(CMerchandiseLine* lines, uint32_t level);
