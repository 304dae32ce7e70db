/*
 * Runs the screen where a human club sets prices and places production orders for its products and
 * reads their sales figures. Setup takes the club's product lines, builds a grid of product
 * buttons and picks the first one. Each pick rebuilds a panel with price and quantity controls and
 * a chart of the season's weeks. The screen, panel and chart share the same line array, so a price
 * click or an order changes the club's data directly and the next paint shows it. Without a club
 * shop the order and price controls, the chart and the AUTO button are not created.
 */
#include "manager/screens/club/MerchandisingScreen.h"

#include <cstdio>
#include <vector>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/HumanClub.h"
#include "manager/club/StadiumWorks.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ClubShared.h"
#include "manager/screens/club/LineChart.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/Str.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint16_t kMerchandisingScreenOpaque = 256;
// Dark red, which marks a negative amount because WriteSignedMoney writes the figure without a
// minus sign.
const CColor kMerchandisingScreenLoss(110, 0, 0);

// Indexed by the panel's picture constants, since the loading loops read entry i into pictures[i].
// Each arrow group runs on, on mask, off, off mask, while the OK button runs on, off, on mask, off
// mask. Reordering either group breaks the index arithmetic of its users.
const char* const kPanelPictures[CMerchandisePanel::kPictures] = {
    "Graficos\\botones\\Flechas\\fle_der_on.bmp",  "Graficos\\botones\\Flechas\\fle_der_on_alpha.bmp",
    "Graficos\\botones\\Flechas\\fle_der_off.bmp", "Graficos\\botones\\Flechas\\fle_der_off_alpha.bmp",
    "Graficos\\botones\\Flechas\\fle_izq_on.bmp",  "Graficos\\botones\\Flechas\\fle_izq_on_alpha.bmp",
    "Graficos\\botones\\Flechas\\fle_izq_off.bmp", "Graficos\\botones\\Flechas\\fle_izq_off_alpha.bmp",
    "Graficos\\botones\\General\\bot06_on.bmp",    "Graficos\\botones\\General\\bot06_off.bmp",
    "Graficos\\botones\\General\\bot06_on_alpha.bmp", "Graficos\\botones\\General\\bot06_off_alpha.bmp",
};

// Tells the loading loops whether an entry goes through LoadMask or LoadPicture. The masks are
// named one by one because their positions differ between the arrow and OK groups, so an odd or
// even test on the index would not do.
bool IsPanelMask(int i)
{
    return i == CMerchandisePanel::kRightOnMask || i == CMerchandisePanel::kRightOffMask ||
           i == CMerchandisePanel::kLeftOnMask || i == CMerchandisePanel::kLeftOffMask ||
           i == CMerchandisePanel::kOkOnMask || i == CMerchandisePanel::kOkOffMask;
}

// One fixed caption of the screen; WriteLabels hands the rectangle and the overlay flag to
// WriteClubLabel unchanged.
struct MerchandisingScreenLabel {
    const char* text;
    CRectangulo rect;
    bool overlay;
};
// These captions are drawn on the background picture, so their rectangles are in that picture's
// coordinates. The figures that belong to them are written separately in PaintWindow, and moving a
// caption does not move its figure.
const MerchandisingScreenLabel kMerchandisingScreenLabels[] = {
    {"SOLD", CRectangulo(130, 364, 240, 379), true},
    {"MAKE", CRectangulo(130, 418, 240, 433), true},
    {"TOTAL", CRectangulo(3, 469, 263, 484), true},
    {"STOCK", CRectangulo(275, 469, 385, 484), true},
    {"TOTAL EXPENSES", CRectangulo(410, 368, 520, 383), true},
    {"TOTAL INCOME", CRectangulo(410, 422, 520, 437), true},
    {"TOTAL PROFIT", CRectangulo(410, 471, 520, 486), true},
    {"SHOPS", CRectangulo(530, 367, 640, 382), true},
    {"Unit price", CRectangulo(3, 387, 113, 402), false},
    {"Quantity", CRectangulo(3, 441, 113, 456), false},
    {"Week", CRectangulo(264, 368, 324, 383), false},
    {"Total", CRectangulo(329, 368, 389, 383), false},
    {"Unit cost", CRectangulo(329, 423, 389, 438), false},
    {"Expenses", CRectangulo(5, 488, 90, 503), false},
    {"Income", CRectangulo(93, 488, 178, 503), false},
    {"Profit", CRectangulo(180, 488, 265, 503), false},
};

// Two arrow pictures (on, off) with their masks into rows 2 and 0.
void ArrowImages(CPxlWindow& w, CPxlSurface* pictures, int on)
{
    // The index passed in must be the first of an arrow group: with on = kRightOn, this line takes
    // the first two pictures of the group and the next line the following two.
    w.SetImage(pictures[on], pictures[on + 1], 2, 0, 50, 0);
    w.SetImage(pictures[on + 2], pictures[on + 3], 0, 0, 50, 0);
}

// Sixteen bytes are enough: the largest 32-bit value, 4294967295, has ten digits plus the
// terminator.
std::string Decimal(uint32_t n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u", n);
    return text;
}

// Drops any fraction before formatting by going through a 64-bit integer, which cuts towards zero:
// 1234.9 is written as 1234. It leaves the text colour to the caller.
void MerchandisingScreenWriteMoney(CPxlDrawContext& ctx, double pesetas, const CRectangulo& r)
{
    WriteClubMoney(ctx, static_cast<double>(static_cast<int64_t>(pesetas)), r);
}

// Shows the sign by colour alone: -500 is written as 500 in the loss colour, and zero counts as a
// gain. The foreground colour stays changed afterwards, so later text must set its own.
void WriteSignedMoney(CPxlDrawContext& ctx, int64_t pesetas, const CRectangulo& r)
{
    ctx.SetColorFG(pesetas < 0 ? kMerchandisingScreenLoss : kBlack);
    MerchandisingScreenWriteMoney(ctx, static_cast<double>(pesetas < 0 ? -pesetas : pesetas), r);
}

} // namespace

// ---- the chart --------------------------------------------------------------------------------

const PXLW_MSGENTRY CMerchandiseChart::pxlwMsgEntry[] = {
    {kNcClick, kUnitsId, kIncomeId, PxlwOn(&CMerchandiseChart::OnGraph)},
    {0, 0, 0, nullptr},
};
// Messages that the table above does not list go on to the CPxlDialog map.
const PXLW_MSGMAP CMerchandiseChart::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CMerchandiseChart::pxlwMsgEntry};

// Builds the chart dialog and a row of four buttons, one for each graph. A failed dialog returns 0
// before any field is set. The number of teams is not a parameter here: the panel stores
// leagueSize after this call, and the position graph depends on it.
int CMerchandiseChart::Create(CPxlWindow* parent, uint32_t level, CMerchandiseLine* productLines, CHumanClub* club,
                              uint32_t productIndex)
{
    const int made = CPxlDialog::Create(parent, CRectangulo(240, 220, 240 + 270, 220 + 180), "", 0x800, 0, kBlack,
                                        CColor(kNoColour));
    if (!made)
        return 0;
    clubLevel = level;
    lines = productLines;
    humanClub = club;
    product = productIndex;
    struct Place {
        const char* text;
        uint32_t id;
        CRectangulo rect;
    };
    const Place places[4] = {
        {"Units sold", kUnitsId, CRectangulo(10, 160, 95, 175)},
        {"Price", kPriceId, CRectangulo(82, 160, 147, 175)},
        {"League pos.", kLeagueId, CRectangulo(135, 160, 220, 175)},
        {"Income", kIncomeId, CRectangulo(200, 160, 285, 175)},
    };
    for (int i = 0; i < 4; ++i) {
        CPxlButtonControl& b = buttons[i];
        b.Create(this, places[i].rect, places[i].text, 0x200800, places[i].id, kWhite, CColor(kNoColour));
        b.SetColorHiTx(CColor(255, 255, 0), CColor(kNoColour));
        b.SetFont("helncb12");
    }
    selected = kNone;
    Invalidate(false);
    return made;
}

// Turns the button's id into a graph number by its distance from kUnitsId, so the four ids must
// stay in step with the graph numbers used in PaintWindow. A second click on the highlighted graph
// removes the highlight.
int CMerchandiseChart::OnGraph(CPxlWindow& sender)
{
    const uint32_t g = sender.CtlId() - kUnitsId;
    selected = g == selected ? 5 : g;
    Invalidate(false);
    return 1;
}

// Rebuilds the four series from the club's weekly records at each paint, so nothing is cached that
// could go stale after a week is played or a price changes.
void CMerchandiseChart::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlDialog::PaintWindow(ctx);
    if (!lines || !humanClub)
        return;
    const CMerchandiseLine& line = lines[product];
    // Number of weeks to plot, which also bounds the array reads below. With a counter of 5, weeks
    // 0 to 4 are drawn; a counter at or beyond the season's length gives 0 and empty series.
    const uint32_t w = gWeekCounter < kWeeksPerSeason ? gWeekCounter : 0;
    std::vector<float> position(w), units(w), price(w), income(w);
    for (uint32_t k = 0; k < w; ++k) {
        position[k] = humanClub->weeklyStanding[k];
        units[k] = static_cast<float>(line.unitsSold[k]);
        // In pounds whatever the currency option.
        price[k] = static_cast<float>(line.prices[k]) * 0.005f;
        // Income uses the price recorded for that same week, not the current one. A price of 2000
        // becomes 10 pounds, and 30 units sold then give 300.
        income[k] = price[k] * units[k];
    }
    const CRectangulo area(15, 0, 276, 155);
    // The chosen graph gets 1 and the others 3; with no choice made, all four get 3.
    const auto emphasis = [&](uint32_t graph) { return selected == graph ? 1 : 3; };
    // A league missing from the registry has no position series.
    if (leagueSize)
        DrawLineChart(CColor(0, 255, 255), ctx, w, 53, position.data(), 4, 3, emphasis(kLeague), area,
                      static_cast<float>(leagueSize), 1);
    DrawLineChart(CColor(100, 255, 100), ctx, w, 53, units.data(), 4, 2, emphasis(kUnits), area, 0, 0);
    DrawLineChart(CColor(255, 223, 100), ctx, w, 53, price.data(), 4, 2, emphasis(kPrice), area, 0, 0);
    DrawLineChart(CColor(255, 100, 100), ctx, w, 53, income.data(), 4, 1, emphasis(kIncome), area, 0, 0);
}

// ---- the panel --------------------------------------------------------------------------------

const PXLW_MSGENTRY CMerchandisePanel::pxlwMsgEntry[] = {
    {kNcClick, kOkId, kOkId, PxlwOn(&CMerchandisePanel::OnOrder)},
    {kNcClick, kPriceUpId, kPriceUpId, PxlwOn(&CMerchandisePanel::OnPriceUp)},
    {kNcClick, kPriceDownId, kPriceDownId, PxlwOn(&CMerchandisePanel::OnPriceDown)},
    {kNcClick, kQuantityUpId, kQuantityUpId, PxlwOn(&CMerchandisePanel::OnQuantityUp)},
    {kNcClick, kQuantityDownId, kQuantityDownId, PxlwOn(&CMerchandisePanel::OnQuantityDown)},
    {0, 0, 0, nullptr},
};
// The price and quantity arrows and OK are handled by the panel itself; anything else falls
// through to CPxlDialog.
const PXLW_MSGMAP CMerchandisePanel::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CMerchandisePanel::pxlwMsgEntry};

// Puts the text that stands for a placed order where the quantity field otherwise sits; both start
// at 138, 63. Create uses it for a line that already has an order, OnOrder for one just placed.
void CMerchandisePanel::CreateMaking()
{
    making.Create(this, CRectangulo(138, 63, 138 + 90, 63 + 15), "MAKING", 0x800, 0, kWhite, CColor(kNoColour));
}

// Brings the field and the unit cost in line with orderQuantity. The cost must be worked out again
// at each step because it depends on the quantity ordered as well as on the product and club
// level.
void CMerchandisePanel::ShowQuantity()
{
    quantity.SetText(Decimal(orderQuantity).c_str(), true);
    char text[kFormatBufferSize];
    unitCost.SetText(FormatMoneyPlain(text, MerchandiseUnitCost(clubLevel, product, orderQuantity)), true);
    // The number is stored besides the text because OnOrder reads the quantity back from the
    // field's value.
    quantity.SetValue(orderQuantity);
}

// Lays out the panel for one product in one of two forms: a line with an order shows MAKING, and a
// line without one gets the quantity arrows and OK. Price, unit cost and chart follow in both
// forms, provided the club has a shop. The fields are set first because the helper calls below
// depend on them.
int CMerchandisePanel::Create(CPxlWindow* parent, const CRectangulo& rect, uint32_t level,
                              CMerchandiseLine* productLines, CHumanClub* club, uint32_t productIndex,
                              uint32_t shopLevel, uint32_t teams)
{
    const int made = CPxlDialog::Create(parent, rect, "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    if (!made)
        return 0;
    humanClub = club;
    product = productIndex;
    leagueSize = teams;
    clubLevel = level;
    lines = productLines;
    // The panel object is reused from product to product, so the step left by the previous one
    // must go back to the first threshold.
    bulkStep = 0;
    // A non-zero order is what marks a line as being made; there is no separate flag.
    if (Line().order != 0) {
        orderQuantity = Line().order;
        for (CPxlWindow* w : {static_cast<CPxlWindow*>(&ok), static_cast<CPxlWindow*>(&quantityDown),
                              static_cast<CPxlWindow*>(&quantityUp)})
            if (w->Created())
                w->Close();
        CreateMaking();
    } else {
        // Starts at threshold 0 to agree with bulkStep, which is also why the down arrow is
        // disabled further on.
        orderQuantity = MerchandiseBulkThreshold(clubLevel, 0);
        for (int i = kOkOn; i <= kOkOffMask; ++i)
            IsPanelMask(i) ? LoadMask(pictures[i], kPanelPictures[i]) : LoadPicture(pictures[i], kPanelPictures[i]);
        // Without a shop the panel exists but holds no controls. The dialog's result is still
        // returned, so this does not count as a failure.
        if (shopLevel == 0)
            return made;
        ok.Create(this, CRectangulo(258, 56, 258 + 69, 56 + 29), "OK", 0x800, kOkId, kWhite, kBlack);
        ok.SetImage(pictures[kOkOn], pictures[kOkOnMask], 2, 0, 50, 0);
        ok.SetImage(pictures[kOkOff], pictures[kOkOffMask], 0, 0, 50, 0);
        for (int i = kRightOn; i <= kLeftOffMask; ++i)
            IsPanelMask(i) ? LoadMask(pictures[i], kPanelPictures[i]) : LoadPicture(pictures[i], kPanelPictures[i]);
        quantityUp.Create(this, CRectangulo(203, 57, 232, 84), "", 0x200800, kQuantityUpId, kWhite, kBlack);
        quantityDown.Create(this, CRectangulo(115, 57, 144, 84), "", 0x200800, kQuantityDownId, kWhite, kBlack);
        ArrowImages(quantityUp, pictures, kRightOn);
        ArrowImages(quantityDown, pictures, kLeftOn);
        quantityDown.Enable(false, false);
        quantity.Create(this, CRectangulo(138, 63, 138 + 70, 63 + 15), Decimal(orderQuantity).c_str(), 0x800, 0,
                        kWhite, CColor(kNoColour));
        quantity.SetMargin(0);
        quantity.SetValue(orderQuantity);
    }
    // The branch for a placed order arrives here without having looked at the shop level, so the
    // test is needed again.
    if (shopLevel == 0)
        return made;
    // The price arrows need these pictures in both forms of the panel, and the branch for a placed
    // order has not loaded them.
    for (int i = kRightOn; i <= kLeftOffMask; ++i)
        IsPanelMask(i) ? LoadMask(pictures[i], kPanelPictures[i]) : LoadPicture(pictures[i], kPanelPictures[i]);
    // Used here as an amount of money, whatever the function's name suggests: it is what one click
    // on a price arrow adds or takes away.
    priceStep = MerchandiseMinimumOrder(clubLevel, product);
    priceField.Create(this, CRectangulo(138, 9, 138 + 70, 9 + 15), "", 0x800, 0, kWhite, CColor(kNoColour));
    priceField.SetValue(CValueSpinner::kPesetasB);
    priceField.SetMargin(0);
    priceField.SetMaxDigits(10);
    // The price may run from the product's base cost to its top price, both depending on the club
    // level. The arrow handlers test against the same two limits.
    priceField.SetRange(MerchandiseBaseCost(clubLevel, product), MerchandiseTopPrice(clubLevel, product));
    priceUp.Create(this, CRectangulo(203, 3, 232, 30), "", 0x200800, kPriceUpId, kWhite, kBlack);
    priceDown.Create(this, CRectangulo(115, 3, 144, 30), "", 0x200800, kPriceDownId, kWhite, kBlack);
    ArrowImages(priceUp, pictures, kRightOn);
    ArrowImages(priceDown, pictures, kLeftOn);
    // A price already at a limit starts with that arrow disabled; the handlers enable it again
    // once the opposite arrow is clicked.
    if (Line().price >= MerchandiseTopPrice(clubLevel, product))
        priceUp.Enable(false, false);
    if (Line().price <= MerchandiseBaseCost(clubLevel, product))
        priceDown.Enable(false, false);
    char text[kFormatBufferSize];
    unitCost.Create(this, CRectangulo(333, 63, 333 + 50, 63 + 15),
                    FormatMoneyPlain(text, MerchandiseUnitCost(clubLevel, product, orderQuantity)), 0x800, 0, kBlack,
                    CColor(kNoColour));
    unitCost.SetMargin(0);
    // The chart is a child of the panel's parent, not of the panel, so BuildPanel has to close it
    // on its own.
    chart.Create(parent, clubLevel, lines, humanClub, product);
    chart.leagueSize = leagueSize;
    // The arrow handlers copy this value into the line before they step, so it has to start out as
    // the line's own price.
    priceField.value = Line().price;
    return made;
}

// Takes the field's value as the current price, steps it and writes it straight to the product
// line, so a price counts at once and needs no OK. Reaching the top disables this arrow, and the
// down arrow is enabled again if it was off.
int CMerchandisePanel::OnPriceUp(CPxlWindow& sender)
{
    const uint32_t top = MerchandiseTopPrice(clubLevel, product);
    Line().price = static_cast<uint32_t>(priceField.value);
    if (Line().price < top) {
        Line().price += priceStep;
        priceField.value = Line().price;
        priceField.Invalidate(true);
    }
    if (Line().price >= top && sender.Enabled())
        sender.Enable(false, true);
    if (!priceDown.Enabled())
        priceDown.Enable(true, true);
    return 1;
}

// Mirror of OnPriceUp, with the base cost as its limit. The limit is tested before the
// subtraction, so a price already at or below base is left as it is.
int CMerchandisePanel::OnPriceDown(CPxlWindow& sender)
{
    const uint32_t base = MerchandiseBaseCost(clubLevel, product);
    Line().price = static_cast<uint32_t>(priceField.value);
    if (Line().price > base) {
        Line().price -= priceStep;
        priceField.value = Line().price;
        priceField.Invalidate(true);
    }
    if (Line().price <= base && sender.Enabled())
        sender.Enable(false, true);
    if (!priceUp.Enabled())
        priceUp.Enable(true, true);
    return 1;
}

// Quantities do not rise by a fixed amount but move through the bulk thresholds for the club
// level. bulkStep stays between 0 and kMerchandiseBulkSteps - 1, and the arrow goes off at the
// last one. The product line is untouched until OK is clicked.
int CMerchandisePanel::OnQuantityUp(CPxlWindow& sender)
{
    if (bulkStep < kMerchandiseBulkSteps - 1) {
        orderQuantity = MerchandiseBulkThreshold(clubLevel, ++bulkStep);
        ShowQuantity();
    }
    if (bulkStep == kMerchandiseBulkSteps - 1 && sender.Enabled())
        sender.Enable(false, true);
    if (!quantityDown.Enabled())
        quantityDown.Enable(true, true);
    return 1;
}

// Goes back one threshold; at step 0 the arrow goes off, so the first threshold is the smallest
// step these arrows can reach.
int CMerchandisePanel::OnQuantityDown(CPxlWindow& sender)
{
    if (bulkStep > 0) {
        orderQuantity = MerchandiseBulkThreshold(clubLevel, --bulkStep);
        ShowQuantity();
    }
    if (bulkStep == 0 && sender.Enabled())
        sender.Enable(false, true);
    if (!quantityUp.Enabled())
        quantityUp.Enable(true, true);
    return 1;
}

// Commits the quantity to the product line and changes the panel to its MAKING form without
// rebuilding it. The price controls and the chart stay in use.
int CMerchandisePanel::OnOrder(CPxlWindow&)
{
    orderQuantity = static_cast<uint32_t>(quantity.Value());
    Line().order = orderQuantity;
    CreateMaking();
    // The quantity field is closed along with the buttons because MAKING now occupies its place.
    for (CPxlWindow* w : {static_cast<CPxlWindow*>(&ok), static_cast<CPxlWindow*>(&quantityDown),
                          static_cast<CPxlWindow*>(&quantityUp), static_cast<CPxlWindow*>(&quantity)})
        if (w->Created())
            w->Close();
    Invalidate(false);
    return 1;
}

// ---- the screen -------------------------------------------------------------------------------

void CMerchandiseProductButton::PaintWindow(CPxlDrawContext& ctx)
{
    // Paints only the checked product's picture, the one Setup stored as image 0. An unchecked
    // button draws nothing, which leaves whatever is beneath it visible.
    CPxlSurface* picture = Image(0);
    if (Checked() && picture && picture->Created())
        ctx.DrawMix(CRectangulo(0, 0, Width(), Height()), 255, *picture, CPunto(0, 0));
}

// Each product range spans twelve consecutive ids, matching the kFirstProductId + k that Setup
// gives the buttons. A product beyond the twelfth would get no click or hover handling unless the
// three ranges grew with it.
const PXLW_MSGENTRY CMerchandisingScreen::pxlwMsgEntry[] = {
    {kNcClick, kFirstProductId, kFirstProductId + 11, PxlwOn(&CMerchandisingScreen::OnProduct)},
    {kNcMouseIn, kFirstProductId, kFirstProductId + 11, PxlwOn(&CMerchandisingScreen::OnProductIn)},
    {kNcMouseOut, kFirstProductId, kFirstProductId + 11, PxlwOn(&CMerchandisingScreen::OnProductOut)},
    {kNcClick, kAutoId, kAutoId, PxlwOn(&CMerchandisingScreen::OnAuto)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CMerchandisingScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap,
                                                      CMerchandisingScreen::pxlwMsgEntry};

CManagerScreen* CreateMerchandisingScreen() { return NewOrThrow<CMerchandisingScreen>(); }

// A missing team or missing stadium works counts as level 0, which the rest of the screen treats
// as having no shop.
uint32_t CMerchandisingScreen::ShopLevel() const
{
    return team && team->stadiumWorks ? team->stadiumWorks->GetClubShopLevel() : 0;
}

// Turns the shop level into the number of shops displayed: level 2 gives 5 and level 3 gives 10. A
// level of 4 or more comes back unchanged.
uint32_t CMerchandisingScreen::ShopsOfLevel(uint32_t level)
{
    constexpr uint32_t kShops[4] = {0, 1, 5, 10};
    return level < 4 ? kShops[level] : level;
}

// Draws the captions into the background picture once, during Setup, so that PaintWindow has only
// the changing figures to write. Without a loaded background there are no captions.
void CMerchandisingScreen::WriteLabels()
{
    if (!background.Created())
        return;
    for (const MerchandisingScreenLabel& l : kMerchandisingScreenLabels)
        WriteClubLabel(background, l.text, "helneb11", l.rect, l.overlay);
}

// Refuses to open before any window is made if there is no human club. The order matters later on:
// lines and leagueSize must be set before OnProduct, since the panel and chart built there take
// both.
bool CMerchandisingScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    // The lines belong to a human club; without one the screen has nothing.
    if (!screenTeam || !screenTeam->humanClub)
        return false;
    const int framed = CreateFrame(main, kScreenId, screenTeam);
    if (!framed)
        return false;
    // Points into the club's own data rather than at a copy, so the club must outlive the screen.
    lines = screenTeam->humanClub->merchandise.lines;
    // With no registry or no such league the size is 0, and the chart then leaves out the position
    // graph.
    const CCompetition* league = gRegistry ? gRegistry->Find(screenTeam->leagueId) : nullptr;
    leagueSize = league ? static_cast<uint32_t>(league->GetTeamCount()) : 0;
    SetTitle("MERCHANDISING");
    helpPage = "ayuda\\merchandising.htm";
    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id);
    char name[96];
    // Picture files are numbered from 1 with two digits while the arrays start at 0, so
    // mer_01_big.bmp goes to entry 0.
    for (uint32_t n = 1; n <= kMerchandiseProducts; ++n) {
        std::snprintf(name, sizeof name, "graficos\\merchandising\\mer_%02u_big.bmp", n);
        LoadPicture(bigPictures[n - 1], name);
        std::snprintf(name, sizeof name, "graficos\\merchandising\\mer_%02u_big_alpha.bmp", n);
        LoadMask(bigMasks[n - 1], name);
    }
    for (uint32_t k = 0; k < kMerchandiseProducts; ++k) {
        // Six products to a row, 101 apart across and 76 down: product 7 is in column 1 of row 1,
        // at x = 114 and y = 138.
        const int x = 13 + 101 * static_cast<int>(k % 6), y = 62 + 76 * static_cast<int>(k / 6);
        products[k].Create(this, CRectangulo(x, y, x + 61, y + 71), "", k == 0 ? 0x30800 : 0x20800,
                           kFirstProductId + k, CColor(kNoColour), CColor(kNoColour));
        std::snprintf(name, sizeof name, "graficos\\merchandising\\mer_%02u.bmp", k + 1);
        LoadPicture(productPictures[k], name);
        products[k].SetImage(productPictures[k], 0, 0, 50, 0);
    }
    SetColorFG(kWhite);
    SetFont("helneb11");
    WriteLabels();
    products[0].SetCheck(true);
    // The handler is called directly to build the first product's panel, so the screen opens with
    // a complete selection.
    OnProduct(products[0]);
    hoverCaption = " ";
    if (ShopLevel() != 0) {
        LoadPicture(autoPictures[0], "Graficos\\botones\\General\\bot02_on.bmp");
        LoadPicture(autoPictures[1], "Graficos\\botones\\General\\bot02_off.bmp");
        LoadMask(autoPictures[2], "Graficos\\botones\\General\\bot02_on_alpha.bmp");
        LoadMask(autoPictures[3], "Graficos\\botones\\General\\bot02_off_alpha.bmp");
        autoButton.Create(this, CRectangulo(534, 464, 534 + 103, 464 + 34), "AUTO", 0x800, kAutoId, kWhite, kBlack);
        autoButton.SetImage(autoPictures[0], autoPictures[2], 2, 0, 50, 0);
        autoButton.SetImage(autoPictures[1], autoPictures[3], 0, 0, 50, 0);
    }
    return framed != 0;
}

// Throws the old panel away and makes a new one from the current line. It runs after a product is
// picked and after AUTO, as both change what the panel must show.
void CMerchandisingScreen::BuildPanel()
{
    if (panel.Created())
        panel.Close();
    // Closed separately from the panel because the chart's parent is this screen.
    if (panel.chart.Created())
        panel.chart.Close();
    panel.Create(this, CRectangulo(0, 430, 515, 600), team->clubLevel, lines, team->humanClub, selected, ShopLevel(),
                 leagueSize);
    Invalidate(false);
}

int CMerchandisingScreen::OnProduct(CPxlWindow& sender)
{
    selected = sender.CtlId() - kFirstProductId;
    BuildPanel();
    return 1;
}

// Hovering changes only the caption; the selection and the panel stay as they are. OnProductOut
// puts the blank caption back.
int CMerchandisingScreen::OnProductIn(CPxlWindow& sender)
{
    hoverCaption = MerchandiseProductName(sender.CtlId() - kFirstProductId);
    Invalidate(false);
    return 1;
}

int CMerchandisingScreen::OnProductOut(CPxlWindow&)
{
    hoverCaption = " ";
    Invalidate(false);
    return 1;
}

// Sets a price and an order for every product, replacing any order already there. The price is
// halfway between base cost and top price, rounded down: 1001 and 3000 give 2000.
void AutoMerchandise(CMerchandiseLine* lines, uint32_t level)
{
    for (uint32_t k = 0; k < kMerchandiseProducts; ++k) {
        lines[k].price = (MerchandiseTopPrice(level, k) + MerchandiseBaseCost(level, k)) / 2;
        uint32_t order = 0;
        // Adding fifteen small draws makes middling totals far more likely than extreme ones. With
        // a stock limit of 1000 each draw is below 100, so the order stays under 1500.
        for (int draw = 0; draw < 15; ++draw)
            order += RandomBelow(MerchandiseStockLimit(k) / 10);
        lines[k].order = order;
    }
}

// The panel holds its own copies of price and quantity, so it is rebuilt after the lines change. A
// selected line that received a non-zero order then appears as MAKING.
int CMerchandisingScreen::OnAuto(CPxlWindow&)
{
    AutoMerchandise(lines, team->clubLevel);
    BuildPanel();
    return 1;
}

void CMerchandisingScreen::PaintWindow(CPxlDrawContext& ctx)
{
    CManagerScreen::PaintWindow(ctx);
    if (!lines)
        return;
    CPxlSurface& big = bigPictures[selected];
    // The large picture is blended through its mask, so it is skipped unless both of them loaded.
    if (big.Created() && bigMasks[selected].Created())
        BlendPicture(ctx, big, bigMasks[selected], 0, 239);
    ctx.SetFont("helneb11");
    ctx.SetColorFG(kWhite);
    ctx.Text(MerchandiseProductName(selected), CRectangulo(95, 360, 244, 378), kMerchandisingScreenOpaque, 0);
    ctx.SetFont("helneb9");
    ctx.SetColorFG(CColor(212, 220, 255));
    ctx.Text(hoverCaption, CRectangulo(5, 213, 205, 231), kMerchandisingScreenOpaque, 0);
    ctx.SetColorFG(kBlack);
    ctx.SetFont("helncb12");
    char text[kFormatBufferSize];
    ctx.Text(UIntToText(text, ShopsOfLevel(ShopLevel())), CRectangulo(544, 437, 629, 452), kMerchandisingScreenOpaque, 0);
    // The bottom row sums up all products, while the figures read from line below concern the
    // selected product alone.
    const CMerchandise& merchandise = team->humanClub->merchandise;
    MerchandisingScreenWriteMoney(ctx, merchandise.GetTotalCosts(), CRectangulo(5, 558, 90, 573));
    MerchandisingScreenWriteMoney(ctx, merchandise.GetTotalRevenue(), CRectangulo(95, 558, 180, 573));
    const CMerchandiseLine& line = lines[selected];
    ctx.Text(FormatUnits(line.stock).c_str(), CRectangulo(275, 540, 390, 555), kMerchandisingScreenOpaque, 0);
    // Sales of the last completed week: a counter of 5 reads entry 4. At 0 there is no such week,
    // and past the season's length the index would leave the array, so both show "0". A counter
    // equal to the season's length still reads the final week.
    const std::string lastWeek =
        gWeekCounter == 0 || gWeekCounter > kWeeksPerSeason ? "0" : FormatUnits(line.unitsSold[gWeekCounter - 1]);
    ctx.Text(lastWeek.c_str(), CRectangulo(269, 439, 321, 452), kMerchandisingScreenOpaque, 0);
    ctx.Text(FormatUnits(line.GetUnitsSold()).c_str(), CRectangulo(333, 439, 385, 452), kMerchandisingScreenOpaque, 0);
    MerchandisingScreenWriteMoney(ctx, line.productionCosts, CRectangulo(425, 437, 510, 452));
    MerchandisingScreenWriteMoney(ctx, line.GetRevenue(), CRectangulo(425, 491, 510, 506));
    // Profits can be negative, so they go through the signed writer, which sets the colour for
    // each of the two figures.
    WriteSignedMoney(ctx, merchandise.GetLineProfit(selected), CRectangulo(425, 541, 510, 556));
    WriteSignedMoney(ctx, merchandise.GetTotalProfit(), CRectangulo(180, 558, 265, 573));
}
