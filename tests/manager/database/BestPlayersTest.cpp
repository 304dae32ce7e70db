#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

#include "manager/database/Player.h"
#include "manager/database/Team.h"

namespace {

struct Squad {
    std::deque<CPlayer> players;
    CTeam team{77};

    // id, group, current position, sub-role, goals (counter 3) and the four main attributes.
    CPlayer& Add(uint32_t id, uint8_t group, uint8_t position, uint8_t subRole, uint32_t goals, uint8_t attribute = 50)
    {
        CPlayer& p = players.emplace_back();
        p.id = id;
        p.positionGroup = group;
        p.currentPosition = position;
        p.extraByte = subRole;
        p.seasonStats.counters[3] = goals;
        for (int a = 0; a < 4; ++a)
            p.attributes[a] = attribute;
        team.squad.Add(&p);
        return p;
    }
};

} // namespace

TEST(SeasonScore, FollowsThePositionGroup)
{
    CPlayer p;
    uint32_t* c = p.seasonStats.counters;
    c[0] = 30;
    c[3] = 2;
    c[4] = 3;
    c[7] = 5;
    c[9] = 7;
    c[11] = 4;
    c[14] = 10;
    const uint32_t expected[] = {
        30 + 2 * 4 + 200 - 10,          // goalkeeper, no league to concede in
        5 * 3 + 4 * (2 + 2 * (7 + 5)),  // defender
        6 * 7 + 4 * (2 + 2 * 5) + 10 * 3, // midfielder
        4 * 2 + 10 * 3,                 // forward
    };
    for (uint8_t g = 0; g < 4; ++g) {
        p.positionGroup = g;
        EXPECT_EQ(p.GetSeasonScore(), expected[g]) << int(g);
    }
    p.injuryCounter = 2;
    EXPECT_EQ(p.GetSeasonScore(), 0u);
    p.injuryCounter = 1;
    p.positionGroup = 0;
    c[14] = 500;
    EXPECT_EQ(p.GetSeasonScore(), 0u); // never below zero
}

TEST(BestPlayers, DefendersByPositionThenScoreThenAttributes)
{
    Squad s;
    s.Add(1, 1, 4, 0, 1);
    s.Add(2, 1, 5, 0, 3);     // best of 4/5/15
    s.Add(3, 1, 6, 0, 9);     // only the second pick takes position 6
    s.Add(4, 1, 15, 0, 3, 60); // ties 2 on score, wins on attributes
    s.Add(5, 2, 4, 0, 50);     // a midfielder never counts
    EXPECT_EQ(s.team.PickBestDefenderA(), 4u);
    EXPECT_EQ(s.team.PickBestDefenderB(), 3u);
}

TEST(BestPlayers, FullTieKeepsTheFirstMet)
{
    Squad s;
    s.Add(8, 3, 0, 0, 2);
    s.Add(9, 3, 0, 0, 2);
    EXPECT_EQ(s.team.PickBestForwardKey(), 8u);
    EXPECT_EQ(s.team.PickBestForward(), 9u);
}

TEST(BestPlayers, MidfieldPicksFollowTheSubRoles)
{
    const struct {
        std::initializer_list<uint8_t> roles; // of players 1.., goals rising with the id
        uint32_t key, b, a;
    } cases[] = {
        {{0, 1, 2, 0}, 2, 4, 3},  // key by role 1; B the best role 0; A the rest
        {{0, 2, 2, 0}, 3, 4, 2},  // no role 1: key the best role 2
        {{0, 0, 0}, 3, 2, 1},     // no roles: key anyone; B role 0 beside it
        {{1, 2}, 1, 2, 0},        // no role 0 left: B takes role 2; nobody left for A
        {{1}, 1, 0, 0},
        {{}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Squad s;
        uint32_t id = 1;
        for (uint8_t role : c.roles) {
            s.Add(id, 2, 0, role, id);
            ++id;
        }
        EXPECT_EQ(s.team.PickBestMidfielderKey(), c.key);
        EXPECT_EQ(s.team.PickBestMidfielderB(), c.b);
        EXPECT_EQ(s.team.PickBestMidfielderA(), c.a);
    }
}

TEST(BestPlayers, ForwardKeyFallsBackToAnyForward)
{
    Squad s;
    s.Add(1, 3, 0, 0, 5);
    s.Add(2, 3, 0, 2, 1);
    s.Add(3, 3, 0, 0, 9);
    EXPECT_EQ(s.team.PickBestForwardKey(), 2u); // role 2 before a better role-0 forward
    EXPECT_EQ(s.team.PickBestForward(), 3u);
    s.players[1].extraByte = 0;
    EXPECT_EQ(s.team.PickBestForwardKey(), 3u);
    EXPECT_EQ(s.team.PickBestForward(), 1u);
}

TEST(BestPlayers, NthBestRanksTheWholeGroupOnce)
{
    Squad s;
    s.Add(1, 1, 4, 0, 2);
    s.Add(2, 1, 4, 0, 7);
    s.Add(3, 1, 4, 0, 2, 60); // ties 1 on score, wins on attributes
    s.Add(4, 2, 4, 0, 99);    // another group
    s.Add(5, 1, 4, 0, 2);     // full tie with 1: after it
    const uint32_t order[] = {2, 3, 1, 5, 0};
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(s.team.PickNthBest(1, n), order[n]) << n;
}
