/*
 * Shows a human club's TV deal next to the sales figures of its catering and merchandise, for the
 * running season or an earlier one. Setup creates the controls and three season selectors, then
 * selects the first product as if it had been clicked. A product click changes selectedProduct, an
 * arrow click changes its selector's seasonsBack, and both end in UpdateFigures, which works out
 * the product, catering and merchandise blocks again from the club's records. The fixed texts,
 * product names and TV amounts are not controls: PaintWindow draws them at each paint.
 */
#include "manager/screens/club/CommercialInfoScreen.h"

#include <cmath>
#include <cstdio>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/Catering.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/Merchandise.h"
#include "manager/club/TvDeal.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ClubShared.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

const CColor kLabelColour(4, 28, 62);
// The frame shows the background picture this far below the screen's top.
constexpr int kPictureTop = 52;

// A macro rather than a constant, because the folder must join the file name beside it as adjacent
// string literals. It is undefined again at the end.
#define TVMERCHAN "graficos\\tvmerchan\\"

// What a button shows when chosen. The table follows the buttons on screen, not the order of the
// catering record, so figures must be looked up through ProductOfButton and never by the table
// index.
struct Product {
    const char* name;
    const char* picture;
};
// By button, k = 1-28 (index k - 1).
const Product kProductTable[CCommercialInfoScreen::kProducts] = {
    {"REFRESHMENTS", TVMERCHAN "ico_cat01_center.bmp"}, {"COFFEE", TVMERCHAN "ico_cat02_center.bmp"},
    {"SANDWICHES", TVMERCHAN "ico_cat03_center.bmp"},   {"FISH & CHIPS", TVMERCHAN "ico_cat04_center.bmp"},
    {"FRIES", TVMERCHAN "ico_cat05_center.bmp"},        {"PIZZA", TVMERCHAN "ico_cat06_center.bmp"},
    {"SALADS", TVMERCHAN "ico_cat07_center.bmp"},       {"MEAT DISHES", TVMERCHAN "ico_cat08_center.bmp"},
    {"WATER", TVMERCHAN "ico_cat09_center.bmp"},        {"TEA", TVMERCHAN "ico_cat10_center.bmp"},
    {"HOT-DOGS", TVMERCHAN "ico_cat11_center.bmp"},     {"SNACKS", TVMERCHAN "ico_cat12_center.bmp"},
    {"BURGERS", TVMERCHAN "ico_cat13_center.bmp"},      {"PIES", TVMERCHAN "ico_cat14_center.bmp"},
    {"FISH DISHES", TVMERCHAN "ico_cat15_center.bmp"},  {"PASTA DISHES", TVMERCHAN "ico_cat16_center.bmp"},
    {"KEYRINGS", TVMERCHAN "ico_mer01_center.bmp"},     {"GLOVES", TVMERCHAN "ico_mer02_center.bmp"},
    {"CAPS", TVMERCHAN "ico_mer03_center.bmp"},         {"TRACKSUITS", TVMERCHAN "ico_mer04_center.bmp"},
    {"SHIRTS", TVMERCHAN "ico_mer05_center.bmp"},       {"CD-ROMS", TVMERCHAN "ico_mer06_center.bmp"},
    {"SCARVES", TVMERCHAN "ico_mer07_center.bmp"},      {"MUGS", TVMERCHAN "ico_mer08_center.bmp"},
    {"FLAGS", TVMERCHAN "ico_mer09_center.bmp"},        {"FOOTBALLS", TVMERCHAN "ico_mer10_center.bmp"},
    {"POSTERS", TVMERCHAN "ico_mer11_center.bmp"},      {"PHOTOS", TVMERCHAN "ico_mer12_center.bmp"},
};

// The figure index of button k: the catering buttons interleave the two
// halves of the catering record's order.
uint32_t ProductOfButton(uint32_t k)
{
    // Buttons 1 to 8 take the odd figure numbers and 9 to 16 the even ones. Button 2 (COFFEE)
    // gives 3, button 9 (WATER) gives 2 * 9 - 16 = 2 and button 10 (TEA) gives 4. From 17 on, the
    // merchandise, button and figure number are the same. The results start at 1, so users
    // subtract 1 or 17 to get an array index.
    if (k <= 8)
        return 2 * k - 1;
    if (k <= 16)
        return 2 * k - 16;
    return k;
}

// Place and look of one box. A null font means that Setup makes no SetFont call for it, as with
// the picture box, which has no text.
struct Box {
    CRectangulo rect;
    uint32_t style;
    const char* font;
};
// These rectangles are in window coordinates, unlike the label table further down, and their order
// has to match the enum that follows.
const Box kBoxPlaces[CCommercialInfoScreen::kBoxes] = {
    {CRectangulo(215, 289, 215 + 188, 289 + 133), 0, nullptr},
    {CRectangulo(215, 174, 215 + 188, 174 + 30), 0x800, "helncb12"},
    {CRectangulo(210, 213, 210 + 100, 213 + 14), 0x840, "helncb10"},
    {CRectangulo(470, 453, 470 + 90, 453 + 14), 0x800, "helncb12"},
    {CRectangulo(470, 467, 470 + 90, 467 + 14), 0x800, "helncb12"},
    {CRectangulo(470, 482, 470 + 90, 482 + 14), 0x800, "helncb12"},
    {CRectangulo(145, 533, 145 + 90, 533 + 14), 0x800, "helncb12"},
    {CRectangulo(145, 547, 145 + 90, 547 + 14), 0x800, "helncb12"},
    {CRectangulo(145, 562, 145 + 90, 562 + 14), 0x800, "helncb12"},
    {CRectangulo(315, 242, 315 + 90, 242 + 14), 0x800, "helncb12"},
    {CRectangulo(315, 256, 315 + 90, 256 + 14), 0x800, "helncb12"},
    {CRectangulo(315, 270, 315 + 90, 270 + 14), 0x800, "helncb12"},
    {CRectangulo(315, 212, 315 + 90, 212 + 14), 0x800, "helncb12"},
    {CRectangulo(315, 227, 315 + 90, 227 + 14), 0x800, "helncb12"},
};
// Indexes into both boxes and kBoxPlaces, so a new box needs its entry at the same position in
// each. The product's two unit counts come last here although they stand above its money amounts
// on screen (y 212 and 227 against 242 to 270).
enum : int {
    kPictureBox, kNameBox, kUnitsLabel,
    kMerchandiseExpenses, kMerchandiseIncome, kMerchandiseProfit,
    kCateringExpenses, kCateringIncome, kCateringProfit,
    kProductExpenses, kProductIncome, kProductProfit, kProductUnits, kProductSold,
};

// A fixed text of the screen, in background picture coordinates.
struct CommercialInfoScreenLabel {
    // These positions lie kPictureTop higher than the boxes they belong to. The merchandise
    // EXPENSES label at y 402 is drawn at 454, beside its amount box at 453.
    const char* text;
    const char* font;
    CColor colour;
    CRectangulo rect;
    uint32_t style;
};
const CommercialInfoScreenLabel kCommercialInfoScreenLabels[] = {
    {"TV CONTRACT INFO", "helncb14", CColor(74, 69, 49), CRectangulo(23, 3, 23 + 185, 3 + 38), 0},
    {"INCOME FOR NEXT MATCH", "helncb10", kBlack, CRectangulo(236, 10, 236 + 140, 10 + 10), 0},
    {"SEASON INCOME", "helncb10", kBlack, CRectangulo(435, 10, 435 + 130, 10 + 10), 0},
    {"CATERING INFO", "helncb14", CColor(31, 87, 149), CRectangulo(13, 117, 13 + 178, 117 + 38), 0},
    {"MERCHANDISING INFO", "helncb14", CColor(31, 87, 149), CRectangulo(409, 117, 409 + 178, 117 + 38), 0},
    {"UNITS SOLD", "helncb10", kLabelColour, CRectangulo(205, 176, 305, 190), kAlignRight},
    {"EXPENSES", "helncb10", kLabelColour, CRectangulo(205, 190, 305, 204), kAlignRight},
    {"INCOME", "helncb10", kLabelColour, CRectangulo(205, 204, 305, 218), kAlignRight},
    {"PROFIT", "helncb10", kLabelColour, CRectangulo(205, 218, 305, 232), kAlignRight},
    {"EXPENSES", "helncb10", kLabelColour, CRectangulo(370, 402, 470, 416), kAlignRight},
    {"INCOME", "helncb10", kLabelColour, CRectangulo(370, 416, 470, 430), kAlignRight},
    {"PROFIT", "helncb10", kLabelColour, CRectangulo(370, 430, 470, 444), kAlignRight},
    {"EXPENSES", "helncb10", kLabelColour, CRectangulo(40, 481, 140, 495), kAlignRight},
    {"INCOME", "helncb10", kLabelColour, CRectangulo(40, 496, 140, 510), kAlignRight},
    {"PROFIT", "helncb10", kLabelColour, CRectangulo(40, 510, 140, 524), kAlignRight},
};

CRectangulo OnScreen(const CRectangulo& r) { return CRectangulo(r.left, r.top + kPictureTop, r.right, r.bottom + kPictureTop); }

void DrawLabel(CPxlDrawContext& ctx, const char* text, const char* font, CColor colour, const CRectangulo& rect,
               uint32_t style)
{
    // Font, colour and style stay set in the context after the call. PaintWindow therefore saves
    // the style before its first label and puts it back after the last.
    ctx.SetFont(font);
    ctx.SetColorFG(colour);
    ctx.SetStyle(style);
    ctx.Text(text, OnScreen(rect), 256, 0);
}

CSalesFigures FromRecord(const CSalesSeasonRecord& r)
{
    CSalesFigures f;
    f.units = r.units;
    f.unitsSold = r.unitsSold;
    f.expenses = r.cost;
    f.income = r.income;
    // The difference passes through int32_t before it becomes a double, so a cost above the income
    // comes out as a loss even if the subtraction is done in unsigned arithmetic: 100 less 150
    // gives -50, not a value near four thousand million.
    f.profit = static_cast<double>(static_cast<int32_t>(r.income - r.cost));
    return f;
}

void Add(CSalesFigures& sum, const CSalesFigures& f)
{
    // Profit is summed from the single profits instead of being taken from the two totals, so
    // losses already made negative by FromRecord lower the sum.
    sum.expenses += f.expenses;
    sum.income += f.income;
    sum.profit += f.profit;
    sum.units += f.units;
    sum.unitsSold += f.unitsSold;
}

// The catering record keeps a catalogue product's past seasons on its entry
// of the restaurant menu, which holds every product.
constexpr uint32_t kRestaurantEntry = 22, kCafeEntry = 10;
// The three menus lie one after another in the catering entries: bars at 0 to 9, cafes at 10 to
// 21, restaurants from 22. Products 0 to 9 are on all three menus, 10 and 11 on the cafe and
// restaurant menus, and those from 12 on the restaurant menu alone.
constexpr uint32_t kCafeProducts = 12, kBarProducts = 10;

} // namespace

// ---- the season selector ------------------------------------------------------------------

void SeasonLabel(char* buffer, size_t size, int year, uint32_t seasonsBack)
{
    if (seasonsBack == 0) {
        std::snprintf(buffer, size, "CURRENT SEASON");
        return;
    }
    // Each half is cut to two digits by itself, which carries the label over the turn of a
    // century: year 2000 and one season back give first = 1999 and the text "SEASON 99-00".
    const uint32_t first = static_cast<uint32_t>(year) - seasonsBack;
    std::snprintf(buffer, size, "%s %02u-%02u", "SEASON", first % 100, (first + 1) % 100);
}

const PXLW_MSGENTRY CSeasonSelector::pxlwMsgEntry[] = {
    {kNcClick, kOlderId, kOlderId, PxlwOn(&CSeasonSelector::OnOlderClicked)},
    {kNcClick, kNewerId, kNewerId, PxlwOn(&CSeasonSelector::OnNewerClicked)},
    {0, 0, 0, nullptr},
};
// Names the dialog's own map as its base, so the selector adds its two arrow clicks to what
// CPxlDialog handles.
const PXLW_MSGMAP CSeasonSelector::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CSeasonSelector::pxlwMsgEntry};

int CSeasonSelector::Year() const
{
    // The season's year is that of the club's first finance week. Without a team or that week the
    // result is 0, so Create must store the team before anything asks for the year.
    const CFinanceWeek* first = team ? team->GetFinanceWeek(0) : nullptr;
    return first ? static_cast<int16_t>(first->date.year) : 0;
}

bool CSeasonSelector::AtFirstSeason() const
{
    // The subtraction is signed on purpose of the comparison: with year 0 and one season back it
    // gives -1, where unsigned arithmetic would wrap to a huge year and leave the older arrow
    // usable.
    return Year() - static_cast<int>(seasonsBack) <= kFirstSeasonYear;
}

int CSeasonSelector::Create(CCommercialInfoScreen* parent, CPunto position, CTeam* club)
{
    const int made = CPxlDialog::Create(parent, CRectangulo(position.x, position.y, position.x + 200, position.y + 15),
                                        "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    // On failure the selector keeps its screen and team as they were and creates no child
    // controls.
    if (!made)
        return 0;
    screen = parent;
    team = club;
    label.Create(this, CRectangulo(10, 0, 10 + 168, 14), "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    label.SetFont("helncb10");
    label.SetColorFG(kBlack);
    label.SetText("CURRENT SEASON", false);
    // Each arrow has a lit and an unlit picture, and both load the same mask file. The lit one is
    // set as image 2 and the unlit one as image 0.
    LoadPicture(olderOn, TVMERCHAN "fle_selec_on_der.bmp");
    LoadMask(olderOnMask, TVMERCHAN "fle_selec_der_alpha.bmp");
    LoadPicture(olderOff, TVMERCHAN "fle_selec_off_der.bmp");
    LoadMask(olderOffMask, TVMERCHAN "fle_selec_der_alpha.bmp");
    LoadPicture(newerOn, TVMERCHAN "fle_selec_on_izq.bmp");
    LoadMask(newerOnMask, TVMERCHAN "fle_selec_izq_alpha.bmp");
    LoadPicture(newerOff, TVMERCHAN "fle_selec_off_izq.bmp");
    LoadMask(newerOffMask, TVMERCHAN "fle_selec_izq_alpha.bmp");
    older.Create(this, CRectangulo(170, 2, 185, 17), "", 0x200800, kOlderId, kWhite, kBlack);
    older.SetImage(olderOn, olderOnMask, 2, 0, 50, 0);
    older.SetImage(olderOff, olderOffMask, 0, 0, 50, 0);
    newer.Create(this, CRectangulo(0, 2, 15, 17), "", 0x200800, kNewerId, kWhite, kBlack);
    newer.SetImage(newerOn, newerOnMask, 2, 0, 50, 0);
    newer.SetImage(newerOff, newerOffMask, 0, 0, 50, 0);
    // The selector opens on the current season, so there is nothing newer to go to. The older
    // arrow is switched off here only by the first season year; the number of stored seasons
    // arrives later through SetSeasonCount.
    seasonsBack = 0;
    newer.Enable(false, true);
    if (AtFirstSeason())
        older.Enable(false, true);
    return made;
}

void CSeasonSelector::SetSeasonCount(uint32_t count)
{
    // This can switch the older arrow off but never on, so an arrow that Create disabled at the
    // first season stays disabled whatever the count.
    seasonCount = count;
    if (count == 0 && older.Enabled())
        older.Enable(false, true);
}

void CSeasonSelector::ShowSeason()
{
    char text[64];
    SeasonLabel(text, sizeof text, Year(), seasonsBack);
    label.SetText(text, true);
}

int CSeasonSelector::OnOlderClicked(CPxlWindow&)
{
    // Two limits hold: the number of stored seasons and the first season year. The test comes
    // before the increment, so seasonsBack never passes seasonCount here. With a count of 3, three
    // clicks reach 3 and a fourth changes nothing.
    if (seasonsBack >= seasonCount || AtFirstSeason())
        return 1;
    ++seasonsBack;
    // Checked after the step, so the arrow goes dark on the click that reaches the last stored
    // season and not one click later.
    if (seasonsBack >= seasonCount && older.Enabled())
        older.Enable(false, true);
    ShowSeason();
    if (AtFirstSeason() && older.Enabled())
        older.Enable(false, true);
    // At least one step back has now been made, so the way to the current season must be open.
    if (!newer.Enabled())
        newer.Enable(true, true);
    // Comes last because UpdateFigures reads seasonsBack from the selector; called before the step
    // it would show the season just left.
    if (screen)
        screen->UpdateFigures();
    return 1;
}

int CSeasonSelector::OnNewerClicked(CPxlWindow&)
{
    // seasonsBack counts down to 0 and is used as an unsigned number, so this return also keeps
    // the decrement from wrapping.
    if (seasonsBack == 0)
        return 1;
    --seasonsBack;
    ShowSeason();
    if (seasonsBack == 0 && newer.Enabled())
        newer.Enable(false, true);
    // The season just left is older than the one now shown, so there is again somewhere to go back
    // to.
    if (!older.Enabled())
        older.Enable(true, true);
    if (screen)
        screen->UpdateFigures();
    return 1;
}

// ---- the screen ---------------------------------------------------------------------------

const PXLW_MSGENTRY CCommercialInfoScreen::pxlwMsgEntry[] = {
    {kNcClick, kFirstProductId, kFirstProductId + kProducts, PxlwOn(&CCommercialInfoScreen::OnProductClicked)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CCommercialInfoScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap,
                                                        CCommercialInfoScreen::pxlwMsgEntry};

CManagerScreen* CreateCommercialInfoScreen() { return NewOrThrow<CCommercialInfoScreen>(); }

// The tests run from left to right, so the frame is created only for a team with a human club.
// After a false return none of the screen's own controls have been made.
bool CCommercialInfoScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    // The figures are a human club's.
    if (!screenTeam || !screenTeam->humanClub || !CreateFrame(main, kScreenId, screenTeam))
        return false;
    SetColorFG(kWhite);
    SetFont("Quillon12");
    helpPage = "ayuda\\info_tv.htm";
    SetTitle("COMMERCIAL\nINFORMATION");
    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id);
    // The three pointers refer to the club's own data, not to copies. Each UpdateFigures therefore
    // sees the club's present state, and the club must outlive the screen.
    human = screenTeam->humanClub;
    merchandise = &human->merchandise;
    catering = &human->catering;

    char text[1024];
    // With a deal the box describes it and carries the channel's icon. Without one it says so, and
    // the line about waiting is added only when GetTvOffers also returns nothing.
    const CTvDeal* deal = screenTeam->GetTvDeal();
    if (deal)
        deal->Describe(text, sizeof text, screenTeam->leagueCountry);
    else
        std::snprintf(text, sizeof text, "%s%s", "You have no TV deal at present.",
                      screenTeam->GetTvOffers() ? "" : "\nWait to receive some Contract offers.");
    dealBox.Create(this, CRectangulo(12, 90, 672, 169), text, 0);
    if (deal) {
        char icon[64];
        TvIconName(icon, sizeof icon, deal->channel);
        dealBox.SetImage(icon, 1, 0x40, 50, 0);
    }
    dealBox.Enable(false, false);

    LoadPicture(selection, TVMERCHAN "product_Selec.bmp");
    LoadMask(selectionMask, TVMERCHAN "product_Selec_alpha.bmp");
    for (int i = 0; i < kProducts; ++i) {
        const int k = i + 1;
        // Two columns with rows 20 apart: food on the left counted from button 1, merchandise on
        // the right counted from 17. Button 3 stands at y = 200 + 20 * 2 = 240, and button 17
        // starts the right column at 200 again.
        const bool food = k <= kCateringButtons;
        const int x = food ? 12 : 566;
        const int y = 200 + 20 * (food ? k - 1 : k - 17);
        products[i].Create(this, CRectangulo(x, y, x + 39, y + 19), "", k == 1 ? 0x30800 : 0x20800,
                           kFirstProductId - 1 + static_cast<uint32_t>(k), CColor(kNoColour), CColor(kNoColour));
        products[i].SetImage(selection, selectionMask, 2, 0, 50, 0);
    }

    for (int b = 0; b < kBoxes; ++b) {
        boxes[b].Create(this, kBoxPlaces[b].rect, "", kBoxPlaces[b].style, 0, CColor(kNoColour), CColor(kNoColour));
        if (kBoxPlaces[b].font)
            boxes[b].SetFont(kBoxPlaces[b].font);
    }
    boxes[kUnitsLabel].SetColorFG(kLabelColour);
    selectors[kProductSelector].Create(this, CPunto(217, 199), screenTeam);
    selectors[kCateringSelector].Create(this, CPunto(52, 519), screenTeam);
    selectors[kMerchandiseSelector].Create(this, CPunto(380, 439), screenTeam);

    products[0].SetCheck(true);
    // The handler is called directly to fill the name, picture and figures. It writes to the boxes
    // and, through UpdateFigures, reads all three selectors, so it has to follow their creation.
    OnProductClicked(products[0]);
    const auto count = static_cast<uint32_t>(merchandise->lines[1].seasonRecords.count);
    for (CSeasonSelector& s : selectors)
        s.SetSeasonCount(count);
    UpdateFigures();
    return true;
}

void CCommercialInfoScreen::PaintWindow(CPxlDrawContext& ctx)
{
    CManagerScreen::PaintWindow(ctx);
    if (!team)
        return;
    // DrawLabel overwrites the style for each text, so the style found here is kept and restored
    // at the end.
    const uint32_t style = ctx.Style(~0u);
    for (const CommercialInfoScreenLabel& l : kCommercialInfoScreenLabels)
        DrawLabel(ctx, l.text, l.font, l.colour, l.rect, l.style);
    // One buffer serves both amounts, since each is drawn before the next is formatted.
    char money[kFormatBufferSize];
    const CColor moneyColour(106, 4, 40);
    DrawLabel(ctx, FormatMoneyValue(money, team->GetLastTvPayment()), "helncb10", moneyColour,
              CRectangulo(236, 19, 236 + 130, 19 + 10), 0);
    DrawLabel(ctx, FormatMoneyValue(money, team->GetSeasonTvIncome()), "helncb10", moneyColour,
              CRectangulo(435, 19, 435 + 130, 19 + 10), 0);
    for (int i = 0; i < kProducts; ++i) {
        const int k = i + 1;
        const bool food = k <= kCateringButtons;
        // The names follow the button rows of Setup. Food names start at x 55, just right of
        // buttons ending at 51; merchandise names are aligned right and end at 390 + 170 = 560,
        // just left of buttons starting at 566.
        const int x = food ? 55 : 390;
        const int y = 142 + 20 * (food ? k - 1 : k - 17);
        DrawLabel(ctx, kProductTable[i].name, "helncb12", CColor(0, 255, 255), CRectangulo(x, y, x + 170, y + 30),
                  food ? kAlignLeft : kAlignRight);
    }
    ctx.SetStyle(style);
}

int CCommercialInfoScreen::OnProductClicked(CPxlWindow& button)
{
    // Turns the control id back into a button number from 1 to kProducts. An id below the range
    // wraps to a large unsigned value and fails the same test as one above it. The message map's
    // upper bound, kFirstProductId + kProducts, would give k = 29, which is past the table and is
    // turned away here.
    const uint32_t k = button.CtlId() - (kFirstProductId - 1);
    if (k < 1 || k > static_cast<uint32_t>(kProducts))
        return 1;
    // Must be set before UpdateFigures, which reads it. The name and picture still go by k, since
    // kProductTable is in button order.
    selectedProduct = ProductOfButton(k);
    boxes[kUnitsLabel].SetText(k <= static_cast<uint32_t>(kCateringButtons) ? "U. BOUGHT" : "UNITS MADE", false);
    boxes[kNameBox].SetText(kProductTable[k - 1].name, false);
    productPicture = kProductTable[k - 1].picture;
    LoadPicture(productSurface, productPicture);
    boxes[kPictureBox].SetImage(productSurface, 0, 0, 50, 0);
    UpdateFigures();
    Invalidate(false);
    return 1;
}

CSalesFigures CCommercialInfoScreen::ProductFigures(uint32_t seasonsBack) const
{
    CSalesFigures f;
    if (!catering || !merchandise)
        return f;
    if (selectedProduct >= 17) {
        const CMerchandiseLine& line = merchandise->lines[(selectedProduct - 17) % kMerchandiseProducts];
        if (seasonsBack > 0)
            return FromRecord(SeasonRecordAt(line.seasonRecords, seasonsBack));
        f.expenses = line.productionCosts;
        f.income = line.GetRevenue();
        f.profit = static_cast<double>(merchandise->GetLineProfit((selectedProduct - 17) % kMerchandiseProducts));
        f.units = line.unitsProduced;
        f.unitsSold = line.GetUnitsSold();
        return f;
    }
    // Figure numbers start at 1 and menu positions at 0. A past season comes from the restaurant
    // entry alone, while the running season has to be added up over the outlets that sell the
    // product.
    const uint32_t i = (selectedProduct - 1) % kCateringCatalogueSize;
    if (seasonsBack > 0)
        return FromRecord(SeasonRecordAt(catering->entries[kRestaurantEntry + i].seasonRecords, seasonsBack));
    const auto add = [&](const CCateringProduct& item) {
        f.expenses += item.GetPurchaseCost(kCateringAllWeeks);
        f.income += item.GetRevenue(kCateringAllWeeks);
        f.units += item.GetTotalUnitsOrdered();
        f.unitsSold += item.GetTotalUnitsSold();
    };
    // For PIZZA, button 6, selectedProduct is 11 and i is 10: entries 32 (restaurant) and 20
    // (cafe) are added, and the bar menu is skipped because it ends at 9. Without the two limits
    // the index would run into the next menu and count another product's sales.
    add(catering->entries[kRestaurantEntry + i]);
    if (i < kCafeProducts)
        add(catering->entries[kCafeEntry + i]);
    if (i < kBarProducts)
        add(catering->entries[i]);
    // Taken after the last outlet has been added, as the lambda gathers costs and income but no
    // profit.
    f.profit = f.income - f.expenses;
    return f;
}

CSalesFigures CCommercialInfoScreen::CateringFigures(uint32_t seasonsBack) const
{
    CSalesFigures f;
    if (!catering)
        return f;
    // Past totals walk the restaurant entries only, since every product's history is kept there.
    if (seasonsBack > 0) {
        for (uint32_t i = 0; i < kCateringCatalogueSize; ++i)
            Add(f, FromRecord(SeasonRecordAt(catering->entries[kRestaurantEntry + i].seasonRecords, seasonsBack)));
        return f;
    }
    // Rounding both amounts down first makes the profit agree with the whole amounts: income
    // 1000.7 and expenses 400.9 give 1000 - 400 = 600, where the exact difference is 599.8. The
    // unit counts are not filled in, and UpdateFigures shows none for the catering total.
    f.expenses = std::floor(catering->GetPurchaseCost(kCateringAllWeeks, kOutletNone, kCateringAllProducts));
    f.income = std::floor(catering->GetRevenue(kCateringAllWeeks, kOutletNone, kCateringAllProducts));
    f.profit = std::floor(f.income - f.expenses);
    return f;
}

CSalesFigures CCommercialInfoScreen::MerchandiseFigures(uint32_t seasonsBack) const
{
    CSalesFigures f;
    if (!merchandise)
        return f;
    // Past seasons are added line by line from the stored records; the running season uses the
    // totals that the merchandise keeps itself.
    if (seasonsBack > 0) {
        for (const CMerchandiseLine& line : merchandise->lines)
            Add(f, FromRecord(SeasonRecordAt(line.seasonRecords, seasonsBack)));
        return f;
    }
    f.expenses = merchandise->GetTotalCosts();
    f.income = merchandise->GetTotalRevenue();
    f.profit = static_cast<double>(merchandise->GetTotalProfit());
    return f;
}

void CCommercialInfoScreen::ShowAmount(CPxlStaticControl& box, double pesetas)
{
    char text[kFormatBufferSize];
    box.SetText(FormatClubMoney(text, pesetas), false);
}

void CCommercialInfoScreen::ShowProfit(CPxlStaticControl& box, double pesetas)
{
    // The colour carries the sign and the text the absolute value: a loss of 500 is written as 500
    // in dark red, while a profit or zero is white. Taking the absolute value also lets a large
    // loss reach the millions form of FormatClubMoney.
    box.SetColorFG(pesetas * kPesetasToPounds < 0 ? CColor(110, 0, 0) : kWhite);
    ShowAmount(box, std::fabs(pesetas));
}

void CCommercialInfoScreen::ShowUnits(CPxlStaticControl& box, uint32_t units)
{
    char text[32];
    box.SetText(UIntToText(text, units), false);
}

void CCommercialInfoScreen::UpdateFigures()
{
    // Each block has its own selector, so the three can show different seasons at once. All are
    // worked out again whichever one changed, and the boxes and selectors must exist before the
    // first call.
    const CSalesFigures shop = MerchandiseFigures(selectors[kMerchandiseSelector].seasonsBack);
    ShowAmount(boxes[kMerchandiseExpenses], shop.expenses);
    ShowAmount(boxes[kMerchandiseIncome], shop.income);
    ShowProfit(boxes[kMerchandiseProfit], shop.profit);
    const CSalesFigures food = CateringFigures(selectors[kCateringSelector].seasonsBack);
    ShowAmount(boxes[kCateringExpenses], food.expenses);
    ShowAmount(boxes[kCateringIncome], food.income);
    ShowProfit(boxes[kCateringProfit], food.profit);
    const CSalesFigures product = ProductFigures(selectors[kProductSelector].seasonsBack);
    ShowAmount(boxes[kProductExpenses], product.expenses);
    ShowAmount(boxes[kProductIncome], product.income);
    ShowProfit(boxes[kProductProfit], product.profit);
    ShowUnits(boxes[kProductUnits], product.units);
    ShowUnits(boxes[kProductSold], product.unitsSold);
}

#undef TVMERCHAN
