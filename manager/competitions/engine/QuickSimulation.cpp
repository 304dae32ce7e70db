#include "manager/competitions/engine/QuickSimulation.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/PlayerIdBits.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "platform/Random.h"

CMatchSimSettings* gMatchSettingsInUse = nullptr;

namespace {

// One draw of the generator per call, as the game makes it even for a bound
// of 0; a bound below 1 answers 0.
int R(int n)
{
    if (n <= 0) {
        plat::Rand();
        return 0;
    }
    return static_cast<int>(RandomBelow(static_cast<uint32_t>(n)));
}

int Coin() { return plat::Rand() & 1; }

// Draws made on a copy of the generator's state that goes back when the
// copy ends: the same draws, in the same order, without a call for each one.
// Only for a stretch of the engine that calls out to nothing that draws.
class LocalDraws {
public:
    LocalDraws() : state(plat::GetRandState()) {}
    ~LocalDraws() { plat::SetRandState(state); }
    LocalDraws(const LocalDraws&) = delete;
    LocalDraws& operator=(const LocalDraws&) = delete;

    // As R: one draw, and 0 for a bound below 1.
    int Below(int n)
    {
        const uint32_t r = static_cast<uint32_t>(plat::Rand(state));
        return n <= 0 ? 0 : static_cast<int>((r * static_cast<uint32_t>(n)) >> 15);
    }
    int Coin() { return plat::Rand(state) & 1; }
    // As Below for a bound of 1..131072 known here: (r * n) >> 15 is
    // ((r << 16) * n) >> 31, the draw's bits taken where they are.
    template <uint32_t N>
    int Below()
    {
        static_assert(N >= 1 && N <= 131072);
        plat::Rand(state);
        return static_cast<int>((uint64_t{state & 0x7FFF0000u} * N) >> 31);
    }
    // As Below for a bound already known not to be negative.
    int BelowBound(uint32_t n)
    {
        plat::Rand(state);
        return static_cast<int>((((state >> 16) & 0x7FFFu) * n) >> 15);
    }
    // The state shifted up one bit: stepped as the state is (times the
    // multiplier, plus twice the increment) it keeps each draw r in its top
    // 15 bits, as the bit dropped reaches no draw.
    uint32_t Doubled() const { return state << 1; }
    // The state moved on by a number of draws at once.
    template <class Jump>
    void Advance(const Jump& jump)
    {
        state = state * jump.mul + jump.add;
    }

private:
    uint32_t state;
};

int Slot() { return R(kViewerSlots); }

constexpr int kHalfMinutes = 45;
constexpr int kExtraHalfMinutes = 15;
constexpr int kShootoutPeriod = 4;
constexpr int kMaxScorerDraws = 999;
constexpr int kMaxShootoutDraws = 100000;
constexpr int kMaxActionSteps = 1000;
constexpr int kMaxShotRounds = 1000;

// Minute offset of each period from the kick-off.
constexpr int kPeriodOffset[5] = {0, 45, 90, 105, 0};

int ScorerWeight(int32_t codePlus1) { return (codePlus1 >= 0 && codePlus1 < 19) ? kScorerWeights[codePlus1] : 0; }

int Mean4(const CViewerPlayer& p) { return (p.speed + p.stamina + p.aggression + p.quality) / 4; }

struct Strength {
    float defence;
    float attack;
    float total;
};

// Each term of a player's strength by its byte: the same products, rounded
// as the float arithmetic rounds them, looked up rather than worked out.
struct StrengthTerms {
    float mean[256], fitness[256], fit[256], form[256];
};
constexpr StrengthTerms kStrengthTerms = [] {
    StrengthTerms t{};
    for (int v = 0; v < 256; ++v) {
        t.mean[v] = static_cast<float>(v) * 0.7f;
        t.fitness[v] = static_cast<float>(v) * 0.1f;
        t.fit[v] = static_cast<float>(3 - v) * 0.15f; // by the misfit
        t.form[v] = static_cast<float>(v) * 0.05f;
    }
    return t;
}();

Strength TeamStrength(const CViewerTeam& team)
{
    const StrengthTerms& terms = kStrengthTerms;
    float d = 0, mid = 0, a = 0;
    for (int slot = 1; slot < kViewerSlots; ++slot) {
        const CViewerPlayer& pl = team.players[slot];
        if (!pl.Present())
            continue;
        // Mean4(pl) * 0.7f + fitness * 0.1f + (3 - misfit) * 0.15f + form * 0.05f
        const float p = terms.mean[Mean4(pl)] + terms.fitness[pl.fitness] + terms.fit[pl.misfit] + terms.form[pl.form];
        switch (pl.zone) {
        case 1:
            d += 2 * p, mid += p, a += 0.2f * p;
            break;
        case 2:
            d += 0.5f * p, mid += 2 * p, a += 0.5f * p;
            break;
        case 3:
            d += 0.2f * p, mid += p, a += 2 * p;
            break;
        default:
            break;
        }
    }
    const CViewerPlayer& keeper = team.players[0];
    if (keeper.Present())
        d -= (396 - 4 * Mean4(keeper)) * 0.35f + (99 - keeper.m) * 0.65f;
    const float sd = d + mid / 2;
    const float sa = a + mid / 2;
    return {sd, sa, sa + sd};
}

} // namespace

// Every slot starts empty; the set-up (or whoever gives the teams) writes
// each slot whole, so the rest of a slot is not cleared here.
CMatchViewer::CMatchViewer()
{
    for (CViewerTeam& team : teams) {
        team.id = 0;
        team.human = false;
        team.counter = 0;
        team.yellows = team.reds = 0;
        for (CViewerPlayer& p : team.players)
            p.id = 0;
    }
}

CMatchViewer::~CMatchViewer() { events.RemoveAll(); }

// --- timeline ---------------------------------------------------------------

void CMatchViewer::AddEvent(int period, int minute, uint8_t ownGoal, uint16_t team, uint16_t scorer,
                            uint16_t goalkeeper)
{
    const int offset = (period >= 1 && period <= 3) ? kPeriodOffset[period] : 0;
    events.Add(CViewerEvent{period, minute + offset, ownGoal, team, scorer, goalkeeper});
}

// The sides' goals and shoot-out goals from one walk of the timeline.
CMatchViewer::GoalTally CMatchViewer::CountGoals() const
{
    const uint16_t home = teams[0].id;
    const uint16_t away = teams[1].id;
    GoalTally t = {};
    for (int i = 0; i < events.count; ++i) {
        const CViewerEvent& e = events.items[i];
        if (e.period == kShootoutPeriod) {
            t.kicks[0] += e.team == home;
            t.kicks[1] += e.team == away;
        } else {
            t.goals[0] += (e.team == home && !e.ownGoal) || (e.team == away && e.ownGoal);
            t.goals[1] += (e.team == away && !e.ownGoal) || (e.team == home && e.ownGoal);
        }
    }
    return t;
}

int CMatchViewer::TeamGoals(int side) const { return CountGoals().goals[side]; }

int CMatchViewer::ShootoutGoals(int side) const { return CountGoals().kicks[side]; }

int CMatchViewer::CountPlayerGoals(uint16_t playerId) const
{
    int goals = 0;
    for (int i = 0; i < events.count; ++i) {
        const CViewerEvent& e = events.items[i];
        if (e.period != kShootoutPeriod && e.scorer == playerId && !e.ownGoal)
            ++goals;
    }
    return goals;
}

int CMatchViewer::GetWinner() const
{
    const GoalTally t = CountGoals();
    return DecideWinner({decidingMatch, goalLimitFlag, goalLimit, shootoutTaken, noAwayGoals, extraTimeAllowed,
                         extraTimePlayed, firstLeg[0], firstLeg[1], secondPair[0], secondPair[1], t.goals[0], t.goals[1],
                         t.kicks[0], t.kicks[1]});
}

// --- incidents --------------------------------------------------------------

void CMatchViewer::ScoreGoal(int side, int period, int minute)
{
    if (side < 0 || side > 1)
        return;
    CViewerTeam& team = teams[side];
    // Each outfield slot's weight, 0 when empty.
    int weight[kViewerSlots] = {};
    int total = 0;
    for (int slot = 1; slot < kViewerSlots; ++slot)
        if (team.players[slot].Present())
            total += weight[slot] = ScorerWeight(team.players[slot].positionCodePlus1);
    if (total <= 0)
        return;
    LocalDraws draw;
    for (int attempt = 0; attempt < kMaxScorerDraws; ++attempt) {
        int r = draw.Below(total);
        int slot = 1;
        for (; slot < kViewerSlots; ++slot) {
            r -= weight[slot];
            if (r < 0 && team.players[slot].Present())
                break;
        }
        const CViewerPlayer& scorer = team.players[slot];
        if (scorer.Yellows() < 2 && !scorer.red) {
            AddEvent(period, minute, 0, team.id, scorer.id, teams[1 - side].players[0].id);
            return;
        }
    }
}

void CMatchViewer::BookPlayer(int side, int slot, int minute)
{
    if (side < 0 || side > 1 || slot < 0 || slot >= kViewerSlots)
        return;
    CViewerPlayer& p = teams[side].players[slot];
    if (!p.Present() || p.Yellows() >= 2 || p.red)
        return;
    const bool second = p.yellow1;
    if (second) {
        if (minute < p.yellow1Minute)
            return;
        p.yellow2 = true;
        p.yellow2Minute = minute;
    } else {
        p.yellow1 = true;
        p.yellow1Minute = minute;
    }
    ++teams[side].yellows;
    NotifyBooking(side, slot, second ? kBookingSecondYellow : kBookingFirstYellow);
}

void CMatchViewer::SendOff(int side, int slot, int minute)
{
    if (side < 0 || side > 1 || slot < 0 || slot >= kViewerSlots)
        return;
    CViewerPlayer& p = teams[side].players[slot];
    if (!p.Present() || p.red || p.Yellows() >= 2)
        return;
    p.red = true;
    p.redMinute = minute;
    ++teams[side].reds;
    NotifyBooking(side, slot, kBookingStraightRed);
}

// --- the score --------------------------------------------------------------

CHalfGoals CMatchViewer::DrawScore()
{
    const Strength home = TeamStrength(teams[0]);
    const Strength away = TeamStrength(teams[1]);
    const bool homeAttackWeak = home.attack < 0.3f * home.total;
    const bool homeDefenceWeak = home.defence < 0.3f * home.total;
    const bool awayAttackWeak = away.attack < 0.3f * away.total;
    const bool awayDefenceWeak = away.defence < 0.3f * away.total;
    const bool homeWeak = homeAttackWeak || homeDefenceWeak;
    const bool awayWeak = awayAttackWeak || awayDefenceWeak;
    const bool homeAhead = home.total > away.total;
    const int diff = static_cast<int>(homeAhead ? home.total - away.total : away.total - home.total);

    LocalDraws dice;
    int hg = 0, ag = 0;
    if (!homeWeak && !awayWeak) {
        const int x = diff / 10;
        int win, draw;
        if (!homeAhead) {
            const int q = x < 51 ? x + 30 : 80;
            win = (100 - q) / 2;
            draw = win;
        } else {
            win = x < 40 ? x + 40 : 80;
            draw = (100 - win) / 2;
        }
        const int r = dice.Below(100);
        if (r < win) {
            if (!homeAhead) {
                ag = dice.Below(2);
                hg = ag + dice.Below(2) + 1;
            } else {
                ag = diff / 150 < 4 ? dice.Below(3) : dice.Below(2);
                hg = ag + dice.Below(diff / 150) + 1;
            }
        } else if (r >= win + draw) {
            if (!homeAhead) {
                hg = dice.Below(2);
                ag = hg + dice.Below(2) + 1;
            } else {
                hg = diff / 150 < 4 ? dice.Below(3) : dice.Below(2);
                ag = hg + dice.Below(diff / 150) + 1;
            }
        } else {
            const int d = dice.Below(7);
            hg = ag = d < 3 ? 0 : (d < 5 ? 1 : (d == 5 ? 2 : 3));
        }
    } else {
        if (awayWeak && !homeWeak) {
            ag = dice.Below(2);
            hg = dice.Below(4) + ag + 1;
        } else if (homeWeak && !awayWeak) {
            hg = dice.Below(2);
            ag = dice.Below(4) + hg + 1;
        }
        if (homeAttackWeak && awayDefenceWeak)
            hg = ag = dice.Below(3);
        else if (awayAttackWeak && homeDefenceWeak)
            hg = ag = dice.Below(3);
        if (homeAttackWeak && awayAttackWeak)
            hg = ag = 0;
        if (homeDefenceWeak && awayDefenceWeak)
            hg = ag = dice.Below(5);
        if (homeAhead)
            hg += dice.Below(diff / 250);
        else
            ag += dice.Below(diff / 250);
    }

    const int r = dice.Below(100);
    const int bonus = r < 3 ? 3 : (r < 9 ? 2 : (r < 20 ? 1 : 0));
    if (hg > ag)
        hg += bonus;
    else if (ag > hg)
        ag += bonus;

    CHalfGoals halves;
    halves.home[0] = dice.Below(100) * hg / 100;
    halves.home[1] = hg - halves.home[0];
    halves.away[0] = dice.Below(100) * ag / 100;
    halves.away[1] = ag - halves.away[0];
    return halves;
}

// --- statistics of a period -------------------------------------------------

namespace {

// The generator's step, for draws taken in bulk.
constexpr uint32_t kRandMul = plat::kRandMultiplier;
constexpr uint32_t kRandAdd = plat::kRandIncrement;

// The generator's step taken k times over, for k up to the action walk's
// longest: state * mul + add.
struct RandJump {
    uint32_t mul, add;
};
constexpr auto kRandJumps = [] {
    std::array<RandJump, kMaxActionSteps + 1> jumps{};
    jumps[0] = {1, 0};
    for (size_t k = 1; k < jumps.size(); ++k)
        jumps[k] = {jumps[k - 1].mul * kRandMul, jumps[k - 1].add * kRandMul + kRandAdd};
    return jumps;
}();

// An action step's limit by its threshold t (a byte): the step acts when the
// draw r has r * 200 < t << 15, that is r below L = ceil(t * 32768 / 200).
// The walk draws on the doubled state, whose top 15 bits are r, so the limit
// is kept as L << 17; from L = 32768 on every draw acts.
constexpr auto kActionLimits = [] {
    std::array<uint32_t, 256> limits{};
    for (uint32_t t = 0; t < limits.size(); ++t) {
        const uint32_t l = (t * 32768u + 199u) / 200u;
        limits[t] = l >= 32768u ? 0xFFFFFFFFu : l << 17;
    }
    return limits;
}();

// The actions of a period, slot by slot (side * kViewerSlots + slot): the
// steps visit the sides in turn and the slots in order, a cycle of
// 2 * kViewerSlots steps, until the period's actions are all given or the
// steps run out. An empty slot draws nothing, so the cycle is walked over its
// present slots only. The draws run on the doubled state and the state is
// moved on by their number at the end.
void ActionWalk(const CViewerTeam (&teams)[2], int minutes, LocalDraws& draw, int (&actions)[2 * kViewerSlots])
{
    constexpr int kCycle = 2 * kViewerSlots;
    constexpr int kLastCycleSteps = kMaxActionSteps % kCycle;
    uint8_t slotOf[kCycle];
    uint32_t limit[kCycle];
    int active = 0, activeInLast = 0;
    for (int slot = 0; slot < kViewerSlots; ++slot) {
        for (int side = 0; side < 2; ++side) {
            const CViewerPlayer& p = teams[side].players[slot];
            if (!p.Present())
                continue;
            slotOf[active] = static_cast<uint8_t>(side * kViewerSlots + slot);
            limit[active++] = kActionLimits[p.group == 0 ? p.m / 2u : p.m];
        }
        if (2 * slot + 2 == kLastCycleSteps)
            activeInLast = active;
    }
    int toGive = minutes;
    uint32_t doubled = draw.Doubled();
    // Step a of a cycle: true when it gives the period's last action.
    const auto step = [&](int a) {
        doubled = doubled * kRandMul + 2 * kRandAdd;
        return doubled < limit[a] && (++actions[slotOf[a]], --toGive == 0);
    };
    // The number of draws; only an action given can end the walk early.
    const auto walk = [&] {
        int drawn = 0;
        for (int start = 0; start < kMaxActionSteps && toGive > 0; start += kCycle) {
            const int n = start + kCycle <= kMaxActionSteps ? active : activeInLast;
            int a = 0;
            for (; a + 4 <= n; a += 4) {
                if (step(a))
                    return drawn + a + 1;
                if (step(a + 1))
                    return drawn + a + 2;
                if (step(a + 2))
                    return drawn + a + 3;
                if (step(a + 3))
                    return drawn + a + 4;
            }
            for (; a < n; ++a)
                if (step(a))
                    return drawn + a + 1;
            drawn += n;
        }
        return drawn;
    };
    draw.Advance(kRandJumps[static_cast<size_t>(walk())]);
}

// k * v / 100 for a draw k below 25 and an attribute byte v: the division
// as a multiply, exact while k * v stays below 43699.
int PercentOf(int k, int v)
{
    static_assert(24 * 255 < 43699);
    return static_cast<int>((static_cast<uint32_t>(k * v) * 5243u) >> 19);
}

// A present player's counters of a period but for his shots; the keeper's
// slot draws its own ranges. goalsBound is the side's goals of the period,
// 0 when below.
template <bool kKeeperSlot>
void PeriodCounters(CViewerPlayer& p, LocalDraws& draw, int minutes, uint32_t goalsBound, int actions, int goals)
{
    int32_t* c = p.counters;
    c[kStatActions] += actions;
    c[kStatTookPart] = 0;
    if (p.yellow2)
        c[kStatMinutes] = p.yellow2Minute;
    else if (p.red)
        c[kStatMinutes] = p.redMinute;
    else
        c[kStatMinutes] += minutes;
    c[kStatManOfMatch] = 0;
    c[kStatGoals] = goals;
    if (!kKeeperSlot && (p.group == 2 || p.group == 3)) {
        const int fromGoals = draw.BelowBound(goalsBound);
        c[6] += fromGoals + draw.Below<2>();
    }
    const int v = p.attributes[6];
    if (p.group == 2) {
        c[7] += PercentOf(draw.Below<10>(), v);
        c[8] += draw.Below<25>() * (99 - v) / 100;
    } else {
        c[7] += PercentOf(draw.Below<8>(), v);
        c[8] += draw.Below<15>() * (99 - v) / 100;
    }
    if (kKeeperSlot) {
        c[9] += PercentOf(draw.Below<2>(), v);
        c[10] += draw.Below<2>();
    } else {
        c[9] += PercentOf(draw.Below<5>(), v);
        c[10] += draw.Below<5>();
    }
    c[kStatYellowCards] = p.Yellows();
    c[kStatStraightRed] = p.red ? 1 : 0;
    c[kStatDismissals] = (p.Yellows() > 1 ? 1 : 0) + (p.red ? 1 : 0);
    c[15] = 0;
}

} // namespace

void CMatchViewer::PlayPeriodStatistics(int minutes, int homeGoals, int awayGoals)
{
    LocalDraws draw;
    for (CViewerTeam& team : teams)
        team.counter = static_cast<uint16_t>(team.counter + draw.Below(minutes / 8) + minutes / 40);

    int actions[2 * kViewerSlots] = {};
    ActionWalk(teams, minutes, draw, actions);

    // Each player's goals so far; the ids of the scorers are kept by their
    // low byte, so that most players need no walk of the timeline.
    CPlayerIdBits scorers;
    bool anyScorer = false;
    for (int i = 0; i < events.count; ++i) {
        const CViewerEvent& e = events.items[i];
        if (e.period != kShootoutPeriod && !e.ownGoal) {
            scorers.Put(e.scorer);
            anyScorer = true;
        }
    }
    // The present players with goals, side by side and slot by slot.
    int scorerSlots[2 * kViewerSlots];
    int scorerCount = 0;
    const auto goalsOf = [&](const CViewerPlayer& p, int at) {
        if (!anyScorer || !scorers.MayHold(p.id))
            return 0;
        const int n = CountPlayerGoals(p.id);
        if (n > 0)
            scorerSlots[scorerCount++] = at;
        return n;
    };

    // Each present player's counters, side by side and slot by slot.
    const int goals[2] = {homeGoals, awayGoals};
    for (int side = 0; side < 2; ++side) {
        const uint32_t goalsBound = goals[side] > 0 ? static_cast<uint32_t>(goals[side]) : 0;
        CViewerPlayer* players = teams[side].players;
        const int* sideActions = actions + side * kViewerSlots;
        const int at = side * kViewerSlots;
        if (players[0].Present())
            PeriodCounters<true>(players[0], draw, minutes, goalsBound, sideActions[0], goalsOf(players[0], at));
        for (int slot = 1; slot < kViewerSlots; ++slot)
            if (players[slot].Present())
                PeriodCounters<false>(players[slot], draw, minutes, goalsBound, sideActions[slot],
                                      goalsOf(players[slot], at + slot));
    }

    // Shots: every scorer has at least his goals, and the teams' attacks and
    // defences have produced at least the goals of the period. Shots only
    // grow, so the scorers still short are counted down as they reach theirs.
    int shots[2][kViewerSlots] = {};
    int scorersShort = 0;
    for (int k = 0; k < scorerCount; ++k) {
        const int side = scorerSlots[k] / kViewerSlots, slot = scorerSlots[k] % kViewerSlots;
        const int goalsScored = teams[side].players[slot].counters[kStatGoals];
        int& own = shots[side][slot];
        for (int guard = 0; own < goalsScored && guard < kMaxShotRounds; ++guard)
            own += draw.Below<3>();
        scorersShort += own < goalsScored;
    }
    int attackSum = 0, defenceSum = 0;
    const auto addShot = [&](int side, int slot) {
        const int goalsScored = teams[side].players[slot].counters[kStatGoals];
        int& own = shots[side][slot];
        const bool wasShort = own < goalsScored;
        own += draw.Below<2>();
        if (wasShort && own >= goalsScored)
            --scorersShort;
        return own;
    };
    for (int round = 0;
         round < kMaxShotRounds && !(scorersShort == 0 && attackSum >= homeGoals && defenceSum >= awayGoals);
         ++round) {
        for (int side = 0; side < 2; ++side) {
            for (int slot = 0; slot < kViewerSlots; ++slot) {
                const CViewerPlayer& p = teams[side].players[slot];
                if (!p.Present())
                    continue;
                if (p.group == 2 || p.group == 3)
                    attackSum += addShot(side, slot);
                else if (p.group == 1 && draw.Coin() == 0)
                    defenceSum += addShot(side, slot);
            }
        }
    }

    int teamShots[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        for (int slot = 1; slot < kViewerSlots; ++slot) {
            CViewerPlayer& p = teams[side].players[slot];
            if (!p.Present())
                continue;
            p.counters[5] += shots[side][slot];
            teamShots[side] += shots[side][slot];
        }
        if (teamShots[side] < goals[side])
            teamShots[side] += goals[side];
    }
    for (int side = 0; side < 2; ++side) {
        CViewerPlayer& keeper = teams[side].players[0];
        if (keeper.Present())
            keeper.counters[11] += teamShots[1 - side] - goals[1 - side];
    }
}

// --- the match --------------------------------------------------------------

void CMatchViewer::QuickSimulate()
{
    gMatchSettingsInUse = &settings;
    settings.matchType = kQuickSimulationMode;
    SetUpFromCurrentMatch();
    SimulateMatch();
}

// Normal-time cards: a possible sending-off, then two booking attempts.
void CMatchViewer::CardAttempts(int sendOffOffset, int sendOffRange, int bookingOffset)
{
    if (R(100) < 10) {
        const int side = Coin();
        const int slot = Slot();
        SendOff(side, slot, R(sendOffRange) + sendOffOffset);
    }
    BookingAttempt(bookingOffset, kHalfMinutes, -1);
    BookingAttempt(bookingOffset, kHalfMinutes, -1);
}

// A booking attempt; with latestMinute set the drawn minute (1..range) books
// only when not after it.
void CMatchViewer::BookingAttempt(int offset, int range, int latestMinute)
{
    if (Coin() != 1)
        return;
    const int side = Coin();
    const int slot = Slot();
    if (slot == 0 && !(R(200) < teams[side].players[0].aggression))
        return;
    const int minute = R(range);
    if (latestMinute >= 0) {
        if (minute + 1 <= latestMinute)
            BookPlayer(side, slot, minute + 1 + offset);
        return;
    }
    BookPlayer(side, slot, minute + offset);
}

// Extra-time sending-off: four heads in a row.
void CMatchViewer::ExtraTimeSendOff(int offset, int latestMinute)
{
    if (!(Coin() == 1 && Coin() == 1 && Coin() == 1 && Coin() == 1))
        return;
    const int side = Coin();
    const int slot = Slot();
    if (slot == 0 && !(R(100) < teams[side].players[0].aggression))
        return;
    const int minute = R(kExtraHalfMinutes);
    if (latestMinute >= 0) {
        if (minute + 1 <= latestMinute)
            SendOff(side, slot, minute + 1 + offset);
        return;
    }
    SendOff(side, slot, minute + offset);
}

int CMatchViewer::MeanOfPresent(int side) const
{
    int sum = 0, n = 0;
    for (const CViewerPlayer& p : teams[side].players) {
        if (!p.Present())
            continue;
        sum += p.m;
        ++n;
    }
    return n > 0 ? sum / n : sum;
}

void CMatchViewer::ExtraTimeGoals(int side, int period, int own, int other)
{
    int g = R(3) + (own - other) / 6 - 1;
    if (g < 0)
        g += R(own / 10);
    const int n = g / 2;
    for (int i = 0; i < n; ++i) {
        const int minute = R(kExtraHalfMinutes) + 1;
        ScoreGoal(side, period, minute);
    }
    while (R(4) == 0) {
        const int minute = R(kExtraHalfMinutes) + 1;
        ScoreGoal(side, period, minute);
    }
}

void CMatchViewer::NormalExtraTime()
{
    for (int half = 0; half < 2; ++half) {
        const int offset = half == 0 ? 91 : 106;
        const int period = 2 + half;
        ExtraTimeSendOff(offset, -1);
        BookingAttempt(offset, kExtraHalfMinutes, -1);
        BookingAttempt(offset, kExtraHalfMinutes, -1);
        const int meanHome = MeanOfPresent(0);
        const int meanAway = MeanOfPresent(1);
        ExtraTimeGoals(0, period, meanHome, meanAway);
        ExtraTimeGoals(1, period, meanAway, meanHome);
        PlayPeriodStatistics(kExtraHalfMinutes, 0, 0);
        if (half == 0)
            OnExtraTimeHalf();
    }
    extraTimePlayed = true;
    if (GetWinner() != 0) {
        ShootoutCheck();
        return;
    }
    if (!decidingMatch) {
        Finish();
        return;
    }
    OnExtraTimeEnd();
    ShootoutCheck();
}

namespace {
int GoldenGoalValue(int difference, int mean)
{
    int g = R(3) + difference - 1;
    if (g < 0)
        g += R(mean / 10);
    return g;
}
} // namespace

// One half of golden-goal extra time; true when it produced the goal.
bool CMatchViewer::GoldenGoalHalf(int period, int offset, int meanHome, int meanAway)
{
    const int gh = GoldenGoalValue((meanHome - meanAway) / 6, meanHome);
    const int ga = GoldenGoalValue((meanAway - meanHome) / 6, meanAway);
    if (gh != ga) {
        const int minute = R(kExtraHalfMinutes) + 1;
        ScoreGoal(gh > ga ? 0 : 1, period, minute);
        PlayPeriodStatistics(minute, gh, ga);
        ExtraTimeSendOff(offset - 1, minute);
        BookingAttempt(offset - 1, kExtraHalfMinutes, minute);
        BookingAttempt(offset - 1, kExtraHalfMinutes, minute);
        return true;
    }
    PlayPeriodStatistics(kExtraHalfMinutes, gh, ga);
    ExtraTimeSendOff(offset, -1);
    BookingAttempt(offset, kExtraHalfMinutes, -1);
    BookingAttempt(offset, kExtraHalfMinutes, -1);
    return false;
}

void CMatchViewer::GoldenGoalExtraTime()
{
    const int meanHome = MeanOfPresent(0);
    const int meanAway = MeanOfPresent(1);
    if (GoldenGoalHalf(2, 91, meanHome, meanAway)) {
        OnExtraTimeHalf();
        extraTimePlayed = true;
        ShootoutCheck();
        return;
    }
    OnExtraTimeHalf();
    GoldenGoalHalf(3, 106, meanHome, meanAway);
    extraTimePlayed = true;
    OnExtraTimeEnd();
    ShootoutCheck();
}

void CMatchViewer::ShootoutCheck()
{
    if (decidingMatch && GetWinner() == 0) {
        int h = R(6);
        int a = R(6);
        while (h == a) {
            h += Coin();
            a += Coin();
        }
        const int kicks[2] = {h, a};
        for (int side = 0; side < 2; ++side) {
            for (int k = 0; k < kicks[side]; ++k) {
                for (int draw = 0; draw < kMaxShootoutDraws; ++draw) {
                    const CViewerPlayer& p = teams[side].players[Slot()];
                    if (!p.Present())
                        continue;
                    AddEvent(kShootoutPeriod, 0, 0, teams[side].id, p.id, 0);
                    break;
                }
            }
        }
        shootoutTaken = true;
        OnShootoutEnd();
    }
    Finish();
}

void CMatchViewer::Finish()
{
    played = true;
    CopyResultsToRecord();
}

void CMatchViewer::SimulateMatch()
{
    // First half.
    CardAttempts(15, 30, 1);
    const CHalfGoals goals = DrawScore();
    for (int side = 0; side < 2; ++side) {
        const int n = side == 0 ? goals.home[0] : goals.away[0];
        for (int i = 0; i < n; ++i) {
            const int minute = R(kHalfMinutes - 2 * i) + 2 * i + 1;
            ScoreGoal(side, 0, minute);
        }
    }
    PlayPeriodStatistics(kHalfMinutes, goals.home[0], goals.away[0]);
    OnHalfTime();

    // Second half.
    CardAttempts(50, 40, 46);
    for (int side = 0; side < 2; ++side) {
        const int n = side == 0 ? goals.home[1] : goals.away[1];
        for (int i = 0; i < n; ++i) {
            const int minute = R(kHalfMinutes - 2 * i) + 2 * i + 1;
            ScoreGoal(side, 1, minute);
        }
    }
    PlayPeriodStatistics(kHalfMinutes, goals.home[1], goals.away[1]);

    if (GetWinner() != 0 || !extraTimeAllowed) {
        ShootoutCheck();
        return;
    }
    OnFullTime();
    if (goldenGoal)
        GoldenGoalExtraTime();
    else
        NormalExtraTime();
}

// --- the record ---------------------------------------------------------------

void CMatchViewer::CopyResultsToRecord()
{
    CMatchRecord* record = gCurrentMatch;
    if (!record)
        return;
    record->homeEngineValue = teams[0].counter;
    record->awayEngineValue = teams[1].counter;
    record->homeGoals = record->awayGoals = 0;
    record->extraTimeHome = record->extraTimeAway = 0;
    record->shootoutHome = record->shootoutAway = 0;
    record->firstLegHome = firstLeg[0];
    record->firstLegAway = firstLeg[1];
    record->secondLegPairHome = secondPair[0];
    record->secondLegPairAway = secondPair[1];
    record->noAwayGoals = noAwayGoals;
    record->played = played;
    record->extraTimePlayed = extraTimePlayed;
    record->shootoutTaken = shootoutTaken;

    // The timeline replaces the record's; a small one is built on the stack.
    constexpr int kSmallTimeline = 32;
    CMatchEvent small[kSmallTimeline];
    CLista<CMatchEvent> large(events.count > kSmallTimeline ? events.count : 0);
    CMatchEvent* timeline = large.count > 0 ? large.items : small;
    for (int i = 0; i < events.count; ++i) {
        const CViewerEvent& e = events.items[i];
        const bool forHome = (e.team == teams[0].id) != (e.ownGoal != 0);
        if (e.period == kShootoutPeriod) {
            ++(e.team == teams[0].id ? record->shootoutHome : record->shootoutAway);
        } else {
            ++(forHome ? record->homeGoals : record->awayGoals);
            if (e.period == 2 || e.period == 3)
                ++(forHome ? record->extraTimeHome : record->extraTimeAway);
        }
        timeline[i] = CMatchEvent{e.scorer, e.team, e.goalkeeper, e.period + 1, static_cast<uint8_t>(e.minute),
                                  e.ownGoal != 0};
    }
    if (events.count > 0)
        record->SetEvents(timeline, events.count);
    else
        record->ClearEvents();

    // Each present player's entry, and his bookings in place of those the
    // record holds for him: the bookings of players not on the pitch keep
    // their order, then come the players' own, side by side and slot by slot.
    uint16_t onPitch[2 * kViewerSlots];
    int onPitchCount = 0;
    // A player met again (the same id on both sides) drops what he was given
    // before; only the ids of players given bookings are kept to look at.
    CPlayerIdBits given;
    CMatchIncident fresh[2 * kViewerSlots * 3];
    uint16_t freshPlayer[2 * kViewerSlots * 3];
    int freshCount = 0;
    for (int side = 0; side < 2; ++side) {
        const CViewerTeam& team = teams[side];
        const CViewerPlayer* present[kViewerSlots];
        uint16_t ids[kViewerSlots];
        int n = 0;
        for (const CViewerPlayer& p : team.players) {
            if (!p.Present())
                continue;
            present[n] = &p;
            ids[n++] = p.id;

            onPitch[onPitchCount++] = p.id;
            if (freshCount > 0 && given.MayHold(p.id)) {
                int kept = 0;
                for (int i = 0; i < freshCount; ++i)
                    if (freshPlayer[i] != p.id) {
                        fresh[kept] = fresh[i];
                        freshPlayer[kept++] = freshPlayer[i];
                    }
                freshCount = kept;
            }
            if (!p.yellow1 && !p.yellow2 && !p.red)
                continue;
            given.Put(p.id);
            const auto give = [&](int32_t kind, int32_t minute) {
                fresh[freshCount] = CMatchIncident{kind, static_cast<uint8_t>(minute), team.id, p.id};
                freshPlayer[freshCount++] = p.id;
            };
            if (p.yellow1)
                give(1, p.yellow1Minute);
            if (p.yellow2)
                give(1, p.yellow2Minute);
            if (p.red)
                give(2, p.redMinute);
        }
        if (n == 0)
            continue;
        int at[kViewerSlots];
        CPlayerMatchStats* list = record->PlacePlayerEntries(side == 0, ids, n, at);
        for (int k = 0; k < n; ++k) {
            CPlayerMatchStats& entry = list[at[k]];
            std::memcpy(entry.counters, present[k]->counters, sizeof(entry.counters));
            entry.counters[kStatTookPart] = 1;
        }
    }

    CLista<CMatchIncident>& bookings = record->bookings;
    int kept = 0;
    for (int i = 0; i < bookings.count; ++i) {
        bool mine = false;
        for (int k = 0; k < onPitchCount && !mine; ++k)
            mine = bookings.items[i].player == onPitch[k];
        if (!mine)
            bookings.items[kept++] = bookings.items[i];
    }
    if (kept + freshCount != bookings.count)
        bookings.SetSize(kept + freshCount);
    if (freshCount > 0)
        std::memcpy(static_cast<void*>(bookings.items + kept), fresh, sizeof(CMatchIncident) * static_cast<size_t>(freshCount));
}

// --- the phases --------------------------------------------------------------

void CMatchViewer::CopyDisplaySettings(const CMatchSimSettings& shown) { settings = shown; }

void CMatchViewer::Refresh()
{
    if (settings.matchType == kQuickSimulationMode)
        SetUpFromCurrentMatch();
}

void CMatchViewer::SyncToMatch()
{
    if (settings.matchType == kQuickSimulationMode)
        CopyResultsToRecord();
}

// A marked match is watched only while screen information is on: otherwise
// it is played silently, at half time as at the end.
bool CMatchViewer::Watched() const
{
    return teams[0].human || teams[1].human || (gCurrentMatch && gCurrentMatch->viewing && gScreenInformation);
}

// The reload gives back what the commit stored unless a screen ran or a
// booking reached the competition (whose rules may change a player's
// status) since the last set-up: only then is it made.
// Without a screen or a reload the commit waits for the next one: nothing
// reads the record in between, the players stay the same and a commit
// overwrites all that the one before wrote.
void CMatchViewer::PhaseHook(uint32_t phase)
{
    const uint32_t type = settings.matchType;
    const bool screens =
        phase == 1 && (type == 0 || type == 3 || type == 4) && Watched() && gMatchPlayHooks.runMatchScreens;
    if (!screens && type == kQuickSimulationMode && (UnchangedSinceSetUp() || ReloadInPlace()))
        return;
    SyncToMatch();
    if (screens)
        gMatchPlayHooks.runMatchScreens(phase);
    if (screens || !UnchangedSinceSetUp())
        Refresh();
}

void CMatchViewer::OnHalfTime() { PhaseHook(1); }
void CMatchViewer::OnFullTime() { PhaseHook(2); }
void CMatchViewer::OnExtraTimeHalf() { PhaseHook(3); }
void CMatchViewer::OnExtraTimeEnd() { PhaseHook(4); }
void CMatchViewer::OnShootoutEnd() { PhaseHook(5); }

void CMatchViewer::OnMatchEnd()
{
    SyncToMatch();
    if (CMatchRecord* record = gCurrentMatch) {
        record->ChooseManOfTheMatch();
        for (CLista<CPlayerMatchStats>* list : {&record->homeStats, &record->awayStats})
            for (int i = 0; i < list->count; ++i)
                if (list->items[i].playerId == record->manOfTheMatch)
                    list->items[i].counters[kStatManOfMatch] = 1;
    }
    if (Watched() && gMatchPlayHooks.runMatchScreens)
        gMatchPlayHooks.runMatchScreens(6);
    Refresh();
}
