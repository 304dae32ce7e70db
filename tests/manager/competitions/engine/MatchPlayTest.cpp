#include <gtest/gtest.h>

#include "ScriptedRand.h"

#include <cstring>
#include <deque>
#include <functional>
#include <vector>

#include "TestCompetition.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchPlayTables.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/Player.h"
#include "manager/database/Stadium.h"
#include "manager/database/Team.h"
#include "platform/Random.h"

namespace {

// Two computer clubs (ids 1 and 2) with full line-ups, and grounds 1 and 2.
class MatchPlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameConfig();
        gRegistry->DestroyAll();
        gTeamTable.records = new CTeam[2];
        gTeamTable.records[0].Reset(1);
        gTeamTable.records[1].Reset(2);
        gTeamTable.count = 2;
        AddStadium(1, 40000, 0);
        AddStadium(2, 25000, 40);
        for (int side = 0; side < 2; ++side)
            for (int slot = 1; slot <= 11; ++slot)
                AddPlayer(gTeamTable.records[side], static_cast<uint8_t>(slot));
        gCurrentDate = CGameDate(15, 1, 1999);
    }

    void TearDown() override
    {
        for (uint32_t i = 0; i < gTeamTable.count; ++i)
            gTeamTable.records[i].squad.RemoveAll();
        delete[] gTeamTable.records;
        gTeamTable.records = nullptr;
        gTeamTable.count = 0;
        gStadiumTable.stadia.RemoveAll();
        gRegistry->DestroyAll();
        gMatchPlayHooks = CMatchPlayHooks{};
        gCurrentMatch = nullptr;
        *gCurrentCompetitionId = kNoCompetition;
        ResetGameConfig();
    }

    void AddStadium(uint32_t id, uint32_t capacity, int8_t latitude)
    {
        CStadium* s = gStadiumTable.stadia.AddNew();
        s->id = id;
        s->capacity = capacity;
        s->latitude = latitude;
    }

    void AddPlayer(CTeam& team, uint8_t slot)
    {
        CPlayer& p = players.emplace_back();
        p.id = team.id * 100 + slot;
        p.teamId = static_cast<uint16_t>(team.id);
        p.lineupSlot = slot;
        p.positionGroup = slot == 1 ? 0 : (slot <= 5 ? 1 : (slot <= 9 ? 2 : 3));
        p.currentPosition = static_cast<uint8_t>(slot - 1);
        for (uint8_t& a : p.attributes)
            a = 70;
        p.fitness = 90;
        team.squad.Add(&p);
    }

    CMatchRecord Fixture(uint16_t venue = 1)
    {
        CMatchRecord r;
        r.homeTeam = 1;
        r.awayTeam = 2;
        r.venue = venue;
        return r;
    }

    std::deque<CPlayer> players;
};

TEST_F(MatchPlay, LatitudeZeroInJanuaryIsColdAndUsuallySnowy)
{
    CMatchRecord r = Fixture(1);
    r.viewing = true;
    // rand() % 3 = 2 for the temperature, then R(100) = 10 (snow) and 30 (it snows).
    plat::SetRandState(StateWhere([] { return plat::Rand() % 3 == 2 && RandomBelow(100) == 10 && RandomBelow(100) == 30; }));
    r.DecideWeather();
    EXPECT_EQ(r.temperature, 2);
    EXPECT_EQ(r.pitch, 4);
    EXPECT_EQ(r.snow, 100);
    EXPECT_EQ(r.rain, 0);
    EXPECT_TRUE(r.night); // 50 x 90 / 90 = 50 > 30

    plat::SetRandState(StateWhere([] { return plat::Rand() % 3 == 0 && RandomBelow(100) == 85 && RandomBelow(100) == 59; }));
    r.DecideWeather();
    EXPECT_EQ(r.temperature, 0);
    EXPECT_EQ(r.pitch, 2);
    EXPECT_EQ(r.rain, 100);
    EXPECT_EQ(r.snow, 0);
}

struct JulyCase {
    uint32_t r;
    int pitch;
};

class LatitudeFortyInJuly : public MatchPlay, public ::testing::WithParamInterface<JulyCase> {};

TEST_P(LatitudeFortyInJuly, NormalOrDryNeverWet)
{
    gCurrentDate = CGameDate(10, 7, 1999);
    CMatchRecord r = Fixture(2);
    r.viewing = true;
    plat::SetRandState(StateWhere([] { return RandomBelow(100) == GetParam().r; }));
    r.DecideWeather();
    EXPECT_EQ(r.temperature, 32);
    EXPECT_EQ(r.pitch, GetParam().pitch);
    EXPECT_EQ(r.rain, 0);
    EXPECT_EQ(r.snow, 0);
    EXPECT_FALSE(r.night); // 40 x 40 / 90 = 17
}

INSTANTIATE_TEST_SUITE_P(Draws, LatitudeFortyInJuly,
                         ::testing::Values(JulyCase{0, 1}, JulyCase{74, 1}, JulyCase{75, 0}, JulyCase{99, 0}));

TEST_F(MatchPlay, NightFollowsLatitudeAndMonthUnlessForced)
{
    CMatchRecord r = Fixture(1);
    r.viewing = true;
    gCurrentDate = CGameDate(20, 6, 1999);
    r.DecideWeather();
    EXPECT_FALSE(r.night); // 50 x 40 / 90 = 22
    r.nightOverride = 1;
    r.DecideWeather();
    EXPECT_TRUE(r.night);
    gCurrentDate = CGameDate(20, 1, 1999);
    r.nightOverride = 0;
    r.DecideWeather();
    EXPECT_FALSE(r.night);
}

TEST_F(MatchPlay, ComputerClubsUnwatchedKeepTheirWeather)
{
    CMatchRecord r = Fixture(1);
    r.temperature = 21;
    r.pitch = 3;
    r.night = true;
    const uint32_t before = plat::GetRandState();
    r.DecideWeather();
    EXPECT_EQ(r.snow, 0);
    EXPECT_EQ(r.rain, 0);
    EXPECT_EQ(r.temperature, 21);
    EXPECT_EQ(r.pitch, 3);
    EXPECT_TRUE(r.night);
    EXPECT_EQ(plat::GetRandState(), before);
}

TEST_F(MatchPlay, ComputerGateFillsThreeQuartersAtOneThousand)
{
    CMatchRecord r = Fixture(1);
    r.ComputeGate(7, -1, -1, -1);
    EXPECT_EQ(r.capacity, 40000);
    EXPECT_EQ(r.occupancy, 75);
    EXPECT_EQ(r.ticketPrice, 1000);
    EXPECT_EQ(r.receipts, 30000000);
    EXPECT_EQ(r.homeShare, 50);
    EXPECT_EQ(r.awayShare, 50);
    EXPECT_EQ(r.gateParameter1, 7);
    r.SetTicketPrice(2000);
    EXPECT_EQ(r.receipts, 60000000);
}

// The gate only asks whether a club is human-managed; a stand-in pointer says
// so for the length of one test and is taken back before the team goes.
class HumanHomeGate : public MatchPlay {
protected:
    void SetUp() override
    {
        MatchPlay::SetUp();
        static char standIn;
        gTeamTable.records[0].humanClub = reinterpret_cast<CHumanClub*>(&standIn);
        gTeamTable.records[0].valueK = 1500;
    }
    void TearDown() override
    {
        gTeamTable.records[0].humanClub = nullptr;
        MatchPlay::TearDown();
    }
};

TEST_F(HumanHomeGate, SimpleGateCountsTheCappedDemand)
{
    CMatchRecord r = Fixture(1);
    *gCurrentCompetitionId = 1005; // counted capacity at most 15000
    r.ComputeGate(0, -1, -1, -1);
    EXPECT_EQ(r.capacity, 40000);
    EXPECT_EQ(r.occupancy, 15000 * kGateDemand[0][0][1] / 100 * 100 / 40000);
    EXPECT_EQ(r.ticketPrice, 1500);
    EXPECT_EQ(r.receipts, 40000 * r.occupancy / 100 * 1500);
    EXPECT_EQ(r.homeShare, 100);
    EXPECT_EQ(r.awayShare, 0);

    r.ComputeGate(0, 30, 80, 120);
    EXPECT_EQ(r.occupancy, 100);
    EXPECT_EQ(r.homeShare, 30);
    EXPECT_EQ(r.awayShare, 80);
}

TEST_F(HumanHomeGate, EmptyOrUnknownGround)
{
    CMatchRecord r = Fixture(1);
    gStadiumTable.stadia.items[0].capacity = 0;
    r.ComputeGate(0, -1, -1, -1);
    EXPECT_EQ(r.occupancy, 1);
    EXPECT_EQ(r.receipts, 0);

    gStadiumTable.stadia.RemoveAll();
    r.ComputeGate(0, -1, -1, -1);
    EXPECT_EQ(r.capacity, 25000);
    EXPECT_EQ(r.occupancy, kGateDemand[0][0][1]);

    CMatchRecord neutral = Fixture(kNeutralVenue);
    neutral.ComputeGate(0, -1, -1, -1);
    EXPECT_EQ(neutral.ticketPrice, 3000);
    EXPECT_EQ(neutral.homeShare, 50);
}

TEST_F(MatchPlay, GateDemandTableAndLeagueAdjustments)
{
    CMatchRecord r = Fixture(1);
    gTeamTable.records[0].clubLevel = 0;
    gTeamTable.records[1].clubLevel = 12; // counts as 9
    EXPECT_EQ(r.GetGateDemand(0), 50);
    EXPECT_EQ(r.GetGateDemand(4), 22);
    gTeamTable.records[1].clubLevel = 0;
    EXPECT_EQ(r.GetGateDemand(3), 95);
    EXPECT_EQ(PriceBand(1499), 0);
    EXPECT_EQ(PriceBand(1500), 1);
    EXPECT_EQ(PriceBand(3999), 3);
    EXPECT_EQ(PriceBand(4000), 4);

    // A league past its thirteenth matchday adjusts by level and position.
    auto* league = new CTestCompetition(1003);
    league->teams = {1, 2};
    for (int m = 0; m < 20; ++m)
        league->matchdayDates.push_back(CGameDate(1, 8, 1998).AddDays(7 * m));
    gRegistry->Adopt(league);
    *gCurrentCompetitionId = 1003;
    gCurrentDate = CGameDate(1, 3, 1999);
    gTeamTable.records[0].clubLevel = 3;
    gTeamTable.records[1].clubLevel = 3;
    EXPECT_EQ(r.GetGateDemand(4), std::min(100, kGateDemand[3][3][4] + 30 + 25));
    gCurrentDate = CGameDate(1, 9, 1998); // before the fourteenth matchday
    EXPECT_EQ(r.GetGateDemand(4), kGateDemand[3][3][4]);
}

TEST_F(MatchPlay, PrepareModeSetsContextAndClearsTheResult)
{
    CMatchRecord r = Fixture(1);
    r.homeGoals = 4;
    r.played = true;
    r.bookings.Add(CMatchIncident{1, 3, 1, 101});
    gMatchContext = kContextLeague;
    r.Play(true, true);
    EXPECT_EQ(r.contextBits, kContextLeague);
    EXPECT_EQ(gMatchContext, 0u);
    EXPECT_EQ(r.homeGoals, 0);
    EXPECT_FALSE(r.played);
    EXPECT_EQ(r.bookings.count, 0);
    EXPECT_EQ(gCurrentMatch, &r);
}

TEST_F(MatchPlay, MissingClubMarksThePlayedFlagOnly)
{
    CMatchRecord r = Fixture(1);
    r.awayTeam = 77;
    r.Play(true, false);
    EXPECT_TRUE(r.played);
    EXPECT_EQ(r.GetEventCount(), 0);
    EXPECT_EQ(r.snow, -1);
}

std::vector<int> gHookLog;

TEST_F(MatchPlay, PlayedMatchUpdatesClubsAndLeavesTheTimeline)
{
    gMatchPlayHooks.prepareMatch = [](CTeam* t) { gHookLog.push_back(static_cast<int>(t->id)); };
    gMatchPlayHooks.afterMatch = [](CTeam* t) { gHookLog.push_back(-static_cast<int>(t->id)); };
    gHookLog.clear();
    CMatchRecord r = Fixture(1);
    plat::SRand(42);
    r.Play(true, false);

    EXPECT_TRUE(r.played);
    EXPECT_EQ(r.GetEventCount(), r.homeGoals + r.awayGoals);
    EXPECT_EQ(r.homeStats.count, 0); // emptied once the updates are done
    EXPECT_EQ(r.bookings.count, 0);
    EXPECT_EQ(gTeamTable.records[0].matchMinutes, 90u);
    EXPECT_EQ(gTeamTable.records[1].matchMinutes, 90u);
    EXPECT_EQ(r.capacity, 40000);
    EXPECT_EQ(gHookLog, (std::vector<int>{2, 1, -1, -2})); // a computer visitor prepares first
    EXPECT_NE(r.manOfTheMatch, 0);
    EXPECT_EQ(gMatchContext, 0u);
}

TEST_F(MatchPlay, SameSeedSameMatchByteForByte)
{
    const auto play = [this](uint32_t seed) {
        for (uint32_t i = 0; i < gTeamTable.count; ++i)
            gTeamTable.records[i].matchMinutes = 0;
        CMatchRecord r = Fixture(1);
        r.decidingMatch = true;
        r.extraTimeAllowed = true;
        plat::SRand(seed);
        r.Play(false, false);
        std::vector<uint8_t> bytes;
        for (int i = 0; i < r.GetEventCount(); ++i) {
            const CMatchEvent e = r.GetEvent(i);
            bytes.insert(bytes.end(), {static_cast<uint8_t>(e.scorer), static_cast<uint8_t>(e.period), e.minute});
        }
        bytes.insert(bytes.end(), {r.homeGoals, r.awayGoals, r.extraTimeHome, r.shootoutHome, r.shootoutAway,
                                   static_cast<uint8_t>(r.manOfTheMatch), static_cast<uint8_t>(r.pitch)});
        return bytes;
    };
    for (uint32_t seed : {3u, 99u, 2024u})
        EXPECT_EQ(play(seed), play(seed)) << seed;
}

TEST_F(MatchPlay, ManOfTheMatchPrefersScoreThenGoalsThenTheAwayWinner)
{
    CMatchRecord r = Fixture(1);
    const auto entry = [](uint16_t id, int actions, int goals) {
        CPlayerMatchStats e = {};
        e.playerId = id;
        e.counters[kStatMinutes] = 90;
        e.counters[kStatActions] = actions;
        e.counters[kStatGoals] = goals;
        return e;
    };
    r.homeStats.Add(entry(101, 10, 0));
    r.homeStats.Add(entry(102, 30, 1));
    r.awayStats.Add(entry(201, 30, 1));
    r.awayStats.Add(entry(202, 10, 3));
    r.homeGoals = 1;
    r.awayGoals = 4;
    r.ChooseManOfTheMatch();
    EXPECT_EQ(r.manOfTheMatch, 202); // 10 x 3 goals outweighs the actions
    EXPECT_EQ(r.secondPick, 102);
    EXPECT_EQ(r.thirdPick, 202); // a hat-trick makes the away star

    r.awayStats.items[1].counters[kStatDismissals] = 1;
    r.awayStats.items[1].counters[kStatStraightRed] = 1;
    r.ChooseManOfTheMatch();
    EXPECT_EQ(r.manOfTheMatch, 201); // level with 102; the away side won
    EXPECT_EQ(r.thirdPick, 201);
}

} // namespace

namespace {

// A league with one fixture on its first date, driven by the registry.
class OneFixtureLeague : public CTestCompetition {
public:
    OneFixtureLeague() : CTestCompetition(1003, "Premier League")
    {
        match.homeTeam = 1;
        match.awayTeam = 2;
        match.venue = 1;
    }
    bool PlayDay(const CGameDate* d, bool prepareOnly) override
    {
        if (!(*d == first))
            return false;
        gMatchContext = kContextLeague;
        match.Play(true, prepareOnly);
        return true;
    }
    CMatchRecord match;
};

uint32_t gPressCompetition = 0;

TEST_F(MatchPlay, RegistryPreparesThenPlaysTheDaysFixtures)
{
    auto* league = new OneFixtureLeague;
    gRegistry->Adopt(league);
    gMatchPlayHooks.pressEvent = [](uint32_t competition, int, uint16_t, uint16_t, int, int, int, int) {
        gPressCompetition = competition;
    };
    plat::SRand(11);
    const CGameDate day = league->first;
    const CGameDate other(2, 8, 1999);
    EXPECT_FALSE(gRegistry->PrepareDay(&other));

    EXPECT_TRUE(gRegistry->PrepareDay(&day));
    EXPECT_FALSE(league->match.played);
    EXPECT_EQ(league->match.contextBits, kContextLeague);

    EXPECT_TRUE(gRegistry->PlayDay(&day));
    EXPECT_TRUE(league->match.played);
    EXPECT_EQ(gPressCompetition, 1003u);
    EXPECT_EQ(gCurrentCompetition, nullptr);
    EXPECT_EQ(gTeamTable.records[0].matchMinutes, 90u);
}

} // namespace
