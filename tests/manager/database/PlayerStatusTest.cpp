/*
 * Checks how cards, bans, injuries and call-ups decide a player's status. SetCompetitionStatus
 * records a status per competition, or holds it as a weekly ban that WeeklyUpdate later turns into
 * a status. The current competition's entry is copied to the player, and GetStatus lets an injury
 * or a near call-up hide it. The current date and competition id are global, so tests that change
 * them restore them.
 */
#include <gtest/gtest.h>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/GameDate.h"
#include "manager/database/Player.h"

namespace {

// A fixed rule that accepts countries 30 and 45 only, so the nationality test does not depend on
// any real competition's rules.
class ForeignRule : public CTestCompetition {
public:
    using CTestCompetition::CTestCompetition;
    bool IsForeignNationality(uint16_t country) const override { return country != 30 && country != 45; }
};

// Sets the current competition id for the life of the object.
struct CurrentCompetition {
    uint32_t saved;
    // The old id is saved before the new one is written. The destructor restores it also when a
    // failed ASSERT leaves the test early.
    explicit CurrentCompetition(uint32_t id) : saved(*gCurrentCompetitionId) { *gCurrentCompetitionId = id; }
    ~CurrentCompetition() { *gCurrentCompetitionId = saved; }
};

TEST(PlayerStatus, EnglishBansAddTheirDisciplinaryWeightFirst)
{
    struct Case {
        uint8_t status;
        uint16_t country;
        int weeklyBans;
        uint8_t weight;
    };
    // The competition's country decides, not the player: the same red card brings a weekly ban in
    // country 30 and none in 22. Card accumulation brings none even in 30. The weight grows from 1
    // to 3 with the kind of red card.
    const Case cases[] = {
        {StatusRedCard, 30, 1, 1}, {StatusTwoYellowsB, 30, 1, 1}, {StatusRedCardB, 30, 1, 2},
        {StatusRedCardC, 30, 1, 3}, {StatusCardAccumulation, 30, 0, 0}, {StatusRedCard, 22, 0, 0},
    };
    for (const Case& c : cases) {
        CTestCompetition league(1000);
        league.type.country = c.country;
        CPlayer p;
        p.SetCompetitionStatus(c.status, 2, league);
        ASSERT_EQ(p.weeklyBans.count, c.weeklyBans) << int(c.status) << " " << c.country;
        if (c.weeklyBans) {
            EXPECT_EQ(p.weeklyBans.items[0].competitionId, 1000);
            EXPECT_EQ(p.weeklyBans.items[0].value, c.weight);
            EXPECT_EQ(p.weeklyBans.items[0].weeks, 2);
        }
        // The status itself is recorded in each case, with or without a weekly ban beside it.
        ASSERT_EQ(p.statuses.count, 1);
        EXPECT_EQ(p.statuses.items[0].status, c.status);
        EXPECT_EQ(p.statuses.items[0].count, 2);
    }
}

// Points are no status yet, so the status list stays empty. The number given, 3, is kept as the
// value of the ban.
TEST(PlayerStatus, DisciplinaryPointsOnlyGoToTheWeeklyBans)
{
    CTestCompetition league(1001);
    CPlayer p;
    p.SetCompetitionStatus(StatusDisciplinaryPoints, 3, league);
    EXPECT_EQ(p.statuses.count, 0);
    ASSERT_EQ(p.weeklyBans.count, 1);
    EXPECT_EQ(p.weeklyBans.items[0].status, StatusDisciplinaryPoints);
    EXPECT_EQ(p.weeklyBans.items[0].value, 3);
}

TEST(PlayerStatus, CurrentCompetitionTakesTheStatusAtOnceAndLoadsItBeforeAMatch)
{
    CTestCompetition cup(3000);
    // Country 22 keeps weekly bans out of this test, so only the status list is involved.
    cup.type.country = 22;
    CTestCompetition league(1000);
    league.type.country = 22;
    CPlayer p;
    {
        CurrentCompetition current(3000);
        p.SetCompetitionStatus(StatusRedCard, 2, cup);
        EXPECT_EQ(p.status, StatusRedCard);
        EXPECT_EQ(p.statusCount, 2);
        p.SetCompetitionStatus(StatusYellowCard, 1, league);
        EXPECT_EQ(p.status, StatusRedCard); // another competition's status waits
    }
    {
        CurrentCompetition current(1000);
        p.LoadCompetitionStatus();
        EXPECT_EQ(p.status, StatusYellowCard);
        EXPECT_EQ(p.statusCount, 1);
    }
    {
        CurrentCompetition current(2000);
        p.LoadCompetitionStatus();
        // Competition 2000 has no entry, so loading must clear what the previous competition left
        // on the player. The stored entries are not used up by loading: both are still there at
        // the end.
        EXPECT_EQ(p.status, 0);
        EXPECT_EQ(p.statusCount, 0);
    }
    ASSERT_EQ(p.statuses.count, 2);
    EXPECT_EQ(p.statuses.items[0].competitionId, 1000); // kept in id order
}

// A ban lasts two weekly updates whatever its value. The first leaves 1 week, the second removes
// the ban and records a status whose count is the value, 4.
TEST(PlayerStatus, WeeklyBansServeTheirWeeksThenBecomeStatuses)
{
    CTestCompetition league(1000);
    CPlayer p;
    p.SetCompetitionStatus(StatusDisciplinaryPoints, 4, league);
    p.WeeklyUpdate();
    ASSERT_EQ(p.weeklyBans.count, 1);
    EXPECT_EQ(p.weeklyBans.items[0].weeks, 1);
    p.WeeklyUpdate();
    EXPECT_EQ(p.weeklyBans.count, 0);
    ASSERT_EQ(p.statuses.count, 1);
    EXPECT_EQ(p.statuses.items[0].status, StatusDisciplinaryPoints);
    EXPECT_EQ(p.statuses.items[0].count, 4);
}

// The weekly update runs in full for a player with any one of its marks set
// and for none other: the bytes next to a mark count for nothing.
TEST(PlayerStatus, WeeklyUpdateRunsInFullForEachMarkAlone)
{
    struct Case {
        // The marks are set by lambdas without captures, which convert to plain function pointers,
        // and each works on a fresh player so no mark carries over.
        const char* what;
        void (*set)(CPlayer&);
        bool full;
    };
    const Case cases[] = {
        {"nothing", [](CPlayer&) {}, false},
        {"injury weeks", [](CPlayer& p) { p.injury.weeksLeft = 2; }, true},
        {"training", [](CPlayer& p) { p.trainingFlag = 1; }, true},
        {"transfer countdown", [](CPlayer& p) { p.transferCountdown = 1; }, true},
        {"nationalisation offer", [](CPlayer& p) { p.byteA = kNationalisationPending; }, true},
        {"weekly ban", [](CPlayer& p) { p.weeklyBans.AddNew()->weeks = 2; }, true},
        {"call-up", [](CPlayer& p) { p.SetCallUp(new CCallUp{CGameDate(1, 6, 2000), 1}); }, true},
        {"byteA below the offer bit", [](CPlayer& p) { p.byteA = kNationalisationPending - 1; }, false},
        {"an injury over",
         [](CPlayer& p) {
             p.injury.weeksTotal = 3;
             p.injury.type = 17;
             p.injury.treatment = 10;
         },
         false},
        {"approach and attributes",
         [](CPlayer& p) {
             p.approachFlags = 0xFF;
             p.attributes[0] = 99;
         },
         false},
    };
    const CGameDate saved = gCurrentDate;
    // The date is fixed so that the call-up of 1 June lies ahead whenever the test is run.
    gCurrentDate = CGameDate(1, 3, 2000);
    for (const Case& c : cases) {
        CPlayer p;
        p.fitness = 70;
        c.set(p);
        EXPECT_EQ(p.WeeklyUpdate(), c.full) << c.what;
        // Last week's fitness is recorded on the short path as well, so it must be stored before
        // the update decides to stop.
        EXPECT_EQ(p.fitnessLastWeek, 70) << c.what;
    }
    gCurrentDate = saved;
}

TEST(PlayerStatus, SecondNationalityThatTheRuleAcceptsIsNoForeigner)
{
    ForeignRule league(1000);
    struct Case {
        uint8_t nationality, second;
        bool foreign;
    };
    // One accepted nationality is enough, in either place: 22 with 45 and 45 with 22 are both no
    // foreigners. A second nationality of 0 means none and does not help 22.
    const Case cases[] = {{30, 0, false}, {22, 0, true}, {22, 45, false}, {22, 24, true}, {45, 22, false}};
    for (const Case& c : cases) {
        CPlayer p;
        p.nationality = c.nationality;
        p.secondNationality = c.second;
        EXPECT_EQ(p.IsForeignerFor(league), c.foreign) << int(c.nationality) << " " << int(c.second);
    }
}

TEST(PlayerStatus, StatusShowsAnInjuryFirstThenADueCallUp)
{
    const CGameDate saved = gCurrentDate;
    gCurrentDate = CGameDate(10, 3, 2000);
    CPlayer p;
    p.status = StatusYellowCard;
    p.statusCount = 1;
    EXPECT_EQ(p.GetStatus(), StatusYellowCard);
    p.SetCallUp(new CCallUp{CGameDate(14, 3, 2000), 1});
    EXPECT_EQ(p.GetStatus(), StatusNationalTeam);
    // The count of a call-up is the days until it: from 10 to 14 March gives 4.
    EXPECT_EQ(p.GetStatusCount(), 4u);
    p.injury.weeksLeft = 3;
    // The injury hides the call-up, and the count now gives its 3 weeks instead of days.
    EXPECT_EQ(p.GetStatus(), StatusInjured);
    EXPECT_EQ(p.GetStatusCount(), 3u);
    p.injury.weeksLeft = 0;
    p.SetCallUp(new CCallUp{CGameDate(18, 3, 2000), 1}); // eight days away
    // With the injury over and the new call-up too far off, the yellow card shows again. It was
    // hidden all along, not overwritten.
    EXPECT_EQ(p.GetStatus(), StatusYellowCard);
    gCurrentDate = saved;
}

} // namespace
