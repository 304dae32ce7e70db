#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "manager/app/program/Career.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/england_italy/PremierLeague.h"
#include "manager/competitions/europe_special/InterClubCup.h"
#include "support/SeasonRun.h"

namespace {

// The offset of each season: the whole weeks from 19 June 2000 to 20 June
// of its year, a week more while the earliest table date would fall more
// than a week before the day of the change.
TEST(SeasonOffset, WholeWeeksToTwentiethJuneAndAtMostAWeekBeforeTheChangeDay)
{
    const struct {
        int season, offset;
    } calendar[] = {
        {0, 0}, {1, 364}, {2, 728}, {3, 1092}, {4, 1456}, {5, 1827}, {6, 2191}, {10, 3647},
        // The first season's end moves to 20 June 2016, not 13 June: the English
        // leagues' last matchday of 6 May 2000 to 7 May 2016, not 30 April.
        {16, 5845},
    };
    for (const auto& c : calendar)
        EXPECT_EQ(CalendarSeasonOffset(c.season), c.offset) << c.season;

    struct Case {
        int season, offset;
        CGameDate change;
        int next;
    } cases[] = {
        {0, 0, CGameDate(13, 6, 2000), 364},     // the earliest date moves to 17/6/2000
        {0, 0, CGameDate(20, 6, 2000), 364},     // a week before the change: its cup's first round waits
        {0, 0, CGameDate(24, 6, 2000), 364},     // on the day of its second leg
        {0, 0, CGameDate(25, 6, 2000), 371},     // more than a week: the season moves a week
        {1, 371, CGameDate(19, 6, 2001), 728},   // and the next one is back on the calendar
        {2, 728, CGameDate(18, 6, 2002), 1092},  //
        {4, 1456, CGameDate(15, 6, 2004), 1827}, // the calendar has caught up: 53 weeks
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

namespace {

// The same day and month k years on (28 February for 29 February).
CGameDate YearsOn(const CGameDate& d, int k)
{
    const int year = d.year + k;
    const int day = d.month == 2 && d.day == 29 && !CGameDate::IsLeapYear(year) ? 28 : d.day;
    return CGameDate(day, d.month, year);
}

int DaysBetween(const CGameDate& a, const CGameDate& b) { return b.GetDayNumber() - a.GetDayNumber(); }

// Ten seasons of every country's full leagues stay where the first one was
// in the year: each competition's first and last dates within a week of its
// 1999/2000 dates moved by whole years and on their weekdays, each season's
// end and change within a week of 19 June, each competition's first match
// played on its first date, and on 1 September every English division has
// a manager of the month for August who played its August matches.
TEST_F(LaterSeasons, TenSeasonsKeepTheirPlaceInTheYear)
{
    constexpr int kSeasons = 10;
    constexpr uint32_t kInterClub = 5001;
    constexpr uint32_t kEnglishLeagues[] = {1003, 1004, 1005, 1006};
    StartCareer(1999, 301, [] { optFullLeagues = 1; });
    using Span = std::pair<CGameDate, CGameDate>;
    // Each season's first and last date of every competition, taken on its
    // first day; the first day and the day after its last.
    std::vector<std::map<uint32_t, Span>> dates;
    std::vector<CGameDate> firstDays, ends;
    std::vector<Span> interClubFirstRound;
    const auto takeDates = [&] {
        std::map<uint32_t, Span>& season = dates.emplace_back();
        for (int c = 0; c < gRegistry->Count(); ++c) {
            CCompetition* competition = gRegistry->items.items[c];
            season[competition->id] = {competition->GetFirstDate(), competition->GetLastDate()};
        }
        firstDays.push_back(career.SeasonStart());
        const auto* cup = dynamic_cast<const CInterClubCup*>(gRegistry->Find(kInterClub));
        ASSERT_NE(cup, nullptr);
        interClubFirstRound.emplace_back(cup->firstLegDates[0], cup->secondLegDates[0]);
    };
    takeDates();
    int augusts = 0;
    onDay = [&](const CGameDate& day) {
        // The change is made in the morning of the season's first day.
        if (career.SeasonsStarted() > static_cast<int>(dates.size()))
            takeDates();
        if (day.day != 1 || day.month != 9 || day.year == 1999)
            return;
        ++augusts;
        for (uint32_t id : kEnglishLeagues) {
            CCompetition* league = gRegistry->Find(id);
            ASSERT_NE(league, nullptr);
            const uint16_t winner = league->GetMonthlyAwardTeam(0, 8, day.year);
            EXPECT_NE(winner, 0) << id << " " << day.year;
            const bool playedInAugust = std::any_of(played.begin(), played.end(), [&](const world::PlayedMatch& m) {
                return m.team == winner && m.competition == id && m.date.month == 8 && m.date.year == day.year;
            });
            EXPECT_TRUE(playedInAugust) << id << " " << day.year;
        }
    };
    std::vector<std::map<uint32_t, CGameDate>> firstMatches(kSeasons);
    for (int s = 0; s < kSeasons; ++s) {
        const size_t from = played.size();
        RunFirstSeason();
        ASSERT_EQ(career.SeasonsStarted(), s + 1);
        ends.push_back(gCurrentDate);
        for (size_t i = from; i < played.size(); ++i) {
            auto at = firstMatches[size_t(s)].emplace(played[i].competition, played[i].date).first;
            if (played[i].date < at->second)
                at->second = played[i].date;
        }
    }
    RunDay();
    ASSERT_EQ(dates.size(), size_t(kSeasons) + 1);
    EXPECT_EQ(augusts, kSeasons - 1);

    for (int s = 0; s < kSeasons; ++s) {
        SCOPED_TRACE(s);
        // The last day and the change, the day after.
        CGameDate last = ends[size_t(s)];
        last.PreviousDay();
        const CGameDate june19(19, 6, 2000 + s);
        EXPECT_LE(std::abs(DaysBetween(june19, last)), 7) << int(last.day) << "/" << int(last.month);
        EXPECT_LE(std::abs(DaysBetween(june19, ends[size_t(s)])), 7);
        EXPECT_EQ(firstDays[size_t(s) + 1], ends[size_t(s)]);
    }
    const std::map<uint32_t, Span>& first = dates[0];
    int waited = 0;
    for (int s = 1; s <= kSeasons; ++s) {
        SCOPED_TRACE(s);
        for (const auto& [id, span] : dates[size_t(s)]) {
            ASSERT_TRUE(first.count(id)) << id;
            const Span& then = first.at(id);
            const Span& second = dates[1].at(id);
            for (int end = 0; end < 2; ++end) {
                const CGameDate& now = end ? span.second : span.first;
                const CGameDate& was = end ? then.second : then.first;
                ASSERT_TRUE(now.IsValid()) << id << " " << end;
                EXPECT_LE(std::abs(DaysBetween(YearsOn(was, s), now)), 7) << id << " " << end;
                // The later seasons' calendar keeps its weekdays; it plays
                // the Inter Club Cup's final return legs on a Thursday.
                EXPECT_EQ(now.GetWeekday(), (end ? second.second : second.first).GetWeekday()) << id << " " << end;
                if (!(id == kInterClub && end)) {
                    EXPECT_EQ(now.GetWeekday(), was.GetWeekday()) << id << " " << end;
                }
            }
            // Nothing of a season is dated before its first day, and each
            // competition's first match is played on its first date.
            EXPECT_FALSE(span.first < firstDays[size_t(s)]) << id;
            if (s < kSeasons && firstMatches[size_t(s)].count(id)) {
                EXPECT_EQ(firstMatches[size_t(s)].at(id), span.first) << id;
            }
        }
        // The Inter Club Cup's first round: two Saturdays, or, when the
        // season before ended after the first, the second and the
        // Wednesday after.
        const Span& round = interClubFirstRound[size_t(s)];
        EXPECT_TRUE(round.first.IsSaturday());
        const int legs = DaysBetween(round.first, round.second);
        EXPECT_TRUE(legs == 7 || legs == 4) << legs;
        waited += legs == 4;
    }
    EXPECT_GT(waited, 0);
}

} // namespace
