#include <gtest/gtest.h>

#include <cmath>

#include "manager/club/StadiumWorks.h"
#include "support/SeasonRun.h"

namespace {

class WorksSeason : public SeasonRun {};

// The ledger week that a Saturday's step closed.
uint32_t ClosedWeek()
{
    return (gWeekCounter + kWeeksPerSeason - 1) % kWeeksPerSeason;
}

// Works ordered before the first Saturday start on it, are paid on each of
// the next W Saturdays on their own ledger line and end on the last of them.
TEST_F(WorksSeason, WorksOrderedInWeekOneFinishInTheirWeeks)
{
    StartCareer(1999, 301);
    CTeam* team = HumanTeam();
    ASSERT_NE(team, nullptr);
    ASSERT_NE(team->stadiumWorks, nullptr);
    CStadiumWorks& works = *team->stadiumWorks;
    struct Order {
        uint32_t line;
        int32_t* code;
        int32_t value;
        uint32_t weeks;
        double cost;
        int paid = 0;
        double amount = 0;
        int endedOn = 0;
    };
    const uint32_t shop = works.clubShop;
    Order orders[] = {
        {kImproveSeating, &works.seatingOrder, 1 * 25 + 2 * 5 + 1, 29, SectionWorkCost(2, 1, 1)},
        {kImproveParking, &works.parkingOrder, kParkingOrderBase + 4 * 3, 7, 500000000.0},
        {kImproveFacilities, &works.facilitiesOrder, kFacilitiesOrderBase + 4 * 1 + 1, 8, 30000000.0},
        {kImproveExtras, &works.extrasOrder, kExtrasOrderBase + 4 * 1 + static_cast<int32_t>(shop + 1),
         WorksCostAndWeeks(kWorksExtras, 1, shop + 1).weeks, 5000000.0},
    };
    for (Order& o : orders)
        *o.code = o.value;
    const uint32_t parkBefore = works.carParks[3];
    const uint32_t normalBefore = works.TotalCapacityOfKind(1);
    int saturday = 0;
    onSaturday = [&](const CGameDate&) {
        ++saturday;
        const CFinanceWeek& week = team->humanClub->ledgers[ClosedWeek()];
        for (Order& o : orders) {
            if (week.groundImprovements[o.line] != 0) {
                ++o.paid;
                o.amount += week.groundImprovements[o.line];
            }
            if (*o.code == kNoOrder && o.endedOn == 0)
                o.endedOn = saturday;
        }
    };
    RunDays(7 * 32);
    for (const Order& o : orders) {
        EXPECT_EQ(o.paid, static_cast<int>(o.weeks)) << o.line;
        EXPECT_EQ(o.endedOn, static_cast<int>(o.weeks) + 1) << o.line;
        EXPECT_NEAR(o.amount, o.cost, o.cost * 1e-6) << o.line;
    }
    EXPECT_EQ(works.carParks[3], parkBefore + 1);
    EXPECT_EQ(works.underSoilHeating, 1);
    EXPECT_EQ(works.clubShop, shop + 1);
    EXPECT_EQ(works.stands[1].sections[2].kind, SectionKindFor(1, 1, 2));
    EXPECT_EQ(works.TotalCapacityOfKind(1), normalBefore + 10000);
    EXPECT_EQ(team->stadium->capacity, works.capacity);
}

// Prices of nothing and a club without players run a whole season through
// the works, boards and television steps without a fault.
TEST_F(WorksSeason, FreeTicketsAndAnEmptySquadRunTheSeason)
{
    StartCareer(1999, 301);
    CTeam* team = HumanTeam();
    ASSERT_NE(team, nullptr);
    CStadiumWorks& works = *team->stadiumWorks;
    for (uint32_t g = 0; g < kSeatCategories; ++g)
        works.ticketPrices[g] = works.seasonTicketPrices[g] = 0;
    team->squad.RemoveAll();
    int weeks = 0;
    onSaturday = [&](const CGameDate&) {
        ++weeks;
        for (uint32_t g = 0; g < kSeatCategories; ++g)
            EXPECT_LE(works.GetSeasonTicketShare(g), 100u);
    };
    RunFirstSeason();
    EXPECT_GE(weeks, 37);
    // Free season tickets sold in the first league weeks.
    EXPECT_GT(works.GetSeasonTicketShare(1), 60u);
}

} // namespace
