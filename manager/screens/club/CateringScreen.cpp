/*
 * Runs a human club's catering: the player picks an outlet kind and a product, sets its price,
 * orders stock by hand or automatically, and reads the results as figures and a chart. The state
 * is the pair of kind and selectedIndex, from which the selected catalogue entry follows; the
 * handlers change that entry directly. Handlers that alter data or selection end in Changed, which
 * rebuilds the chart's series and asks for a repaint, and PaintWindow then only reads. The ground
 * and the labels go into the background once, during Setup.
 */
#include "manager/screens/club/CateringScreen.h"

#include <cmath>
#include <cstdio>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/HumanClub.h"
#include "manager/club/StadiumWorks.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Format.h"
#include "manager/database/Stadium.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ClubShared.h"
#include "manager/screens/club/LineChart.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/Str.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint16_t kCateringOpaque = 256;
// Given in place of a week number when PaintWindow wants the totals that are not tied to one week.
constexpr uint32_t kAllWeeks = 65535;
const CColor kLoss(110, 0, 0);

// Setup loads file i into pictures[i], so the order here must follow the picture constants of
// CCateringScreen, and the "_alpha" files must stand at the indices that IsMask names.
const char* const kPictureFiles[CCateringScreen::kPictures] = {
    "Graficos\\estadio\\circ_alpha.bmp",
    "Graficos\\botones\\General\\bot02_on.bmp",
    "Graficos\\botones\\General\\bot02_off.bmp",
    "Graficos\\botones\\General\\bot02_on_alpha.bmp",
    "Graficos\\botones\\General\\bot02_off_alpha.bmp",
    "graficos\\catering\\cat_bot_bar_on.bmp",
    "graficos\\catering\\cat_bot_disabled.bmp",
    "graficos\\catering\\cat_bot_disabled_alpha.bmp",
    "graficos\\catering\\cat_bot_cafe_on.bmp",
    "graficos\\catering\\cat_bot_resta_on.bmp",
    "graficos\\catering\\ico_cafe.bmp",
    "graficos\\catering\\ico_cafe_alpha.bmp",
    "Graficos\\botones\\Flechas\\fle_der_on.bmp",
    "Graficos\\botones\\Flechas\\fle_der_on_alpha.bmp",
    "Graficos\\botones\\Flechas\\fle_der_off.bmp",
    "Graficos\\botones\\Flechas\\fle_der_off_alpha.bmp",
    "Graficos\\botones\\Flechas\\fle_izq_on.bmp",
    "Graficos\\botones\\Flechas\\fle_izq_on_alpha.bmp",
    "Graficos\\botones\\Flechas\\fle_izq_off.bmp",
    "Graficos\\botones\\Flechas\\fle_izq_off_alpha.bmp",
    "Graficos\\botones\\General\\bot06_on.bmp",
    "Graficos\\botones\\General\\bot06_off.bmp",
    "Graficos\\botones\\General\\bot06_on_alpha.bmp",
    "Graficos\\botones\\General\\bot06_off_alpha.bmp",
};

// Decides between LoadMask and LoadPicture in Setup. A mask added to kPictureFiles needs its
// constant here too, or it is loaded as an ordinary picture.
bool IsMask(int i)
{
    switch (i) {
    case CCateringScreen::kMarkerMask: case CCateringScreen::kAutoOnMask: case CCateringScreen::kAutoOffMask:
    case CCateringScreen::kTabMask: case CCateringScreen::kCafeIconMask: case CCateringScreen::kRightOnMask:
    case CCateringScreen::kRightOffMask: case CCateringScreen::kLeftOnMask: case CCateringScreen::kLeftOffMask:
    case CCateringScreen::kOrderOnMask: case CCateringScreen::kOrderOffMask:
        return true;
    default:
        return false;
    }
}

// The veiled pictures of products 10-15.
const char* const kVeils[6] = {
    "graficos\\catering\\cat_06_velado.bmp", "graficos\\catering\\cat_14_velado.bmp",
    "graficos\\catering\\cat_07_velado.bmp", "graficos\\catering\\cat_15_velado.bmp",
    "graficos\\catering\\cat_08_velado.bmp", "graficos\\catering\\cat_16_velado.bmp",
};

struct Label {
    const char* text;
    const char* font;
    CRectangulo rect;
    bool overlay;
};
const Label kLabels[] = {
    {"SOLD", "helneb11", CRectangulo(130, 416, 240, 431), true},
    {"ORDERS", "helneb11", CRectangulo(130, 470, 240, 485), true},
    {"TOTAL", "helneb11", CRectangulo(3, 521, 263, 536), true},
    {"STOCK", "helneb11", CRectangulo(275, 521, 385, 536), true},
    {"TOTAL EXPENSES", "helncb12", CRectangulo(410, 420, 520, 435), true},
    {"TOTAL INCOME", "helncb12", CRectangulo(410, 474, 520, 489), true},
    {"TOTAL PROFIT", "helncb12", CRectangulo(410, 523, 520, 538), true},
    {"Unit price", "helncb12", CRectangulo(3, 439, 113, 454), false},
    {"Quantity", "helncb12", CRectangulo(3, 493, 113, 508), false},
    {"Week", "helncb12", CRectangulo(264, 420, 324, 435), false},
    {"Total", "helncb12", CRectangulo(329, 420, 389, 435), false},
    {"Unit cost", "helncb12", CRectangulo(329, 475, 389, 490), false},
    {"Expenses", "helncb12", CRectangulo(5, 540, 90, 555), false},
    {"Income", "helncb12", CRectangulo(93, 540, 178, 555), false},
    {"Profit", "helncb12", CRectangulo(180, 540, 265, 555), false},
};

void WriteMoney(CPxlDrawContext& ctx, double pesetas, const CRectangulo& r)
{
    WriteClubMoney(ctx, pesetas, r);
}

// A profit: its absolute amount, dark red for a loss.
void WriteProfit(CPxlDrawContext& ctx, double pesetas, const CRectangulo& r)
{
    // Rounding down comes before the sign test, so a loss of half a unit counts: -0.5 becomes -1
    // and is written as a dark red 1, while 0.5 becomes a black 0. The colour alone tells a loss
    // from a profit.
    const double whole = std::floor(pesetas);
    if (whole < 0)
        ctx.SetColorFG(kLoss);
    WriteMoney(ctx, std::fabs(whole), r);
    // Black is put back whatever colour was set before, so a caller that writes in another colour
    // must set it again.
    ctx.SetColorFG(kBlack);
}

} // namespace

// The position in this table is also the site number that PaintWindow passes to CheckSite, so
// reordering the points would show outlets at the wrong places.
const CPunto CCateringScreen::kMarkers[kSites] = {
    {214, 288}, {254, 261}, {292, 256}, {329, 261}, {368, 288}, {368, 319}, {329, 345}, {292, 350},
    {254, 345}, {214, 319}, {223, 303}, {266, 267}, {317, 267}, {359, 303}, {317, 339}, {266, 339},
    {240, 303}, {278, 274}, {304, 274}, {342, 303}, {304, 332}, {278, 332},
};

void CCateringProductButton::PaintWindow(CPxlDrawContext& ctx)
{
    // Row 4 is the veil of a disabled product and row 0 the picture of the checked one. An enabled
    // product that is not checked draws nothing, which leaves whatever lies beneath it visible.
    // HaveImage matters because Setup gives a veil only to products from 10 on.
    const int row = !Enabled() ? 4 : Checked() ? 0 : -1;
    CPxlSurface* picture = row >= 0 && HaveImage(row) ? Image(row) : nullptr;
    if (picture && picture->Created())
        ctx.DrawMix(CRectangulo(0, 0, picture->Width(), picture->Height()), 255, *picture, CPunto(0, 0));
}

// The product rows cover 16 consecutive ids, from which the handlers work out the product by
// subtraction. The chart row spans kUnitsId to kIncomeId, so kPriceId and kLeagueId have to lie
// between those two for their buttons to reach OnChartSeries.
const PXLW_MSGENTRY CCateringScreen::pxlwMsgEntry[] = {
    {kNcClick, kFirstProductId, kFirstProductId + 15, PxlwOn(&CCateringScreen::OnProductClicked)},
    {kNcMouseIn, kFirstProductId, kFirstProductId + 15, PxlwOn(&CCateringScreen::OnProductIn)},
    {kNcMouseOut, kFirstProductId, kFirstProductId + 15, PxlwOn(&CCateringScreen::OnProductOut)},
    {kNcClick, kPriceUpId, kPriceUpId, PxlwOn(&CCateringScreen::OnPriceUp)},
    {kNcClick, kPriceDownId, kPriceDownId, PxlwOn(&CCateringScreen::OnPriceDown)},
    {kNcClick, kQuantityUpId, kQuantityUpId, PxlwOn(&CCateringScreen::OnQuantityUp)},
    {kNcClick, kQuantityDownId, kQuantityDownId, PxlwOn(&CCateringScreen::OnQuantityDown)},
    {kNcClick, kOrderId, kOrderId, PxlwOn(&CCateringScreen::OnOrder)},
    {kNcClick, kBarsId, kBarsId, PxlwOn(&CCateringScreen::OnBars)},
    {kNcClick, kCafesId, kCafesId, PxlwOn(&CCateringScreen::OnCafes)},
    {kNcClick, kRestaurantsId, kRestaurantsId, PxlwOn(&CCateringScreen::OnRestaurants)},
    {kNcClick, kAutoId, kAutoId, PxlwOn(&CCateringScreen::OnAuto)},
    {kNcClick, kUnitsId, kIncomeId, PxlwOn(&CCateringScreen::OnChartSeries)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CCateringScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CCateringScreen::pxlwMsgEntry};

CManagerScreen* CreateCateringScreen() { return NewOrThrow<CCateringScreen>(); }

// The catalogue holds the kinds one after another: bars from entry 0, cafes from 10, restaurants
// from 22. Product 3 is therefore entry 3, 13 or 25. The product is not checked: bar product 10
// would land on the first cafe entry, which is why SelectKind disables the products a kind lacks.
uint32_t CCateringScreen::EntryOf(uint32_t outletKind, uint32_t product)
{
    return outletKind == 1 ? product : outletKind == 2 ? 10 + product : 22 + product;
}

// The step grows with the quantity: 190 goes to 200, 200 to 250, 950 to 1000 and 1000 to 2000.
// From 50000 on the quantity stays as it is.
uint32_t CCateringScreen::QuantityUp(uint32_t q)
{
    if (q < 200)
        return q + 10;
    if (q < 1000)
        return q + 50;
    return q < 50000 ? q + 1000 : q;
}

// Mirrors QuantityUp, with strict comparisons so that a step down undoes a step up at the borders:
// 2000 returns to 1000, 1000 to 950, 250 to 200 and 200 to 190. A quantity of 50 or less is left
// alone.
uint32_t CCateringScreen::QuantityDown(uint32_t q)
{
    if (q > 1000)
        return q - 1000;
    if (q > 200)
        return q - 50;
    return q > 50 ? q - 10 : q;
}

void CCateringScreen::WriteLabels()
{
    if (!background.Created())
        return;
    for (const Label& l : kLabels) {
        // The table uses the coordinates of the painted figures, while the background needs them
        // 52 higher. "Expenses", listed at 540, is drawn at 488 in the background and belongs
        // above the amount that PaintWindow writes at 558.
        CRectangulo at(l.rect.left, l.rect.top - 52, l.rect.right, l.rect.bottom - 52);
        WriteClubLabel(background, l.text, l.font, at, l.overlay);
    }
}

void CCateringScreen::DrawGround()
{
    // A capacity of 39999 takes the first picture, 40000 already the second and 90000 the third.
    // Setup must therefore know the capacity before it calls this.
    const char* name = capacity < 40000   ? "graficos\\catering\\campo_1_pisos.bmp"
                       : capacity < 90000 ? "graficos\\catering\\campo_2_pisos.bmp"
                                          : "graficos\\catering\\campo_3_pisos.bmp";
    CPxlSurface ground;
    // The position is given directly for the background, without the shift of 52 that WriteLabels
    // applies. The picture is copied into the background at once, so the local surface may go when
    // the method ends.
    if (LoadPicture(ground, name) && background.Created())
        background.DrawMix(CRectangulo(207, 202, 207 + ground.Width(), 202 + ground.Height()), 255, ground,
                           CPunto(0, 0));
}

// Called again for every selection, since ApplyOrderRule or OnOrder may have closed these three
// controls for the product selected before.
void CCateringScreen::CreateOrderControls()
{
    quantityUp.Create(this, CRectangulo(203, 487, 232, 514), "", 0x200800, kQuantityUpId, kWhite, kBlack);
    quantityUp.SetImage(pictures[kRightOn], pictures[kRightOnMask], 2, 0, 50, 0);
    quantityUp.SetImage(pictures[kRightOff], pictures[kRightOffMask], 0, 0, 50, 0);
    quantityDown.Create(this, CRectangulo(115, 487, 144, 514), "", 0x200800, kQuantityDownId, kWhite, kBlack);
    quantityDown.SetImage(pictures[kLeftOn], pictures[kLeftOnMask], 2, 0, 50, 0);
    quantityDown.SetImage(pictures[kLeftOff], pictures[kLeftOffMask], 0, 0, 50, 0);
    order.Create(this, CRectangulo(258, 485, 258 + 69, 485 + 29), "OK", 0x800, kOrderId, kWhite, kBlack);
    order.SetImage(pictures[kOrderOn], pictures[kOrderOnMask], 2, 0, 50, 0);
    order.SetImage(pictures[kOrderOff], pictures[kOrderOffMask], 0, 0, 50, 0);
}

// A product is ordered once a week from here: its order controls go while
// it has an order of this week.
void CCateringScreen::ApplyOrderRule()
{
    if (selected->GetUnitsOrderedSince(gWeekCounter) == 0)
        return;
    // The controls may be gone already, for example when AUTO is pressed after an order by hand,
    // so only those that exist are closed.
    for (CPxlWindow* w : {static_cast<CPxlWindow*>(&order), static_cast<CPxlWindow*>(&quantityDown),
                          static_cast<CPxlWindow*>(&quantityUp)})
        if (w->Created())
            w->Close();
}

// The chart's series follow every change; a paint only draws them.
void CCateringScreen::Changed()
{
    // Weeks 0 to w - 1 are the finished ones: in week 5 each series gets five values. A counter
    // outside the season counts as week 0 and leaves the series empty. PaintWindow derives its
    // week by the same rule, and the two must agree.
    const uint32_t w = gWeekCounter < kWeeksPerSeason ? gWeekCounter : 0;
    for (auto& s : series)
        s.assign(w, 0.0f);
    // The index of each series is fixed by the table of kinds in PaintWindow: 0 goes with
    // kIncomeId, 1 with kUnitsId, 2 with kPriceId and 3 with kLeagueId. Series 0 holds the profit
    // of the week, not the revenue.
    for (uint32_t k = 0; k < w; ++k) {
        series[0][k] = selected->GetProfit(k) * 0.005f;
        series[1][k] = static_cast<float>(selected->GetUnitsSold(k));
        series[2][k] = selected->GetPriceAt(k) * 0.005f;
        series[3][k] = humanClub->weeklyStanding[k];
    }
    Invalidate(false);
}

bool CCateringScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    // Without a human club there is no business to run.
    if (!screenTeam || !screenTeam->humanClub)
        return false;
    const int framed = CreateFrame(main, kScreenId, screenTeam);
    if (!framed)
        return false;
    helpPage = "ayuda\\catering.htm";
    humanClub = screenTeam->humanClub;
    catering = &humanClub->catering;
    // Stands in for a club without stadium works, so that sites is never null once Setup has
    // passed this point; OnAuto and PaintWindow use it without a test. It is static because the
    // screen keeps its address after Setup returns.
    static const CCateringTable kNoSites;
    sites = screenTeam->stadiumWorks ? &screenTeam->stadiumWorks->catering : &kNoSites;
    capacity = screenTeam->stadium ? screenTeam->stadium->capacity + screenTeam->stadium->extraCapacity
                                   : screenTeam->GetStadiumCapacity();
    // Without a registry or a league the size stays 0, which PaintWindow takes as the sign to
    // leave out the league position line.
    const CCompetition* league = gRegistry ? gRegistry->Find(screenTeam->leagueId) : nullptr;
    leagueSize = league ? static_cast<uint32_t>(league->GetTeamCount()) : 0;
    // The screen opens on the first cafe product, entry 10. The checked tab and the products
    // disabled further down have to match this choice, as SelectKind is not called here.
    selectedIndex = 0;
    kind = 2;
    selected = &catering->entries[EntryOf(kind, 0)];
    chartSelection = 0;
    for (uint32_t notice = 1200; notice <= 1202; ++notice)
        humanClub->inboxes.RemoveKind(notice);
    SetTitle("CATERING");
    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id);

    for (int i = 0; i < kPictures; ++i)
        if (i != kCafeIcon && i != kCafeIconMask)
            IsMask(i) ? LoadMask(pictures[i], kPictureFiles[i]) : LoadPicture(pictures[i], kPictureFiles[i]);
    LoadPicture(pictures[kCafeIcon], kPictureFiles[kCafeIcon]);
    LoadMask(pictures[kCafeIconMask], kPictureFiles[kCafeIconMask]);
    // Names and small pictures come from the restaurant entries, the one kind that has all 16
    // products. The buttons fill columns of two: product 5 goes to column 2, lower row, at x = 9 +
    // 72 * 2 = 153 and y = 138.
    for (int i = 0; i < kProducts; ++i) {
        const CCateringProduct& p = catering->entries[22 + i];
        const int x = 9 + 72 * (i / 2), y = i % 2 == 0 ? 62 : 138;
        products[i].Create(this, CRectangulo(x, y, x + 67, y + 71), "", i == 0 ? 0x30800 : 0x20800,
                           kFirstProductId + static_cast<uint32_t>(i), CColor(kNoColour), CColor(kNoColour));
        products[i].SetFont("Quillon8");
        LoadPicture(productPictures[i], p.smallPicture);
        products[i].SetImage(productPictures[i], 0, 0, 50, 0);
        // Products below 10 are sold by all three kinds and are never disabled, so they need no
        // veil.
        if (i >= 10) {
            LoadPicture(veils[i - 10], kVeils[i - 10]);
            products[i].SetImage(veils[i - 10], 4, 0, 50, 0);
        }
    }
    products[0].SetCheck(true);
    // Cafes sell 12 products, numbers 0 to 11; the rest stay veiled until the restaurants are
    // chosen.
    for (int i = 12; i < kProducts; ++i)
        products[i].Enable(false, false);
    hoverCaption.Create(this, CRectangulo(16, 216, 16 + 168, 216 + 14), catering->entries[22].name, 0x800, 0,
                        CColor(212, 220, 255), CColor(kNoColour));
    hoverCaption.SetFont("helneb9");
    priceUp.Create(this, CRectangulo(203, 433, 232, 460), "", 0x200800, kPriceUpId, kWhite, kBlack);
    priceUp.SetImage(pictures[kRightOn], pictures[kRightOnMask], 2, 0, 50, 0);
    priceUp.SetImage(pictures[kRightOff], pictures[kRightOffMask], 0, 0, 50, 0);
    priceDown.Create(this, CRectangulo(115, 433, 144, 460), "", 0x200800, kPriceDownId, kWhite, kBlack);
    priceDown.SetImage(pictures[kLeftOn], pictures[kLeftOnMask], 2, 0, 50, 0);
    priceDown.SetImage(pictures[kLeftOff], pictures[kLeftOffMask], 0, 0, 50, 0);
    CreateOrderControls();
    // Must follow CreateOrderControls, since it closes what that call has just made when the
    // product already has an order this week.
    ApplyOrderRule();
    const char* tabTexts[3] = {"BARS", "CAFES", "RESTAURANTS"};
    const int tabOn[3] = {kBarsOn, kCafesOn, kRestaurantsOn};
    const int tabX[3] = {257, 369, 477};
    // Tab t takes the id kBarsId + t, so the ids of bars, cafes and restaurants have to be
    // consecutive for the message table to find the right handler.
    for (int t = 0; t < 3; ++t) {
        CPxlButtonControl& tab = tabs[t];
        tab.Create(this, CRectangulo(tabX[t], 215, tabX[t] + 105, 232), tabTexts[t], t == 0 ? 0x30800 : 0x20800,
                   kBarsId + static_cast<uint32_t>(t), kBlack, CColor(kNoColour));
        tab.SetFont("helncb12");
        tab.SetColorCheckedTx(kBlack, CColor(kNoColour));
        tab.SetImage(pictures[tabOn[t]], pictures[kTabMask], 2, 0, 50, 0);
        tab.SetImage(pictures[kTabOff], pictures[kTabMask], 0, 0, 50, 0);
    }
    tabs[1].SetCheck(true);
    struct Selector {
        const char* text;
        uint32_t id;
        int x, w;
    };
    const Selector selectors[4] = {
        {"Units sold", kUnitsId, 390, 85}, {"Income", kIncomeId, 580, 85},
        {"Price", kPriceId, 462, 65}, {"League pos.", kLeagueId, 515, 85},
    };
    for (int i = 0; i < 4; ++i) {
        CPxlButtonControl& b = chartButtons[i];
        b.Create(this, CRectangulo(selectors[i].x, 398, selectors[i].x + selectors[i].w, 413), selectors[i].text,
                 0x200800, selectors[i].id, kWhite, CColor(kNoColour));
        b.SetFont("helncb12");
        b.SetColorHiTx(CColor(255, 255, 0), CColor(kNoColour));
    }
    autoButton.Create(this, CRectangulo(534, 464, 534 + 103, 464 + 34), "AUTO", 0x800, kAutoId, kWhite, kBlack);
    autoButton.SetImage(pictures[kAutoOn], pictures[kAutoOnMask], 2, 0, 50, 0);
    autoButton.SetImage(pictures[kAutoOff], pictures[kAutoOffMask], 0, 0, 50, 0);
    DrawGround();
    bigPicture.Create(this, selected->pictureRect, "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    // The path form: 0x40 brings the picture's own "_ALPHA" mask with it.
    bigPicture.SetImage(selected->largePicture, 0, 0x40, 50, 0);
    WriteLabels();
    // The index is the outlet kind that CheckSite reports, 1 to 3. Slot 0 stays empty because
    // PaintWindow draws no marker for such a site.
    LoadPicture(markers[1], "Graficos\\estadio\\circ_bare.bmp");
    LoadPicture(markers[2], "Graficos\\estadio\\circ_cafe.bmp");
    LoadPicture(markers[3], "Graficos\\estadio\\circ_rest.bmp");
    // Comes last because it reads the selected entry and the human club, and fills the series
    // before the first paint.
    Changed();
    return framed != 0;
}

// Takes the index within the current kind, so kind must already be up to date. The order controls
// are made anew before the rule is applied, because the new product may still be open for an order
// when the previous one was not.
void CCateringScreen::SelectProduct(uint32_t index)
{
    selectedIndex = index;
    selected = &catering->entries[EntryOf(kind, index)];
    CreateOrderControls();
    ApplyOrderRule();
    bigPicture.SetImage(selected->largePicture, 0, 0x40, 50, 0);
    bigPicture.Move(selected->pictureRect, 1);
    // A state changes only when it differs.
    priceUp.EnableIfNecessary(selected->referencePrice > selected->price);
    priceDown.EnableIfNecessary(selected->price > 0.1f);
    Changed();
}

int CCateringScreen::OnProductClicked(CPxlWindow& sender)
{
    SelectProduct(sender.CtlId() - kFirstProductId);
    return 1;
}

int CCateringScreen::OnProductIn(CPxlWindow& sender)
{
    // The restaurant names serve here whichever tab is open, because that range covers every
    // button, including the veiled ones.
    hoverCaption.SetText(catering->entries[22 + sender.CtlId() - kFirstProductId].name, true);
    return 1;
}

int CCateringScreen::OnProductOut(CPxlWindow&)
{
    hoverCaption.SetText("", true);
    return 1;
}

int CCateringScreen::OnPriceUp(CPxlWindow&)
{
    // The reference price is the ceiling: with a reference of 100, a price of 90 goes to 110, is
    // cut back to 100 and turns the up arrow off. The down arrow comes back on after any rise.
    selected->price += 20.0f;
    if (selected->price >= selected->referencePrice) {
        selected->price = selected->referencePrice;
        priceUp.EnableIfNecessary(false);
    }
    priceDown.EnableIfNecessary(true);
    Changed();
    return 1;
}

int CCateringScreen::OnPriceDown(CPxlWindow&)
{
    // The base cost is the floor. From 50 with a base cost of 40, the step gives 30, which is
    // raised to 40 and turns the down arrow off.
    selected->price -= 20.0f;
    if (selected->price <= selected->baseCost) {
        selected->price = selected->baseCost;
        priceDown.EnableIfNecessary(false);
    }
    priceUp.EnableIfNecessary(true);
    Changed();
    return 1;
}

int CCateringScreen::OnQuantityUp(CPxlWindow&)
{
    // Only the quantity kept for the next order changes; nothing is bought until OnOrder. The
    // repaint also updates the unit cost, which depends on the quantity.
    selected->orderQuantity = QuantityUp(selected->orderQuantity);
    Changed();
    return 1;
}

int CCateringScreen::OnQuantityDown(CPxlWindow&)
{
    selected->orderQuantity = QuantityDown(selected->orderQuantity);
    Changed();
    return 1;
}

int CCateringScreen::OnOrder(CPxlWindow&)
{
    // The business books the cost on Saturday.
    selected->Order(selected->orderQuantity);
    // The week's order is now placed, so the controls go just as they do in ApplyOrderRule, until
    // another product is selected.
    for (CPxlWindow* w : {static_cast<CPxlWindow*>(&order), static_cast<CPxlWindow*>(&quantityDown),
                          static_cast<CPxlWindow*>(&quantityUp)})
        if (w->Created())
            w->Close();
    Changed();
    return 1;
}

// The second argument is the number of products the kind sells, which is also the first button to
// disable. Changing kind does not keep the product: the selection returns to product 0.
void CCateringScreen::SelectKind(uint32_t newKind, int firstDisabled)
{
    for (int i = 0; i < kProducts; ++i) {
        if (i >= firstDisabled)
            products[i].EnableIfNecessary(false);
        else if (newKind != 1 || i < 10)
            products[i].EnableIfNecessary(true);
    }
    // Has to be set before SelectProduct, which uses it to find the catalogue entry. Otherwise the
    // new tab would show a product of the old kind.
    kind = newKind;
    for (int t = 0; t < 3; ++t)
        tabs[t].SetCheck(static_cast<uint32_t>(t) + 1 == newKind);
    products[0].SetCheck(true);
    SelectProduct(0);
}

int CCateringScreen::OnBars(CPxlWindow&)
{
    // The limits 10, 12 and 16 given by these three handlers match the lengths of the ranges in
    // EntryOf.
    SelectKind(1, 10);
    return 1;
}

int CCateringScreen::OnCafes(CPxlWindow&)
{
    SelectKind(2, 12);
    return 1;
}

int CCateringScreen::OnRestaurants(CPxlWindow&)
{
    SelectKind(3, kProducts);
    return 1;
}

int CCateringScreen::OnAuto(CPxlWindow&)
{
    catering->AutoOrder(gWeekCounter, *sites, *team);
    // The automatic order may have included the selected product, in which case its manual
    // controls must disappear.
    ApplyOrderRule();
    Changed();
    return 1;
}

int CCateringScreen::OnChartSeries(CPxlWindow& sender)
{
    // A second click on the same series clears the emphasis. With 0 no series is singled out and
    // all are drawn alike.
    chartSelection = chartSelection == sender.CtlId() ? 0 : sender.CtlId();
    Changed();
    return 1;
}

void CCateringScreen::PaintWindow(CPxlDrawContext& ctx)
{
    CManagerScreen::PaintWindow(ctx);
    // The pointer is set late in Setup, and everything below depends on it.
    if (!selected)
        return;
    const uint32_t week = gWeekCounter < kWeeksPerSeason ? gWeekCounter : 0;
    ctx.SetFont("helneb11");
    ctx.SetColorFG(kWhite);
    ctx.Text(selected->name, CRectangulo(95, 361, 244, 379), kCateringOpaque, 0);
    ctx.SetColorFG(kBlack);
    ctx.SetFont("helncb12");
    if (pictures[kCafeIcon].Created() && pictures[kCafeIconMask].Created())
        ctx.DrawMix(CRectangulo(204, 236, 245, 277), pictures[kCafeIconMask], CPunto(0, 0), pictures[kCafeIcon],
                    CPunto(0, 0));
    // These three figures cover the whole business and go to the bottom left; the next three cover
    // the selected product alone and go to the right-hand column.
    const double spent = catering->GetPurchaseCost(kAllWeeks, 0, 16);
    const double earned = catering->GetRevenue(kAllWeeks, 0, 16);
    WriteMoney(ctx, spent, CRectangulo(5, 558, 90, 573));
    WriteMoney(ctx, earned, CRectangulo(95, 558, 180, 573));
    WriteProfit(ctx, earned - spent, CRectangulo(180, 558, 265, 573));
    const double cost = selected->GetPurchaseCost(kAllWeeks), revenue = selected->GetRevenue(kAllWeeks);
    WriteMoney(ctx, std::fabs(cost), CRectangulo(425, 437, 510, 452));
    WriteMoney(ctx, std::fabs(revenue), CRectangulo(425, 491, 510, 506));
    WriteProfit(ctx, revenue - cost, CRectangulo(425, 541, 510, 556));
    ctx.Text(FormatUnits(selected->GetStock(week)).c_str(), CRectangulo(275, 540, 390, 555), kCateringOpaque, 0);
    // Shows the last finished week. The test for week 0 prevents week - 1 from wrapping round to a
    // huge unsigned number.
    const uint32_t lastWeek = week == 0 ? 0 : selected->GetUnitsSold(week - 1);
    ctx.Text(FormatUnits(lastWeek).c_str(), CRectangulo(253, 438, 338, 453), kCateringOpaque, 0);
    ctx.Text(FormatUnits(selected->GetUnitsSoldUpTo(week)).c_str(), CRectangulo(316, 438, 401, 453), kCateringOpaque, 0);
    // Shared by the unit cost, the price and the quantity; each is drawn before the next one
    // overwrites the buffer.
    char text[kFormatBufferSize];
    ctx.Text(FormatMoneyValue(text, selected->GetUnitCost(selected->orderQuantity)), CRectangulo(316, 493, 401, 508),
             kCateringOpaque, 0);
    ctx.SetColorFG(kWhite);
    ctx.Text(FormatMoneyValue(text, selected->price), CRectangulo(140, 438, 212, 455), kCateringOpaque, 0);
    ctx.Text(UIntToText(text, selected->orderQuantity), CRectangulo(140, 492, 212, 509), kCateringOpaque, 0);
    for (int s = 0; s < kSites; ++s) {
        const int32_t k = sites->CheckSite(1, s, capacity);
        // Only kinds 1 to 3 have a marker picture, so the range test also protects the index into
        // markers.
        if (k <= 0 || k > 3 || !markers[k].Created() || !pictures[kMarkerMask].Created())
            continue;
        const CPunto at = kMarkers[s];
        ctx.DrawMix(CRectangulo(at.x, at.y, at.x + 7, at.y + 7), pictures[kMarkerMask], CPunto(0, 0), markers[k],
                    CPunto(0, 0));
    }
    // Before the first finished week the series are empty, so there is no chart to draw.
    if (week == 0)
        return;
    struct Series {
        uint32_t id;
        CColor colour;
        uint32_t divisions;
        int32_t mode;
    };
    // Row i describes series[i] as filled by Changed, so the rows must not be reordered on their
    // own. The selector buttons are listed in a different order and are matched by id.
    const Series kinds[4] = {
        {kIncomeId, CColor(255, 100, 100), 3, 1},
        {kUnitsId, CColor(100, 255, 100), 4, 2},
        {kPriceId, CColor(255, 223, 100), 4, 2},
        {kLeagueId, CColor(0, 255, 255), 4, 3},
    };
    const CRectangulo area(392, 237, 653, 392);
    const auto draw = [&](int i, int32_t emphasis) {
        // A league missing from the registry has no position series.
        if (kinds[i].id == kLeagueId && leagueSize == 0)
            return;
        const bool league = kinds[i].id == kLeagueId;
        // The league line alone passes two limits, the league's size and 1, for example 20 and 1
        // in a league of 20 teams; the others pass 0 for both.
        DrawLineChart(kinds[i].colour, ctx, static_cast<uint32_t>(series[i].size()), 53, series[i].data(),
                      kinds[i].divisions, kinds[i].mode, emphasis, area, league ? static_cast<float>(leagueSize) : 0,
                      league ? 1.0f : 0);
    };
    // The chosen series is held back and drawn after the others, so that its line lies on top.
    // Without a choice this stays -1 and the loop draws all of them.
    int emphasised = -1;
    for (int i = 0; i < 4; ++i) {
        if (kinds[i].id == chartSelection)
            emphasised = i;
        else
            draw(i, 3);
    }
    if (emphasised >= 0)
        draw(emphasised, 1);
}
