#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"

class CPlayer;

// The rows of a player list and the order a column key gives them. A row
// keeps its player and copies of the list's key and direction; the list's
// binary insertion asks only two questions of it: whether it goes before
// another row, and whether the two differ under the key. The rule is not a
// strict order (with `reverse` equal rows precede each other), which is why
// the list never hands it to a library sort.

// Column keys 0-50. Keys 16 and 21-32 compare match statistics, keys 38-41
// and 43-45 injuries; keys 0-8 of the latest-transfers view are only column
// numbers read back by that screen.
enum EListKey : uint32_t {
    kKeySquadNumber = 0,
    kKeyName = 1,
    kKeySpeed = 2,
    kKeyAggression = 3,
    kKeyStamina = 4,
    kKeyQuality = 5,
    kKeyAverage = 6,
    kKeyMorale = 7,
    kKeyPosition = 8,
    kKeyRole = 9,
    kKeyWage = 10,
    kKeyClubFee = 11,
    kKeyContractYears = 12,
    kKeyShooting = 13,
    kKeyEnergy = 14,
    kKeyFitness = 15,
    kKeyTackles = 16,
    kKeyTackling = 17,
    kKeyHandling = 18,
    kKeyPassing = 19,
    kKeyDribbling = 20,
    kKeyMatches = 21,
    kKeyMinutes = 22,
    kKeyPossession = 23,
    kKeyManOfMatch = 24,
    kKeyGoals = 25,
    kKeyShots = 26,
    kKeyPasses = 27,
    kKeySaves = 28,
    kKeyYellowCards = 29,
    kKeyRedCards = 30,
    kKeySentOff = 31,
    kKeyMatchInjuries = 32,
    kKeyPenalty = 33,
    kKeyLeftFreeKick = 34,
    kKeyRightFreeKick = 35,
    kKeyRightCorner = 36,
    kKeyLeftCorner = 37,
    kKeyHospital = 38,
    kKeyTreatment = 39,
    kKeyInjuryType = 40,
    kKeyRecoveryWeeks = 41,
    kKeyInsurance = 42,
    kKeyMedicalInsurance = 43,
    kKeyTreatmentCost = 44,
    kKeyTotalCost = 45,
    kKeyAge = 46,
    kKeyPremium = 47,
    kKeyTeam = 48,
    kKeyNationality = 49,
    kKeyHeading = 50,
};

bool IsStatsKey(uint32_t key);
bool IsInjuryKey(uint32_t key);

// A plain row: the player's own fields.
class CPlayerListRow {
public:
    // The key's base test, negated with `reverse`.
    bool Precedes(const CPlayerListRow& other) const;
    // Inequality under the key, whatever `reverse` says.
    bool Differs(const CPlayerListRow& other) const;
    void Assign(const CPlayerListRow& other)
    {
        player = other.player;
        reverse = other.reverse;
        sortKey = other.sortKey;
    }

    CPlayer* player = nullptr;
    bool reverse = false;
    uint32_t sortKey = 0;

protected:
    // Below 0 this row goes first, 0 the two are equal, above 0 it does not
    // go first yet they differ (a key the row does not handle, a null player).
    int OrderBy(const CPlayerListRow& other) const;
    bool Direct(int order) const { return reverse ? !(order < 0) : order < 0; }
};

// A row of the match statistics views: season totals, or the player's entry
// in the current match, which may be missing.
class CStatsListRow : public CPlayerListRow {
public:
    bool PrecedesByStats(const CStatsListRow& other) const { return Direct(OrderByStats(other)); }
    bool DiffersByStats(const CStatsListRow& other) const { return OrderByStats(other) != 0; }

    bool seasonTotals = false;

private:
    int OrderByStats(const CStatsListRow& other) const;
};

// A row of the medical view: the player's injury, counted while it has weeks left.
class CMedicalListRow : public CPlayerListRow {
public:
    bool PrecedesByInjury(const CMedicalListRow& other) const { return Direct(OrderByInjury(other)); }
    bool DiffersByInjury(const CMedicalListRow& other) const { return OrderByInjury(other) != 0; }

private:
    int OrderByInjury(const CMedicalListRow& other) const;
};

// Binary insertion of the rows in place: a row already after its
// predecessor costs one question; a misplaced one is searched for among the
// rows before it and moved there in one block. The search stops at the first
// row equal to it, so equal rows keep no guaranteed order.
template <class Row>
void InsertionSort(CLista<Row>& rows, bool (Row::*precedes)(const Row&) const, bool (Row::*differs)(const Row&) const)
{
    for (int i = 1; i < rows.count; ++i) {
        Row* r = rows.items;
        if (!(r[i].*precedes)(r[i - 1]))
            continue;
        int lo = 0, hi = i - 1, mid = (lo + hi + 1) / 2;
        while (lo <= hi) {
            if (!(r[mid].*differs)(r[i]))
                break;
            if ((r[mid].*precedes)(r[i]))
                lo = mid + 1;
            else
                hi = mid - 1;
            mid = (lo + hi + 1) / 2;
        }
        if (mid == i)
            continue;
        const Row moving = r[i];
        for (int k = i; k > mid; --k)
            r[k] = r[k - 1];
        r[mid] = moving;
    }
}
