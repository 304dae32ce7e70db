/*
 * Pins the sums behind a club's valuation of a player: the formula fee against the contract fee,
 * the multiplier from season form, and the factor for a player offered in exchange. The fixture
 * fixes the current date and turns fixed ages off, so that Make can produce a player of a chosen
 * age. The expected values are built on ClubFee, so a change to that formula shows up here too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "manager/club/Contract.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"

namespace {

class Valuation : public ::testing::Test {
protected:
    CTeam team{77};
    // Holding the players by pointer keeps the references returned by Make, and the raw pointers
    // in the squad, valid when the vector grows.
    std::vector<std::unique_ptr<CPlayer>> players;

    void SetUp() override
    {
        ResetGameConfig();
        optFixedAges = 0;
        gCurrentDate = CGameDate(1, 9, 2000);
    }
    void TearDown() override { ResetGameConfig(); }

    CPlayer& Make(uint8_t quality, uint8_t position = 8, uint32_t age = 25)
    {
        players.push_back(std::make_unique<CPlayer>());
        CPlayer& p = *players.back();
        for (int i = 0; i < 4; ++i)
            p.attributes[i] = quality;
        p.currentPosition = position;
        // Born on the first day of the year, so the birthday has passed by the current date: 2000
        // - 25 = 1975 gives an age of 25.
        p.birthDate = CGameDate(1, 1, static_cast<uint16_t>(2000 - age));
        return p;
    }
};

TEST_F(Valuation, EarlySeasonTakesTheLargerOfFormulaAndFeeUpToOneAndAHalf)
{
    team.clubLevel = 0;
    team.valueQ = 3;
    CPlayer& p = Make(90);
    // The expected values below are worked out from this amount, so the test stops here if the
    // formula gives another one.
    ASSERT_EQ(ClubFee(0, 90, 25), 3351000000.0f);
    // The limit is 1.5 x 3351M = 5026.5M. A fee of 1000M loses to the formula and 4000M wins as it
    // stands. A fee of 6000M is over the limit and counts for two thirds, or for half if the
    // player is listed.
    const struct { float fee; bool listed; float expected; } cases[] = {
        {1000000000.0f, false, 3351000000.0f},
        {4000000000.0f, false, 4000000000.0f},
        {6000000000.0f, false, 4000000000.0f}, // above 1.5 x 3351M: two thirds of the fee
        {6000000000.0f, true, 3000000000.0f},
    };
    for (const auto& c : cases) {
        p.contract.clubFee = c.fee;
        p.SetTransferListed(c.listed);
        EXPECT_FLOAT_EQ(team.ValuePlayer(p), c.expected) << c.fee << " " << c.listed;
    }
}

TEST_F(Valuation, SeasonFormSetsTheMultiplier)
{
    team.clubLevel = 0;
    team.valueQ = 10;
    const float base = ClubFee(0, 90, 25);
    // The multiplier m is a percentage in whole numbers. In the first case 5 / 10 is an integer
    // division and gives 0, so the last term is 60, and (90 + 100 + 60) / 3 = 83.3 is cut to 83.
    const struct { uint8_t position; uint32_t matches, counter; uint32_t m; } cases[] = {
        {8, 5, 2, 83},  // a = 1.0 x (40 + 50) = 90, c = 100, (5 / 10 + 1) x 60 = 60
        {0, 5, 5, 150}, // a = 300 clamps at 150
        {8, 0, 0, 150}, // no match this season
        {8, 10, 0, 90}, // a = 50, every match played: (50 + 100 + 2 x 60) / 3
    };
    for (const auto& c : cases) {
        // A new player per case, so that counters from the previous one do not carry over.
        CPlayer& p = Make(90, c.position);
        p.seasonStats.counters[0] = c.matches;
        p.seasonStats.counters[4] = c.counter;
        p.contract.clubFee = 1000000.0f;
        EXPECT_FLOAT_EQ(team.ValuePlayer(p), base * c.m / 100) << int(c.position) << " " << c.matches;
    }
}

TEST_F(Valuation, ExchangeFactorBySquadQualityAndSize)
{
    team.clubLevel = 5;
    CPlayer& offered = Make(60);
    // The valuation equals the club's own formula fee, which keeps the fee side fixed while the
    // squad changes.
    const float valuation = ClubFee(5, 60, 25);
    // No squad: only the two fee ratios count.
    EXPECT_FLOAT_EQ(team.ValuePlayerAsExchange(offered, valuation, 5), 0.75f);

    for (int i = 0; i < 2; ++i)
        team.squad.Add(&Make(60));
    // Worked out: 1 + 1.9 + 5 = 7.9, times 0.125 is 0.9875, plus 2 is 2.9875, and a third of that
    // is about 0.996.
    const double x = ((1 + 2 * 0.95 + 5) * 0.125 + 2) * 0.33333334;
    EXPECT_FLOAT_EQ(team.ValuePlayerAsExchange(offered, valuation, 5), static_cast<float>(x));

    // The squad now has 22 players of the same quality. The quality part stays as it was, and the
    // size alone brings the factor 0.8, about 0.797.
    for (int i = 0; i < 20; ++i)
        team.squad.Add(&Make(60));
    EXPECT_FLOAT_EQ(team.ValuePlayerAsExchange(offered, valuation, 5), static_cast<float>(x * 0.8));
}

} // namespace
