#include <gtest/gtest.h>

#include <set>

#include "support/SeasonRun.h"

namespace {

class FirstSeason : public SeasonRun {};

TEST_F(FirstSeason, RunsDayByDayFromTheFirstMatchDayToItsEnd)
{
    StartCareer(1999, 301);
    CCompetition* league = gRegistry->Find(world::kSampleLeagueId);
    ASSERT_NE(league, nullptr);
    // The Valdoria Cup's qualifiers open the season and its final closes it.
    const CGameDate first = gRegistry->GetEarliestStartDate();
    const CGameDate last = gRegistry->GetLatestEndDate();
    EXPECT_EQ(first, CGameDate(28, 7, 1999));
    EXPECT_EQ(last, CGameDate(24, 5, 2000));
    EXPECT_EQ(gCurrentDate, first);

    int saturdays = 0;
    CGameDate lastDay;
    onSaturday = [&](const CGameDate&) { ++saturdays; };
    onDay = [&](const CGameDate& day) { lastDay = day; };
    RunFirstSeason();

    // The season is over on the first day after the last competition date.
    EXPECT_FALSE(career.InSeason());
    CGameDate after = last;
    after.NextDay();
    EXPECT_EQ(lastDay, after);
    after.NextDay();
    EXPECT_EQ(gCurrentDate, after);
    EXPECT_EQ(saturdays, 43); // 31 July 1999 to 20 May 2000
    EXPECT_EQ(league->GetPlayed(301), 38);
    EXPECT_EQ(gWeekCounter, 43u);
}

TEST_F(FirstSeason, NextSeasonStartsTheDayAfterWithTheWeekCounterAtZero)
{
    StartCareer(1999, 301);
    RunFirstSeason();
    const CGameDate next = gCurrentDate;
    ASSERT_EQ(gWeekCounter, 43u);
    RunDay();
    EXPECT_TRUE(career.InSeason());
    EXPECT_EQ(career.SeasonStart(), next);
    EXPECT_EQ(gWeekCounter, 0u);
    const CGameDate first = gRegistry->Find(world::kSampleLeagueId)->GetFirstDate();
    EXPECT_EQ(first.year, 2000);
    EXPECT_EQ(first.month, 8);
    // The months before the first match day belong to the new season.
    int saturdays = 0;
    onSaturday = [&](const CGameDate&) { ++saturdays; };
    while (gCurrentDate < first)
        RunDay();
    EXPECT_TRUE(career.InSeason());
    EXPECT_EQ(gWeekCounter, static_cast<uint32_t>(saturdays));
}

TEST_F(FirstSeason, LedgersMessagesAndConfidencesMoveWithTheWeeks)
{
    StartCareer(1999, 303);
    int weeksBooked = 0;
    std::set<uint32_t> supporters;
    onSaturday = [&](const CGameDate&) {
        // The Saturday step closed this week and moved the counter on.
        const uint32_t week = (gWeekCounter + kWeeksPerSeason - 1) % kWeeksPerSeason;
        const CFinanceWeek& w = HumanTeam()->humanClub->ledgers[week];
        EXPECT_GT(w.stadiumRunningCosts, 0.0f) << "week " << week;
        EXPECT_NE(w.balance, 0.0) << "week " << week;
        weeksBooked += w.stadiumRunningCosts > 0;
    };
    // The supporters judge every result.
    onDay = [&](const CGameDate&) { supporters.insert(Manager()->supportersConfidence); };
    RunFirstSeason();
    EXPECT_EQ(weeksBooked, 43); // every Saturday of the season
    ASSERT_FALSE(filed.empty());
    for (const FiledMessage& m : filed) {
        EXPECT_NE(gMessageTemplates.Find(m.id), nullptr) << m.id;
        EXPECT_LT(m.inbox, kSenderCategories);
        EXPECT_EQ(m.teamId, 303u);
        EXPECT_GE(m.variant, 1u);
    }
    EXPECT_GT(supporters.size(), 3u);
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
