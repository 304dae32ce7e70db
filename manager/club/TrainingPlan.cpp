/*
 * Keeps a club's weekly training plan and turns it into changes of its players' attributes.
 * Sessions hold player ids by coach group and slot, three slots to a day. Each day ApplyDay lowers
 * some counters at random and raises or lowers others by the exercises trained; the counters
 * gather in one effort record per player until ApplyEffortToPlayer converts them into points.
 * WeeklyReview scores the plan and warns of idle or overloaded players, while LayAutoWeek fills
 * the sessions by itself. Sessions count only for groups with an entry in coaches, so
 * RefreshGroupCoaches has to run before either ApplyDay or LayAutoWeek can use a new coach.
 */
#include "manager/club/TrainingPlan.h"

#include <algorithm>
#include <iterator>

#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/ManagerMessage.h"
#include "manager/club/Staff.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "platform/Random.h"

namespace {

// Exercise kinds 0-28 by group; kTrainingGroups = none.
constexpr uint8_t kExerciseGroup[29] = {
    5, 1, 1, 1, 0, 2, 2, 1, 1, 1, 0, 1, 0, 2, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
};

// The counter each decay code lowers; 14 = none (codes 21 and above too).
constexpr uint8_t kDecayCounter[21] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 2, 2, 6, 5, 0, 2, 1, 1, 1};

// Weights of the exercises in the weekly review, kinds 0-28.
constexpr int kReviewWeight[29] = {-1, 2, 2, 2, 1, 4, 4, 2, 0, 1, 0, 0, 3, -1, -2,
                                   -3, 1, 1, 4, 4, 0, 1, 1, 0, 3, -1, -2, -3, -1};

// The player field each counter drives: an attribute index with its ceiling
// margins, or one of the fields without a ceiling (limits 1 and 99).
enum EField : uint8_t { FieldAttribute, FieldFitness, FieldByteC, FieldSetPieceFreeKick, FieldSetPiece1 };
// For FieldAttribute the two margins are measured from the player's own ceiling for that
// attribute; the other fields leave them at 0 because ApplyToAttributes does not read them there.
struct CCounterField {
    EField field;
    uint8_t attribute;
    uint8_t up;
    uint8_t down;
};
// Indexed by counter number, the same numbering kDecayCounter and AddByExercise use, so the three
// must change together. Entry 0, for example, drives attribute 3 with margins 3 and 10: a ceiling
// of 70 lets training move it between 60 and 73.
constexpr CCounterField kCounterFields[kTrainingCounters] = {
    {FieldAttribute, 3, 3, 10},  {FieldFitness, 0, 0, 0},     {FieldByteC, 0, 0, 0},
    {FieldAttribute, 7, 3, 8},   {FieldAttribute, 5, 3, 8},   {FieldAttribute, 0, 3, 8},
    {FieldAttribute, 1, 5, 15},  {FieldAttribute, 6, 3, 8},   {FieldAttribute, 9, 3, 8},
    {FieldAttribute, 8, 3, 8},   {FieldSetPieceFreeKick, 0, 0, 0}, {FieldSetPiece1, 0, 0, 0},
    {FieldAttribute, 2, 7, 25},  {FieldAttribute, 4, 3, 6},
};

// Counter points that make one point of a player's field; what is left below a full step stays in
// the counter.
constexpr uint32_t kEffortStep = 12;
constexpr uint8_t kFieldMax = 99;

bool IsInjured(const CPlayer& player) { return player.injury.weeksLeft != 0; }

// AUTO's standard week, in the order it is laid down: the players of the
// position groups named (bit g = group g) take one exercise, the first of
// the list whose coach the club has, starting from the step's own session.
struct CAutoStep {
    uint8_t positions;
    // Counted through the week as 3 * day + session, so 4 is the second session of day 1. It is
    // where the search for room begins, not a fixed place.
    uint8_t slot;
    uint8_t kinds[4]; // 0 ends the list
};
// Bit g stands for the position number g that LayAutoWeek passes to GetPlayerOfGroup, so these
// values must follow that numbering.
constexpr uint8_t kKeepers = 1, kDefenders = 2, kMidfielders = 4, kForwards = 8;
constexpr uint8_t kOutfield = kDefenders | kMidfielders | kForwards;
constexpr uint8_t kEveryone = kKeepers | kOutfield;
constexpr uint8_t kPracticeMatch = 12;
// The order matters: a step finds the sessions as earlier steps left them, and a player already
// placed in a slot is moved on to a later one.
constexpr CAutoStep kAutoWeek[] = {
    // The practice matches first: they train only in the smallest sessions,
    // and two a week give less aggression than the days take, so a third
    // keeps it. Without a tactical coach tackling takes their place: the
    // technical coach alone has too many sessions to reach speed and
    // stamina later in the week.
    {kOutfield, 4, {kPracticeMatch, 3}},
    {kOutfield, 10, {kPracticeMatch, 3}},
    {kOutfield, 16, {kPracticeMatch}},
    {kKeepers, 0, {16, 1, 4}},
    {kDefenders, 0, {3, 6, 14}},
    {kMidfielders, 0, {4, 1}},
    {kForwards, 0, {8, 4}},
    {kKeepers, 1, {17, 1, 4}},
    {kOutfield, 1, {10, 11}},
    {kKeepers, 4, {24, kPracticeMatch}},
    {kEveryone, 5, {15, 5}},
    {kKeepers, 6, {26, 14, 6}},
    {kOutfield, 6, {1, 4}},
    {kKeepers, 7, {22, 1, 4}},
    {kOutfield, 7, {2, 4, 14}}, // a doctor alone: speed for the midfield too
    {kKeepers, 10, {24, kPracticeMatch}},
    {kKeepers, 11, {25, 5, 15}},
    {kOutfield, 11, {13, 3, 15, 6}},
    {kEveryone, 12, {5, 15, 3}},
    {kKeepers | kDefenders | kMidfielders, 13, {6, 14, 3}},
    {kForwards, 13, {7, 6, 14}},
    {kForwards, 15, {9, 4}},
    {kDefenders | kMidfielders, 15, {11, 10}},
    {kKeepers, 15, {21, 9}},
};

// The largest sessions a coach of effect L runs with each divisor the
// crowding rule gives (4, 3, then 2): never so many that it is 1. A
// practice match raises aggression only by a third of its draw, which is
// 0 below the divisor 4: it runs at the first size only.
constexpr int kAutoCrowding[] = {3, 6, 10};

// What AUTO's outfield exercises train of the base attributes, and the
// kinds that do it: without a coach for any of them the attribute falls.
struct CAutoAttribute {
    uint32_t attribute;
    uint8_t kinds[6];
};
// Shorter lists are padded with 0, which UntrainedAttributes skips. Aggression hangs on kind 12
// alone, so without the coach of that kind's group it counts as untrained.
constexpr CAutoAttribute kAutoAttributes[] = {
    {0, {3, 6, 7, 13, 14}},     // speed
    {1, {3, 5, 13, 15}},        // stamina
    {2, {12}},                  // aggression
    {3, {1, 2, 4, 8, 10, 11}},  // quality
};

// Exercises that lower a base attribute (bit as above): AUTO lays one only
// where a coach of the club trains that attribute back, so that no plan
// would leave the squad better.
struct CAutoCost {
    uint8_t kind;
    uint32_t lowered;
};
constexpr CAutoCost kAutoCosts[] = {
    {13, 1u << 3}, // strength training: quality
};

// Gives a bit mask to be tested against UntrainedAttributes: kind 13 gives 8 (bit 3), a kind
// without an entry gives 0 and is not held back.
uint32_t LoweredAttributes(uint32_t kind)
{
    for (const CAutoCost& c : kAutoCosts)
        if (c.kind == kind)
            return c.lowered;
    return 0;
}

} // namespace

// Kind 0 and kinds past the table give kTrainingGroups, which is no valid index into sessions or
// coaches; callers must test for it or pass a kind known to have a group.
uint32_t TrainingExerciseGroup(uint32_t kind)
{
    return kind < std::size(kExerciseGroup) ? kExerciseGroup[kind] : kTrainingGroups;
}

// ---- effort ----

CTrainingEffort::CTrainingEffort(uint32_t player) : playerId(player)
{
    // The base is the neutral point: a counter standing there changes nothing in
    // ApplyToAttributes, while one above it raises the field and one below it lowers the field.
    std::fill(std::begin(counters), std::end(counters), kTrainingCounterBase);
}

// Codes beyond the table are accepted and do nothing. ApplyDay relies on this: drawing from 0 to
// 34 for a fit player, it leaves his counters alone for 14 of the 35 codes.
void CTrainingEffort::Subtract(uint32_t code, uint32_t amount)
{
    if (code >= std::size(kDecayCounter))
        return;
    uint32_t& c = counters[kDecayCounter[code]];
    c -= std::min(c, amount); // a long idle spell stops at 0 instead of wrapping
}

// n is the day's draw, 0 to 3 from ApplyDay. Amounts built on m still give 1 when the draw is 0,
// those built on v give nothing. Kind 1 with n = 3 adds 4 to counter 0 and 3 to counter 1, and
// takes 12 from counter 2.
void CTrainingEffort::AddByExercise(uint32_t kind, uint32_t n)
{
    uint32_t* c = counters;
    const int v = static_cast<int>(n);
    const int m = v + 1;
    // The counters are unsigned, so a decrease is cut to what is there; without that a low counter
    // would wrap to a huge value and read as a great gain.
    auto add = [c](uint32_t i, int delta) {
        if (delta < 0)
            c[i] -= std::min<uint32_t>(c[i], static_cast<uint32_t>(-delta));
        else
            c[i] += static_cast<uint32_t>(delta);
    };
    // The price of the harder exercises: counter 2 loses four times the draw, so a draw of 3 costs
    // it a full effort step.
    auto load = [&] {
        add(1, v);
        add(2, -4 * v);
    };
    // The lighter variant: even a draw of 0 moves both counters by one, and counter 2 loses at
    // most 4 instead of 12.
    auto rest = [&] {
        add(1, v + 1);
        add(2, -(v + 1));
    };
    switch (kind) {
    case 0:
    case 28: add(2, m); break;
    case 1: add(0, m); load(); break;
    case 2: add(0, v); add(3, v); load(); break;
    case 3: add(4, m); add(5, v); add(6, v); load(); break;
    case 4: add(0, v); add(7, m); load(); break;
    case 5:
    case 18: add(6, m); rest(); break;
    case 6:
    case 19: add(5, m); rest(); break;
    case 7: add(5, v); add(3, v); load(); break;
    case 8: add(8, m); add(0, v); load(); break;
    case 9: add(9, m); load(); break;
    case 10: add(10, m); add(8, v); add(0, v); load(); break;
    case 11: add(11, m); add(8, v); add(0, v); load(); break;
    case 12:
        // The integer division gives 1 for a draw of 3 and 0 for smaller ones. A draw of 2
        // therefore raises nothing, yet still takes 2 from counter 1 and 8 from counter 2.
        add(0, v / 3);
        for (uint32_t i = 3; i < kTrainingCounters; ++i)
            add(i, v / 3);
        add(1, -(v / 2 + 1));
        add(2, -4 * v);
        break;
    case 13:
        for (uint32_t i : {5u, 6u, 1u, 2u})
            add(i, v);
        // The trade-off of this kind: counter 0 drives quality, which is why kAutoCosts lists it
        // and AUTO asks for a coach who can train quality back.
        for (uint32_t i : {0u, 3u, 7u})
            add(i, -v);
        break;
    case 14:
    case 26: add(5, v); add(2, v); break;
    case 15:
    case 27: add(6, v); add(2, v); break;
    case 16:
        for (uint32_t i : {0u, 1u, 5u, 6u, 13u})
            add(i, v);
        add(2, -(v + 1));
        break;
    case 17: add(0, v); add(1, v); add(2, -(v + 1)); break;
    case 20:
    case 21:
    case 22:
    case 23: add(13, m); add(0, v); add(1, v); add(2, -v); break;
    case 24:
        for (uint32_t i : {0u, 5u, 6u, 12u, 13u})
            add(i, v);
        rest();
        break;
    case 25:
        for (uint32_t i : {5u, 6u, 1u})
            add(i, v);
        for (uint32_t i : {2u, 0u, 13u, 7u})
            add(i, -v);
        break;
    default: break;
    }
}

// Moves each field by the whole effort steps its counter lies away from the base and takes those
// steps back out of the counter. Calling it again at once therefore does not apply the same effort
// twice.
void CTrainingEffort::ApplyToAttributes(CPlayer& player)
{
    for (uint32_t i = 0; i < kTrainingCounters; ++i) {
        const CCounterField& f = kCounterFields[i];
        // Every EField value has a case that sets this pointer, and it is dereferenced without a
        // test below; a new field needs its own case.
        uint8_t* value = nullptr;
        int ceiling = -1; // none: limits 1 and 99
        switch (f.field) {
        case FieldAttribute:
            value = &player.attributes[f.attribute];
            ceiling = player.ceilings[f.attribute];
            break;
        case FieldFitness: value = &player.fitness; break;
        case FieldByteC: value = &player.byteC; break;
        case FieldSetPieceFreeKick: value = &player.setPieceSkills[player.extraByte ? 3 : 4]; break;
        case FieldSetPiece1: value = &player.setPieceSkills[0]; break;
        }
        uint32_t& c = counters[i];
        const int a = *value;
        if (c > kTrainingCounterBase) {
            // A counter 30 above the base gives k = 2 and keeps 6 for the next call. With a value
            // of 72 and a ceiling of 70 with margin 3, the result stops at 73 and both steps are
            // still spent.
            const uint32_t k = (c - kTrainingCounterBase) / kEffortStep;
            c -= kEffortStep * k;
            int top = kFieldMax;
            if (ceiling >= 0)
                top = std::min(top, ceiling + f.up);
            *value = static_cast<uint8_t>(std::min<int64_t>(int64_t(a) + k, top));
        } else {
            // The mirror of the gain: 30 below the base costs 2 points and leaves the counter 6
            // below. A counter exactly at the base also comes here, with k = 0.
            const uint32_t k = (kTrainingCounterBase - c) / kEffortStep;
            c += kEffortStep * k;
            int floor = 1;
            // The ceiling sets the floor only where that stays at 1 or more: ceiling 70 with
            // margin 10 gives 60, ceiling 20 with margin 25 leaves the floor at 1.
            if (ceiling >= 0 && ceiling - f.down >= 1)
                floor = ceiling - f.down;
            *value = static_cast<uint8_t>(std::max(a - static_cast<int>(k), floor));
        }
    }
}

// ---- plan ----

CTrainingPlan::CTrainingPlan(const CTeam& team) : teamId(team.id) { RefreshGroupCoaches(team.humanClub); }

// Copies the pointers from the club's staff, so it must run again whenever those posts change.
// Without a human club all entries become null, and then ApplyDay only lets counters decay and
// LayAutoWeek does nothing.
void CTrainingPlan::RefreshGroupCoaches(const CHumanClub* club)
{
    for (uint32_t g = 0; g < kTrainingGroups; ++g)
        coaches[g] = club ? club->staff[g] : nullptr;
}

bool CTrainingPlan::HasPlayerId(uint32_t playerId, uint32_t slot) const
{
    // The any-slot marker widens the search to the whole week; another slot searches just itself,
    // and one out of range is reported as not found.
    const uint32_t first = slot == kTrainingAnySlot ? 0 : slot;
    const uint32_t last = slot == kTrainingAnySlot ? kTrainingSlots : slot + 1;
    if (first >= kTrainingSlots)
        return false;
    for (uint32_t g = 0; g < kTrainingGroups; ++g)
        for (uint32_t s = first; s < last; ++s) {
            const CLista<CTrainingEntry>& list = sessions[g][s];
            for (int i = 0; i < list.count; ++i)
                if (list.items[i].playerId == playerId)
                    return true;
        }
    return false;
}

// Searches all groups, since the caller need not know which one holds the player. The slot is not
// checked here: callers must pass one below kTrainingSlots.
void CTrainingPlan::RemoveIdFromSlot(uint32_t playerId, uint32_t slot)
{
    for (uint32_t g = 0; g < kTrainingGroups; ++g) {
        CLista<CTrainingEntry>& list = sessions[g][slot];
        // Closes the gaps in place, keeping the order of the remaining entries; the list is
        // resized only if something was dropped.
        int kept = 0;
        for (int i = 0; i < list.count; ++i)
            if (list.items[i].playerId != playerId)
                list.items[kept++] = list.items[i];
        if (kept != list.count)
            list.SetSize(kept);
    }
}

void CTrainingPlan::AssignPlayer(const CPlayer* player, uint32_t slot, uint32_t exercise)
{
    if (!player || slot >= kTrainingSlots)
        return;
    // Removing first keeps the rule that a player has at most one exercise per slot, whichever
    // group it belongs to. It also comes before the exercise is checked, so assigning 0, rest or
    // an unknown kind simply frees the slot.
    RemoveIdFromSlot(player->id, slot);
    const uint32_t group = TrainingExerciseGroup(exercise);
    if (exercise == 0 || exercise == kTrainingRest || group >= kTrainingGroups)
        return;
    sessions[group][slot].Add(CTrainingEntry{player->id, static_cast<uint8_t>(exercise)});
}

void CTrainingPlan::AssignPlayers(const CLista<CPlayer*>& players, uint32_t slot, uint32_t exercise)
{
    for (int i = 0; i < players.count; ++i)
        AssignPlayer(players.items[i], slot, exercise);
}

void CTrainingPlan::RemoveFromSlot(const CPlayer* player, uint32_t slot)
{
    if (player && slot < kTrainingSlots)
        RemoveIdFromSlot(player->id, slot);
}

void CTrainingPlan::RemovePlayer(const CPlayer* player)
{
    if (!player)
        return;
    for (uint32_t s = 0; s < kTrainingSlots; ++s)
        RemoveIdFromSlot(player->id, s);
}

void CTrainingPlan::ClearGroup(uint32_t group)
{
    if (group >= kTrainingGroups)
        return;
    for (CLista<CTrainingEntry>& list : sessions[group])
        list.RemoveAll();
}

bool CTrainingPlan::HasPlayer(const CPlayer* player, uint32_t slot) const
{
    return player && HasPlayerId(player->id, slot);
}

uint32_t CTrainingPlan::GetExercise(const CPlayer* player, uint32_t slot) const
{
    // 0 serves as the answer for no exercise, a null player and a slot out of range alike;
    // AssignPlayer never stores kind 0, so it cannot be mistaken for an entry.
    uint32_t kind = 0;
    if (!player || slot >= kTrainingSlots)
        return kind;
    for (uint32_t g = 0; g < kTrainingGroups; ++g) {
        const CLista<CTrainingEntry>& list = sessions[g][slot];
        for (int i = 0; i < list.count; ++i)
            if (list.items[i].playerId == player->id)
                kind = list.items[i].exercise;
    }
    return kind;
}

// Counts entries, not players still in the squad. ApplyDay and LayAutoWeek both measure crowding
// with it, so they agree on a session's size.
uint32_t CTrainingPlan::CountPlayers(uint32_t slot, uint32_t group) const
{
    if (slot >= kTrainingSlots)
        return 0;
    if (group == kTrainingAllGroups) {
        uint32_t n = 0;
        for (uint32_t g = 0; g < kTrainingGroups; ++g)
            n += static_cast<uint32_t>(sessions[g][slot].count);
        return n;
    }
    return group < kTrainingGroups ? static_cast<uint32_t>(sessions[group][slot].count) : 0;
}

CTrainingEffort* CTrainingPlan::FindEffort(uint32_t playerId)
{
    for (int i = 0; i < efforts.count; ++i)
        if (efforts.items[i].playerId == playerId)
            return &efforts.items[i];
    return nullptr;
}

// The reference points into the list's own storage, so use it before another player's record is
// added.
CTrainingEffort& CTrainingPlan::FindOrAddEffort(uint32_t playerId)
{
    if (CTrainingEffort* e = FindEffort(playerId))
        return *e;
    efforts.Add(CTrainingEffort(playerId));
    return efforts.items[efforts.count - 1];
}

// Run once for each day. It changes counters only; the players' attributes stay as they are until
// ApplyEffortToPlayer. The decay comes first and happens on any weekday value, even one past the
// last training day.
void CTrainingPlan::ApplyDay(uint32_t weekday, CTeam& team)
{
    // 1. Every squad player's counters decay a little.
    for (int i = 0; i < team.squad.count; ++i) {
        const CPlayer* p = team.squad.items[i];
        if (!p)
            continue;
        CTrainingEffort& effort = FindOrAddEffort(p->id);
        uint32_t amount;
        uint32_t code;
        if (!IsInjured(*p)) {
            amount = static_cast<uint32_t>(plat::Rand() % 3 + 2);
            code = static_cast<uint32_t>(plat::Rand() % 35);
        } else {
            // An injured player loses more and more often: 2 to 9 points instead of 2 to 4, and
            // only code 21 of the 22 possible leaves him untouched.
            amount = static_cast<uint32_t>(plat::Rand() % 8 + 2);
            code = static_cast<uint32_t>(plat::Rand() % 22);
        }
        effort.Subtract(code, amount);
    }
    if (weekday >= kTrainingSlots / 3)
        return;

    // 2. The day's three sessions of each coached group.
    for (uint32_t g = 0; g < kTrainingGroups; ++g) {
        // A group without a coach keeps its entries, but they have no effect until a coach is
        // there.
        const CEmployee* coach = coaches[g];
        if (!coach)
            continue;
        const int level = static_cast<int>(coach->GetEffect());
        for (uint32_t slot = 3 * weekday; slot < 3 * weekday + 3; ++slot) {
            const CLista<CTrainingEntry>& list = sessions[g][slot];
            for (int i = 0; i < list.count; ++i) {
                const CTrainingEntry entry = list.items[i];
                // A player who left the squad no longer trains with the club.
                const CPlayer* p = team.FindPlayerById(entry.playerId);
                if (!p)
                    continue;
                CTrainingEffort& effort = FindOrAddEffort(entry.playerId);
                const int excess = static_cast<int>(CountPlayers(slot, g)) - level;
                // d bounds the draw, which runs from 0 to d - 1. A coach of effect 5 with 8
                // players has an excess of 3 and draws 0 to 3; with 12 players the excess is 7 and
                // the draw is 0 or 1; beyond 15 it is always 0.
                const int d = excess > 10 ? 1 : excess > 6 ? 2 : excess > 3 ? 3 : 4;
                if (!IsInjured(*p))
                    effort.AddByExercise(entry.exercise, static_cast<uint32_t>(plat::Rand() % d));
            }
        }
    }
}

void CTrainingPlan::ApplyEffortToPlayer(CPlayer& player)
{
    // A player without a record has nothing to apply. The search does not create one, unlike
    // FindOrAddEffort.
    if (CTrainingEffort* e = FindEffort(player.id))
        e->ApplyToAttributes(player);
}

uint8_t CTrainingPlan::WeeklyReview(CTeam& team)
{
    const uint32_t n = static_cast<uint32_t>(std::max(team.squad.count, 0));
    if (n == 0)
        return 0; // nobody to score or to warn about
    // Shares of the score per player, rounded down: a squad of 25 gives 2 and 7. Squads above 64
    // get 0 for the first share.
    const uint32_t step1 = static_cast<uint8_t>(64 / n);
    const uint32_t step2 = static_cast<uint8_t>(192 / n);
    uint32_t score = 0;
    for (int i = 0; i < team.squad.count; ++i)
        if (HasPlayer(team.squad.items[i], kTrainingAnySlot))
            score += step1;

    uint32_t notTraining = 0;
    CLista<uint32_t> overloaded;
    for (int i = 0; i < team.squad.count; ++i) {
        const CPlayer* p = team.squad.items[i];
        if (!p)
            continue;
        int load = 0;
        int count = 0;
        // Adds up the player's whole week across all groups: load is the sum of the exercise
        // weights, count the number of sessions. A light kind has a negative weight and offsets
        // heavy ones.
        for (uint32_t g = 0; g < kTrainingGroups; ++g)
            for (uint32_t s = 0; s < kTrainingSlots; ++s) {
                const CLista<CTrainingEntry>& list = sessions[g][s];
                for (int k = 0; k < list.count; ++k)
                    if (list.items[k].playerId == p->id) {
                        const uint32_t kind = list.items[k].exercise;
                        load += kind < std::size(kReviewWeight) ? kReviewWeight[kind] : 0;
                        ++count;
                    }
            }
        if (count == 0)
            ++notTraining;
        // The bounds are exclusive: a load of 6 to 14 spread over 6 to 9 sessions earns the larger
        // share.
        if (load > 5 && load < 15 && count > 5 && count < 10)
            score += step2;
        if (load < 10 && count < 7)
            score = step2 / 3;
        if ((load > 16 && count > 12) || (count > 15 && load > 12)) {
            score = step2 / 5;
            overloaded.Add(p->id);
        }
    }

    const uint32_t w = gWeekCounter;
    // In virtual mode, and up to week 10, there are neither warnings nor the training injury
    // below. The differing intervals space the messages out: the first possible weeks are 14 for
    // some idle players, and 12 for a wholly idle squad or for overload.
    if (!optVirtualMode && w > 10) {
        if (notTraining > 6 && notTraining < n && w % 7 == 0)
            team.PostMessage(CManagerMessage(1515));
        if (notTraining == n && w % 12 == 0)
            team.PostMessage(CManagerMessage(1514));
        if (overloaded.count > 0 && w % 4 == 0) {
            CManagerMessage m;
            // A single overloaded player is named in the message; several share a general one.
            if (overloaded.count == 1)
                m.Set(1513, overloaded.items[0], 0);
            else
                m.Set(1516);
            team.PostMessage(m);
            // One overload warning in eight also injures a player drawn from the list. The list
            // cannot be empty here, so the modulo by its count is valid.
            if (plat::Rand() % 8 == 0) {
                const uint32_t id = overloaded.items[plat::Rand() % overloaded.count];
                CManagerMessage injury;
                injury.Set(1517, id, 0);
                team.PostMessage(injury);
                if (CPlayer* p = team.FindPlayerById(id))
                    p->injury.StartRandomTraining();
            }
        }
    }
    // One player alone can earn 64 + 192: the byte stops at its top.
    return static_cast<uint8_t>(std::min<uint32_t>(score, 255));
}

// ---- AUTO ----

void CTrainingPlan::LayAutoWeek(const CTeam& team)
{
    // With no coach at all the method leaves before clearing, so an existing plan survives.
    if (std::none_of(std::begin(coaches), std::end(coaches), [](const CEmployee* e) { return e; }))
        return;
    // From here on the old week is gone, including sessions set by hand and those of groups
    // without a coach.
    for (auto& group : sessions)
        for (CLista<CTrainingEntry>& list : group)
            list.RemoveAll();
    const uint32_t untrained = UntrainedAttributes();
    for (const CAutoStep& step : kAutoWeek) {
        uint32_t kind = 0;
        // Takes the first kind in the list that has a coach and lowers nothing the club cannot
        // train back. With a coach for group 2 alone, quality is untrained: the list 13, 3, 15, 6
        // refuses 13, finds no coach for 3 and 15, and settles on 6.
        for (uint8_t k : step.kinds)
            if (k != 0 && coaches[TrainingExerciseGroup(k)] && !(LoweredAttributes(k) & untrained)) {
                kind = k;
                break;
            }
        if (kind == 0)
            continue;
        const uint32_t g = TrainingExerciseGroup(kind);
        const int level = static_cast<int>(coaches[g]->GetEffect());
        const size_t sizes = kind == kPracticeMatch ? 1 : std::size(kAutoCrowding);
        for (uint8_t position = 0; position < 4; ++position) {
            if (!(step.positions & (1u << position)))
                continue;
            // Walks the players of one position by index until the team returns null, so each of
            // them gets at most one session from this step.
            for (uint32_t n = 0; const CPlayer* p = team.GetPlayerOfGroup(position, n); ++n) {
                // The first session from the step's own with room under the
                // smallest crowding; a larger session never joins a smaller
                // one, which it would slow.
                bool placed = false;
                int smaller = 0;
                for (size_t c = 0; c < sizes; ++c) {
                    // The cap matches the crowding rule in ApplyDay: effect 5 gives 8 at first,
                    // and a full session of 8 still has an excess of 3 and the widest draw.
                    const int cap = level + kAutoCrowding[c];
                    for (uint32_t i = 0; i < kTrainingSlots && !placed; ++i) {
                        // Wraps past the end of the week to its start, so every slot is tried once
                        // before the next size.
                        const uint32_t slot = (step.slot + i) % kTrainingSlots;
                        const int count = static_cast<int>(CountPlayers(slot, g));
                        // The player check covers all groups. Without it AssignPlayer would pull
                        // him out of the session an earlier step gave him in that slot.
                        if (HasPlayerId(p->id, slot) || count >= cap || (count != 0 && count <= smaller))
                            continue;
                        AssignPlayer(p, slot, kind);
                        placed = true;
                    }
                    if (placed)
                        break;
                    smaller = cap;
                }
            }
        }
    }
}

// Returns a mask with bit a set when no coach can train base attribute a. With a coach for group 2
// alone it gives 12: aggression (4) and quality (8).
uint32_t CTrainingPlan::UntrainedAttributes() const
{
    uint32_t untrained = 0;
    for (const CAutoAttribute& a : kAutoAttributes) {
        bool trained = false;
        // The test for 0 must stand before the lookup, as kind 0 has no group and would index
        // coaches with kTrainingGroups.
        for (uint8_t k : a.kinds)
            trained = trained || (k != 0 && coaches[TrainingExerciseGroup(k)]);
        if (!trained)
            untrained |= 1u << a.attribute;
    }
    return untrained;
}

// True as soon as one entry exists anywhere in the week, whether or not its group has a coach or
// the player is still with the club.
bool CTrainingPlan::HasSessions() const
{
    for (const auto& group : sessions)
        for (const CLista<CTrainingEntry>& list : group)
            if (list.count > 0)
                return true;
    return false;
}
