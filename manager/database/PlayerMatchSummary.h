#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"

class CPlayer;
struct CPlayerMatchStats;

// A score of two goal counts; its margin is their distance.
struct CScore {
    uint8_t first = 0;
    uint8_t second = 0;

    CScore() = default;
    CScore(uint8_t a, uint8_t b) : first(a), second(b) {}
    void Set(uint8_t a, uint8_t b) { first = a; second = b; }
    void SetFirst(uint8_t a) { first = a; }
    void SetSecond(uint8_t b) { second = b; }
    int GetMargin() const { return first > second ? first - second : second - first; }
};

// Flags of a match summary.
enum : uint16_t {
    kSummaryPlayed = 0x0001,
    kSummaryManOfMatch = 0x0002,
    kSummarySubstitute = 0x0004,
    kSummaryStatus = 0x0008,
    kSummaryInjured = 0x0010,
    kSummaryLeague = 0x0020,
    kSummaryHome = 0x0040,
    kSummaryFinalWon = 0x0080,
    kSummaryStraightRed = 0x0100,
    kSummarySentOff = 0x0200,
    kSummaryCounter15 = 0x0400,
    kSummaryCounter16 = 0x0800,
};

inline constexpr int kSummaryCounters = 8; // match counters 5 to 12
inline constexpr int kGoalPeriods = 7;

// The period of a goal scored in minute m: 0-5 for each quarter hour, 6 after 90.
int GoalPeriod(int minute);

// One player's match, kept by the statistics store.
class CPlayerMatchSummary {
public:
    uint16_t flags = 0;
    uint16_t competition = 0;
    uint16_t team = 0;
    uint16_t opponent = 0;
    uint8_t* goalMinutes = nullptr; // owned, goalCount places
    uint8_t goalCount = 0;
    uint8_t morale = 0;
    uint8_t leagueStanding = 0;
    uint8_t minutes = 0;
    uint8_t actions = 0;
    uint8_t counters[kSummaryCounters] = {};
    uint8_t goalsFor = 0;
    uint8_t goalsAgainst = 0;

    CPlayerMatchSummary() = default;
    ~CPlayerMatchSummary() { Clear(); }
    CPlayerMatchSummary(const CPlayerMatchSummary&) = delete;
    CPlayerMatchSummary& operator=(const CPlayerMatchSummary&) = delete;

    void Clear();
    // From the player's entry in the current match.
    void Fill(const CPlayer& player, const CPlayerMatchStats& entry, int standing);
    bool IsHome() const { return flags & kSummaryHome; }
};

// Statistics added up over summaries or other lines.
class CPlayerStatLine {
public:
    uint16_t season = 0;
    uint16_t team = 0;
    uint16_t league = 0;
    uint16_t minutes = 0;
    uint16_t actions = 0;
    uint8_t matches = 0;
    uint8_t substituteMatches = 0;
    uint8_t statusMatches = 0;
    uint8_t injuredMatches = 0;
    uint8_t manOfMatch = 0;
    uint8_t morale = 0;
    uint8_t leaguePosition = 0;
    uint8_t goals = 0;
    uint16_t counters[7] = {}; // match counters 5 to 11
    uint8_t yellowCards = 0;
    uint8_t straightReds = 0;
    uint8_t sendingsOff = 0;
    uint8_t counter15Matches = 0;
    uint8_t titles = 0;
    uint8_t goalsByPeriod[kGoalPeriods] = {};
    CScore biggestHomeWin;
    CScore biggestAwayWin;
    CScore biggestHomeDefeat;
    CScore biggestAwayDefeat;
    uint8_t teamGoalsFor = 0;
    uint8_t teamGoalsAgainst = 0;
    uint8_t goalsHome = 0;
    uint8_t goalsAway = 0;
    uint8_t goalsAgainstHome = 0;
    uint8_t goalsAgainstAway = 0;

    void Clear() { *this = CPlayerStatLine(); }
    // Mode 0 the league matches, 1 the others, 2 all; any other mode none.
    void BuildFromSummaries(const CLista<CPlayerMatchSummary*>& list, uint16_t teamId, int mode);
    CPlayerStatLine& Add(const CPlayerStatLine& other);
    CPlayerStatLine& AddMatch(const CPlayerMatchSummary& summary);

private:
    void AddCounts(const CPlayerMatchSummary& summary);
};
