/*
 * Decides whether the managed club may ask for a player on loan, gets the number of weeks where
 * one is needed and records the request in the turn log. The card's handler drives this: the
 * limits are checked first, a refusal ends in a message box, and a length is asked for where the
 * checked club's country calls for one. The weeks dialog keeps its number within fixed limits and
 * ends its modal run with it, 0 standing for no choice.
 */
#include "manager/screens/transfers/offers/LoanRequest.h"

#include <algorithm>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/app/frame/StaffDialogs.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

// The refusal text below spells this number out, so the two have to change together.
constexpr uint32_t kMostThreads = 4;
constexpr uint32_t kMostLoanedIn = 4;
constexpr uint32_t kLoanRequestBack = 900;
const CColor kLoanRequestButtonText(255, 223, 0);

// A macro because the file names below are joined to it as adjacent string literals, which a
// constant would not allow.
#define FLECHAS "Graficos\\botones\\Flechas\\"

} // namespace

// The limits are tried in a fixed order and the first one broken supplies the text. The
// negotiation count is taken from the managed club even for a request on the linked club's behalf;
// loans and foreigners are counted on the club in checked.
CLoanCheck CheckLoanRequest(const CPlayer& player, CTeam& managed, bool forLinkedClub)
{
    CLoanCheck check = {nullptr, &managed};
    if (managed.CountThreads() >= kMostThreads) {
        check.refusal = "The Directors will only let you make 4 offers\nto sign a player.";
        return check;
    }
    // Without a linked club the check stays on the managed club, so checked is never null.
    if (forLinkedClub)
        if (CTeam* linked = managed.GetRival())
            check.checked = linked;
    CTeam& t = *check.checked;
    if (t.CountLoanedInPlayers() >= kMostLoanedIn) {
        check.refusal = "You cannot loan any more players this season.";
        return check;
    }
    uint32_t key = t.leagueId;
    // With no registry, or no league under this key, the foreigner rule is skipped and the request
    // passes.
    const CCompetition* league = gRegistry ? gRegistry->Find(key) : nullptr;
    // The first nationality alone decides here.
    if (league && league->IsForeignNationality(player.nationality)) {
        // The player would be one more, so a full quota already refuses: with a limit of 3, two
        // foreigners pass and three do not. A limit of 0 refuses at any count and has its own
        // text.
        const int limit = league->GetNonEuSigningLimit();
        if (limit <= static_cast<int>(t.CountForeignPlayers(*league)))
            check.refusal = limit == 0 ? "You are unable to have foreign players in the squad."
                                       : "There is no room available for more foreigners in the squad.";
    }
    return check;
}

// ---- CLoanDialog ----------------------------------------------------------------------------

const PXLW_MSGENTRY CLoanDialog::pxlwMsgEntry[] = {
    {kNcClick, kFewerId, kFewerId, PxlwOn(&CLoanDialog::OnFewerWeeks)},
    {kNcClick, kMoreId, kMoreId, PxlwOn(&CLoanDialog::OnMoreWeeks)},
    {kNcClick, kOkId, kOkId, PxlwOn(&CLoanDialog::OnOk)},
    {kNcClick, kCancelId, kCancelId, PxlwOn(&CLoanDialog::OnCancel)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CLoanDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CLoanDialog::pxlwMsgEntry};

bool CLoanDialog::Create(CPxlWindow* parent, uint32_t shownWeeks)
{
    // The background is the one picture that must load, because its size gives the dialog's; the
    // arrows and buttons have fallback sizes.
    if (!parent || !LoadPicture(background, "Graficos\\FICHAJ\\ventana_cesion_fondo.jpg"))
        return false;
    const int w = background.Width(), h = background.Height();
    // Leaves equal margins: a background 320 wide in a parent 800 wide starts at x 240.
    const int x = (parent->Width() - w) / 2, y = (parent->Height() - h) / 2;
    if (!CPxlDialog::Create(parent, CRectangulo(x, y, x + w, y + h), "", 0x800, 0, kWhite, CColor(kNoColour)))
        return false;
    LoadPicture(leftOn, FLECHAS "fle_izq_on.bmp");
    LoadMask(leftOnMask, FLECHAS "fle_izq_on_alpha.bmp");
    LoadPicture(leftOff, FLECHAS "fle_izq_off.bmp");
    LoadMask(leftOffMask, FLECHAS "fle_izq_off_alpha.bmp");
    LoadPicture(rightOn, FLECHAS "fle_der_on.bmp");
    LoadMask(rightOnMask, FLECHAS "fle_der_on_alpha.bmp");
    LoadPicture(rightOff, FLECHAS "fle_der_off.bmp");
    LoadMask(rightOffMask, FLECHAS "fle_der_off_alpha.bmp");
    LoadGeneralButtonFaces(buttonOn, buttonOff, buttonOnMask, buttonOffMask);

    // Each arrow handler tests one limit, so the start value has to lie in range already: 0
    // becomes 4 and 20 becomes 12.
    weeks = std::clamp(shownWeeks, kFewestWeeks, kMostWeeks);
    char text[kFormatBufferSize];
    weeksLabel.Create(this, CRectangulo(130, 62, 130 + 66, 62 + 14), UIntToText(text, weeks), 0x800, 0, kWhite,
                      CColor(kNoColour));
    weeksLabel.SetFont("helncb12");
    struct Arrow {
        CPxlButtonControl& button;
        CPunto at;
        uint32_t id;
        CPxlSurface &on, &onMask, &off, &offMask;
    };
    for (const Arrow& a : {Arrow{fewerArrow, CPunto(100, 58), kFewerId, leftOn, leftOnMask, leftOff, leftOffMask},
                           Arrow{moreArrow, CPunto(200, 58), kMoreId, rightOn, rightOnMask, rightOff, rightOffMask}}) {
        const int aw = a.on.Created() ? a.on.Width() : 31, ah = a.on.Created() ? a.on.Height() : 31;
        a.button.Create(this, CRectangulo(a.at.x, a.at.y, a.at.x + aw, a.at.y + ah), "", 0x800, a.id,
                        CColor(kNoColour), CColor(kNoColour));
        a.button.SetImage(a.off, a.offMask, 0, 0, 50, 0);
        a.button.SetImage(a.on, a.onMask, 2, 0, 50, 0);
    }
    const int bw = buttonOn.Created() ? buttonOn.Width() : 95, bh = buttonOn.Created() ? buttonOn.Height() : 34;
    struct Button {
        CIconButton& button;
        CPunto at;
        const char* text;
        uint32_t id;
    };
    for (const Button& b : {Button{cancelButton, CPunto(60, 100), "CANCEL", kCancelId},
                            Button{okButton, CPunto(180, 100), "OK", kOkId}}) {
        b.button.Create(this, CRectangulo(b.at.x, b.at.y, b.at.x + bw, b.at.y + bh), b.text, 0x800, b.id, kLoanRequestButtonText,
                        kBlack);
        b.button.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
        HearOverPlate(b.button, buttonOffMask);
        b.button.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
    }
    AddAccelerator(kPxlKeyEnter, kOkId);
    AddAccelerator(kPxlKeyEscape, kCancelId);
    return true;
}

void CLoanDialog::PaintWindow(CPxlDrawContext& ctx)
{
    if (background.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, background.Width(), background.Height()), background, CPunto(0, 0), 256);
    ctx.SetColorFG(kWhite);
    ctx.SetFont("helneb15");
    ctx.Text("LOAN", CRectangulo(34, 12, 290, 26), 256, 0);
    ctx.SetFont("helncb12");
    ctx.Text("NUMBER OF WEEKS OF LOAN", CRectangulo(53, 42, 269, 59), 256, 0);
}

void CLoanDialog::ShowWeeks()
{
    char text[kFormatBufferSize];
    weeksLabel.SetText(UIntToText(text, weeks), true);
}

int CLoanDialog::OnFewerWeeks(CPxlWindow&)
{
    // At 4 the click is consumed without a change, which also keeps the unsigned count from
    // wrapping below 0.
    if (weeks > kFewestWeeks) {
        --weeks;
        ShowWeeks();
    }
    return 1;
}

int CLoanDialog::OnMoreWeeks(CPxlWindow&)
{
    if (weeks < kMostWeeks) {
        ++weeks;
        ShowWeeks();
    }
    return 1;
}

int CLoanDialog::OnOk(CPxlWindow&)
{
    // The count is at least 4 here, so a result of 0 can stand for a cancelled dialog.
    EndModal(weeks);
    return 1;
}

int CLoanDialog::OnCancel(CPxlWindow&)
{
    EndModal(0);
    return 1;
}

uint32_t RunLoanWeeksDialog(CPxlWindow* parent)
{
    CLoanDialog dialog;
    return dialog.Create(parent) ? dialog.RunModal(0) : 0;
}

// ---- the card's LOAN PLAYER -------------------------------------------------------------------

int CPlayerInfoScreen::OnLoanPlayer(CPxlWindow&)
{
    const bool forLinkedClub = gPlayerInfoHandOver.flags[2] != 0;
    const CLoanCheck check = CheckLoanRequest(*player, *team, forLinkedClub);
    if (check.refusal) {
        ShowMessage(kGameTitle, check.refusal, 1, 0, 0);
        return 1;
    }
    uint32_t weeks = kNoLoanWeeks;
    // The country of the checked club decides, so a request for a linked club follows that club's
    // country. Elsewhere the 255 set above is recorded.
    if (check.checked->leagueCountry == kLoanWeeksCountry) {
        weeks = RunLoanDialog(this);
        // Cancelling leaves the card open with nothing recorded.
        if (weeks == 0)
            return 1;
    }
    turnlog::AskForLoan(*team, *player, static_cast<uint8_t>(weeks), forLinkedClub);
    EndModal(kLoanRequestBack);
    return 1;
}

#undef FLECHAS
