/*
 * Checks contract arithmetic on single values, with no career running: fees and wages, generated
 * contracts, the terms of an offer and what those terms are worth to a player. The price functions
 * are pinned first, by worked numbers and by checksums over a grid of keys; later tests then call
 * them to state what a generated contract or a buy-out limit must hold. Terms go from a contract
 * to an offer and back again, and the tests follow which fields and flag bits survive each step.
 * Random draws are seeded by a fixture, while the option globals are set by the tests that depend
 * on them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "manager/club/Contract.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "platform/Random.h"

namespace {

// The expected value is either a worked number or the result of a second call with other
// arguments, which is how a clamp is stated.
struct MoneyCase {
    uint32_t level, quality, age;
    float expected;
};

// The last three rows pin the clamps: quality 40 is priced as 50, age 10 as 15 and level 12 as 9.
// The comparison is exact, so a change in rounding fails too.
TEST(ContractMoney, ClubFeeWorkedValuesAndFloors)
{
    const MoneyCase cases[] = {
        {0, 90, 25, 3351000000.0f},
        {5, 65, 30, 88000000.0f},
        {9, 50, 33, 1000000.0f},    // v of 1 or less gives the floor
        {0, 79, 31, 249000000.0f},  // 998 halved twice: below 80 and above 30
        {0, 40, 25, ClubFee(0, 50, 25)},
        {0, 90, 10, ClubFee(0, 90, 15)},
        {12, 90, 25, ClubFee(9, 90, 25)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClubFee(c.level, c.quality, c.age), c.expected) << c.level << " " << c.quality << " " << c.age;
}

// Wages clamp age from above, 40 counting as 33, while quality 45 counts as 50 and level 11 as 9.
TEST(ContractMoney, YearlyWageWorkedValuesAndClamps)
{
    const MoneyCase cases[] = {
        {0, 90, 25, 254000000.0f},
        {0, 85, 28, 182000000.0f},
        {9, 55, 20, 2000000.0f},
        {0, 90, 40, YearlyWage(0, 90, 33)},
        {0, 45, 25, YearlyWage(0, 50, 25)},
        {11, 90, 25, YearlyWage(9, 90, 25)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(YearlyWage(c.level, c.quality, c.age), c.expected) << c.level << " " << c.quality << " " << c.age;
}

// Every fee and wage of levels 0-11, qualities 0-110 and ages 10-40, asked
// from the last key down and then from the first up: the answers the memo
// keeps must be the ones worked out key by key (the checksums of the values).
TEST(ContractMoney, FeesAndWagesAskedInAnyOrder)
{
    // Index i packs a key as level x 111 x 31 + quality x 31 + (age - 10). For example 2805
    // unpacks to level 0, quality 90 and age 25. The answer is stored at its key's index whatever
    // the asking order, so both directions must give the same checksum.
    const auto checksum = [](float (*money)(uint32_t, uint32_t, uint32_t), bool down) {
        std::vector<uint32_t> bits;
        // These loops just size the vector, one slot for each of the 12 x 111 x 31 = 41292 keys.
        for (uint32_t level = 0; level <= 11; ++level)
            for (uint32_t quality = 0; quality <= 110; ++quality)
                for (uint32_t age = 10; age <= 40; ++age)
                    bits.push_back(0);
        for (size_t k = 0; k < bits.size(); ++k) {
            const size_t i = down ? bits.size() - 1 - k : k;
            const float v = money(static_cast<uint32_t>(i / (111 * 31)), static_cast<uint32_t>(i / 31 % 111),
                                  static_cast<uint32_t>(10 + i % 31));
            // The raw bits of the float are kept, so a difference in the last binary digit already
            // changes the checksum.
            std::memcpy(&bits[i], &v, sizeof(v));
        }
        uint64_t h = 1469598103934665603ull;
        // Multiplying after each xor makes the result depend on position as well as value; the
        // unsigned product wraps modulo 2^64 by definition.
        for (uint32_t b : bits)
            h = (h ^ b) * 1099511628211ull;
        return h;
    };
    for (bool down : {true, false}) {
        EXPECT_EQ(checksum(&ClubFee, down), 0x48f9dfb6f733f77dull) << down;
        EXPECT_EQ(checksum(&YearlyWage, down), 0xcec7af25f64d0733ull) << down;
    }
}

TEST(ContractMoney, ClubStrengthByLevel)
{
    // Levels 10 and 11 repeat the 50 of level 9.
    const int32_t expected[] = {87, 82, 78, 74, 70, 65, 62, 57, 53, 50, 50, 50};
    for (uint32_t level = 0; level < 12; ++level)
        EXPECT_EQ(ClubStrength(level), expected[level]) << level;
}

TEST(QualityLevel, Thresholds)
{
    // Pairs such as 80 and 79, or 67 and 66, sit on either side of a step, so a threshold moved by
    // one fails here.
    const std::pair<uint32_t, uint32_t> cases[] = {{99, 0}, {80, 0}, {79, 1}, {72, 2}, {67, 3}, {66, 4},
                                                   {60, 5}, {56, 6}, {54, 7}, {52, 8}, {51, 9}, {0, 9}};
    for (const auto& [quality, level] : cases)
        EXPECT_EQ(QualityToLevel(quality), level) << quality;
}

TEST(ContractMoney, BuyOutLimitNeverBelowAMillion)
{
    // Level 9 prices its own strength (50) at the floor and r < 1 shrinks it further.
    EXPECT_EQ(BuyOutFeeLimit(9, 99, 33), 1000000.0f);
    // The fee is taken at the club's strength (87 for level 0), not at the player's quality.
    const double r = 87 / (50 * 0.95);
    // Here r is about 1.83, so r cubed and doubled makes the limit roughly 12.3 times the fee.
    EXPECT_FLOAT_EQ(BuyOutFeeLimit(0, 50, 25), static_cast<float>(ClubFee(0, 87, 25) * r * r * r * 2));
}

// Generate draws at random; seeding before each test makes its draws independent of which tests
// ran earlier.
class ContractGenerate : public ::testing::Test {
protected:
    void SetUp() override { plat::SRand(7); }
};

TEST_F(ContractGenerate, YearsStayInTheAgeBand)
{
    const struct { uint32_t age; uint8_t lo, hi; } cases[] = {{20, 3, 4}, {24, 1, 4}, {28, 1, 3}, {32, 1, 2}};
    for (const auto& c : cases) {
        // Indexed by the years drawn, 0 to 4. The ASSERT on the upper bound must come before the
        // write below, as it leaves the test before a larger value could index past the end.
        bool seen[5] = {};
        for (int i = 0; i < 200; ++i) {
            CContract contract = {};
            contract.Generate(100, 0, kNoCountry, 60, c.age, 1);
            ASSERT_GE(contract.years, c.lo) << c.age;
            ASSERT_LE(contract.years, c.hi) << c.age;
            EXPECT_EQ(contract.yearsLeft, contract.years);
            seen[contract.years] = true;
        }
        // Staying inside the band is not enough: each length in it must also turn up within the
        // 200 draws, so a generator stuck on one value fails.
        for (uint8_t y = c.lo; y <= c.hi; ++y)
            EXPECT_TRUE(seen[y]) << "age " << c.age << " never drew " << int(y);
    }
}

TEST_F(ContractGenerate, RenewalMatchesOnlyWithOneYear)
{
    // At age 28 the length can be one to three years, so repeated draws can reach both outcomes:
    // 20 matches for a single year, 0 for a longer contract.
    for (int i = 0; i < 100; ++i) {
        CContract contract = {};
        contract.Generate(100, 3, kNoCountry, 72, 28, 1);
        EXPECT_EQ(contract.matchesToRenewal, contract.years == 1 ? 20 : 0);
        EXPECT_EQ(contract.clauseFlags & kClauseFreeIfRelegated, 0);
    }
}

TEST_F(ContractGenerate, ClausesBonusAndBuyOutByQualityAndCountry)
{
    CContract contract = {};
    // Generate must leave the top two flag bits as it finds them, but replace the old goal bonus.
    contract.clauseFlags = 0xC0;
    contract.goalBonus = 5;
    contract.Generate(100, 2, 22, 86, 26, 9);
    EXPECT_EQ(contract.clauseFlags, 0xC0 | kClauseBuyOut | kClauseFreeIfRelegated | kClauseHouseAndCar);
    EXPECT_EQ(contract.goalBonus, 2000000.0f);
    EXPECT_EQ(contract.clubFee, ClubFee(2, 86, 26));
    EXPECT_EQ(contract.yearlyWage, YearlyWage(2, 86, 26));

    // The same contract is generated again without clearing it, so the buy-out and house-and-car
    // flags and the bonus of the first call must be removed, not merely left unset.
    contract.Generate(100, 2, 30, 82, 26, 8);
    EXPECT_EQ(contract.clauseFlags, 0xC0 | kClauseFreeIfRelegated);
    EXPECT_EQ(contract.goalBonus, 0.0f);
}

TEST_F(ContractGenerate, SpecialTeamsPriceByTheirQualityLevel)
{
    CContract contract = {};
    // The level passed is 0, yet the price must follow the level derived from the player's quality
    // of 65.
    contract.Generate(kFreeTransferTeamId, 0, kNoCountry, 65, 27, 1);
    EXPECT_EQ(contract.clubFee, ClubFee(QualityToLevel(65), 65, 27));
    EXPECT_EQ(contract.yearlyWage, YearlyWage(QualityToLevel(65), 65, 27));
}

// Reset has to come first, because it zeroes the wage and years assigned after it.
CContractTerms PlainTerms(float wage, uint8_t years)
{
    CContractTerms t;
    t.Reset();
    t.teamId = 5;
    t.yearlyWage = wage;
    t.years = years;
    return t;
}

// A season gone by: a year off, down to none; a free player's open-ended
// contract keeps its 255 (a season change of a career plays the rest,
// ContractSeasonTest.cpp).
TEST(ContractYears, ASeasonTakesAYearOffButNeverBelowNoneNorOffAnOpenEndedOne)
{
    // 0 must stay 0: in a uint8_t a further step down would wrap to 255 and turn an expired
    // contract into an open-ended one. 254 is still an ordinary count.
    const struct {
        uint8_t before, after;
    } cases[] = {{4, 3}, {2, 1}, {1, 0}, {0, 0}, {254, 253}, {255, 255}};
    for (const auto& c : cases) {
        CContract k{};
        k.years = 4;
        k.yearsLeft = c.before;
        k.RunDownAYear();
        EXPECT_EQ(k.yearsLeft, c.after) << int(c.before);
        EXPECT_EQ(k.years, 4) << int(c.before);
    }
}

TEST(ContractTerms, ResetKeepsOnlyClauseBitSeven)
{
    CContractTerms t = PlainTerms(9, 3);
    t.clauseFlags = 0xFF;
    t.round = 4;
    t.Reset();
    EXPECT_EQ(t.clauseFlags, 0x80);
    // Reset leaves the status at 9, not 0, and the club's consent is part of it.
    EXPECT_EQ(t.status, 9);
    EXPECT_EQ(t.round, 0);
    EXPECT_EQ(t.years, 0);
    EXPECT_EQ(t.yearlyWage, 0.0f);
}

TEST(ContractTerms, ContractRoundTripKeepsRecordBits)
{
    CContract c = {};
    c.teamId = 12;
    c.yearlyWage = 3000000;
    c.clubFee = 7000000;
    c.years = 3;
    c.yearsLeft = 1;
    c.matchesCounted = 9;
    c.clauseFlags = 0xFF;
    const CContractTerms t(c);
    EXPECT_EQ(t.clauseFlags, 0xBF); // bit 6 is not carried into terms
    EXPECT_EQ(t.status, 9);

    CContract target = {};
    target.clauseFlags = 0x40;
    target.matchesCounted = 5;
    target.AssignFromTerms(t);
    EXPECT_EQ(target.teamId, 12);
    EXPECT_EQ(target.years, 3);
    // The years left restart from the full length agreed, 3, not from the 1 left on the source
    // contract, and the match count starts over.
    EXPECT_EQ(target.yearsLeft, 3);
    EXPECT_EQ(target.matchesCounted, 0);
    // The low six bits (0x3F) come from the terms and bit 6 (0x40) stays from the target. Bit 7 is
    // set in the terms but is not copied, hence 0x7F and not 0xFF.
    EXPECT_EQ(target.clauseFlags, 0x7F);
    EXPECT_EQ(target.clubFee, 7000000.0f);
}

TEST(ContractTerms, DiffersOnlyOnTheComparedFields)
{
    // Each row changes one field of a fresh copy, so a failure names the field. The consent row
    // works because the reset status already holds that bit, and clearing it is a real change.
    const CContractTerms base = PlainTerms(5000000, 2);
    const struct { const char* what; void (*change)(CContractTerms&); bool differs; } cases[] = {
        {"european bonus", [](CContractTerms& t) { t.europeanBonus = 1e6f; }, false},
        {"cup bonus", [](CContractTerms& t) { t.cupBonus = 1e6f; }, false},
        {"big team clause", [](CContractTerms& t) { t.clauseFlags |= kClauseBigTeam; }, false},
        {"round", [](CContractTerms& t) { t.round = 3; }, false},
        {"wage", [](CContractTerms& t) { t.yearlyWage += 1e6f; }, true},
        {"club fee", [](CContractTerms& t) { t.clubFee = 1e6f; }, true},
        {"years", [](CContractTerms& t) { t.years = 3; }, true},
        {"goal bonus", [](CContractTerms& t) { t.goalBonus = 1e6f; }, true},
        {"house and car", [](CContractTerms& t) { t.clauseFlags |= kClauseHouseAndCar; }, true},
        {"renewal matches", [](CContractTerms& t) { t.matchesToRenewal = 20; }, true},
        {"club consent", [](CContractTerms& t) { t.status &= ~kTermsClubConsent; }, true},
    };
    for (const auto& c : cases) {
        CContractTerms other = base;
        c.change(other);
        EXPECT_EQ(base.Differs(other), c.differs) << c.what;
    }
}

TEST(ContractTerms, DescribeYearsAndClubFee)
{
    optEuro = 0;
    char wage[kFormatBufferSize], fee[kFormatBufferSize];
    FormatMoneyMillions(wage, 400000000);
    FormatMoneyMillions(fee, 1000000000);
    CContractTerms t = PlainTerms(400000000, 1);
    t.clubFee = 1000000000;
    // The club fee is already set here but goes unmentioned, since the text names it only once the
    // buy-out clause is on.
    EXPECT_EQ(std::string(t.Describe()), std::string("1 year with a year wage of ") + wage);
    t.years = 3;
    t.clauseFlags = kClauseBuyOut;
    EXPECT_EQ(std::string(t.Describe()),
              std::string("3 years with a year wage of ") + wage + " and a club fee of " + fee);
}

TEST(TermsValueTest, WageRatiosLevelsAndYears)
{
    CContract current = {};
    current.yearlyWage = 10000000;
    // Same wage, same levels, 0 years: V = 1.
    EXPECT_FLOAT_EQ(current.TermsValue(0, 10000000, 0, PlainTerms(10000000, 0)), 1.0f);
    // Double wage against a market wage of 10M from a club one level down:
    // 2 x (1/2) x 2 = 2, and 3 years add 30 %.
    EXPECT_FLOAT_EQ(current.TermsValue(0, 10000000, 1, PlainTerms(20000000, 3)), 2.6f);
    // 5 years count as 4, 8 years as 1.
    EXPECT_FLOAT_EQ(current.TermsValue(0, 10000000, 0, PlainTerms(10000000, 5)), 1.4f);
    // Each year counted adds 10 %, so one counted year gives 1.1 and four give 1.4.
    EXPECT_FLOAT_EQ(current.TermsValue(0, 10000000, 0, PlainTerms(10000000, 8)), 1.1f);
}

TEST(TermsValueTest, BonusesAndClausesByProposerLevel)
{
    CContract current = {};
    current.yearlyWage = 10000000;
    // Level 3 without "Free if relegated" x0.8 and without the European clause x0.8;
    // the cup bonus counts at 0.2 there: W = 10M + 0.2 x 5M = 11M.
    CContractTerms t = PlainTerms(10000000, 0);
    t.cupBonus = 5000000;
    // W is divided once by the current wage and once by the market wage, both 10M here, so the
    // ratio enters squared: 1.21 x 0.64 = 0.7744.
    const double w = 11.0 / 10.0;
    EXPECT_FLOAT_EQ(current.TermsValue(3, 10000000, 3, t), static_cast<float>(w * w * 0.8 * 0.8));
    // A bonus below a million counts nothing; level 1 and 2 ignore the cup bonus.
    t.cupBonus = 999999;
    // The result of exactly 1 also shows that level 1 takes neither of the 0.8 reductions for
    // missing clauses.
    EXPECT_FLOAT_EQ(current.TermsValue(1, 10000000, 1, t), 1.0f);
    // House and car adds (80 - 5 x L2) millions; the big-team clause doubles at level 5.
    CContractTerms h = PlainTerms(10000000, 0);
    h.clauseFlags = kClauseHouseAndCar | kClauseBigTeam;
    // At level 5 the house and car are worth 80 - 30 = 50 millions, so W is 60M, the ratio 6 and
    // the value 36 x 2 = 72.
    const double wh = (10.0 + 80 - 5 * 6) / 10.0;
    EXPECT_FLOAT_EQ(current.TermsValue(5, 10000000, 5, h), static_cast<float>(wh * wh * 2));
}

TEST(DifficultyLevel, SwitchesAndOptions)
{
    // The options are globals, so they start from a known state here and are reset at the end to
    // keep these settings out of later tests.
    ResetGameConfig();
    optFixedAges = 0;
    optCallUps = 1;
    optInitialStaff = 0;
    optOffSeasonTurns = 1;
    EXPECT_EQ(ComputeDifficultyLevel(false, false, false), 10u);
    // Turning on all three arguments lowers the level by 6, and reversing the four options below
    // takes off another 3. Only these totals are pinned, not the share of each switch.
    EXPECT_EQ(ComputeDifficultyLevel(true, true, true), 4u);
    optFixedAges = 1;
    optCallUps = 0;
    optInitialStaff = 1;
    optOffSeasonTurns = 0;
    EXPECT_EQ(ComputeDifficultyLevel(true, true, true), 1u);
    ResetGameConfig();
}

} // namespace
