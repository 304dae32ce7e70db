// The pieces of an approach: the terms and fee entries a player holds, the
// concluded offer that waits on him, the approach of a club that wants him on
// loan, and what clubs submit and withdraw.
#include <cmath>

#include "manager/club/Contract.h"
#include "manager/club/Correspondence.h"
#include "manager/club/ListInsert.h"
#include "manager/club/ManagerMessage.h"
#include "manager/club/Negotiation.h"
#include "manager/club/PressPool.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"

namespace {

// The limit itself is not rounded: only a fee strictly above it is cut to whole millions in
// CClubOffer::Set.
constexpr float kWholeMillionsAbove = 1000000.0f;

// Binary search for a team's entry, or -1. It relies on the list being sorted by teamId, an order
// that PutEntry and RemoveEntry both preserve.
template <class T>
int FindIndex(const CLista<T>& list, uint32_t teamId)
{
    const int at = LowerBoundIndex(list, teamId, [](const T& e) { return static_cast<uint32_t>(e.teamId); });
    // The lower bound is only the place where the team would belong: it can be the end of the list
    // or another team's entry, so the id is checked as well.
    return at < list.count && list.items[at].teamId == teamId ? at : -1;
}

// The pointer goes straight into the list. After a removal the same address can hold the next
// team's entry, so look it up again after any change to the list.
template <class T>
T* FindTeamEntry(CLista<T>& list, uint32_t teamId)
{
    const int at = FindIndex(list, teamId);
    return at >= 0 ? &list.items[at] : nullptr;
}

// Closes the gap by moving later entries down one place, which keeps the team order. Removing
// index 1 of 4 moves entries 2 and 3 to 1 and 2. A team without an entry changes nothing.
template <class T>
void RemoveEntry(CLista<T>& list, uint32_t teamId)
{
    const int at = FindIndex(list, teamId);
    if (at < 0)
        return;
    for (int i = at; i + 1 < list.count; ++i)
        list.items[i] = list.items[i + 1];
    list.SetSize(list.count - 1);
}

// Replaces the team's entry or inserts it in team order, its round at 0; true
// when an entry was replaced.
template <class T>
bool PutEntry(CLista<T>& list, const T& value)
{
    T entry = value;
    // New terms start the talks again, whatever round the caller's copy carries.
    entry.round = 0;
    if (T* old = FindTeamEntry(list, entry.teamId)) {
        *old = entry;
        return true;
    }
    InsertAt(list, LowerBoundIndex(list, entry.teamId, [](const T& e) { return static_cast<uint32_t>(e.teamId); }),
             entry);
    return false;
}

// 0 none, 1 invalid, 2 unanswered, 3 rejected, 4 accepted.
int PartState(const uint8_t* status)
{
    if (!status)
        return 0;
    // Validity is tested first, so an offer that loses its valid bit after being accepted reads as
    // invalid and no longer as accepted.
    if (!(*status & kTermsValid))
        return 1;
    if (!(*status & kTermsAnswered))
        return 2;
    return *status & kTermsAccepted ? 4 : 3;
}

// By the terms part (rows) and the fee part (columns).
constexpr const char* kOfferStatusTexts[5][5] = {
    {"", "The offer is invalid.", "The team have yet to respond to the offer.", "The team have rejected terms.",
     "The team have agreed terms."},
    {"The offer is invalid.", "The offer to both the player and the team are invalid.",
     "The team have yet to respond to the offer but the offer to the player is invalid.",
     "The team have rejected terms and the offer to the player is invalid.",
     "The team have agreed terms but the offer to the player is invalid."},
    {"The player is yet to respond to the offer.",
     "The player is yet to respond to the offer but the offer to the team is invalid.",
     "The player and team have yet to respond to the offer.",
     "The team have rejected terms. The player is yet to respond to the offer.",
     "The team have agreed terms. The player is yet to respond to the offer."},
    {"The player has rejected terms.", "The player has rejected terms and the offer to the team is invalid.",
     "The player has rejected terms. The team have yet to respond to the offer.",
     "The offer was rejected by both the team and player.",
     "The team have agreed terms but the player has rejected the offer."},
    {"The player has agreed terms.", "The player has agreed terms but the offer to the team is invalid.",
     "The player has agreed terms. The team have yet to respond to the offer.",
     "The player has agreed terms but the team have rejected the offer.", "The player and team have agreed terms."},
};

} // namespace

// --- the fee part and the concluded offer -------------------------------------

void CClubOffer::Set(uint32_t team, float amount, uint32_t exchange1, uint32_t exchange2)
{
    teamId = team;
    // A fee of 2,750,000 becomes 2,000,000, while 1,000,000 or 900,500 stays as it is. The
    // division is done in double before the result goes back to float.
    fee = amount > kWholeMillionsAbove ? static_cast<float>(std::floor(amount / 1000000.0) * 1000000.0) : amount;
    exchangeA = exchange1;
    exchangeB = exchange2;
    status = kTermsValid;
    round = 0;
}

// Compares only what the club would give, not team, status or round. As Set rounds down, 1,400,000
// and 1,900,000 both end up as 1,000,000 and do not differ. The exchange slots are compared in
// order, so the same two players swapped count as a change.
bool CClubOffer::Differs(const CClubOffer& other) const
{
    return fee != other.fee || exchangeA != other.exchangeA || exchangeB != other.exchangeB;
}

// Returns the fee plus the worth to the holder of each exchange player who qualifies. One who
// fails a test adds nothing and also makes the whole offer invalid, so callers must look at status
// as well as the sum.
float CClubOffer::ValueExchangePlayers(const CTeam& holder, const CPlayer& player)
{
    float total = fee;
    for (uint32_t exchangeId : {exchangeA, exchangeB}) {
        if (exchangeId == 0)
            continue;
        CPlayer* e = gPlayerTable.FindById(exchangeId);
        // An exchange player who is not found, or whose club is not, is passed over: he adds no
        // value, but the offer stays valid.
        CTeam* club = e ? gTeamTable.FindById(e->contract.teamId) : nullptr;
        if (!club)
            continue;
        uint32_t message = 0;
        if (e->contract.teamId != teamId) {
            message = 1179;
        } else if (e->pendingOffer) {
            message = 1132;
        } else {
            const float marketWage = e->GetMarketWage();
            const float required = e->RequiredTermsValue(club->clubLevel, marketWage);
            const float value = e->contract.TermsValue(club->clubLevel, marketWage, holder.clubLevel,
                                                       CContractTerms(e->contract));
            // The terms must be worth strictly more than he requires; an equal value already
            // counts as a refusal.
            if (required >= value)
                message = 1178;
            else
                total += ClubFee(club->clubLevel, e->GetQuality(), e->GetAge()) *
                         holder.ValuePlayerAsExchange(*e, club->ValuePlayer(*e), club->clubLevel);
        }
        if (message) {
            CManagerMessage m;
            m.Set(message, e->id, holder.id, 0, player.firstName, nullptr);
            club->AddToThread(player.id, m, true);
            // Clearing the bit here outlives the call: PartState then reports the fee part as
            // invalid until a new offer is set or submitted.
            status &= static_cast<uint8_t>(~kTermsValid);
        }
    }
    return total;
}

// Builds the concluded offer from negotiated terms. Without a fee offer the fee and both exchange
// slots are 0. The move completes at once only when the terms carry the club's consent.
CTransferOffer::CTransferOffer(const CContractTerms& terms, const CClubOffer* feeOffer) : contract{}
{
    contract.AssignFromTerms(terms);
    fee = feeOffer ? feeOffer->fee : 0;
    exchangeA = feeOffer ? feeOffer->exchangeA : 0;
    exchangeB = feeOffer ? feeOffer->exchangeB : 0;
    completesAtOnce = (terms.status & kTermsClubConsent) ? 1 : 0;
    youth = (terms.clauseFlags & 0x40) ? 1 : 0;
}

// Starts from a full contract instead of terms, so there is no consent bit to consult and
// completesAtOnce is always set.
CTransferOffer::CTransferOffer(const CContract& from, const CClubOffer* feeOffer) : contract(from)
{
    fee = feeOffer ? feeOffer->fee : 0;
    exchangeA = feeOffer ? feeOffer->exchangeA : 0;
    exchangeB = feeOffer ? feeOffer->exchangeB : 0;
    completesAtOnce = 1;
    youth = (from.clauseFlags & 0x40) ? 1 : 0;
}

// --- the player's entries -------------------------------------------------------

void CPlayer::AddClubOffer(const CContractTerms& terms)
{
    const bool replaced = PutEntry(clubOffers, terms);
    // Terms from his own club are stored like any others, but the holder gets no message about its
    // own offer.
    if (terms.teamId == contract.teamId)
        return;
    CTeam* holder = gTeamTable.FindById(contract.teamId);
    if (!holder || !holder->IsHumanManaged())
        return;
    // The holder hears of a first offer unless it already carries the club's consent. A changed
    // one is reported only when the bidder is human managed too.
    if (!replaced) {
        if (!(terms.status & kTermsClubConsent))
            PostTo(holder, 1044, id, terms.teamId);
    } else {
        const CTeam* bidder = gTeamTable.FindById(terms.teamId);
        if (bidder && bidder->IsHumanManaged())
            PostTo(holder, 1155, id, terms.teamId);
    }
}

void CPlayer::RemoveClubOffer(uint32_t teamId)
{
    RemoveEntry(clubOffers, teamId);
}

CContractTerms* CPlayer::FindClubOffer(uint32_t teamId)
{
    return FindTeamEntry(clubOffers, teamId);
}

void CPlayer::AddPlayerOffer(const CClubOffer& offer)
{
    const bool replaced = PutEntry(playerOffers, offer);
    if (offer.teamId == contract.teamId)
        return;
    CTeam* holder = gTeamTable.FindById(contract.teamId);
    if (!holder || !holder->IsHumanManaged())
        return;
    uint32_t message = 1155;
    if (!replaced) {
        // A fee equal to clubFee already meets the buy-out clause. With the clause and a clubFee
        // of 5,000,000, a bid of 4,000,000 is below it and 5,000,000 is not; without the clause
        // every fee counts as below.
        const bool belowBuyOut = offer.fee < contract.clubFee || !(contract.clauseFlags & kClauseBuyOut);
        if (offer.fee > 0 && belowBuyOut)
            message = 1101;
        else
            message = IsTransferListed() ? 1418 : 1016;
    }
    PostTo(holder, message, id, offer.teamId);
}

void CPlayer::RemovePlayerOffer(uint32_t teamId)
{
    RemoveEntry(playerOffers, teamId);
}

CClubOffer* CPlayer::FindPlayerOffer(uint32_t teamId)
{
    return FindTeamEntry(playerOffers, teamId);
}

CStr<256> CPlayer::DescribeOfferStatus(uint32_t teamId)
{
    const CContractTerms* terms = FindClubOffer(teamId);
    const CClubOffer* fee = FindPlayerOffer(teamId);
    // Terms accepted (row 4) with a fee still unanswered (column 2) give "The player has agreed
    // terms. The team have yet to respond to the offer." With neither entry the text is empty.
    return CStr<256>(kOfferStatusTexts[PartState(terms ? &terms->status : nullptr)]
                                      [PartState(fee ? &fee->status : nullptr)]);
}

// --- the concluded offer --------------------------------------------------------

void CPlayer::SetPendingTransfer(CTransferOffer* offer)
{
    // The player owns the offer and frees it with delete, so it must come from new. Never pass the
    // pointer he already holds: it would be deleted and then stored.
    delete pendingOffer;
    pendingOffer = offer;
    contract.matchesToRenewal = 0;
}

void CPlayer::ApplyPendingTransfer()
{
    if (!pendingOffer)
        return;
    // The record bits belong to the player's present contract and would be lost when the whole
    // contract is overwritten, so they are saved first and merged back over those of the offer.
    const uint8_t recordBits = contract.clauseFlags & kClauseRecordBits;
    contract = pendingOffer->contract;
    contract.clauseFlags = static_cast<uint8_t>((contract.clauseFlags & ~kClauseRecordBits) | recordBits);
    // The new contract starts with its full term still to run.
    contract.yearsLeft = contract.years;
    // The offer may be freed only now, since the contract was copied out of it above.
    DropPendingTransfer();
}

void CPlayer::DropPendingTransfer()
{
    delete pendingOffer;
    pendingOffer = nullptr;
}

// --- loan approaches ------------------------------------------------------------

uint32_t CPlayer::ApproachAcceptPercent() const
{
    if (approachValue >= 4 && approachValue <= 5)
        return 70;
    if (approachValue >= 6 && approachValue <= 7)
        return 55;
    if (approachValue >= 8 && approachValue <= 9)
        return 40;
    // This band draws a random number on each call, so asking twice can give different answers.
    // Values below 4 or above 12 fall through to 100.
    if (approachValue >= 10 && approachValue <= 12)
        return 15 + RandomBelow(6);
    return 100;
}

// A player keeps one approach at a time. Whichever club loses the slot is told so, and the holder
// hears of both the approach and the loser.
void CPlayer::RegisterApproach(uint32_t team, uint8_t value, bool flag)
{
    CTeam* holder = gTeamTable.FindById(contract.teamId);
    PostTo(holder, 1489, id, team);
    uint32_t loser = team;
    // When his current team is not the one holding his contract, the newcomer is turned away
    // without any comparison.
    if (teamId == contract.teamId) {
        const CTeam* earlier = approachTeam ? gTeamTable.FindById(approachTeam) : nullptr;
        const CTeam* newcomer = gTeamTable.FindById(team);
        // The lower clubLevel wins and a tie keeps the earlier club: against an earlier level of
        // 3, a newcomer at 3 or 5 loses and one at 2 takes over.
        const bool keepEarlier = earlier && newcomer && earlier->clubLevel <= newcomer->clubLevel;
        if (!keepEarlier) {
            loser = approachTeam;
            approachTeam = static_cast<uint16_t>(team);
            approachValue = value;
            approachFlags = flag ? kApproachToRival : 0;
        }
    }
    // The slot was empty before, so the newcomer displaced nobody.
    if (loser == 0)
        return;
    PostTo(gTeamTable.FindById(loser), 1023, id, contract.teamId);
    PostTo(holder, 1491, id, loser);
}

void CPlayer::ResolveApproach()
{
    if (approachTeam == 0)
        return;
    const CTeam* club = gTeamTable.FindById(teamId);
    const CTeam* asking = gTeamTable.FindById(approachTeam);
    const uint32_t clubLevel = club ? club->clubLevel : 0;
    // A quality level above the club's agrees at once; the other conditions and the random draws
    // are only for the remaining players.
    bool accepts = GetQualityLevel() > clubLevel;
    // Requiring valueQ above 7 also keeps the division below from dividing by zero.
    if (!accepts && club && club->valueQ > 7 && !pendingOffer && GetContractYearsLeft() > 1 && GetAge() < 26) {
        const uint32_t draw = RandomBelow(100);
        if (draw < ApproachAcceptPercent()) {
            // The fraction is dropped. With valueQ 20, a sum of 12 gives 96 / 20 = 4, too much for
            // a club of equal level; 9 gives 3, which passes there; 4 gives 1, which passes up to
            // two levels higher.
            const uint32_t p = (seasonStats.counters[0] + injuryCounter) * 8 / club->valueQ;
            const uint32_t level = asking ? asking->clubLevel : clubLevel;
            accepts = level < clubLevel || (level == clubLevel && p < 4) || (level <= clubLevel + 2 && p < 2);
        }
    }
    // A refusal clears an earlier agreement, while the other approach flags are kept.
    approachFlags = static_cast<uint8_t>(accepts ? approachFlags | kApproachAgreed : approachFlags & ~kApproachAgreed);
}

// --- what clubs submit ----------------------------------------------------------

uint32_t CTeam::CountOwnPlayers() const
{
    uint32_t n = 0;
    for (int32_t i = 0; i < squad.count; ++i) {
        const CPlayer* p = squad.items[i];
        const bool own = p->contract.teamId == id || (partnerTeamId && p->contract.teamId == partnerTeamId);
        // A pending offer from the club that already holds his contract is no departure, so such a
        // player still counts.
        const bool leaving = p->pendingOffer && p->pendingOffer->contract.teamId != p->contract.teamId;
        n += own && !leaving;
    }
    return n;
}

// Stores only the parts that really changed. Repeating an identical offer leaves the entry alone,
// with its round and any answer already given.
void CTeam::MakeOffer(CPlayer& player, const CContractTerms* terms, const CClubOffer* fee, uint8_t threadFlag)
{
    bool termsChanged = false, feeChanged = false;
    if (terms) {
        const CContractTerms* old = player.FindClubOffer(id);
        if (!old || old->Differs(*terms)) {
            CContractTerms entry = *terms;
            entry.teamId = static_cast<uint16_t>(id);
            // Only the consent bit is taken over from the caller; answered and accepted are
            // dropped, so the new terms wait for a fresh reply.
            entry.status = static_cast<uint8_t>((entry.status & kTermsClubConsent) | kTermsValid);
            player.AddClubOffer(entry);
            termsChanged = true;
        }
    }
    if (fee) {
        const CClubOffer* old = player.FindPlayerOffer(id);
        if (!old || old->Differs(*fee)) {
            CClubOffer entry = *fee;
            entry.teamId = id;
            entry.status = kTermsValid;
            player.AddPlayerOffer(entry);
            feeChanged = true;
        }
    }
    // For a player of its own the club needs neither a thread nor a press report.
    if (player.contract.teamId == id)
        return;
    OpenThread(player.id, threadFlag);
    if (IsHumanManaged() && termsChanged) {
        CManagerMessage m;
        // The entry is looked up again so that the message describes what was stored, under this
        // club's id, and not the caller's copy.
        m.Set(1128, player.id, 0, 0, player.FindClubOffer(id)->Describe(), nullptr);
        AddToThread(player.id, m, false);
    }
    if (feeChanged) {
        const CClubOffer& entry = *player.FindPlayerOffer(id);
        if (IsHumanManaged()) {
            char money[kFormatBufferSize];
            FormatMoneyValue(money, entry.fee);
            CManagerMessage m;
            if (entry.exchangeA == 0 && entry.exchangeB == 0) {
                m.Set(1129, 0, 0, 0, money, nullptr);
            } else if (entry.exchangeA == 0 || entry.exchangeB == 0) {
                // With a single exchange player either slot may hold him, so the filled one is
                // used.
                m.Set(1130, entry.exchangeA ? entry.exchangeA : entry.exchangeB, 0, 0, money, nullptr);
            } else {
                const CPlayer* second = gPlayerTable.FindById(entry.exchangeB);
                m.Set(1131, entry.exchangeA, 0, 0, money, second ? second->firstName : nullptr);
            }
            AddToThread(player.id, m, false);
        }
        const CTeam* holder = gTeamTable.FindById(player.contract.teamId);
        // Outside the human check on purpose of reach: a changed bid by a computer club makes the
        // press as well.
        AddPress(PressCompetition(*this, holder), kPressInterest, id, player.contract.teamId, player.id, entry.fee,
                 0);
    }
}

void CTeam::WithdrawOffers(CPlayer& player, bool notify)
{
    if (player.contract.teamId != id) {
        CTeam* holder = gTeamTable.FindById(player.contract.teamId);
        // Without notify the holder is told nothing, but the thread is still closed and both
        // entries still go.
        if (notify && holder) {
            // The purge comes before the post, so it cannot take away the withdrawal message sent
            // next.
            holder->PurgeInboxKindFor(player.id, id);
            PostTo(holder, 9009, player.id, id);
        }
        CloseThread(player.id);
    }
    player.RemoveClubOffer(id);
    player.RemovePlayerOffer(id);
}
