#include <gtest/gtest.h>

#include "support/SeasonRun.h"

namespace {

class FirstSeason : public SeasonRun {};

TEST_F(FirstSeason, RunsDayByDayFromTheFirstMatchDayToItsEnd)
{
    StartCareer(1999, 301);
    CCompetition* league = gRegistry->Find(world::kSampleLeagueId);
    ASSERT_NE(league, nullptr);
    const CGameDate first = league->GetFirstDate();
    const CGameDate last = league->GetLastDate();
    EXPECT_EQ(gCurrentDate, first);

    int saturdays = 0;
    CGameDate lastDay;
    onSaturday = [&](const CGameDate&) { ++saturdays; };
    onDay = [&](const CGameDate& day) { lastDay = day; };
    RunFirstSeason();

    // The season is over on the first day after the league's last date.
    EXPECT_FALSE(career.InSeason());
    CGameDate after = last;
    after.NextDay();
    EXPECT_EQ(lastDay, after);
    after.NextDay();
    EXPECT_EQ(gCurrentDate, after);
    EXPECT_EQ(saturdays, 38);
    EXPECT_EQ(league->GetPlayed(301), 38);
    EXPECT_EQ(gWeekCounter, 38u);
}

TEST_F(FirstSeason, SameSeedGivesTheSameSeasonByteForByte)
{
    StartCareer(1999, 305);
    RunFirstSeason();
    const uint64_t first = Digest();
    career.EndCareer();
    filed.clear();

    StartCareer(1999, 305);
    RunFirstSeason();
    EXPECT_EQ(Digest(), first);
    career.EndCareer();
    filed.clear();

    StartCareer(2000, 305);
    RunFirstSeason();
    EXPECT_NE(Digest(), first);
}

} // namespace
