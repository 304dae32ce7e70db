/*
 * Turns a club's running averages into whole points per component and adds them up, capped at 100.
 */
#include "manager/database/ClubRating.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kWeights[CClubRating::kComponents] = {27, 12, 8, 6, 1, 7, 1, 6, 2, 5, 1, 12, 2, 2, 8};
constexpr int kMaxScore = 100;

bool InRange(int component) { return component >= 0 && component < CClubRating::kComponents; }

} // namespace

void CClubRating::Reset()
{
    std::fill(std::begin(values), std::end(values), 0);
    std::fill(std::begin(counts), std::end(counts), 0);
    values[10] = 1;
    counts[10] = 1;
}

int CClubRating::GetComponentScore(int component) const
{
    if (!InRange(component))
        return 0;
    // The weights sum to 100. Fractions are dropped per component: 128 in component 0 gives 128 *
    // 27 / 255 = 13.
    return values[component] * kWeights[component] / 255;
}

int CClubRating::GetScore() const
{
    int total = 0;
    for (int i = 0; i < kComponents; ++i)
        total += GetComponentScore(i);
    return std::min(total, kMaxScore);
}
