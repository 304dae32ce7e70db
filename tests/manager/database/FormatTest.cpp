/*
 * Pins the exact text of the formatters for money, ordinals, weights, heights and labelled counts,
 * then checks RandomBelow and the folder helpers. Money goes in as pesetas; the global optEuro
 * selects pounds or euros, and global separators shape the digits. The formatters write into one
 * buffer shared by the whole test, so each result is compared before the next call overwrites it.
 * The closing tests work without the fixture, on a seeded generator or a temporary directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "platform/Random.h"
#include "pxlkit/core/Str.h"
#include "support/TempDir.h"
#include <filesystem>

namespace {

// The game runs with English separators; the currency option is per test.
class FormatTest : public ::testing::Test {
protected:
    // The first argument separates thousands, the second decimals: 1,500 and 5.50. TearDown puts
    // the opposite pair back, since the setting is global.
    void SetUp() override { CStrBase::SetSeparators(',', '.'); }
    void TearDown() override
    {
        CStrBase::SetSeparators('.', ',');
        optEuro = 0;
    }
    char buf[kFormatBufferSize] = {};
};

// Single-byte Windows-1252 codes, not UTF-8, so each sign takes one char in the buffer.
const std::string kPound = "\xA3";
const std::string kEuro = "\x80";

struct MoneyCase {
    double pesetas;
    const char* expected;
};

} // namespace

TEST_F(FormatTest, MoneySignedInPounds)
{
    // One pound is 200 pesetas here: 1100 / 200 gives 5.50 and 300000 / 200 gives 1,500. Whole
    // sums lose their decimals, and 1999 / 200 = 9.995 is cut to 9.99, not rounded up.
    const MoneyCase cases[] = {
        {1000, "5"}, {1100, "5.50"}, {1999, "9.99"}, {300000, "1,500"}, {0, "0"}, {-1100, "-5.50"},
    };
    for (const MoneyCase& c : cases) {
        EXPECT_EQ(FormatMoneySigned(buf, c.pesetas), kPound + c.expected) << c.pesetas;
        EXPECT_EQ(FormatMoneyValue(buf, c.pesetas), kPound + c.expected) << c.pesetas;
    }
}

TEST_F(FormatTest, MoneySignedInEuros)
{
    optEuro = 1;
    EXPECT_EQ(FormatMoneySigned(buf, 1000), kEuro + "6.01");
    EXPECT_EQ(FormatMoneySigned(buf, 1663860), kEuro + "9,999");
}

TEST_F(FormatTest, MoneyPlainHasSignOnlyInEuros)
{
    EXPECT_STREQ(FormatMoneyPlain(buf, 1100), "5.50");
    EXPECT_STREQ(FormatMoneyPlain(buf, 300000), "1,500");
    optEuro = 1;
    EXPECT_EQ(FormatMoneyPlain(buf, 1000), kEuro + "6.01");
}

TEST_F(FormatTest, MillionsFormInPounds)
{
    // 400000000 / 200 is two million pounds, written in millions without a sign. 199999000 / 200 =
    // 999,995 stays below a million, so it is written out with the sign. The literals are split
    // because a hex escape would otherwise take the digits after it as its own.
    const MoneyCase cases[] = {
        {400000000, "2 mil."}, {500000000, "2.50 mil."}, {100000, "\xA3" "500"}, {199999000, "\xA3" "999,995"},
    };
    for (const MoneyCase& c : cases)
        EXPECT_STREQ(FormatMoneyMillions(buf, c.pesetas), c.expected) << c.pesetas;
    EXPECT_STREQ(FormatMoneyM(buf, 400000000), "2 M");
    EXPECT_STREQ(FormatMoneyMill(buf, 500000000), "2.50 mil.");
    EXPECT_STREQ(FormatMoneyInt(buf, 400000000u), "2 mil.");
}

TEST_F(FormatTest, MillionsFormInEurosNamesOneMillion)
{
    optEuro = 1;
    // Dividing by the rate gives the pesetas that convert back to the stated euros.
    EXPECT_EQ(FormatMoneyMillions(buf, 1000000.0 / kPesetasToEuros), kEuro + "1 million");
    EXPECT_EQ(FormatMoneyMillions(buf, 2000000.0 / kPesetasToEuros), kEuro + "2 millions");
    EXPECT_EQ(FormatMoneyMillions(buf, 2500000.0 / kPesetasToEuros), kEuro + "2.50 millions");
    EXPECT_EQ(FormatMoneyM(buf, 2000000.0 / kPesetasToEuros), kEuro + "2 M");
    EXPECT_EQ(FormatMoneyMill(buf, 2000000.0 / kPesetasToEuros), kEuro + "2 mill.");
}

TEST_F(FormatTest, MoneyOfTheFinanceScreens)
{
    struct Case {
        uint8_t euro;
        double pesetas;
        std::string expected;
    };
    // In pounds 100000000 pesetas are 500,000, shown as 0.5 million, and 1000 are 5, too little
    // for one decimal. In euros the same 100000000 come to about 601,012, below a million and so
    // written whole.
    const Case cases[] = {
        // Pounds: always millions with one decimal, small sums as 0.0.
        {0, 100000000, kPound + "0.5 mil."},
        {0, 1000, kPound + "0.0 mil."},
        {0, 400000000000, kPound + "2,000.0 mil."},
        {0, -300000000, kPound + "-1.5 mil."},
        // Euros: whole from 1000 up to a million, two decimals below 1000,
        // millions above.
        {1, 100000000, kEuro + "601,012"},
        {1, 1000000000, kEuro + "6.01 mill."},
        {1, 1000, kEuro + "6.01"},
        {1, 2000000.0 / kPesetasToEuros, kEuro + "2 mill."},
        {1, 2000000000000, kEuro + "12,020 mill."},
    };
    for (const Case& c : cases) {
        // The table ends in euros; TearDown sets the option back to 0 for later tests.
        optEuro = c.euro;
        EXPECT_EQ(FormatMoney(buf, c.pesetas), c.expected) << c.pesetas << " euro " << int(c.euro);
    }
}

TEST_F(FormatTest, MoneyNumberTruncatesWithoutSign)
{
    EXPECT_STREQ(FormatMoneyNumber(buf, 1100), "5");
    EXPECT_STREQ(FormatMoneyNumber(buf, 300000000), "1,500,000");
}

TEST_F(FormatTest, OrdinalsTreatOnlyElevenToThirteenApart)
{
    const std::pair<uint32_t, const char*> cases[] = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
        {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {111, "111st"}, {0, "0th"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_STREQ(FormatOrdinal(buf, n), text);
}

TEST_F(FormatTest, ImperialWeightAndHeight)
{
    // 70 kg is about 154 pounds, 11 stone and 0 pounds; 80 kg is about 176, or 12 stone 8. The
    // pounds are padded to two digits. 180 cm is 70.9 inches, cut to 70: 5 feet 10, with no
    // padding.
    EXPECT_STREQ(FormatWeight(buf, 70), "11 00");
    EXPECT_STREQ(FormatWeight(buf, 80), "12 08");
    EXPECT_STREQ(FormatHeight(buf, 180), "5 10");
    EXPECT_STREQ(FormatHeight(buf, 0), "0 0");
}

TEST_F(FormatTest, WordingOfCountsAndLabels)
{
    // A count of 0 takes the plural here, but in the renewal and bonus texts it drops the brackets
    // altogether.
    EXPECT_STREQ(FormatInjuredWeeks(buf, 1), "INJURED: 1 week");
    EXPECT_STREQ(FormatInjuredWeeks(buf, 0), "INJURED: 0 weeks");
    EXPECT_STREQ(FormatInjuredWeeks(buf, 2), "INJURED: 2 weeks");
    EXPECT_STREQ(FormatWeeks(buf, 1), "1 weeks");
    EXPECT_STREQ(FormatSeatsStanding(buf, 40000, 5000), "40,000 seats, 5,000 standing");
    EXPECT_STREQ(FormatSpaces(buf, 1200), "1,200 spaces");
    EXPECT_STREQ(FormatGroup(buf, 3), "GROUP 3");
    EXPECT_STREQ(FormatMatchesToRenewal(buf, 0), "Matches to renewal");
    EXPECT_STREQ(FormatMatchesToRenewal(buf, 5), "Matches to renewal (5)");
    EXPECT_STREQ(FormatScoringBonus(buf, 0), "Scoring bonus");
    EXPECT_EQ(std::string(FormatScoringBonus(buf, 200000)), "Scoring bonus (" + kPound + "1,000)");
    EXPECT_STREQ(FormatAge(buf, "SMITH", 23), "SMITH (age 23)");
    EXPECT_STREQ(FormatCurrentLabel(buf, "TACTIC"), "CURRENT TACTIC");
    EXPECT_STREQ(FormatAvailableLabel(buf, "FUNDS"), "FUNDS AVAILABLE");
    EXPECT_STREQ(IntToText(buf, -42), "-42");
    // The largest 32-bit value would come out as -1 if it were handled as signed.
    EXPECT_STREQ(UIntToText(buf, 4294967295u), "4294967295");
    EXPECT_STREQ(PluralSuffix(1), "");
    EXPECT_STREQ(PluralSuffix(2), "s");
}

TEST(RandomBelow, TakesOneDrawPerCallScaledByTheBound)
{
    plat::SRand(1);
    // The draws are recorded and then replayed from the same seed. The third belongs to the call
    // with bound 0, which must still use up a draw; otherwise the last check would not line up
    // with the fourth.
    const int first = plat::Rand(), second = plat::Rand(), third = plat::Rand(), fourth = plat::Rand();
    plat::SRand(1);
    EXPECT_EQ(RandomBelow(32768), static_cast<uint32_t>(first)); // 32768 gives the draw itself
    EXPECT_EQ(RandomBelow(100), static_cast<uint32_t>(second) * 100 / 32768);
    EXPECT_EQ(RandomBelow(0), 0u);
    // The bound is twice 32768, so the result is twice the draw.
    EXPECT_EQ(RandomBelow(65536), static_cast<uint32_t>(fourth) * 2);
    (void)third;
}

TEST(RandomBelow, StaysBelowTheBoundUpTo131072)
{
    plat::SRand(7);
    uint32_t highest = 0;
    for (int i = 0; i < 200000; ++i) {
        EXPECT_EQ(RandomBelow(1), 0u);
        // The largest draw, 32767, gives 32767 * 131072 / 32768 = 131068, and the product
        // 4294836224 still fits in 32 unsigned bits. The lower limit checked below is therefore
        // reached only if that draw turns up, which the fixed seed makes repeatable.
        highest = std::max(highest, RandomBelow(131072));
    }
    EXPECT_LT(highest, 131072u);
    EXPECT_GE(highest, 131068u);
}

TEST(FolderFiles, DeletesFilesButLeavesSubfoldersSoRemovalFails)
{
    TempWorkDir dir;
    TempWorkDir::Write("save/actual/a.dat", "1");
    TempWorkDir::Write("save/actual/B.DAT", "2");
    TempWorkDir::Write("save/actual/.keep", "3");
    TempWorkDir::Write("save/actual/sub/c.dat", "4");
    // Succeeds although the dot file and the subfolder stay behind.
    EXPECT_TRUE(DeleteFolderFiles("save\\actual"));
    EXPECT_FALSE(std::filesystem::exists("save/actual/a.dat"));
    EXPECT_FALSE(std::filesystem::exists("save/actual/B.DAT"));
    EXPECT_TRUE(std::filesystem::exists("save/actual/.keep"));
    // What is left keeps the folder from being empty, so it can't be removed.
    EXPECT_FALSE(RemoveFolder("save\\actual"));
    EXPECT_TRUE(std::filesystem::exists("save/actual/sub/c.dat"));

    TempWorkDir::Write("save/other/x.dat", "1");
    EXPECT_TRUE(RemoveFolder("save\\other"));
    EXPECT_FALSE(std::filesystem::exists("save/other"));
    // A folder that doesn't exist counts as success, there being nothing to delete.
    EXPECT_TRUE(DeleteFolderFiles("save\\missing"));
}
