// A human club's staff posts as the staff screens change them: the sacked
// holder's pay for the rest of the season, what goes with him, and the job
// market's list closing up over a signed candidate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClubFixture.h"
#include "manager/club/PlayerSearch.h"
#include "manager/club/Staff.h"
#include "manager/database/Player.h"

namespace {

class StaffPosts : public ::testing::Test, public HumanTeamFixture {
protected:
    CEmployee* Member(uint8_t kind, uint8_t level, uint16_t wage)
    {
        auto* e = new CEmployee;
        e->kind = kind;
        e->level = level;
        e->wage = wage;
        e->SetName("Member");
        return e;
    }
};

TEST_F(StaffPosts, SackingPaysTheRestOfTheSeasonAsAStaffSalary)
{
    struct Case {
        uint32_t week;
        float paid;
    };
    // 43 units: 8,600,000 a year; week 51 leaves one fifty-second of it.
    const Case cases[] = {{0, 8600000.0f}, {26, 4300000.0f}, {51, 165384.62f}};
    for (const Case& c : cases) {
        gWeekCounter = c.week;
        team.SetEmployee(kJobGroundsman, Member(kJobGroundsman, 4, 43));
        const float before = week().staffSalaries;
        const uint32_t payments = week().counters[kCountStaffSalaries];
        const double cash = team.cash;
        team.SackEmployee(kJobGroundsman);
        EXPECT_EQ(team.GetEmployee(kJobGroundsman), nullptr);
        EXPECT_FLOAT_EQ(week().staffSalaries - before, c.paid) << c.week;
        EXPECT_EQ(week().counters[kCountStaffSalaries], payments + 1);
        EXPECT_NEAR(cash - team.cash, c.paid, 0.05) << c.week;
    }
    // An empty post: nothing to pay.
    const float before = week().staffSalaries;
    team.SackEmployee(kJobGroundsman);
    EXPECT_EQ(week().staffSalaries, before);
}

TEST_F(StaffPosts, TheSackedScoutTakesHisSearchAndWatchListWithHim)
{
    team.SetEmployee(kJobScout, Member(kJobScout, 9, 10));
    EXPECT_EQ(club().scoutList.count, 15);
    club().SetScoutSearch(new CScoutSearch);
    team.SackEmployee(kJobScout);
    EXPECT_EQ(club().scoutList.count, 0);
    EXPECT_EQ(club().scoutSearch, nullptr);
    // A computer club takes no member.
    CTeam other(78);
    other.SetEmployee(kJobScout, Member(kJobScout, 2, 3));
    EXPECT_EQ(other.GetEmployee(kJobScout), nullptr);
}

TEST_F(StaffPosts, ASignedCandidateLeavesTheMarketAndTheOthersMoveUp)
{
    gStaffMarket.Refresh(2);
    CLista<CEmployee>& scouts = gStaffMarket.jobs.items[kJobScout];
    ASSERT_EQ(scouts.count, 4);
    std::vector<std::string> names;
    for (int i = 0; i < scouts.count; ++i)
        names.emplace_back(scouts.items[i].name);
    gStaffMarket.RemoveCandidate(kJobScout, 1);
    ASSERT_EQ(scouts.count, 3);
    EXPECT_EQ(std::string(scouts.items[0].name), names[0]);
    EXPECT_EQ(std::string(scouts.items[1].name), names[2]);
    EXPECT_EQ(std::string(scouts.items[2].name), names[3]);
    // Out of range: nothing.
    gStaffMarket.RemoveCandidate(kJobScout, 3);
    gStaffMarket.RemoveCandidate(11, 0);
    EXPECT_EQ(scouts.count, 3);
    gStaffMarket.Free();
}

} // namespace
