#include <gtest/gtest.h>

#include "manager/app/program/Career.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/england_italy/PremierLeague.h"
#include "support/SeasonRun.h"

namespace {

// The offset of each season from the one before, the earliest table date and
// the day of the change.
TEST(SeasonOffset, WholeWeeksNearTheCalendarYearsAndNeverBeforeTheChangeDay)
{
    const int calendar[] = {0, 364, 728, 1099, 1463, 1827};
    for (int k = 0; k <= 5; ++k)
        EXPECT_EQ(CalendarSeasonOffset(k), calendar[k]) << k;

    struct Case {
        int season, offset;
        CGameDate change;
        int next;
    } cases[] = {
        {0, 0, CGameDate(13, 6, 2000), 364},     // the earliest date moves to 17/6/2000
        {0, 0, CGameDate(20, 6, 2000), 371},     // a week more, so it is not before the change
        {1, 364, CGameDate(12, 6, 2001), 728},   //
        {2, 728, CGameDate(12, 6, 2002), 1099},  // the calendar catches up with a leap year
        {2, 735, CGameDate(12, 6, 2002), 1099},  // a year of weeks past the last offset: 1099
        {2, 742, CGameDate(12, 6, 2002), 1106},  // 742 + 364 is past the calendar
    };
    for (const Case& c : cases) {
        SetSeasonOffset(c.season, c.offset);
        EXPECT_EQ(NextSeasonOffset(CGameDate(19, 6, 1999), c.change), c.next) << c.season << " " << c.offset;
        EXPECT_EQ(c.next % 7, 0);
    }
    SetSeasonOffset(1, 364);
    EXPECT_EQ(SeasonDate(7, 8, 1999), CGameDate(5, 8, 2000));
    ResetSeasonDates();
    EXPECT_EQ(SeasonDate(7, 8, 1999), CGameDate(7, 8, 1999));
}

class LaterSeasons : public SeasonRun {};

// The second season starts the day after the first ends, with every
// competition's dates a year of weeks on.
TEST_F(LaterSeasons, TheSecondSeasonIsDatedAYearOfWeeksOn)
{
    StartCareer(1999, 301);
    RunFirstSeason();
    EXPECT_EQ(career.SeasonsStarted(), 1);
    // With simplified leagues the first season is over by the end of May.
    const CGameDate change = gCurrentDate;
    EXPECT_LT(change, CGameDate(13, 6, 2000));
    RunDay();
    EXPECT_EQ(career.SeasonsStarted(), 2);
    EXPECT_EQ(career.SeasonChanges(), 1);
    EXPECT_EQ(career.SeasonStart(), change);
    EXPECT_EQ(CurrentSeasonOffset(), 364);
    EXPECT_EQ(gRegistry->Find(1003)->GetFirstDate(), CGameDate(5, 8, 2000));
    EXPECT_EQ(gRegistry->GetEarliestStartDate(), CGameDate(17, 6, 2000));
    // Each club remembers the league it finished in.
    const CTeam* team = HumanTeam();
    ASSERT_NE(team, nullptr);
    ASSERT_EQ(team->listD.count, 1);
    EXPECT_NE(team->listD.items[0] >> 16 & 0xFF, 0u);
}

// A manager dismissed with the keep option on stays in the game without a
// club: the season is played to its end, and the next one is not.
TEST_F(LaterSeasons, ACareerWhoseOnlyManagerWasDismissedEndsAtTheChange)
{
    StartCareer(1999, 301, [] { optKeepDismissedManagers = 1; });
    screens.onTurn = [](CTeam*, uint32_t, uint32_t) {
        if (gCurrentDate.month == 3 && gHumanManagers.Get(0)->teamId != 65535)
            gHumanManagers.Dismiss(0);
    };
    RunFirstSeason();
    ASSERT_EQ(gHumanManagers.Count(), 1u);
    EXPECT_EQ(gHumanManagers.Get(0)->teamId, 65535u);
    EXPECT_EQ(HumanTeam()->humanClub, nullptr);
    EXPECT_FALSE(career.InSeason());
    EXPECT_EQ(gCurrentDate.year, 2000);
    try {
        RunDay();
        FAIL() << "the season change went on";
    } catch (const CPxlException& e) {
        EXPECT_EQ(e.code, 20030);
    }
    EXPECT_EQ(career.SeasonChanges(), 0);
}

// When the first day after a season is a Sunday its Sunday step runs twice,
// before the change and in the new season's first day: the second opens no
// new ledger week, so the human club keeps its cash and its week-0 balance.
TEST_F(LaterSeasons, ASeasonChangeOnASundayKeepsTheClubsMoney)
{
    // A competition no season screen waits for, whose last day, a Friday,
    // is the season's last: the season ends on the Saturday and the change
    // falls on the Sunday.
    addCompetitions = [] {
        auto* late = new CTestCompetition(6004, "Late");
        late->type = {0, 0xFFFF, 0xFFFF, 0, 1, 0};
        late->first = CGameDate(7, 8, 1999);
        late->last = CGameDate(16, 6, 2000);
        gRegistry->Adopt(late);
    };
    StartCareer(1999, 301);
    RunFirstSeason();
    ASSERT_TRUE(gCurrentDate.IsSunday()) << int(gCurrentDate.day) << "/" << int(gCurrentDate.month);
    CTeam* team = HumanTeam();
    ASSERT_NE(team, nullptr);
    ASSERT_NE(team->humanClub, nullptr);
    const double cash = team->cash;
    const double balance = team->humanClub->Week().balance;
    EXPECT_EQ(balance, cash);
    career.StartSeason();
    ASSERT_EQ(career.SeasonChanges(), 1);
    EXPECT_EQ(team->cash, cash);
    EXPECT_EQ(team->humanClub->GetWeekBalance(0), cash);
    career.PlayDay();
    EXPECT_EQ(team->cash, cash);
    EXPECT_EQ(team->humanClub->GetWeekBalance(0), cash);
}

} // namespace

namespace {

// A later season keeps the Premier League's weekdays and the gaps between
// its dates; the fourth season's matchdays 26 and 27 are the Saturdays
// 1/3/2003 and 8/3/2003.
TEST_F(LaterSeasons, ThePremierLeagueKeepsItsWeekdaysAndGapsInLaterSeasons)
{
    CPremierLeague league;
    const auto dates = [&league] {
        std::vector<CGameDate> out;
        for (int m = 0; m < league.GetMatchdayCount(); ++m)
            out.push_back(league.GetMatchdayDate(m));
        return out;
    };
    const std::vector<CGameDate> first = dates();
    ASSERT_GE(first.size(), 27u);
    const struct {
        int season, offset;
    } later[] = {{1, 364}, {3, 1099}};
    for (const auto& s : later) {
        SetSeasonOffset(s.season, s.offset);
        league.RedateSeason();
        const std::vector<CGameDate> moved = dates();
        ASSERT_EQ(moved.size(), first.size());
        for (size_t m = 0; m < first.size(); ++m) {
            EXPECT_EQ(moved[m].GetWeekday(), first[m].GetWeekday()) << s.season << " " << m;
            EXPECT_EQ(moved[m].GetDayNumber() - moved[0].GetDayNumber(),
                      first[m].GetDayNumber() - first[0].GetDayNumber())
                << s.season << " " << m;
        }
        if (s.season == 3) {
            EXPECT_EQ(moved[25], CGameDate(1, 3, 2003));
            EXPECT_EQ(moved[26], CGameDate(8, 3, 2003));
            EXPECT_TRUE(moved[25].IsSaturday());
        }
    }
    ResetSeasonDates();
}

} // namespace
