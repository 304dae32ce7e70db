/*
 * Tests what a human-managed club does with messages, staff, match counts and its Saturday costs.
 * PostMessage looks up the message's template and from its sender, kind and level decides whether
 * to drop the message or which inbox gets it. Staff matter beyond their post: a missing doctor
 * sends his mail to the assistant, and the scout's level sets the length of the watch list.
 * ProcessWeek books tax and stadium costs in the ledger and in cash together, and may file a
 * warning.
 */
#include <gtest/gtest.h>

#include "ClubFixture.h"
#include "manager/database/Stadium.h"
#include "platform/Random.h"

namespace {

class HumanClubFiling : public ::testing::Test, public HumanTeamFixture {
protected:
    void SetUp() override
    {
        // {id, sender, kind, level}
        LoadTemplates({{1000, 1, 0, 0}, {1001, 3, 0, 3}, {1002, 3, 0, 4}, {1003, 8, 3, 0}, {1004, 200, 0, 0}});
    }
    uint32_t InboxCount(uint32_t category) { return static_cast<uint32_t>(club().inboxes[category].messages.count); }
};

// With the fixture's setting level 3 passes and level 4 is dropped. Once the setting is 5, 4 < 5
// holds and the same message is filed.
TEST_F(HumanClubFiling, InformationLevelMustBeBelowTheInfoLevel)
{
    team.PostMessage(CManagerMessage(1001));
    team.PostMessage(CManagerMessage(1002));
    ASSERT_EQ(InboxCount(3), 1u);
    EXPECT_EQ(club().inboxes[3].messages.items[0].id, 1001u);
    optInfoLevel = 5;
    team.PostMessage(CManagerMessage(1002));
    EXPECT_EQ(InboxCount(3), 2u);
}

TEST_F(HumanClubFiling, DoctorsMessageWithoutADoctorGoesToTheAssistant)
{
    team.PostMessage(CManagerMessage(1000));
    EXPECT_EQ(InboxCount(1), 0u);
    EXPECT_EQ(InboxCount(8), 1u);
    // The club takes over the new employee; the test doesn't delete it. From then on the doctor's
    // inbox gets his messages.
    club().SetEmployee(kJobDoctor, new CEmployee);
    team.PostMessage(CManagerMessage(1000));
    EXPECT_EQ(InboxCount(1), 1u);
}

TEST_F(HumanClubFiling, DroppedOrRedirectedMessages)
{
    team.PostMessage(CManagerMessage(4321)); // no template
    optAssistMarket = 1;
    team.PostMessage(CManagerMessage(1003)); // kind 3
    EXPECT_EQ(club().inboxes.Count(), 0u);
    // Sender 200 has no inbox of its own. The message isn't lost, and the sender isn't used as an
    // index: it goes to inbox 8.
    team.PostMessage(CManagerMessage(1004)); // a sender past the nine inboxes
    EXPECT_EQ(InboxCount(8), 1u);
}

TEST_F(HumanClubFiling, ComputerClubsGetNoMessages)
{
    CTeam computer(5);
    computer.PostMessage(CManagerMessage(1001));
    EXPECT_EQ(computer.humanClub, nullptr);
}

TEST(HumanClubStaff, InitialStaffOfALevelNineClub)
{
    HumanTeamFixture f;
    // Staff are hired when a human takes over, so the fixture's club is given up first and the
    // options and level are set before the takeover.
    f.team.SetHumanManaged(kComputerManaged);
    optInitialStaff = 1;
    f.team.clubLevel = 9;
    plat::SRand(1);
    f.team.SetHumanManaged(0);
    // Level 2: one coach, the chief scout and the six other posts.
    EXPECT_EQ(f.club().CountEmployees(), 8u);
    // Which of the four coaching jobs is filled isn't fixed, so the test counts them instead of
    // naming one.
    uint32_t coaches = 0;
    for (uint32_t job = 0; job < 4; ++job)
        coaches += f.club().staff[job] != nullptr;
    EXPECT_EQ(coaches, 1u);
    EXPECT_EQ(f.club().staff[kJobChiefScout]->level, 2u);
}

TEST(HumanClubStaff, ScoutLevelSizesTheWatchList)
{
    HumanTeamFixture f;
    struct Case {
        uint32_t level;
        int entries;
    };
    // The level must be set before SetEmployee, which sizes the list. The second scout replaces
    // the first, so the list also has to shrink, from 15 entries to 6.
    for (const Case c : {Case{9, 15}, Case{3, 6}}) {
        CEmployee* scout = new CEmployee;
        scout->level = c.level;
        f.club().SetEmployee(kJobScout, scout);
        EXPECT_EQ(f.club().scoutList.count, c.entries) << c.level;
    }
}

TEST(HumanClubCounts, CompetitionMatchCountsStaySortedById)
{
    HumanTeamFixture f;
    // The ids arrive unsorted and repeated. Each gets one entry, placed by id, and 3001 is counted
    // three times.
    for (uint32_t id : {3001u, 1003u, 3001u, 5000u, 1003u, 3001u})
        f.club().CountCompetitionMatch(id);
    ASSERT_EQ(f.club().competitionCounts.count, 3);
    EXPECT_EQ(f.club().competitionCounts.items[0].competitionId, 1003u);
    EXPECT_EQ(f.club().competitionCounts.items[2].competitionId, 5000u);
    EXPECT_EQ(f.club().GetCompetitionCount(3001), 3u);
    EXPECT_EQ(f.club().GetCompetitionCount(3000), 0u);
}

} // namespace

namespace {

TEST(HumanClubSaturday, TaxAndRunningCostsByLevelCapacityAndHomeMatches)
{
    struct Case {
        uint32_t level;
        uint32_t capacity;
        uint8_t homeMatches;
        float running;
    };
    // The first and third rows come to 50 a seat and the last to 42. The second, with a home match
    // in the week, comes to 84.
    const Case cases[] = {
        {0, 30000, 0, 1500000}, {5, 50000, 1, 4200000}, {5, 40000, 0, 2000000}, {8, 25000, 0, 1050000},
    };
    for (const Case& c : cases) {
        HumanTeamFixture f;
        CStadium stadium{};
        stadium.capacity = c.capacity;
        f.team.stadium = &stadium;
        f.team.clubLevel = c.level;
        f.club().homeMatchesThisWeek = c.homeMatches;
        f.club().ProcessWeek(f.team);
        EXPECT_EQ(f.week().tax, 10000.0f);
        EXPECT_EQ(f.week().stadiumRunningCosts, c.running) << c.level << " " << c.capacity;
        // Tax is worked out before the running costs come off: the first row ends at 1,000,000 -
        // 10,000 - 1,500,000 = -510,000 and still pays its 10,000.
        EXPECT_EQ(f.team.cash, 1000000.0 - 10000 - c.running);
        EXPECT_EQ(f.week().balance, f.team.cash);
        // The stadium is a local that is destroyed before the fixture, so the team must not keep
        // the pointer.
        f.team.stadium = nullptr;
    }
}

TEST(HumanClubSaturday, NoTaxOnANegativeBalanceAndAFallWarning)
{
    HumanTeamFixture f;
    LoadTemplates({{1060, 3, 0, 0}});
    gWeekCounter = 7;
    // Ledger 2 lies five weeks before week 7. Its 4,000,000 against -5 now is the fall that files
    // message 1060.
    f.club().ledgers[2].balance = 4000000;
    f.team.SetCash(-5);
    f.club().ProcessWeek(f.team);
    EXPECT_EQ(f.week().tax, 0.0f);
    ASSERT_EQ(f.club().inboxes[3].messages.count, 1);
    EXPECT_EQ(f.club().inboxes[3].messages.items[0].id, 1060u);
}

} // namespace
