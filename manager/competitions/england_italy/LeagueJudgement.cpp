/*
 * Answers two questions from constant tables and keeps no state. ResultConfidence picks a cell by
 * venue, own band and opponent band, then one of its three numbers by the outcome.
 * PositionSatisfaction walks the list of steps that belongs to the band and stops at the first one
 * that reaches the position. Both check the band before using it as an index.
 */
#include "manager/competitions/england_italy/LeagueJudgement.h"

namespace {

// The bands form three groups, 0 to 3, 4 to 6 and 7 to 9. In both confidence tables only the cells
// within a group differ; a pairing across groups holds the same numbers as the default cell.
constexpr int kBands = 10;

// Signed bytes, so a change must stay within -128 to 127.
struct CConfidenceCell {
    int8_t win;
    int8_t draw;
    int8_t loss;
};

// [own band][opponent band], the home side's view.
constexpr CConfidenceCell kHomeConfidence[kBands][kBands] = {
    {{8, -2, -10}, {4, -4, -12}, {2, -6, -14}, {1, -8, -24}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}},
    {{9, 1, -5}, {8, -2, -10}, {4, -4, -12}, {2, -6, -16}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}},
    {{10, 2, -4}, {9, 1, -5}, {6, -1, -8}, {4, -3, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}},
    {{12, 5, -1}, {10, 3, -3}, {9, 1, -5}, {8, -1, -8}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}},
    {{8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -1, -8}, {6, -2, -10}, {4, -5, -12}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}},
    {{8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {9, 1, -5}, {8, 0, -8}, {6, -3, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}},
    {{8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {10, 3, -3}, {9, 1, -5}, {8, -1, -8}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}},
    {{8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {10, 3, -3}, {9, 1, -5}, {8, -1, -8}},
    {{8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {10, 3, -3}, {9, 1, -5}, {8, -1, -8}},
    {{8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {8, -2, -10}, {10, 3, -3}, {9, 1, -5}, {8, -1, -8}},
};
// Used when the opponent has no valid band. It equals the cells across groups, so such an opponent
// counts like one from another group.
constexpr CConfidenceCell kHomeDefault = {8, -2, -10};

// The away side's view.
constexpr CConfidenceCell kAwayConfidence[kBands][kBands] = {
    {{10, 5, -4}, {8, 3, -5}, {6, -1, -7}, {4, -3, -10}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}},
    {{12, 6, -2}, {10, 5, -4}, {8, 1, -6}, {4, -5, -15}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}},
    {{15, 8, -3}, {12, 6, -4}, {10, 5, -4}, {8, 1, -6}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}},
    {{20, 10, -1}, {15, 8, -3}, {12, 6, -2}, {10, 5, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}},
    {{15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {10, 5, -4}, {8, 3, -5}, {6, -1, -7}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}},
    {{15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {12, 6, -2}, {10, 5, -4}, {8, -1, -6}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}},
    {{15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 8, -3}, {12, 6, -4}, {10, 5, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}},
    {{15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 8, -3}, {12, 6, -4}, {10, 5, -4}},
    {{15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 8, -3}, {12, 6, -4}, {10, 5, -4}},
    {{15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 0, -4}, {15, 8, -3}, {12, 6, -4}, {10, 5, -4}},
};
// Compared with the home default, an away win brings more (15 against 8) and an away loss costs
// less (-4 against -10).
constexpr CConfidenceCell kAwayDefault = {15, 0, -4};

// A band's satisfaction by position: each step holds up to its last position
// (0-based); the final step has no end.
struct CSatisfactionStep {
    // Steps must be listed in rising order of this field, since the search takes the first match.
    int8_t lastPosition;
    uint8_t value;
};
// The largest value an int8_t can hold, so a table position that passes the earlier steps stops
// here.
constexpr int8_t kNoEnd = 127;
// Shorter lists are filled up with zero entries. Those come after the kNoEnd step, which must
// therefore close each list.
constexpr int kSteps = 5;

constexpr CSatisfactionStep kChampions[kSteps] = {{2, 99}, {5, 70}, {10, 50}, {15, 30}, {kNoEnd, 10}};
constexpr CSatisfactionStep kEurope[kSteps] = {{5, 99}, {8, 70}, {13, 50}, {kNoEnd, 20}};
constexpr CSatisfactionStep kMidTable[kSteps] = {{10, 99}, {14, 70}, {kNoEnd, 30}};
constexpr CSatisfactionStep kTopSurvival[kSteps] = {{18, 99}, {kNoEnd, 50}};
constexpr CSatisfactionStep kPromotion[kSteps] = {{3, 99}, {6, 70}, {11, 50}, {15, 30}, {kNoEnd, 10}};
constexpr CSatisfactionStep kSurvival[kSteps] = {{16, 99}, {kNoEnd, 50}};

// Indexed by band. Lists are shared between groups: bands 2, 5 and 8 use kMidTable, 4 and 7
// kPromotion, 6 and 9 kSurvival.
constexpr const CSatisfactionStep* kSatisfaction[kBands] = {
    kChampions, kEurope, kMidTable, kTopSurvival, kPromotion, kMidTable, kSurvival, kPromotion, kMidTable, kSurvival,
};

bool IsBand(int band) { return band >= 0 && band < kBands; }

} // namespace

int ResultConfidence(int own, int opponent, bool atHome, EMatchOutcome outcome)
{
    if (!IsBand(own))
        return 0;
    // The own band is valid by now; only the opponent can still lead to the default. At home, band
    // 0 against band 3 gives {1, -8, -24}, so a defeat costs 24. Away, band 3 against band 0 gives
    // {20, 10, -1}, so a win adds 20.
    const CConfidenceCell& cell = IsBand(opponent) ? (atHome ? kHomeConfidence : kAwayConfidence)[own][opponent]
                                                   : (atHome ? kHomeDefault : kAwayDefault);
    switch (outcome) {
    case EMatchOutcome::kWin:
        return cell.win;
    case EMatchOutcome::kDraw:
        return cell.draw;
    // Loss leaves the switch and shares the final return, which also covers a value outside the
    // enumeration.
    case EMatchOutcome::kLoss:
        break;
    }
    return cell.loss;
}

int PositionSatisfaction(int band, int position)
{
    // A negative position means the club has no place in the table, and it counts as fully
    // satisfied.
    if (!IsBand(band) || position < 0)
        return 99;
    // Band 4 at position 5 passes {3, 99} and stops at {6, 70}, giving 70; at position 16 it
    // reaches the last step and gives 10.
    for (int i = 0; i < kSteps; ++i) {
        const CSatisfactionStep& step = kSatisfaction[band][i];
        if (position <= step.lastPosition)
            return step.value;
    }
    return 99;
}
