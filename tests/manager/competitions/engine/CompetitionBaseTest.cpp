/*
 * Checks what a competition answers from the engine's base class, plus the slot table and the
 * small id table beside it. Most tests build a CTestCompetition on the stack, set its public
 * fields (dates, groups, matchday records, monthly awards) and read the results back through the
 * base's queries. The manager-of-the-year tests also reach a second competition through the global
 * registry and a replaceable stage reader, so their fixture clears both afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "TestCompetition.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "support/TeamTableFill.h"

namespace {

TEST(CompetitionSlots, OrderHas121SlotsOf32Pure)
{
    // Holds 32 distinct indexes. Together with the total of 32 this settles the flag of every
    // slot: if these are pure and the sum is 32, no other slot can be.
    const int pureSlots[] = {0,  14, 15, 16, 17, 19, 20, 21, 23, 25, 26, 32, 41, 45, 50, 51,
                             52, 56, 57, 59, 63, 64, 83, 84, 85, 86, 87, 88, 97, 98, 99, 100};
    int pure = 0;
    for (const CCompetitionSlot& slot : kCompetitionSlots)
        pure += slot.pure;
    EXPECT_EQ(pure, 32);
    for (int s : pureSlots)
        EXPECT_TRUE(kCompetitionSlots[s].pure) << s;
    // Names at two fixed positions catch a slot inserted or removed ahead of them, which the pure
    // count alone could miss.
    EXPECT_STREQ(kCompetitionSlots[59].name, "PlayDay");
    EXPECT_STREQ(kCompetitionSlots[120].name, "GetColours");
}

TEST(CompetitionBase, ClubLevelBands)
{
    const CTestCompetition c(1003);
    const struct {
        // Both sides of several borders are listed: 80/79, 72/71, 56/55, 54/53 and 52/51. Between
        // 76 (level 1) and 72 (level 2) the exact border is left open.
        int quality, level;
    } cases[] = {{99, 0}, {80, 0}, {79, 1}, {76, 1}, {72, 2}, {71, 3}, {64, 4}, {60, 5},
                 {56, 6}, {55, 7}, {54, 7}, {53, 8}, {52, 8}, {51, 9}, {0, 9}};
    for (const auto& k : cases)
        EXPECT_EQ(c.GetClubLevel(k.quality), k.level) << k.quality;
}

TEST(CompetitionBase, TextCopiesNeedRoomForTheTerminator)
{
    // Binding the temporary to a const reference keeps it alive until the end of the test.
    const CCompetition& c = CTestCompetition(1003);
    char buffer[4] = "xyz";
    // Size 0 has no room even for the terminator, so the answer is null and the buffer keeps
    // "xyz". Size 1 has room for just the terminator, which gives an empty text.
    EXPECT_EQ(c.GetName(buffer, 0), nullptr);
    EXPECT_STREQ(buffer, "xyz");
    EXPECT_EQ(c.GetShortName(buffer, 1), buffer);
    EXPECT_STREQ(buffer, "");
    std::strcpy(buffer, "xyz");
    // The same buffer and size are passed both times, so the null for group 1 comes from the group
    // number and not from lack of room.
    EXPECT_EQ(c.GetGroupName(1, buffer, 4), nullptr);
    EXPECT_EQ(c.GetGroupName(0, buffer, 4), buffer);
}

TEST(CompetitionBase, DefaultAnswers)
{
    CTestCompetition c(1003);
    // The qualified call skips virtual dispatch and reaches the base's own answer, whatever a
    // derived class overrides.
    EXPECT_EQ(c.CCompetition::GetNameText(), nullptr);
    EXPECT_EQ(c.CCompetition::GetTypeRecord()->flags, 0);
    EXPECT_EQ(c.GetNonEuSigningLimit(), 6);
    EXPECT_EQ(c.GetNonEuPlayingLimit(), 3);
    EXPECT_EQ(c.GetWeeklyRating(1, 0), 99);
    EXPECT_STREQ(c.GetArticle(0), "the");
    EXPECT_STREQ(c.GetRoundUnitName(0), "");
    EXPECT_STREQ(c.GetChampionBackgroundPath(0), "graficos\\ingles\\campeon\\generico.bmp");
    EXPECT_EQ(c.GetBestElevenPlayer(0, 11), 0);
    EXPECT_EQ(c.GetTeamPosition(4), -1);
    EXPECT_EQ(c.GetParameterA(), 3);
    EXPECT_EQ(c.GetParameterB(), 1);
    CCompetitionColours colours;
    EXPECT_EQ(c.GetColours(&colours), &colours);
    EXPECT_EQ(colours.rgb[0], 0xC0C0C0u);
    EXPECT_EQ(colours.rgb[10], 0xFFFFFFu);
    EXPECT_EQ(colours.rgb[13], 0x505050u);
}

TEST(CompetitionBase, IsAfterEndFromTheDayAfterTheLastDate)
{
    CTestCompetition c(1003);
    c.first = CGameDate(7, 8, 1999);
    c.last = CGameDate(14, 5, 2000);
    const CGameDate lastDay(14, 5, 2000), dayAfter(15, 5, 2000), firstDay(7, 8, 1999), before(6, 8, 1999);
    // The last day still belongs to the competition: 14 May is not after the end, 15 May is. The
    // first day is likewise not before the start.
    EXPECT_FALSE(c.IsAfterEnd(&lastDay));
    EXPECT_TRUE(c.IsAfterEnd(&dayAfter));
    EXPECT_FALSE(c.IsBeforeStart(&firstDay));
    EXPECT_TRUE(c.IsBeforeStart(&before));
}

TEST(CompetitionBase, FindTeamGroupTakesTheLowestGroup)
{
    CTestCompetition c(1002);
    // Team 4 stands in groups 1 and 2, and the lower one is returned. Groups count from 0 here,
    // unlike CCupGroups::FindTeamGroup, which counts from 1.
    c.groups = {{1, 2}, {3, 4}, {4, 5}};
    EXPECT_EQ(c.FindTeamGroup(4), 1);
    EXPECT_EQ(c.FindTeamGroup(1), 0);
    EXPECT_EQ(c.FindTeamGroup(9), -1);
}

TEST(CompetitionBase, LastMatchdayBeforeADate)
{
    CTestCompetition c(1003);
    const CGameDate d0(7, 8, 1999), d1(14, 8, 1999), d2(21, 8, 1999);
    const CGameDate early(1, 8, 1999), between(10, 8, 1999), late(1, 9, 1999);
    EXPECT_EQ(c.GetLastMatchdayBefore(0, &late), -1); // no matchdays
    c.matchdayDates = {d0, d1, d2};
    EXPECT_EQ(c.GetLastMatchdayBefore(0, &early), -1);
    // "Before" is strict: on d0 itself no matchday lies behind, and on d1 the answer is still
    // matchday 0.
    EXPECT_EQ(c.GetLastMatchdayBefore(0, &d0), -1);
    EXPECT_EQ(c.GetLastMatchdayBefore(0, &between), 0);
    EXPECT_EQ(c.GetLastMatchdayBefore(0, &d1), 0);
    EXPECT_EQ(c.GetLastMatchdayBefore(0, &late), 2);
}

// Reports no groups and counts the questions about matchdays, so a test can see that the group
// count is looked at first.
class ZeroGroupCompetition : public CTestCompetition {
public:
    using CTestCompetition::CTestCompetition;
    int GetGroupCount() const override { return 0; }
    int asked = 0;
    int GetMatchdayCount(uint16_t g) override
    {
        ++asked;
        return CTestCompetition::GetMatchdayCount(g);
    }
};

TEST(CompetitionBase, MatchdayPlayedNeedsEveryRecordPlayed)
{
    CTestCompetition c(1003);
    c.matchdayDates = {CGameDate(7, 8, 1999), CGameDate(14, 8, 1999), CGameDate(21, 8, 1999)};
    CMatchRecord a, b, d;
    a.played = true;
    b.played = true;
    c.matchdayMatches = {{&a, &b}, {&a, &d}, {}};
    EXPECT_TRUE(c.IsMatchdayPlayed(0, 0));
    EXPECT_FALSE(c.IsMatchdayPlayed(0, 1));
    EXPECT_FALSE(c.IsMatchdayPlayed(0, 2)); // no records
    // False would also come from plainly refusing the numbers; the true on the next line is what
    // shows that they are clamped.
    EXPECT_FALSE(c.IsMatchdayPlayed(5, 99)); // clamped to the last matchday
    EXPECT_TRUE(c.IsMatchdayPlayed(-3, -1)); // clamped to group 0, matchday 0
    EXPECT_TRUE(c.HasPlayedMatchday(0));
    // Now matchdays 0 and 1 hold the unplayed record and matchday 2 holds none, so no played
    // matchday is left.
    c.matchdayMatches[0] = {&d};
    EXPECT_FALSE(c.HasPlayedMatchday(0));

    ZeroGroupCompetition none(1009);
    // The dates are there, but with zero groups there is no group to clamp to. Both answers must
    // come before GetMatchdayCount is asked.
    none.matchdayDates = c.matchdayDates;
    EXPECT_FALSE(none.IsMatchdayPlayed(0, 0));
    EXPECT_FALSE(none.HasPlayedMatchday(0));
    EXPECT_EQ(none.asked, 0);
}

class ManagerOfYear : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Destroys the cup that a test handed over with Adopt, which is why no test deletes it.
        gRegistry->DestroyAll();
        SetValdoriaCupStageReader(nullptr);
    }
};

TEST_F(ManagerOfYear, CountsTheSeasonsAwardMonthsLaterTeamWinningTies)
{
    CTestCompetition c(1003);
    c.teams = {10, 20, 30};
    // With no awards the three teams tie at zero, and the last in the list wins.
    EXPECT_EQ(c.GetManagerOfYearTeam(0, 0, 2000), 30); // nobody has an award
    c.monthlyAward[3][0] = 10;
    c.monthlyAward[9][1] = 10;
    c.monthlyAward[12][1] = 20; // December does not count
    c.monthlyAward[4][0] = 20;
    c.monthlyAward[10][1] = 30;
    c.monthlyAward[11][1] = 30;
    // Team 10 has March and September, 30 has October and November, and 20 has April alone. The
    // tie at two goes to 30, the later team.
    EXPECT_EQ(c.GetManagerOfYearTeam(0, 0, 2000), 30);
    c.monthlyAward[6][0] = 20; // June does not count either
    c.monthlyAward[5][0] = 10;
    // May gives team 10 its third month. If June and December counted, 20 would have three as well
    // and win the tie as the later team.
    EXPECT_EQ(c.GetManagerOfYearTeam(0, 0, 2000), 10);
}

TEST_F(ManagerOfYear, FinishedValdoriaCupChampionWins)
{
    auto* cup = new CTestCompetition(kValdoriaCupId);
    cup->champion = 20;
    gRegistry->Adopt(cup);
    // Static, because the lambda below captures nothing and could not use an ordinary local.
    static int stage = 7;
    SetValdoriaCupStageReader([](const CCompetition*) { return stage; });

    CTestCompetition c(1003);
    c.teams = {10, 20, 30};
    c.monthlyAward[3][0] = 10;
    // At stage 7 the cup is unfinished, so the single March award decides. Once finished, its
    // champion 20 wins without having an award.
    EXPECT_EQ(c.GetManagerOfYearTeam(0, 0, 2000), 10);
    stage = kValdoriaCupFinished;
    EXPECT_EQ(c.GetManagerOfYearTeam(0, 0, 2000), 20);
}

TEST(CompetitionBase, AppendStatusTagAddsTagAndValue)
{
    char text[64] = "CUP";
    AppendStatusTag(text, "RONDA", 3);
    EXPECT_STREQ(text, "CUP RONDA = 3");
    // A null tag leaves the text as it was, and the value is dropped with it.
    AppendStatusTag(text, nullptr, 5);
    EXPECT_STREQ(text, "CUP RONDA = 3");
}

// Country 30 is home and any other foreign. Teams and players are both judged through this one
// override.
class EnglishRule : public CTestCompetition {
public:
    using CTestCompetition::CTestCompetition;
    bool IsForeignNationality(uint16_t country) const override { return country != 30; }
};

TEST(CompetitionBase, ForeignersByTeamCountryAndNationality)
{
    FillTeamTable({{1, 30, 0}, {2, 22, 0}});
    const EnglishRule c(1003);
    EXPECT_FALSE(c.IsForeignTeam(1));
    EXPECT_TRUE(c.IsForeignTeam(2));
    EXPECT_FALSE(c.IsForeignTeam(99)); // unknown clubs are not foreign
    CPlayer spaniard;
    spaniard.nationality = 22;
    EXPECT_TRUE(c.IsForeignPlayer(&spaniard));
    // The rule calls any country but 30 foreign, so a null player has to be sorted out before the
    // rule is asked.
    EXPECT_FALSE(c.IsForeignPlayer(nullptr));
    EXPECT_FALSE(c.IsForeignPlayerId(4321));
    ClearTeamTable();
}

TEST(IdByteTable, SetOverwritesAndBucketsShareByModulo)
{
    CIdByteTable table;
    table.Set(5, 1);
    // Ids 5 and 380 share a bucket. Setting 5 again overwrites its entry, so the bucket holds two
    // entries and not three.
    table.Set(380, 2);
    table.Set(5, 0);
    table.Set(7, 9);
    EXPECT_EQ(table.Bucket(5).count, 2);
    EXPECT_FALSE(table.Get(5, 5)); // value 0 is unmarked
    EXPECT_TRUE(table.Get(5, 380));
    EXPECT_FALSE(table.Get(6, 380)); // looked up in the wrong bucket
    EXPECT_TRUE(table.Get(7, 7));
    table.Clear();
    EXPECT_FALSE(table.Get(7, 7));
    EXPECT_EQ(table.Bucket(5).items, nullptr);
}

} // namespace
