/*
 * Turns a filled-in contract page into an offer: it reads the page, tests the terms against squad,
 * foreigner, market, money and board limits, and writes the offer to the turn log if none is
 * broken. The first broken limit returns its text and nothing is logged. Three routes lead to the
 * log: a renewal, an immediate signing that may carry a fee, and the remaining signings, which
 * skip the money tests.
 */
#include "manager/screens/transfers/offers/OfferSubmission.h"

#include <algorithm>
#include <cstdio>

#include "manager/app/savegame/TurnLog.h"
#include "manager/club/Contract.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/MarketList.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/transfers/offers/ContractPages.h"

namespace {

// The board lets the squad grow no further than this.
constexpr uint32_t kLargestSquad = 30;
constexpr double kHouseAndCarCost = 200000000.0;
// Over a fixed club fee the board allows this much more.
constexpr double kClubFeeAllowance = 50000000.0;
constexpr double kClubFeeFactor = 1.8;
constexpr double kSeasonBudgetShare = 0.1;

COfferResult Refusal(const char* text) { return {EOfferOutcome::Refused, text}; }

// The managed club's league when it counts the player as a foreigner.
const CCompetition* ForeignLeague(const CTeam& managed, const CPlayer& player)
{
    uint32_t key = managed.leagueId;
    const CCompetition* league = gRegistry ? gRegistry->Find(key) : nullptr;
    return league && league->IsForeignNationality(player.nationality) ? league : nullptr;
}

double TransferBudget(const CTeam& team, uint32_t week)
{
    const CFinanceWeek* w = team.GetFinanceWeek(week);
    // A week without a record counts as a budget of 0; for the current week that brings the
    // board's cap down to 0.
    return w ? w->transferBudget : 0.0;
}

// The most the board lets the club bid for the player.
double BoardCap(const CTeam& managed, const CPlayer& player)
{
    double limit;
    // A fixed fee of 300 million allows 350. Otherwise the larger figure counts: a computed fee of
    // 100 million gives 180, a tenth of a week 0 budget of 2000 million gives 200, so 200. This
    // week's budget then caps either result.
    if (player.contract.clauseFlags & kClauseBuyOut)
        limit = player.contract.clubFee + kClubFeeAllowance;
    else
        limit = std::max(kClubFeeFactor * ClubFee(managed.clubLevel, player.SumFirstFourAttributes() / 4,
                                                  player.GetAge()),
                         kSeasonBudgetShare * TransferBudget(managed, 0));
    return std::min(TransferBudget(managed, gWeekCounter), limit);
}

bool TooManyNegotiations(const CTeam& managed, const CPlayer& player)
{
    // A player already in negotiation takes up no new place, so a further offer to him passes even
    // at the limit.
    return managed.CountThreads() >= kMaxNegotiations && !managed.FindThread(player.id);
}

std::string NegotiationLimitText()
{
    char text[128];
    std::snprintf(text, sizeof text, "The Directors will only let you make %u offer%s\nto sign a player.",
                  kMaxNegotiations, "s");
    return text;
}

} // namespace

COfferResult SubmitOffer(CContractPage& page, bool transfer, CTeam& managed, bool youthPlayer, bool offerFlag,
                         uint8_t contractKnown)
{
    CPlayer& player = *page.player;
    CContractTerms& terms = page.terms;
    // The cast is unchecked, so transfer may be true only when the page really is a
    // CTransferOfferPage.
    auto* offerPage = transfer ? static_cast<CTransferOfferPage*>(&page) : nullptr;
    if (offerPage)
        offerPage->feeOffer.fee = static_cast<float>(offerPage->feePanel.GetMoneyValue());
    // terms refers to the page's own record, so this has to run before the flags and status are
    // used below.
    page.ReadTerms();

    const bool renewal = player.contract.teamId == managed.id;
    if (!renewal && managed.CountContractedPlayers() >= kLargestSquad)
        return Refusal("The board have vetoed the transfer due to the size of the squad at present.");
    if (player.pendingOffer && player.pendingOffer->contract.teamId == managed.id)
        return Refusal(player.pendingOffer->completesAtOnce
                           ? "The player has now signed the contract for your team."
                           : "The player has now signed the contract for your team\nfor next season.");
    // The bit is cleared first, so it reflects these two arguments and not what the page held.
    terms.clauseFlags = static_cast<uint8_t>((terms.clauseFlags & ~0x40) | (offerFlag || youthPlayer ? 0x40 : 0));

    const CCompetition* foreignLeague = ForeignLeague(managed, player);
    const int foreigners = foreignLeague ? static_cast<int>(managed.CountForeignPlayers(*foreignLeague)) : 0;
    if (renewal) {
        // A renewal is refused above the limit, a new signing already at it: with 3 allowed and 3
        // counted, the renewal passes and the signing fails.
        if (foreignLeague && foreigners > foreignLeague->GetNonEuSigningLimit())
            return Refusal(foreignLeague->GetNonEuSigningMessage());
        turnlog::MakeOffer(managed, player, &terms, nullptr, contractKnown);
        return {EOfferOutcome::Renewed, "The offer has been made."};
    }

    const bool immediate = (terms.status & kTermsClubConsent) != 0;
    if (!youthPlayer && immediate && gTransferWindowClosed)
        return Refusal("The transfer market is closed.\nYou cannot sign anyone until next season.");
    if (foreignLeague && foreigners >= foreignLeague->GetNonEuSigningLimit())
        return Refusal(foreignLeague->GetNonEuSigningMessage());

    if (immediate && player.teamId < kFreeTransferTeamId) {
        const double fee = offerPage ? offerPage->feeOffer.fee : 0.0;
        const double extra = (terms.clauseFlags & kClauseHouseAndCar) ? kHouseAndCarCost : 0.0;
        // House and car weigh on the balance but not on the board's cap: a fee of 150 million with
        // them needs 350 million this week.
        if (fee + extra > managed.GetWeekBalance(gWeekCounter))
            return Refusal("You do not have enough money to make this offer.");
        if (fee > BoardCap(managed, player))
            return Refusal("The board have vetoed the transfer due to the cost.");
        if (TooManyNegotiations(managed, player))
            return {EOfferOutcome::Refused, NegotiationLimitText()};
        // Left until the last refusal is past, so a refused offer does not change the exchange
        // players on the page.
        if (offerPage)
            offerPage->DropUnfitExchanges();
        turnlog::MakeOffer(managed, player, &terms, offerPage ? &offerPage->feeOffer : nullptr, contractKnown);
        return {EOfferOutcome::Filed, ""};
    }

    if (TooManyNegotiations(managed, player))
        return {EOfferOutcome::Refused, NegotiationLimitText()};
    // No fee goes with this route; the flag is set when the terms are not immediate and this club
    // already has an offer in for the player.
    const bool dropFee = !immediate && player.FindPlayerOffer(managed.id);
    turnlog::MakeOffer(managed, player, &terms, nullptr, contractKnown, dropFee);
    return {EOfferOutcome::Filed, ""};
}
