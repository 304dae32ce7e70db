/*
 * Prices players and weighs contracts: fees and wages come from formulas over club level, quality
 * and age, and contracts or proposed terms are filled from those prices. ClubFee and YearlyWage
 * share a table that remembers their answers, and BuyOutFeeLimit builds on ClubFee.
 * CContract::Generate draws the contract length at random, so two calls for the same player can
 * differ. TermsValue turns an offer into one number, and RequiredTermsValue gives a figure on the
 * same scale from the player's present contract. Levels run downward in strength, with 0 the
 * strongest.
 */
#include "manager/club/Contract.h"

#include <algorithm>
#include <cmath>

#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"

namespace {

// Lowest quality of levels 0-8; anything below the last is level 9.
constexpr uint32_t kLevelFloors[9] = {80, 76, 72, 67, 64, 60, 56, 54, 52};

constexpr int kWageFactorCount = 10;

// b(i)^4.5 with b(i) = (10 - i) x 0.1, 0.1 taken in single precision.
const float* WageFactors()
{
    // Filled on the first call and reused after it. Level 0 gets about 1, level 5 about 0.044 and
    // level 9 about 0.00003, so wages fall steeply with the level.
    static float factors[kWageFactorCount];
    static bool filled = false;
    if (!filled) {
        for (int i = 0; i < kWageFactorCount; ++i)
            factors[i] = static_cast<float>(std::pow((10 - i) * static_cast<double>(0.1f), 4.5));
        filled = true;
    }
    return factors;
}

double LevelFraction(uint32_t level)
{
    // 0.74 for level 0, and 0 from level 9 on, where the strength bottoms out at 50.
    return (ClubStrength(level) - 50) * 0.02;
}

uint32_t ClampAge(uint32_t age)
{
    return std::clamp<uint32_t>(age, 15, 33);
}

// Years of a fresh contract by age, from one draw below 100.
uint8_t DrawYears(uint32_t age, uint32_t r)
{
    // A player up to 22 gets at least three years; from 23 on, a draw of 60 or more leaves a
    // single year.
    if (age <= 22)
        return r < 60 ? 4 : 3;
    if (age <= 25)
        return r < 15 ? 4 : r < 30 ? 3 : r < 60 ? 2 : 1;
    if (age <= 30)
        return r < 30 ? 3 : r < 60 ? 2 : 1;
    return r < 60 ? 2 : 1;
}

template <class From, class To>
void CopyMoney(const From& from, To& to)
{
    // Serves both directions because contracts and terms name these fields alike. Team, years,
    // renewal matches and clauses are left to the callers, which treat them differently.
    to.clubFee = from.clubFee;
    to.yearlyWage = from.yearlyWage;
    to.goalBonus = from.goalBonus;
    to.cupBonus = from.cupBonus;
    to.leagueBonus = from.leagueBonus;
    to.europeanBonus = from.europeanBonus;
    to.objectiveBonus = from.objectiveBonus;
}

CStr<256> DescribeTerms(uint32_t years, float wage, uint8_t clauses, float clubFee)
{
    CStr<256> text;
    char money[kFormatBufferSize];
    text = static_cast<int32_t>(years);
    text += years == 1 ? " year" : " years";
    text += " with a year wage of ";
    text += FormatMoneyMillions(money, wage);
    if (clauses & kClauseBuyOut) {
        text += " and a club fee of ";
        text += FormatMoneyMillions(money, clubFee);
    }
    return text;
}

bool IsOneOf(uint32_t v, uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    return v == a || v == b || v == c || v == d;
}

// Fee and wage of the market by level, quality and age, worked out once for
// each: both read the level up to 9, the quality from 50 on and the age
// within 15-33, so these keys cover every question below quality 128.
struct CMarketMoney {
    float fee = 0; // 0: not worked out yet (neither is ever below a million)
    float wage = 0;
};
constexpr uint32_t kMoneyLevels = 10;
constexpr uint32_t kMoneyLowestQuality = 50;
constexpr uint32_t kMoneyQualityEnd = 128;
constexpr uint32_t kMoneyAges = 33 - 15 + 1;
// Static storage starts at zero, which is the mark for a price not yet worked out, so the 10 x 78
// x 19 slots need no setup.
CMarketMoney gMarketMoney[kMoneyLevels][kMoneyQualityEnd - kMoneyLowestQuality][kMoneyAges];

CMarketMoney* MarketMoney(uint32_t level, uint32_t quality, uint32_t age)
{
    // The clamps below must match those inside the two formulas: if a formula told age 33 from 34,
    // both would still share one slot. The formulas have no upper limit on quality, so 128 and
    // above get null and the caller works the price out afresh.
    if (quality >= kMoneyQualityEnd)
        return nullptr;
    return &gMarketMoney[std::min(level, kMoneyLevels - 1)][std::max(quality, kMoneyLowestQuality) - kMoneyLowestQuality]
                        [ClampAge(age) - 15];
}

// Level 0, quality 80, age 25: g = 0.74 x 10 x 0.85 + 3 = 9.29 and h = 75 x 0.36 x 10 + 1 = 271,
// so v = 2517, then 1887, a fee of 1887 million. At quality 79 the halving applies too and the fee
// drops to 882 million.
float WorkOutClubFee(uint32_t level, uint32_t quality, uint32_t age)
{
    const uint32_t q = std::max<uint32_t>(quality, 50);
    const uint32_t a = ClampAge(age);
    const double qf = (static_cast<double>(q) - 50) * 0.02;
    const double g = LevelFraction(level) * (a - 15.0) * 0.85 + 3;
    const double h = 75 * qf * qf * (35.0 - a) + 1;
    // From here v counts whole millions and each step truncates, so reordering the steps would
    // change fees.
    int64_t v = static_cast<int64_t>(g * h);
    v = 3 * v / 4;
    if (q < 80)
        v /= 2;
    if (a > 30)
        v /= 2;
    return v <= 1 ? 1000000.0f : static_cast<float>(v) * 1000000.0f;
}

// The age term (1 - a) x a is zero at 15 and from 33 on, and peaks at 28. Level 0, quality 80, age
// 28 gives about 26.6 + 101.8 + 1, so a wage of 129 million.
float WorkOutYearlyWage(uint32_t level, uint32_t quality, uint32_t age)
{
    const uint32_t i = std::min<uint32_t>(level, 9);
    const double q = quality <= 50 ? 0.0 : (quality - 50.0) * 0.02;
    double a;
    if (age <= 15)
        a = 0;
    else if (age > 33)
        a = 1;
    else
        a = ((age - 15.0) / 18.0) * ((age - 15.0) / 18.0);
    const double w =
        ((std::atan(12 * q - 9) * 0.34482756 + 0.5) * 200 + 680 * (1 - a) * a * q) * WageFactors()[i] + 1;
    const int64_t n = static_cast<int64_t>(w);
    // The floor of two million also keeps the wage usable as a divisor in TermsValue.
    return n <= 2 ? 2000000.0f : static_cast<float>(n) * 1000000.0f;
}

template <float CMarketMoney::*field, float (*workOut)(uint32_t, uint32_t, uint32_t)>
float Remembered(uint32_t level, uint32_t quality, uint32_t age)
{
    CMarketMoney* known = MarketMoney(level, quality, age);
    if (!known)
        return workOut(level, quality, age);
    // Zero can serve as the empty mark only while both formulas keep their floors; a price of zero
    // would be worked out again on every call.
    if (known->*field == 0)
        known->*field = workOut(level, quality, age);
    return known->*field;
}

} // namespace

int32_t ClubStrength(uint32_t level)
{
    // Level 4 gives l = 5, then 435 / 9 = 48 and -200 / 9 = -22, so 70. Levels past 9 count as 9.
    const int32_t l = level < 10 ? static_cast<int32_t>(level) + 1 : 10;
    return (10 - l) * 87 / 9 - (50 - 50 * l) / 9;
}

float ClubFee(uint32_t level, uint32_t quality, uint32_t age)
{
    return Remembered<&CMarketMoney::fee, WorkOutClubFee>(level, quality, age);
}

float YearlyWage(uint32_t level, uint32_t quality, uint32_t age)
{
    return Remembered<&CMarketMoney::wage, WorkOutYearlyWage>(level, quality, age);
}

float BuyOutFeeLimit(uint32_t level, uint32_t quality, uint32_t age)
{
    const int32_t c = ClubStrength(level);
    const uint32_t q = std::max<uint32_t>(quality, 50);
    // The fee is that of a player as good as the club is strong, scaled by the cube of r, so a
    // better player tolerates less. Level 4 (strength 70) and quality 80 give r = 70 / 76 = 0.92
    // and a limit of about 1.56 times that fee.
    const double r = c / (q * 0.95);
    const double limit = ClubFee(level, static_cast<uint32_t>(c), ClampAge(age)) * r * r * r * 2;
    return static_cast<float>(std::max(limit, 1000000.0));
}

uint32_t QualityToLevel(uint32_t quality)
{
    // The floors descend, so the first one reached is the best level: 80 gives 0, 79 gives 1 and
    // 51 gives 9.
    for (uint32_t level = 0; level < 9; ++level)
        if (quality >= kLevelFloors[level])
            return level;
    return 9;
}

uint32_t ComputeDifficultyLevel(bool a, bool b, bool c)
{
    // The result lies between 1 and 10. With no deductions 101 gives 10; one deduction of 5 gives
    // 96 and two give 91, both level 9.
    int32_t v = a ? 81 : 101;
    if (c)
        v -= 20;
    if (b)
        v -= 20;
    if (optFixedAges)
        v -= 10;
    if (!optCallUps)
        v -= 10;
    if (optInitialStaff)
        v -= 5;
    if (!optOffSeasonTurns)
        v -= 5;
    return static_cast<uint32_t>(v / 10);
}

void CContract::Generate(uint16_t newTeamId, uint32_t clubLevel, uint32_t countryId, uint32_t quality,
                         uint32_t age, uint32_t positionCode)
{
    teamId = newTeamId;
    zero = 0;
    goalBonus = cupBonus = leagueBonus = europeanBonus = objectiveBonus = 0;
    matchesToRenewal = 0;
    matchesCounted = 0;
    // The record bits survive from the old contents, so a new contract must be zeroed before this
    // call.
    clauseFlags = static_cast<uint8_t>((clauseFlags & kClauseRecordBits) | (countryId == 22 ? kClauseBuyOut : 0));

    years = DrawYears(age, RandomBelow(100));
    yearsLeft = years;

    const bool striker = positionCode == 9;
    if (quality >= 85) {
        clauseFlags |= kClauseFreeIfRelegated | kClauseHouseAndCar;
        if (striker)
            goalBonus = 2000000.0f;
    } else if (quality >= 80) {
        clauseFlags |= kClauseFreeIfRelegated;
        if (striker)
            goalBonus = 1000000.0f;
    } else if (quality >= 75) {
        clauseFlags |= kClauseFreeIfRelegated;
        matchesToRenewal = 20;
    } else if (quality >= 70) {
        matchesToRenewal = 20;
    }
    // A renewal by matches played is kept only for one-year contracts.
    if (years > 1)
        matchesToRenewal = 0;

    // A national team has no club level to price by, so the player's own quality sets it.
    const uint32_t level = newTeamId < kFirstNationalTeamId ? clubLevel : QualityToLevel(quality);
    clubFee = ClubFee(level, quality, age);
    yearlyWage = YearlyWage(level, quality, age);
}

void CContract::AssignFromTerms(const CContractTerms& terms)
{
    teamId = terms.teamId;
    CopyMoney(terms, *this);
    years = yearsLeft = terms.years;
    matchesToRenewal = terms.matchesToRenewal;
    matchesCounted = 0;
    // The record bits stay the contract's own; the terms supply only the other six.
    clauseFlags = static_cast<uint8_t>((clauseFlags & kClauseRecordBits) | (terms.clauseFlags & ~kClauseRecordBits));
}

void CContract::RunDownAYear()
{
    // Zero stays zero, and an open-ended contract does not run down.
    if (yearsLeft != 0 && yearsLeft != kOpenEndedYears)
        --yearsLeft;
}

CStr<256> CContract::Describe() const
{
    return DescribeTerms(years, yearlyWage, clauseFlags, clubFee);
}

// Values terms against this contract, whose yearlyWage must not be zero. Equal levels, a market
// wage and no extras give 1 before the years and clauses count.
float CContract::TermsValue(uint32_t currentLevel, float marketWage, uint32_t proposerLevel,
                            const CContractTerms& terms) const
{
    const double l1 = std::min<uint32_t>(currentLevel + 1, 10);
    const double l2 = std::min<uint32_t>(proposerLevel + 1, 10);
    double w = terms.yearlyWage;
    // Extras become yearly pay by a weight, here fifteen goals a year; amounts below a million
    // count as none.
    if (terms.goalBonus >= 1000000.0f)
        w += terms.goalBonus * 15.0;
    if (terms.cupBonus >= 1000000.0f) {
        if (proposerLevel == 0)
            w += terms.cupBonus * 0.4;
        else if (proposerLevel >= 3)
            w += terms.cupBonus * 0.2;
    }
    if (terms.europeanBonus >= 1000000.0f && proposerLevel >= 1)
        w += terms.europeanBonus * 0.2;
    if (terms.leagueBonus >= 1000000.0f && IsOneOf(proposerLevel, 1, 4, 7, 10))
        w += terms.leagueBonus * 0.2;
    if (terms.objectiveBonus >= 1000000.0f)
        w += terms.objectiveBonus * 0.4;
    // Worth 75 million at level 0, falling to 30 million from level 9 on.
    if (terms.clauseFlags & kClauseHouseAndCar)
        w += (80 - 5 * l2) * 1000000.0;

    // Pay enters twice, so doubling w quadruples the value. A level 3 player gets a factor of 4
    // from a level 0 club (4 / 1).
    double v = (w / yearlyWage) * (l1 / l2) * (w / marketWage);
    const int32_t y = terms.years;
    // k equals y up to four years and 9 - y from five to nine, so four and five years both add 40
    // %.
    const int32_t k = y - (2 * y - 9) * (y / 5);
    v += k * v * 0.1;

    const uint8_t c = terms.clauseFlags;
    // At level 3 this cut and the one for a lacking kClauseNonEuropean can both apply, leaving
    // 0.64 of the value.
    if (IsOneOf(proposerLevel, 3, 6, 9, 12) && !(c & kClauseFreeIfRelegated))
        v *= 0.8;
    if (IsOneOf(proposerLevel, 4, 7, 10, 13) && (c & kClauseNonPromotion) && currentLevel > proposerLevel)
        v *= 1.2;
    if ((proposerLevel == 2 || proposerLevel == 3) && !(c & kClauseNonEuropean) && currentLevel >= 1)
        v *= 0.8;
    if (proposerLevel > 3 && (c & kClauseBigTeam))
        v *= 2;
    return static_cast<float>(v);
}

CContractTerms::CContractTerms(const CContract& contract)
{
    teamId = contract.teamId;
    CopyMoney(contract, *this);
    years = contract.years;
    matchesToRenewal = contract.matchesToRenewal;
    // Bit 0x40 is left behind; the clauses and bit 0x80 carry over.
    clauseFlags = static_cast<uint8_t>((contract.clauseFlags & 0x3F) | (contract.clauseFlags & 0x80));
    status = kTermsValid | kTermsClubConsent;
    round = 0;
}

void CContractTerms::Reset()
{
    teamId = 0;
    clubFee = yearlyWage = goalBonus = cupBonus = leagueBonus = europeanBonus = objectiveBonus = 0;
    years = 0;
    matchesToRenewal = 0;
    clauseFlags &= 0x80;
    status = kTermsValid | kTermsClubConsent;
    round = 0;
}

void CContractTerms::Generate(uint16_t newTeamId, uint32_t clubLevel, uint32_t countryId, uint32_t quality,
                              uint32_t age, uint32_t positionCode)
{
    // Zeroed because CContract::Generate keeps the record bits it finds.
    CContract contract = {};
    contract.Generate(newTeamId, clubLevel, countryId, quality, age, positionCode);
    *this = CContractTerms(contract);
}

bool CContractTerms::Differs(const CContractTerms& other) const
{
    // Only these points count as a difference: of the clauses just the lowest two, and of the
    // bonuses just the goal bonus.
    return clubFee != other.clubFee || yearlyWage != other.yearlyWage || years != other.years ||
           goalBonus != other.goalBonus || ((clauseFlags ^ other.clauseFlags) & 0x03) != 0 ||
           matchesToRenewal != other.matchesToRenewal || ((status ^ other.status) & kTermsClubConsent) != 0;
}

CStr<256> CContractTerms::Describe() const
{
    return DescribeTerms(years, yearlyWage, clauseFlags, clubFee);
}

float CPlayer::GetMarketWage() const
{
    // The level comes from the player's own quality, not from his club.
    return YearlyWage(GetQualityLevel(), GetQuality(), GetAge());
}

float CPlayer::RequiredTermsValue(uint32_t level, float marketWage) const
{
    if (contract.teamId <= kFirstNationalTeamId) {
        // Happiness 70 asks for the full value of the present contract, 35 for a quarter of it.
        const double h = GetHappiness() / 70.0;
        return static_cast<float>(contract.TermsValue(level, marketWage, level, CContractTerms(contract)) * h * h);
    }
    CContract generated = {};
    generated.Generate(contract.teamId, level, kNoCountry, GetQuality(), GetAge(), currentPosition + 1u);
    // The factor is (50 / 70) squared, the same as happiness 50 in the branch above.
    return generated.TermsValue(level, marketWage, level, CContractTerms(generated)) * 0.5102041f;
}
