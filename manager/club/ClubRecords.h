#pragma once
#include <cstdint>
#include <cstring>

#include "manager/database/PlayerMatchSummary.h"

class CTeam;
class CPlayer;

// One record: a 32-bit value (a count, an f32 amount or a score in its first
// two bytes), the club it belongs to, the other club and the season.
struct CClubRecordEntry {
    uint32_t value = 0;
    CTeam* team = nullptr;
    CTeam* opponent = nullptr;
    int32_t season = 0;

    void SetTeamAndSeason(CTeam* t, int32_t s) { team = t; season = s; }
    float GetAmount() const
    {
        float f;
        std::memcpy(&f, &value, sizeof f);
        return f;
    }
    void SetAmount(float f) { std::memcpy(&value, &f, sizeof f); }
    CScore GetScore() const
    {
        return CScore(static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8));
    }
    void SetScore(const CScore& s)
    {
        value = static_cast<uint32_t>(s.first) | static_cast<uint32_t>(s.second) << 8;
    }
    int32_t GetInt() const { return static_cast<int32_t>(value); }
    void SetInt(int32_t v) { value = static_cast<uint32_t>(v); }
};

inline constexpr int kBestElevenSlots = 11;
inline constexpr int kBestElevenNameSize = 32;

// A manager's book of club records: gates, results, goals, money, record fees
// and a historic best eleven.
class CClubRecords {
public:
    uint32_t homeMatches = 0;
    uint32_t homeAttendanceTotal = 0;
    CClubRecordEntry highestHomeAttendance;
    CClubRecordEntry lowestHomeAttendance;
    CClubRecordEntry averageHomeAttendance;
    CClubRecordEntry biggestHomeWin;
    CClubRecordEntry biggestHomeDefeat;
    CClubRecordEntry biggestAwayWin;
    CClubRecordEntry biggestAwayDefeat;
    CClubRecordEntry leagueGoalsFor;
    CClubRecordEntry leagueGoalsAgainst;
    CClubRecordEntry income;
    CClubRecordEntry expenses;
    CClubRecordEntry balance;
    CClubRecordEntry recordFeePaid;
    CClubRecordEntry recordFeeReceived;
    CClubRecordEntry mostLeaguePoints;
    CClubRecordEntry leastLeaguePoints;
    CClubRecordEntry leagueWins;
    CClubRecordEntry leagueLosses;
    CClubRecordEntry leagueDraws;
    CClubRecordEntry longestRunAsLeader;
    char bestNames[kBestElevenSlots][kBestElevenNameSize] = {};
    uint32_t bestMeans[kBestElevenSlots] = {};
    uint32_t bestPositionGroups[kBestElevenSlots] = {};
    uint32_t bestNationalities[kBestElevenSlots] = {};
    uint32_t bestExtraBytes[kBestElevenSlots] = {};

    CClubRecords() { Reset(); }

    void Reset();
    void UpdateAfterMatch(CTeam& team);
    void InitFromTeam(const CTeam& team);
    void UpdateBestEleven(const CTeam& team);
    void UpdateRecordFeePaid(const CPlayer& player);
    void UpdateRecordFeeReceived(const CPlayer& player);
    // At the season's close: the points of the league's final table (most and
    // least are the season's one total) and the longest run of matchdays at
    // the top of its table.
    void CloseLeagueSeason(CTeam& team);
    // Takes each record of a finished season that beats this book's.
    void Fold(const CClubRecords& season);

    // Best-eleven slot (1-11) of a position code, 0 for none.
    static int SlotOfPosition(uint32_t code);
    static bool FitsSlot(const CPlayer& player, int slot);

private:
    bool IsPlaced(const CPlayer& player) const;
    void Place(int slot, const CPlayer& player);
    void FillSlot(int slot, const CTeam& team);
};

// How a finished season's record enters the career's book: the higher or the
// lower value, the higher amount, or the larger margin with the tie going to
// more goals of the first or the second side.
enum class FoldRule : uint8_t { Higher, Lower, HigherAmount, ScoreOnFirst, ScoreOnSecond };

struct CClubRecordSlot {
    CClubRecordEntry CClubRecords::*entry;
    FoldRule rule;
};

// The twenty records in the book's order.
inline constexpr CClubRecordSlot kClubRecordSlots[] = {
    {&CClubRecords::highestHomeAttendance, FoldRule::Higher},
    {&CClubRecords::lowestHomeAttendance, FoldRule::Lower},
    {&CClubRecords::averageHomeAttendance, FoldRule::Higher},
    {&CClubRecords::biggestHomeWin, FoldRule::ScoreOnFirst},
    {&CClubRecords::biggestHomeDefeat, FoldRule::ScoreOnSecond},
    {&CClubRecords::biggestAwayWin, FoldRule::ScoreOnSecond},
    {&CClubRecords::biggestAwayDefeat, FoldRule::ScoreOnFirst},
    {&CClubRecords::leagueGoalsFor, FoldRule::Higher},
    {&CClubRecords::leagueGoalsAgainst, FoldRule::Higher},
    {&CClubRecords::income, FoldRule::HigherAmount},
    {&CClubRecords::expenses, FoldRule::HigherAmount},
    {&CClubRecords::balance, FoldRule::HigherAmount},
    {&CClubRecords::recordFeePaid, FoldRule::HigherAmount},
    {&CClubRecords::recordFeeReceived, FoldRule::HigherAmount},
    {&CClubRecords::mostLeaguePoints, FoldRule::Higher},
    {&CClubRecords::leastLeaguePoints, FoldRule::Lower},
    {&CClubRecords::leagueWins, FoldRule::Higher},
    {&CClubRecords::leagueLosses, FoldRule::Higher},
    {&CClubRecords::leagueDraws, FoldRule::Higher},
    {&CClubRecords::longestRunAsLeader, FoldRule::Higher},
};

// The season of the records: the year of the registry's earliest start date.
int16_t RecordSeason();
