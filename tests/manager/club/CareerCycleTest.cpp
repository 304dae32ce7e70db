/*
 * Tests the daily, weekly and season-start steps of the team table, and the notices and turns they
 * give to human managers, on a few bare clubs and test competitions. Nearly all the state is
 * global: date, week counter, options, registry, managers and screens, so SetUp puts it in place
 * and TearDown takes it down again. A test sets the date, calls one step and reads the message
 * boxes or the match-day cache. StartSeason must come after the competitions are added and before
 * match days are asked for, as it builds that cache from the registry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ClubFixture.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/club/CareerCycle.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/Player.h"
#include "tests/support/TeamTableFill.h"

namespace {

// A few bare clubs, a registry of test competitions and the managers' list.
class CareerCycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameConfig();
        // Has to follow ResetGameConfig, which would otherwise set the option back.
        optInitialStaff = 0;
        gCurrentDate = CGameDate(3, 1, 1999);
        gWeekCounter = 0;
        gRegistry->DestroyAll();
        // The last two are national teams, so the clubs fill indexes 0 to 3.
        FillTeamTable({{5, 0, 0}, {7, 0, 0}, {9, 0, 0}, {12, 0, 0}, {9900, 0, 0}, {9950, 0, 0}});
        // The ids are those of the messages the tests look for.
        LoadTemplates({{1002, 3, 0, 1}, {1003, 3, 0, 1}, {1004, 3, 0, 1}});
    }
    void TearDown() override
    {
        // Done while the records are still in the table; ClearTeamTable comes after.
        for (uint32_t i = 0; i < gTeamTable.count; ++i)
            gTeamTable.records[i].SetHumanManaged(kComputerManaged);
        ClearTeamTable();
        gTeamTable.ResizeMatchDayCache(0);
        gHumanManagers.Clear();
        gRegistry->DestroyAll();
        gMessageTemplates.Free();
        // May still point to a TurnLog that was local to the finished test.
        gCareerScreens = nullptr;
        gWeekCounter = 0;
        ResetGameConfig();
    }
    // Manager entries naming these teams; a listed team in `human` gets a club.
    void Managers(std::vector<uint32_t> teams, std::vector<uint32_t> human)
    {
        gHumanManagers.Resize(static_cast<uint32_t>(teams.size()));
        // Managers({9, 0, 5}, {9, 5}) makes manager 0 run team 9 and manager 2 run team 5. A team
        // missing from human is only named in its entry, so it need not exist in the table.
        for (uint32_t i = 0; i < teams.size(); ++i) {
            gHumanManagers.entries.items[i].teamId = teams[i];
            for (uint32_t h : human)
                if (h == teams[i])
                    gTeamTable.FindById(h)->SetHumanManaged(i);
        }
    }
    CTestCompetition* Add(uint32_t id)
    {
        auto* c = new CTestCompetition(id);
        // The registry takes the object over; the returned pointer serves to set it up and is good
        // until DestroyAll.
        gRegistry->Adopt(c);
        return c;
    }
    // Looks through all the boxes of the club. The team must be run by a human, as its humanClub
    // is used without a check.
    static uint32_t Filed(uint32_t teamId, uint32_t messageId)
    {
        const CTeam* team = gTeamTable.FindById(teamId);
        uint32_t n = 0;
        for (const CInbox& box : team->humanClub->inboxes.inboxes)
            for (int i = 0; i < box.messages.count; ++i)
                n += box.messages.items[i].id == messageId;
        return n;
    }
};

TEST_F(CareerCycle, WeekCounterWrapsAfter52SaturdaysAndEverySeasonStartResetsIt)
{
    for (int saturday = 1; saturday <= 52; ++saturday) {
        gTeamTable.ProcessWeek();
        // The 51st Saturday gives 51 and the 52nd gives 0.
        EXPECT_EQ(gWeekCounter, static_cast<uint32_t>(saturday % 52)) << saturday;
    }
    gWeekCounter = 31;
    gTeamTable.StartSeason();
    EXPECT_EQ(gWeekCounter, 0u);
    // The same value that RunOffSeasonTurns leaves behind when it has finished.
    EXPECT_EQ(gTeamTable.saturdayCursor, 65535u);
}

TEST_F(CareerCycle, SeasonStartCachesEveryCompetitionSortedById)
{
    // Added out of order on purpose, so that the sorted result below cannot come from the order of
    // adding.
    Add(3001);
    Add(1003);
    Add(4001);
    Add(1000);
    gTeamTable.StartSeason();
    ASSERT_EQ(gTeamTable.matchDays.count, 4);
    const uint32_t sorted[] = {1000, 1003, 3001, 4001};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gTeamTable.matchDays.items[i].competitionId, sorted[i]);
        EXPECT_EQ(gTeamTable.matchDays.items[i].matchDay, 0);
        EXPECT_EQ(gTeamTable.matchDays.items[i].date, CGameDate());
    }
    EXPECT_EQ(gTeamTable.FindMatchDayEntry(3001), &gTeamTable.matchDays.items[2]);
    EXPECT_EQ(gTeamTable.FindMatchDayEntry(3002), nullptr);

    gTeamTable.ResizeMatchDayCache(6);
    // A slot added by resizing carries this id, so it is not taken for one of the competitions.
    EXPECT_EQ(gTeamTable.matchDays.items[5].competitionId, 0xFFFFFFFFu);
}

TEST_F(CareerCycle, LeagueMatchDayIsTheLastOneOnOrBeforeToday)
{
    CTestCompetition* league = Add(1003);
    league->matchdayDates = {CGameDate(14, 8, 1999), CGameDate(21, 8, 1999), CGameDate(28, 8, 1999)};
    gTeamTable.StartSeason();
    struct Case {
        CGameDate today;
        int32_t matchDay;
    };
    // Days before the first date count as match day 0 too. A match day's own date already belongs
    // to it, so 20 August gives 0 and 21 August gives 1; after the last date the index stays at 2.
    const Case cases[] = {
        {CGameDate(13, 8, 1999), 0}, {CGameDate(14, 8, 1999), 0}, {CGameDate(20, 8, 1999), 0},
        {CGameDate(21, 8, 1999), 1}, {CGameDate(27, 8, 1999), 1}, {CGameDate(28, 8, 1999), 2},
        {CGameDate(5, 6, 2000), 2},
    };
    for (const Case& c : cases) {
        gCurrentDate = c.today;
        EXPECT_EQ(gTeamTable.GetLeagueMatchDay(1003), c.matchDay) << int(c.today.day) << "/" << int(c.today.month);
    }
    EXPECT_EQ(gTeamTable.GetLeagueMatchDay(3001), 0); // no entry

    CTeam* team = gTeamTable.FindById(5);
    team->leagueId = 1003;
    // The date is still 5 June 2000 from the last case, so the team's league answers with its
    // final match day.
    EXPECT_EQ(team->GetLeagueMatchDay(), 2);
}

TEST_F(CareerCycle, MatchDayIsComputedOncePerDay)
{
    CTestCompetition* league = Add(1003);
    league->matchdayDates = {CGameDate(14, 8, 1999), CGameDate(21, 8, 1999)};
    gTeamTable.StartSeason();
    gCurrentDate = CGameDate(21, 8, 1999);
    EXPECT_EQ(gTeamTable.GetLeagueMatchDay(1003), 1);
    // Moves the second date behind the cache's back. Worked out afresh, 21 August would now give
    // 0, so an answer of 1 shows that the stored one was used.
    league->matchdayDates = {CGameDate(14, 8, 1999), CGameDate(22, 8, 1999)};
    EXPECT_EQ(gTeamTable.GetLeagueMatchDay(1003), 1); // the same day's answer is kept
    gCurrentDate.NextDay();
    // The new day is worked out from the changed dates: 22 August is now the second match day
    // itself.
    EXPECT_EQ(gTeamTable.GetLeagueMatchDay(1003), 1);
    gTeamTable.StartSeason();
    gCurrentDate = CGameDate(21, 8, 1999);
    EXPECT_EQ(gTeamTable.GetLeagueMatchDay(1003), 0); // rebuilt at the season start
}

TEST_F(CareerCycle, HumanTeamsCountOnlyManagersRunningAHumanClub)
{
    // Entries: no team, a human club, computer-managed marker, a team without
    // a human club, an absent team, another human club.
    Managers({0, 9, 65535, 7, 44, 5}, {9, 5});
    EXPECT_EQ(gTeamTable.CountHumanTeams(), 2u);
    // The index counts human teams only, so 1 gives team 5 although its manager is entry 5. An
    // index past the last one gives 0.
    EXPECT_EQ(gTeamTable.GetHumanTeamId(0), 9u);
    EXPECT_EQ(gTeamTable.GetHumanTeamId(1), 5u);
    EXPECT_EQ(gTeamTable.GetHumanTeamId(2), 0u);

    gTeamTable.PostToHumanClubs(CManagerMessage(1003));
    EXPECT_EQ(Filed(9, 1003), 1u);
    EXPECT_EQ(Filed(5, 1003), 1u);
}

TEST_F(CareerCycle, ClubsByIndexStopBeforeTheFirstNationalTeam)
{
    EXPECT_EQ(gTeamTable.FindFirstNationalTeam(), 4);
    EXPECT_EQ(gTeamTable.GetClubByIndex(3), &gTeamTable.records[3]);
    EXPECT_EQ(gTeamTable.GetClubByIndex(4), nullptr);
    EXPECT_EQ(gTeamTable.GetClubByIndex(5), nullptr);

    // Hides the two national teams without removing them. The count must be put back before
    // TearDown, which goes through the records by it.
    gTeamTable.count = 4; // no national team: the whole table
    EXPECT_EQ(gTeamTable.FindFirstNationalTeam(), -1);
    EXPECT_EQ(gTeamTable.GetClubByIndex(3), &gTeamTable.records[3]);
    EXPECT_EQ(gTeamTable.GetClubByIndex(4), nullptr);
    gTeamTable.count = 6;
}

// True from 21 March to 30 June of each year.
bool ClosedFrom21March(const CGameDate& d) { return !(d < CGameDate(21, 3, d.year)) && d < CGameDate(1, 7, d.year); }

TEST_F(CareerCycle, WindowNoticesComeTwoWeeksAndOneWeekBeforeItCloses)
{
    Managers({9}, {9});
    struct Case {
        CGameDate today;
        uint32_t param3; // 0: no notice
        const char* text;
    };
    // 7 March is 14 days before the window closes and 14 March 7 days. From 8 March, two weeks on
    // is also closed, yet no notice comes: only the first closed day counts. param3 holds the
    // weeks left and text1 the plural ending.
    const Case cases[] = {
        {CGameDate(6, 3, 2000), 0, nullptr}, {CGameDate(7, 3, 2000), 2, "s"},
        {CGameDate(8, 3, 2000), 0, nullptr}, {CGameDate(14, 3, 2000), 1, ""},
        {CGameDate(15, 3, 2000), 0, nullptr},
    };
    for (const Case& c : cases) {
        CHumanClub& club = *gTeamTable.FindById(9)->humanClub;
        // Emptied for each case, so the count below belongs to this day alone.
        club.inboxes.Clear();
        // The window rule is passed in as a function, so the test does not depend on the game's
        // own transfer dates.
        PostTransferWindowNotices(gTeamTable, c.today, ClosedFrom21March);
        const CInbox& board = club.inboxes[3];
        if (c.param3 == 0) {
            EXPECT_EQ(board.messages.count, 0) << int(c.today.day);
            continue;
        }
        ASSERT_EQ(board.messages.count, 1) << int(c.today.day);
        EXPECT_EQ(board.messages.items[0].id, 1002u);
        EXPECT_EQ(board.messages.items[0].param3, c.param3);
        EXPECT_STREQ(board.messages.items[0].text1, c.text);
    }
}

TEST_F(CareerCycle, FirstOfAprilTellsOfEndingContractsUnlessTheyRenewThemselves)
{
    Managers({9, 5}, {9, 5});
    // Club 5 has a player on loan from club 7 in his final year: not its own.
    CPlayer ending, safe, borrowed;
    ending.contract.yearsLeft = 1;
    // A contract in its last year counts only when it belongs to the club itself. Club 9 is
    // therefore told with message 1004, while club 5, whose only such player is contracted to club
    // 7, gets 1003.
    ending.contract.teamId = 9;
    safe.contract.yearsLeft = 3;
    safe.contract.teamId = 9;
    borrowed.contract.yearsLeft = 1;
    borrowed.contract.teamId = 7;
    // The squads now point to local objects, so they must be emptied before the test returns.
    gTeamTable.FindById(9)->squad.Add(&safe);
    gTeamTable.FindById(9)->squad.Add(&ending);
    gTeamTable.FindById(5)->squad.Add(&borrowed);

    gCurrentDate = CGameDate(31, 3, 2000);
    gTeamTable.ProcessDay();
    EXPECT_EQ(Filed(9, 1004) + Filed(9, 1003), 0u);

    gCurrentDate = CGameDate(1, 4, 2000);
    gTeamTable.ProcessDay();
    EXPECT_EQ(Filed(9, 1004), 1u);
    EXPECT_EQ(Filed(5, 1003), 1u);

    gTeamTable.FindById(9)->humanClub->inboxes.Clear();
    optAssistContracts = 1;
    // Run a second time on the same date: with the assistant looking after contracts, club 9 gets
    // 1003 in place of 1004.
    gTeamTable.ProcessDay();
    EXPECT_EQ(Filed(9, 1003), 1u);
    EXPECT_EQ(Filed(9, 1004), 0u);

    gTeamTable.FindById(9)->humanClub->inboxes.Clear();
    // The assistant option is still on; virtual mode alone is what silences the notice.
    optVirtualMode = 1;
    gTeamTable.ProcessDay();
    EXPECT_EQ(Filed(9, 1003), 0u);

    gTeamTable.FindById(9)->squad.RemoveAll();
    gTeamTable.FindById(5)->squad.RemoveAll();
}

// Records the turns the off-season step opens.
struct TurnLog : CCareerScreens {
    std::vector<uint32_t> teams;
    std::vector<uint32_t> screens;
    bool RunScreen(uint32_t, uint32_t&) override { return false; }
    // Also checks, while the turn is open, that the current competition is the league of that
    // team. The test looks afterwards to see that this was undone.
    void RunManagerTurn(CTeam* team, uint32_t start, uint32_t) override
    {
        teams.push_back(team->id);
        screens.push_back(start);
        EXPECT_EQ(*gCurrentCompetitionId, team->leagueId);
        EXPECT_EQ(gCurrentCompetition, gRegistry->Find(team->leagueId));
    }
};

TEST_F(CareerCycle, OffSeasonTurnsGoToManagersWhoseLeagueIsIdle)
{
    Add(1003); // 1 August 1999 - 31 May 2000
    // Moves the start to July, so this league is idle on every date tried below.
    Add(1000)->first = CGameDate(1, 7, 2000);
    // The middle entry has no team and must be passed over.
    Managers({9, 0, 5}, {9, 5});
    gTeamTable.FindById(9)->leagueId = 1003;
    gTeamTable.FindById(5)->leagueId = 1000;
    TurnLog log;
    gCareerScreens = &log;
    optOffSeasonTurns = 1;

    struct Case {
        CGameDate saturday;
        std::vector<uint32_t> turns;
    };
    // Turns follow the order of the managers' list, so team 9 comes before team 5 in the last
    // case.
    const Case cases[] = {
        {CGameDate(13, 11, 1999), {}},  // 1999: never
        {CGameDate(15, 1, 2000), {5}},  // only the league that has not started
        {CGameDate(3, 6, 2000), {9, 5}}, // after 1003's last date
    };
    for (const Case& c : cases) {
        log.teams.clear();
        gCurrentDate = c.saturday;
        // Gives the box something to lose, so the count afterwards tells whether a turn emptied
        // it.
        gTeamTable.FindById(9)->humanClub->inboxes[3].Add(CManagerMessage(1003));
        gTeamTable.RunOffSeasonTurns();
        EXPECT_EQ(log.teams, c.turns) << int(c.saturday.year);
        EXPECT_EQ(gTeamTable.saturdayCursor, 65535u);
        EXPECT_EQ(gCurrentCompetition, nullptr);
        if (c.saturday.year >= 2000) {
            EXPECT_EQ(*gCurrentCompetitionId, 0u);
        }
        // Two turns mean that team 9 was among them; with a single one it was team 5 alone.
        const bool turned = c.turns.size() == 2;
        EXPECT_EQ(Filed(9, 1003), turned ? 0u : 1u); // emptied after a turn
    }
    EXPECT_EQ(log.screens.back(), 900u);

    log.teams.clear();
    // The date is still 3 June 2000, which gave two turns just before, so only the option can be
    // holding them back.
    optOffSeasonTurns = 0;
    gTeamTable.RunOffSeasonTurns();
    EXPECT_TRUE(log.teams.empty());
}

} // namespace
