/*
 * Turns a stored record into a player and carries him through seasons, weeks and matches. Read
 * fills his attributes and their ceilings, StartCareer and StartSeason set his starting state, and
 * WeeklyUpdateInFull moves injuries, training, bans and call-ups on by a week. Ratings are worked
 * out on demand from a few stored bytes, and form depends on whether his club in gTeamTable is
 * human-managed. Cards, statuses and weekly bans sit in lists kept in competition id order, which
 * the search helpers rely on. WritePlayerRecord puts out the fields in the order Read takes them,
 * so the two must change together.
 */
#include "manager/database/Player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "manager/club/CallUpCalendar.h"
#include "manager/club/Contract.h"
#include "manager/club/MarketList.h"
#include "manager/club/PressPool.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Archive.h"
#include "manager/database/Coach.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/IdSearch.h"
#include "manager/database/PlayerSteps.h"
#include "manager/database/RecordReader.h"
#include "manager/database/Team.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/Memory.h"

// The row number is the position code, which also indexes kPenaltyRows, so rows cannot be
// reordered alone. The numbers are the box as x from, y from, x to, y to; the last value picks the
// attack anchor instead of the defence anchor for the box test.
const CPositionInfo kPositions[kPositionCount] = {
    {"GOALKEEPER", "KEEPER", 0, 91, 30, 183, false},
    {"RIGHT BACK", "RIGHT BACK", 0, 183, 151, 275, false},
    {"LEFT BACK", "LEFT BACK", 0, 0, 151, 91, false},
    {"SWEEPER", "SWEEPER", 0, 61, 90, 213, false},
    {"LEFT CENTRE BACK", "LEFT CENT. BACK", 0, 61, 121, 152, false},
    {"RIGHT CENTRE BACK", "RIGHT CENT. BACK", 0, 122, 121, 213, false},
    {"RIGHT MIDFIELDER", "RIGHT MID.", 121, 183, 302, 275, false},
    {"INSIDE RIGHT", "INSIDE RIGHT", 121, 122, 302, 213, false},
    {"CENTRE FORWARD", "CENTRE FORWARD", 332, 61, 454, 213, true},
    {"CENTRAL MIDFIELDER", "CENTRAL MID.", 121, 61, 272, 213, false},
    {"LEFT MIDFIELDER", "LEFT MID.", 121, 0, 302, 91, false},
    {"RIGHT WINGER", "RIGHT WINGER", 272, 183, 454, 275, true},
    {"CENTRAL STRIKER", "CENTRAL STRIKER", 272, 61, 393, 213, true},
    {"LEFT WINGER", "LEFT WINGER", 272, 0, 454, 91, true},
    {"DEFENSIVE MIDFIELDER", "DEF. MIDFIELDER", 60, 61, 151, 213, false},
    {"RIGHT FORWARD", "RIGHT FORWARD", 272, 122, 393, 275, true},
    {"LEFT FORWARD", "LEFT FORWARD", 272, 0, 393, 122, true},
    {"INSIDE LEFT", "INSIDE LEFT", 121, 61, 302, 152, false},
};

const char* const kPositionGroupNames[4] = {"GOAL", "DEF", "MID", "FOR"};
const char* const PositionGroupNames[4] = {"GOALKEEPER", "DEFENDER", "MIDFIELDER", "FORWARD"};

namespace {

// File order of the ten attribute bytes, as attribute indexes.
constexpr int kAttributeFileOrder[kPlayerAttributes] = {0, 1, 2, 3, 8, 7, 6, 9, 5, 4};

// Outfield penalties by own position (1-17): the positions costing 0, 5, 15
// and 24; every other outfield position costs 40. Lists end at -1.
struct CPenaltyRow {
    int8_t cost5[3];
    int8_t cost15[5];
    int8_t cost24[5];
};
// Rows are indexed by the player's own position, and the costs are not symmetric: own 1 wanting 7
// costs 15, own 7 wanting 1 costs 24.
constexpr CPenaltyRow kPenaltyRows[kPositionCount] = {
    {{-1}, {-1}, {-1}},                                   // 0: goalkeeper, handled apart
    {{-1}, {5, 6, 7, -1}, {2, 11, 15, -1}},               // 1
    {{-1}, {4, 10, 17, -1}, {1, 13, 16, -1}},             // 2
    {{-1}, {1, 2, 4, 5, -1}, {9, 14, -1}},                // 3
    {{-1}, {5, -1}, {1, 2, 3, 14, -1}},                   // 4
    {{-1}, {4, -1}, {1, 2, 3, 14, -1}},                   // 5
    {{7, -1}, {9, 11, 15, -1}, {1, 12, 14, 16, -1}},      // 6
    {{6, -1}, {9, 11, 15, -1}, {1, 12, 14, 16, -1}},      // 7
    {{-1}, {11, 12, 13, -1}, {15, 16, -1}},               // 8
    {{14, -1}, {7, 12, 17, -1}, {6, 10, 15, 16, -1}},     // 9
    {{17, -1}, {9, 13, 16, -1}, {2, 12, 14, 15, -1}},     // 10
    {{6, 15, -1}, {7, 12, -1}, {1, 8, 13, 16, -1}},       // 11
    {{15, 16, -1}, {7, 8, 9, 17, -1}, {6, 10, 11, 13, -1}}, // 12
    {{6, 15, -1}, {7, 12, -1}, {16, -1}},                 // 13
    {{9, -1}, {4, 5, -1}, {7, 17, -1}},                   // 14
    {{11, 12, -1}, {6, 7, 13, 16, -1}, {9, 10, 17, -1}},  // 15
    {{12, 13, -1}, {10, 11, 15, 17, -1}, {6, 7, 9, -1}},  // 16
    {{10, -1}, {9, 13, 16, -1}, {2, 12, 14, 15, -1}},     // 17
};

// Elements left out of a row are zero-filled, and 0 is a real position code, so the search has to
// stop at -1 before it reaches them. A list that fills its array ends at N.
template <size_t N>
bool InList(const int8_t (&list)[N], uint32_t code)
{
    for (size_t i = 0; i < N && list[i] >= 0; ++i)
        if (static_cast<uint32_t>(list[i]) == code)
            return true;
    return false;
}

// Injury length ranges of the two random draws, as the upper bound of each type.
constexpr uint8_t kMatchInjuryTop[18] = {18, 19, 24, 34, 44, 52, 60, 68, 73, 74, 79, 84, 86, 91, 96, 97, 98, 99};
// Training draws never give types 2 and 3; their tops sit below type 1's range end.
constexpr int8_t kTrainingInjuryTop[18] = {18, 29, -1, -1, 44, 52, 60, 68, 73, 74, 79, 84, 86, 91, 96, 97, 98, 99};

const char* const kInjuryNames[18] = {
    "a pulled muscle", "concussion", "a stomach bug", "flu", "a sprained ankle", "torn muscle fibres",
    "partial ligament damage", "a torn muscle", "a calf strain", "a strained neck", "a groin strain",
    "damaged knee cartilage", "a rupture of the Achilles tendon", "a broken nose", "a dislocated knee",
    "a broken leg", "torn ligaments", "cruciate knee ligament damage"};

const char* const kStatusTexts[12] = {
    "", "INJURED", "BANNED DUE TO RED CARD", "BANNED DUE TO TWO YELLOW CARDS",
    "BANNED DUE TO ACCUMULATION OF CARDS", "BANNED DUE TO YELLOW AND RED CARD", "YELLOW CARD",
    "BANNED DUE TO TWO YELLOW CARDS", "BANNED DUE TO DISCIPLINARY POINTS", "BANNED DUE TO RED CARD",
    "BANNED DUE TO RED CARD", "NATIONAL TEAM MEETING"};

template <class Entry>
Entry* FindCompetitionEntry(CLista<Entry>& list, uint16_t competitionId)
{
    return IdSearchFind(list.items, list.count, competitionId,
                        [](const Entry& e) { return static_cast<uint32_t>(e.competitionId); });
}

// Entries of one competition may repeat (statuses); a new one goes after its equals' search position.
template <class Entry>
Entry* InsertEntry(CLista<Entry>& list, uint16_t competitionId)
{
    // Only the position is searched for here, so an entry with the same competition id is no
    // obstacle. It is held as an index, which stays usable even if SetSize moves the array.
    const int at = IdSearchPosition(list.items, list.count, competitionId,
                                    [](const Entry& e) { return static_cast<uint32_t>(e.competitionId); });
    list.SetSize(list.count + 1);
    // The count already includes the new entry, hence the -1: inserting at 1 into three entries
    // makes the count 4 and moves 4 - 1 - 1 = 2 entries up. The raw move and the zero fill need
    // Entry to be plain data.
    std::memmove(&list.items[at + 1], &list.items[at], sizeof(Entry) * (list.count - 1 - at));
    std::memset(&list.items[at], 0, sizeof(Entry));
    list.items[at].competitionId = competitionId;
    return &list.items[at];
}

// For lists that hold one entry per competition, such as the cards; InsertEntry alone would add a
// second one.
template <class Entry>
Entry* FindOrInsertEntry(CLista<Entry>& list, uint16_t competitionId)
{
    if (Entry* e = FindCompetitionEntry(list, competitionId))
        return e;
    return InsertEntry(list, competitionId);
}

} // namespace

void CPlayerSeasonStats::Clear()
{
    std::memset(counters, 0, sizeof counters);
}

void CContract::Clear()
{
    // The top two bits of clauseFlags outlive the contract: 0xC5 becomes 0xC0 and every other
    // field becomes 0.
    const uint8_t kept = clauseFlags & 0xC0;
    std::memset(this, 0, sizeof *this);
    clauseFlags = kept;
}

bool CCallUp::IsDueWithinWeek(const CGameDate& today) const
{
    // The window is seven days long and ends on the date itself: for day 100 it holds from day 94
    // to day 100. A date already past is not due.
    const int32_t due = date.GetDayNumber();
    const int32_t now = today.GetDayNumber();
    return now > due - 7 && now <= due;
}

void CInjury::Start(uint8_t injuryType)
{
    // All four chances are drawn whatever the type, so each start takes the same number of draws
    // from the random sequence. Each is 0 or 1 and adds to the base length below: type 6 lasts 5
    // to 8 weeks, type 17 lasts 40 to 45.
    const int a = RandomBelow(100) < 75;
    const int b = RandomBelow(100) < 50;
    const int c = RandomBelow(100) < 25;
    const int d = RandomBelow(100) < 12;
    int weeks = 0;
    switch (injuryType) {
    case 0: case 1: case 2: case 8: weeks = b + 1; break;
    case 3: weeks = 1; break;
    case 4: case 7: case 10: weeks = b + 2; break;
    case 5: weeks = b + 3; break;
    case 6: weeks = b + c + d + 5; break;
    case 9: weeks = 2; break;
    case 11: weeks = b + c + 3; break;
    case 12: weeks = (b + c + 9) * 2; break;
    case 13: weeks = b + c + 6; break;
    case 14: weeks = (b + c) * 2 + d + 5; break;
    case 15: weeks = (b + c) * 2 + d + 25; break;
    case 16: weeks = (a + b + c + d + 10) * 2; break;
    case 17: weeks = (b + c + 20) * 2 + d; break;
    default: weeks = 0; break;
    }
    type = injuryType;
    treatment = 0;
    // Both counters start equal; only treatment makes them differ. An unknown type gets 0 weeks,
    // which the rest of the code takes as not injured.
    weeksTotal = weeksLeft = static_cast<uint8_t>(weeks);
}

void CInjury::StartRandom()
{
    // The first top that r does not exceed decides the type: 0 to 18 gives type 0, 19 alone gives
    // type 1, and 20 to 24 gives type 2.
    const uint32_t r = RandomBelow(100);
    uint8_t t = 0;
    while (t < 17 && r > kMatchInjuryTop[t])
        ++t;
    Start(t);
}

void CInjury::StartRandomTraining()
{
    // Kept signed because the table holds -1: in an unsigned comparison -1 would become a huge
    // number and types 2 and 3 would catch the draw. With r = 30 the loop passes 18, 29 and both
    // -1 entries and stops at type 4.
    const int r = static_cast<int>(RandomBelow(100));
    uint8_t t = 0;
    while (t < 17 && r > kTrainingInjuryTop[t])
        ++t;
    Start(t);
}

// The total shrinks along with the weeks left, so that a later SetTreatment reckons from what is
// still to come. A treated injury ends when weeksLeft reaches 0, even if the total still has weeks
// in it.
void CInjury::WeekPassed()
{
    if (weeksLeft)
        --weeksLeft;
    if (weeksTotal)
        --weeksTotal;
    if (weeksLeft == 0)
        Clear();
}

void CInjury::SetTreatment(uint8_t level)
{
    // Each level takes 5 percent off the remaining total: for 10 weeks, level 10 gives (20 - 10) *
    // 10 * 5 / 100 = 5 weeks and level 1 gives 9. A total of 1 is left alone below because level
    // 10 would round it down to 0.
    treatment = level > 10 ? 10 : level;
    if (treatment == 0) {
        weeksLeft = weeksTotal; // the treatment ends: the injury runs its full length
        return;
    }
    // Counted from the total: a half-healed injury must not grow longer.
    const auto treated =
        weeksTotal < 2 ? weeksTotal : static_cast<uint8_t>((20 - treatment) * weeksTotal * 5 / 100);
    // Going from level 10 to level 5 does not lengthen the injury again: with 5 weeks left and 7
    // computed, 5 stays. Only level 0 brings the full length back.
    weeksLeft = std::min(weeksLeft, treated);
}

const char* CInjury::GetName() const
{
    return type < 18 ? kInjuryNames[type] : "XXXX";
}

CPlayer::~CPlayer()
{
    // A listed player who goes must not stay behind on the market lists.
    if (IsTransferListed())
        gTransferList.Remove(this);
    if (IsLoanListed())
        gLoanList.Remove(this);
    FreeNegotiationData();
}

// The player owns the names block, the pending offer and the call-up. Both name pointers point
// into namesBuffer, so they have to be cleared with it.
void CPlayer::FreeNegotiationData()
{
    MemFreeFun(namesBuffer);
    namesBuffer = firstName = secondName = nullptr;
    delete pendingOffer;
    pendingOffer = nullptr;
    delete callUp;
    callUp = nullptr;
    clubOffers.RemoveAll();
    playerOffers.RemoveAll();
    cards.RemoveAll();
    statuses.RemoveAll();
    weeklyBans.RemoveAll();
}

// Reads the fields strictly in file order, so even an unwanted value must be consumed to keep the
// later ones in step. On false the player is already partly overwritten and must not be used.
bool CPlayer::Read(CMvReadBinaryFile& file)
{
    CRecordReader in(file);
    const uint16_t namesSize = in.U16();
    const uint16_t version = in.U16();
    const uint8_t kind = in.U8();
    id = recordId = in.U16();
    shirtNumber = in.U8();

    MemFreeFun(namesBuffer);
    namesBuffer = static_cast<char*>(MemAllocFun(namesSize));
    firstName = namesBuffer;
    // Both names go one after the other into a single block; the count returned for the first is
    // where the second starts.
    uint32_t used = in.Name(namesBuffer, namesSize);
    secondName = namesBuffer + used;
    used += in.Name(secondName, namesSize - used);

    lineupSlot = secondSlot = in.U8();
    in.Skip(1);
    for (uint8_t& position : positions) {
        // The file stores the position code plus one. A stored 1 becomes code 0, while a stored 0
        // wraps to 255 and so ends up as kPositionNone, like any other code past the table.
        const uint8_t code = static_cast<uint8_t>(in.U8() - 1);
        position = code >= kPositionCount ? kPositionNone : code;
    }
    currentPosition = positions[0];
    nationality = in.U8();
    recordBytes[0] = in.U8();
    recordBytes[1] = in.U8();
    positionGroup = in.U8();
    // Stays 0 for records before version 800, so their second nationality is read further down but
    // dropped.
    uint8_t keepsSecondNationality = 0;
    if (version >= 800) {
        byteA = in.U8();
        byteB = in.U8();
        keepsSecondNationality = in.U8();
    } else {
        byteA = 3;
        byteB = 1;
    }
    uint8_t day = in.U8();
    uint8_t month = in.U8();
    uint16_t year = in.U16();
    if (day == 0)
        day = 1;
    if (month == 0)
        month = 1;
    // Day, month, year, height and weight are replaced when they are out of range. A year outside
    // 1901 to 1986 becomes one from 1970 to 1974, so that the age stays plausible.
    if (year < 1901 || year > 1986)
        year = static_cast<uint16_t>(1974 - RandomBelow(5));
    birthDate = CGameDate(day, month, year);
    height = in.U8();
    if (height < 150)
        height = static_cast<uint8_t>(170 + RandomBelow(10));
    weight = in.U8();
    if (weight < 50)
        weight = static_cast<uint8_t>(70 + RandomBelow(10));
    secondNationality = 0;
    if (kind == 0) {
        // Read before the flag is tested, because the byte is there whether or not it is kept.
        const uint8_t second = in.U8();
        if (keepsSecondNationality)
            secondNationality = second;
        for (int i = 0; i < 10; ++i)
            in.SkipText();
    }
    // The values as loaded are also the ceilings: weekly training can win back lost points but not
    // go beyond them.
    for (int index : kAttributeFileOrder)
        attributes[index] = ceilings[index] = in.U8();
    // Cleared first because records before version 700 carry neither field, and values from an
    // earlier read would otherwise remain.
    extraByte = 0;
    std::memset(setPieceSkills, 0, sizeof setPieceSkills);
    if (version >= 700) {
        extraByte = in.U8();
        for (uint8_t& skill : setPieceSkills)
            skill = in.U8();
    }

    if (!in.Good())
        return false;
    if (used < namesSize) {
        // Keep the names, give back the unused tail.
        ResizeMemFun(namesBuffer, static_cast<int32_t>(used ? used : 1));
        // The block may have moved when it was resized, so both pointers are taken again from
        // namesBuffer.
        firstName = namesBuffer;
        secondName = namesBuffer + std::strlen(namesBuffer) + 1;
    }
    return true;
}

// The bytes MoveNames needs, with a terminator for each name: names of 2 and 5 letters need 2 + 1
// + 5 + 1 = 9. A missing name counts as an empty one.
uint32_t CPlayer::GetNamesLength() const
{
    return static_cast<uint32_t>((firstName ? std::strlen(firstName) : 0) + 1 +
                                 (secondName ? std::strlen(secondName) : 0) + 1);
}

void CPlayer::MoveNames(char* buffer)
{
    // Both names must be copied before the old block is freed, since they point into it. The
    // player then owns the new buffer and later frees it with MemFreeFun, so it must come from the
    // matching allocator and hold at least GetNamesLength bytes.
    const int first = std::sprintf(buffer, "%s", firstName ? firstName : "");
    std::sprintf(buffer + first + 1, "%s", secondName ? secondName : "");
    MemFreeFun(namesBuffer);
    namesBuffer = firstName = buffer;
    secondName = buffer + first + 1;
}

namespace {

const CTacticPosition* SlotPosition(const CTeam& team, uint8_t slot)
{
    // Only slots 1 to 11 have a place in the tactic. Callers take null as no place to judge, which
    // costs the player nothing.
    if (slot < 1 || slot > 11 || static_cast<int>(team.currentTactic) >= team.tactics.count)
        return nullptr;
    return &team.tactics.items[team.currentTactic].positions[slot - 1];
}

// The anchor that the box of the player's current position is tested with.
const CTacticAnchor* BoxAnchor(const CPlayer& p, const CTeam& team)
{
    const CTacticPosition* position = SlotPosition(team, p.lineupSlot);
    if (!position || p.currentPosition >= kPositionCount)
        return nullptr;
    return kPositions[p.currentPosition].attackAnchor ? &position->attackAnchor : &position->defenceAnchor;
}

} // namespace

uint32_t CPlayer::GetRating() const
{
    // The plain mean of six values: attributes adding up to 320, fitness 90 and morale 88 give 498
    // / 6 = 83.
    return (SumFirstFourAttributes() + fitness + GetMorale()) / 6;
}

uint32_t CPlayer::GetMorale() const
{
    // Form weighs 30 percent and happiness 70: form 80 and happiness 60 give (240 + 420) * 10 /
    // 100 = 66. The result is held between 40 and 99.
    const int morale = static_cast<int>(GetForm() * 3 + GetHappiness() * 7) * 10 / 100;
    return static_cast<uint32_t>(morale < 40 ? 40 : morale > 99 ? 99 : morale);
}

namespace {

// The form of a player of a human-managed team: his position's fit and box
// and the club's bonus instead of the computer clubs' flat part. Out of line:
// the match asks every player's form, nearly all of computer clubs.
[[gnu::noinline]] uint32_t HumanClubForm(const CPlayer& p, const CTeam& team)
{
    // The fit is a cost and is subtracted, while the box penalty is already 0 or -15 and is added.
    // A base of 75 with fit 15 and an anchor outside the box comes to 45 before the bonuses.
    // GetPositionFit expects the code plus one.
    int form = (p.formA + p.formB) / 2;
    if (p.lineupSlot < 12)
        form = form - static_cast<int>(p.GetPositionFit(p.currentPosition + 1u)) + p.GetBoxPenalty(team);
    form += static_cast<int>(team.GetFormBonus(p));
    form += 2 * p.injuryCounter;
    return Clamp99(form);
}

} // namespace

uint32_t CPlayer::GetForm() const { return GetFormWithClub(gTeamTable.FindById(teamId)); }

// Takes the club from a caller that already has it, which saves the table search in GetForm. A
// computer club adds a flat 18, no club adds nothing: bytes 70 and 60 with an injuryCounter of 1
// give 65 + 18 + 2 = 85.
uint32_t CPlayer::GetFormWithClub(const CTeam* team) const
{
    if (team && team->IsHumanManaged())
        return HumanClubForm(*this, *team);
    return Clamp99((formA + formB) / 2 + (team ? 18 : 0) + 2 * injuryCounter);
}

uint32_t CPlayer::GetAge() const
{
    // With fixed ages only the birth year counts, measured against 1999: a player born in 1975
    // stays 24 however far the game date moves.
    if (optFixedAges)
        return static_cast<uint32_t>(1999 - birthDate.year);
    return static_cast<uint32_t>(YearsBetween(gCurrentDate, birthDate));
}

uint32_t CPlayer::GetQualityLevel() const
{
    // Scales the mean of the four attributes to 95 percent before it is graded: a sum of 320 gives
    // 320 * 95 / 400 = 76.
    return QualityToLevel(SumFirstFourAttributes() * 95 / 400);
}

int CPlayer::GetBoxPenalty(const CTeam& team) const
{
    const CTacticAnchor* anchor = BoxAnchor(*this, team);
    if (!anchor)
        return 0;
    const CPositionInfo& box = kPositions[currentPosition];
    // The edges belong to the box. For a right back, x 0 to 151 and y 183 to 275, an anchor at
    // (151, 183) costs nothing and one at (152, 183) costs 15.
    const bool inside = anchor->x >= box.xFrom && anchor->x <= box.xTo && anchor->y >= box.yFrom &&
                        anchor->y <= box.yTo;
    return inside ? 0 : -15;
}

uint32_t CPlayer::GetPositionMisfit(const CTeam& team) const
{
    if (!team.IsHumanManaged())
        return 0;
    const CTacticAnchor* anchor = BoxAnchor(*this, team);
    if (!anchor)
        return 0;
    const CPositionInfo& box = kPositions[currentPosition];
    // Distance from the anchor to the nearest edge on each axis, 0 when it lies within the box's
    // range. A right back's anchor at (181, 143) is 30 and 40 away, so d is 50 and the result 2.
    const int dx = anchor->x < box.xFrom ? box.xFrom - anchor->x : anchor->x > box.xTo ? anchor->x - box.xTo : 0;
    const int dy = anchor->y < box.yFrom ? box.yFrom - anchor->y : anchor->y > box.yTo ? anchor->y - box.yTo : 0;
    if (dx == 0 && dy == 0)
        return 0;
    const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    return d < 20 ? 1 : d < 70 ? 2 : 3;
}

// Fills out with speed, stamina, aggression, quality and an overall strength. The cuts for fitness
// and for mood are applied one after the other, so a tired and unhappy player loses stamina twice.
void CPlayer::GetMatchAttributes(uint32_t out[5]) const
{
    const uint32_t m = (GetHappiness() * 30 + GetForm() * 70) / 100;
    uint32_t speed = attributes[AttrSpeed];
    uint32_t stamina = attributes[AttrStamina];
    uint32_t aggression = attributes[AttrAggression];
    uint32_t quality = attributes[AttrQuality];
    // The lower bound on speed keeps the unsigned subtraction from wrapping; a speed of 10 or less
    // stays as it is.
    if (fitness < 50 && speed >= 11)
        speed -= 10;
    // The factor meets 100 percent at the threshold, so there is no jump there: at fitness 50 a
    // stamina of 80 becomes 80 * 90 / 100 = 72.
    if (fitness < 60)
        stamina = stamina * (fitness + 40u) / 100;
    if (m < 70)
        stamina = stamina * (m + 30) / 100;
    if (fitness < 40)
        aggression = aggression * (fitness + 60u) / 100;
    // Good mood raises aggression above the stored value: 80 with m = 90 becomes 120, which the
    // limit of 99 below then cuts.
    if (m > 40)
        aggression = aggression * (m + 60) / 100;
    if (fitness < 50)
        quality = quality * (fitness + 50u) / 100;
    out[0] = speed > 99 ? 99 : speed;
    out[1] = stamina > 99 ? 99 : stamina;
    out[2] = aggression > 99 ? 99 : aggression;
    out[3] = quality > 99 ? 99 : quality;
    uint32_t mean = (out[0] + out[1] + out[2] + out[3]) / 4;

    const CTeam* team = gTeamTable.FindById(teamId);
    if (team && team->IsHumanManaged() && lineupSlot >= 1 && lineupSlot < 12) {
        // True when just one of the two holds: an outfield player in goal, or a goalkeeper in the
        // field.
        if ((lineupSlot == 1) != (positionGroup == 0))
            mean /= 2;
        // A place outside the zone of his group takes a quarter off, on top of the halving: a
        // forward in goal can go from 80 to 40 and then to 30. Only the overall strength changes;
        // the four single values stay.
        if (const CTacticPosition* position = SlotPosition(*team, lineupSlot)) {
            const int x = position->defenceAnchor.x;
            const bool outside = (positionGroup == 1 && x >= 152) ||
                                 (positionGroup == 2 && (x < 129 || x >= 260)) ||
                                 (positionGroup == 3 && position->attackAnchor.x < 302);
            if (outside)
                mean = mean * 3 / 4;
        }
    }
    out[4] = mean;
}

// A call-up within the week hides the stored status without overwriting it. callUp must not be
// null here.
uint8_t CPlayer::CallUpStatus() const
{
    return callUp->IsDueWithinWeek(gCurrentDate) ? uint8_t{StatusNationalTeam} : status;
}

// The unit depends on the case: weeks for an injury, days for a call-up, matches for a ban.
// StatusUnitWord picks the word to go with it. An injury comes first, and a call-up due today
// gives 0.
uint32_t CPlayer::GetStatusCount() const
{
    if (injury.weeksLeft)
        return injury.weeksLeft;
    if (callUp && callUp->IsDueWithinWeek(gCurrentDate))
        return static_cast<uint32_t>(callUp->date.GetDayNumber() - gCurrentDate.GetDayNumber());
    return statusCount;
}

char* CPlayer::FormatStatus(char* buffer, size_t size) const
{
    const uint8_t now = GetStatus();
    CStr<256> text(StatusText(now));
    // The separator is ours: the status and its words read as one line.
    const char* words = now == StatusInjured        ? injury.GetName()
                        : now == StatusNationalTeam ? gCallUpCalendar.GetGroupName(callUp->group)
                                                    : nullptr;
    if (words) {
        text += ": ";
        text += words;
    }
    text.ToUpper();
    std::snprintf(buffer, size, "%s", static_cast<const char*>(text));
    return buffer;
}

void CPlayer::StartCareer(const CTeam& team)
{
    fitness = fitnessLastWeek = 99;
    trainingFlag = 0;
    status = 0;
    marketFlags = 0;
    contractFlags = 0;
    leagueCountry = team.leagueCountry;
    if (team.id != kYouthTeamId)
        return;
    // One loss for all attributes, so the profile keeps its shape: with a loss of 40, 80 becomes
    // 40 and 30 becomes 0. The ceilings are not lowered, which gives a youth player room to grow
    // in weekly training.
    const int loss = 35 + static_cast<int>(RandomBelow(11));
    for (uint8_t& a : attributes)
        a = static_cast<uint8_t>(a > loss ? a - loss : 0);
    if (GetAge() > 17)
        birthDate.year = static_cast<int16_t>(RandomBelow(100) < 50 ? 1983 : 1982);
}

void CPlayer::StartSeason()
{
    injuryCounter = 0;
    approachTeam = 0;
    approachValue = approachFlags = 0;
    transferCountdown = 0;
    if (gCurrentDate.year >= 2000)
        seasonStats.Clear();
    byteC = 99;
    formA = formB = happinessBase = happiness = 99;
    if (injury.weeksLeft == 0) {
        // Moves fitness half of the way towards 40: 99 becomes 70 and 20 becomes 30. An injured
        // player keeps his value.
        fitness = static_cast<uint8_t>(fitness + (40 - fitness) / 2);
        fitnessLastWeek = fitness;
    }
    cards.RemoveAll();
    // Goes through the setters, not the flag byte, so that the market lists drop him too.
    SetTransferListed(false);
    SetLoanListed(false);
}

void CPlayer::WeeklyUpdateInFull()
{
    // Runs before training, so a player whose last injury week ends now can already train in this
    // update. Each injured week also raises injuryCounter, worth 2 points of form until the next
    // season starts.
    if (injury.weeksLeft) {
        injury.WeekPassed();
        ++injuryCounter;
    }
    // Must be saved before training adds to fitness, or last week's value would be this week's.
    fitnessLastWeek = fitness;
    const bool callUpDue = callUp && callUp->IsDueWithinWeek(gCurrentDate);
    if (trainingFlag && injury.weeksLeft == 0 && !callUpDue && RandomBelow(100) >= 40) {
        // Reached in 60 of 100 weeks by a healthy player with trainingFlag set and no call-up due.
        // Each of the first four attributes gains a point until it meets its ceiling or 99.
        for (int i = 0; i < 4; ++i)
            if (attributes[i] < ceilings[i] && attributes[i] < 99)
                ++attributes[i];
        AddFitness(1);
    }
    for (int i = 0; i < weeklyBans.count;) {
        CWeeklyBanEntry& ban = weeklyBans.items[i];
        if (ban.weeks >= 2) {
            --ban.weeks;
            ++i;
            continue;
        }
        // The wait is over and the ban becomes a status. It is inserted even if the competition
        // already has one, so that several bans stay separate.
        CStatusEntry* entry = InsertEntry(statuses, ban.competitionId);
        entry->status = ban.status;
        entry->count = ban.value;
        // Closes the gap, so the next ban slides into place i; that is why i is not advanced on
        // this path.
        std::memmove(&weeklyBans.items[i], &weeklyBans.items[i + 1],
                     sizeof(CWeeklyBanEntry) * (weeklyBans.count - 1 - i));
        weeklyBans.SetSize(weeklyBans.count - 1);
    }
    if (transferCountdown)
        --transferCountdown;
    // A call-up dated today is kept; it goes at the first update after its date.
    if (callUp && callUp->date < gCurrentDate)
        SetCallUp(nullptr);
    // He takes an offer of nationalisation up within the week; his club pays.
    if ((byteA & kNationalisationPending) && byteA != 0xFF) {
        // The value 0xFF has the pending bit set along with all the others, so the condition above
        // rules it out by name.
        byteA = kJustNationalised;
        if (CTeam* club = gTeamTable.FindById(teamId))
            club->BookNationalization(kNationalisationCost);
    }
}

uint32_t CPlayer::GetHappiness() const
{
    // The two stored bytes make up at most 79 points, (99 * 30 + 99 * 50) / 100, and not being
    // listed adds up to 20, so the top is 99. A transfer listing costs three times as much as a
    // loan listing.
    uint32_t value = (happinessBase * 30u + happiness * 50u) / 100u;
    if (!IsTransferListed())
        value += 15;
    if (!IsLoanListed())
        value += 5;
    return value;
}

void CPlayer::AddFormA(int delta)
{
    formA = Clamp99(formA + delta);
}

void CPlayer::AddHappiness(int delta)
{
    happiness = Clamp99(happiness + delta);
}

void CPlayer::SetHappinessBase(int value)
{
    happinessBase = static_cast<uint8_t>(value > 99 ? 99 : value);
}

// True while none of the first four attributes has dropped more than 15 below its ceiling: with a
// ceiling of 80, 65 passes and 64 does not.
bool CPlayer::IsNearInitialForm() const
{
    for (int i = 0; i < 4; ++i)
        if (attributes[i] + 15 < ceilings[i])
            return false;
    return true;
}

// ownCode indexes the table unchecked, so it must be below kPositionCount; GetPositionFit makes
// sure of that. The goalkeeper is settled before the lists, at 70 in either direction.
uint32_t PositionPenalty(uint32_t ownCode, uint32_t wantedCode)
{
    if (ownCode == wantedCode)
        return 0;
    if (ownCode == 0 || wantedCode == 0)
        return 70;
    const CPenaltyRow& row = kPenaltyRows[ownCode];
    if (InList(row.cost5, wantedCode))
        return 5;
    if (InList(row.cost15, wantedCode))
        return 15;
    if (InList(row.cost24, wantedCode))
        return 24;
    return 40;
}

uint32_t CPlayer::GetPositionFit(uint32_t wantedCodePlusOne) const
{
    // An argument of 0 wraps to a huge code, fails the range test below and gives 99, as does a
    // player with no valid position. Otherwise the cheapest of his positions counts: with codes 1
    // and 14 and 4 wanted, the costs are 40 and 15, so 15.
    const uint32_t wanted = wantedCodePlusOne - 1;
    uint32_t best = 99;
    for (uint8_t own : positions) {
        if (own >= kPositionCount || wanted >= kPositionCount)
            continue;
        const uint32_t cost = PositionPenalty(own, wanted);
        if (cost < best)
            best = cost;
    }
    return best;
}

// The flag and the list must change together, because the destructor looks at the flag to decide
// whether to remove the player. Bit 0 stands for the transfer list, bit 1 for the loan list.
void CPlayer::SetTransferListed(bool on)
{
    marketFlags = static_cast<uint8_t>(on ? marketFlags | 1 : marketFlags & ~1);
    if (on)
        gTransferList.Add(this);
    else
        gTransferList.Remove(this);
}

void CPlayer::SetLoanListed(bool on)
{
    marketFlags = static_cast<uint8_t>(on ? marketFlags | 2 : marketFlags & ~2);
    if (on)
        gLoanList.Add(this);
    else
        gLoanList.Remove(this);
}

// A pending offer from his present club counts as an extension: 2 years plus an offered 3 give 5.
// An offer from another club adds nothing.
uint8_t CPlayer::GetContractYears() const
{
    uint32_t years = contract.years;
    if (pendingOffer && pendingOffer->contract.teamId == contract.teamId)
        years += pendingOffer->contract.years;
    return static_cast<uint8_t>(years);
}

uint8_t CPlayer::GetContractYearsLeft() const
{
    uint32_t years = contract.yearsLeft;
    if (pendingOffer && pendingOffer->contract.teamId == contract.teamId)
        years += pendingOffer->contract.years;
    return static_cast<uint8_t>(years);
}

namespace {

uint8_t GetCardValue(const CLista<CCardEntry>& cards, uint16_t competitionId, uint8_t CCardEntry::*field)
{
    // The cast only lets a const list use the shared search; nothing is written through it. The
    // field argument chooses which of the entry's two counters is meant.
    const CCardEntry* e = FindCompetitionEntry(const_cast<CLista<CCardEntry>&>(cards), competitionId);
    return e ? e->*field : 0;
}

// Changes the competition's entry, or inserts one in id order for a value that is not 0.
void SetCardValue(CLista<CCardEntry>& cards, uint16_t competitionId, uint8_t CCardEntry::*field, uint8_t value)
{
    if (CCardEntry* e = FindCompetitionEntry(cards, competitionId))
        e->*field = value;
    else if (value)
        FindOrInsertEntry(cards, competitionId)->*field = value;
}

} // namespace

uint8_t CPlayer::GetCardCount(uint16_t competitionId) const
{
    return GetCardValue(cards, competitionId, &CCardEntry::valueA);
}

void CPlayer::SetCardCount(uint16_t competitionId, uint8_t value)
{
    // Setting 0 does not create an entry, as a missing one already reads as 0, but an existing
    // entry stays in the list because its other counter may be in use.
    SetCardValue(cards, competitionId, &CCardEntry::valueA, value);
}

uint8_t CPlayer::GetBanCount(uint16_t competitionId) const
{
    return GetCardValue(cards, competitionId, &CCardEntry::valueB);
}

void CPlayer::SetBanCount(uint16_t competitionId, uint8_t value)
{
    SetCardValue(cards, competitionId, &CCardEntry::valueB, value);
}

// Takes ownership of the new call-up and deletes the old one. Passing the current pointer again is
// harmless, and null just drops it.
void CPlayer::SetCallUp(CCallUp* newCallUp)
{
    if (callUp != newCallUp)
        delete callUp;
    callUp = newCallUp;
}

namespace {

// Disciplinary weight of a ban in the English competitions; 0 for statuses without one.
uint8_t EnglishBanWeight(uint8_t s)
{
    // Bans for two yellow cards weigh 1 here, though BanPressMatches gives them 0 and they make no
    // news.
    switch (s) {
    case StatusRedCard: case StatusTwoYellows: case StatusYellowAndRed: case StatusTwoYellowsB: return 1;
    case StatusRedCardB: return 2;
    case StatusRedCardC: return 3;
    default: return 0;
    }
}

// Matches a league ban keeps the player out for the newspapers; 0 for bans that are no news.
uint8_t BanPressMatches(uint8_t s)
{
    switch (s) {
    case StatusRedCard: case StatusYellowAndRed: return 1;
    case StatusRedCardB: return 2;
    case StatusRedCardC: return 3;
    default: return 0;
    }
}

void AddWeeklyBan(CLista<CWeeklyBanEntry>& bans, uint16_t competitionId, uint8_t s, uint8_t value)
{
    CWeeklyBanEntry* ban = InsertEntry(bans, competitionId);
    ban->status = s;
    ban->value = value;
    // Two weekly updates pass before the ban counts: the first lowers this to 1, the second turns
    // it into a status.
    ban->weeks = 2;
}

} // namespace

void CPlayer::SetCompetitionStatus(uint8_t s, uint8_t n, const CCompetition& competition)
{
    SetCompetitionStatus(s, n, static_cast<uint16_t>(competition.GetId()), competition.GetTypeRecord());
}

// Reports the ban to the press, then files it. type may be null, which rules out both the news and
// the English extra ban.
void CPlayer::SetCompetitionStatus(uint8_t s, uint8_t n, uint16_t c, const CCompetitionTypeRecord* type)
{
    const uint8_t banMatches = BanPressMatches(s);
    const CCompetitionTypeRecord* league = type;
    if (banMatches && league && league->isLeague && gPressPool && gCurrentMatch) {
        bool served = false; // one of the same kind in the first leagues is already news
        // This search has to come before the new status is inserted, or the new entry could be
        // found and silence its own news.
        for (int i = 0; i < statuses.count && !served; ++i)
            served = statuses.items[i].status == s && statuses.items[i].competitionId >= 1000 &&
                     statuses.items[i].competitionId <= 1002;
        if (!served)
            gPressPool->AddEvent(c, kPressSuspension, gCurrentMatch->homeTeam, gCurrentMatch->awayTeam, id, 0, 0,
                                 banMatches);
    }
    // Points bans do not take effect at once; they wait in weeklyBans until WeeklyUpdateInFull
    // moves them over.
    if (s == StatusDisciplinaryPoints) {
        AddWeeklyBan(weeklyBans, c, StatusDisciplinaryPoints, n);
        return;
    }
    // For country 30 a card brings a second, delayed ban besides the one filed below:
    // StatusRedCardC adds a points ban with value 3.
    const uint8_t weight = EnglishBanWeight(s);
    if (type && type->country == 30 && weight)
        AddWeeklyBan(weeklyBans, c, StatusDisciplinaryPoints, weight);
    CStatusEntry* entry = InsertEntry(statuses, c);
    entry->status = s;
    entry->count = n;
    // status and statusCount mirror the current competition only; a ban elsewhere rests in the
    // list.
    if (gCurrentCompetitionId && *gCurrentCompetitionId == c) {
        status = s;
        statusCount = n;
    }
}

bool CPlayer::IsForeignerFor(const CCompetition& competition) const
{
    if (!competition.IsForeignNationality(nationality))
        return false;
    // One nationality that is not foreign is enough. A second nationality of 0 means he has none,
    // so the first decides alone.
    return secondNationality == 0 || competition.IsForeignNationality(secondNationality);
}

bool CPlayer::IsForeigner() const
{
    return gCurrentCompetition && IsForeignerFor(*gCurrentCompetition);
}

void CPlayer::SetInjured(bool injured)
{
    if (injured)
        injury.StartRandom();
    else
        injury.Clear();
}

namespace {

// Distinct arrays: the adds go several at a time.
void AddCounters(uint32_t* __restrict to, const uint32_t* __restrict from, int n)
{
    for (int i = 0; i < n; ++i)
        to[i] += from[i];
}

} // namespace

void CPlayer::AddSeasonStats(const uint32_t counters[17])
{
    AddCounters(seasonStats.counters, counters, 17);
}

const char* StatusText(uint8_t status)
{
    return status < 12 ? kStatusTexts[status] : "";
}

const char* StatusUnitWord(uint8_t status, uint32_t count)
{
    const bool one = count == 1;
    if (status == StatusInjured)
        return one ? "WEEK" : "WEEKS";
    if (status == StatusNationalTeam)
        return one ? "DAY" : "DAYS";
    return one ? "MATCH" : "MATCHES";
}

char* FormatPlayerFileId(uint32_t id, char* buffer)
{
    // Pads the id to five digits: 42 gives j9800042. With ids up to 99999 the buffer needs 9
    // bytes, terminator included.
    std::sprintf(buffer, "j98%05u", id);
    return buffer;
}

// Leaves an empty string when there is no text or it cannot be read. The buffer must hold the
// stored length plus a terminator.
void ReadPlayerExtraText(uint32_t offset, char* buffer)
{
    buffer[0] = 0;
    if (offset == 0)
        return;
    char name[32];
    std::snprintf(name, sizeof name, kPlayerArchiveFormat, kDatabaseSet);
    const plat::FileHandle file = plat::OpenForReading(name);
    if (file == plat::kInvalidFile)
        return;
    uint8_t length[2];
    if (plat::ReadAt(file, offset, length, 2) == 2) {
        // The length is stored low byte first: bytes 44 and 1 give 44 + 256 = 300.
        const size_t n = length[0] | size_t(length[1]) << 8;
        if (plat::ReadAt(file, uint64_t(offset) + 2, buffer, n) == n) {
            for (size_t i = 0; i < n; ++i) {
                // The mask comes off first, since a carriage return can only be recognised in the
                // plain character.
                const char c = static_cast<char>(buffer[i] ^ kCoachNameMask);
                buffer[i] = c == '\r' ? '\n' : c;
            }
            buffer[n] = 0;
        } else {
            // A short read may have left masked bytes in the caller's buffer, so it is emptied
            // again.
            buffer[0] = 0;
        }
    }
    plat::CloseFile(file);
}

bool WritePlayerRecord(CMvWriteBinaryFile& file, const CPlayerRecordData& data)
{
    const size_t namesSize = std::strlen(data.firstName) + 1 + std::strlen(data.secondName) + 1;
    // Counts both terminators, because Read allocates its name block from this number.
    bool ok = file.WriteWORD(static_cast<uint16_t>(namesSize)) == 2;
    ok &= file.WriteWORD(kPlayerRecordVersion) == 2;
    ok &= file.WriteByte(0) == 1; // full record
    ok &= file.WriteWORD(data.id) == 2;
    ok &= file.WriteByte(data.shirtNumber) == 1;
    file.Encode(data.firstName);
    file.Encode(data.secondName);
    ok &= file.WriteByte(data.slot) == 1;
    ok &= file.WriteByte(0) == 1;
    // Codes go out plus one, which Read takes off again: code 5 is stored as 6.
    for (uint8_t position : data.positions)
        ok &= file.WriteByte(static_cast<uint8_t>(position + 1)) == 1;
    ok &= file.WriteByte(data.nationality) == 1;
    ok &= file.WriteByte(data.recordBytes[0]) == 1;
    ok &= file.WriteByte(data.recordBytes[1]) == 1;
    ok &= file.WriteByte(data.positionGroup) == 1;
    ok &= file.WriteByte(data.byteA) == 1;
    ok &= file.WriteByte(data.byteB) == 1;
    // Tells Read whether to keep the second nationality written further down.
    ok &= file.WriteByte(data.secondNationality ? 1 : 0) == 1;
    ok &= file.WriteByte(data.birthDay) == 1;
    ok &= file.WriteByte(data.birthMonth) == 1;
    ok &= file.WriteWORD(data.birthYear) == 2;
    ok &= file.WriteByte(data.height) == 1;
    ok &= file.WriteByte(data.weight) == 1;
    ok &= file.WriteByte(data.secondNationality) == 1;
    // Read skips ten texts in a full record, so ten empty ones must stand here or the attributes
    // would be read from the wrong place.
    for (int i = 0; i < 10; ++i)
        file.Encode("");
    for (int index : kAttributeFileOrder)
        ok &= file.WriteByte(data.attributes[index]) == 1;
    ok &= file.WriteByte(data.extraByte) == 1;
    for (uint8_t skill : data.setPieceSkills)
        ok &= file.WriteByte(skill) == 1;
    return ok;
}
