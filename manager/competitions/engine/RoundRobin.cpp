#include "manager/competitions/engine/RoundRobin.h"

#include <utility>

#include "manager/competitions/engine/MatchRecord.h"
#include "pxlkit/core/Lista.h"

uint32_t CountMatchesPerMatchday(uint16_t n)
{
    return n / 2u;
}

uint32_t CountRoundRobinMatches(uint16_t n)
{
    return uint32_t(n) * (uint32_t(n) - 1u) / 2u;
}

uint32_t CountMatchdays(uint16_t n)
{
    // The single-round count is kept as a 16-bit value, as the leagues size it.
    const uint16_t single = uint16_t(CountRoundRobinMatches(n));
    return (uint32_t(single) + uint32_t(single)) / CountMatchesPerMatchday(n);
}

bool BuildRoundRobin(uint16_t n, const TeamPair* firstMatchday, TeamPair* schedule,
                     bool singleRound)
{
    if (!firstMatchday || !schedule || n < 2 || n % 2 != 0)
        return false;
    const uint32_t m = CountMatchesPerMatchday(n);
    const uint32_t days = CountMatchdays(n);
    const uint32_t half = days / 2;
    auto at = [&](uint32_t d, uint32_t k) -> TeamPair& { return schedule[d * m + k]; };

    for (uint32_t k = 0; k < m; ++k)
        at(0, k) = firstMatchday[k];

    if (days >= 4) {
        for (uint32_t d = 1; d < half; ++d) {
            if (d % 2 == 1) {
                for (uint32_t k = 0; k < m; ++k)
                    at(d, k).home = at(d - 1, k).away;
                at(d, 0).away = at(d - 1, m - 1).home;
                for (uint32_t k = 1; k < m; ++k)
                    at(d, k).away = at(d - 1, k - 1).home;
            } else {
                at(d, 0).home = at(d - 1, 0).home;
                at(d, m - 1).home = at(d - 1, 0).away;
                for (uint32_t k = 1; k + 1 < m; ++k)
                    at(d, k).home = at(d - 1, k).away;
                for (uint32_t k = 0; k + 1 < m; ++k)
                    at(d, k).away = at(d - 1, k + 1).home;
                at(d, m - 1).away = at(d - 1, m - 1).away;
            }
        }
    }

    if (days >= 4)
        std::swap(at(half - 2, 0).home, at(half - 2, 0).away);
    if (days >= 2)
        std::swap(at(half - 1, m - 1).home, at(half - 1, m - 1).away);

    if (!singleRound) {
        for (uint32_t d = half; d < days; ++d)
            for (uint32_t k = 0; k < m; ++k)
                at(d, k) = TeamPair{at(d - half, k).away, at(d - half, k).home};
    }
    return true;
}

bool GenerateRoundRobin(uint16_t n, const uint16_t* pairs, CMatchRecord** matchdays,
                        const CMatchRecord* firstMatchday, bool singleRound)
{
    if (!pairs || !matchdays || n < 2 || n % 2 != 0)
        return false;
    const uint32_t m = CountMatchesPerMatchday(n);
    const uint32_t days = CountMatchdays(n);
    CLista<TeamPair> first{int(m)};
    for (uint32_t k = 0; k < m; ++k)
        first.items[k] = firstMatchday ? TeamPair{firstMatchday[k].homeTeam, firstMatchday[k].awayTeam}
                                       : TeamPair{pairs[2 * k], pairs[2 * k + 1]};
    CLista<TeamPair> schedule{int(days * m)};
    if (!BuildRoundRobin(n, first.items, schedule.items, singleRound))
        return false;

    const uint32_t written = singleRound ? days / 2 : days;
    for (uint32_t d = 0; d < written; ++d) {
        for (uint32_t k = 0; k < m; ++k) {
            CMatchRecord& match = matchdays[d][k];
            match.homeTeam = schedule.items[d * m + k].home;
            match.awayTeam = schedule.items[d * m + k].away;
            match.venue = match.homeTeam;
            if (d == 0 || d >= days / 2)
                match.played = false;
        }
    }
    return true;
}
