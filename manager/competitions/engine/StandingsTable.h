#pragma once
#include <cstdint>

class CMatchRecord;

// A league or group table built on demand from the match records that count.
// The records belong to the competition; the table only reads them.
class CStandingsTable {
public:
    CStandingsTable(uint16_t teamCount, uint16_t matchCount);
    virtual ~CStandingsTable();
    CStandingsTable(const CStandingsTable&) = delete;
    CStandingsTable& operator=(const CStandingsTable&) = delete;

    // Slot order of the table classes.
    /* 0 */ virtual bool Sort(uint16_t* out);
    /* 1 */ virtual bool IsBetter(uint16_t a, uint16_t b);

    bool Allocate(uint16_t teamCount, uint16_t matchCount);
    void Fill(const uint16_t* teamIds, const uint16_t* orderKeys, CMatchRecord* const* matchList);
    bool IsFilled() const { return filled != 0; }
    uint16_t GetTeamCount() const { return teamCount; }
    int IndexOf(uint16_t team) const;

    int GetPlayed(uint16_t team) const;
    int GetWins(uint16_t team) const;
    int GetDraws(uint16_t team) const;
    int GetLosses(uint16_t team) const;
    int16_t GetPoints(uint16_t team) const;
    uint16_t GetGoalsFor(uint16_t team) const;
    uint16_t GetGoalsAgainst(uint16_t team) const;
    int16_t GetGoalDifference(uint16_t team) const;
    int16_t GetHeadToHeadPoints(uint16_t a, uint16_t b) const;
    uint16_t GetGoalsScoredAgainst(uint16_t a, uint16_t b) const;
    uint16_t GetGoalsConcededAgainst(uint16_t a, uint16_t b) const;
    uint16_t GetAwayGoalsAt(uint16_t a, uint16_t b) const;
    int16_t GetPointsAgainst(uint16_t team, const uint16_t* list, uint16_t n) const;
    uint16_t GetGoalsScoredAgainstList(uint16_t team, const uint16_t* list, uint16_t n) const;
    uint16_t GetGoalsConcededAgainstList(uint16_t team, const uint16_t* list, uint16_t n) const;
    int32_t GetHomeAwayAverage(uint16_t team) const;
    int32_t GetHomeAwayAverageAgainst(uint16_t team, const uint16_t* list, uint16_t n) const;
    int32_t GetDisciplinaryScore(uint16_t team) const;

    int16_t winPoints = 3;
    int16_t drawPoints = 1;
    int16_t lossPoints = 0;
    // Nothing in the game sets these two; a dismissal weighs as three bookings.
    int16_t yellowCardWeight = 1;
    int16_t redCardWeight = 3;
    int16_t headToHeadWinPoints = 3;
    int16_t headToHeadDrawPoints = 1;
    int16_t headToHeadLossPoints = 0;

protected:
    struct Tally {
        int played = 0, wins = 0, draws = 0, losses = 0;
        int goalsFor = 0, goalsAgainst = 0;
    };
    // Played matches of team against opponent (0 = any opponent).
    Tally Count(uint16_t team, uint16_t opponent) const;
    // Count by a walk over the matches.
    Tally CountMatches(uint16_t team, uint16_t opponent) const;
    int16_t PointsOf(const Tally& t, bool headToHead) const;
    int CountMeetings(uint16_t a, uint16_t b) const;
    bool InList(uint16_t team, const uint16_t* list, uint16_t n) const;

    // Places the teams by insertion: each goes in front of the first placed
    // team it beats, else last.
    template <typename Beats> bool InsertionSort(uint16_t* out, Beats beats) const;
    // The same for orders whose first key is the points: a pair whose points
    // differ is settled on them, a pair level on them by tied(a, b, pa, pb).
    template <typename Tied> bool InsertionSortOnPoints(uint16_t* out, Tied tied) const;
    // Reorders out[s..e] so that no team stays below one it beats.
    template <typename Beats> static void BubbleRun(uint16_t* out, int s, int e, Beats beats);
    template <typename Reorder> void ForEachLevelRun(uint16_t* out, Reorder reorder) const;

    void FreeArrays();

    // While a sort runs, each slot's tally against the whole table, counted
    // once: the comparisons ask for them again and again, and the matches
    // cannot change meanwhile.
    class OverallTallies;
    mutable const Tally* overall = nullptr;
    // The same sort's tallies of one team against one opponent, each counted
    // at its first asking.
    mutable OverallTallies* sorting = nullptr;

    uint16_t teamCount = 0;
    uint16_t matchCount = 0;
    uint8_t filled = 0;
    CMatchRecord** matches = nullptr;
    uint16_t* teamIds = nullptr;
    uint16_t* orderKeys = nullptr;
};

// The comparisons shared by the league, head-to-head and Italian tables.
class CRankedStandings : public CStandingsTable {
public:
    using CStandingsTable::CStandingsTable;

    /* 2 */ virtual bool IsBetterOverall(uint16_t a, uint16_t b, int32_t pa, int32_t pb);
    /* 3 */ virtual int CompareOverall(uint16_t a, uint16_t b, int32_t pa, int32_t pb);
    /* 4 */ virtual bool IsBetterHeadToHead(uint16_t a, uint16_t b);
    /* 5 */ virtual int CompareTeams(uint16_t a, uint16_t b);
    /* 6 */ virtual bool IsBetterInMiniLeague(uint16_t a, uint16_t b, const uint16_t* list, uint16_t n);

    bool IsBetterByAverage(uint16_t a, uint16_t b);
    bool IsBetterInMiniLeagueByAverage(uint16_t a, uint16_t b, const uint16_t* list, uint16_t n);

    // Sort, or the order it gave lately for the very same inputs (every one
    // the ranked orders read, compared whole): for a table asked again and
    // again while nothing in it changes, as a finished season's.
    bool SortRemembered(uint16_t* out);
};

// Final, as is the fair play table: their sorts settle a pair on points when
// they differ, as their comparisons would.
class CLeagueStandings final : public CRankedStandings {
public:
    using CRankedStandings::CRankedStandings;
    bool Sort(uint16_t* out) override;
};

class CHeadToHeadStandings : public CRankedStandings {
public:
    using CRankedStandings::CRankedStandings;
    bool Sort(uint16_t* out) override;
};

class CFullCriteriaStandings : public CRankedStandings {
public:
    using CRankedStandings::CRankedStandings;
    bool Sort(uint16_t* out) override { return SortByFullCriteria(out); }
    bool SortByFullCriteria(uint16_t* out);
    bool SortWithMiniLeagues(uint16_t* out);
};

class CFairPlayStandings final : public CStandingsTable {
public:
    using CStandingsTable::CStandingsTable;
    bool Sort(uint16_t* out) override;
    bool IsBetter(uint16_t a, uint16_t b) override;
};

// Name order of the tables: a-z folded to upper case, other bytes signed, so
// bytes 128-255 sort before plain ASCII. Negative when a comes first.
int CompareTeamNames(const char* a, const char* b);
