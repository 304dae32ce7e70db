/*
 * Scores a club's form, either by a match result or by its league position, from fixed tables
 * indexed by club codes 0 to 9. CurrentResultFormScore works out the outcome of the current match
 * and passes it to ResultFormScore, which picks from the home or the away table. WeeklyFormScore
 * gets the league position and passes it to PositionFormScore. Results score from -24 to 20,
 * positions from 10 to 99. Nothing is stored between calls.
 */
#include "manager/competitions/spain_france_germany/LeagueFormScores.h"

#include <climits>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameDate.h"

namespace {

struct FormScore {
    int8_t win, draw, loss;
};

constexpr int kCodes = 10;

// Rows: the home club's code; columns: the away club's code.
constexpr FormScore H{8, -2, -10}; // the home side's default
// Codes 0 to 3, 4 to 6 and 7 to 9 form three blocks, and a pairing across blocks takes the
// default. For example, a home club of code 0 against code 3 gets 1 for a win and -24 for a loss.
constexpr FormScore kHomeScores[kCodes][kCodes] = {
    {{8, -2, -10}, {4, -4, -12}, {2, -6, -14}, {1, -8, -24}, H, H, H, H, H, H},
    {{9, 1, -5}, {8, -2, -10}, {4, -4, -12}, {2, -6, -16}, H, H, H, H, H, H},
    {{10, 2, -4}, {9, 1, -5}, {6, -1, -8}, {4, -3, -10}, H, H, H, H, H, H},
    {{12, 5, -1}, {10, 3, -3}, {9, 1, -5}, {8, -1, -8}, H, H, H, H, H, H},
    {H, H, H, H, {8, -1, -8}, {6, -2, -10}, {4, -5, -12}, H, H, H},
    {H, H, H, H, {9, 1, -5}, {8, 0, -8}, {6, -3, -10}, H, H, H},
    {H, H, H, H, {10, 3, -3}, {9, 1, -5}, {8, -1, -8}, H, H, H},
    {H, H, H, H, H, H, H, {10, 3, -3}, {9, 1, -5}, {8, -1, -8}},
    {H, H, H, H, H, H, H, {10, 3, -3}, {9, 1, -5}, {8, -1, -8}},
    {H, H, H, H, H, H, H, {10, 3, -3}, {9, 1, -5}, {8, -1, -8}},
};

constexpr FormScore A{15, 0, -4}; // the away side's default
// The row is still the home club's code, though the score is the away club's. An away club of code
// 3 that wins at code 0 reads row 0, column 3, and gets 20.
constexpr FormScore kAwayScores[kCodes][kCodes] = {
    {{10, 5, -4}, {12, 6, -2}, {15, 8, -3}, {20, 10, -1}, A, A, A, A, A, A},
    {{8, 3, -5}, {10, 5, -4}, {12, 6, -4}, {15, 8, -3}, A, A, A, A, A, A},
    {{6, -1, -7}, {8, 1, -6}, {10, 5, -4}, {12, 6, -2}, A, A, A, A, A, A},
    {{4, -3, -10}, {4, -5, -15}, {8, 1, -6}, {10, 5, -4}, A, A, A, A, A, A},
    {A, A, A, A, {10, 5, -4}, {12, 6, -2}, {15, 8, -3}, A, A, A},
    {A, A, A, A, {8, 3, -5}, {10, 5, -4}, {12, 6, -4}, A, A, A},
    {A, A, A, A, {6, -1, -7}, {8, -1, -6}, {10, 5, -4}, A, A, A},
    {A, A, A, A, A, A, A, {15, 8, -3}, {15, 8, -3}, {15, 8, -3}},
    {A, A, A, A, A, A, A, {12, 6, -4}, {12, 6, -4}, {12, 6, -4}},
    {A, A, A, A, A, A, A, {10, 5, -4}, {10, 5, -4}, {10, 5, -4}},
};

// The score while the position is below each bound in turn.
struct PositionStep {
    // The bound is exclusive, and the bounds of a list must rise, because the first one that fits
    // is taken.
    int below;
    int score;
};
// Closes each list. The lookup has no other end, so a list without it would be read past its last
// step.
constexpr int kLast = INT_MAX;
// Position 2 scores 99. Position 3 is no longer below 3 but is below 6, so it scores 70.
constexpr PositionStep kCode0[] = {{3, 99}, {6, 70}, {11, 50}, {16, 30}, {kLast, 10}};
constexpr PositionStep kCode1[] = {{6, 99}, {9, 70}, {14, 50}, {kLast, 20}};
constexpr PositionStep kMidTableSteps[] = {{11, 99}, {15, 70}, {kLast, 30}};
constexpr PositionStep kCode3[] = {{19, 99}, {kLast, 50}};
constexpr PositionStep kPromotionSteps[] = {{4, 99}, {7, 70}, {12, 50}, {16, 30}, {kLast, 10}};
constexpr PositionStep kStayUp[] = {{17, 99}, {kLast, 50}};

// One list for each code, in code order. Codes 2, 5 and 8 share a list, as do 4 and 7, and 6 and
// 9, so editing one of these lists changes several codes.
constexpr const PositionStep* kPositionRules[kCodes] = {kCode0,    kCode1,     kMidTableSteps, kCode3,    kPromotionSteps,
                                                        kMidTableSteps, kStayUp,    kPromotionSteps, kMidTableSteps, kStayUp};

int Pick(const FormScore& s, EMatchOutcome outcome)
{
    switch (outcome) {
    case EMatchOutcome::kWin:
        return s.win;
    case EMatchOutcome::kDraw:
        return s.draw;
    default:
        return s.loss;
    }
}

} // namespace

// An own code outside the tables scores 0, while an unknown opponent only leads to the default.
// With home code 2, away code 12 and a home win, the home club gets 8 and the away club 0.
int ResultFormScore(uint32_t homeCode, uint32_t awayCode, bool asHome, EMatchOutcome outcome)
{
    const uint32_t own = asHome ? homeCode : awayCode;
    const uint32_t other = asHome ? awayCode : homeCode;
    if (own >= kCodes)
        return 0;
    if (other >= kCodes)
        return Pick(asHome ? H : A, outcome);
    return Pick(asHome ? kHomeScores[homeCode][awayCode] : kAwayScores[homeCode][awayCode], outcome);
}

// The team must be one of the two in the current match, as any club that is not the home side is
// scored as the away side. At 1-2 the away club has 2 against 1, a win. Without a current match
// the score is 0.
int CurrentResultFormScore(int homeCode, int awayCode, uint16_t team)
{
    const CMatchRecord* match = gCurrentMatch;
    if (!match)
        return 0;
    const bool home = match->homeTeam == team;
    const int own = home ? match->homeGoals : match->awayGoals;
    const int other = home ? match->awayGoals : match->homeGoals;
    const EMatchOutcome outcome = own > other ? EMatchOutcome::kWin
                                              : (own == other ? EMatchOutcome::kDraw : EMatchOutcome::kLoss);
    // A negative code turns into a very large unsigned number, so it fails the range check instead
    // of indexing before the table.
    return ResultFormScore(uint32_t(homeCode), uint32_t(awayCode), home, outcome);
}

int PositionFormScore(uint32_t code, int position)
{
    // A code without a position rule gets the top score, not 0 as in ResultFormScore.
    if (code >= kCodes)
        return 99;
    for (const PositionStep* step = kPositionRules[code];; ++step)
        if (position < step->below)
            return step->score;
}

int WeeklyFormScore(CCompetition& league, uint16_t team, int code)
{
    // Before the league's first date the position is not looked at, and the club gets the top
    // score.
    if (gCurrentDate < league.GetFirstDate())
        return 99;
    return PositionFormScore(uint32_t(code), league.GetTeamPosition(team));
}
