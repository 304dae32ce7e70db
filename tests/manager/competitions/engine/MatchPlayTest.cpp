/*
 * Plays matches between two computer clubs and checks the weather, the gate, the result, the
 * bookings and the choice of best player. The code under test works on global tables, the current
 * date, match and competition, and a shared random generator, so the MatchPlay fixture builds that
 * state before each test and takes it down afterwards. The derived fixtures add a human home club
 * and then a ground sold by ticket class. Tests that need given draws set the generator's state or
 * seed right before the call they check. The later tests drive the viewer or the registry instead
 * of a single record.
 */
#include <gtest/gtest.h>

#include "ScriptedRand.h"

#include <cstring>
#include <deque>
#include <functional>
#include <vector>

#include "TestCompetition.h"
#include "manager/club/StadiumWorks.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchPlayTables.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/QuickSimulation.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Stadium.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "support/TeamTableFill.h"

namespace {

// Two computer clubs (ids 1 and 2) with full line-ups, and grounds 1 and 2.
class MatchPlay : public ::testing::Test {
protected:
    // The order counts: the tables are reset first, the teams must exist before players join their
    // squads, and the date is set last. Ground 1 has latitude 0 and ground 2 latitude 40, which
    // the weather tests rely on.
    void SetUp() override
    {
        ResetGameConfig();
        gRegistry->DestroyAll();
        FillTeamTable({{1, 0, 0}, {2, 0, 0}});
        AddStadium(1, 40000, 0);
        AddStadium(2, 25000, 40);
        for (int side = 0; side < 2; ++side)
            for (int slot = 1; slot <= 11; ++slot)
                AddPlayer(gTeamTable.records[side], static_cast<uint8_t>(slot));
        gCurrentDate = CGameDate(15, 1, 1999);
    }

    // Squads and player table hold plain pointers into the players deque, which dies with the
    // fixture, so both are emptied here. The current match and competition may still point to
    // locals of the finished test and are set to null for the same reason.
    void TearDown() override
    {
        for (uint32_t i = 0; i < gTeamTable.count; ++i)
            gTeamTable.records[i].squad.RemoveAll();
        ClearTeamTable();
        gStadiumTable.stadia.RemoveAll();
        gRegistry->DestroyAll();
        gMatchPlayHooks = CMatchPlayHooks{};
        gCurrentMatch = nullptr;
        gCurrentCompetition = nullptr;
        *gCurrentCompetitionId = kNoCompetition;
        gScreenInformation = 0;
        for (int bucket = 0; bucket < 256; ++bucket)
            gPlayerTable.ResizeBucket(bucket, 0); // the fixture owns the players
        ResetGameConfig();
    }

    // Puts the line-ups in the player table, for what looks players up by id.
    void RegisterPlayers()
    {
        for (CPlayer& p : players)
            gPlayerTable.Add(&p);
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
        // The squad keeps the address of this element. A deque leaves its elements in place when
        // more are added at the end, where a vector could move them and leave the squads with
        // dangling pointers.
        CPlayer& p = players.emplace_back();
        // Club 1 gets 101 to 111 and club 2 gets 201 to 211. These also fit in one byte, which the
        // tests that pack ids into bytes depend on.
        p.id = team.id * 100 + slot;
        p.teamId = static_cast<uint16_t>(team.id);
        p.lineupSlot = slot;
        // Slot 1 is group 0, slots 2 to 5 group 1, 6 to 9 group 2, and 10 and 11 group 3: one
        // goalkeeper, then four, four and two.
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
    // Viewing matters: between two computer clubs the weather is worked out only for a watched
    // match.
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

    // The same month with other draws: 0 for the temperature, then 85, which leads to rain where
    // 10 led to snow, and 59, which still lets it fall.
    plat::SetRandState(StateWhere([] { return plat::Rand() % 3 == 0 && RandomBelow(100) == 85 && RandomBelow(100) == 59; }));
    r.DecideWeather();
    EXPECT_EQ(r.temperature, 0);
    EXPECT_EQ(r.pitch, 2);
    EXPECT_EQ(r.rain, 100);
    EXPECT_EQ(r.snow, 0);
}

struct JulyCase {
    // The value wanted from RandomBelow(100), next to the pitch that must follow from it.
    uint32_t r;
    int pitch;
};

class LatitudeFortyInJuly : public MatchPlay, public ::testing::WithParamInterface<JulyCase> {};

TEST_P(LatitudeFortyInJuly, NormalOrDryNeverWet)
{
    gCurrentDate = CGameDate(10, 7, 1999);
    CMatchRecord r = Fixture(2);
    r.viewing = true;
    // GetParam is a static member, so the lambda can call it without capturing anything. Here the
    // first draw already decides the pitch.
    plat::SetRandState(StateWhere([] { return RandomBelow(100) == GetParam().r; }));
    r.DecideWeather();
    EXPECT_EQ(r.temperature, 32);
    EXPECT_EQ(r.pitch, GetParam().pitch);
    EXPECT_EQ(r.rain, 0);
    EXPECT_EQ(r.snow, 0);
    EXPECT_FALSE(r.night); // 40 x 40 / 90 = 17
}

// 74 and 75 sit on either side of the limit: draws below 75 give pitch 1, and from 75 up pitch 0.
// The values 0 and 99 are the ends of the range.
INSTANTIATE_TEST_SUITE_P(Draws, LatitudeFortyInJuly,
                         ::testing::Values(JulyCase{0, 1}, JulyCase{74, 1}, JulyCase{75, 0}, JulyCase{99, 0}));

TEST_F(MatchPlay, NightFollowsLatitudeAndMonthUnlessForced)
{
    CMatchRecord r = Fixture(1);
    r.viewing = true;
    gCurrentDate = CGameDate(20, 6, 1999);
    r.DecideWeather();
    EXPECT_FALSE(r.night); // 50 x 40 / 90 = 22
    // Each override is tried against the month: 1 makes a June match a night one, and 0 keeps a
    // January match in daylight, which the formula would make night with 50 x 90 / 90 = 50.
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
    // The generator's state is compared before and after, because a hidden draw would change the
    // outcome of whatever is drawn next in the same season.
    const uint32_t before = plat::GetRandState();
    r.DecideWeather();
    // Snow and rain are still written, as 0, although the other values are kept.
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
    // The first argument is stored as it is, and -1 in the others asks for the computed value.
    r.ComputeGate(7, -1, -1, -1);
    EXPECT_EQ(r.capacity, 40000);
    EXPECT_EQ(r.occupancy, 75);
    EXPECT_EQ(r.ticketPrice, 1000);
    // 40000 x 75 / 100 = 30000 places at 1000 each.
    EXPECT_EQ(r.receipts, 30000000);
    EXPECT_EQ(r.homeShare, 50);
    EXPECT_EQ(r.awayShare, 50);
    EXPECT_EQ(r.gateParameter1, 7);
    // A new price works the receipts out again from the same occupancy: 30000 x 2000. The number
    // of places sold doesn't react to the price here.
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
        // This becomes the ticket price, 1500, and 1500 is the first price of band 1, hence the
        // last index 1 into kGateDemand below.
        gTeamTable.records[0].valueK = 1500;
    }
    void TearDown() override
    {
        // The pointer leads to a single char, not to a club, so it has to go before the base
        // fixture clears the team table.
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
    // The cap applies to the demand, not to the ground: 15000 is counted, but the share is taken
    // of the full 40000. A demand of 100 would give 15000 x 100 / 40000 = 37. The divisions stand
    // in the order used by the gate, since each one rounds down.
    EXPECT_EQ(r.occupancy, 15000 * kGateDemand[0][0][1] / 100 * 100 / 40000);
    EXPECT_EQ(r.ticketPrice, 1500);
    EXPECT_EQ(r.receipts, 40000 * r.occupancy / 100 * 1500);
    EXPECT_EQ(r.homeShare, 100);
    EXPECT_EQ(r.awayShare, 0);

    // Given values replace the computed ones. The two shares are taken as they are, without having
    // to add up to 100, while the 120 is cut to 100.
    r.ComputeGate(0, 30, 80, 120);
    EXPECT_EQ(r.occupancy, 100);
    EXPECT_EQ(r.homeShare, 30);
    EXPECT_EQ(r.awayShare, 80);
}

TEST_F(HumanHomeGate, EmptyOrUnknownGround)
{
    CMatchRecord r = Fixture(1);
    // With no places there is nothing to divide by, so the occupancy is a fixed 1, and the
    // receipts come to 0.
    gStadiumTable.stadia.items[0].capacity = 0;
    r.ComputeGate(0, -1, -1, -1);
    EXPECT_EQ(r.occupancy, 1);
    EXPECT_EQ(r.receipts, 0);

    // With the ground missing from the table, 25000 places are assumed. No cap applies without a
    // competition, so the occupancy is simply the demand percentage.
    gStadiumTable.stadia.RemoveAll();
    r.ComputeGate(0, -1, -1, -1);
    EXPECT_EQ(r.capacity, 25000);
    EXPECT_EQ(r.occupancy, kGateDemand[0][0][1]);

    // A neutral venue has its own price of 3000 instead of the home club's 1500, and the gate is
    // split evenly although the home club is human.
    CMatchRecord neutral = Fixture(kNeutralVenue);
    neutral.ComputeGate(0, -1, -1, -1);
    EXPECT_EQ(neutral.ticketPrice, 3000);
    EXPECT_EQ(neutral.homeShare, 50);
}

TEST_F(HumanHomeGate, SimpleGateCountsTheParkingOfTheGroundsWorks)
{
    CStadiumWorks works;
    works.carParks[0] = works.carParks[1] = 1; // 4000 spaces
    gStadiumTable.stadia.items[0].works = &works;
    // With the option off the simple gate is used, yet the works attached to the ground still
    // count for their parking.
    optStadiumWorks = 0;
    CMatchRecord r = Fixture(1);
    *gCurrentCompetitionId = 1005;
    r.ComputeGate(0, -1, -1, -1);
    // The 4000 spaces are added after the demand percentage, so they count in full: 4000 x 100 /
    // 40000 is ten points more.
    EXPECT_EQ(r.occupancy, (15000 * kGateDemand[0][0][1] / 100 + 4000) * 100 / 40000);
    EXPECT_EQ(r.capacity, 40000);
    // The works object is a local, so the ground must let go of it before the test returns.
    gStadiumTable.stadia.items[0].works = nullptr;
}

// The home club's ground in stands: Basic 10000 + 5000 + 15000 over the three
// stands, Normal 7000 in the first, Executive 2000 in the second, no Expensive
// seats. The visitor is of level 9: demand 50 at band 0, 22 at band 4.
class TicketClassGate : public HumanHomeGate {
protected:
    void SetUp() override
    {
        HumanHomeGate::SetUp();
        gTeamTable.records[1].clubLevel = 9;
        works = new CStadiumWorks;
        gTeamTable.records[0].stadiumWorks = works;
        // Init has to come before SetSection, since it sets the stand up without sections; the
        // test of the empty ground calls it again for just that effect.
        for (uint32_t t = 0; t < kStands; ++t)
            works->stands[t].Init(t);
        works->stands[0].SetSection(0, 11);
        works->stands[0].SetSection(1, 8);
        works->stands[1].SetSection(0, 12);
        works->stands[1].SetSection(4, 3);
        works->stands[2].SetSection(2, 10);
        works->stands[2].SetSectionOccupancy(2, 77); // the last match's figure
        // 30000 + 7000 + 2000 = 39000 seats, the sum of the sections above. With the additional
        // 500 the gate reports 39500.
        works->capacity = 39000;
        works->additionalCapacity = 500;
        works->ticketPrices[0] = 1000;
        works->ticketPrices[1] = 3000;
        works->ticketPrices[3] = 8000;
        // Percent of the class's seats, with the same index as the prices: 20 for Basic and 50 for
        // Executive. They matter only in a national league.
        works->seasonTicketShares[0] = 20;
        works->seasonTicketShares[3] = 50;
    }
    CStadiumWorks* works = nullptr;
};

// One row holds the competition being played, null for none, then the totals and the occupancy
// expected in each section. The digit in basic0 to executive1 is the stand.
struct ClassGateCase {
    const char* played;
    bool isLeague;
    uint16_t country;
    int32_t receipts, occupancy;
    uint32_t basic0, basic1, basic2, normal0, executive1;
};

class TicketClassGateCases : public TicketClassGate, public ::testing::WithParamInterface<ClassGateCase> {};

TEST_P(TicketClassGateCases, SellsEachClassAndSpreadsItOverTheStands)
{
    const ClassGateCase& c = GetParam();
    if (c.played) {
        // The registry takes the competition over, and DestroyAll in TearDown releases it, so
        // there is no delete here.
        auto* played = new CTestCompetition(2500);
        played->type.isLeague = c.isLeague;
        played->type.country = c.country;
        gRegistry->Adopt(played);
    }
    *gCurrentCompetitionId = c.played ? 2500 : kNoCompetition;
    CMatchRecord r = Fixture(1);
    // This gate sells at the prices of the classes, so the record's single price must come through
    // unchanged.
    r.ticketPrice = 4321;
    r.ComputeGate(0, -1, -1, -1);
    EXPECT_EQ(r.receipts, c.receipts);
    // The mean of the classes that have seats: (36 + 32 + 28) / 3 = 32. The Expensive class has
    // none and is left out; counting it as 0 would give 24.
    EXPECT_EQ(r.occupancy, c.occupancy);
    EXPECT_EQ(r.capacity, 39500);
    EXPECT_EQ(r.ticketPrice, 4321);
    EXPECT_EQ(r.homeShare, 100);
    EXPECT_EQ(r.awayShare, 0);
    EXPECT_EQ(works->stands[0].sections[0].occupancy, c.basic0);
    EXPECT_EQ(works->stands[1].sections[0].occupancy, c.basic1);
    // This section started with 77 from the last match, so the 0 expected in the cases shows that
    // sections left unsold are written too.
    EXPECT_EQ(works->stands[2].sections[2].occupancy, c.basic2);
    EXPECT_EQ(works->stands[0].sections[1].occupancy, c.normal0);
    EXPECT_EQ(works->stands[1].sections[4].occupancy, c.executive1);
}

// Classes sell 36 %, 32 % and 28 %. In a national league a fifth of the Basic
// and half of the Executive seats are season tickets, counted as occupied.
INSTANTIATE_TEST_SUITE_P(
    Competitions, TicketClassGateCases,
    ::testing::Values(
        // 10800 x 1000 + 2240 x 3000 + 560 x 8000; Basic fills stand 0, 800 of 5000 in stand 1.
        ClassGateCase{nullptr, false, 0, 22000000, 32, 100, 16, 0, 32, 28},
        ClassGateCase{"cup", false, 30, 22000000, 32, 100, 16, 0, 32, 28},
        ClassGateCase{"league of no country", true, 65535, 22000000, 32, 100, 16, 0, 32, 28},
        // 8640 x 1000 + 2240 x 3000 + 280 x 8000; occupancies 48, 32, 64.
        ClassGateCase{"national league", true, 30, 17600000, 48, 86, 0, 0, 32, 14}));

TEST_F(TicketClassGate, GroundWithoutSeatsSellsNothing)
{
    // The prices and capacity of the works stay set; just the sections go, so the result comes
    // from the missing seats. The given shares are still stored.
    for (CStadiumStand& stand : works->stands)
        stand.Init(stand.tier);
    CMatchRecord r = Fixture(1);
    r.ComputeGate(0, 40, 60, -1);
    EXPECT_EQ(r.receipts, 0);
    EXPECT_EQ(r.occupancy, 0);
    EXPECT_EQ(r.homeShare, 40);
    EXPECT_EQ(r.awayShare, 60);
}

TEST_F(TicketClassGate, PriceOutsideItsRangeSellsNoNegativePlaces)
{
    works->ticketPrices[3] = 20000; // far above 8000: the line falls below 0
    CMatchRecord r = Fixture(1);
    r.ComputeGate(0, -1, -1, -1);
    // The Executive part drops out at 0 and takes nothing away from the other two classes.
    EXPECT_EQ(r.receipts, 10800 * 1000 + 2240 * 3000);
    EXPECT_EQ(works->stands[1].sections[4].occupancy, 0u);
}

TEST_F(TicketClassGate, OptionOffSellsTheGroundAtTheClubsOnePrice)
{
    optStadiumWorks = 0;
    CMatchRecord r = Fixture(1);
    r.ComputeGate(0, -1, -1, -1);
    // The capacity now comes from the stadium table, 40000, and not from the works, 39500.
    EXPECT_EQ(r.capacity, 40000);
    EXPECT_EQ(r.ticketPrice, 1500);
    // The sections aren't touched on this path, so the last match's figure stays.
    EXPECT_EQ(works->stands[2].sections[2].occupancy, 77u);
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
    // Bands start at their limit: 1500 already belongs to band 1 and 4000 to band 4, the highest
    // one tested.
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
    // The adjustments of 30 and 25 points are added to the table's percentage, and the sum is held
    // at 100.
    EXPECT_EQ(r.GetGateDemand(4), std::min(100, kGateDemand[3][3][4] + 30 + 25));
    gCurrentDate = CGameDate(1, 9, 1998); // before the fourteenth matchday
    EXPECT_EQ(r.GetGateDemand(4), kGateDemand[3][3][4]);
}

TEST_F(MatchPlay, PrepareModeSetsContextAndClearsTheResult)
{
    // Goals, played flag and a booking are filled in first, because preparing must wipe what an
    // earlier match left in the record.
    CMatchRecord r = Fixture(1);
    r.homeGoals = 4;
    r.played = true;
    r.bookings.Add(CMatchIncident{1, 3, 1, 101});
    gMatchContext = kContextLeague;
    r.Play(true, true);
    EXPECT_EQ(r.contextBits, kContextLeague);
    // Play moves the global context into the record and resets it, so a caller has to set it again
    // before each call.
    EXPECT_EQ(gMatchContext, 0u);
    EXPECT_EQ(r.homeGoals, 0);
    EXPECT_FALSE(r.played);
    EXPECT_EQ(r.bookings.count, 0);
    // The prepared match stays current after the call. It is a local here, and TearDown drops the
    // pointer.
    EXPECT_EQ(gCurrentMatch, &r);
}

TEST_F(MatchPlay, MissingClubMarksThePlayedFlagOnly)
{
    CMatchRecord r = Fixture(1);
    // No team has id 77. The match still counts as played, so that it isn't taken up again, but
    // nothing is simulated.
    r.awayTeam = 77;
    r.Play(true, false);
    EXPECT_TRUE(r.played);
    EXPECT_EQ(r.GetEventCount(), 0);
    // -1 is the value before the weather is decided, so that step was never reached.
    EXPECT_EQ(r.snow, -1);
}

// A global, so that hook lambdas without captures can reach it. A positive id means the club was
// prepared, a negative one that its work after the match was done.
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
    // Each goal leaves one event, and the timeline survives the clean-up that empties the
    // statistics and bookings.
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
        // The minutes add up in the team table from match to match, so they are cleared to give
        // both runs the same start.
        for (uint32_t i = 0; i < gTeamTable.count; ++i)
            gTeamTable.records[i].matchMinutes = 0;
        CMatchRecord r = Fixture(1);
        // Both flags are set so that extra time and the shoot-out can take part in the comparison
        // as well.
        r.decidingMatch = true;
        r.extraTimeAllowed = true;
        plat::SRand(seed);
        r.Play(false, false);
        std::vector<uint8_t> bytes;
        for (int i = 0; i < r.GetEventCount(); ++i) {
            const CMatchEvent e = r.GetEvent(i);
            bytes.insert(bytes.end(), {static_cast<uint8_t>(e.scorer), static_cast<uint8_t>(e.period), e.minute});
        }
        // The casts lose nothing for the player ids, which end at 211.
        bytes.insert(bytes.end(), {r.homeGoals, r.awayGoals, r.extraTimeHome, r.shootoutHome, r.shootoutAway,
                                   static_cast<uint8_t>(r.manOfTheMatch), static_cast<uint8_t>(r.pitch)});
        return bytes;
    };
    for (uint32_t seed : {3u, 99u, 2024u})
        EXPECT_EQ(play(seed), play(seed)) << seed;
}

// A cup whose booking applies the test's rule to the player at once.
class BookingRuleCup : public CTestCompetition {
public:
    explicit BookingRuleCup(void (*rule)(CPlayer&)) : CTestCompetition(5000), rule(rule) {}
    // Called while the match is running. The rule changes the player at once, but the viewer works
    // on its own copy of his values and sees the change only when it reloads.
    void OnBooked(CPlayer* player) override
    {
        rule(*player);
        booked.push_back(player->id);
    }
    void (*rule)(CPlayer&);
    std::vector<uint32_t> booked;
};

// The match state is reloaded from the record at half time when a booking
// reached the competition before it: a player its rules suspended there is
// gone from the second half.
TEST_F(MatchPlay, ABookingBeforeHalfTimeReloadsTheLineUpThere)
{
    // The reload finds players by id, so they have to be in the player table and not just in the
    // squads.
    RegisterPlayers();
    BookingRuleCup cup([](CPlayer& p) { p.status = StatusRedCard; }); // suspended
    gCurrentCompetition = &cup;
    int firstHalf = 0, secondHalf = 0;
    for (uint32_t seed = 1; seed < 60; ++seed) {
        // The rule leaves booked players suspended, so each seed starts with everyone available
        // again.
        for (CPlayer& p : players)
            p.status = StatusNone;
        cup.booked.clear();
        CMatchRecord r = Fixture(1);
        gCurrentMatch = &r;
        CMatchViewer viewer;
        plat::SRand(seed);
        viewer.QuickSimulate();
        for (uint32_t id : cup.booked) {
            bool early = false;
            for (int i = 0; i < r.bookings.count; ++i)
                early |= r.bookings.items[i].player == id && r.bookings.items[i].minute <= 45;
            bool onPitch = false;
            for (const CViewerTeam& team : viewer.teams)
                for (const CViewerPlayer& block : team.players)
                    onPitch |= block.id == id;
            (early ? firstHalf : secondHalf) += 1;
            // An early booking must take the player off at half time. After a late one no reload
            // follows, so he is still on the pitch although his status says suspended.
            EXPECT_EQ(onPitch, !early) << "seed " << seed << ", player " << id;
        }
    }
    // Both counters must have moved, or the seeds would have tested one half of the rule without
    // anyone noticing.
    EXPECT_GT(firstHalf, 0);
    EXPECT_GT(secondHalf, 0);
}

// The half-time reload after a booking takes the booked players' values
// again, or leaves their slots empty when their rules suspend them, whether it
// is worked out in place or goes through the record (as it does when a screen
// shows at half time): the match ends the same either way.
TEST_F(MatchPlay, TheHalfTimeReloadInPlaceEndsAsTheOneThroughTheRecord)
{
    RegisterPlayers();
    BookingRuleCup cup([](CPlayer& p) { p.fitness = 10; }); // tired, not suspended
    gCurrentCompetition = &cup;
    void (*const suspended)(CPlayer&) = [](CPlayer& p) { p.status = StatusRedCard; };
    struct Outcome {
        CViewerTeam teams[2];
        std::vector<uint8_t> record;
        int tiredOnPitch = 0;
    };
    // Plays one seed and returns everything to compare. Unwatched, the half-time reload is worked
    // out in place; watched, it goes through the record. Fitness and status are put back first
    // because the previous run's rule changed them.
    const auto play = [&](uint32_t seed, bool watched) {
        for (CPlayer& p : players) {
            p.fitness = 90;
            p.status = StatusNone;
        }
        cup.booked.clear();
        CMatchRecord r = Fixture(1);
        r.viewing = watched;
        gScreenInformation = watched ? 1 : 0;
        gMatchPlayHooks.runMatchScreens = [](uint32_t) {};
        gCurrentMatch = &r;
        Outcome out;
        {
            CMatchViewer viewer;
            plat::SRand(seed);
            viewer.QuickSimulate();
            std::memcpy(static_cast<void*>(out.teams), viewer.teams, sizeof(out.teams));
            for (const CViewerTeam& team : viewer.teams)
                for (const CViewerPlayer& block : team.players)
                    out.tiredOnPitch += block.Present() && block.fitness == 10;
        }
        const auto bytes = [&out](const void* data, size_t n) {
            const auto* b = static_cast<const uint8_t*>(data);
            out.record.insert(out.record.end(), b, b + n);
        };
        for (const CLista<CPlayerMatchStats>* list : {&r.homeStats, &r.awayStats})
            for (int i = 0; i < list->count; ++i) {
                bytes(list->items[i].counters, sizeof(list->items[i].counters));
                bytes(&list->items[i].playerId, sizeof(uint16_t));
            }
        for (int i = 0; i < r.bookings.count; ++i) {
            const CMatchIncident& b = r.bookings.items[i];
            out.record.insert(out.record.end(), {static_cast<uint8_t>(b.kind), b.minute, static_cast<uint8_t>(b.player)});
        }
        for (int i = 0; i < r.GetEventCount(); ++i)
            out.record.insert(out.record.end(), {static_cast<uint8_t>(r.GetEvent(i).scorer), r.GetEvent(i).minute});
        out.record.insert(out.record.end(), {r.homeGoals, r.awayGoals});
        // The record is a local of this lambda, so the global pointer must be dropped before it
        // returns.
        gCurrentMatch = nullptr;
        return out;
    };
    // The tired players on the pitch at the end, over the seeds.
    const auto bothWays = [&](const char* rule) {
        int tired = 0;
        for (uint32_t seed = 1; seed < 40; ++seed) {
            const Outcome inPlace = play(seed, false);
            const Outcome throughRecord = play(seed, true);
            EXPECT_EQ(inPlace.record, throughRecord.record) << rule << ", seed " << seed;
            for (int side = 0; side < 2; ++side)
                EXPECT_TRUE(inPlace.teams[side] == throughRecord.teams[side]) << rule << ", seed " << seed;
            // Counting one of the two runs is enough, since the teams were just compared as equal.
            tired += inPlace.tiredOnPitch;
        }
        return tired;
    };
    EXPECT_GT(bothWays("tired"), 0); // a player booked before half time played on with his new fitness
    cup.rule = suspended;
    // The count is ignored here, because under this rule nobody's fitness is lowered; the
    // comparisons inside do the checking.
    bothWays("suspended");
}

// From one booking before half time to every outfield player's: the reload
// in place takes each booked player's values again, as the one through the
// record does.
TEST_F(MatchPlay, EveryBookedPlayerIsTakenAgainAtHalfTimeAsTheRecordDoes)
{
    RegisterPlayers();
    BookingRuleCup cup([](CPlayer& p) { p.fitness = 10; });
    gCurrentCompetition = &cup;
    gMatchPlayHooks.runMatchScreens = [](uint32_t) {};
    // Goes straight from set-up to half time without playing, so the bookings are exactly the ones
    // asked for. The mode must be set before the set-up, and gCurrentMatch before both.
    const auto halfTime = [&](bool watched, int bookings) {
        for (CPlayer& p : players)
            p.fitness = 90;
        CMatchRecord r = Fixture(1);
        r.viewing = watched;
        gScreenInformation = watched ? 1 : 0;
        gCurrentMatch = &r;
        CMatchViewer viewer;
        viewer.settings.matchType = kQuickSimulationMode;
        viewer.SetUpFromCurrentMatch();
        for (int k = 0; k < bookings; ++k)
            viewer.BookPlayer(k % 2, 1 + k / 2, 10 + k);
        viewer.OnHalfTime();
        std::vector<CViewerTeam> teams(viewer.teams, viewer.teams + 2);
        gCurrentMatch = nullptr;
        return teams;
    };
    for (int bookings : {1, 8, 9, 20}) {
        const std::vector<CViewerTeam> inPlace = halfTime(false, bookings);
        const std::vector<CViewerTeam> throughRecord = halfTime(true, bookings);
        int tired = 0;
        for (int side = 0; side < 2; ++side) {
            EXPECT_TRUE(inPlace[side] == throughRecord[side]) << bookings << " bookings, side " << side;
            for (const CViewerPlayer& block : inPlace[side].players)
                tired += block.Present() && block.fitness == 10;
        }
        // Exactly the booked players carry the lowered fitness: fewer would mean one was missed,
        // more that an unbooked player was read again.
        EXPECT_EQ(tired, bookings) << bookings << " bookings";
    }
}

// A full match's entry with the actions and goals given.
CPlayerMatchStats PlayedEntry(uint16_t id, int actions, int goals, bool sentOff = false)
{
    // The other counters start at zero, so entries differ just in what the caller passes.
    CPlayerMatchStats e = {};
    e.playerId = id;
    e.counters[kStatMinutes] = 90;
    e.counters[kStatActions] = actions;
    e.counters[kStatGoals] = goals;
    e.counters[kStatDismissals] = sentOff ? 1 : 0;
    return e;
}

TEST_F(MatchPlay, ManOfTheMatchPrefersScoreThenGoalsThenTheAwayWinner)
{
    CMatchRecord r = Fixture(1);
    const auto entry = [](uint16_t id, int actions, int goals) { return PlayedEntry(id, actions, goals); };
    r.homeStats.Add(entry(101, 10, 0));
    r.homeStats.Add(entry(102, 30, 1));
    // Same minutes, actions and goals as 102 on purpose, so that once 202 is out the final score
    // of 1-4 alone separates the two.
    r.awayStats.Add(entry(201, 30, 1));
    r.awayStats.Add(entry(202, 10, 3));
    r.homeGoals = 1;
    r.awayGoals = 4;
    r.ChooseManOfTheMatch();
    EXPECT_EQ(r.manOfTheMatch, 202); // 10 x 3 goals outweighs the actions
    // The second pick comes from the home side and the third from the away side, so the third can
    // be the man of the match as well.
    EXPECT_EQ(r.secondPick, 102);
    EXPECT_EQ(r.thirdPick, 202); // a hat-trick makes the away star

    r.awayStats.items[1].counters[kStatDismissals] = 1;
    r.awayStats.items[1].counters[kStatStraightRed] = 1;
    r.ChooseManOfTheMatch();
    EXPECT_EQ(r.manOfTheMatch, 201); // level with 102; the away side won
    EXPECT_EQ(r.thirdPick, 201);
}

// The first entry of a walk is its best until one scores higher, even when
// he was sent off: then no one at or below his score is picked.
TEST_F(MatchPlay, AFirstEntrySentOffHoldsTheBestScoreWithoutBeingPicked)
{
    CMatchRecord r = Fixture(1);
    const auto entry = [](uint16_t id, int actions, bool sentOff) { return PlayedEntry(id, actions, 0, sentOff); };
    r.homeStats.Add(entry(101, 60, true));
    // 30 is below the 60 of the player sent off, so the home side gets no pick; likewise 20
    // against 50 for the away side.
    r.homeStats.Add(entry(102, 30, false));
    r.awayStats.Add(entry(201, 50, true));
    r.awayStats.Add(entry(202, 20, false));
    r.ChooseManOfTheMatch();
    EXPECT_EQ(r.manOfTheMatch, 0);
    EXPECT_EQ(r.secondPick, 0);
    EXPECT_EQ(r.thirdPick, 0);

    // 90 has to beat 60 in the walk over both sides and 50 in the away one. The home walk is
    // unchanged, so its pick stays 0.
    r.awayStats.items[1].counters[kStatActions] = 90; // above both sent off
    r.ChooseManOfTheMatch();
    EXPECT_EQ(r.manOfTheMatch, 202);
    EXPECT_EQ(r.secondPick, 0);
    EXPECT_EQ(r.thirdPick, 202);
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
        // On other dates the league reports nothing to play and leaves the match and the context
        // alone.
        if (!(*d == first))
            return false;
        // Set on every call, because Play clears the context and the same day is first prepared
        // and then played.
        gMatchContext = kContextLeague;
        match.Play(true, prepareOnly);
        return true;
    }
    CMatchRecord match;
};

// Written by the press hook, whose lambda captures nothing and so needs a global to report to.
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
    // Preparing has already stored the context in the record, while the match itself is still
    // unplayed.
    EXPECT_EQ(league->match.contextBits, kContextLeague);

    EXPECT_TRUE(gRegistry->PlayDay(&day));
    EXPECT_TRUE(league->match.played);
    EXPECT_EQ(gPressCompetition, 1003u);
    // The registry makes the league current for the day and must take that back afterwards.
    EXPECT_EQ(gCurrentCompetition, nullptr);
    // 90 and not 180: the preparing pass adds no minutes.
    EXPECT_EQ(gTeamTable.records[0].matchMinutes, 90u);
}

} // namespace
