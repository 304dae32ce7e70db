/*
 * Checks the Windows-1252 case mapping, the text collation and the rounding 32-bit multiply and
 * divide. Each is a plain function of its arguments, so the tests are tables of inputs and
 * expected results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Text.h"

namespace {

TEST(PlatformCase, MapsWindows1252Pairs)
{
    struct Pair {
        unsigned lower, upper;
    } pairs[] = {{'a', 'A'}, {'z', 'Z'}, {0xE0, 0xC0}, {0xF1, 0xD1}, {0xFE, 0xDE},
                 {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}};
    for (const Pair& p : pairs) {
        EXPECT_EQ(plat::CharUpper(p.lower), p.upper) << std::hex << p.lower;
        EXPECT_EQ(plat::CharLower(p.upper), p.lower) << std::hex << p.upper;
    }
    // No case: the two arithmetic signs, sharp s, digits and symbols.
    for (unsigned c : {0xF7u, 0xD7u, 0xDFu, unsigned('1'), unsigned('@'), 0xAAu}) {
        EXPECT_EQ(plat::CharUpper(c), c) << std::hex << c;
        EXPECT_EQ(plat::CharLower(c), c) << std::hex << c;
    }
    // Every byte maps to itself or to its partner and back.
    for (unsigned c = 0; c < 256; ++c) {
        unsigned u = plat::CharUpper(c);
        if (u != c) {
            EXPECT_EQ(plat::CharLower(u), c) << std::hex << c;
        }
    }
}

TEST(PlatformCompare, OrdersLettersBeforeCaseAndAccents)
{
    // The expected order, sorted by the collation.
    std::vector<std::string> sorted = {
        "", " ", "1", "9", "a", "A", "\xE1", "ab", "Ab", "b", "n", "\xF1", "\xD1", "o", "z",
    };
    // Starting from the reverse order makes the sort depend on CompareText for every place.
    std::vector<std::string> shuffled(sorted.rbegin(), sorted.rend());
    std::sort(shuffled.begin(), shuffled.end(),
              [](const std::string& a, const std::string& b) { return plat::CompareText(a.c_str(), b.c_str()) < 0; });
    EXPECT_EQ(shuffled, sorted);
    EXPECT_EQ(plat::CompareText("Real", "Real"), 0);
    EXPECT_NE(plat::CompareText("real", "Real"), 0);   // case-sensitive
    // By byte value 0xC1 comes after 'Z' (0x5A), so a plain byte comparison would give the
    // opposite sign.
    EXPECT_GT(plat::CompareText("Zaragoza", "\xC1vila"), 0);   // accented A sorts with A
}

TEST(PlatformMulDiv, RoundsAndReportsFailureAsMinusOne)
{
    struct Case {
        int32_t a, b, c, expected;
    } cases[] = {
        {10, 1, 3, 3},   {5, 1, 2, 3},     {-5, 1, 2, -3},    {7, -1, 2, -4},
        {0, 5, 0, -1},   {2000000000, 3, 2, -1},              {2000000000, 3, 4, 1500000000},
        {-10, -10, 3, 33},
    };
    // Halves round away from zero: 5/2 gives 3 and -5/2 gives -3. 2000000000 * 3 / 4 fits in 32
    // bits though its product does not, so the product needs a wider type; divided by 2 it is
    // 3000000000, which does not fit and gives -1.
    for (const Case& c : cases)
        EXPECT_EQ(plat::MulDiv(c.a, c.b, c.c), c.expected) << c.a << '*' << c.b << '/' << c.c;
}

} // namespace
