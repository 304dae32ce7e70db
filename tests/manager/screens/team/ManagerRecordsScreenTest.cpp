// The manager statistics screen (985): the twenty records of the season or
// of the whole career, the rows the season view hides, the context columns
// and the scrolled table.
#include <gtest/gtest.h>

#include <string>

#include "TeamScreenFixture.h"
#include "manager/club/ClubRecords.h"
#include "manager/database/Format.h"
#include "manager/screens/team/ManagerRecordsScreen.h"

namespace {

// Checks the record rows on two levels: RecordRowTexts is called directly with a set of records, a
// row number and the season or career choice, and the opened screen is then driven through its
// buttons and scroll bar. SetUp fetches the club's human manager and blanks both of his sets, so
// every test begins without records and Fill writes what a test needs. The two sets get different
// values, which lets a single number show which of them a text came from.
class ManagerRecords : public TeamScreens {
protected:
    void SetUp() override
    {
        TeamScreens::SetUp();
        manager = team->GetHumanManager();
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // the manager and both sets without checking again.
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->seasonRecords, nullptr);
        ASSERT_NE(manager->careerRecords, nullptr);
        manager->seasonRecords->Reset();
        manager->careerRecords->Reset();
    }
    CManagerRecordsScreen& OpenRecords() { return Open<CManagerRecordsScreen>(985); }

    // Every record of the set held by the club against the other, in 1999.
    void Fill(CClubRecords& set, uint32_t value)
    {
        CTeam* other = gTeamTable.FindById(kOther);
        // Five records share the plain value. The fee and the score are written after the loop,
        // because the loop would otherwise overwrite them with the plain number.
        for (CClubRecordEntry* e : {&set.highestHomeAttendance, &set.biggestHomeWin, &set.recordFeePaid,
                                    &set.leagueGoalsFor, &set.longestRunAsLeader}) {
            e->value = value;
            e->SetTeamAndSeason(team, 1999);
            e->opponent = other;
        }
        set.recordFeePaid.SetAmount(2500000.0f);
        set.biggestHomeWin.SetScore(CScore(5, 1));
    }

    CHumanManager* manager = nullptr;
};

TEST_F(ManagerRecords, ASetJustResetShowsDashesEverywhere)
{
    CManagerRecordsScreen& s = OpenRecords();
    EXPECT_TRUE(s.SeasonView());
    EXPECT_TRUE(s.seasonButton.Checked());
    EXPECT_EQ(s.scrollBar.Range(), 20);
    // The same blank set is read under both views. Value, club and season are two dashes each, so
    // joined they make six, while the opponent is an empty string rather than dashes.
    for (const bool season : {true, false})
        for (int row = 0; row < kRecordRows; ++row) {
            const CRecordRowTexts t = RecordRowTexts(*manager->seasonRecords, row, season);
            EXPECT_EQ(t.value + t.club + t.season, "------") << row;
            EXPECT_EQ(t.opponent, "");
        }
}

TEST_F(ManagerRecords, TheSeasonViewHidesTheLeagueRowsTheAggregateShowsThem)
{
    Fill(*manager->seasonRecords, 42);
    Fill(*manager->careerRecords, 77);
    const std::string club = team->name, other = gTeamTable.FindById(kOther)->name;
    struct Case {
        int row;
        bool season;
        const char* value;
    };
    char fee[64];
    FormatMoneySigned(fee, 2500000.0);
    // 42 can come from the season set and 77 from the career set. Rows 12 and 19 give dashes in
    // the season view and 77 in the career view, so the view hides them and not a lack of data.
    for (const Case& c : {Case{0, true, "42"}, Case{3, true, "5 - 1"}, Case{7, true, fee}, Case{12, true, "--"},
                          Case{19, true, "--"}, Case{12, false, "77"}, Case{19, false, "77"}, Case{0, false, "77"}}) {
        const CClubRecords& set = c.season ? *manager->seasonRecords : *manager->careerRecords;
        const CRecordRowTexts t = RecordRowTexts(set, c.row, c.season);
        EXPECT_EQ(t.value, c.value) << c.row << c.season;
        const bool hidden = c.season && c.row >= 12;
        EXPECT_EQ(t.club, hidden ? "--" : club) << c.row;
        EXPECT_EQ(t.opponent, hidden ? "" : other) << c.row;
        // The record stores the starting year, and the text spans both years: 1999 becomes
        // 1999/2000.
        EXPECT_EQ(t.season, hidden ? "--" : "1999/2000") << c.row;
    }
    // A record with a club and no opponent.
    manager->careerRecords->highestHomeAttendance.opponent = nullptr;
    EXPECT_EQ(RecordRowTexts(*manager->careerRecords, 0, false).opponent, "");
    EXPECT_EQ(RecordRowTexts(*manager->careerRecords, 0, false).club, club);
    EXPECT_EQ(RecordRowLabel(19), std::string("Longest sequence as league leader (in weeks)"));

    // AGGR. and SEASON switch the set shown; the bar stays where it is.
    CManagerRecordsScreen& s = OpenRecords();
    // Moved off zero first, so that a switch which reset the bar would be noticed.
    s.scrollBar.SetPos(4);
    Click(s.aggregateButton);
    EXPECT_FALSE(s.SeasonView());
    EXPECT_EQ(s.shown, manager->careerRecords);
    EXPECT_EQ(s.scrollBar.Pos(), 4);
    Click(s.seasonButton);
    EXPECT_TRUE(s.SeasonView());
}

TEST_F(ManagerRecords, ScrollPositionFourShowsTheLastSixteenRows)
{
    CManagerRecordsScreen& s = OpenRecords();
    EXPECT_EQ(s.table.RowAtLine(0), 0);
    EXPECT_EQ(s.table.RowAtLine(15), 15);
    // Sixteen lines are in view, numbered 0 to 15; a line past them maps to no row and gives -1.
    EXPECT_EQ(s.table.RowAtLine(16), -1);
    s.scrollBar.SetPos(4);
    EXPECT_EQ(s.table.RowAtLine(0), 4);
    EXPECT_EQ(s.table.RowAtLine(15), 19);
    s.scrollBar.SetPos(10);
    EXPECT_EQ(s.scrollBar.Pos(), 4); // 20 rows, 16 in view
}

TEST_F(ManagerRecords, TheFinancesTabOpensItFromTheManagerMenu)
{
    EXPECT_TRUE(FromTheMenu<CManagerRecordsScreen>(1, [](CManagerRecordsScreen& s) {
        EXPECT_STREQ(s.helpPage, "ayuda\\estadisticas_del_manager.htm");
        EXPECT_TRUE(s.SeasonView());
    }));
}

} // namespace
