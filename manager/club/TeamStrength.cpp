/*
 * Averages the first four attributes over a club's squad, first cutting the list to its strongest
 * part when leagueCountry is 30.
 */
#include "manager/club/TeamStrength.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "manager/database/Player.h"
#include "manager/database/Team.h"

uint32_t AverageStrength(const CTeam& team)
{
    std::vector<uint32_t> sums;
    for (int i = 0; i < team.squad.count; ++i)
        if (const CPlayer* p = team.squad.items[i])
            sums.push_back(p->SumFirstFourAttributes());
    size_t counted = sums.size();
    if (team.leagueCountry == 30) {
        std::sort(sums.begin(), sums.end(), std::greater<uint32_t>());
        // Integer division rounds down: 11 players leave the best 8.
        counted = sums.size() * 4 / 5;
    }
    if (counted == 0)
        return 0;
    uint64_t total = 0;
    for (size_t i = 0; i < counted; ++i)
        total += sums[i];
    // Each counted sum holds four values: sums of 200 and 240 give 440 / 8 = 55.
    return static_cast<uint32_t>(total / (4 * counted));
}
