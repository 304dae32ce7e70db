/*
 * Covers the list of human managers and its link to the clubs. The link is held at both ends: an
 * entry names a team, and that team holds the index of its entry, so removing an entry means
 * renumbering the teams of the later ones. An entry counts as running a club only when both ends
 * agree. Season start, season close and dismissal all depend on this rule, and the last two also
 * write season records into a manager's history.
 */
#include <gtest/gtest.h>

#include "manager/club/ClubRecords.h"
#include "ClubFixture.h"
#include "tests/support/TeamTableFill.h"

namespace {

TEST(HumanManager, ConfidencesAreClampedToZeroAndHundred)
{
    CHumanManager m;
    m.Init();
    m.directorsConfidence = 95;
    m.AdjustDirectorsConfidence(10);
    EXPECT_EQ(m.directorsConfidence, 100u);
    // 3 - 5 has to end at 0. The result is compared as an unsigned number, where a wrapped -2
    // would be huge.
    m.supportersConfidence = 3;
    m.AdjustSupportersConfidence(-5);
    EXPECT_EQ(m.supportersConfidence, 0u);
}

TEST(HumanManager, RemainingOfTwelve)
{
    // Twelve leaves nothing, but 13 begins a new round and gives 12 again instead of a negative
    // number.
    const uint32_t cases[][2] = {{0, 12}, {5, 7}, {12, 0}, {13, 12}};
    for (const auto& c : cases)
        EXPECT_EQ(RemainingOfTwelve(c[0]), c[1]);
}

class ManagerList : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameConfig();
        optInitialStaff = 0;
        gCurrentDate = CGameDate(3, 1, 1999);
        FillTeamTable({{12, 0, 0}, {40, 0, 0}, {50, 0, 0}});
    }
    // The teams go back to the computer while their records still exist, since the loop needs the
    // table and its count. The manager list outlives a test as well, so it is emptied for the next
    // one.
    void TearDown() override
    {
        for (uint32_t i = 0; i < gTeamTable.count; ++i)
            gTeamTable.records[i].SetHumanManaged(kComputerManaged);
        ClearTeamTable();
        gHumanManagers.Clear();
    }
    // The entry and the index given to the team are separate arguments so that a test can make
    // them disagree. The entry has to exist already, which is why the tests call Resize first.
    void Give(uint32_t entry, uint32_t teamId, uint32_t index)
    {
        gHumanManagers.entries.items[entry].teamId = teamId;
        gTeamTable.FindById(teamId)->SetHumanManaged(index);
    }
};

TEST_F(ManagerList, StartSeasonDropsEntriesWithoutAClubAndRenumbers)
{
    gHumanManagers.Resize(4);
    gHumanManagers.entries.items[0].name = "A";
    gHumanManagers.entries.items[2].name = "C";
    Give(0, 12, 0);
    // Entry 1 has no team and the team of entry 3 says 1, so both are dropped. Entry 2 moves down
    // to place 1, and team 40 must then say 1 instead of 2.
    Give(2, 40, 2);
    Give(3, 50, 1); // the club of team 50 belongs to another index
    gHumanManagers.StartSeason();
    ASSERT_EQ(gHumanManagers.Count(), 2u);
    EXPECT_STREQ(gHumanManagers.entries.items[0].name(), "A");
    EXPECT_STREQ(gHumanManagers.entries.items[1].name(), "C");
    EXPECT_EQ(gTeamTable.FindById(12)->GetManagerIndex(), 0u);
    EXPECT_EQ(gTeamTable.FindById(40)->GetManagerIndex(), 1u);
}

TEST_F(ManagerList, RemoveHandsTheClubBackAndRenumbersTheLaterOnes)
{
    gHumanManagers.Resize(3);
    Give(0, 12, 0);
    Give(1, 40, 1);
    Give(2, 50, 2);
    // An index past the end changes nothing. Removing entry 0 afterwards moves the others down, so
    // team 40 goes from 1 to 0 and team 50 from 2 to 1.
    gHumanManagers.Remove(7);
    EXPECT_EQ(gHumanManagers.Count(), 3u);
    gHumanManagers.Remove(0);
    ASSERT_EQ(gHumanManagers.Count(), 2u);
    EXPECT_FALSE(gTeamTable.FindById(12)->IsHumanManaged());
    EXPECT_EQ(gTeamTable.FindById(40)->GetManagerIndex(), 0u);
    EXPECT_EQ(gTeamTable.FindById(50)->GetManagerIndex(), 1u);
}

TEST_F(ManagerList, SeasonChangeStartsOnlyClubsWithoutATrainingPlan)
{
    gHumanManagers.Resize(2);
    Give(0, 12, 0);
    Give(1, 40, 1);
    CHumanClub& started = *gTeamTable.FindById(40)->humanClub;
    // A training plan marks a club as already started for the season. Both clubs get 2 debt weeks
    // as a trace: the season change wipes it for team 12 and must leave it for team 40.
    started.trainingPlan = new CTrainingPlan(*gTeamTable.FindById(40));
    started.debtWeeks = 2;
    gTeamTable.FindById(12)->humanClub->debtWeeks = 2;
    gHumanManagers.SeasonChange();
    EXPECT_EQ(gTeamTable.FindById(12)->humanClub->debtWeeks, 0u);
    EXPECT_NE(gTeamTable.FindById(12)->humanClub->trainingPlan, nullptr);
    EXPECT_EQ(started.debtWeeks, 2u);
}

// The season's close stores a line for each manager who runs his club, and
// none for one without a club or one whose club another entry runs.
TEST_F(ManagerList, TheSeasonsCloseStoresALineForEveryManagerWithAClub)
{
    gHumanManagers.Resize(4);
    Give(0, 12, 0);
    Give(1, 40, 1);
    Give(3, 50, 2); // the club of team 50 belongs to another index
    gCurrentDate = CGameDate(20, 6, 2000);
    gHumanManagers.CloseSeason();
    // Entry 2 was never given a team, and the team of entry 3 answers to index 2, so neither gets
    // a line.
    const uint32_t lines[] = {1, 1, 0, 0};
    for (uint32_t k = 0; k < 4; ++k)
        EXPECT_EQ(gHumanManagers.entries.items[k].GetSeasonCount(), lines[k]) << k;
    CManagerSeason line;
    gHumanManagers.entries.items[1].GetSeason(0, line);
    EXPECT_EQ(line.teamId, 40u);
    EXPECT_EQ(line.year, 2000u);
}

} // namespace

namespace {

class ManagerDismissal : public ManagerList {};

TEST_F(ManagerDismissal, WithCareerOnTheEntryStaysWithAHistoryRecord)
{
    optKeepDismissedManagers = 1;
    gCurrentDate = CGameDate(10, 3, 2000);
    gHumanManagers.Resize(2);
    Give(0, 12, 0);
    Give(1, 40, 1);
    // The reference stays good because Dismiss keeps the entry in place in this mode; the list
    // isn't resized until StartSeason.
    CHumanManager& m = gHumanManagers.entries.items[1];
    m.name = "Ada";
    m.levelValue = 3;
    m.directorsConfidence = 17;
    m.seasonRecords->highestHomeAttendance = {30000, gTeamTable.FindById(40), gTeamTable.FindById(12), 1999};
    gHumanManagers.Dismiss(1);
    ASSERT_EQ(gHumanManagers.Count(), 2u);
    // 65535 stands for no club. The name and the history stay with the entry, while the level
    // drops by one, from 3 to 2.
    EXPECT_EQ(m.teamId, 65535u);
    // The stint's records are the career's.
    EXPECT_EQ(m.careerRecords->highestHomeAttendance.value, 30000u);
    EXPECT_EQ(m.careerRecords->highestHomeAttendance.season, 1999);
    EXPECT_EQ(m.levelValue, 2u);
    EXPECT_STREQ(m.name(), "Ada");
    EXPECT_FALSE(gTeamTable.FindById(40)->IsHumanManaged());
    ASSERT_EQ(m.GetSeasonCount(), 1u);
    CManagerSeason record;
    m.GetSeason(0, record);
    EXPECT_EQ(record.teamId, 40u);
    EXPECT_EQ(record.year, 2000u);
    EXPECT_EQ(record.directorsConfidence, 17u);
    EXPECT_EQ(record.objectiveMet, 0u);
    // The next season start drops the manager without a club.
    gHumanManagers.StartSeason();
    EXPECT_EQ(gHumanManagers.Count(), 1u);
}

// This relies on SetUp resetting the options, as the test above switches the career on.
TEST_F(ManagerDismissal, WithCareerOffTheEntryIsRemoved)
{
    gHumanManagers.Resize(2);
    Give(0, 12, 0);
    Give(1, 40, 1);
    gHumanManagers.Dismiss(0);
    ASSERT_EQ(gHumanManagers.Count(), 1u);
    EXPECT_EQ(gTeamTable.FindById(40)->GetManagerIndex(), 0u);
    EXPECT_FALSE(gTeamTable.FindById(12)->IsHumanManaged());
}

} // namespace

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "tests/manager/competitions/engine/TestCompetition.h"

namespace {

TEST_F(ManagerDismissal, HistoryListsCompetitionsByIdAndTakesTheEarlierYear)
{
    gHumanManagers.Resize(1);
    Give(0, 40, 0);
    for (uint32_t id : {3001u, 1003u, 5000u}) {
        // The registry takes over each competition. They are added out of order to show that the
        // record sorts them by id, and 5000 gets no teams, so it must not appear in the record.
        auto* c = new CTestCompetition(id);
        if (id != 5000)
            c->teams = {12, 40};
        c->champion = id == 3001 ? 40 : 12;
        gRegistry->Adopt(c);
    }
    gCurrentDate = CGameDate(2, 2, 2000);
    gHumanManagers.entries.items[0].RecordSeason();
    CManagerSeason record;
    gHumanManagers.entries.items[0].GetSeason(0, record);
    // The competitions are destroyed before the first ASSERT, which would leave the test on
    // failure and let them stay in the registry. The record can still be read afterwards.
    gRegistry->DestroyAll();
    ASSERT_EQ(record.results.count, 2);
    EXPECT_EQ(record.results.items[0].competitionId, 1003u);
    // Team 40 played in 1003 but team 12 won it, which gives stage 1; as champion of 3001 it gets
    // stage 2. A competition without a result reads 0.
    EXPECT_EQ(record.results.items[0].stage, 1u);
    EXPECT_EQ(record.results.items[1].competitionId, 3001u);
    EXPECT_EQ(record.results.items[1].stage, 2u);
    // 2 February 2000 is recorded under 1999, whereas the dismissal on 10 March 2000 above is
    // recorded under 2000.
    EXPECT_EQ(record.year, 1999u);
    EXPECT_EQ(record.GetCompetitionResult(5000), 0u);
}

} // namespace
