// The board screen's loans panel with its application dialog, and its bonus
// panel.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/app/savegame/TurnBusiness.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/club/BoardScreen.h"
#include "manager/screens/OverlayTitle.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {


// The largest loan by club level, 0-8 (8 also for every level above).
constexpr float kLoanLimits[] = {250000000.0f, 136000000.0f, 100000000.0f, 82000000.0f, 62000000.0f,
                                 46000000.0f,  24000000.0f,  20000000.0f,  18000000.0f};
// Taken from the array itself, so adding or removing a limit moves the last level that LoanLimit
// can index.
constexpr uint32_t kLoanLevels = sizeof kLoanLimits / sizeof kLoanLimits[0];
// An amount at or under this switches the down arrow off, both when the dialog opens and after a
// step.
constexpr float kLoanFloor = 1000000.0f;

// Enables or disables a control only when its state differs, repainting it.
void SetEnabled(CPxlWindow& control, bool enable)
{
    if (control.Enabled() != enable)
        control.Enable(enable, true);
}

// Shared by the loan dialog, the loan slots and the bonus panel, so their buttons get the same
// font and dressing. The button must be created before its font and pictures are set.
void CreateLabelButton(CLabelButton& button, CPxlWindow* parent, const CRectangulo& rect, const char* text,
                       uint32_t id, CBoardPictures& pictures)
{
    button.Create(parent, rect, text, 0, id, kWhite, kBlack);
    button.SetFont("helncb12");
    pictures.DressButton(button);
}

// The point is the top left corner; every arrow is 29 by 27. The flag `right` picks the picture
// side, and in these panels the right arrow is the one that raises a value.
void CreateArrow(CRepeatButton& arrow, CPxlWindow* parent, CPunto at, uint32_t id, bool right,
                 CBoardPictures& pictures)
{
    arrow.Create(parent, CRectangulo(at.x, at.y, at.x + 29, at.y + 27), "", 0x200800, id, kWhite, kBlack);
    pictures.DressArrow(arrow, right);
}

void CreateValueText(CPxlStaticControl& text, CPxlWindow* parent, const CRectangulo& rect, const char* value)
{
    text.Create(parent, rect, value, 0x800, 0, kWhite, CColor(kNoColour));
    text.SetFont("helncb12");
}

// One press of an arrow: the value moves by a step when it may, shows itself,
// the arrow pressed stops where `stops` says and the opposite one is free.
template <class T, class Stops, class Show>
void StepValue(T& value, T step, bool up, bool allowed, Stops stops, CPxlWindow& pressed, CPxlWindow& opposite,
               Show show)
{
    // The caller tests the value as it was before the press, so a press that arrives at a limit
    // changes nothing even if the arrow is still enabled.
    if (!allowed)
        return;
    // The value is a reference to the dialog's or panel's own member, so the step is kept for the
    // OK handler to use.
    value = up ? value + step : value - step;
    show(value);
    // Asked of the new value, so the arrow goes off on the press that reaches the limit and not on
    // the one after it.
    if (stops(value))
        SetEnabled(pressed, false);
    // Any accepted step moves away from the other limit, so the opposite arrow can be freed
    // without a test; SetEnabled spares the repaint when it was already on.
    SetEnabled(opposite, true);
}

// The money text of a value, repainted.
auto ShowMoney(CPxlWindow& text)
{
    // The lambda holds the control by reference, so it must not outlive it; here it is used up
    // within one StepValue call. Its double parameter takes both the float loan amounts and the
    // unsigned bonuses.
    return [&text](double value) {
        char buffer[kFormatBufferSize];
        text.SetText(FormatMoneyMill(buffer, value), true);
    };
}

} // namespace

// The index is capped at the last entry: level 3 gives 82,000,000, and level 12 falls back to
// entry 8 with 18,000,000.
float LoanLimit(uint32_t clubLevel) { return kLoanLimits[std::min(clubLevel, kLoanLevels - 1)]; }

// One switch for the unit of loan terms. The dialog's limit and caption, the panel's column and
// the term given to TakeLoan all ask it, and they must agree, since the club's terms are held in
// weeks.
bool LoanTermsInWeeks() { return optKeepDismissedManagers != 0; }

// ---- the loan application -----------------------------------------------------------------

const PXLW_MSGENTRY CLoanApplicationDialog::pxlwMsgEntry[] = {
    {kNcClick, kOkId, kOkId, PxlwOn(&CClubDialog::OnDialogOk)},
    {kNcClick, kCancelId, kCancelId, PxlwOn(&CClubDialog::OnDialogCancel)},
    {kNcClick, kAmountUpId, kAmountUpId, PxlwOn(&CLoanApplicationDialog::OnAmountUp)},
    {kNcClick, kAmountDownId, kAmountDownId, PxlwOn(&CLoanApplicationDialog::OnAmountDown)},
    {kNcClick, kTermUpId, kTermUpId, PxlwOn(&CLoanApplicationDialog::OnTermUp)},
    {kNcClick, kTermDownId, kTermDownId, PxlwOn(&CLoanApplicationDialog::OnTermDown)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CLoanApplicationDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap,
                                                         CLoanApplicationDialog::pxlwMsgEntry};

// Sets up the working amount and term before the controls, because the arrows' first states and
// the value texts are taken from them. The caller reads both members back after the modal run; the
// club itself is not changed here.
int CLoanApplicationDialog::Create(CPxlWindow* parent, CTeam* club, CBoardPictures& pictures, float shownAmount,
                                   uint32_t shownTerm)
{
    const int made = CPxlDialog::Create(parent, CRectangulo(239, 228, 239 + 322, 228 + 143), "", 0x402, 0, kWhite,
                                        kWhite);
    // A missing club also gives 0, because the loan limit depends on its level.
    if (!made || !club)
        return 0;
    LoadPicture(background, "Graficos\\directiva\\creditos_fondo.jpg");
    SetFont("helneb15");
    // The title is drawn into the picture once, so PaintWindow shows it simply by drawing the
    // background.
    OverlayTitle(background, "helneb15", "APPLY FOR LOAN", CPunto(44, 10), 239, 17, 0);

    // In weeks the loan runs at most to the season's end.
    maximumTerm = LoanTermsInWeeks() ? kWeeksPerSeason - std::min(gWeekCounter, kWeeksPerSeason - 1) : 2;
    // A term of 0 asks for the default, half the maximum but at least 1: with a maximum of 2 years
    // that is 1, with 20 weeks it is 10. A given term is clamped, so 5 years become 2. The inner
    // max keeps the clamp's upper bound from falling under its lower one.
    term = shownTerm ? std::clamp(shownTerm, 1u, std::max(maximumTerm, 1u)) : std::max(maximumTerm / 2, 1u);
    maximumAmount = LoanLimit(club->clubLevel);
    // A negative amount asks for the default, half the limit: a club of level 3 starts at
    // 41,000,000. Zero or more is taken as given, up to the limit.
    amount = shownAmount >= 0 ? std::min(shownAmount, maximumAmount) : maximumAmount * 0.5f;

    CreateLabelButton(ok, this, CRectangulo(73, 105, 73 + 81, 105 + 21), "OK", kOkId, pictures);
    CreateLabelButton(cancel, this, CRectangulo(170, 105, 170 + 81, 105 + 21), "CANCEL", kCancelId, pictures);
    AddAccelerator(kPxlKeyEnter, kOkId);
    AddAccelerator(kPxlKeyEscape, kCancelId);
    CreateArrow(amountUp, this, CPunto(220, 44), kAmountUpId, true, pictures);
    CreateArrow(amountDown, this, CPunto(134, 44), kAmountDownId, false, pictures);
    CreateArrow(termUp, this, CPunto(197, 68), kTermUpId, true, pictures);
    CreateArrow(termDown, this, CPunto(157, 68), kTermDownId, false, pictures);
    // The arrows are matched to the starting values here, as StepValue changes them only after a
    // press. Both term arrows can be off together: with one week left, term and maximum are both
    // 1.
    if (amount >= maximumAmount)
        SetEnabled(amountUp, false);
    if (amount <= kLoanFloor)
        SetEnabled(amountDown, false);
    if (term <= 1)
        SetEnabled(termDown, false);
    if (term >= maximumTerm)
        SetEnabled(termUp, false);

    char text[kFormatBufferSize];
    CreateValueText(amountText, this, CRectangulo(160, 50, 160 + 63, 50 + 15), FormatMoneyMill(text, amount));
    CreateValueText(termText, this, CRectangulo(176, 74, 176 + 28, 74 + 15), UIntToText(text, term));
    SetOpenMode(6);
    return made;
}

void CLoanApplicationDialog::PaintWindow(CPxlDrawContext& ctx)
{
    DrawPictureAtOrigin(ctx, background);
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kWhite);
    ctx.AddStyle(kAlignLeft);
    ctx.Text("AMOUNT", CRectangulo(58, 50, 113, 65), 256, 0);
    ctx.Text(LoanTermsInWeeks() ? "WEEKS" : "YEARS", CRectangulo(58, 74, 154, 90), 256, 0);
}

// The four arrow handlers differ only in what they pass to StepValue: the direction, the test
// before the step, the test after it and the pressed arrow ahead of its opposite. Swapping the
// last two would disable the wrong arrow.
int CLoanApplicationDialog::OnAmountUp(CPxlWindow&)
{
    StepValue(amount, kStep, true, amount < maximumAmount, [this](float v) { return v >= maximumAmount; }, amountUp,
              amountDown, ShowMoney(amountText));
    return 1;
}

int CLoanApplicationDialog::OnAmountDown(CPxlWindow&)
{
    StepValue(amount, kStep, false, amount > kLoanFloor, [](float v) { return v <= kLoanFloor; }, amountDown, amountUp,
              ShowMoney(amountText));
    return 1;
}

int CLoanApplicationDialog::OnTermUp(CPxlWindow&)
{
    // The step is written 1u so that it has the same type as the term; the template deduces one
    // type from both.
    StepValue(term, 1u, true, term < maximumTerm, [this](uint32_t v) { return v >= maximumTerm; }, termUp, termDown,
              [this](uint32_t v) {
        char text[16];
        termText.SetText(UIntToText(text, v), true);
    });
    return 1;
}

int CLoanApplicationDialog::OnTermDown(CPxlWindow&)
{
    StepValue(term, 1u, false, term > 1, [](uint32_t v) { return v <= 1; }, termDown, termUp,
              [this](uint32_t v) {
        char text[16];
        termText.SetText(UIntToText(text, v), true);
    });
    return 1;
}

// ---- the loans panel ----------------------------------------------------------------------

const PXLW_MSGENTRY CLoansPanel::pxlwMsgEntry[] = {
    {kNcClick, kFirstSlotId, kFirstSlotId + kSlots, PxlwOn(&CLoansPanel::OnLoanSlot)},
    {0, 0, 0, nullptr},
};
// One entry covers the ids of all the slots, so OnLoanSlot has to tell them apart by the button's
// value.
const PXLW_MSGMAP CLoansPanel::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CLoansPanel::pxlwMsgEntry};

// Builds one button per loan slot, 21 pixels apart, level with the rows that PaintWindow draws.
// The screen is kept because the handler needs its pictures and its gauge later.
int CLoansPanel::Create(CBoardScreen* parent, const CRectangulo& rect, CTeam* loanClub)
{
    const int made = CPxlDialog::Create(parent, rect, "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    if (!made)
        return 0;
    screen = parent;
    club = loanClub;
    for (int i = 0; i < kSlots; ++i) {
        CToggleButton& button = slots[i];
        const int top = 15 + 21 * i;
        CreateLabelButton(button, this, CRectangulo(375, top, 375 + 81, top + 21), "",
                          kFirstSlotId + static_cast<uint32_t>(i), parent->pictures);
        button.AddStyle(0x800);
        // The slot index travels with the button and is read back in OnLoanSlot.
        button.SetValue(static_cast<uintptr_t>(i));
        // A term still running means the slot holds a loan, so the button offers to cancel it.
        // Without a club every slot reads as free, but a click then does nothing.
        button.SetText(club && club->GetLoanTermLeft(static_cast<uint32_t>(i)) ? "CANCEL" : "APPLY FOR", false);
    }
    return made;
}

void CLoansPanel::PaintWindow(CPxlDrawContext& ctx)
{
    struct Header {
        const char* text;
        CRectangulo box;
    };
    const bool weeks = LoanTermsInWeeks();
    const Header headers[] = {
        {"N.", CRectangulo(5, 2, 21, 15)},
        {"AMOUNT", CRectangulo(32, 2, 138, 15)},
        {weeks ? "WEEK" : "YEARS", CRectangulo(148, 2, 189, 15)},
        {"TO PAY", CRectangulo(202, 2, 305, 15)},
        {"WEEK", CRectangulo(318, 2, 359, 15)},
    };
    ctx.SetFont("helncb12");
    ctx.SetColorFG(CColor(214, 246, 255));
    for (const Header& h : headers)
        ctx.Text(h.text, h.box, 256, 0);
    if (!club)
        return;
    ctx.SetColorFG(kBlack);
    const CHumanClub* human = club->humanClub;
    for (uint32_t slot = 0; slot < kSlots; ++slot) {
        const int y = 20 + 21 * static_cast<int>(slot);
        const uint32_t left = club->GetLoanTermLeft(slot);
        // The last two columns come from the human club's own figures for the current week, and
        // read zero for a club without one. The amount and the remaining term come from the team
        // itself.
        const float toPay = human ? human->GetLoanPrincipal(gWeekCounter, slot) : 0;
        const uint32_t ledgerWeeks = human ? human->GetLoanWeeks(gWeekCounter, slot) : 0;
        // One buffer serves all five columns, which works because each text is drawn before the
        // next is formatted.
        char text[kFormatBufferSize];
        ctx.Text(IntToText(text, static_cast<int32_t>(slot + 1)), CRectangulo(4, y, 17, y + 13), 256, 0);
        ctx.Text(FormatMoneyMill(text, club->GetCurrentLoan(slot)), CRectangulo(32, y, 136, y + 13), 256, 0);
        // The stored term is in weeks; in years the whole-number division drops a part year, so a
        // term shorter than a season shows 0.
        ctx.Text(UIntToText(text, weeks ? left : left / kWeeksPerSeason), CRectangulo(148, y, 189, y + 13), 256, 0);
        ctx.Text(FormatMoneyMill(text, toPay), CRectangulo(202, y, 306, y + 13), 256, 0);
        ctx.Text(UIntToText(text, ledgerWeeks), CRectangulo(318, y, 359, y + 13), 256, 0);
    }
}

// The same button takes a loan or repays one, and the club's remaining term, not the button's
// text, decides which. The text is then changed by hand to match, as it was set only at creation.
int CLoansPanel::OnLoanSlot(CPxlWindow& button)
{
    const auto slot = static_cast<uint32_t>(button.Value());
    if (!club || !screen || slot >= static_cast<uint32_t>(kSlots))
        return 1;
    if (club->GetLoanTermLeft(slot) != 0) {
        button.SetText("APPLY FOR", false);
        turnlog::RepayLoan(*club, slot);
        Invalidate(true);
        return 1;
    }
    CLoanApplicationDialog dialog;
    if (dialog.Create(screen, club, screen->pictures)) {
        // A result of 0 leaves the club and the button as they were. The dialog is closed either
        // way, and only after its amount and term have been read.
        if (dialog.RunModal(0) != 0) {
            // The term is passed on in weeks, so a choice of 2 years becomes twice
            // kWeeksPerSeason.
            turnlog::TakeLoan(*club, slot, dialog.amount,
                              LoanTermsInWeeks() ? dialog.term : dialog.term * kWeeksPerSeason);
            button.SetText("CANCEL", false);
            // The gauge belongs to the screen, so repainting this panel would not refresh it.
            screen->gauges[CBoardGauge::kBoardSupport].Invalidate(false);
        }
        dialog.Close();
    }
    Invalidate(true);
    return 1;
}

// ---- the bonus panel ----------------------------------------------------------------------

const PXLW_MSGENTRY CBoardBonusPanel::pxlwMsgEntry[] = {
    {kNcClick, kWinOkId, kWinOkId, PxlwOn(&CBoardBonusPanel::OnWinBonusOk)},
    {kNcClick, kObjectiveOkId, kObjectiveOkId, PxlwOn(&CBoardBonusPanel::OnObjectiveBonusOk)},
    {kNcClick, kWinUpId, kWinUpId, PxlwOn(&CBoardBonusPanel::OnWinBonusUp)},
    {kNcClick, kWinDownId, kWinDownId, PxlwOn(&CBoardBonusPanel::OnWinBonusDown)},
    {kNcClick, kObjectiveUpId, kObjectiveUpId, PxlwOn(&CBoardBonusPanel::OnObjectiveBonusUp)},
    {kNcClick, kObjectiveDownId, kObjectiveDownId, PxlwOn(&CBoardBonusPanel::OnObjectiveBonusDown)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CBoardBonusPanel::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CBoardBonusPanel::pxlwMsgEntry};

// Writes the league's text for the club's level, with a capital first letter and the rest in small
// letters: "AVOID THE DROP" becomes "Avoid the drop". Level 1 keeps its capitals as stored.
// Without a registry, league or text the buffer holds an empty string, and a long text is cut to
// fit.
void ObjectiveLabel(const CTeam& club, char* buffer, size_t size)
{
    if (size == 0)
        return;
    buffer[0] = 0;
    const CCompetition* league = gRegistry ? gRegistry->Find(club.leagueId) : nullptr;
    const char* text = league ? league->GetBandText(static_cast<int>(club.clubLevel)) : nullptr;
    if (!text)
        return;
    std::snprintf(buffer, size, "%s", text);
    if (club.clubLevel == 1)
        return;
    for (size_t i = 0; buffer[i]; ++i) {
        // The cast is needed because toupper and tolower are undefined for negative values, which
        // accented letters can give where char is signed.
        const auto c = static_cast<unsigned char>(buffer[i]);
        buffer[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
}

// Copies the club's two bonuses into the panel, where the arrows change them; the club sees a new
// figure only when the matching OK is pressed. Without a club the panel still counts as made but
// has no controls, and painting stops after the first label.
int CBoardBonusPanel::Create(CPxlWindow* parent, const CRectangulo& rect, CTeam* bonusClub, CBoardPictures& pictures)
{
    const int made = CPxlDialog::Create(parent, rect, "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    if (!made || !bonusClub)
        return made;
    club = bonusClub;
    objectiveBonus = club->objectiveBonus;
    winBonus = club->winBonus;

    CreateLabelButton(winOk, this, CRectangulo(315, 4, 315 + 81, 4 + 21), "OK", kWinOkId, pictures);
    CreateLabelButton(objectiveOk, this, CRectangulo(315, 29, 315 + 81, 29 + 21), "OK", kObjectiveOkId, pictures);
    CreateArrow(winUp, this, CPunto(246, 0), kWinUpId, true, pictures);
    CreateArrow(winDown, this, CPunto(112, 0), kWinDownId, false, pictures);
    CreateArrow(objectiveUp, this, CPunto(246, 25), kObjectiveUpId, true, pictures);
    CreateArrow(objectiveDown, this, CPunto(112, 25), kObjectiveDownId, false, pictures);
    char text[kFormatBufferSize];
    CreateValueText(winText, this, CRectangulo(135, 5, 135 + 115, 5 + 17), FormatMoneyMill(text, winBonus));
    if (winBonus >= kWinMaximum)
        SetEnabled(winUp, false);
    if (winBonus < kStep)
        SetEnabled(winDown, false);
    // Below a million the objective's bonus counts as none.
    if (objectiveBonus < kStep)
        objectiveBonus = 0;
    // The agreed figure that a raise is measured from. It is taken after the rounding to none
    // above, so a small stored bonus starts from 0.
    storedObjectiveBonus = objectiveBonus;
    // Nothing has been raised yet, so there is nothing to take back; the first step up frees this
    // arrow.
    SetEnabled(objectiveDown, false);
    CreateValueText(objectiveText, this, CRectangulo(135, 30, 135 + 115, 30 + 17),
                    FormatMoneyMill(text, objectiveBonus));
    return made;
}

void CBoardBonusPanel::PaintWindow(CPxlDrawContext& ctx)
{
    ctx.SetFont("helncb12");
    ctx.AddStyle(kAlignLeft);
    ctx.SetColorFG(CColor(194, 219, 255));
    ctx.Text("Win bonus", CRectangulo(6, 7, 108, 22), 256, 0);
    if (!club)
        return;
    char label[256];
    ObjectiveLabel(*club, label, sizeof label);
    ctx.Text(label, CRectangulo(6, 30, 108, 45), 256, 0);
}

// Unlike the objective's bonus, the win bonus may be lowered as well as raised, and it is stored
// without a question.
int CBoardBonusPanel::OnWinBonusOk(CPxlWindow&)
{
    if (club)
        club->winBonus = winBonus;
    return 1;
}

// Accepts only a raise of at least one step over the stored bonus. The message box must then
// answer 2; with another answer the club keeps its old bonus while the panel still shows the
// proposed one.
int CBoardBonusPanel::OnObjectiveBonusOk(CPxlWindow&)
{
    if (!club || objectiveBonus < storedObjectiveBonus + kStep)
        return 1;
    if (ShowMessage(kGameTitle, kConfirmRaise, 6, 0, 0) != 2)
        return 1;
    club->objectiveBonus = objectiveBonus;
    // The accepted figure becomes the new lower bound, so it can no longer be stepped down and a
    // further raise is measured from it.
    SetEnabled(objectiveDown, false);
    storedObjectiveBonus = objectiveBonus;
    return 1;
}

int CBoardBonusPanel::OnWinBonusUp(CPxlWindow&)
{
    StepValue(winBonus, kStep, true, winBonus < kWinMaximum, [](uint32_t v) { return v >= kWinMaximum; }, winUp, winDown,
              ShowMoney(winText));
    return 1;
}

int CBoardBonusPanel::OnWinBonusDown(CPxlWindow&)
{
    // Both tests compare with a whole step, so the unsigned value cannot wrap below zero: one and
    // a half steps go down to half a step, and there the arrow stops.
    StepValue(winBonus, kStep, false, winBonus >= kStep, [](uint32_t v) { return v < kStep; }, winDown, winUp,
              ShowMoney(winText));
    return 1;
}

// The step up also enables the down arrow, which is how a proposed raise becomes reversible before
// OK.
int CBoardBonusPanel::OnObjectiveBonusUp(CPxlWindow&)
{
    StepValue(objectiveBonus, kStep, true, objectiveBonus < kObjectiveMaximum,
              [](uint32_t v) { return v >= kObjectiveMaximum; }, objectiveUp, objectiveDown, ShowMoney(objectiveText));
    return 1;
}

int CBoardBonusPanel::OnObjectiveBonusDown(CPxlWindow&)
{
    // The lowest value that may still go down, which keeps the bonus from passing under the stored
    // one. With 3 steps stored this is 4: going from 5 to 4 leaves the arrow on, and going from 4
    // to 3 turns it off.
    const uint32_t floor = storedObjectiveBonus + kStep;
    StepValue(objectiveBonus, kStep, false, objectiveBonus >= floor, [floor](uint32_t v) { return v < floor; },
              objectiveDown, objectiveUp, ShowMoney(objectiveText));
    return 1;
}
