#include <gtest/gtest.h>

#include <vector>

#include "manager/competitions/engine/SeasonDate.h"

namespace {

int FirstOnDateByWalk(const std::vector<CGameDate>& dates, int from, const CGameDate& date)
{
    for (int i = from; i < int(dates.size()); ++i)
        if (dates[size_t(i)] == date)
            return i;
    return int(dates.size());
}

// Every length around the four-date blocks, the date at every place (and
// twice), every start, against neighbours that differ from it in the day,
// the month or the year only.
TEST(NextOnDateTest, FindsTheFirstPlaceFromAnyStartAsAWalkDoes)
{
    const CGameDate want(12, 3, 2000);
    const CGameDate near[] = {CGameDate(13, 3, 2000), CGameDate(12, 4, 2000), CGameDate(12, 3, 2001),
                              CGameDate(12, 3, 1744)};
    for (int n = 0; n <= 13; ++n)
        for (int first = -1; first < n; ++first)
            for (int second = -1; second < n; ++second) {
                std::vector<CGameDate> dates;
                for (int i = 0; i < n; ++i)
                    dates.push_back(near[i % 4]);
                if (first >= 0)
                    dates[size_t(first)] = want;
                if (second >= 0)
                    dates[size_t(second)] = want;
                for (int from = 0; from <= n; ++from)
                    ASSERT_EQ(NextOnDate(dates.data(), from, n, want), FirstOnDateByWalk(dates, from, want))
                        << "n " << n << " at " << first << "," << second << " from " << from;
            }
}

} // namespace
