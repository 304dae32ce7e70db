/*
 * Keeps a club's advertising board contracts in one list of owned pointers, where offers and
 * running deals differ only by the accepted flag. AfterHomeMatch first updates the longest
 * duration still possible, then ages and drops entries, then draws new offers. The order matters,
 * since AddOffer caps durations with the fresh limit and can reuse slots freed by expiry.
 */
#include "manager/club/SponsorBoards.h"

#include <cstring>
#include <new>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "pxlkit/core/PxlException.h"

namespace {

constexpr uint32_t kMaxOffersForMore = 8;
constexpr uint32_t kOfferRowLength = 10;
constexpr int kLevelSpan = 13;

int LeagueStatus(const CTeam& team)
{
    CCompetition* league = RegisteredCompetition(team.leagueId);
    return league ? league->GetTeamStatus(static_cast<uint16_t>(team.id)) : 0;
}

// One board for one match; odd sides and a TV deal each raise it by half.
int BoardPrice(int position, uint32_t level, uint32_t side, bool television)
{
    // Capping the level at 12 keeps span between 1 and 13, so the division never meets zero.
    // Before the side and TV steps, position 4 gives 40000 / 1 + 5000 = 45000 at level 12 and
    // 40000 / 13 + 65000 = 68076 at level 0.
    const int span = kLevelSpan - static_cast<int>(level < 12 ? level : 12);
    int v = (48000 - position * 2000) / span + span * 5000;
    if (side % 2 == 1)
        v = 3 * v - v / 2;
    if (television)
        v = 3 * v - v / 2;
    return v;
}

} // namespace

void CSponsorBoardDeal::SetAccepted(bool flag)
{
    accepted = flag ? 1 : 0;
    // Accepting restarts the countdown, which also runs while an offer waits. The division drops
    // the remainder: 1000 over 3 matches pays 333 each.
    if (flag) {
        matchesLeft = duration;
        amountPerMatch = duration ? totalAmount / duration : 0;
    }
}

CSponsorBoards::~CSponsorBoards()
{
    for (int i = 0; i < deals.count; ++i)
        delete deals.items[i];
    deals.RemoveAll();
}

uint32_t CSponsorBoards::BoardsInUse(uint32_t side) const
{
    uint32_t n = 0;
    for (int i = 0; i < deals.count; ++i)
        if (deals.items[i]->accepted && deals.items[i]->side == side)
            n += deals.items[i]->boards;
    return n;
}

uint32_t CSponsorBoards::FreeBoards(uint32_t side) const
{
    const uint32_t used = BoardsInUse(side);
    const uint32_t capacity = kBoardSideCapacity[side % kBoardSides];
    return used < capacity ? capacity - used : 0;
}

uint32_t CSponsorBoards::UsedPercent(uint32_t side) const
{
    return BoardsInUse(side) * 100 / kBoardSideCapacity[side % kBoardSides];
}

uint32_t CSponsorBoards::Count(uint32_t side, bool acceptedOnes) const
{
    uint32_t n = 0;
    for (int i = 0; i < deals.count; ++i)
        n += deals.items[i]->side == side && (deals.items[i]->accepted != 0) == acceptedOnes;
    return n;
}

uint32_t CSponsorBoards::CountOffers(uint32_t side) const
{
    return Count(side, false);
}

uint32_t CSponsorBoards::CountDeals(uint32_t side) const
{
    return Count(side, true);
}

// Counts from 1 in list order, and n drops only on a matching entry because && stops early. A 0
// would wrap, so GetOffer and GetDeal answer null for it themselves.
CSponsorBoardDeal* CSponsorBoards::Nth(uint32_t n, uint32_t side, bool acceptedOnes) const
{
    for (int i = 0; i < deals.count; ++i) {
        CSponsorBoardDeal* d = deals.items[i];
        if (d->side == side && (d->accepted != 0) == acceptedOnes && --n == 0)
            return d;
    }
    return nullptr;
}

CSponsorBoardDeal* CSponsorBoards::GetOffer(uint32_t n, uint32_t side) const
{
    return n ? Nth(n, side, false) : nullptr;
}

CSponsorBoardDeal* CSponsorBoards::GetDeal(uint32_t n, uint32_t side) const
{
    return n ? Nth(n, side, true) : nullptr;
}

uint32_t CSponsorBoards::GetMatchIncome() const
{
    uint32_t total = 0;
    for (int i = 0; i < deals.count; ++i)
        if (deals.items[i]->accepted)
            total += deals.items[i]->amountPerMatch;
    return total;
}

// Frees the deal and closes the gap in order, so pointers to it die and later entries move down
// one index.
void CSponsorBoards::RemoveAt(int index)
{
    delete deals.items[index];
    std::memmove(deals.items + index, deals.items + index + 1, sizeof(CSponsorBoardDeal*) * (deals.count - index - 1));
    deals.SetSize(deals.count - 1);
}

void CSponsorBoards::AfterHomeMatch(CTeam& team)
{
    CCompetition* league = RegisteredCompetition(team.leagueId);
    if (league && league == gCurrentCompetition) {
        ++leagueHomeMatches;
        // Signed arithmetic lets this fall below zero instead of wrapping. With 20 teams and 5
        // league home matches played, 20 - 5 - 1 leaves 14.
        const int64_t toCome = int64_t(league->GetTeamCount()) - leagueHomeMatches - 1;
        maxDuration = toCome > 0 ? static_cast<uint32_t>(toCome) : 0;
    }
    // Runs backwards because RemoveAt shifts the later entries down. Unaccepted offers age here
    // too and lapse if left unanswered.
    for (int i = deals.count - 1; i >= 0; --i) {
        CSponsorBoardDeal* d = deals.items[i];
        if (d->matchesLeft <= 1) {
            d->matchesLeft = 0;
            RemoveAt(i);
        } else {
            --d->matchesLeft;
        }
    }
    for (uint32_t side = 0; side < kBoardSides; ++side) {
        const uint32_t offers = CountOffers(side);
        if (offers >= kMaxOffersForMore)
            continue;
        const int span = 26 - LeagueStatus(team);
        if (span <= 0)
            continue; // a position past the table's bottom draws nothing
        uint32_t n = static_cast<uint32_t>((plat::Rand() % span + 2) / 2);
        // With fewer than 8 offers here, room is at least 3 and the modulo never divides by zero:
        // a draw of 13 with room 4 becomes 1.
        const uint32_t room = kOfferRowLength - offers;
        if (n > room)
            n %= room;
        if (side % 2 == 0)
            n /= 2;
        for (uint32_t k = 0; k < n; ++k)
            AddOffer(side, team);
    }
}

void CSponsorBoards::AddOffer(uint32_t side, CTeam& team)
{
    bool used[kBoardOfferSlots] = {};
    uint32_t usedCount = 0;
    for (int i = 0; i < deals.count; ++i) {
        const CSponsorBoardDeal* d = deals.items[i];
        // Accepted deals no longer hold a slot. Counting a shared slot once keeps usedCount exact,
        // so the draw below has a free slot to find.
        if (!d->accepted && d->side == side && d->slot < kBoardOfferSlots && !used[d->slot]) {
            used[d->slot] = true;
            ++usedCount;
        }
    }
    if (usedCount >= kBoardOfferSlots)
        return; // the side's row is full
    uint32_t slot;
    do
        slot = static_cast<uint32_t>(plat::Rand() % kBoardOfferSlots);
    while (used[slot]);

    auto* deal = new (std::nothrow) CSponsorBoardDeal;
    if (!deal)
        throw CPxlException("", kPxlErrorOutOfMemory);
    deal->duration = static_cast<uint32_t>(plat::Rand() % 10 + 4);
    deal->matchesLeft = deal->duration;
    deal->boards = static_cast<uint32_t>(plat::Rand() % 6 + 1);
    deal->side = side;
    deal->slot = static_cast<uint8_t>(slot);
    const int64_t v = BoardPrice(LeagueStatus(team), team.clubLevel, side, team.GetTvDeal() != nullptr);
    // The cap has to come before the pricing, which uses the duration.
    if (deal->duration > maxDuration)
        deal->duration = maxDuration;
    const int64_t d = deal->duration;
    // Each match of duration takes 3 percent off the price: v 10000 with 2 boards and 10 matches
    // gives 7000 * 2 * 10 = 140000.
    const int64_t total = (v - v * d * 3 / 100) * deal->boards * d;
    deal->totalAmount = total > 0 ? static_cast<uint32_t>(total) : 0;
    if (deal->duration == 0) {
        delete deal;
        return;
    }
    deals.Add(deal);
}
