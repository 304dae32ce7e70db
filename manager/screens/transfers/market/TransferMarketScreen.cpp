/*
 * Shows the players on the transfer list or the loan list, one list at a time, in a table of 22
 * rows. Setup builds the frame, captions, player list, rows and filter popup, and then SetView
 * loads the view last chosen. SetView refills list 0 from the chosen market list and creates or
 * closes the scroll bar to suit its length. A row button carries its player's pointer as its
 * window value, which the paint, click and hover code reads back. The chosen view lives in the
 * global gMarketView, so it outlasts the screen.
 */
#include "manager/screens/transfers/market/TransferMarketScreen.h"

#include <cstdio>

#include "manager/app/frame/TextPlate.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/app/playerlist/PlayerList.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/MarketList.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/team/RowPaint.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

constexpr uint32_t kTransferMarketScreenRowStyle = 0x200000;
constexpr uint32_t kOneOk = 4097;
// The longest contract shown as a number: 14 years prints "14", 15 prints "-".
constexpr uint32_t kTransferMarketLongestContract = 14;
constexpr int kTransferMarketTop = 1, kTransferMarketBottom = 17;
const CColor kCaptionText(204, 255, 255);
// The years left under two, red; on the row's light gradient it reads
// 1.7-2.2:1, on this dark red plate of ours 4.8:1.
const CColor kShortContract(255, 28, 0);
const CColor kShortContractPlate(48, 0, 0);

const char* const kViewNames[2] = {"AVAILABLE TO BUY", "AVAILABLE FOR LOAN"};

#define FICHAR "Graficos\\Fichar\\"

using rowpaint::Number;
using rowpaint::Picture;

// The window value is the player's pointer, or 0 for a blank row, so callers must test the result
// for null.
CPlayer* TransferMarketRowPlayer(const CPxlWindow& row) { return reinterpret_cast<CPlayer*>(row.Value()); }

} // namespace

// Both texts and the colour are chosen together, so a row and its plate cannot disagree. A
// contract of 5 years with 1 left gives "5" and "1" in red; with 2 left the second figure is blue;
// one of 20 years gives "-" twice in black, and its years left are not read.
MarketYears FormatMarketYears(const CPlayer& player)
{
    MarketYears out{};
    const uint32_t years = player.GetContractYears();
    if (years > kTransferMarketLongestContract) {
        std::snprintf(out.years, sizeof out.years, "-");
        std::snprintf(out.left, sizeof out.left, "-");
        out.leftColour = kBlack;
        return out;
    }
    const uint32_t left = player.GetContractYearsLeft();
    std::snprintf(out.years, sizeof out.years, "%u", years);
    std::snprintf(out.left, sizeof out.left, "%u", left);
    out.leftColour = left < 2 ? kShortContract : CColor(41, 60, 173);
    return out;
}

// The up and down faces have an alpha mask, while the center face is loaded without one. Load this
// before CreateMarketRows, which takes the row size from the up face.
void LoadMarketRowFaces(CRowFaces (&faces)[3])
{
    faces[CRowFaces::kUp].Load(FICHAR "linea06_up_Off.bmp", FICHAR "linea06_up_On.bmp", FICHAR "linea06_up_Alpha.bmp",
                               nullptr);
    faces[CRowFaces::kCenter].Load(FICHAR "linea06_center_Off.bmp", FICHAR "linea06_center_On.bmp", nullptr, nullptr);
    faces[CRowFaces::kDown].Load(FICHAR "linea06_down_Off.bmp", FICHAR "linea06_down_On.bmp",
                                 FICHAR "linea06_down_Alpha.bmp", nullptr);
}

// The rows keep the addresses of coin and coinMask, not copies, so both surfaces must outlive the
// rows. The faces must already be loaded when this is called.
void CreateMarketRows(CPlayerListScreen& screen, const MarketRows& at, CRowFaces (&faces)[3], CPxlSurface& coin,
                      CPxlSurface& coinMask, bool addToList)
{
    // If the up picture failed to load, the rows fall back to 404 by 17, so they still have a
    // usable area.
    const CPxlSurface& size = faces[CRowFaces::kUp].on;
    const int w = size.Created() ? size.Width() : 404;
    const int h = size.Created() ? size.Height() : 17;
    for (int i = 0; i < at.count; ++i) {
        CMarketRowButton& row = at.rows[i];
        // A step of 18 leaves one pixel between rows of height 17. From top 119, row 0 starts at
        // 119 and row 21 at 119 + 378 = 497.
        const int y = at.top + 18 * i;
        row.Create(&screen, CRectangulo(at.left, y, at.left + w, y + h), "", kTransferMarketScreenRowStyle,
                   at.firstId + static_cast<uint32_t>(i), CColor(kNoColour), CColor(kNoColour));
        row.dimWhenDisabled = 1;
        row.coin = &coin;
        row.coinMask = &coinMask;
        // The face depends on the row's place among at.count rows, so a table of another length
        // still gets its own end pieces.
        faces[CRowFaces::Of(static_cast<uint32_t>(i), static_cast<uint32_t>(at.count))].ApplyDimmed(row);
        row.AddStyle(0x800);
        // Registration ties the row to list 0 of the screen, so that list must exist by then. With
        // false the caller has to give the rows their players itself.
        if (addToList)
            screen.AddRowButton(&row, 0);
    }
}

// ---- a row ----------------------------------------------------------------------------------

void CMarketRowButton::PaintWindow(CPxlDrawContext& ctx)
{
    // The face comes first because everything after it is drawn on top; a blank row stops there
    // and shows the bare face.
    PaintFace(ctx);
    const CPlayer* p = TransferMarketRowPlayer(*this);
    if (!p)
        return;
    // The byte indexes gFootMarks, so a value outside the table draws no mark instead of reading
    // past its end.
    if (const uint8_t foot = p->extraByte; foot < kFootMarks)
        BlendPicture(ctx, gFootMarks[foot].picture, gFootMarks[foot].mask, 2, 1);
    ctx.SetFont("helneb10");
    ctx.SetColorFG(CColor(0, 51, 102));
    ctx.AddStyle(kAlignLeft);
    Number(ctx, p->shirtNumber, CRectangulo(8, kTransferMarketTop, 26, kTransferMarketBottom));
    // Who counts as a foreigner depends on the current competition, so without one no flag is
    // drawn. A country without a mini flag is skipped too.
    if (gCurrentCompetition && p->IsForeignerFor(*gCurrentCompetition))
        if (CPxlSurface* flag = gCountryTable.GetMiniFlag(p->nationality))
            Picture(ctx, CPunto(33, 4), *flag);
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kBlack);
    ctx.Text(p->firstName ? p->firstName : "", CRectangulo(50, kTransferMarketTop, 145, kTransferMarketBottom), 256, 0);
    // Left alignment was meant for the shirt number and the name. The context keeps its style
    // between calls, so it must be removed before the figures that follow.
    ctx.RemoveStyle(kAlignLeft);
    // The coin marks either a club offer or an approach. Both pointers are tested because a row
    // made without CreateMarketRows still has them null.
    if ((p->clubOffers.count > 0 || p->approachTeam != 0) && coin && coinMask)
        BlendPicture(ctx, *coin, *coinMask, 127, 1);
    ctx.SetColorFG(CColor(0, 27, 132));
    Number(ctx, p->SumFirstFourAttributes() / 4, CRectangulo(145, kTransferMarketTop, 165, kTransferMarketBottom));
    ctx.SetColorFG(kBlack);
    Number(ctx, p->GetMorale(), CRectangulo(164, kTransferMarketTop, 184, kTransferMarketBottom));
    // Both the role and the group are table indexes and are checked first; a value out of range
    // leaves its column empty.
    if (p->positions[0] < kRoleIcons)
        Picture(ctx, CPunto(187, 1), gRoleIcons[p->positions[0]]);
    if (p->positionGroup < 4)
        ctx.Text(kPositionGroupNames[p->positionGroup], CRectangulo(214, kTransferMarketTop, 244, kTransferMarketBottom), 256, 0);
    char text[64];
    // The fee and the wage share one buffer, which works because each text is drawn before the
    // next is formatted.
    ctx.Text(FormatMoneyM(text, p->contract.clubFee), CRectangulo(245, kTransferMarketTop, 299, kTransferMarketBottom), 256, 0);
    ctx.Text(FormatMoneyMill(text, p->contract.yearlyWage), CRectangulo(300, kTransferMarketTop, 354, kTransferMarketBottom), 256, 0);
    const MarketYears years = FormatMarketYears(*p);
    ctx.Text(years.years, CRectangulo(356, kTransferMarketTop, 374, kTransferMarketBottom), 256, 0);
    const CRectangulo leftBox(375, kTransferMarketTop, 393, kTransferMarketBottom);
    // The colour itself is the sign of a short contract, so the limit of two years stays in
    // FormatMarketYears alone. The plate must be filled before the figure is drawn, or it would
    // cover it.
    if (years.leftColour.Value() == kShortContract.Value())
        FillTextPlate(ctx, years.left, leftBox, ctx.Style(kAlignHorizontal), kTransferMarketTop + 1,
                      kTransferMarketBottom - 1, kShortContractPlate);
    ctx.SetColorFG(years.leftColour);
    ctx.Text(years.left, leftBox, 256, 0);
}

// ---- the screen -----------------------------------------------------------------------------

const PXLW_MSGENTRY CTransferMarketScreen::pxlwMsgEntry[] = {
    {kNcClick, kFirstRowId, kFirstRowId + kRows - 1, PxlwOn(&CTransferMarketScreen::OnRowClick)},
    {kNcMouseIn, kFirstRowId, kFirstRowId + kRows - 1, PxlwOn(&CTransferMarketScreen::OnRowMouseIn)},
    {kNcMouseOut, kFirstRowId, kFirstRowId + kRows - 1, PxlwOn(&CTransferMarketScreen::OnRowMouseOut)},
    {kNcClick, kFirstFilterItem, kFirstFilterItem + 1, PxlwOn(&CTransferMarketScreen::OnFilterItem)},
    {kNcScrollBack, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcScrollForward, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcPageBack, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcPageForward, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcScrollDrag, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {0, 0, 0, nullptr},
};
// Messages without an entry here pass on to the CPlayerListScreen map, so its own handlers keep
// working.
const PXLW_MSGMAP CTransferMarketScreen::pxlwMsgMap = {&CPlayerListScreen::pxlwMsgMap,
                                                        CTransferMarketScreen::pxlwMsgEntry};

CManagerScreen* CreateTransferMarketScreen() { return NewOrThrow<CTransferMarketScreen>(); }

// The order matters. AddPlayerList must come before CreateRows, which registers the rows with list
// 0, and CreateFilter before SetView, which changes the popup's items and the view caption.
// Without a club, or if the frame cannot be made, nothing is built and the result is false.
bool CTransferMarketScreen::Setup(CManagerMainWindow* main, CTeam* club, uint32_t)
{
    if (!club || !CreateFrame(main, kScreenId, club))
        return false;
    LoadPicture(coin, FICHAR "ico_din.bmp");
    LoadMask(coinMask, FICHAR "ico_din_alpha.bmp");
    helpPage = "ayuda\\jugador_a_la_venta.htm";
    SetTitle("TRANSFER MARKET");
    CManagerPlate::Create(managerPlate, this, club->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, club->id);
    strip.Create(this, CRectangulo(46, 524, 432, 540), "", 0x800, 0, kBlack, CColor(kNoColour));
    strip.SetFont("helncb12");
    legend.Create(this, 56, 544);
    AddPlayerList(50, 100, 7, 3, 1);
    CreateRows();
    CreateFilter();
    // A remembered view other than 0 or 1 falls back to the transfer list, since the view indexes
    // a table of two names.
    SetView(gMarketView < 2 ? gMarketView : 0);
    return true;
}

void CTransferMarketScreen::CreateRows()
{
    LoadMarketRowFaces(faces);
    CreateMarketRows(*this, {rows, kRows, 51, 119, kFirstRowId}, faces, coin, coinMask, true);
}

// The pictures are loaded first because the captions and the button take their sizes from them.
// The button starts where the filter bar ends: a bar 100 wide would put it at x 421. The popup
// opens directly below, at 66 plus the button's height.
void CTransferMarketScreen::CreateFilter()
{
    LoadPicture(filterBar, FICHAR "barra01_selec.bmp");
    LoadMask(filterBarMask, FICHAR "barra01_selec_alpha.bmp");
    LoadPicture(viewBar, FICHAR "barra_arriba08.bmp");
    LoadMask(viewBarMask, FICHAR "barra_arriba08_alpha.bmp");
    LoadPicture(barOff, "Graficos\\botones\\Barras\\bar00_Off.bmp");
    LoadPicture(barOn, "Graficos\\botones\\Barras\\bar00_On.bmp");
    LoadMask(barMask, "Graficos\\botones\\Barras\\bar00_alpha.bmp");
    filterCaption.Create(this, CRectangulo(321, 66, 321 + filterBar.Width(), 66 + filterBar.Height()), "FILTER", 0x800,
                         0, kCaptionText, CColor(0, 0, 0));
    filterCaption.SetImage(filterBar, filterBarMask, 0, 0, 50, 0);
    filterCaption.SetFont("helneb10");
    viewCaption.Create(this, CRectangulo(51, 66, 51 + viewBar.Width(), 66 + viewBar.Height()), kViewNames[0], 0x800, 0,
                       kCaptionText, CColor(222, 223, 222));
    viewCaption.SetImage(viewBar, viewBarMask, 0, 0, 50, 0);
    viewCaption.SetFont("helneb10");
    const int x = 321 + filterBar.Width();
    const int h = barOff.Height();
    filterButton.CreatePopup(this, CRectangulo(x, 66, x + barOff.Width(), 66 + h), "",
                             CRectangulo(321, 66 + h, 449, 84 + h));
    filterButton.SetImage(barOff, barMask, 0, 0, 50, 0);
    filterButton.SetImage(barOn, barMask, 1, 0, 50, 0);
    // The last argument marks the item of the current view, and SetView later moves that mark.
    for (uint32_t k = 0; k < 2; ++k)
        filterButton.AddItem(kFirstFilterItem + k, kViewNames[k], 0, k == gMarketView ? 1 : 0);
}

// Works for the first showing as well as for a change, so the scroll bar may or may not exist on
// entry.
void CTransferMarketScreen::SetView(uint32_t view)
{
    // The old mark must be cleared while gMarketView still holds the old view; after the
    // assignment below that number is lost.
    filterButton.SetItem(kFirstFilterItem + gMarketView, 0, 0);
    filterButton.SetItem(kFirstFilterItem + view, 0, 1);
    gMarketView = view;
    // The list is filled before it is counted, because the count decides whether a scroll bar is
    // needed.
    ShowMarketList(view);
    const int32_t count = GetRowCount(0);
    // The limit is inclusive: 21 players get no bar, 22 already do. Going from one long view to
    // another keeps the bar and just gives it the new range and position 0.
    if (count >= kRows) {
        if (!scrollBar.Created())
            scrollBar.Create(this, CRectangulo(455, 117, 469, 521), kScrollId);
        scrollBar.SetRangeStep(count, kRows, 1, kRows);
        ScrollList(0, 0, true);
        scrollBar.SetPos(0);
        return;
    }
    // A shorter view has nothing to scroll: an earlier view's bar goes, and
    // the list shows from its first row.
    if (scrollBar.Created())
        scrollBar.Close();
    if (lists.count > 0)
        lists.items[0]->SetFirstRow(0);
    RefreshList(0);
}

// View 0 takes the transfer list and any other value the loan list. The old rows are cleared
// first, or the new players would be added after them.
void CTransferMarketScreen::ShowMarketList(uint32_t view)
{
    ClearList(0);
    const CMarketList& market = view == 0 ? gTransferList : gLoanList;
    // A null player is skipped, so the list can be shorter than market.Count(); SetView therefore
    // counts the rows of the list and not the market.
    for (uint32_t i = 0; i < market.Count(); ++i)
        if (CPlayer* p = market.GetPlayer(i))
            AddPlayer(p, 0);
    viewCaption.SetText(kViewNames[view == 0 ? 0 : 1], true);
}

int CTransferMarketScreen::OnFilterItem(CPxlWindow& item)
{
    // The subtraction is unsigned, so an id below 250 wraps to a huge number and the one test k >
    // 1 rejects ids on both sides.
    const uint32_t k = item.CtlId() - kFirstFilterItem;
    if (k > 1)
        return 1;
    // Picking the view already shown does not reload it, so the scroll position stays.
    if (k != gMarketView)
        SetView(k);
    viewCaption.SetText(kViewNames[k], true);
    return 1;
}

// A player of another club leads to his card; one whose contract is with this club only brings a
// message. Without a club of the screen, every player leads to the card.
int CTransferMarketScreen::OnRowClick(CPxlWindow& row)
{
    CPlayer* p = TransferMarketRowPlayer(row);
    if (!p)
        return 1;
    if (!team || p->contract.teamId != team->id) {
        // The hand-over is global and must be complete before EndModal, since this screen is then
        // on its way out.
        gPlayerInfoHandOver.player = p;
        gPlayerInfoHandOver.flags[0] = 1; // offers enabled
        gPlayerInfoHandOver.flags[1] = 1; // contract known
        gPlayerInfoHandOver.flags[2] = 0; // not for the rival team
        EndModal(kPlayerInfoScreen);
        return 1;
    }
    ShowMessage(kGameTitle, "This player is now in your squad.", kOneOk, 0, 0);
    return 1;
}

// A blank row leaves the strip as it is; the text goes when the mouse leaves a row.
int CTransferMarketScreen::OnRowMouseIn(CPxlWindow& row)
{
    if (CPlayer* p = TransferMarketRowPlayer(row))
        strip.Show(p);
    return 1;
}

int CTransferMarketScreen::OnRowMouseOut(CPxlWindow&)
{
    strip.Show(nullptr);
    return 1;
}

#undef FICHAR
