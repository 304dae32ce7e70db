// The card's OFFERS page: opening it, the scroll through the offers and the
// manager's answers to them.
#include "manager/app/frame/GameButtons.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"

namespace {

const CColor kOfferAnswersCaption(204, 236, 255);
constexpr int32_t kOfferAnswersPageSound = 75;

} // namespace

// When the page cannot be created the method stops before the caption, so no heading stands over
// an empty area.
int CPlayerInfoScreen::OpenPlayerOffersPage(CPxlWindow&)
{
    PlayMenuEffect(kOfferAnswersPageSound);
    ClosePages();
    if (!offersPage.Create(this, player, team->id))
        return 1;
    SetColorFG(CColor(255, 255, 255));
    SetFont("helneb11");
    pageCaption.Create(this, CRectangulo(15, 336, 488, 352), "PLAYER OFFERS", 0x820, 0, kOfferAnswersCaption, CColor(kNoColour));
    pageCaption.SetFont("helneb11");
    return 1;
}

// The answer buttons have consecutive ids from baseId, one per visible offer. With the page
// scrolled to entry 3, the button with id baseId + 1 answers entry 4.
int CPlayerInfoScreen::OfferEntryOf(const CPxlWindow& sender, uint32_t baseId) const
{
    return offersPage.CurrentEntry() + static_cast<int>(sender.CtlId() - baseId);
}

// A button beside an empty line gives an entry at or past the offer count and is ignored. The
// offer is passed on by its club's id, not its position, and the panel is repainted only when the
// turn log reports success.
void CPlayerInfoScreen::AnswerClubOffer(const CPxlWindow& sender, uint32_t baseId, bool accept)
{
    const int entry = OfferEntryOf(sender, baseId);
    if (!offersPage.Created() || entry < 0 || entry >= player->clubOffers.count || !team)
        return;
    if (turnlog::AnswerClubOffer(*team, *player, player->clubOffers.items[entry].teamId, accept))
        offersPage.panel.Invalidate(false);
}

int CPlayerInfoScreen::OnAcceptClubOffer(CPxlWindow& sender)
{
    AnswerClubOffer(sender, kAcceptClubOfferId, true);
    return 1;
}

int CPlayerInfoScreen::OnRefuseClubOffer(CPxlWindow& sender)
{
    // The scroll bar shares the id: only the button refuses.
    if (&sender != &offersPage.scrollBar)
        AnswerClubOffer(sender, kRefuseClubOfferId, false);
    return 1;
}

// A loan answer needs no entry, because it works on the player himself and not on a line of the
// club offers.
int CPlayerInfoScreen::OnAcceptLoanOffer(CPxlWindow&)
{
    if (offersPage.Created())
        AcceptLoanOffer(*player);
    return 1;
}

int CPlayerInfoScreen::OnRefuseLoanOffer(CPxlWindow&)
{
    if (offersPage.Created())
        RefuseLoanOffer(*player);
    return 1;
}

int CPlayerInfoScreen::OnOfferScroll(CPxlWindow&)
{
    if (offersPage.Created())
        offersPage.ShowOffer(offersPage.CurrentEntry());
    return 1;
}
