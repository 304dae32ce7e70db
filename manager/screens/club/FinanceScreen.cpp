/*
 * Builds and drives a club's finance screen: a button bar on top, one exchangeable panel of
 * figures below it, and two week summaries at the bottom. Setup creates the fixed parts, then the
 * first panel, then the week selector. Clicks arrive through the message map: the view buttons go
 * to ShowView, which swaps the panel, while the period buttons and arrows change perWeek or
 * selectedWeek. Both paths end by having the bar's UpdateTexts and the panel's Recompute read that
 * shared state again, so the state has to be set before either is called.
 */
#include "manager/screens/club/FinanceScreen.h"

#include <cstdio>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/FinanceWeek.h"
#include "manager/database/Format.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint16_t kFinanceScreenOpaque = 256;
constexpr int16_t kPanelGroup = 1;
const CColor kSummaryLabel(9, 20, 48);

// Setup loads entry i into pictures[i], so the order must match the picture enum in CFinanceScreen
// exactly. A name added to only one of the two shifts each picture after it.
const char* const kFinanceScreenPictureFiles[CFinanceScreen::kPictures] = {
    "Graficos\\Comps\\resultados copa del rey\\ronda1-2-3\\fle_izq_on.bmp",
    "Graficos\\Comps\\resultados copa del rey\\ronda1-2-3\\fle_izq_off.bmp",
    "Graficos\\Comps\\resultados copa del rey\\ronda1-2-3\\fle_izq_on_alpha.bmp",
    "Graficos\\Comps\\resultados copa del rey\\ronda1-2-3\\fle_izq_off_alpha.bmp",
    "Graficos\\Comps\\resultados copa del rey\\ronda1-2-3\\fle_der_on.bmp",
    "Graficos\\Comps\\resultados copa del rey\\ronda1-2-3\\fle_der_off.bmp",
    "Graficos\\Comps\\resultados copa del rey\\ronda1-2-3\\fle_der_on_alpha.bmp",
    "Graficos\\Comps\\resultados copa del rey\\ronda1-2-3\\fle_der_off_alpha.bmp",
    "Graficos\\caja\\barr_fech_izq.bmp",
    "Graficos\\caja\\barr_fech_izq_alpha.bmp",
    "Graficos\\caja\\barr_fech_der.bmp",
    "Graficos\\caja\\barr_fech_der_alpha.bmp",
    kGeneralButtonOn,
    kGeneralButtonOff,
    kGeneralButtonOnMask,
    kGeneralButtonOffMask,
    "Graficos\\caja\\caja.jpg",
    "Graficos\\caja\\ingresos.jpg",
    "Graficos\\caja\\gastos.jpg",
};

// Decides whether Setup loads an entry with LoadMask or LoadPicture. A new mask in the enum needs
// a case here, or it is loaded as an ordinary picture.
bool FinanceScreenIsMask(int index)
{
    switch (index) {
    case CFinanceScreen::kArrowLeftOnMask:
    case CFinanceScreen::kArrowLeftOffMask:
    case CFinanceScreen::kArrowRightOnMask:
    case CFinanceScreen::kArrowRightOffMask:
    case CFinanceScreen::kEndLeftMask:
    case CFinanceScreen::kEndRightMask:
    case CFinanceScreen::kButtonOnMask:
    case CFinanceScreen::kButtonOffMask:
        return true;
    default:
        return false;
    }
}

struct ButtonPlace {
    CRectangulo rect;
    const char* text;
    uint32_t style;
};
// In the order of the ids array in Setup, which pairs the two by index. The rectangles are
// relative to the period bar, the parent of these buttons.
const ButtonPlace kButtons[5] = {
    {CRectangulo(6, 4, 101, 38), "INC. + EXP.", 0x30000},
    {CRectangulo(108, 4, 203, 38), "INCOME", 0x20000},
    {CRectangulo(210, 4, 305, 38), "EXPENSES", 0x20000},
    {CRectangulo(386, 4, 481, 38), "PER WEEK", 0x30000},
    {CRectangulo(488, 4, 583, 38), "PER SEASON", 0x20000},
};

// The window text over the whole window in its colour and style.
void PaintOwnText(CPxlWindow& w, CPxlDrawContext& ctx, const char* font)
{
    ctx.SetFont(font);
    ctx.SetColorFG(w.ColorFG());
    ctx.SetStyle(w.Style());
    ctx.Text(w.GetText(), w.CliRect(), kFinanceScreenOpaque, 0);
}

// Uses whatever font the context already holds, so callers run PaintOwnText first. Any non-zero
// window style puts the amount on the right, and a zero style puts it on the left.
void PaintAmount(CPxlWindow& w, CPxlDrawContext& ctx, double amount, CColor colour)
{
    char text[kFormatBufferSize];
    ctx.SetColorFG(colour);
    ctx.SetStyle(w.Style() ? kAlignRight : kAlignLeft);
    ctx.Text(FormatMoneyValue(text, amount), w.CliRect(), kFinanceScreenOpaque, 0);
}

} // namespace

// ---- the view windows ---------------------------------------------------------------------

void CFinanceHeading::PaintWindow(CPxlDrawContext& ctx) { PaintOwnText(*this, ctx, "helneb9"); }

void CFinanceLine::PaintWindow(CPxlDrawContext& ctx)
{
    PaintOwnText(*this, ctx, "helncb12");
    PaintAmount(*this, ctx, amount, kBlack);
}

void CFinanceTotal::PaintWindow(CPxlDrawContext& ctx)
{
    PaintOwnText(*this, ctx, "helncb12");
    // Unlike a line, whose amount is black whatever the window's colour, a total repeats the
    // colour of its description.
    PaintAmount(*this, ctx, amount, ColorFG());
}

void CFinanceSummary::PaintWindow(CPxlDrawContext& ctx)
{
    ctx.SetFont("helncb12");
    ctx.AddStyle(kAlignLeft);
    ctx.SetColorFG(kSummaryLabel);
    ctx.Text("INCOME", CRectangulo(5, 20, 234, 31), kFinanceScreenOpaque, 0);
    ctx.Text("EXPENSES", CRectangulo(5, 36, 234, 47), kFinanceScreenOpaque, 0);
    ctx.Text("TRANSFER BUDGET", CRectangulo(5, 52, 234, 63), kFinanceScreenOpaque, 0);
    ctx.SetColorFG(kWhite);
    ctx.Text("CASH", CRectangulo(5, 68, 234, 79), kFinanceScreenOpaque, 0);
    // Left alignment comes off before the early return and before right alignment is added, so the
    // two never stand in the context together.
    ctx.RemoveStyle(kAlignLeft);
    // A week of -1 becomes 4294967295 when unsigned, so this one test catches both "no week" and
    // weeks past the season. The title is drawn at the very end, so it is skipped along with the
    // amounts.
    if (static_cast<uint32_t>(Week()) >= kWeeksPerSeason)
        return;
    // One buffer serves the four amounts because each is drawn before the next is formatted into
    // it.
    char text[kFormatBufferSize];
    ctx.AddStyle(kAlignRight);
    ctx.SetColorFG(kSummaryLabel);
    ctx.Text(FormatMoneyValue(text, income), CRectangulo(5, 20, 230, 31), kFinanceScreenOpaque, 0);
    ctx.Text(FormatMoneyValue(text, expenses), CRectangulo(5, 36, 230, 47), kFinanceScreenOpaque, 0);
    ctx.Text(FormatMoneyValue(text, transferBudget), CRectangulo(5, 51, 230, 62), kFinanceScreenOpaque, 0);
    ctx.SetColorFG(kWhite);
    ctx.Text(FormatMoneyValue(text, cash), CRectangulo(5, 68, 230, 79), kFinanceScreenOpaque, 0);
    ctx.RemoveStyle(kAlignRight);
    ctx.SetColorFG(CColor(69, 113, 111));
    ctx.Text(GetText(), CRectangulo(0, 2, 225, 15), kFinanceScreenOpaque, 0);
}

// ---- the period bar -----------------------------------------------------------------------

void CFinancePeriodBar::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlWindow::PaintWindow(ctx);
    // The caption belongs to the week selector, which OnPerSeason closes, so it is left out in
    // season mode.
    if (!screen || !screen->perWeek)
        return;
    ctx.SetFont("helcb11");
    ctx.SetColorFG(ColorFG());
    ctx.SetStyle(Style());
    ctx.Text("WEEK", CRectangulo(168, 48, 250, 62), kFinanceScreenOpaque, 0);
}

// Needs screen to be set and periodText to exist; in week mode weekNumber must exist too. Season
// mode leaves weekNumber alone, because OnPerSeason has closed it by then.
void CFinancePeriodBar::UpdateTexts()
{
    char text[96];
    if (screen->perWeek) {
        const uint32_t week = screen->selectedWeek;
        // Weeks count from 0 but are shown from 1: with gWeekCounter at 7, selecting week 7 gives
        // "CURRENT 8" and week 6 gives "7".
        if (week == gWeekCounter)
            std::snprintf(text, sizeof text, "%s %u", "CURRENT", week + 1);
        else
            std::snprintf(text, sizeof text, "%u", week + 1);
        screen->weekNumber.SetText(text, true);
        const CFinanceWeek* ledger = screen->SelectedLedger();
        // Without a ledger a default date stands in, so the text is still written.
        CGameDate start = ledger ? ledger->date : CGameDate();
        // AddDays runs on a copy, so start still holds the first day for the text. Six days are
        // added because both ends are counted: a week from the 3rd runs to the 9th.
        const CGameDate end = CGameDate(start).AddDays(6);
        std::snprintf(text, sizeof text, "From %u-%u-%u to %u-%u-%u", unsigned{start.day}, unsigned{start.month},
                      static_cast<unsigned>(start.year), unsigned{end.day}, unsigned{end.month},
                      static_cast<unsigned>(end.year));
    } else {
        const CFinanceWeek* first = screen->Club().GetFinanceWeek(0);
        const unsigned year = first ? static_cast<unsigned>(first->date.year) : 0;
        // The year comes from the ledger of week 0. The modulo keeps the second year at two
        // digits: 1999 gives "SEASON 1999 - 00". With no ledger the year is 0 and the text reads
        // "SEASON 0 - 01".
        std::snprintf(text, sizeof text, "%s %u - %02u", "SEASON", year, (year + 1) % 100);
    }
    screen->periodText.SetText(text, true);
}

void CFinanceBarEnd::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlSurface* picture = Image(0);
    CPxlSurface* mask = ImageMask(0);
    if (picture && mask)
        BlendPicture(ctx, *picture, *mask, 0, 0);
}

// ---- CFinanceScreen -----------------------------------------------------------------------

const PXLW_MSGENTRY CFinanceScreen::pxlwMsgEntry[] = {
    {kNcClick, kOverviewId, kOverviewId, PxlwOn(&CFinanceScreen::OnOverview)},
    {kNcClick, kIncomeId, kIncomeId, PxlwOn(&CFinanceScreen::OnIncome)},
    {kNcClick, kExpensesId, kExpensesId, PxlwOn(&CFinanceScreen::OnExpenses)},
    {kNcClick, kPerWeekId, kPerWeekId, PxlwOn(&CFinanceScreen::OnPerWeek)},
    {kNcClick, kPerSeasonId, kPerSeasonId, PxlwOn(&CFinanceScreen::OnPerSeason)},
    {kNcClick, kPreviousWeekId, kPreviousWeekId, PxlwOn(&CFinanceScreen::OnPreviousWeek)},
    {kNcClick, kNextWeekId, kNextWeekId, PxlwOn(&CFinanceScreen::OnNextWeek)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CFinanceScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CFinanceScreen::pxlwMsgEntry};

CManagerScreen* CreateFinanceScreen() { return NewOrThrow<CFinanceScreen>(); }

// Null when there is no team or when the team has no ledger for the week, so callers must test the
// result.
const CFinanceWeek* CFinanceScreen::SelectedLedger() const
{
    return team ? team->GetFinanceWeek(selectedWeek) : nullptr;
}

bool CFinanceScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    // Without a human club there are no ledgers to show.
    if (!screenTeam || !screenTeam->humanClub)
        return false;
    const int framed = CreateFrame(main, kScreenId, screenTeam);
    if (!framed)
        return false;
    perWeek = 1;
    // The screen opens on the current week; a counter at or past kWeeksPerSeason opens week 0
    // instead.
    selectedWeek = gWeekCounter < kWeeksPerSeason ? gWeekCounter : 0;
    helpPage = "ayuda\\caja.htm";
    SetTitle("FINANCE");
    SetFont("helncb12");
    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id);

    for (int i = 0; i < kPictures; ++i)
        FinanceScreenIsMask(i) ? LoadMask(pictures[i], kFinanceScreenPictureFiles[i]) : LoadPicture(pictures[i], kFinanceScreenPictureFiles[i]);
    const CPxlSurface& backdrop = pictures[kOverviewBackdrop];
    // If the overview picture failed to load, a 1 by 1 background is created in place of one
    // without a size. DrawBackdrop then skips any picture that is not there.
    const int w = backdrop.Created() ? backdrop.Width() : 1, h = backdrop.Created() ? backdrop.Height() : 1;
    background.Create(w, h, PxlGetDepth(), 0, kNoColorKey);

    // Set before the bar is created, since its painting and UpdateTexts both reach the period
    // state through this pointer.
    periodBar.screen = this;
    periodBar.Create(this, CRectangulo(0, 50, 591, 113), "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    periodBar.SetFont("helneb9");
    const uint32_t ids[5] = {kOverviewId, kIncomeId, kExpensesId, kPerWeekId, kPerSeasonId};
    for (int i = 0; i < 5; ++i) {
        CHotspotWindow& b = buttons[i];
        b.Create(&periodBar, kButtons[i].rect, kButtons[i].text, kButtons[i].style, ids[i], kWhite, kBlack);
        b.SetImage(pictures[kButtonOff], pictures[kButtonOffMask], 0, 0, 50, 0);
        HearOverPlate(b, pictures[kButtonOffMask]);
        b.SetImage(pictures[kButtonOn], pictures[kButtonOnMask], 2, 0, 50, 0);
    }
    // These checks mirror the starting state, view 0 and perWeek 1. Reordering kButtons means
    // changing both indexes.
    buttons[0].SetCheck(true);
    buttons[3].SetCheck(true);

    lastWeek.Create(this, CRectangulo(58, 488, 295, 569), "LAST WEEK", 0, 0, CColor(kNoColour), CColor(kNoColour));
    lastWeek.SetFont("helncb12");
    // At week 0 there is no earlier week, so -1 is passed; at week 5 it is 4. The summaries are
    // filled only here in Setup, so they keep their weeks when the arrows move selectedWeek.
    FillSummary(lastWeek, selectedWeek == 0 ? -1 : static_cast<int32_t>(selectedWeek) - 1);
    thisWeek.Create(this, CRectangulo(308, 488, 545, 569), "THIS WEEK ", 0, 0, CColor(kNoColour), CColor(kNoColour));
    thisWeek.SetFont("helncb12");
    FillSummary(thisWeek, static_cast<int32_t>(selectedWeek));

    viewTitle.Create(&periodBar, CRectangulo(17, 48, 144, 65), "INCOME + EXPENSES", 0x820, 0, CColor(0, 23, 29),
                     CColor(kNoColour));
    periodText.Create(&periodBar, CRectangulo(415, 48, 589, 65), "", 0x840, 0, CColor(87, 212, 241),
                      CColor(kNoColour));
    for (CPxlStaticControl* c : {&viewTitle, &periodText}) {
        c->SetFont("helcb11");
        c->SetMargin(0);
    }

    CreateOverviewPanel();
    // Called directly to create the week selector, write the bar's texts and do the panel's first
    // Recompute. It therefore comes after periodText and the panel exist. The handler ignores its
    // sender, so nextWeek merely fills the parameter.
    OnPerWeek(nextWeek);
    return framed != 0;
}

void CFinanceScreen::FillSummary(CFinanceSummary& summary, int32_t week)
{
    // Going through uint32_t stores -1 as 0xFFFFFFFF without widening the sign, and Week() casts
    // it back to -1.
    summary.SetValue(static_cast<uintptr_t>(static_cast<uint32_t>(week)));
    // A negative week is never looked up. It leaves the ledger null, as a missing week does, and
    // every figure then becomes 0.
    const CFinanceWeek* ledger = week >= 0 ? team->GetFinanceWeek(static_cast<uint32_t>(week)) : nullptr;
    summary.cash = ledger ? ledger->balance : 0;
    summary.income = ledger ? static_cast<float>(ledger->GetTotalIncome()) : 0;
    summary.expenses = ledger ? static_cast<float>(ledger->GetTotalExpenses()) : 0;
    summary.transferBudget = ledger ? ledger->transferBudget : 0;
}

template <class Panel>
void CFinanceScreen::CreatePanel(uint32_t newView)
{
    // Set before DrawBackdrop, which picks its picture by view.
    view = newView;
    Panel* made = NewOrThrow<Panel>(*this);
    panel = made;
    made->Create(this, CRectangulo(0, 116, 600, 483), "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    DrawBackdrop();
    // ShowView removes the old panel by closing this group, so a panel left out of it would stay
    // on screen under the next one.
    AddCtrlToGroup(made, kPanelGroup);
}

void CFinanceScreen::CreateOverviewPanel() { CreatePanel<CFinanceOverviewPanel>(0); }
void CFinanceScreen::CreateIncomePanel() { CreatePanel<CFinanceIncomePanel>(1); }
void CFinanceScreen::CreateExpensePanel() { CreatePanel<CFinanceExpensePanel>(2); }

void CFinanceScreen::DrawBackdrop()
{
    // Relies on the three backdrops standing next to each other in the enum in view order: view 2
    // gives kOverviewBackdrop + 2, which is kExpenseBackdrop. A view of 3 or more falls back to
    // the overview picture.
    CPxlSurface& backdrop = pictures[kOverviewBackdrop + static_cast<int>(view < 3 ? view : 0)];
    if (backdrop.Created() && background.Created())
        background.DrawBitmap(CRectangulo(0, 0, backdrop.Width(), backdrop.Height()), backdrop, CPunto(0, 0));
    Invalidate(false);
}

void CFinanceScreen::ShowView(uint32_t newView, const char* title)
{
    viewTitle.SetText(title, true);
    CloseCtrlGroup(kPanelGroup);
    // The closed panel must not be reached through the old pointer; CreatePanel sets the new one.
    panel = nullptr;
    if (newView == 0)
        CreateOverviewPanel();
    else if (newView == 1)
        CreateIncomePanel();
    else
        CreateExpensePanel();
    periodBar.UpdateTexts();
    // Creating a panel does not fill it. Its lines and totals appear with this first Recompute,
    // which reads the current perWeek and selectedWeek, so the chosen period survives a change of
    // view.
    panel->Recompute();
    panel->Invalidate(false);
    periodBar.Invalidate(false);
}

int CFinanceScreen::OnOverview(CPxlWindow&)
{
    ShowView(0, "INCOME + EXPENSES");
    return 1;
}

int CFinanceScreen::OnIncome(CPxlWindow&)
{
    ShowView(1, "INCOME");
    return 1;
}

int CFinanceScreen::OnExpenses(CPxlWindow&)
{
    ShowView(2, "EXPENSES");
    return 1;
}

// Creates the selector windows anew, since OnPerSeason closes them. Setup also calls it to build
// them for the first time.
int CFinanceScreen::OnPerWeek(CPxlWindow&)
{
    perWeek = 1;
    const CColor white = kWhite, black = kBlack;
    leftEnd.Create(&periodBar, CRectangulo(248, 42, 278, 59), "", 0x200800, 0, CColor(kNoColour), CColor(kNoColour));
    previousWeek.Create(&periodBar, CRectangulo(276, 37, 305, 64), "", 0x200800, kPreviousWeekId, white, black);
    nextWeek.Create(&periodBar, CRectangulo(365, 37, 394, 64), "", 0x200800, kNextWeekId, white, black);
    rightEnd.Create(&periodBar, CRectangulo(391, 42, 421, 59), "", 0x200800, 0, CColor(kNoColour), CColor(kNoColour));
    previousWeek.SetImage(pictures[kArrowLeftOn], pictures[kArrowLeftOffMask], 0, 0, 50, 0);
    previousWeek.SetImage(pictures[kArrowLeftOn], pictures[kArrowLeftOnMask], 2, 0, 50, 0);
    previousWeek.SetImage(pictures[kArrowLeftOff], pictures[kArrowLeftOffMask], 4, 0, 50, 0);
    nextWeek.SetImage(pictures[kArrowRightOn], pictures[kArrowRightOffMask], 0, 0, 50, 0);
    nextWeek.SetImage(pictures[kArrowRightOn], pictures[kArrowRightOnMask], 2, 0, 50, 0);
    nextWeek.SetImage(pictures[kArrowRightOff], pictures[kArrowRightOffMask], 4, 0, 50, 0);
    leftEnd.SetImage(pictures[kEndLeft], pictures[kEndLeftMask], 0, 0, 50, 0);
    rightEnd.SetImage(pictures[kEndRight], pictures[kEndRightMask], 0, 0, 50, 0);
    weekNumber.Create(&periodBar, CRectangulo(297, 42, 371, 59), "", 0x800, 0, kWhite, CColor(kNoColour));
    weekNumber.SetFont("helcb11");
    weekNumber.SetMargin(0);
    // The arrows start out matching the limits that their handlers keep: no step back from week 0,
    // none forward from the current week.
    previousWeek.EnableIfNecessary(selectedWeek != 0);
    nextWeek.EnableIfNecessary(selectedWeek != gWeekCounter);
    // Must follow the creation of weekNumber, whose text it sets.
    periodBar.UpdateTexts();
    if (panel) {
        panel->Recompute();
        panel->Invalidate(false);
    }
    periodBar.Invalidate(false);
    return 1;
}

int CFinanceScreen::OnPerSeason(CPxlWindow&)
{
    // Cleared before UpdateTexts, which would otherwise write to the weekNumber closed below.
    // selectedWeek is left as it is, so returning to week mode shows the same week again.
    perWeek = 0;
    // The casts give the list a single element type, without which the loop could not deduce it
    // from these different window classes.
    for (CPxlWindow* w : {static_cast<CPxlWindow*>(&previousWeek), static_cast<CPxlWindow*>(&nextWeek),
                          static_cast<CPxlWindow*>(&leftEnd), static_cast<CPxlWindow*>(&rightEnd),
                          static_cast<CPxlWindow*>(&weekNumber)})
        if (w->Created())
            w->Close();
    periodBar.UpdateTexts();
    periodBar.Invalidate(true);
    if (panel) {
        panel->Recompute();
        panel->Invalidate(true);
    }
    return 1;
}

// The views of the week the arrows moved to.
void CFinanceScreen::WeekMoved()
{
    DrawBackdrop();
    periodBar.UpdateTexts();
    periodBar.Invalidate(true);
    if (panel) {
        panel->Recompute();
        panel->Invalidate(true);
    }
}

int CFinanceScreen::OnPreviousWeek(CPxlWindow& sender)
{
    // The guard keeps the unsigned week from wrapping round to 4294967295 at 0.
    if (selectedWeek > 0) {
        --selectedWeek;
        WeekMoved();
    }
    // Stepping from week 1 to 0 disables the arrow just clicked. The other arrow is enabled again
    // below, because a step back always leaves a later week to return to.
    if (selectedWeek == 0 && sender.Enabled())
        sender.Enable(false, true);
    if (!nextWeek.Enabled())
        nextWeek.Enable(true, true);
    return 1;
}

int CFinanceScreen::OnNextWeek(CPxlWindow& sender)
{
    // The current week is the upper limit: with gWeekCounter at 7, a click at week 6 moves to 7
    // and then disables this arrow.
    if (selectedWeek < gWeekCounter) {
        ++selectedWeek;
        WeekMoved();
    }
    if (selectedWeek >= gWeekCounter && sender.Enabled())
        sender.Enable(false, true);
    if (!previousWeek.Enabled())
        previousWeek.Enable(true, true);
    return 1;
}
