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

void CClubRating::AddSample(int component, int sample)
{
    if (!InRange(component))
        return;
    if (counts[component] == 255)
        counts[component] = 0;
    int n = ++counts[component];
    values[component] = static_cast<uint8_t>((values[component] * (n - 1) + sample) / n);
}

int CClubRating::GetComponentScore(int component) const
{
    if (!InRange(component))
        return 0;
    return values[component] * kWeights[component] / 255;
}

int CClubRating::GetScore() const
{
    int total = 0;
    for (int i = 0; i < kComponents; ++i)
        total += GetComponentScore(i);
    return std::min(total, kMaxScore);
}
