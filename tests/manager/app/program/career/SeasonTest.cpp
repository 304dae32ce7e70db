#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "manager/app/program/Career.h"
#include "manager/competitions/england_italy/EnglishLeagueBase.h"
#include "support/SeasonRun.h"

namespace {

class FirstSeason : public SeasonRun {};

constexpr uint32_t kEnglishLeagues[] = {1003, 1004, 1005, 1006};

CEnglishLeagueBase* English(uint32_t id) { return dynamic_cast<CEnglishLeagueBase*>(gRegistry->Find(id)); }

// The season closes on the first day after which every competition, the
// English leagues with their season ends, has ended.
TEST_F(FirstSeason, RunsFromTheFirstCompetitionDateUntilEveryCompetitionHasEnded)
{
    StartCareer(1999, 301);
    CEnglishLeagueBase* league = English(1004);
    ASSERT_NE(league, nullptr);
    // The Inter Club Cup's first date opens the season and the Valdoria Cup's
    // final closes the competitions' dates; the English leagues start on 7
    // August.
    const CGameDate first = gRegistry->GetEarliestStartDate();
    EXPECT_EQ(first, CGameDate(19, 6, 1999));
    EXPECT_EQ(gRegistry->GetLatestEndDate(), CGameDate(24, 5, 2000));
    EXPECT_EQ(gCurrentDate, first);
    EXPECT_EQ(league->GetFirstDate(), CGameDate(7, 8, 1999));

    int saturdays = 0;
    CGameDate lastDay, firstEnded;
    onSaturday = [&](const CGameDate&) { ++saturdays; };
    onDay = [&](const CGameDate& day) {
        lastDay = day;
        if (!firstEnded.IsValid() && gRegistry->AllEnded(&day))
            firstEnded = day;
    };
    RunFirstSeason();

    EXPECT_FALSE(career.InSeason());
    EXPECT_EQ(lastDay, firstEnded);
    EXPECT_EQ(lastDay.year, 2000);
    EXPECT_LT(CGameDate(24, 5, 2000), lastDay);
    CGameDate next = lastDay;
    next.NextDay();
    EXPECT_EQ(gCurrentDate, next);
    EXPECT_EQ(daysRun, lastDay.GetDayNumber() - first.GetDayNumber() + 1);
    int calendarSaturdays = 0;
    for (CGameDate d = first; !(lastDay < d); d.NextDay())
        calendarSaturdays += d.IsSaturday() ? 1 : 0;
    EXPECT_EQ(saturdays, calendarSaturdays);
    // The counter goes round the ledger's weeks.
    EXPECT_EQ(gWeekCounter, uint32_t(saturdays) % kWeeksPerSeason);
    EXPECT_EQ(league->GetPlayed(301), 46);
    for (uint32_t id : kEnglishLeagues)
        EXPECT_TRUE(English(id)->IsSeasonComplete()) << id;
}

// Each fixture of the four leagues is played once, on its date, and no club
// plays twice on one day.
TEST_F(FirstSeason, EveryEnglishFixtureIsPlayedOnItsDate)
{
    StartCareer(1999, 301);
    std::map<uint32_t, int> playedBefore;
    onDay = [&](const CGameDate& day) {
        std::map<uint16_t, int> matchesOfClub;
        for (uint32_t id : kEnglishLeagues) {
            CEnglishLeagueBase* league = English(id);
            ASSERT_NE(league, nullptr);
            int played = 0;
            for (int i = 0; i < league->matches.count; ++i) {
                const CMatchRecord& r = league->matches.items[i];
                const CGameDate& date = league->matchDates.items[i];
                EXPECT_EQ(r.played, !(day < date)) << id << " fixture " << i;
                played += r.played;
                if (date == day) {
                    ++matchesOfClub[r.homeTeam];
                    ++matchesOfClub[r.awayTeam];
                }
            }
            EXPECT_GE(played, playedBefore[id]);
            playedBefore[id] = played;
        }
        for (const auto& [club, n] : matchesOfClub)
            EXPECT_EQ(n, 1) << club << " on " << int(day.day) << "/" << int(day.month);
    };
    RunLeagueSeason(); // past the last fixtures of 14 May 2000
    EXPECT_EQ(playedBefore[1003], 380);
    EXPECT_EQ(playedBefore[1004], 552);
    EXPECT_EQ(playedBefore[1005], 552);
    EXPECT_EQ(playedBefore[1006], 552);
    EXPECT_EQ(English(1003)->GetLastCompleteWeek(), 40);
    EXPECT_EQ(English(1004)->GetLastCompleteMatchday(), 71);
}

TEST_F(FirstSeason, NextSeasonStartsTheDayAfterWithTheWeekCounterAtZero)
{
    StartCareer(1999, 301);
    RunFirstSeason();
    const CGameDate next = gCurrentDate;
    ASSERT_FALSE(next.IsSaturday());
    RunDay();
    EXPECT_EQ(career.SeasonStart(), next);
    EXPECT_EQ(gWeekCounter, 0u);
    // The season change has dated the competitions a year on: the new season
    // goes on past its first day.
    EXPECT_TRUE(career.InSeason());
    // The Saturday steps go on a week apart: two Saturdays in a fortnight.
    std::vector<CGameDate> saturdays;
    onSaturday = [&](const CGameDate& day) { saturdays.push_back(day); };
    RunDays(13);
    ASSERT_EQ(saturdays.size(), 2u);
    EXPECT_EQ(saturdays[1].GetDayNumber() - saturdays[0].GetDayNumber(), 7);
    EXPECT_EQ(gWeekCounter, 2u);
    EXPECT_TRUE(career.InSeason());
}

TEST_F(FirstSeason, LedgersMessagesAndConfidencesMoveWithTheWeeks)
{
    StartCareer(1999, 303);
    int weeksBooked = 0;
    int saturdays = 0;
    std::set<uint32_t> supporters;
    onSaturday = [&](const CGameDate&) {
        ++saturdays;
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
    EXPECT_EQ(weeksBooked, saturdays);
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
