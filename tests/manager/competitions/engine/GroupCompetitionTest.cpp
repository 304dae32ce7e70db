/*
 * Checks how a competition made of groups combines what its groups answer: some calls go to each
 * group in turn, some to the group a team plays in, and rule questions to the first group.
 * CPhaseGroup is a scripted group whose public fields set its answers and record the calls it
 * gets. CTwoGroups holds two of them, with three and two teams, so that numbering across groups
 * can be told from numbering within one. CNoGroups gives the answers for an empty competition.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestCompetition.h"
#include "manager/competitions/engine/GroupCompetition.h"

namespace {

// A group whose phase exchange finishes when told to, and which counts how
// often it is asked.
class CPhaseGroup : public CTestCompetition {
public:
    CPhaseGroup(uint32_t id, std::vector<uint16_t> clubs) : CTestCompetition(id)
    {
        teams = std::move(clubs);
    }
    // Counts the call before answering, so refusals are counted too. The token is written only on
    // success and only when the caller passed a place for it, so a waiting group leaves the
    // caller's value as it was.
    bool ExchangeParticipants(uint32_t, bool, void** token) override
    {
        ++asked;
        if (finishes && token)
            *token = result;
        return finishes;
    }
    bool SwapIn() override
    {
        ++swapIns;
        return swapAnswer;
    }
    bool PrepareDay(const CGameDate*) override { return prepareAnswer; }
    bool PlayDayMatches(const CGameDate*) override
    {
        // What a match of the group reports lands with the current competition.
        if (parent)
            parent->AppendStatus(nullptr, GetId(), 0);
        return playAnswer;
    }
    void AppendStatus(char*, uint32_t a, uint32_t) override { statuses.push_back(a); }
    int GetTeamPosition(uint16_t team) override { return team % 10; }
    int RateResult(int, int, uint16_t) override { return 40; }

    // Null by default, so a group reports nothing upwards until a test links it to its
    // competition.
    CCompetition* parent = nullptr;
    bool finishes = false;
    void* result = nullptr;
    int asked = 0;
    int swapIns = 0;
    bool swapAnswer = true;
    bool prepareAnswer = false;
    bool playAnswer = false;
    std::vector<uint32_t> statuses;
};

class CTwoGroups : public CGroupCompetition {
public:
    static constexpr uint32_t kId = 1009;
    CTwoGroups() : CGroupCompetition(kId)
    {
        a = new CPhaseGroup(1, {11, 12, 13});
        b = new CPhaseGroup(2, {21, 22});
        AddGroup(a);
        AddGroup(b);
    }
    // The groups are made with new and handed over through AddGroup, so they are released here; a
    // and b must not be used after that.
    ~CTwoGroups() override { DeleteGroups(); }
    uint16_t SetFileNumber(uint16_t) override { return 0; }
    uint16_t GetChampion() override { return 0; }
    uint16_t GetRunnerUp() override { return 0; }

    CPhaseGroup* a;
    CPhaseGroup* b;
};

class CNoGroups : public CGroupCompetition {
public:
    CNoGroups() : CGroupCompetition(1009) {}
    uint16_t SetFileNumber(uint16_t) override { return 0; }
    uint16_t GetChampion() override { return 0; }
    uint16_t GetRunnerUp() override { return 0; }
};

} // namespace

TEST(GroupCompetition, PhaseExchangeWaitsForEveryGroupThenClearsTheFlags)
{
    CTwoGroups c;
    int tokenA = 0, tokenB = 0;
    void* token = nullptr;
    c.a->finishes = true;
    c.a->result = &tokenA;
    // The first group finishes and the second doesn't, so the answer is false, but the first
    // group's token and its done flag are kept.
    EXPECT_FALSE(c.ExchangeParticipants(0, true, &token));
    EXPECT_EQ(token, &tokenA);
    EXPECT_EQ(c.phaseDone.items[0], 1);

    // The finished group is not asked again.
    c.b->finishes = true;
    c.b->result = &tokenB;
    EXPECT_TRUE(c.ExchangeParticipants(0, true, &token));
    EXPECT_EQ(c.a->asked, 1);
    EXPECT_EQ(c.b->asked, 2);
    EXPECT_EQ(token, &tokenB);
    // The flags go back to 0 once the last group has finished, so that the next phase asks both
    // groups again.
    EXPECT_EQ(c.phaseDone.items[0], 0);
    EXPECT_EQ(c.phaseDone.items[1], 0);

    CNoGroups none;
    EXPECT_TRUE(none.ExchangeParticipants(0, true, &token));
}

TEST(GroupCompetition, TeamsAndGroupsAreNumberedAcrossTheGroups)
{
    CTwoGroups c;
    EXPECT_EQ(c.GetTeamCount(), 5);
    EXPECT_EQ(c.GetGroupCount(), 2);
    // The index runs on from group to group: index 3 is past the three teams of the first group,
    // so it is team 3 - 3 = 0 of the second, 21. Index 5 is past the end and gives 0.
    struct Case { uint32_t index; uint16_t team; };
    for (const Case& k : {Case{0, 11}, Case{2, 13}, Case{3, 21}, Case{4, 22}, Case{5, 0}})
        EXPECT_EQ(c.GetTeam(k.index), k.team) << k.index;
    EXPECT_EQ(c.GetGroupTeam(1, 1), 22);
    EXPECT_EQ(c.GetGroupTeam(7, 1), 12); // no such group: the first group's own group 0
    EXPECT_EQ(c.GetGroupTeamCount(1), 2);
    EXPECT_EQ(c.FindTeamGroup(21), 1);
    EXPECT_EQ(c.FindTeamGroup(99), -1);
    EXPECT_TRUE(c.TakesPart(22));
}

TEST(GroupCompetition, TeamQuestionsGoToTheTeamsGroupOrFallBack)
{
    CTwoGroups c;
    EXPECT_EQ(c.GetTeamPosition(22), 2);
    EXPECT_EQ(c.RateResult(1, 2, 22), 40);
    struct Case { uint16_t team; int position, band, rating, rate, status; bool met; };
    // Team 99 is in neither group, so these are the competition's own fallbacks: -1 for positions,
    // band and status, 99 for the rating, 0 for the rate and false for the objectives.
    const Case absent{99, -1, -1, 99, 0, -1, false};
    EXPECT_EQ(c.GetTeamPosition(absent.team), absent.position);
    EXPECT_EQ(c.GetTeamPositionAt(absent.team, 3), absent.position);
    EXPECT_EQ(c.GetPositionBand(absent.team), absent.band);
    EXPECT_EQ(c.GetWeeklyRating(absent.team, 4), absent.rating);
    EXPECT_EQ(c.RateResult(1, 2, absent.team), absent.rate);
    EXPECT_EQ(c.GetTeamStatus(absent.team), absent.status);
    EXPECT_EQ(c.IsObjectiveMet(absent.team), absent.met);
    EXPECT_EQ(c.IsObjectiveAcceptable(absent.team), absent.met);
}

TEST(GroupCompetition, SwapInStopsAtTheFirstRefusal)
{
    CTwoGroups c;
    c.a->swapAnswer = false;
    EXPECT_FALSE(c.SwapIn());
    // The second group wasn't even asked, since the first refusal ends the walk.
    EXPECT_EQ(c.b->swapIns, 0);
    c.a->swapAnswer = true;
    EXPECT_TRUE(c.SwapIn());
    EXPECT_EQ(c.b->swapIns, 1);
    CNoGroups none;
    EXPECT_TRUE(none.SwapIn());
}

TEST(GroupCompetition, DatesSkipTheZeroDateOfAGroup)
{
    CTwoGroups c;
    // A default date means the group has none. Compared as a plain date it could win as the
    // earliest, so it must be left out; here that leaves 5 September.
    c.a->first = CGameDate();
    c.b->first = CGameDate(5, 9, 1999);
    c.a->last = CGameDate(1, 6, 2000);
    c.b->last = CGameDate();
    EXPECT_EQ(c.GetFirstDate(), CGameDate(5, 9, 1999));
    EXPECT_EQ(c.GetLastDate(), CGameDate(1, 6, 2000));
    // With two real dates the earlier one wins, though the group order stays the same.
    c.a->first = CGameDate(1, 9, 1999);
    EXPECT_EQ(c.GetFirstDate(), CGameDate(1, 9, 1999));
    CNoGroups none;
    EXPECT_EQ(none.GetFirstDate(), CGameDate());
}

TEST(GroupCompetition, PlayDayReachesEveryGroupAndRoutesStatusToTheCurrentOne)
{
    CTwoGroups c;
    const CGameDate day(4, 9, 1999);
    c.a->parent = &c;
    c.b->parent = &c;
    c.b->prepareAnswer = true;
    // One group that answers true is enough, even when it isn't the first.
    EXPECT_TRUE(c.PlayDay(&day, true));
    // Here each group reports its own id to the parent while it plays. The parent passes the
    // report to the group whose turn it is, so a must receive just 1 and b just 2.
    EXPECT_FALSE(c.PlayDay(&day, false));
    // -1 means no group is playing, and it must be restored after the day, or the later status
    // would reach the last group.
    EXPECT_EQ(c.CurrentGroup(), -1);
    EXPECT_EQ(c.a->statuses, std::vector<uint32_t>{1});
    EXPECT_EQ(c.b->statuses, std::vector<uint32_t>{2});
    c.AppendStatus(nullptr, 5, 0); // outside a day: nobody
    EXPECT_EQ(c.a->statuses.size(), 1u);
    EXPECT_EQ(c.b->statuses.size(), 1u);
}

TEST(GroupCompetition, FirstGroupAnswersRuleQuestionsWithDefaultsWithoutGroups)
{
    CNoGroups none;
    EXPECT_EQ(none.GetNonEuSigningLimit(), 6);
    EXPECT_EQ(none.GetNonEuPlayingLimit(), 3);
    EXPECT_EQ(none.GetClubLevel(50), -1);
    EXPECT_TRUE(none.IsForeignNationality(3));
    EXPECT_EQ(none.GetParameterA(), 3);
    EXPECT_EQ(none.GetParameterB(), 1);
    EXPECT_EQ(none.GetTeam(0), 0);
    EXPECT_EQ(none.GetRoundDate(0), nullptr);
    EXPECT_EQ(none.FindTeamGroup(1), -1);

    CTwoGroups c;
    c.b->booked = 0;
    // The booking goes to the first group alone and isn't spread over the others.
    c.OnBooked(nullptr);
    EXPECT_EQ(c.a->booked, 1);
    EXPECT_EQ(c.b->booked, 0);
}
