/*
 * Plays a league season with call-ups on and follows the calendar's current date through a day
 * hook, then plays 120 days with them off. The hook only gathers pairs of dates and the highest
 * club count. Order and totals are checked once the season is over.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "manager/club/CallUpCalendar.h"
#include "support/SeasonRun.h"
#include "tools/world/CallUps.h"

namespace {

class CallUpSeason : public SeasonRun {
protected:
    // Squad players of each club called up for the date.
    static uint32_t MostCalledAtOneClub(const CGameDate& date)
    {
        uint32_t most = 0;
        for (uint32_t t = 0; t < gTeamTable.count; ++t) {
            const CTeam& team = gTeamTable.records[t];
            uint32_t n = 0;
            // A call-up for another date doesn't count, and a null one is skipped before its date
            // is read.
            for (int i = 0; i < team.squad.count; ++i)
                if (team.squad.items[i]->callUp && team.squad.items[i]->callUp->date == date)
                    ++n;
            most = std::max(most, n);
        }
        return most;
    }
    static int CountCalled()
    {
        CLista<CPlayer*> all;
        gPlayerTable.CollectAll(all);
        int n = 0;
        for (int i = 0; i < all.count; ++i)
            n += all.items[i]->callUp != nullptr;
        return n;
    }
};

TEST_F(CallUpSeason, EachDateIsCalledUpOnThePreviousDateAndNoClubLosesAThirdPlayer)
{
    StartCareer(1999, 301, [] { optCallUps = 1; });
    ASSERT_EQ(gCallUpCalendar.GetDateCount(), std::size(world::kCallUpDates));

    std::vector<std::pair<CGameDate, CGameDate>> made; // day made, date called up
    // Taken after the career starts, so only later changes of the pointer are recorded as
    // call-ups.
    const CCallUpDate* seen = gCallUpCalendar.GetCurrent();
    uint32_t most = 0;
    onDay = [&](const CGameDate& day) {
        const CCallUpDate* now = gCallUpCalendar.GetCurrent();
        if (now == seen)
            return;
        seen = now;
        made.emplace_back(day, now->date);
        most = std::max(most, MostCalledAtOneClub(now->date));
        EXPECT_GT(CountCalled(), 0) << "call-up for " << int(now->date.day) << "/" << int(now->date.month);
    };
    RunLeagueSeason();

    ASSERT_EQ(made.size(), std::size(world::kCallUpDates));
    for (size_t i = 0; i < made.size(); ++i) {
        const world::CallUpDate& d = world::kCallUpDates[i];
        EXPECT_EQ(made[i].second, CGameDate(d.day, d.month, d.year)) << i;
        // The first call-up has no earlier date to match; entry 1 must be made on the date entry 0
        // was for.
        if (i > 0) {
            EXPECT_EQ(made[i].first, made[i - 1].second) << i;
        }
    }
    // Equality proves that the limit was reached at least once and never passed.
    EXPECT_EQ(most, kCallUpsPerClub);
}

TEST_F(CallUpSeason, OptionOffLoadsNoCalendarAndCallsNobodyUp)
{
    StartCareer(1999, 301);
    ASSERT_EQ(gCallUpCalendar.GetDateCount(), 0u);
    int called = 0;
    // Sampled on Saturdays only, so 120 days give 17 or 18 counts.
    onSaturday = [&](const CGameDate&) { called += CountCalled(); };
    RunDays(120);
    EXPECT_EQ(called, 0);
}

} // namespace
