/*
 * Compares two list rows under a column key and reduces every column to one signed result:
 * negative when the left row goes first, zero for a tie, positive otherwise. Plain rows compare
 * the players' own fields, while statistics and medical rows pass a few shared keys to that
 * comparison and first settle who has any data at all. The sort reads the result twice, through
 * the row's direction for "goes before" and against zero for "differs". Key and direction come
 * from the left row, so all rows of a list must carry the same ones before sorting.
 */
#include "manager/app/playerlist/PlayerListRows.h"

#include <cstring>

#include "manager/club/FinanceWeek.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"

namespace {

// Counters of a statistics block beyond those the match record names.
enum : int {
    // Positions in the int32_t array that StatsBlock returns; season totals and match entries are
    // read with the same positions.
    kPossession = 2,
    kShotsOn = 5,
    kShotsOff = 6,
    kPassesDone = 7,
    kPassesMissed = 8,
    kTacklesWon = 9,
    kTacklesLost = 10,
    kSaves = 11,
    kInjuries = 15,
};

// Below 0 when a comes first in ascending order.
template <class T>
int Ascending(T a, T b)
{
    // Compares instead of subtracting, so unsigned and 64-bit values can't wrap: for unsigned 3
    // and 5 this gives -1, where 3 - 5 would be a huge positive number.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Byte-wise, the greater text first (the list shows names with `reverse`
// set, which turns this into A to Z).
int GreaterTextFirst(const char* a, const char* b)
{
    // A null text counts as empty and ties with one. "Beta" against "Alpha" gives -1, so Beta
    // leads until `reverse` negates the test and puts Alpha first.
    const int c = std::strcmp(a ? a : "", b ? b : "");
    return c > 0 ? -1 : (c < 0 ? 1 : 0);
}

const char* TeamName(const CPlayer& p)
{
    // A player whose team isn't found sorts under the empty text, the smallest one: last with
    // `reverse` clear, first with it set.
    const CTeam* team = gTeamTable.FindById(p.teamId);
    return team ? team->name : "";
}

uint32_t Premium(const CPlayer& p)
{
    // The factor is one twelfth, so the premium is worked out from a month's wage: 12000 a year
    // goes in as about 1000.
    return InsurancePremium(p.insuranceGroup, p.contract.yearlyWage * 0.083333336f);
}

// What a and b have (a block of statistics, an injury) decides first: the
// one without goes first; both without are equal. kBothHave when both have one.
constexpr int kBothHave = 2;
int OrderByPresence(bool aHas, bool bHas)
{
    // Callers must compare the result with kBothHave before they touch either side's data; this is
    // what keeps them from reading a null block or dividing by zero minutes.
    if (!aHas)
        return bHas ? -1 : 0;
    return bHas ? kBothHave : 1;
}

// Ratio of the first counter to both, then their total.
int OrderByRatio(int32_t aHit, int32_t aMiss, int32_t bHit, int32_t bMiss)
{
    // Totals are widened to 64 bits so that two large counters can't overflow. 8 of 10 and 4 of 5
    // tie at 0.8, and the total then puts the 5 first in ascending order. With no attempts at all
    // the ratio is 0, which ties with 0 of 5 and goes before it on the total.
    const int64_t aTotal = int64_t{aHit} + aMiss, bTotal = int64_t{bHit} + bMiss;
    const float aRatio = aTotal ? static_cast<float>(aHit) / static_cast<float>(aTotal) : 0.0f;
    const float bRatio = bTotal ? static_cast<float>(bHit) / static_cast<float>(bTotal) : 0.0f;
    if (const int order = Ascending(aRatio, bRatio))
        return order;
    return Ascending(aTotal, bTotal);
}

// Players without minutes first; then the possession per minute played.
int OrderByPossession(const int32_t* a, const int32_t* b)
{
    if (const int presence = OrderByPresence(a[kStatMinutes] > 0, b[kStatMinutes] > 0); presence != kBothHave)
        return presence;
    // Both divisors are above zero here. Multiplying by 100 before the integer division keeps two
    // decimals: 30 in 90 minutes and 10 in 30 both become 33 and tie.
    return Ascending(int64_t{a[kPossession]} * 100 / a[kStatMinutes], int64_t{b[kPossession]} * 100 / b[kStatMinutes]);
}

// The season counters, or the player's entry in the current match (none
// outside a match or without an entry).
const int32_t* StatsBlock(const CPlayer& p, bool seasonTotals)
{
    // The result points into the player or the match entry, so it is only borrowed for the
    // comparison.
    if (seasonTotals)
        return reinterpret_cast<const int32_t*>(p.seasonStats.counters);
    if (!gCurrentMatch)
        return nullptr;
    const CPlayerMatchStats* entry = gCurrentMatch->FindPlayerStats(static_cast<uint16_t>(p.id));
    return entry ? entry->counters : nullptr;
}

int32_t MatchInjuries(const CPlayer& p, const int32_t* block, bool seasonTotals)
{
    // The season figure comes from the player, not from the block; the block is read only for a
    // match and must not be null then.
    return seasonTotals ? p.injuryCounter : block[kInjuries];
}

uint32_t NetInjuryCost(const CPlayer& p)
{
    // The insured share is rounded down, so the club's part rounds up: a cost of 99 with 50
    // percent cover leaves 99 - 49 = 50.
    const uint32_t cost = p.injury.GetCost();
    return cost - cost * static_cast<uint32_t>(InsuranceCoverPercent(p.insuranceGroup)) / 100;
}

} // namespace

bool IsStatsKey(uint32_t key)
{
    // Tackles (16) stand apart from the run 21-32; keys 17-20 between them are plain attributes.
    return key == kKeyTackles || (key >= kKeyMatches && key <= kKeyMatchInjuries);
}

bool IsInjuryKey(uint32_t key)
{
    // Key 42 is left out of the range because the plain insurance column also ranks players who
    // aren't injured.
    return (key >= kKeyHospital && key <= kKeyRecoveryWeeks) ||
           (key >= kKeyMedicalInsurance && key <= kKeyTotalCost);
}

bool CPlayerListRow::Precedes(const CPlayerListRow& other) const
{
    // With `reverse` set a higher number leads: wages 100 and 50 give 1, which is not below 0, so
    // the 100 precedes.
    return Direct(OrderBy(other));
}

bool CPlayerListRow::Differs(const CPlayerListRow& other) const
{
    return OrderBy(other) != 0;
}

int CPlayerListRow::OrderBy(const CPlayerListRow& other) const
{
    // A null player ends up last with `reverse` clear and first with it set. Two null rows still
    // count as different, since this test answers before the other row is looked at.
    if (!player)
        return 1;
    if (!other.player)
        return -1;
    const CPlayer& a = *player;
    const CPlayer& b = *other.player;
    const uint8_t* aa = a.attributes;
    const uint8_t* ba = b.attributes;
    switch (sortKey) {
    case kKeySquadNumber: return Ascending(a.shirtNumber, b.shirtNumber);
    case kKeyName: return GreaterTextFirst(a.firstName, b.firstName);
    case kKeySpeed: return Ascending(aa[0], ba[0]);
    case kKeyAggression: return Ascending(aa[2], ba[2]);
    case kKeyStamina: return Ascending(aa[1], ba[1]);
    case kKeyQuality: return Ascending(aa[3], ba[3]);
    // The sum gives the same order as the average of the four, without a division.
    case kKeyAverage: return Ascending(a.SumFirstFourAttributes(), b.SumFirstFourAttributes());
    case kKeyMorale: return Ascending(a.GetMorale(), b.GetMorale());
    // The operands are swapped here and for the role, so the lower value leads when `reverse` is
    // set, the natural direction of a first click.
    case kKeyPosition: return Ascending(b.positionGroup, a.positionGroup);
    case kKeyRole: return Ascending(b.positions[0], a.positions[0]);
    case kKeyWage: return Ascending(a.contract.yearlyWage, b.contract.yearlyWage);
    case kKeyClubFee: return Ascending(a.contract.clubFee, b.contract.clubFee);
    case kKeyContractYears: return Ascending(a.GetContractYearsLeft(), b.GetContractYearsLeft());
    case kKeyShooting: return Ascending(aa[9], ba[9]);
    case kKeyEnergy: {
        // Players with a status go first; among the others the energy counts.
        const bool aStatus = a.GetStatus() != 0, bStatus = b.GetStatus() != 0;
        // Swapped operands put the true value first. Two players who both have a status tie,
        // whatever their energy.
        if (aStatus || bStatus)
            return Ascending(bStatus, aStatus);
        return Ascending(a.byteC, b.byteC);
    }
    case kKeyFitness: return Ascending(a.fitness, b.fitness);
    case kKeyTackling: return Ascending(aa[5], ba[5]);
    case kKeyHandling: return Ascending(aa[4], ba[4]);
    case kKeyPassing: return Ascending(aa[6], ba[6]);
    case kKeyDribbling: return Ascending(aa[7], ba[7]);
    case kKeyPenalty: return Ascending(a.setPieceSkills[0], b.setPieceSkills[0]);
    case kKeyLeftFreeKick: return Ascending(a.setPieceSkills[3], b.setPieceSkills[3]);
    case kKeyRightFreeKick: return Ascending(a.setPieceSkills[4], b.setPieceSkills[4]);
    case kKeyRightCorner: return Ascending(a.setPieceSkills[2], b.setPieceSkills[2]);
    case kKeyLeftCorner: return Ascending(a.setPieceSkills[1], b.setPieceSkills[1]);
    case kKeyInsurance: return Ascending(a.insuranceGroup, b.insuranceGroup);
    case kKeyAge: return Ascending(a.GetAge(), b.GetAge());
    case kKeyPremium: return Ascending(Premium(a), Premium(b));
    case kKeyTeam: return GreaterTextFirst(TeamName(a), TeamName(b));
    case kKeyNationality:
        return GreaterTextFirst(gCountryTable.GetName(a.nationality), gCountryTable.GetName(b.nationality));
    case kKeyHeading: return Ascending(aa[8], ba[8]);
    // For a key without a case every pair differs and gets the same answer, and the insertion sort
    // then leaves the rows in their present order in both directions.
    default: return 1;
    }
}

int CStatsListRow::OrderByStats(const CStatsListRow& other) const
{
    // These two columns must be taken out before the next test, which would reject them as not
    // being statistics keys.
    if (sortKey == kKeySquadNumber || sortKey == kKeyName)
        return OrderBy(other);
    if (!IsStatsKey(sortKey) || !player)
        return 1;
    if (!other.player)
        return -1;
    const int32_t* a = StatsBlock(*player, seasonTotals);
    const int32_t* b = StatsBlock(*other.player, other.seasonTotals);
    // A player without an entry in the current match leads in ascending order; past this line both
    // blocks can be indexed.
    if (const int presence = OrderByPresence(a != nullptr, b != nullptr); presence != kBothHave)
        return presence;
    switch (sortKey) {
    case kKeyTackles: return OrderByRatio(a[kTacklesWon], a[kTacklesLost], b[kTacklesWon], b[kTacklesLost]);
    case kKeyMatches: return Ascending(a[kStatTookPart], b[kStatTookPart]);
    case kKeyMinutes: return Ascending(a[kStatMinutes], b[kStatMinutes]);
    case kKeyPossession: return OrderByPossession(a, b);
    case kKeyManOfMatch: return Ascending(a[kStatManOfMatch], b[kStatManOfMatch]);
    case kKeyGoals: return Ascending(a[kStatGoals], b[kStatGoals]);
    case kKeyShots: return OrderByRatio(a[kShotsOn], a[kShotsOff], b[kShotsOn], b[kShotsOff]);
    case kKeyPasses: return OrderByRatio(a[kPassesDone], a[kPassesMissed], b[kPassesDone], b[kPassesMissed]);
    case kKeySaves: return Ascending(a[kSaves], b[kSaves]);
    case kKeyYellowCards: return Ascending(a[kStatYellowCards], b[kStatYellowCards]);
    case kKeyRedCards: return Ascending(a[kStatStraightRed], b[kStatStraightRed]);
    case kKeySentOff: return Ascending(a[kStatDismissals], b[kStatDismissals]);
    default:
        // Only kKeyMatchInjuries gets here, because IsStatsKey has turned away the rest. A new key
        // inside its range needs its own case, or it would sort by injuries.
        return Ascending(MatchInjuries(*player, a, seasonTotals), MatchInjuries(*other.player, b, other.seasonTotals));
    }
}

int CMedicalListRow::OrderByInjury(const CMedicalListRow& other) const
{
    if (sortKey == kKeyName || sortKey == kKeyPosition || sortKey == kKeyRole)
        return OrderBy(other);
    if (!IsInjuryKey(sortKey) || !player)
        return 1;
    if (!other.player)
        return -1;
    const CPlayer& a = *player;
    const CPlayer& b = *other.player;
    // Zero weeks left means no injury: such players lead in ascending order and tie with each
    // other, so the fields below are compared only between two injured players.
    if (const int presence = OrderByPresence(a.injury.weeksLeft != 0, b.injury.weeksLeft != 0); presence != kBothHave)
        return presence;
    switch (sortKey) {
    case kKeyHospital: return Ascending(a.injury.IsSerious(), b.injury.IsSerious());
    case kKeyTreatment: return Ascending(a.injury.treatment, b.injury.treatment);
    case kKeyInjuryType: return Ascending(a.injury.type, b.injury.type);
    case kKeyRecoveryWeeks: return Ascending(a.injury.weeksLeft, b.injury.weeksLeft);
    case kKeyMedicalInsurance: return Ascending(a.insuranceGroup, b.insuranceGroup);
    case kKeyTreatmentCost: return Ascending(a.injury.GetCost(), b.injury.GetCost());
    // Only kKeyTotalCost is left: the cost after insurance, where kKeyTreatmentCost compares the
    // full one.
    default: return Ascending(NetInjuryCost(a), NetInjuryCost(b));
    }
}
