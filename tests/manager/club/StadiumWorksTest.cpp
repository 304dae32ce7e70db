/*
 * Tests the stadium works from order code to finished building, with their costs, messages, season
 * tickets and fines. An order is written to a field as a number; the next weekly step turns it
 * into a work with weeks left, later steps count it down, and the last one applies the result and
 * clears the order. Many tests therefore run one week more than the work lasts. Tests of timing
 * call ProcessWeek directly, while tests of money and messages go through BookWeeklyFinances.
 * Plain tables check the decoding, costs and initial layout without a club.
 */
#include <gtest/gtest.h>

#include "manager/club/StadiumWorks.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Player.h"
#include "manager/database/Stadium.h"
#include "platform/Random.h"
#include "tests/manager/club/ClubFixture.h"
#include "tests/manager/competitions/engine/TestCompetition.h"

namespace {

// Searches all the club's inboxes, so callers need not know which one a message is filed in.
bool HasMessage(const CHumanClub& club, uint32_t id)
{
    for (const CInbox& inbox : club.inboxes.inboxes)
        for (int i = 0; i < inbox.messages.count; ++i)
            if (inbox.messages.items[i].id == id)
                return true;
    return false;
}

class WorksConfig : public ::testing::Test {
protected:
    // Tests in this group change global options such as optStadiumWorks, so the defaults are
    // restored both before and after.
    WorksConfig() { ResetGameConfig(); }
    ~WorksConfig() override { ResetGameConfig(); }
};

// A human-managed club with its works, on a Saturday step of its own.
class HumanWorks : public ::testing::Test, public HumanTeamFixture {
protected:
    CStadiumWorks& works() { return *team.stadiumWorks; }
    // Runs the works' week as the Saturday finance step does, n times.
    void Weeks(int n)
    {
        // Runs the works alone, without the payments and messages of the full Saturday booking.
        for (int i = 0; i < n; ++i)
            works().ProcessWeek(team);
    }
};

} // namespace

// A code is tier * 25 + section * 5 + category. So 37 = 25 + 2 * 5 + 2 is tier 1, section 2,
// category 2, and 74 = 50 + 20 + 4 is tier 2, section 4, category 4. Section 4 stands for the
// corners: sideOrCorner and side are both 0 there, while for sections 0 to 3 side repeats the
// section.
TEST(StandWork, DecodesTierSectionAndCategory)
{
    struct Case {
        int32_t code;
        uint32_t tier, section, sideOrCorner, side, category;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 0, 0}, {23, 0, 4, 0, 0, 3}, {37, 1, 2, 1, 2, 2}, {74, 2, 4, 0, 0, 4}, {56, 2, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        const CStandWork w = DecodeStandWork(c.code);
        EXPECT_EQ(w.tier, c.tier) << c.code;
        EXPECT_EQ(w.section, c.section) << c.code;
        EXPECT_EQ(w.sideOrCorner, c.sideOrCorner) << c.code;
        EXPECT_EQ(w.side, c.side) << c.code;
        EXPECT_EQ(w.category, c.category) << c.code;
    }
}

TEST(SectionWork, KindsCostsAndWeeksByPosition)
{
    EXPECT_EQ(SectionKindFor(3, 0, 0), 3u);   // Executive corners
    EXPECT_EQ(SectionKindFor(0, 1, 2), 10u);  // Basic long side
    EXPECT_EQ(SectionKindFor(0, 1, 0), 11u);  // Basic short side
    EXPECT_EQ(SectionKindFor(2, 1, 1), 5u);
    EXPECT_EQ(SectionWorkWeeks(2, 1, 0), 25u);
    EXPECT_EQ(SectionWorkWeeks(0, 1, 0), 29u);
    // The same 34 weeks return in the test that rebuilds a corner as Executive.
    EXPECT_EQ(SectionWorkWeeks(0, 0, 3), 34u);
    // Three quarters of the price on the next line: 1,275,000,000 * 0.75 = 956,250,000. The weeks
    // fall as well, from 29 to 25.
    EXPECT_FLOAT_EQ(SectionWorkCost(2, 1, 0), 956250000.0f);
    EXPECT_FLOAT_EQ(SectionWorkCost(0, 1, 0), 1275000000.0f);
}

TEST(WorksTerms, CostsAndWeeksOfEachSet)
{
    struct Case {
        uint32_t set, kind, variant;
        float cost;
        uint32_t weeks;
    };
    const Case cases[] = {
        {kWorksParking, 1, 1, 500000000, 7},  {kWorksFacilities, 0, 2, 25000000, 4},
        {kWorksFacilities, 3, 1, 20000000, 1}, {kWorksFacilities, 3, 2, 80000000, 1},
        {kWorksExtras, 1, 1, 5000000, 1},      {kWorksExtras, 1, 2, 5000000, 5},
        {kWorksExtras, 1, 3, 5000000, 10},     {kWorksExtras, 3, 1, 10000000, 1},
    };
    // A variant can change the price alone, as facilities kind 3 goes from 20 to 80 million in one
    // week, or the time alone, as extras kind 1 stays at 5 million for 1, 5 or 10 weeks.
    for (const Case& c : cases) {
        const CWorksTerms t = WorksCostAndWeeks(c.set, c.kind, c.variant);
        EXPECT_EQ(t.cost, c.cost) << c.set << " " << c.kind << " " << c.variant;
        EXPECT_EQ(t.weeks, c.weeks) << c.set << " " << c.kind << " " << c.variant;
    }
}

TEST_F(WorksConfig, StartingFacilitiesFollowTheClubLevel)
{
    struct Case {
        uint32_t level;
        uint32_t parking, floodlights, scoreboard, toilets, shop, sickroom, countdown;
    };
    const Case cases[] = {
        {2, 8000, 2, 2, 2, 1, 1, 50},
        {5, 0, 1, 1, 1, 0, 0, 25},
        {8, 0, 0, 0, 0, 0, 0, 25},
    };
    for (const Case& c : cases) {
        CStadiumWorks w;
        // Places and extra capacity stay the same for all cases, so the differences come from the
        // level alone. A better club has the lower number.
        w.Init(20000, 0, c.level);
        EXPECT_EQ(w.GetParkingSpaces(), c.parking) << c.level;
        EXPECT_EQ(w.floodlights, c.floodlights) << c.level;
        EXPECT_EQ(w.scoreboard, c.scoreboard) << c.level;
        EXPECT_EQ(w.toilets, c.toilets) << c.level;
        EXPECT_EQ(w.GetClubShopLevel(), c.shop) << c.level;
        EXPECT_EQ(w.sickroom, c.sickroom) << c.level;
        EXPECT_EQ(w.pitchCountdown, c.countdown) << c.level;
        EXPECT_EQ(w.pitchCycle, 50);
        EXPECT_EQ(w.ticketPrices[3], 5000u);
        EXPECT_EQ(w.seasonTicketPrices[1], 35000u);
        EXPECT_EQ(w.seatingOrder, kNoOrder);
    }
    CStadiumWorks level2;
    level2.Init(20000, 0, 2);
    // Four parks at level 1 make up the 8,000 spaces of the first case, 2,000 for each.
    for (uint32_t park : level2.carParks)
        EXPECT_EQ(park, 1u);
    // The countdown starts at the full cycle of 50, which is the best condition; a start at 25
    // would give 2.
    EXPECT_EQ(level2.GetPitchCondition(), 4u);
}

TEST_F(WorksConfig, OutletCountFollowsTheGroundSize)
{
    // Places, sections on, outlets: the sections' capacity decides.
    const uint32_t cases[][3] = {{9000, 1, 3},  {20001, 1, 6}, {27000, 1, 5}, {34000, 1, 9},
                                 {34000, 0, 8}, {12000, 0, 3}, {60000, 1, 9}};
    for (const auto& c : cases) {
        // Must be set before Init, which lays out sections or keeps the plain capacity
        // accordingly. With the same 34,000 places the result is nine outlets or eight.
        optStadiumWorks = static_cast<uint8_t>(c[1]);
        CStadiumWorks w;
        w.Init(c[0], 0, 0);
        EXPECT_EQ(w.GetCateringOutletCount(), c[2]) << c[0] << " " << c[1];
    }
    // The last case left the sections switched on, and the large ground below depends on that to
    // grow from 36,000 to 40,000 places.
    CStadiumWorks small;
    small.Init(9000, 0, 0);
    EXPECT_EQ(small.catering.sites[1].kind, 2u);
    EXPECT_EQ(small.catering.sites[11].kind, 2u);
    EXPECT_EQ(small.catering.sites[10].kind, 1u);
    EXPECT_EQ(small.catering.sites[1].ready, 1);
    CStadiumWorks large;
    large.Init(36000, 0, 0); // 40,000 places: site 16 needs 50,000
    EXPECT_EQ(large.catering.sites[16].kind, 0u);
    EXPECT_EQ(large.catering.sites[6].kind, 3u);
    EXPECT_EQ(large.GetCateringOutletCount(), 9u);
}

TEST_F(WorksConfig, BuildStandsFollowsThePlacesBands)
{
    // Places asked, capacity laid out, sections seated on each tier.
    struct Case {
        uint32_t places, capacity, tier0, tier1, tier2;
    };
    const Case cases[] = {
        {0, 10000, 1, 0, 0},      {10000, 15000, 1, 0, 0},  {15000, 20000, 2, 0, 0},  {20000, 25000, 2, 0, 0},
        {25000, 30000, 3, 0, 0},  {30000, 37000, 5, 0, 0},  {36000, 40000, 4, 0, 0},  {40000, 45000, 5, 0, 0},
        {45000, 50000, 5, 0, 0},  {50000, 57000, 5, 1, 0},  {55000, 60000, 5, 2, 0},  {60000, 66000, 5, 3, 0},
        {65000, 76000, 5, 4, 0},  {70000, 75000, 5, 5, 0},  {75000, 81000, 5, 5, 0},  {80000, 86000, 5, 5, 0},
        {85000, 85000, 5, 5, 0},  {90000, 95000, 5, 5, 2},  {95000, 100000, 5, 5, 1}, {250000, 100000, 5, 5, 1},
    };
    // Neither capacity nor sections rise steadily with the places asked: 30,000 gives 37,000 in
    // five sections, but 36,000 gives 40,000 in four. Asking for 250,000 ends in the same layout
    // as 95,000, so 100,000 is the ceiling here.
    for (const Case& c : cases) {
        CStadiumWorks w;
        // An arbitrary amount that BuildStands has to clear.
        w.additionalCapacity = 123;
        w.BuildStands(c.places);
        EXPECT_EQ(w.capacity, c.capacity) << c.places;
        EXPECT_EQ(w.additionalCapacity, 0u);
        EXPECT_EQ(w.stands[0].CountSections(), c.tier0) << c.places;
        EXPECT_EQ(w.stands[1].CountSections(), c.tier1) << c.places;
        EXPECT_EQ(w.stands[2].CountSections(), c.tier2) << c.places;
        EXPECT_EQ(w.stands[2].tier, 2u);
    }
}

TEST_F(WorksConfig, GroundWithoutSectionsKeepsItsCapacity)
{
    optStadiumWorks = 0;
    CStadiumWorks w;
    // With sections on, Init would lay out a banded capacity; here both numbers must come through
    // unchanged.
    w.Init(18000, 2000, 4);
    EXPECT_EQ(w.capacity, 18000u);
    EXPECT_EQ(w.additionalCapacity, 2000u);
    EXPECT_FALSE(w.HasSections(-1));
}

TEST(PitchCondition, FollowsTheCountdownThroughTheCycle)
{
    // The values fit countdown * 3 / cycle + 1 in whole numbers, with 0 apart: 16 * 3 / 50 = 0
    // gives 1, 17 * 3 / 50 = 1 gives 2, and 34 * 3 / 50 = 2 gives 3. The pairs stand on both sides
    // of each step.
    const uint32_t cases[][2] = {{16, 1}, {17, 2}, {33, 2}, {34, 3}, {49, 3}, {50, 4}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        CStadiumWorks w;
        w.pitchCycle = 50;
        w.pitchCountdown = static_cast<uint8_t>(c[0]);
        EXPECT_EQ(w.GetPitchCondition(), c[1]) << c[0];
    }
}

TEST_F(HumanWorks, PitchCountdownRestartsAtTheCycleAfterZero)
{
    works().pitchCountdown = 1;
    Weeks(1);
    // Zero lasts a whole week; the restart comes with the next step and not in the same one.
    EXPECT_EQ(works().pitchCountdown, 0);
    Weeks(1);
    EXPECT_EQ(works().pitchCountdown, 50);
    works().pitchCycle = 255;
    Weeks(1);
    // A cycle of 255 takes the countdown to 254 at once, not to the 49 that would follow from 50.
    EXPECT_EQ(works().pitchCountdown, 254);
}

TEST_F(HumanWorks, BasicCornerRebuiltAsExecutive)
{
    works().BuildStands(40000); // tier 0 corners: Basic (kind 12)
    ASSERT_EQ(works().stands[0].sections[4].kind, 12u);
    const uint32_t before = works().capacity;
    const uint32_t executive = works().TotalCapacityOfKind(3);
    // Tier 0, section 4, category 3, which makes code 23.
    works().seatingOrder = 0 * 25 + 4 * 5 + 3;
    Weeks(1);
    // The first week only turns the order into a work, so all 34 weeks are still ahead.
    EXPECT_EQ(works().seatingWork.weeksLeft, 34u);
    // 2,000 places at 850,000 come to 1,700,000,000, or 50,000,000 in each of the 34 weeks.
    EXPECT_FLOAT_EQ(works().seatingWork.weeklyCost, 2000 * 0.85f * 1000000 / 34);
    Weeks(33);
    EXPECT_EQ(works().stands[0].sections[4].kind, 12u);
    EXPECT_EQ(works().seatingWork.weeksLeft, 1u);
    // Read just before the finishing week, so the rise of 2 below belongs to the completion.
    const uint32_t directors = manager().directorsConfidence;
    Weeks(1);
    EXPECT_EQ(works().stands[0].sections[4].kind, 3u);
    // The capacity falls by 3,000: the Basic corner with 5,000 places makes way for an Executive
    // one with 2,000.
    EXPECT_EQ(works().capacity, before - 5000 + 2000);
    EXPECT_EQ(works().TotalCapacityOfKind(3), executive + 2000);
    EXPECT_EQ(works().seatingOrder, kNoOrder);
    EXPECT_EQ(works().underWay[kUnderWaySeating], 0);
    EXPECT_EQ(manager().directorsConfidence, directors + 2);
}

TEST_F(HumanWorks, ExpansionWithoutSectionsAddsItsPlaces)
{
    optStadiumWorks = 0;
    works().capacity = 20000;
    // Without sections the order stands for a whole expansion, here 8,000 places for 3,000,000,000
    // over 35 weeks.
    works().seatingOrder = 112;
    Weeks(1);
    EXPECT_EQ(works().seatingWork.weeksLeft, 35u);
    EXPECT_FLOAT_EQ(works().seatingWork.weeklyCost, 3000000000.0f / 35);
    EXPECT_EQ(works().expansionUnderWay, 1);
    Weeks(34);
    // One week is still left after 1 + 34 steps, and no places open early.
    EXPECT_EQ(works().capacity, 20000u);
    Weeks(1);
    EXPECT_EQ(works().capacity, 28000u);
    EXPECT_EQ(works().seatingOrder, kNoOrder);
}

TEST_F(HumanWorks, FinishedWorksRaiseLevelsAndConfidences)
{
    const uint32_t directors = manager().directorsConfidence;
    const uint32_t supporters = manager().supportersConfidence;
    works().extrasOrder = kExtrasOrderBase + 4 * 1 + 2; // club shop to level 2: 5 weeks
    Weeks(1);
    EXPECT_EQ(works().extrasWork.weeksLeft, 5u);
    const uint32_t shop = works().clubShop;
    // Takes the work from five weeks left to one, with the shop still at its old level.
    Weeks(4);
    EXPECT_EQ(works().clubShop, shop);
    Weeks(1);
    EXPECT_EQ(works().clubShop, shop + 1);
    EXPECT_EQ(manager().directorsConfidence, directors + 5);
    EXPECT_EQ(manager().supportersConfidence, supporters + 2);

    // A catering work changes no level.
    const uint32_t sick = works().sickroom, toilets = works().toilets, shopNow = works().clubShop;
    // Uses the same order field as the club shop, so a wrong mapping of the kind would raise one
    // of the three levels saved above.
    works().extrasOrder = kExtrasOrderBase + 4 * 2 + 1;
    Weeks(2);
    EXPECT_EQ(works().extrasOrder, kNoOrder);
    EXPECT_EQ(works().sickroom, sick);
    EXPECT_EQ(works().toilets, toilets);
    EXPECT_EQ(works().clubShop, shopNow);

    // Car park 2 gains a level after 7 weeks.
    works().parkingOrder = kParkingOrderBase + 4 * 2;
    // One week to take up the order and seven to build. One more level adds 2,000 spaces to the
    // 8,000 of four level-1 parks.
    Weeks(8);
    EXPECT_EQ(works().carParks[2], 2u);
    EXPECT_EQ(works().GetParkingSpaces(), 10000u);
    EXPECT_EQ(works().parkingOrder, kNoOrder);
}

TEST_F(HumanWorks, ChangingRoomsCheerTheSquad)
{
    CPlayer player;
    player.happiness = 50;
    // The squad keeps a pointer to a local object, so the list is emptied at the end, before the
    // player goes out of scope.
    team.squad.Add(&player);
    works().facilitiesOrder = kFacilitiesOrderBase + 4 * 2 + 2;
    Weeks(4); // 3 weeks after the start
    EXPECT_EQ(works().changingRooms, 2u);
    EXPECT_EQ(player.happiness, 54);
    team.squad.RemoveAll();
}

TEST_F(HumanWorks, AFullGroundSamplesItsRating)
{
    // Fills every section of every tier, which the name of the test calls a full ground.
    for (CStadiumStand& s : works().stands)
        for (uint32_t n = 0; n < kStandSections; ++n)
            s.SetSection(n, 7);
    works().floodlights = 3;
    works().scoreboard = 2;
    works().changingRooms = 2;
    works().stadiumAccess = 2;
    works().wheelchairAccess = 0;
    works().underSoilHeating = 0; // facility levels sum to 9
    works().sickroom = 2;
    works().clubShop = 3;
    works().toilets = 3; // extras sum to 8
    // Emptied before each run so that slot 14 shows this week's sample alone.
    team.rating.Reset();
    Weeks(1);
    EXPECT_EQ(team.rating.values[14], 150);
    // One toilet level less brings the extras from 8 to 7, and the sample drops from 150 to 100,
    // so 8 lies on the upper side of the limit.
    works().toilets = 2;
    team.rating.Reset();
    Weeks(1);
    EXPECT_EQ(team.rating.values[14], 100);
}

TEST_F(HumanWorks, CateringOutletOpensWhenItsWeeksRunOut)
{
    const uint32_t outlets = works().GetCateringOutletCount();
    works().catering.sites[5] = CCateringSite{0, 3, 2};
    // The catering order is simply the index of the site.
    works().cateringOrder = 5;
    Weeks(2);
    // The site must still be closed after two steps and open on the third, when it also starts to
    // count as an outlet.
    EXPECT_EQ(works().catering.sites[5].ready, 0);
    Weeks(1);
    EXPECT_EQ(works().catering.sites[5].ready, 1);
    EXPECT_EQ(works().GetCateringOutletCount(), outlets + 1);
    EXPECT_EQ(works().cateringOrder, kNoOrder);
}

TEST_F(HumanWorks, UnknownOrderCodesAreDropped)
{
    works().facilitiesOrder = kFacilitiesOrderBase + 4 * 7;
    works().extrasOrder = 5;
    // By the section formula 99 would be tier 3, one beyond the last tier.
    works().seatingOrder = 99;
    // Car parks are numbered 0 to 3, so index 4 names none.
    works().parkingOrder = kParkingOrderBase + 4 * 4;
    Weeks(1);
    EXPECT_EQ(works().facilitiesOrder, kNoOrder);
    EXPECT_EQ(works().extrasOrder, kNoOrder);
    EXPECT_EQ(works().seatingOrder, kNoOrder);
    EXPECT_EQ(works().parkingOrder, kNoOrder);
    // A dropped code must not leave a work marked as running, in whichever set it was given.
    for (uint8_t f : works().underWay)
        EXPECT_EQ(f, 0);
}

namespace {

// Reports one settable number of matches played for whatever team is asked about, which lets a
// test choose the point in the season.
class PlayedLeague : public CTestCompetition {
public:
    using CTestCompetition::CTestCompetition;
    int played = 0;
    int GetPlayed(uint16_t) override { return played; }
};

class SeasonTickets : public HumanWorks {
protected:
    PlayedLeague* league = new PlayedLeague(1003, "League");
    SeasonTickets()
    {
        league->teams = {77, 78};
        gRegistry->Adopt(league);
        // Must equal the id of the adopted league, since tickets are booked and looked up under
        // 1003.
        team.leagueId = 1003;
        works().BuildStands(40000); // Normal 20000, Basic 20000
    }
    ~SeasonTickets() override { gRegistry->Clear(); }
};

} // namespace

TEST_F(SeasonTickets, SoldOnlyAfterTheFirstThreeLeagueMatches)
{
    // The counts just outside the selling period: no match played yet, and four.
    for (int played : {0, 4}) {
        league->played = played;
        Weeks(1);
        EXPECT_EQ(works().GetSeasonTicketShare(0), 0u) << played;
        EXPECT_EQ(week().GetTickets(1003), 0.0f) << played;
    }
    league->played = 1;
    // The expected draws are taken in advance and the seed is set again, so that the weekly step
    // meets the same numbers. This holds as long as the step draws once for each category, in
    // order, before any other use of the generator.
    plat::SRand(7);
    int draws[4];
    for (int& d : draws)
        d = plat::Rand() % 20 - 10;
    plat::SRand(7);
    Weeks(1);
    double booked = 0;
    for (uint32_t g = 0; g < kSeatCategories; ++g) {
        // A draw of -10 to 9 plus 50 gives a share of 40 to 59.
        const int share = draws[g] + 40 + 10; // lower price bound, q = 10
        ASSERT_GE(share, 40);
        ASSERT_LE(share, 59);
        const uint32_t seats = works().TotalCapacityOfKind(g);
        // A third of the share is sold in one week, rounded down: 47 gives 15 percent. A category
        // without seats sells none.
        const uint32_t t = seats ? static_cast<uint32_t>(share / 3) : 0;
        EXPECT_EQ(works().GetSeasonTicketShare(g), t) << g;
        // 20,000 seats at 35,000 with 15 percent sold would book 105,000,000.
        booked += double(seats) * works().seasonTicketPrices[g] * t / 100;
    }
    EXPECT_DOUBLE_EQ(week().GetTickets(1003), booked);
    EXPECT_EQ(week().FindCompetition(1003)->homeMatches, 2); // one per category with seats
}

TEST_F(SeasonTickets, AHighPriceAndALowPlaceNeverTakeTheShareBelowNone)
{
    league->played = 2;
    // The league id is in the low 16 bits and the place in the high 16.
    team.listD.Add(1003u | (20u << 16)); // last season's 20th place
    works().seasonTicketPrices[0] = kSeasonTicketPriceBounds[0].high;
    works().seasonTicketPrices[1] = kSeasonTicketPriceBounds[1].high;
    // Category 0 gets a stock that can shrink without reaching zero, while category 1 has nothing
    // to lose and shows the lower limit.
    works().SetSeasonTicketShare(0, 30);
    // Top price, 20th: share (-10..9) - 40 + (40 - 60) + 40 = -30..-11, t = -10..-3.
    plat::SRand(11);
    // Computed in signed numbers, since the result is negative; division cuts towards zero, so -11
    // / 3 is -3. The stock of 30 therefore ends between 20 and 27.
    const int t0 = (plat::Rand() % 20 - 10 - 40 - 20 + 40) / 3;
    plat::SRand(11);
    Weeks(1);
    EXPECT_EQ(works().GetSeasonTicketShare(0), static_cast<uint32_t>(30 + t0));
    EXPECT_EQ(works().GetSeasonTicketShare(1), 0u);
    // Each category with seats is still booked, at 0, and counts a home match.
    EXPECT_EQ(week().GetTickets(1003), 0.0f);
    ASSERT_NE(week().FindCompetition(1003), nullptr);
    EXPECT_EQ(week().FindCompetition(1003)->homeMatches, 2);
}

TEST_F(SeasonTickets, FreeSeasonTicketsNeverHoldMoreThanEverySeat)
{
    league->played = 3;
    works().seasonTicketPrices[1] = 0;
    // Close to the top, so a week's sale of ten percent or more would pass 100 without the limit.
    works().SetSeasonTicketShare(1, 90);
    Weeks(1);
    EXPECT_EQ(works().GetSeasonTicketShare(1), 100u);
    EXPECT_GT(week().GetTickets(1003), 0.0f); // the Basic seats still sell
}

// ---- the Saturday bookings ----

TEST_F(HumanWorks, SaturdayPaysEachWorkWeekAndWarnsInItsLastWeek)
{
    // Loads templates for the message ids that this test looks for, among others.
    LoadTemplates({{1006, 7, 0, 0}, {1007, 7, 0, 0}, {1008, 7, 0, 0}, {1009, 7, 0, 0}, {1010, 7, 0, 0},
                   {1086, 8, 0, 0}});
    works().parkingOrder = kParkingOrderBase;
    works().facilitiesOrder = kFacilitiesOrderBase + 4 * 3 + 2; // scoreboard: 80,000,000 in a week
    // This Saturday starts both works but charges nothing for them; the first instalments fall due
    // in the loop.
    team.BookWeeklyFinances(); // orders become works
    EXPECT_EQ(week().groundImprovements[kImproveParking], 0.0f);
    double paid = 0;
    for (int w = 0; w < 7; ++w) {
        // Removes last week's messages, so a hit below was sent in the current week.
        club().inboxes.Clear();
        const double before = team.cash;
        team.BookWeeklyFinances();
        // The division is done in single precision and widened afterwards; computed in double it
        // would differ in the last digits and miss the exact comparison.
        const double parking = 500000000.0f / 7;
        double expected = float(parking);
        if (w == 0)
            expected += 80000000.0;
        EXPECT_DOUBLE_EQ(before - team.cash, expected) << w;
        // The warning comes with the last instalment: week 6 for the seven-week car park, but week
        // 0 for the scoreboard, whose first week is also its last.
        EXPECT_EQ(HasMessage(club(), 1008), w == 6) << w;
        EXPECT_EQ(HasMessage(club(), 1009), w == 0) << w;
        paid += before - team.cash;
    }
    EXPECT_EQ(works().carParks[0], 2u);
    EXPECT_DOUBLE_EQ(paid, 7 * double(500000000.0f / 7) + 80000000.0);
    const double before = team.cash;
    // An eighth Saturday must cost nothing more.
    team.BookWeeklyFinances();
    EXPECT_EQ(before, team.cash);
}

TEST_F(HumanWorks, PitchUpkeepIsChargedOnce)
{
    LoadTemplates({{1006, 7, 0, 0}, {1009, 7, 0, 0}});
    works().facilitiesOrder = kFacilitiesOrderBase + 4 * 0 + 3; // floodlights: 4 weeks
    // Starts the floodlights before the cash is noted, so the booking below pays the first of four
    // instalments.
    works().ProcessWeek(team);
    works().pitchCountdown = 0;
    const double before = team.cash;
    team.BookWeeklyFinances();
    EXPECT_TRUE(HasMessage(club(), 1006));
    EXPECT_FLOAT_EQ(week().groundImprovements[kImproveFacilities], 25000000.0f / 4);
    // The cash falls by 25,000,000 / 4 = 6,250,000, the same amount as booked under facilities,
    // with nothing on top although the pitch countdown restarts in that week.
    EXPECT_DOUBLE_EQ(before - team.cash, double(25000000.0f / 4));
    EXPECT_EQ(works().pitchCountdown, 50);
}

TEST_F(HumanWorks, GroundsmanRescalesTheCycleAndHisAbsenceIsNoticed)
{
    LoadTemplates({{1086, 8, 0, 0}, {1006, 7, 0, 0}});
    // Without a groundsman the message is expected at half the cycle.
    works().pitchCountdown = 26; // the step counts down to 25 = 50 / 2
    team.BookWeeklyFinances();
    EXPECT_TRUE(HasMessage(club(), 1086));

    CEmployee* groundsman = new CEmployee;
    groundsman->kind = kJobGroundsman;
    groundsman->level = 10;
    // Read before the employee is handed to the club, and used below as the expected new cycle.
    const uint32_t effect = groundsman->GetEffect();
    club().SetEmployee(kJobGroundsman, groundsman);
    club().inboxes.Clear();
    works().pitchCountdown = 20;
    team.BookWeeklyFinances();
    EXPECT_EQ(works().pitchCycle, effect);
    // The countdown is scaled from the old cycle of 50 to the new one and then loses its week: an
    // effect of 100 would give 20 * 100 / 50 - 1 = 39. An effect of 255 gives 254, as in the
    // countdown test.
    EXPECT_EQ(works().pitchCountdown, effect == 255 ? 254 : 20 * effect / 50 - 1);
    EXPECT_FALSE(HasMessage(club(), 1086));
}

TEST_F(HumanWorks, TakingOverCreatesTheWorksOnceAndLinksTheStadium)
{
    // Declared before the team, so it outlives the team that points at it.
    CStadium stadium{};
    stadium.capacity = 36000;
    CTeam other(78);
    other.stadium = &stadium;
    other.clubLevel = 2;
    other.SetHumanManaged(0);
    ASSERT_NE(other.stadiumWorks, nullptr);
    EXPECT_EQ(stadium.works, other.stadiumWorks);
    // The works lay out sections for the 36,000 places, which raises the capacity to 40,000.
    EXPECT_EQ(other.stadiumWorks->capacity, 40000u);
    EXPECT_EQ(other.stadiumWorks->pitchCountdown, 49); // its first week ran
    CStadiumWorks* first = other.stadiumWorks;
    other.SetHumanManaged(kComputerManaged);
    // Handing the club back to the computer keeps the works, and the next takeover must find the
    // same object and not build a second one.
    EXPECT_EQ(other.stadiumWorks, first);
    other.SetHumanManaged(0);
    EXPECT_EQ(other.stadiumWorks, first);
    other.SetHumanManaged(kComputerManaged);
    // Changing the manager does not free the works; that takes this call, which also clears the
    // team's pointer.
    other.FreeStadiumWorks();
    EXPECT_EQ(other.stadiumWorks, nullptr);
    stadium.works = nullptr; // a stadium outside the table is not unlinked
}

namespace {

// Sets up all the conditions for the floodlight fine at once: league 1000 now and 1001 before, a
// home match at the club's own ground, and floodlights at level 1. A test then takes away the
// condition it wants to examine.
class PromotedClub : public HumanWorks {
protected:
    CTestCompetition* league = new CTestCompetition(1000, "Top League");
    CMatchRecord match;
    PromotedClub()
    {
        LoadTemplates({{1068, 3, 0, 0}, {1069, 3, 0, 0}, {1070, 3, 0, 0}, {1071, 3, 0, 0}, {1072, 3, 0, 0}});
        gRegistry->Adopt(league);
        gCurrentCompetition = league;
        team.leagueId = 1000;
        team.previousLeagueId = 1001;
        match.homeTeam = 77;
        match.venue = 77;
        gCurrentMatch = &match;
        works().floodlights = 1;
    }
    ~PromotedClub() override
    {
        // The match is a member of this fixture, so the global pointer to it must be cleared
        // before it is destroyed.
        gCurrentMatch = nullptr;
        gCurrentCompetition = nullptr;
        gRegistry->Clear();
    }
};

} // namespace

TEST_F(PromotedClub, DimFloodlightsAtHomeInTheTopDivisionCostAFine)
{
    const double before = team.cash;
    ChargeWorksFines(team, 1000);
    EXPECT_EQ(before - team.cash, 5000000.0);
    EXPECT_TRUE(HasMessage(club(), 1068));
    EXPECT_EQ(week().fineKinds, 1);
    // One fine brings a single message, although templates for five are loaded.
    EXPECT_EQ(club().inboxes.Count(), 1u);
}

TEST_F(PromotedClub, NoFineWithBrightFloodlightsAwayOrWithoutPromotion)
{
    const double before = team.cash;
    works().floodlights = 2;
    ChargeWorksFines(team, 1000);
    // Puts back the first condition, so that the away venue alone prevents the fine in the next
    // call.
    works().floodlights = 1;
    match.venue = 78;
    ChargeWorksFines(team, 1000);
    match.venue = 77;
    // The same league as last season means no promotion, with dim lights and the home venue both
    // in place again.
    team.previousLeagueId = 1000;
    ChargeWorksFines(team, 1000);
    EXPECT_EQ(team.cash, before);
    EXPECT_EQ(club().inboxes.Count(), 0u);
}
