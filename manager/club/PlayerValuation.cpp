/*
 * Values a player for a team in two ways. ValuePlayer takes the higher of a computed fee and the
 * contract fee, scaled by a season multiplier, while ValuePlayerAsExchange rates him against a
 * given valuation and the quality of the present squad. Both rest on ClubFee, fed with a club
 * level, quality and age.
 */
#include <algorithm>

#include "manager/club/Contract.h"
#include "manager/database/Team.h"

namespace {

constexpr uint32_t kMatchesBeforeForm = 3;
// The season counter that weighs a player's matches in his valuation.
constexpr int kValuationCounter = 4;

// Weight of a player's form in his valuation, by current position code.
constexpr double kPositionWeights[kPositionCount] = {
    2.0, 2.0, 2.0, 2.0, 1.9, 1.9, 1.8, 1.9, 1.0, 1.9, 1.8, 1.7, 1.7, 1.7, 2.0, 1.7, 1.7, 1.9,
};

int64_t Trunc(double v) { return static_cast<int64_t>(v); }

uint32_t SeasonMultiplier(const CTeam& team, const CPlayer& player)
{
    // Early in the season the multiplier is a neutral 100. Later a player whose counter 0 is still
    // zero gets 150, which also avoids a division by zero below.
    if (team.valueQ <= kMatchesBeforeForm)
        return 100;
    const uint32_t p = player.seasonStats.counters[0];
    if (p == 0)
        return 150;
    const uint32_t g = team.valueQ;
    const double s = player.seasonStats.counters[kValuationCounter];
    const double f = player.currentPosition < kPositionCount ? kPositionWeights[player.currentPosition] : 0.0;
    const int64_t a = Trunc(f * (s / p * 100 + 50));
    const int64_t c =
        team.inLeague ? (static_cast<int64_t>(team.clubLevel) + 21) * 5 - 5 * team.GetLeaguePositionBand() : 100;
    const int64_t m = (a + c + (p / g + 1) * 60) / 3;
    return static_cast<uint32_t>(std::clamp<int64_t>(m, 50, 150));
}

} // namespace

float CTeam::ValuePlayer(const CPlayer& player) const
{
    const double base = ClubFee(clubLevel, player.GetQuality(), player.GetAge());
    const double fee = player.contract.clubFee;
    const uint32_t m = SeasonMultiplier(*this, player);
    // A fee far above the computed one is divided by 150, so the value never exceeds it. With a
    // base of 10 million and m at 100, a fee of 20 gives about 13.3 million, a fee of 12 gives 12.
    double value = fee > 1.5 * base ? m * fee / 150 : std::max(base, fee) * m / 100;
    if (player.IsTransferListed())
        value *= 0.75;
    return static_cast<float>(value);
}

float CTeam::ValuePlayerAsExchange(const CPlayer& player, float valuation, uint32_t level) const
{
    uint32_t total = 0, samePosition = 0, samePositionTotal = 0;
    for (int32_t i = 0; i < squad.count; ++i) {
        const CPlayer* other = squad.items[i];
        total += other->GetQuality();
        if (other->currentPosition == player.currentPosition) {
            samePositionTotal += other->GetQuality();
            ++samePosition;
        }
    }
    const uint32_t avg = squad.count ? total / static_cast<uint32_t>(squad.count) : 0;
    const uint32_t posAvg = samePosition ? samePositionTotal / samePosition : 0;

    const uint32_t q = std::max<uint32_t>(player.GetQuality(), 50);
    const uint32_t age = player.GetAge();
    const double a = ClubFee(level, q, age);
    const double b = ClubFee(clubLevel, q, age);
    // An empty squad would divide by zero; it takes no quality share.
    const double r = avg ? 0.95 * q / avg : 0.0;
    double x = (a / valuation + 2 * r + 5 * b / valuation) * 0.125;
    if (posAvg != 0)
        x = (x + 2.0 * (q / posAvg)) * 0.33333334;
    // Larger squads want exchange players less: 21 players scale the result by 0.9, 25 by 0.5.
    if (squad.count > 20)
        x = x * (300 - 10 * squad.count) * 0.01;
    return static_cast<float>(x);
}
