/*
 * Checks CStr, a string stored in a fixed buffer whose capacity includes the terminator. Slicing,
 * splitting, padding, number conversion and formatting are tested first, then the limits: cutting
 * at the capacity, wiped headers, index checks and bytewise copies. Operators such as / and +
 * return a new string of up to 255 characters, while forms such as /= and SetLength change the
 * string itself. The number separators are shared by all strings, so a test that changes them must
 * restore them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/Str.h"

namespace {

// Restores the initial separators after a test that changes them.
struct SeparatorGuard {
    // Running in the destructor, the reset also happens when an exception ends the test early.
    ~SeparatorGuard() { CStrBase::SetSeparators('.', ','); }
};

// The / operator keeps the first n characters, or the last ones for a negative n; << drops n from
// the front and >> drops n from the end. Counts beyond the length are limited to it, so "abcdef" /
// -10 is the whole text and "abcdef" << 10 is empty.
TEST(Str, PiecesByCount)
{
    struct Case {
        const char* text;
        char op;
        int n;
        const char* expected;
    } cases[] = {
        {"abcdef", '/', 2, "ab"},       {"abcdef", '/', -2, "ef"},
        {"abcdef", '/', -10, "abcdef"}, {"abcdef", '/', 10, "abcdef"},
        {"abcdef", '/', 0, ""},         {"abcdef", '<', 2, "cdef"},
        {"abcdef", '<', 10, ""},        {"abcdef", '>', 2, "abcd"},
        {"abcdef", '>', 6, ""},         {"abcdef", '>', 0, "abcdef"},
    };
    for (const Case& c : cases) {
        CStr<32> s(c.text);
        CStr<256> r = c.op == '/' ? s / c.n : c.op == '<' ? s << c.n : s >> c.n;
        EXPECT_STREQ(r, c.expected) << c.text << ' ' << c.op << ' ' << c.n;
        // The in-place form gives the same and the original is untouched by the other.
        EXPECT_STREQ(s, c.text);
        if (c.op == '/') s /= c.n;
        else if (c.op == '<') s <<= c.n;
        else s >>= c.n;
        EXPECT_STREQ(s, c.expected);
    }
    CStr<32> s("abcdef");
    EXPECT_STREQ(s / int16_t(-2), "ef");   // a 16-bit count is sign-extended
}

TEST(Str, TokenSplitters)
{
    CStr<32> s("12,34,56");
    // The piece before the first separator is returned, and the string keeps what follows it, so
    // repeated calls walk through a list. With no separator the whole text is returned and the
    // string becomes empty, which can end such a loop.
    EXPECT_STREQ(s.GetToSetFrom(','), "12");
    EXPECT_STREQ(s, "34,56");
    CStr<32> none("abc");
    EXPECT_STREQ(none.GetToSetFrom(','), "abc");
    EXPECT_STREQ(none, "");

    CStr<32> t("key=value=x");
    EXPECT_STREQ(t.GetTo('='), "key");
    EXPECT_STREQ(t.GetFrom('='), "value=x");
    // When the character is missing, GetFrom gives an empty string but GetTo gives the whole text.
    EXPECT_STREQ(t.GetFrom('#'), "");
    EXPECT_STREQ(t.GetTo('#'), "key=value=x");
    // The reverse of GetToSetFrom: the tail is returned and the string keeps the head. Both split
    // at the first '=', so the second one stays in the tail.
    EXPECT_STREQ(t.GetFromSetTo('='), "value=x");
    EXPECT_STREQ(t, "key");
}

TEST(Str, FindingCharacters)
{
    CStr<16> s("a.b.c");
    EXPECT_EQ(s.FindCharPos('.'), 1);
    EXPECT_EQ(s('.'), 1);
    // A forward search that fails returns the length, 5, while the backward search below returns
    // -1. The two need different tests for failure.
    EXPECT_EQ(s.FindCharPos('x'), 5);
    EXPECT_EQ(s.FindCharPosBW('.'), 3);
    EXPECT_EQ(s.FindCharPosBW('x'), -1);
}

TEST(Str, PaddingAndTrimming)
{
    // SetLengthFE pads and cuts on the left, SetLength on the right. The Grow functions only pad,
    // so "1234" stays whole at length 3. RemSp removes trailing spaces and RemSpFS leading ones.
    struct Case {
        const char* text;
        const char* op;
        int n;
        const char* expected;
    } cases[] = {
        {"ab", "FE", 5, "   ab"},     {"abcdefg", "FE", 5, "cdefg"},
        {"ab", "SetLength", 4, "ab  "}, {"abcdef", "SetLength", 3, "abc"},
        {"7", "GrowLeft", 3, "007"},    {"1234", "GrowLeft", 3, "1234"},
        {"7", "GrowRight", 3, "7**"},   {"  a b  ", "RemSp", 0, "  a b"},
        {"  a b  ", "RemSpFS", 0, "a b  "}, {"   ", "RemSp", 0, ""},
    };
    for (const Case& c : cases) {
        CStr<32> s(c.text);
        std::string op = c.op;
        if (op == "FE") s.SetLengthFE(c.n);
        else if (op == "SetLength") s.SetLength(c.n);
        else if (op == "GrowLeft") s.GrowLeft('0', c.n);
        else if (op == "GrowRight") s.GrowRight('*', c.n);
        else if (op == "RemSp") s.RemSp();
        else s.RemSpFS();
        EXPECT_STREQ(s, c.expected) << c.text << ' ' << op << ' ' << c.n;
    }
}

TEST(Str, NumberExtractionTakesOnlyUnsignedDigits)
{
    CStr<16> s("42abc");
    int n = -1;
    // The digits read are removed from the string, leaving the rest ready for the next extraction.
    n << s;
    EXPECT_EQ(n, 42);
    EXPECT_STREQ(s, "abc");
    CStr<16> neg("-3");
    int16_t m = 9;
    m << neg;
    // A minus sign is not a digit, so nothing is consumed, yet the target is still overwritten
    // with 0.
    EXPECT_EQ(m, 0);
    EXPECT_STREQ(neg, "-3");
}

TEST(Str, NumbersWrittenIn)
{
    CStr<32> s;
    s = 4294967295u;
    // A 32-bit unsigned value is written as signed, while the 16-bit one below keeps its value
    // because it fits in a signed 32-bit integer.
    EXPECT_STREQ(s, "-1");
    s = uint16_t(65535);
    EXPECT_STREQ(s, "65535");
    s = int16_t(-5);
    EXPECT_STREQ(s, "-5");
    s = 1.5;
    EXPECT_STREQ(s, "1.500000");
    s = "x";
    s += 12;
    s.AddHex(0xBEEFu);
    EXPECT_STREQ(s, "x12BEEF");
    // s + 3 builds a new string; the next check shows s unchanged.
    EXPECT_STREQ(s + 3, "x12BEEF3");
    EXPECT_STREQ(s + " y", "x12BEEF y");
}

TEST(Str, NumbersReadOut)
{
    EXPECT_EQ(CStr<16>("123xyz").Int(), 123);
    EXPECT_EQ(CStr<16>("-7").Int(), -7);
    EXPECT_DOUBLE_EQ(CStr<16>("2.25").Double(), 2.25);
    EXPECT_EQ(CStr<16>("ff zz").HexInt(), 255);
    // Reading stops at the first character that is not a hexadecimal digit; with none at all the
    // result is 0.
    EXPECT_EQ(CStr<16>("zz").HexInt(), 0);
}

TEST(Str, CaseMappingCoversWestEuropeanLetters)
{
    // The literal is split after \xDF because the following e is a hexadecimal digit and would
    // become part of the escape.
    CStr<32> s("ni\xF1o \xE9t\xE9 stra\xDF" "e");
    // Upper returns a changed copy and leaves s alone, while ToUpper and ToLower work in place.
    // \xDF has no single-character capital in this set and stays as it is.
    EXPECT_STREQ(s.Upper(), "NI\xD1O \xC9T\xC9 STRA\xDF" "E");
    EXPECT_STREQ(s, "ni\xF1o \xE9t\xE9 stra\xDF" "e");
    s.ToUpper().ToLower();
    EXPECT_STREQ(s, "ni\xF1o \xE9t\xE9 stra\xDF" "e");
}

TEST(Str, ComparisonsAreCaseSensitive)
{
    CStr<16> s("abc");
    EXPECT_TRUE(s == "abc");
    EXPECT_TRUE(s != "ABC");
    EXPECT_TRUE(s < "abd");
    // When one text is the beginning of the other, the longer one is greater.
    EXPECT_TRUE(s > "ab");
    EXPECT_TRUE(s <= "abc");
    EXPECT_TRUE(s >= "abc");
}

TEST(Str, FormatNumberIntegers)
{
    struct Case {
        long v;
        const char* expected;
    } cases[] = {
        {0, "0"},           {999, "999"},         {1000, "1.000"},
        {-1234567, "-1.234.567"}, {1000000, "1.000.000"}, {1000001, "1.000.001"},
        {-2147483647L - 1, "-2.147.483.648"},
    };
    for (const Case& c : cases) {
        // The old text shows that FormatNumber replaces the content and does not append.
        CStr<32> s("old text");
        EXPECT_STREQ(s.FormatNumber(c.v), c.expected) << c.v;
    }
    CStr<32> s;
    EXPECT_STREQ(s.FormatNumber(4294967295u), "-1");       // 32-bit values are signed
    EXPECT_STREQ(s.FormatNumber(uint16_t(65535)), "65.535");
    EXPECT_STREQ(s.FormatNumber(int16_t(-1000)), "-1.000");
}

TEST(Str, FormatNumberFollowsTheSeparators)
{
    SeparatorGuard guard;
    CStr<32> s;
    EXPECT_STREQ(s.FormatNumber(-1234567), "-1.234.567");
    // The first argument separates thousands, the second the decimals.
    CStrBase::SetSeparators(',', '.');
    EXPECT_STREQ(s.FormatNumber(-1234567), "-1,234,567");
    EXPECT_STREQ(s.FormatNumber(1234.5, 2), "1,234.50");
}

TEST(Str, FormatNumberDecimalsAreCutNotRounded)
{
    // 1234.999 with two decimals gives 99, not a carry to 1.235,00. For -0.5 the integer part is 0
    // and has no sign of its own, so the minus must come from the value itself. With no decimals
    // the decimal separator is left out too.
    struct Case {
        double v;
        long decimals;
        const char* expected;
    } cases[] = {
        {1234567.0, 0, "1.234.567"}, {1234.5, 2, "1.234,50"}, {1234.999, 2, "1.234,99"},
        {-0.5, 1, "-0,5"},           {0.0, 0, "0"},           {1000000000.0, 0, "1.000.000.000"},
        {999.9, 0, "999"},
    };
    for (const Case& c : cases) {
        CStr<32> s;
        EXPECT_STREQ(s.FormatNumber(c.v, c.decimals), c.expected) << c.v;
    }
    CStr<32> s;
    EXPECT_STREQ(s.FormatNumber(1.0 / 0.0, 0), "0");   // no endless grouping
}

TEST(Str, TextsAreCutAtTheCapacity)
{
    CStr<8> s("abcdefghij");
    // Capacity 8 leaves room for 7 characters and the terminator.
    EXPECT_STREQ(s, "abcdefg");
    s += "xyz";
    EXPECT_STREQ(s, "abcdefg");
    s.GrowRight('-', 100);
    EXPECT_EQ(*s, 7);
    s = "ab";
    s.GrowLeft(' ', 50);
    // The requested length of 50 is limited to 7, so five spaces go in front and the text is kept.
    EXPECT_STREQ(s, "     ab");
    s.FormatNumber(-1234567);   // "-1.234.567" needs 10
    EXPECT_STREQ(s, "-1.234.");
    CStr<512> big;
    big.GrowRight('x', 400);
    // 400 + 4 characters would fit in big, but the operator's result is limited to 255.
    CStr<256> joined = big + "tail";
    EXPECT_EQ(*joined, 255);   // every returned string holds at most 255
    CStr<16> fromBig(big);
    EXPECT_EQ(*fromBig, 15);
}

TEST(Str, WipedStringWritesNothing)
{
    // A record cleared with memset also clears the string's header.
    CStr<8> s("abc");
    // With the header zeroed the stored capacity is 0, so the writes below find no room and the
    // length stays 0.
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    s = "abcdefghijkl";
    s += "x";
    s.GrowRight('-', 40);
    EXPECT_EQ(*s, 0);
}

TEST(Str, IndexOutsideTheBufferThrows)
{
    CStr<8> s("ab");
    // The index is checked against the capacity, 8, and not against the text length, 2. Negative
    // indices and 8 itself throw.
    s[5] = 'x';   // inside the buffer, past the text: allowed
    EXPECT_THROW(s[8], CPxlException);
    EXPECT_THROW(s[-1], CPxlException);
    EXPECT_EQ(s[int16_t(1)], 'b');
}

TEST(Str, CopiesOfTheSameCapacityCarryTheWholeBuffer)
{
    CStr<16> a("hi");
    // Index 10 lies past the terminator of "hi", so the mark shows whether a copy takes the buffer
    // or only the text.
    a[10] = 'Q';
    CStr<16> b(a);
    EXPECT_EQ(b[10], 'Q');
    CStr<16> c;
    c = a;
    EXPECT_EQ(c[10], 'Q');
    CStr<32> d;
    d = a;   // another capacity: only the text
    EXPECT_STREQ(d, "hi");
    EXPECT_EQ(d[10], '\0');
}

TEST(Str, SurvivesABitwiseMove)
{
    // Lists move their storage bytewise; a string must still work after that.
    alignas(CStr<16>) unsigned char raw[sizeof(CStr<16>)];
    CStr<16> s("moved");
    // This works only while the string holds no pointer into itself; such a pointer would still
    // refer to s after the copy.
    std::memcpy(raw, &s, sizeof s);
    auto* moved = reinterpret_cast<CStr<16>*>(raw);
    EXPECT_STREQ(*moved, "moved");
    *moved += "!";
    EXPECT_STREQ(*moved, "moved!");
}

} // namespace
