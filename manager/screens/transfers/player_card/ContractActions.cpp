// The card's contract pages: opening the renewal or transfer offer page,
// the handlers of their controls, the choice of the exchange players and
// the submission of the offer.
#include "manager/app/frame/GameButtons.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/transfers/offers/ExchangePlayerDialog.h"
#include "manager/screens/transfers/offers/OfferSubmission.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"
#include "pxlkit/core/NewOrThrow.h"

#include <memory>

namespace {

const CColor kCaption(204, 236, 255);
constexpr int32_t kPageSound = 75;
constexpr uint32_t kContractActionsBack = 900;
constexpr uint32_t kConfirmCloseMs = 3000;
const CRectangulo kRenewalRect(6, 352, 640, 550);
const CRectangulo kOfferRect(6, 352, 640, 556);
const CRectangulo kPageCaptionRect(15, 336, 488, 352);

} // namespace

// The caption strip ends at y 352, where both contract pages begin, so it sits directly above
// whichever page is open.
void CPlayerInfoScreen::ShowPageCaption(const char* text)
{
    SetColorFG(kCaption);
    pageCaption.Create(this, kPageCaptionRect, text, 0x820, 0, kCaption, CColor(kNoColour));
    pageCaption.SetFont("helcb11");
}

// Pages already open are closed first, since the renewal and offer pages fill almost the same
// rectangle and TermsPage relies on at most one of them being open. The caption appears only when
// the page could be created.
int CPlayerInfoScreen::OpenContractPage(CPxlWindow&)
{
    PlayMenuEffect(kPageSound);
    ClosePages();
    // The club holding the contract decides the page: the manager's own player gets the renewal,
    // and a player of any other club the transfer offer.
    if (player->contract.teamId == team->id) {
        if (renewalPage.Create(this, kRenewalRect, player, team, false))
            ShowPageCaption("RENEW");
    } else if (offerPage.Create(this, kOfferRect, player, team, gPlayerInfoHandOver.flags[1] == 0)) {
        ShowPageCaption("PLAYER OFFER");
    }
    return 1;
}

// Lets the year and incorporation handlers serve both pages without asking which is open. The
// offer page wins when it exists; otherwise the renewal page is returned, whether it is open or
// not.
CContractPage& CPlayerInfoScreen::TermsPage()
{
    return offerPage.Created() ? static_cast<CContractPage&>(offerPage) : renewalPage;
}

int CPlayerInfoScreen::OnMoreYears(CPxlWindow&)
{
    TermsPage().MoreYears();
    return 1;
}

int CPlayerInfoScreen::OnFewerYears(CPxlWindow&)
{
    TermsPage().FewerYears();
    return 1;
}

int CPlayerInfoScreen::OnIncorporationImmediate(CPxlWindow&)
{
    TermsPage().SetImmediate(true);
    return 1;
}

int CPlayerInfoScreen::OnIncorporationAtContractEnd(CPxlWindow&)
{
    TermsPage().SetImmediate(false);
    return 1;
}

int CPlayerInfoScreen::OnBonusBox(CPxlWindow& sender)
{
    // A negative index means that the box is not on the renewal page, so it must be the offer
    // page's. The index is then asked again from the page that was picked.
    CContractPage& page = renewalPage.BonusIndexOf(sender) >= 0 ? renewalPage : static_cast<CContractPage&>(offerPage);
    page.BonusBoxChanged(page.BonusIndexOf(sender));
    return 1;
}

int CPlayerInfoScreen::OnExchangePlayer1(CPxlWindow&)
{
    ChooseExchangePlayer(0);
    return 1;
}

int CPlayerInfoScreen::OnExchangePlayer2(CPxlWindow&)
{
    ChooseExchangePlayer(1);
    return 1;
}

// slot is 0 or 1, and 1 - slot names the other one. Both current choices go to the dialog, along
// with the seller's league and whether a foreigner may be picked.
void CPlayerInfoScreen::ChooseExchangePlayer(int slot)
{
    if (!offerPage.Created())
        return;
    // The selling club has room for a foreigner unless its league is known
    // and full.
    bool foreignersAllowed = true;
    uint32_t leagueId = 0;
    if (const CTeam* seller = gTeamTable.FindById(player->teamId)) {
        leagueId = seller->leagueId;
        uint32_t key = leagueId;
        // The count must be below the limit: with a limit of 3, a seller with 2 foreigners can
        // take another and one with 3 cannot. Without a registry or a known league the answer
        // stays true.
        if (const CCompetition* league = gRegistry ? gRegistry->Find(key) : nullptr)
            foreignersAllowed =
                static_cast<int>(seller->CountForeignPlayers(*league)) < league->GetNonEuSigningLimit();
    }
    const uint32_t current = offerPage.ExchangeId(slot);
    const uint32_t other = offerPage.ExchangeId(1 - slot);
    std::unique_ptr<CExchangePlayerDialog> dialog(NewOrThrow<CExchangePlayerDialog>());
    uint32_t chosen = 0;
    if (dialog->Create(Parent(), team, current, other, foreignersAllowed, leagueId))
        chosen = dialog->RunModal(0);
    // The dialog is destroyed before the offer page is changed, so its window is gone by the time
    // the page shows the choice.
    dialog.reset();
    offerPage.SetExchange(slot, chosen);
}

int CPlayerInfoScreen::OnSubmitOffer(CPxlWindow& sender)
{
    // The button's own value tells the pages apart: nonzero for the transfer offer, 0 for the
    // renewal.
    const bool transfer = sender.Value() != 0;
    CContractPage& page = transfer ? static_cast<CContractPage&>(offerPage) : renewalPage;
    if (!page.Created())
        return 1;
    const COfferResult result = SubmitOffer(page, transfer, *team, youthPlayer, gPlayerInfoHandOver.flags[2] != 0,
                                            gPlayerInfoHandOver.flags[1]);
    // Only a filed bid ends the card, and it does so without a message. After a refusal or a
    // renewal the page stays open, so the manager can change the terms and submit again.
    switch (result.outcome) {
    case EOfferOutcome::Refused: ShowMessage(kGameTitle, result.message.c_str(), 1, 0, 0); break;
    case EOfferOutcome::Renewed: ShowMessage(kGameTitle, result.message.c_str(), 1, kConfirmCloseMs, 1); break;
    case EOfferOutcome::Filed: EndModal(kContractActionsBack); break;
    }
    return 1;
}
