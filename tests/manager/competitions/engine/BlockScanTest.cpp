#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/engine/TeamPlace.h"

namespace {

// Every length up to `most` and every pair of places (-1 for none) of the
// wanted value among neighbours: ask(list, n) against the first place from a
// walk of the list starting at `from`, for every start ask allows.
template <typename T, typename Ask>
void ExpectFirstPlaces(const T& wanted, const std::vector<T>& near, int most, bool anyStart, Ask ask)
{
    for (int n = 0; n <= most; ++n)
        for (int first = -1; first < n; ++first)
            for (int second = -1; second < n; ++second) {
                std::vector<T> list;
                for (int i = 0; i < n; ++i)
                    list.push_back(near[size_t(i) % near.size()]);
                if (first >= 0)
                    list[size_t(first)] = wanted;
                if (second >= 0)
                    list[size_t(second)] = wanted;
                for (int from = 0; from <= (anyStart ? n : 0); ++from) {
                    int walk = -1;
                    for (int i = from; i < n && walk < 0; ++i)
                        if (list[size_t(i)] == wanted)
                            walk = i;
                    ASSERT_EQ(ask(list, n, from), walk) << "n " << n << " at " << first << "," << second << " from " << from;
                }
            }
}

// Around the four-date blocks, the sixteen-date rounds and the block that
// ends the list, against dates that differ in the day, the month or the year
// only; none found reads as n. AnyOnDate over the same dates from the start
// answers whether there is one.
TEST(BlockScanTest, NextOnDateFindsTheFirstPlaceFromAnyStart)
{
    const std::vector<CGameDate> near = {CGameDate(13, 3, 2000), CGameDate(12, 4, 2000), CGameDate(12, 3, 2001),
                                         CGameDate(12, 3, 1744)};
    const CGameDate wanted(12, 3, 2000);
    ExpectFirstPlaces(wanted, near, 37, true, [wanted](const std::vector<CGameDate>& list, int n, int from) {
        const int at = NextOnDate(list.data(), from, n, wanted);
        EXPECT_EQ(AnyOnDate(list.data() + from, n - from, wanted), at != n) << "n " << n << " from " << from;
        return at == n ? -1 : at;
    });
}

// The dates between two keys, four at a time and one by one, against the
// keys worked out date by date: years of either sign and the ends of the
// month and day bytes, bounds on dates, between them and at the extremes.
TEST(BlockScanTest, ForEachKeyWithinVisitsTheDatesBetweenTheKeysInOrder)
{
    const std::vector<CGameDate> dates = {
        CGameDate(12, 3, 2000), CGameDate(11, 3, 2000), CGameDate(13, 3, 2000), CGameDate(12, 2, 2000),
        CGameDate(12, 4, 2000), CGameDate(12, 3, 1999), CGameDate(12, 3, 2001), CGameDate(255, 0, 2000),
        CGameDate(0, 255, 1999), CGameDate(1, 1, -3),   CGameDate(31, 12, -1),  CGameDate(0, 0, 0),
        CGameDate(1, 1, 32767),  CGameDate(31, 12, -32768)};
    std::vector<int32_t> bounds = {INT32_MIN, INT32_MAX, 0};
    for (const CGameDate& d : dates)
        for (int32_t nudge : {-1, 0, 1})
            bounds.push_back(DateKey(d) + nudge);
    for (int n = 0; n <= int(dates.size()); ++n)
        for (int32_t lo : bounds)
            for (int32_t hi : bounds) {
                std::vector<int> expected, visited;
                for (int i = 0; i < n; ++i)
                    if (DateKey(dates[size_t(i)]) >= lo && DateKey(dates[size_t(i)]) < hi)
                        expected.push_back(i);
                ForEachKeyWithin(dates.data(), n, lo, hi, [&](int i) { visited.push_back(i); });
                ASSERT_EQ(visited, expected) << "n " << n << " from " << lo << " to " << hi;
            }
}

// Around the eight-id blocks and the block that ends the list, against ids
// that share the club's low or high byte; ListHasTeam over the same list answers
// whether there is one.
TEST(BlockScanTest, PlaceOfTeamFindsTheFirstPlace)
{
    const std::vector<uint16_t> near = {0x0201, 0x0103, 0x0002, 0x0100, 0x8102};
    ExpectFirstPlaces(uint16_t(0x0102), near, 29, false, [](const std::vector<uint16_t>& list, int n, int) {
        const int at = PlaceOfTeam(list.data(), n, 0x0102);
        EXPECT_EQ(ListHasTeam(list.data(), n, 0x0102), at >= 0) << "n " << n;
        return at;
    });
}

} // namespace
