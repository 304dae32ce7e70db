#include "manager/club/LineUp.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerSteps.h"
#include "manager/database/Team.h"

namespace {

constexpr uint32_t kStarters = 11;
constexpr int32_t kDefaultSubstitutes = 5;

uint32_t Freshness(const CPlayer& p)
{
    return p.SumFirstFourAttributes() * p.byteC;
}

bool IsInjured(const CPlayer& p)
{
    return p.injury.weeksLeft != 0;
}

// Among unassigned players able to play, the one for the position's own
// code, else for its first alternative found: for a code, the player whose
// j-th position it is for the lowest j, the freshest (the last among equals).
// One walk of the squad weighs every code of the list at once.
template <class CanPlay>
CPlayer* FindForPosition(const CTeam& team, uint32_t position, CanPlay canPlay)
{
    if (position == 0 || position > kPositionCount)
        return nullptr;
    // In locals: canPlay may note a nationality, a write that could otherwise be them.
    CPlayer* const* const items = team.squad.items;
    const int count = team.squad.count;
    // Most searches end with the position's own code in first place.
    {
        CPlayer* best = nullptr;
        uint32_t bestScore = 0;
        for (int i = 0; i < count; ++i) {
            CPlayer* p = items[i];
            if (p->lineupSlot != kUnassignedSlot || p->positions[0] != position - 1 || !canPlay(*p))
                continue;
            const uint32_t score = Freshness(*p);
            if (!best || score >= bestScore) {
                best = p;
                bestScore = score;
            }
        }
        if (best)
            return best;
    }
    // rank[c]: place of code c in the list, 0 when it is not in it.
    uint8_t rank[256] = {};
    int ranks = 0;
    rank[position - 1] = static_cast<uint8_t>(++ranks);
    for (uint8_t alternative : kPositionAlternatives[position - 1]) {
        if (alternative - 1u >= static_cast<uint32_t>(kPositionCount))
            break;
        if (!rank[alternative - 1])
            rank[alternative - 1] = static_cast<uint8_t>(++ranks);
    }
    // The first code of the list held by anyone, in his earliest position,
    // wins: the order of (place, position). Among equals the freshest.
    CPlayer* best = nullptr;
    int bestOrder = 0;
    uint32_t bestScore = 0;
    for (int i = 0; i < count; ++i) {
        CPlayer* p = items[i];
        if (p->lineupSlot != kUnassignedSlot)
            continue;
        int state = 0; // 1 able to play, 2 not, 0 not asked yet
        uint32_t score = 0;
        for (int j = 0; j < kPlayerPositions; ++j) {
            const int r = rank[p->positions[j]];
            if (r == 0)
                continue;
            if (state == 0) {
                state = canPlay(*p) ? 1 : 2;
                score = Freshness(*p);
            }
            if (state == 2)
                break;
            const int order = r * kPlayerPositions + j;
            if (!best || order < bestOrder || (order == bestOrder && score >= bestScore)) {
                best = p;
                bestOrder = order;
                bestScore = score;
            }
        }
    }
    return best;
}

// A one-year contract renews after its agreed number of matches: the renewal
// waits on the player until the season starts.
void CountFriendlyTowardsRenewal(CPlayer& p)
{
    if (p.contract.matchesToRenewal == 0)
        return;
    ++p.contract.matchesCounted;
    if (p.contract.matchesCounted != p.contract.matchesToRenewal || p.pendingOffer)
        return;
    CTransferOffer* renewal = new CTransferOffer(p.contract, nullptr);
    renewal->contract.matchesToRenewal = 0;
    renewal->completesAtOnce = 0;
    p.SetPendingTransfer(renewal);
}

void PlayFriendlyAsStarter(CPlayer& p, const CFitnessSteps& steps)
{
    steps.Add(p, 3);
    CountFriendlyTowardsRenewal(p);
    p.AddFullMatch();
}

// A friendly's walk: a player with a starter's slot of his own, still free,
// plays as a starter, any other as a reserve, his fitness before it kept
// should a gap make him a starter after all. Answers the slots handed out.
// Out of line: in the friendly's own body its locals would keep it from
// holding the walk's.
[[gnu::noinline]] uint32_t PlayOwnSlots(CPlayer* const* items, int n, const CFitnessSteps& steps, bool* taken,
                                        uint8_t* fitnessBefore)
{
    uint32_t filled = 0;
    for (int i = 0; i < n; ++i) {
        CPlayer* p = items[i];
        const uint32_t s = p->secondSlot;
        if (s >= 1 && s <= kStarters && !taken[s] && !IsInjured(*p)) {
            p->lineupSlot = static_cast<uint8_t>(s);
            taken[s] = true;
            ++filled;
            PlayFriendlyAsStarter(*p, steps);
        } else {
            p->lineupSlot = kUnassignedSlot;
            const uint8_t before = p->fitness;
            steps.Add(*p, IsInjured(*p) ? -2 : 1);
            fitnessBefore[i] = before;
        }
    }
    return filled;
}

int32_t PlayingLimit()
{
    return gCurrentCompetition ? gCurrentCompetition->GetNonEuPlayingLimit() : 0;
}

// Slots handed out so far in one selection, all clear: marks[s] for slot s.
// On the stack for any usual squad: every selection of every club makes one.
// The walks keep marks in a local of their own, as they do the squad's items
// and count: each slot they write to a player could otherwise be any of them.
struct SlotMarks {
    static constexpr size_t kLocal = 320;
    bool local[kLocal];
    std::unique_ptr<bool[]> heap;
    bool* marks;
    explicit SlotMarks(int squadSize)
    {
        const size_t size = static_cast<size_t>(std::max(squadSize, 0)) + 256;
        if (size > kLocal) {
            heap.reset(new bool[size]());
            marks = heap.get();
        } else {
            std::memset(local, 0, size);
            marks = local;
        }
    }
    SlotMarks(const SlotMarks&) = delete;
    SlotMarks& operator=(const SlotMarks&) = delete;
};

void Give(bool* marks, CPlayer* p, uint32_t s)
{
    p->lineupSlot = static_cast<uint8_t>(s);
    marks[s] = true;
}

// The current competition's rule on foreigners, each nationality asked once
// in one selection.
class ForeignRule {
public:
    ForeignRule() : competition(gCurrentCompetition) { std::memset(known, 0, sizeof known); }
    // As CPlayer::IsForeigner.
    bool IsForeigner(const CPlayer& p)
    {
        if (!competition || !Foreign(p.nationality))
            return false;
        return p.secondNationality == 0 || Foreign(p.secondNationality);
    }

private:
    bool Foreign(uint8_t country)
    {
        uint8_t& answer = known[country];
        if (!answer)
            answer = competition->IsForeignNationality(country) ? 2 : 1;
        return answer == 2;
    }
    const CCompetition* competition;
    uint8_t known[256];
};

// Room for what one walk of the squad notes of its players: on the stack
// for any usual squad.
template <class T>
class SquadRoom {
public:
    explicit SquadRoom(int capacity)
    {
        if (capacity > kLocal) {
            heap.reset(new T[static_cast<size_t>(capacity)]);
            items = heap.get();
        }
    }
    SquadRoom(const SquadRoom&) = delete;
    SquadRoom& operator=(const SquadRoom&) = delete;
    T* Items() const { return items; }

private:
    static constexpr int kLocal = 40;
    T local[kLocal];
    std::unique_ptr<T[]> heap;
    T* items = local;
};

// What the last walk of a selection gives each player besides his slot.
struct LastWalk {
    bool numbered = false; // the shirt number becomes the slot
    bool fitness = false;  // the match-day fitness
};

// Every free slot up to the squad size goes, lowest first, to the players
// still outside them, in squad order (a free slot for each: every slot handed
// out is marked).
void FillRemainingSlots(CTeam& team, bool* marks, LastWalk also)
{
    CPlayer* const* const items = team.squad.items;
    const int n = team.squad.count;
    const CFitnessSteps& steps = CFitnessSteps::Get();
    // Most selections hand out every slot from 1 to the bench's last: past
    // them eight at a time.
    uint32_t free = 1;
    constexpr uint64_t kEightGiven = 0x0101010101010101u;
    for (uint64_t eight; free + 7 <= static_cast<uint32_t>(n); free += 8) {
        std::memcpy(&eight, marks + free, sizeof eight);
        if (eight != kEightGiven)
            break;
    }
    for (int i = 0; i < n; ++i) {
        CPlayer* p = items[i];
        if (p->lineupSlot > static_cast<uint32_t>(n)) {
            while (marks[free])
                ++free;
            Give(marks, p, free++);
        }
        if (also.numbered)
            p->shirtNumber = p->lineupSlot;
        if (also.fitness)
            MatchDayFitness(*p, steps);
    }
}

void ManagersOrder(CTeam& team, LastWalk also)
{
    CPlayer* const* const items = team.squad.items;
    const int count = team.squad.count;
    const uint32_t n = static_cast<uint32_t>(count);
    SlotMarks room(count);
    bool* const marks = room.marks;
    for (int i = 0; i < count; ++i) {
        CPlayer* p = items[i];
        const uint32_t s = p->secondSlot;
        if (s >= 1 && s <= n && !marks[s])
            Give(marks, p, s);
        else
            p->lineupSlot = kUnassignedSlot;
    }
    FillRemainingSlots(team, marks, also);
    for (int i = 0; i < count; ++i)
        items[i]->secondSlot = items[i]->lineupSlot;
}

// Who holds a starter's or a bench slot of his own, in squad order, and the
// fit keeper with the lowest own slot (the first among equals).
struct OwnSlots {
    CPlayer* keeper = nullptr;
    int starters = 0;
    int bench = 0;
};

// One walk clears the slots and notes the own-slot holders. Out of line: in
// the selection's own body its locals would keep it from holding the walk's.
[[gnu::noinline]] OwnSlots NoteOwnSlots(CPlayer* const* items, int count, uint32_t lastBench,
                                        CPlayer** ownStarters, CPlayer** ownBench)
{
    CPlayer* keeper = nullptr;
    int starters = 0;
    int bench = 0;
    for (int i = 0; i < count; ++i) {
        CPlayer* p = items[i];
        p->lineupSlot = kUnassignedSlot;
        const uint32_t s = p->secondSlot;
        if (p->positionGroup == 0 && p->GetStatus() == 0 && (!keeper || s < keeper->secondSlot))
            keeper = p;
        if (s >= 1 && s <= kStarters)
            ownStarters[starters++] = p;
        else if (s >= kFirstBenchSlot && s <= lastBench)
            ownBench[bench++] = p;
    }
    return OwnSlots{keeper, starters, bench};
}

void ComputersChoice(CTeam& team, LastWalk also)
{
    CPlayer* const* const items = team.squad.items;
    const int squadSize = team.squad.count;
    const int32_t limit = PlayingLimit();
    int32_t count = 0;
    SlotMarks room(squadSize);
    bool* const marks = room.marks;
    ForeignRule foreign;
    // As CPlayer::CanPlay.
    auto canPlay = [&](const CPlayer& p) {
        return p.GetStatus() == 0 && (count < limit || !foreign.IsForeigner(p));
    };
    // Only whether count stays below the limit matters: it stops there.
    auto give = [&](CPlayer* p, uint32_t s) {
        Give(marks, p, s);
        if (count < limit && foreign.IsForeigner(*p))
            ++count;
    };
    const uint32_t lastBench =
        kStarters + static_cast<uint32_t>(gCurrentMatch ? gCurrentMatch->substitutes : kDefaultSubstitutes);

    SquadRoom<CPlayer*> starterRoom(squadSize);
    SquadRoom<CPlayer*> benchRoom(squadSize);
    CPlayer** const ownStarters = starterRoom.Items();
    CPlayer** const ownBench = benchRoom.Items();
    const OwnSlots own = NoteOwnSlots(items, squadSize, lastBench, ownStarters, ownBench);
    CPlayer* const keeper = own.keeper;
    const int ownStarterCount = own.starters;
    const int ownBenchCount = own.bench;
    if (keeper)
        give(keeper, 1);

    for (int k = 0; k < ownStarterCount; ++k) {
        CPlayer* p = ownStarters[k];
        const uint32_t s = p->secondSlot;
        if (p != keeper && !marks[s] && canPlay(*p))
            give(p, s);
    }

    // Most clubs' own starters fill every starter's slot.
    constexpr bool kAllGiven[kStarters] = {true, true, true, true, true, true, true, true, true, true, true};
    if (std::memcmp(marks + 1, kAllGiven, kStarters) != 0) {
        for (uint32_t s = 1; s <= kStarters; ++s) {
            for (uint32_t p = team.lineupOrder[s - 1]; p != 0 && !marks[s]; --p)
                if (CPlayer* found = FindForPosition(team, p, canPlay))
                    give(found, s);
        }
    }
    if (!marks[1]) {
        // No fit keeper: the best hands among those left, the weaker player on a tie.
        CPlayer* best = nullptr;
        for (int i = 0; i < squadSize; ++i) {
            CPlayer* p = items[i];
            if (p->lineupSlot <= kStarters || !canPlay(*p))
                continue;
            if (!best || p->attributes[5] > best->attributes[5] ||
                (p->attributes[5] == best->attributes[5] &&
                 p->SumFirstFourAttributes() < best->SumFirstFourAttributes()))
                best = p;
        }
        if (best)
            give(best, 1);
    }

    for (int k = 0; k < ownBenchCount; ++k) {
        CPlayer* p = ownBench[k];
        const uint32_t s = p->secondSlot;
        if (p->lineupSlot > kStarters && !marks[s] && p->GetStatus() == 0)
            Give(marks, p, s);
    }
    const uint32_t n = static_cast<uint32_t>(squadSize);
    for (uint32_t s = kFirstBenchSlot; s <= lastBench && s <= n; ++s) {
        if (marks[s])
            continue;
        CPlayer* pick = team.PickReserve(BenchGroup(s));
        while (pick && pick->GetStatus() != 0) {
            pick->lineupSlot = kUnfitSlot;
            pick = team.PickReserve(BenchGroup(s));
        }
        if (pick)
            Give(marks, pick, s);
    }
    FillRemainingSlots(team, marks, also);
}

} // namespace

bool CPlayer::CanPlay(int32_t limit, int32_t count) const
{
    if (GetStatus() != 0)
        return false;
    return count < limit || !IsForeigner();
}

CPlayer* CTeam::FindPlayerForPosition(uint32_t position, int32_t limit, int32_t count) const
{
    return FindForPosition(*this, position, [=](const CPlayer& p) { return p.CanPlay(limit, count); });
}

CPlayer* CTeam::FindPlayerForPositionAny(uint32_t position) const
{
    return FindForPosition(*this, position, [](const CPlayer&) { return true; });
}

uint32_t CTeam::FirstPositionsHeld() const
{
    uint32_t held = 0;
    for (int i = 0; i < squad.count; ++i)
        held |= kPositionCodeBits[squad.items[i]->positions[0]];
    return held;
}

int32_t CoveringPositionCode(uint32_t held, uint32_t position)
{
    if (position == 0 || position > kPositionCount)
        return -1;
    if (held >> (position - 1) & 1)
        return static_cast<int32_t>(position - 1);
    for (uint8_t alternative : kPositionAlternatives[position - 1]) {
        if (alternative - 1u >= static_cast<uint32_t>(kPositionCount))
            return -1;
        if (held >> (alternative - 1) & 1)
            return alternative - 1;
    }
    return -1;
}

CPlayer* CTeam::FindBestForPosition(uint32_t position) const
{
    const int32_t code = CoveringPositionCode(FirstPositionsHeld(), position);
    if (code < 0)
        return nullptr;
    CPlayer* best = nullptr;
    uint32_t bestSum = 0;
    for (int i = 0; i < squad.count; ++i) {
        CPlayer* p = squad.items[i];
        if (p->positions[0] != code)
            continue;
        const uint32_t sum = p->SumFirstFourAttributes();
        if (!best || sum >= bestSum) {
            best = p;
            bestSum = sum;
        }
    }
    return best;
}

CPlayer* CTeam::PickReserve(uint8_t group) const
{
    CPlayer* best = nullptr;
    uint32_t bestScore = 0;
    for (int i = 0; i < squad.count; ++i) {
        CPlayer* p = squad.items[i];
        if (p->lineupSlot != kUnassignedSlot || p->positionGroup != group)
            continue;
        const uint32_t score = Freshness(*p);
        if (!best || score >= bestScore) {
            best = p;
            bestScore = score;
        }
    }
    if (best || group > 3)
        return best;
    // Another group gives its weakest, walking the groups downwards.
    for (uint8_t g = group == 0 ? 3 : group - 1; g != group; g = g == 0 ? 3 : g - 1) {
        for (int i = 0; i < squad.count; ++i) {
            CPlayer* p = squad.items[i];
            if (p->lineupSlot != kUnassignedSlot || p->positionGroup != g)
                continue;
            const uint32_t score = Freshness(*p);
            if (!best || score < bestScore) {
                best = p;
                bestScore = score;
            }
        }
        if (best)
            return best;
    }
    return nullptr;
}

uint32_t CTeam::CountForeignStarters() const
{
    uint32_t n = 0;
    for (int i = 0; i < squad.count; ++i) {
        const CPlayer* p = squad.items[i];
        const uint8_t status = p->GetStatus();
        if (p->lineupSlot < kFirstBenchSlot && (status == 0 || status == 6) && p->IsForeigner())
            ++n;
    }
    return n;
}

CPlayer* CTeam::BestSubstitute(uint32_t positionCode) const
{
    const int32_t limit = PlayingLimit();
    const int32_t count = static_cast<int32_t>(CountForeignStarters());
    CPlayer* best = nullptr;
    for (int i = 0; i < squad.count; ++i) {
        CPlayer* p = squad.items[i];
        if (p->lineupSlot <= kStarters || p->GetPositionFit(positionCode + 1) != 0 || !p->CanPlay(limit, count))
            continue;
        if (!best || p->SumFirstFourAttributes() > best->SumFirstFourAttributes())
            best = p;
    }
    return best;
}

namespace {

// Without fixed squad numbers the shirts follow the slots.
bool NumberedBySlot(const CTeam& team)
{
    const CCompetition* league = gRegistry ? gRegistry->Find(team.leagueId) : nullptr;
    return league && !league->HasFixedSquadNumbers();
}

} // namespace

void CTeam::PrepareLineUp()
{
    const LastWalk also{NumberedBySlot(*this), false};
    if (IsHumanManaged() && !optAssistTeam)
        ManagersOrder(*this, also);
    else
        ComputersChoice(*this, also);
}

void PrepareComputerLineUpForMatch(CTeam& team)
{
    ComputersChoice(team, LastWalk{NumberedBySlot(team), true});
}

bool CTeam::CanBuyFrom(const CTeam* other) const
{
    return other && other != this && other->squad.count > 16;
}

void CTeam::PlayFriendly()
{
    const int n = squad.count;
    int injured = 0;
    for (int i = 0; i < n; ++i)
        injured += IsInjured(*squad.items[i]);
    if (injured < 2 && injured + 16 < n && RandomBelow(7) == 0) {
        const bool starters = RandomBelow(100) < 70;
        auto inRange = [starters](const CPlayer& p) {
            return starters ? p.lineupSlot >= 1 && p.lineupSlot <= kStarters
                            : p.lineupSlot >= kFirstBenchSlot && p.lineupSlot <= 254;
        };
        uint32_t total = 0;
        for (int i = 0; i < n; ++i)
            if (inRange(*squad.items[i]))
                total += 2u * squad.items[i]->attributes[AttrQuality];
        int32_t r = static_cast<int32_t>(RandomBelow(total));
        for (int i = 0; i < n; ++i) {
            CPlayer* p = squad.items[i];
            if (!inRange(*p))
                continue;
            r -= 2 * p->attributes[AttrQuality];
            if (r < 0) {
                p->SetInjured(true);
                break;
            }
        }
    }

    // Only the starters' slots are handed out.
    CPlayer* const* const items = squad.items;
    const CFitnessSteps& steps = CFitnessSteps::Get();
    SquadRoom<uint8_t> room(n);
    uint8_t* const fitnessBefore = room.Items();
    bool taken[kStarters + 1] = {};
    uint32_t filled = PlayOwnSlots(items, n, steps, taken, fitnessBefore);
    for (uint32_t s = 1; s <= kStarters && filled < kStarters; ++s) {
        for (uint32_t p = lineupOrder[s - 1]; p != 0 && !taken[s]; --p)
            if (CPlayer* found = FindPlayerForPositionAny(p)) {
                found->lineupSlot = static_cast<uint8_t>(s);
                taken[s] = true;
                ++filled;
                // He played as a reserve in the walk: as a starter instead.
                found->fitness = fitnessBefore[std::find(items, items + n, found) - items];
                PlayFriendlyAsStarter(*found, steps);
            }
    }
}
