#include <gtest/gtest.h>

#include <map>
#include <set>

#include "manager/app/Career.h"
#include "manager/competitions/england_italy/EnglishLeagueBase.h"
#include "support/SeasonRun.h"

namespace {

class FirstSeason : public SeasonRun {};

constexpr uint32_t kEnglishLeagues[] = {1003, 1004, 1005, 1006};

CEnglishLeagueBase* English(uint32_t id) { return dynamic_cast<CEnglishLeagueBase*>(gRegistry->Find(id)); }

// The English leagues never report their end until their season end is
// played, so the season closes after the longest season the career allows.
TEST_F(FirstSeason, RunsFromTheFirstCompetitionDateUntilTheLongestSeasonIsOver)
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
    CGameDate lastDay;
    onSaturday = [&](const CGameDate&) { ++saturdays; };
    onDay = [&](const CGameDate& day) { lastDay = day; };
    RunFirstSeason();

    EXPECT_FALSE(career.InSeason());
    CGameDate closing = first;
    closing.AddDays(kLongestSeasonDays);
    EXPECT_EQ(lastDay, closing);
    EXPECT_EQ(gCurrentDate, CGameDate(19, 6, 2001));
    EXPECT_EQ(daysRun, kLongestSeasonDays + 1);
    EXPECT_EQ(saturdays, 105); // 19 June 1999 to 16 June 2001
    // The counter goes round the ledger's weeks.
    EXPECT_EQ(gWeekCounter, 105u % kWeeksPerSeason);
    EXPECT_EQ(league->GetPlayed(301), 46);
    EXPECT_FALSE(league->IsSeasonComplete());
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
    int saturdays = 0;
    onSaturday = [&](const CGameDate&) { ++saturdays; };
    RunDay();
    EXPECT_TRUE(career.InSeason());
    EXPECT_EQ(career.SeasonStart(), next);
    // The new season counts its own weeks from 0: two in its first fortnight.
    for (int i = 1; i < 14; ++i)
        RunDay();
    EXPECT_EQ(saturdays, 2);
    EXPECT_EQ(gWeekCounter, 2u);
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
