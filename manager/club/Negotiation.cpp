// The weekly negotiation of every approach: answers of clubs and players,
// counter-proposals for human buyers, conclusion and completion of moves.
#include "manager/club/Negotiation.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "manager/club/ClubRecords.h"
#include "manager/club/Contract.h"
#include "manager/club/Correspondence.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/club/ListSnapshot.h"
#include "manager/club/MarketList.h"
#include "manager/club/PressPool.h"
#include "manager/club/TeamSteps.h"
#include "manager/club/TransferLog.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"

namespace {

// Both parts of an approach share the terms' status bits.
constexpr uint8_t kValid = kTermsValid;
constexpr uint8_t kAnswered = kTermsAnswered;
constexpr uint8_t kAccepted = kTermsAccepted;
// The longest contract a player asks for himself; offers already at four years or more skip the
// search for a longer one.
constexpr uint32_t kLongestCounterYears = 4;
constexpr float kHouseAndCarBonus = 50000000.0f;
// SignPlayer compares this with the squad before the newcomer joins, so the message comes when 25
// players are already there.
constexpr uint32_t kCrowdedSquad = 24;
constexpr int kTransferRatingComponent = 7;

// Confidence changes of a human seller by the fee received: {below, directors, supporters}.
// A fee of exactly a bracket's bound belongs to the higher bracket.
struct CFeeBracket {
    // Exclusive upper bound of the bracket, so the rows must rise in this order for the search in
    // SignPlayer to find the right one.
    float below;
    int32_t directors;
    int32_t supporters;
};
// A fee of 250,000,000 falls in the second row: the directors gain 8 and the supporters lose 4.
// The last bound is close to the largest float, which ends the search for any normal fee.
constexpr CFeeBracket kSaleConfidence[] = {
    {100000000.0f, 5, -3},
    {1000000000.0f, 8, -4},
    {3.4e38f, 10, -5},
};

// Counter-proposal messages: {transfer, renewal}.
struct CCounterIds {
    uint32_t transfer;
    uint32_t renewal;
};
constexpr CCounterIds kMoreYears = {1454, 1467};
constexpr CCounterIds kFewerYears = {1457, 1468};
constexpr CCounterIds kHigherWage = {1453, 1466};
constexpr CCounterIds kMuchHigherWage = {1452, 1465};
constexpr CCounterIds kFreeIfRelegated = {1460, 1469};
constexpr CCounterIds kBuyOutNamed = {1451, 1464};
constexpr CCounterIds kBuyOutTooHigh = {1450, 1463};

// Null when there is no registry or the club has no league. CheckValidity then skips the limit on
// foreigners.
CCompetition* LeagueCompetition(const CTeam& team)
{
    return gRegistry && team.leagueId != kNoLeague ? gRegistry->Find(team.leagueId) : nullptr;
}

} // namespace

// The other club's league is used only when this one is outside the leagues and another club is
// given.
uint32_t PressCompetition(const CTeam& team, const CTeam* other)
{
    if (team.inLeague || !other)
        return team.leagueId;
    return other->leagueId;
}

void AddPress(uint32_t competition, uint32_t kind, uint32_t team1, uint32_t team2, uint32_t player, float value,
              uint32_t a)
{
    // Without a press pool the event is dropped.
    if (gPressPool)
        gPressPool->AddEvent(competition, kind, team1, team2, player, value, a, 0);
}

void PostTo(CTeam* team, uint32_t messageId, uint32_t player, uint32_t other)
{
    // Null and computer-run clubs are passed over, so callers can hand in the result of a table
    // lookup without testing it.
    if (!team || !team->IsHumanManaged())
        return;
    CManagerMessage m;
    m.Set(messageId, player, other);
    team->PostMessage(m);
}

namespace {

CManagerMessage Message(uint32_t id, uint32_t player, uint32_t team)
{
    CManagerMessage m;
    m.Set(id, player, team);
    return m;
}

// A message that names an amount in whole millions and as money text.
CManagerMessage MoneyMessage(uint32_t id, uint32_t player, uint32_t team, double amount)
{
    char money[kFormatBufferSize];
    FormatMoneyMillions(money, amount);
    CManagerMessage m;
    // The number drops the part below a million while the text is formatted from the full amount:
    // 2,750,000 gives 2.
    m.Set(id, player, team, static_cast<uint32_t>(amount / 1000000.0), money, nullptr);
    return m;
}

// All three fields are cleared together, because ApproachBits counts a player as having business
// while any of them is non-zero.
void ClearLoanRequest(CPlayer& player)
{
    player.approachTeam = 0;
    player.approachValue = 0;
    player.approachFlags = 0;
}

// The member pointer chooses which field of this week's finances gets the player; without a record
// for the week nothing is stored.
void SetLastPlayer(CTeam& team, uint16_t CFinanceWeek::*field, uint32_t playerId)
{
    if (CFinanceWeek* week = team.GetFinanceWeek(gWeekCounter))
        week->*field = static_cast<uint16_t>(playerId);
}

void ChangeTransferBudget(CTeam& team, float delta)
{
    // The change is added to the budget in this week's record, so a positive delta raises it and a
    // negative one lowers it.
    if (const CFinanceWeek* week = team.GetFinanceWeek(gWeekCounter))
        team.SetTransferBudget(week->transferBudget + delta);
}

// The seller's side of a fee.
void ReceiveFee(CTeam& team, float fee, uint32_t playerId)
{
    // A computer-run club has its cash changed directly. A human one has the fee booked, and the
    // player noted in the week's finances.
    if (!team.IsHumanManaged()) {
        team.AddCash(fee);
        return;
    }
    team.BookTransferFeeReceived(fee);
    SetLastPlayer(team, &CFinanceWeek::lastPlayerSold, playerId);
}

void PayFee(CTeam& team, float fee, uint32_t playerId)
{
    if (!team.IsHumanManaged()) {
        team.AddCash(-fee);
        return;
    }
    team.BookTransferFeePaid(fee);
    SetLastPlayer(team, &CFinanceWeek::lastPlayerBought, playerId);
}

// The state of one player's weekly round, shared by all the clubs that bid for him.
// NegotiateTransfer creates it and calls Round for each entry; Round lets the club answer first
// and the player second.
struct CNegotiation {
    CPlayer& player;
    CTeam& holder;
    uint32_t ownPlayers;
    uint32_t curClub;
    // Starts as the holder's level, but for a free player AnswerPlayerPart replaces it with the
    // level of the club he answers.
    uint32_t sellerLevel;
    uint32_t quality;
    uint32_t age;
    // What his market wage is: worked out when first asked, as most rounds
    // value no terms.
    mutable float marketWage = 0;
    mutable bool marketWageKnown = false;
    // What the terms must be worth to him: worked out when first asked, as
    // most weeks' rounds never get that far (a free player's at once, since
    // his draws its contract).
    mutable float required = 0;
    mutable bool requiredKnown = false;

    float MarketWage() const
    {
        if (!marketWageKnown) {
            marketWage = player.GetMarketWage();
            marketWageKnown = true;
        }
        return marketWage;
    }

    // The figure depends on sellerLevel at the first call and is then kept, so a change of that
    // level has to recompute it, as AnswerPlayerPart does.
    float Required() const
    {
        if (!requiredKnown) {
            required = player.RequiredTermsValue(sellerLevel, MarketWage());
            requiredKnown = true;
        }
        return required;
    }

    float Value(const CContractTerms& terms, const CTeam& offerTeam, bool renewal) const
    {
        float v = player.contract.TermsValue(sellerLevel, MarketWage(), offerTeam.clubLevel, terms);
        if (renewal) {
            const uint32_t happiness = player.GetHappiness();
            // Happiness scales what a renewal is worth to him: 70 leaves the value unchanged (4900
            // / 4900), 50 about halves it and 100 about doubles it.
            v = static_cast<float>(v * (happiness * happiness) / 4900.0);
        }
        return v;
    }

    // Returns the id of the message that explains why the move cannot go on, or 0 when it can. The
    // first reason found wins.
    uint32_t CheckValidity(const CTeam& offerTeam, bool renewal) const
    {
        // A player whose next move or renewal is already settled takes no further offer, not even
        // from his own club.
        if (player.pendingOffer)
            return 1099;
        // Stops a sale that would shrink a squad already at the minimum. Renewals do not shrink
        // it, and youth players pass because their caller gives a count of 255.
        if (ownPlayers <= kSmallestSellingSquad && !renewal && curClub < kFirstNationalTeamId)
            return 1169;
        const uint32_t years = renewal ? player.contract.yearsLeft : 0;
        // For a renewal the years still to run are added to his age: at 33 with two years left he
        // counts as 35. A transfer looks at his present age only.
        if (!optFixedAges && age + years > player.GetRetirementAge())
            return 1168;
        if (!renewal) {
            CCompetition* league = LeagueCompetition(offerTeam);
            // The limit is tested against foreigners already among the buyer's starters, so at a
            // limit of 3 with three of them a further foreigner is refused.
            if (league && player.IsForeignerFor(*league) &&
                static_cast<int>(offerTeam.CountForeignStarters()) >= league->GetNonEuSigningLimit())
                return 1197;
        }
        return 0;
    }

    void AnswerClubPart(const CContractTerms& terms, CClubOffer& fee, CTeam& offerTeam, bool renewal)
    {
        // Counted even in weeks when the club gives no answer, as NegotiateTransfer wants a second
        // round before a transfer can conclude.
        ++fee.round;
        const bool buyOutReached =
            (player.contract.clauseFlags & kClauseBuyOut) && player.contract.clubFee <= fee.fee;
        // The club has no say in these cases, so its part is agreed at once: a renewal, terms that
        // need no club consent, a fee that reaches the buy-out clause, or a holder with an id from
        // kFirstNationalTeamId up.
        if (renewal || !(terms.status & kTermsClubConsent) || buyOutReached || curClub >= kFirstNationalTeamId) {
            fee.status |= kAnswered | kAccepted;
            return;
        }
        // A human seller answers through AnswerClubOffer instead, and an offer already answered
        // keeps its answer.
        if (holder.IsHumanManaged() || (fee.status & kAnswered))
            return;
        // The chance follows the rounds of the player's terms, not those of the fee. A failed draw
        // leaves the offer unanswered for another round.
        if (RandomBelow(100) >= AnswerChance(terms.round))
            return;
        fee.status |= kAnswered;
        const float x = fee.ValueExchangePlayers(holder, player);
        // The entry was valid when Round called this, so the test matters only if valuing the
        // exchange players changed that. The offer then stays answered, without acceptance or
        // message.
        if (!(fee.status & kValid))
            return;
        const float v = holder.ValuePlayer(player);
        uint32_t message;
        // With the player valued at 100, an offer worth 95 is accepted, 90 gets message 1120 and
        // 80 a plain refusal. Message 1120 is the one that answer 1224 in ActOnAnswer can still
        // turn into an acceptance.
        if (x >= 0.95f * v) {
            fee.status |= kAccepted;
            message = 1098;
        } else if (x >= 0.85f * v) {
            message = 1120;
        } else {
            message = v < player.contract.clubFee || player.IsTransferListed() ? 1121 : 1119;
        }
        offerTeam.AddToThread(player.id, Message(message, player.id, curClub), true);
    }

    // What the player says to terms that fall short, for a human club.
    CManagerMessage CounterProposal(const CContractTerms& terms, const CTeam& offerTeam, bool renewal) const
    {
        // The proposals are tried in a fixed order: more years, fewer years, then more wage. The
        // first that would satisfy him is sent, so he names one change at a time.
        CContractTerms c = terms;
        auto reaches = [&](uint8_t years) {
            c.years = years;
            if (years > 1)
                c.matchesToRenewal = 0;
            return Value(c, offerTeam, renewal) >= Required();
        };
        auto pick = [renewal](const CCounterIds& ids) { return renewal ? ids.renewal : ids.transfer; };
        for (uint32_t y = terms.years + 1u; y <= kLongestCounterYears; ++y)
            if (reaches(static_cast<uint8_t>(y)))
                return Moneyless(pick(kMoreYears), y);
        // The counter is signed so that the loop can pass zero and end; with an unsigned one the
        // test would always hold.
        for (int y = static_cast<int>(terms.years) - 1; y >= 0; --y)
            if (reaches(static_cast<uint8_t>(y)))
                return Moneyless(pick(kFewerYears), static_cast<uint32_t>(y));
        const struct { double factor; bool relegation; CCounterIds ids; } wageSteps[] = {
            {1.1, false, kHigherWage}, {1.375, false, kMuchHigherWage}, {1.375, true, kFreeIfRelegated}};
        for (const auto& step : wageSteps) {
            // Each step starts from the offered terms, so the factors do not add up: a wage of
            // 10,000,000 is tried at 11,000,000, then at 13,750,000, then at 13,750,000 again with
            // the relegation clause.
            c = terms;
            c.yearlyWage = static_cast<float>(terms.yearlyWage * step.factor);
            if (step.relegation)
                c.clauseFlags |= kClauseFreeIfRelegated;
            if (c.years > 1)
                c.matchesToRenewal = 0;
            if (Value(c, offerTeam, renewal) >= Required())
                return MoneyMessage(pick(step.ids), player.id, curClub, c.yearlyWage);
        }
        // No single change was enough, so from here on the message only gives a reason for the
        // refusal. The tests run in order and the first that fits decides.
        if (renewal)
            return Message(1022, player.id, curClub);
        if (player.GetHappiness() > 85 && curClub < kFreeTransferTeamId)
            return Message(6017, player.id, curClub);
        // The bidding club's level must be at least four above the seller's to get past this
        // reason: with a seller at 3, a bidder at 6 stops here and one at 7 goes on.
        if (sellerLevel + 4 > offerTeam.clubLevel)
            return Message(6015, player.id, curClub);
        const CTeam* club = gTeamTable.FindById(curClub);
        if (club && club->country == offerTeam.country)
            return Message(6014, player.id, curClub);
        const CCompetition* league = LeagueCompetition(offerTeam);
        CManagerMessage m;
        // The message names the buyer's league, or carries no text when the buyer has none.
        m.Set(6001, player.id, curClub, 0, league ? league->GetNameText() : nullptr, nullptr);
        return m;
    }

    CManagerMessage Moneyless(uint32_t id, uint32_t years) const
    {
        CManagerMessage m;
        m.Set(id, player.id, curClub, years, nullptr, nullptr);
        return m;
    }

    // The player's answer to one entry of value v, in a round he answers;
    // the message for the proposing club, if any.
    CManagerMessage AnswerPlayerPart(CContractTerms& terms, const CTeam& offerTeam, bool renewal, float v)
    {
        // Set before the decision, whatever it will be, so that Round does not ask him about the
        // same entry again.
        terms.status |= kAnswered;
        // A free player has no seller to compare with, so what he requires is worked out afresh
        // from the level of each club he answers. The value v was already computed by the caller
        // with the earlier level.
        if (curClub == kFreeTransferTeamId) {
            required = player.RequiredTermsValue(offerTeam.clubLevel, MarketWage());
            requiredKnown = true;
            sellerLevel = offerTeam.clubLevel;
        }
        CManagerMessage m;
        if (Required() <= v) {
            // Without a buy-out clause the value alone decides. With one, the fee named in it must
            // also be acceptable to him.
            if (!(terms.clauseFlags & kClauseBuyOut)) {
                terms.status |= kAccepted;
                if (!renewal)
                    m = Message(1102, player.id, curClub);
            } else {
                double limit = BuyOutFeeLimit(offerTeam.clubLevel, quality, age);
                const double w = YearlyWage(offerTeam.clubLevel, quality, age);
                // A wage above the usual one makes him accept a higher buy-out fee. With a limit
                // of 100, a usual wage of 10 and an offered wage of 20, the limit becomes 100 +
                // 100 * 20 / 40 = 150; it never exceeds ten times the first limit.
                if (terms.yearlyWage > w)
                    limit = std::min(limit + limit * terms.yearlyWage / (4 * w), 10 * limit);
                if (terms.clubFee <= limit) {
                    terms.status |= kAccepted;
                    if (!renewal)
                        m = Message(1102, player.id, curClub);
                } else if (0.9 * terms.clubFee <= limit) {
                    m = MoneyMessage(renewal ? kBuyOutNamed.renewal : kBuyOutNamed.transfer, player.id, curClub,
                                     limit);
                } else {
                    m = Message(renewal ? kBuyOutTooHigh.renewal : kBuyOutTooHigh.transfer, player.id, curClub);
                }
            }
        } else if (offerTeam.IsHumanManaged()) {
            // Counter-proposals are worked out for human bidders only; a computer-run club gets a
            // message with nothing set.
            m = CounterProposal(terms, offerTeam, renewal);
        }
        // The club that holds him learns whether he agreed with the bidder; PostTo drops this when
        // that club is not human.
        if (!renewal)
            PostTo(&holder, terms.status & kAccepted ? 1170 : 1020, player.id, offerTeam.id);
        return m;
    }

    // Steps of one terms entry, at `place` of the list as the rounds began;
    // the entry's value when it is a candidate, else -1.
    float Round(uint32_t teamId, int32_t place)
    {
        // The entry is looked for where it stood as the rounds began: there
        // while no failed renewal entry has left the list before it.
        const CLista<CContractTerms>& entries = player.clubOffers;
        CContractTerms* terms = place < entries.count && entries.items[place].teamId == teamId
                                    ? &entries.items[place]
                                    : player.FindClubOffer(teamId);
        if (!terms || !(terms->status & kValid))
            return -1;
        // A valid entry counts a round each week, answered or not; this feeds both the answer
        // chance and the two-round rule.
        ++terms->round;
        CTeam* offerTeam = gTeamTable.FindById(teamId);
        if (!offerTeam)
            return -1;
        CClubOffer* fee = player.FindPlayerOffer(teamId);
        const bool renewal = teamId == curClub;

        if (const uint32_t failure = CheckValidity(*offerTeam, renewal)) {
            // The flag is cleared before the entry may be removed below, because terms must not be
            // used after RemoveClubOffer.
            terms->status &= static_cast<uint8_t>(~kValid);
            const CManagerMessage m = Message(failure, player.id, curClub);
            if (renewal)
                offerTeam->PostMessage(m);
            else
                offerTeam->AddToThread(player.id, m, true);
            // A failed renewal leaves the list at once, while a failed transfer entry stays there
            // marked invalid and is passed over in later rounds.
            if (renewal)
                player.RemoveClubOffer(teamId);
            if (fee)
                fee->status &= static_cast<uint8_t>(~kValid);
            return -1;
        }
        if (fee && (fee->status & kValid))
            AnswerClubPart(*terms, *fee, *offerTeam, renewal);
        // The value is worked out only when the player answers or has agreed:
        // the level an answer to a free player sets counts from the next entry.
        float v = 0;
        bool valued = false;
        // Drawn only while he has not answered, so an answered entry uses up no random number.
        if (!(terms->status & kAnswered) && RandomBelow(100) < AnswerChance(terms->round)) {
            v = Value(*terms, *offerTeam, renewal);
            valued = true;
            offerTeam->AddToThread(player.id, AnswerPlayerPart(*terms, *offerTeam, renewal, v), true);
        }
        // No club part counts as agreed. Otherwise both bits are needed: an accepted fee that has
        // since become invalid does not let the deal through.
        const bool feeAgreed = !fee || (fee->status & (kValid | kAccepted)) == (kValid | kAccepted);
        if (!(terms->status & kAccepted) || !feeAgreed)
            return -1;
        // Terms agreed in an earlier week are valued again now, so that they compete with this
        // week's entries on the same footing.
        return valued ? v : Value(*terms, *offerTeam, renewal);
    }
};

// The buyer's own players that go to the holder as part of the deal.
void HandOverExchangePlayers(CPlayer& player, const CClubOffer& fee, CTeam& buyer, uint32_t curClub)
{
    CTeam* holder = gTeamTable.FindById(curClub);
    // Two places are enough, as an offer names at most exchangeA and exchangeB.
    const CPlayer* moved[2] = {};
    int count = 0;
    for (uint32_t exchangeId : {fee.exchangeA, fee.exchangeB}) {
        CPlayer* e = exchangeId ? gPlayerTable.FindById(exchangeId) : nullptr;
        if (!e)
            continue;
        // The exchange player keeps his own contract terms and only the club changes. The pending
        // offer must be set before SignPlayer, which does nothing without one, and he leaves the
        // buyer's squad before the holder adds him.
        CTransferOffer* offer = new CTransferOffer(e->contract, nullptr);
        offer->contract.teamId = static_cast<uint16_t>(curClub);
        e->SetPendingTransfer(offer);
        buyer.RemovePlayer(e->id);
        if (holder)
            holder->SignPlayer(*e);
        moved[count++] = e;
    }
    // No message when the offer named no exchange player or none of them could be found.
    if (count == 0)
        return;
    CManagerMessage m;
    if (count == 1)
        m.Set(1133, player.id, curClub, 0, moved[0]->firstName, nullptr);
    else
        m.Set(1134, player.id, curClub, 0, moved[0]->firstName, moved[1]->firstName);
    buyer.PostMessage(m);
}

} // namespace

// Runs one week for all entries of a player and settles at most one. True means that a transfer
// was concluded, which the weekly step uses to lower its count of own players; a renewal gives
// false even when it is settled.
bool NegotiateTransfer(CPlayer& player, CTeam& holder, uint32_t ownPlayers)
{
    CNegotiation n{player, holder, ownPlayers, player.contract.teamId, holder.clubLevel, player.GetQuality(),
                   player.GetAge()};
    // Called only to fill the stored value before the first round; the result is not needed here.
    if (player.contract.teamId > kFirstNationalTeamId)
        n.Required();

    // The entries' clubs first: a failed renewal entry leaves the list as it goes.
    const CListSnapshot<uint32_t, 8> bidders(player.clubOffers.items, player.clubOffers.count,
                                             [](const CContractTerms& terms) { return uint32_t{terms.teamId}; });
    uint32_t best = 0;
    float bestValue = -1;
    for (int32_t i = 0; i < bidders.count; ++i) {
        const float v = n.Round(bidders.items[i], i);
        // Round gives -1 for an entry that is no candidate. Only a strictly higher value replaces
        // the best, so of two equal offers the earlier in the list wins.
        if (v >= 0 && (best == 0 || v > bestValue)) {
            best = bidders.items[i];
            bestValue = v;
        }
    }
    if (best == 0)
        return false;

    const uint32_t curClub = n.curClub;
    const bool renewal = best == curClub;
    CContractTerms* terms = player.FindClubOffer(best);
    CClubOffer* fee = player.FindPlayerOffer(best);
    // A transfer agreed in its first round waits: nothing is cleared, and the next week's round
    // finds it still agreed. A renewal may settle at once.
    if (!renewal && (terms->round <= 1 || (fee && fee->round <= 1)))
        return false;
    // Cannot be null, because Round rejects an entry whose club is not in the table.
    CTeam* buyer = gTeamTable.FindById(best);

    if (fee) {
        for (uint32_t exchangeId : {fee->exchangeA, fee->exchangeB}) {
            const CPlayer* e = exchangeId ? gPlayerTable.FindById(exchangeId) : nullptr;
            // An exchange player who already has a move or renewal settled cannot be given away
            // again. The club part loses both its marks, so feeAgreed fails in later rounds and
            // this deal does not come back by itself.
            if (!e || !e->pendingOffer)
                continue;
            CManagerMessage m;
            m.Set(1178, e->id, player.teamId, 0, player.firstName, nullptr);
            buyer->AddToThread(player.id, m, true);
            fee->status &= static_cast<uint8_t>(~(kValid | kAccepted));
            return false;
        }
    }

    for (int32_t i = 0; i < player.clubOffers.count; ++i) {
        CContractTerms& other = player.clubOffers.items[i];
        if (other.teamId == best)
            continue;
        // The losing bidders' entries stay in the list but are no longer valid, and each club
        // still in the table is told which club won.
        other.status &= static_cast<uint8_t>(~kValid);
        if (CTeam* club = gTeamTable.FindById(other.teamId))
            club->AddToThread(player.id, Message(1127, player.id, best), true);
    }

    if (fee)
        HandOverExchangePlayers(player, *fee, *buyer, curClub);

    // The exchange players' moves may have touched the lists: look the entries up again.
    terms = player.FindClubOffer(best);
    fee = player.FindPlayerOffer(best);
    // Read now, while the entry is known to be there; the calls below may take it out of the list.
    const bool consent = (terms->status & kTermsClubConsent) != 0;
    const bool feePart = fee && fee->fee > 0;
    // From here the pending offer makes CheckValidity turn down any other approach. The move
    // itself is completed later, by SignPlayer or ApplyRenewal.
    player.SetPendingTransfer(new CTransferOffer(*terms, fee));
    player.SetTransferListed(false);
    player.SetLoanListed(false);

    uint32_t message = 1033;
    bool concluded = false;
    if (!renewal) {
        CTeam* holdingClub = gTeamTable.FindById(curClub);
        if (holdingClub)
            holdingClub->PurgeInboxKind(player.id);
        const bool toFreePlayers = best == kFreeTransferTeamId;
        // A player near the end of his contract who leaves without a fee gets messages of his own.
        // If he goes to the free players with no years left, the old club is not told at all.
        if (player.contract.yearsLeft < 2 && !feePart && curClub <= kFirstNationalTeamId) {
            if (!toFreePlayers)
                PostTo(holdingClub, 1032, player.id, best);
            else if (player.contract.yearsLeft > 0)
                PostTo(holdingClub, 1038, player.id, best);
            message = 1028;
        } else {
            PostTo(holdingClub, toFreePlayers ? 1038 : 1031, player.id, best);
            message = curClub == kFreeTransferTeamId ? 1029 : curClub == kYouthTeamId ? 1030 : 1027;
        }
        concluded = true;
        // Reached only for a transfer; a move made without the club's consent also enters the
        // player in the buyer's listN.
        if (!consent)
            buyer->listN.Add(player.id);
    }
    buyer->WithdrawOffers(player, false);
    PostTo(buyer, message, player.id, curClub);
    return concluded;
}

// --- completing moves -----------------------------------------------------------

void CTeam::SignPlayer(CPlayer& player)
{
    CTransferOffer* pending = player.pendingOffer;
    // Signing needs the pending offer to be in place, so callers set it first and take the player
    // off his old list beforehand.
    if (!pending)
        return;
    // Looked up before ApplyPendingTransfer, while the contract still names the old club.
    CTeam* holder = gTeamTable.FindById(player.contract.teamId);
    CloseThread(player.id);
    ClearSearchEntries(player.id);

    const bool renewal = player.contract.teamId == id;
    float fee = pending->fee;
    // No money changes hands for renewals or for moves to or from the free players, whatever fee
    // the offer names.
    if (id == kFreeTransferTeamId || player.contract.teamId == kFreeTransferTeamId || renewal)
        fee = 0;
    if (fee > 0 && holder) {
        ReceiveFee(*holder, fee, player.id);
        if (holder->IsHumanManaged()) {
            ChangeTransferBudget(*holder, fee);
            const CFeeBracket* b = kSaleConfidence;
            // Walks up the brackets until the fee is below the bound: 1,000,000,000 passes the
            // first two rows and takes the third.
            while (fee >= b->below)
                ++b;
            holder->ManagerRecordA(b->directors);
            holder->ManagerRecordB(b->supporters);
        }
    }

    // Called with a fee of 0 as well, so a human club's finances also note a free signing as the
    // last player bought.
    PayFee(*this, fee, player.id);
    if (IsHumanManaged()) {
        ChangeTransferBudget(*this, -fee);
        if (CHumanManager* manager = GetHumanManager()) {
            if (manager->seasonRecords)
                manager->seasonRecords->UpdateRecordFeePaid(player);
            manager->transferSpending += pending->fee;
        }
        if (pending->contract.clauseFlags & kClauseHouseAndCar)
            BookPlayerBonus(kHouseAndCarBonus);
        // The directors welcome a free signing (3), dislike one that strains the balance (-5) and
        // mind any other a little (-1). For a fee of 10,000,000, a balance of 25,000,000 gives -5
        // and one of 40,000,000 gives -1.
        int32_t directors = -1;
        if (fee <= 0)
            directors = 3;
        else if (GetWeekBalance(gWeekCounter) <= 3.0 * fee)
            directors = -5;
        ManagerRecordA(directors);
        ManagerRecordB(5);
        if (squad.count > static_cast<int32_t>(kCrowdedSquad))
            PostMessage(CManagerMessage(1053));
    }

    // Copied before ApplyPendingTransfer, after which the pending offer is no longer read.
    const bool youth = pending->youth != 0;
    player.ApplyPendingTransfer();
    player.SetTransferListed(false);
    player.SetLoanListed(false);
    AssignShirtNumber(&player);
    if (youth) {
        AddYouthPlayer(&player);
    } else {
        AddPlayer(&player);
        SquadReaction(&player, true);
    }

    // Clubs with these ids get the player but no press report, log entry or rating sample.
    if (id >= kFirstNationalTeamId)
        return;
    AddPress(PressCompetition(*this, holder), kPressTransfer, id, holder ? holder->id : 0, player.id, fee,
             player.contract.years);
    if (holder)
        gTransferLog.Add(player, *this, *holder, fee, player.contract.years);
    // Signed values, so that a weak team's quality minus 10 can go below zero instead of wrapping
    // round.
    const int32_t q = static_cast<int32_t>(player.GetQuality());
    const int32_t teamQuality = static_cast<int32_t>(GetQuality());
    // A bought player starts from 70 and a free one from 128. Bought, with quality 75 in a team of
    // 60, he gives 70 + 90 = 160; a free player of the team's own standard reaches 256 and is
    // capped at 255.
    int sample = fee > 0 ? 70 : 128;
    sample += q <= teamQuality - 10 ? 40 : q >= teamQuality + 10 ? 90 : 128;
    rating.AddSample(kTransferRatingComponent, std::min(sample, 255));
}

void CTeam::LoanOutPlayer(uint32_t playerId, uint32_t borrowerId)
{
    CTeam* borrower = gTeamTable.FindById(borrowerId);
    // The player is removed only once the borrower is known to exist, so he cannot leave the squad
    // with nowhere to go.
    CPlayer* player = borrower ? RemovePlayer(playerId) : nullptr;
    if (!player)
        return;
    player->SetTransferListed(false);
    player->SetLoanListed(false);
    listC.Add(player->id);
    // The length of the loan is saved here because ClearLoanRequest zeroes approachValue on the
    // next line.
    player->transferCountdown = player->approachValue;
    ClearLoanRequest(*player);
    const float fee = leagueCountry == 30 ? 0 : GetLoanFee(*player);
    if (fee > 0) {
        ReceiveFee(*this, fee, player->id);
        PayFee(*borrower, fee, player->id);
    }
    if (IsHumanManaged())
        ManagerRecordA(-3);
    if (borrower->IsHumanManaged())
        borrower->ManagerRecordA(5);
    borrower->AddPlayer(player);
    borrower->AssignShirtNumber(player);
    PostTo(borrower, 1037, player->id, 0);
}

void CTeam::DecideLoanRequest(CPlayer& player)
{
    // The request stays without an answer, so AnswerLoanRequest leaves it open until the manager
    // decides.
    if (IsHumanManaged())
        return; // the manager answers on his screens
    player.approachFlags |= kApproachAnswered;
    const uint32_t matches = player.seasonStats.counters[0];
    // Only a fit player under 25 who is seldom used may go. The division drops the remainder: a
    // valueQ of 22 gives 5, so injuryCounter and matches together may reach 4.
    if (valueQ > 7 && player.injury.weeksLeft == 0 && player.GetAge() < 25 &&
        player.injuryCounter + matches < valueQ / 4)
        player.approachFlags |= kApproachAccepted;
}

// --- the weekly step -------------------------------------------------------------

namespace {

// Youth players are sold whatever the size of the squad.
constexpr uint32_t kAnyOwnCount = 255;

bool IsSpecialTeam(uint32_t teamId) { return teamId >= kFreeTransferTeamId; }

// Non-zero when the player has a loan approach in any of its fields; the
// fields lie side by side and are read as one word.
uint32_t ApproachBits(const CPlayer& p)
{
    // The layout is checked while running, and the four bytes are copied with memcpy to avoid an
    // unaligned read. Only zero or non-zero means anything, as the fallback below gives other
    // bits.
    const char* team = reinterpret_cast<const char*>(&p.approachTeam);
    if (team + 2 == reinterpret_cast<const char*>(&p.approachValue) &&
        team + 3 == reinterpret_cast<const char*>(&p.approachFlags)) {
        uint32_t bits;
        std::memcpy(&bits, team, sizeof(bits));
        return bits;
    }
    return p.approachTeam | p.approachValue | p.approachFlags;
}

// Whether a pending move or renewal completes in this step.
bool PendingCompletes(const CPlayer& player, const CTeam& team, bool seasonStart, bool consultFlag)
{
    // The player must have a pending offer; all callers test for it first.
    const CTransferOffer& offer = *player.pendingOffer;
    if (IsSpecialTeam(team.id))
        return true;
    // A renewal waits until the present contract has run out. It may complete at once only where
    // the caller passes consultFlag, as the squad's loop does; the loan and youth loops do not.
    if (offer.contract.teamId == player.contract.teamId)
        return (consultFlag && offer.completesAtOnce) || player.contract.yearsLeft == 0;
    return offer.completesAtOnce || seasonStart;
}

// Takes the player off the list he is on and lets the new club sign him.
void CompleteMove(CTeam& team, CPlayer& player, bool youthList)
{
    // If the new club no longer exists the player stays on his list; only when it does is he taken
    // off and signed.
    CTeam* newClub = gTeamTable.FindById(player.pendingOffer->contract.teamId);
    if (!newClub)
        return;
    if (youthList)
        team.RemoveYouthPlayer(player.id);
    else
        team.RemovePlayer(player.id);
    newClub->SignPlayer(player);
}

void WithdrawConsentApproaches(CPlayer& player)
{
    // Goes backwards because entries are removed on the way, which shifts those behind them.
    for (int32_t i = player.clubOffers.count - 1; i >= 0; --i) {
        const CContractTerms& terms = player.clubOffers.items[i];
        // A renewal with his own club and approaches that need no club consent survive a closed
        // window.
        if (terms.teamId == player.contract.teamId || !(terms.status & kTermsClubConsent))
            continue;
        // Copied first, since terms refers to the entry that is about to be removed.
        const uint32_t teamId = terms.teamId;
        if (CTeam* club = gTeamTable.FindById(teamId)) {
            club->WithdrawOffers(player, false);
        } else {
            player.RemoveClubOffer(teamId);
            player.RemovePlayerOffer(teamId);
        }
    }
    ClearLoanRequest(player);
}

} // namespace

void CTeam::AnswerLoanRequest(CPlayer& player, bool seasonStart)
{
    CTeam* asking = gTeamTable.FindById(player.approachTeam);
    // A new season or a vanished club ends the request without a message.
    if (seasonStart || !asking) {
        ClearLoanRequest(player);
        return;
    }
    player.ResolveApproach();
    // The player's own decision comes first; if he does not agree, his club is not asked.
    if (!(player.approachFlags & kApproachAgreed)) {
        ClearLoanRequest(player);
        PostTo(asking, 1023, player.id, id);
        return;
    }
    DecideLoanRequest(player);
    // Still open, as with a human club that has not decided: the request is kept for the next
    // week.
    if (!(player.approachFlags & kApproachAnswered))
        return;
    if (!(player.approachFlags & kApproachAccepted)) {
        ClearLoanRequest(player);
        PostTo(asking, 1024, player.id, id);
        return;
    }
    CTeam* holder = gTeamTable.FindById(player.contract.teamId);
    PostTo(holder, 1490, player.id, asking->id);
    AddPress(leagueId, kPressLoan, id, asking->id, player.id, 0, 0);
    CTeam* borrower = asking;
    // The player may go to the asking club's rival instead. Without a rival in the table he goes
    // to the asking club, which is also the one the press report names.
    if ((player.approachFlags & kApproachToRival) && asking->rivalId)
        if (CTeam* rival = gTeamTable.FindById(asking->rivalId))
            borrower = rival;
    LoanOutPlayer(player.id, borrower->id);
}

// The weekly step of one club. It goes through the squad, then the players out on loan, then the
// youth team, negotiating offers and completing moves that are due. Each part works on a copy of
// its list, as a deal can change the list itself, and checks again that the player is still there.
void CTeam::ProcessNegotiations(bool seasonStart)
{
    // With partnerFlag set, contracts are compared with the partner club instead of this one, and
    // renewals are made by it.
    CTeam* partner = partnerFlag ? gTeamTable.FindById(partnerTeamId) : nullptr;
    CTeam& r = partner ? *partner : *this;
    // The count of own players as the step starts: taken before the first
    // call that may change the squad or a deal, as most weeks make none.
    uint32_t own = 0;
    bool counted = false;
    const auto countOwn = [&] {
        if (!counted)
            own = CountOwnPlayers();
        counted = true;
    };
    // Neither the window nor the week changes while the squad is gone through.
    const bool withdrawApproaches = gTransferWindowClosed && id != kYouthTeamId;
    // Each club looks at renewals every eighth week, spread by id: club 5 does so in weeks 3, 11
    // and 19.
    const bool renewalWeek = (id + gWeekCounter) % 8 == 0;
    // Most players have no offer, move, approach or renewal this week: every
    // step below would pass them by. So would it a player whose renewal waits
    // for his contract to run out (an approach he never had is all the closed
    // window would take from him).
    const bool special = IsSpecialTeam(id);
    const uint32_t ownerId = r.id;
    const auto idle = [&](const CPlayer& p) {
        // One test for the offers and the approach, as nearly all have none.
        if ((static_cast<uint32_t>(p.clubOffers.count) | ApproachBits(p)) != 0 ||
            (renewalWeek && p.contract.yearsLeft == 1))
            return false;
        // Without a pending offer he is idle only if his contract is with the owning club; a
        // player held elsewhere is looked at below.
        if (!p.pendingOffer)
            return p.contract.teamId == ownerId;
        const CTransferOffer& offer = *p.pendingOffer;
        return !special && offer.contract.teamId == p.contract.teamId && !offer.completesAtOnce &&
               p.contract.yearsLeft != 0;
    };
    // Nothing changes before the first player with business: the squad is
    // copied only when there is one.
    int32_t first = 0;
    while (first < squad.count && idle(*squad.items[first]))
        ++first;
    if (first < squad.count) {
        // The squad's mean quality decides renewals only, in their week; the
        // idle players before the first with business have changed nothing.
        uint32_t sum = 0;
        if (renewalWeek)
            for (int32_t i = 0; i < squad.count; ++i)
                sum += club_steps::SumOfFirstFour(*squad.items[i]);
        // The count cannot be zero here, since a player with business was found. Outside the
        // renewal week the result is 0 and is not used.
        const uint32_t avgQuality = sum / static_cast<uint32_t>(squad.count) / 4;
        const CListSnapshot<CPlayer*> players(squad.items, squad.count, [](CPlayer* p) { return p; });
        for (int32_t i = first; i < players.count; ++i) {
            CPlayer& p = *players.items[i];
            if (idle(p))
                continue;
            // Still in his place while no deal has moved the squad.
            const auto inSquad = [&] { return (i < squad.count && squad.items[i] == &p) || SquadHasPlayer(&p); };
            if (!inSquad())
                continue; // gone in an earlier player's deal
            if (withdrawApproaches) {
                countOwn();
                WithdrawConsentApproaches(p);
            }
            // A player here whose contract lies with another club, as on loan, negotiates on
            // behalf of that club and with its count of players. Nothing more is done for him in
            // this loop.
            if (p.contract.teamId != r.id) {
                CTeam* holder = gTeamTable.FindById(p.contract.teamId);
                if (p.clubOffers.count && holder) {
                    countOwn();
                    NegotiateTransfer(p, *holder, holder->CountOwnPlayers());
                }
                continue;
            }
            if (p.clubOffers.count) {
                countOwn();
                // Keeps the count right for the players that follow, so that several sales in one
                // week cannot pass the smallest squad that CheckValidity allows.
                if (NegotiateTransfer(p, r, own))
                    --own;
            }
            // Tested after the negotiation, which may just have settled a move; a settled player
            // gets neither a renewal offer nor a loan answer.
            if (!p.pendingOffer) {
                // A computer-run club keeps a player in his last year if he is at least of average
                // quality or was used enough: with a valueQ of 20, a count of 10 is enough.
                const bool renewalDue = renewalWeek && p.contract.yearsLeft == 1 &&
                                        !r.IsHumanManaged() &&
                                        (p.GetQuality() >= avgQuality || p.seasonStats.counters[0] * 2 >= r.valueQ);
                if (renewalDue) {
                    countOwn();
                    CContractTerms terms;
                    terms.Generate(static_cast<uint16_t>(r.id), r.clubLevel, r.country, p.GetQuality(), p.GetAge(),
                                   p.positions[0] + 1u);
                    // The club's own terms need no consent from a club. This entry is first
                    // answered in the next weekly step, as this week's negotiation for him is
                    // already over.
                    terms.status &= static_cast<uint8_t>(~kTermsClubConsent);
                    p.AddClubOffer(terms);
                }
                if (p.approachTeam != 0) {
                    countOwn();
                    AnswerLoanRequest(p, seasonStart);
                }
            }
            // He may have gone out on loan or left in a deal just above, so his place in the squad
            // is checked again.
            if (p.pendingOffer && inSquad() && PendingCompletes(p, *this, seasonStart, true)) {
                countOwn();
                if (p.pendingOffer->contract.teamId != p.contract.teamId)
                    CompleteMove(*this, p, false);
                else
                    r.ApplyRenewal(&p);
            }
        }
    }

    // Most clubs have no one out on loan and no youth team: no copies then.
    if (listC.count) {
        const CListSnapshot<uint32_t> loaned(listC);
        for (int32_t i = 0; i < loaned.count; ++i) {
            CPlayer* p = gPlayerTable.FindById(loaned.items[i]);
            // Skips players who no longer exist or are already back with this club.
            if (!p || p->teamId == id)
                continue;
            if (!p->pendingOffer) {
                // While the loan still runs only a loan request is dropped; once the countdown is
                // at zero he comes back.
                if (p->transferCountdown != 0)
                    ClearLoanRequest(*p);
                else
                    CompleteLoanReturn(p->id);
                continue;
            }
            if (!PendingCompletes(*p, *this, seasonStart, false))
                continue;
            if (p->pendingOffer->contract.teamId != p->contract.teamId) {
                // He must return from the loan first, because CompleteMove takes him off this
                // club's own squad.
                CompleteLoanReturn(p->id);
                CompleteMove(*this, *p, false);
            } else {
                ApplyRenewal(p);
            }
        }
    }
    if (youthTeam.count) {
        const CListSnapshot<CPlayer*> youth(youthTeam);
        for (int32_t i = 0; i < youth.count; ++i) {
            CPlayer& p = *youth.items[i];
            if (!YouthTeamHasPlayer(&p))
                continue;
            // An expired contract is resolved instead of negotiated; only a player with years left
            // has his offers considered.
            if (p.GetContractYearsLeft() == 0)
                p.ResolveExpiredContract(this, kAnyOwnCount);
            else if (p.clubOffers.count)
                NegotiateTransfer(p, *this, kAnyOwnCount);
            // Both calls above can settle an offer or take him out of the youth team, so
            // everything is tested again before the move is completed.
            if (!p.pendingOffer || !YouthTeamHasPlayer(&p) || !PendingCompletes(p, *this, seasonStart, false))
                continue;
            if (p.pendingOffer->contract.teamId != p.contract.teamId)
                CompleteMove(*this, p, true);
            else
                ApplyRenewal(&p);
        }
    }
}
