/*
 * Checks a calendar date of day, month and year: validity, weekday, day number, arithmetic, order,
 * names and the four-byte file form. The same class also serves as an offset whose parts may be
 * negative. Where it can, a test compares two independent routes, such as a long jump against
 * single-day steps, or the weekday against the day number.
 */
#include <gtest/gtest.h>

#include <string>

#include "manager/database/GameDate.h"
#include "pxlkit/core/BinaryFile.h"
#include "support/TempDir.h"

TEST(GameDate, FirstOfJanuary1999IsFridayWithItsDayNumber)
{
    CGameDate d(1, 1, 1999);
    // Weekdays count from Monday as 0, so Friday is 4; 7 is kept for invalid dates.
    EXPECT_EQ(d.GetWeekday(), 4);
    EXPECT_EQ(d.GetDayOfWeek(), 4);
    EXPECT_STREQ(d.GetWeekdayName(), "Friday");
    EXPECT_EQ(d.GetDayNumber(), 729755);
}

TEST(GameDate, WeekdayAndDayNumberAgreeOverYears)
{
    // Day numbers step by one per day and the weekday follows them.
    CGameDate d(25, 12, 1899);
    int32_t number = d.GetDayNumber();
    for (int i = 0; i < 40000; ++i) {
        d.NextDay();
        ASSERT_TRUE(d.IsValid());
        ASSERT_EQ(d.GetDayNumber(), ++number);
        // For 1 January 1999, (729755 + 6) % 7 is 4, the Friday of the test above.
        ASSERT_EQ(d.GetWeekday(), (number + 6) % 7) << d.day << "/" << d.month << "/" << d.year;
    }
}

TEST(GameDate, InvalidDateHasNoWeekday)
{
    // Besides the default date these are 31 April, 29 February in a century year not divisible by
    // 400, month 13 and year 0.
    for (CGameDate d : {CGameDate(), CGameDate(31, 4, 1999), CGameDate(29, 2, 1900), CGameDate(1, 13, 1999),
                        CGameDate(1, 1, 0)}) {
        EXPECT_FALSE(d.IsValid());
        EXPECT_EQ(d.GetWeekday(), 7);
        EXPECT_EQ(d.GetWeekdayName(), nullptr);
        EXPECT_FALSE(d.IsSunday());
        EXPECT_FALSE(d.IsSaturday());
    }
    EXPECT_TRUE(CGameDate(29, 2, 2000).IsValid());
}

// The middle member is a number of days or, in the AddMonths test, of months.
struct DayStep {
    CGameDate from;
    int days;
    CGameDate to;
};

TEST(GameDate, AddDaysCrossesMonthsYearsAndLeapDays)
{
    // 60 days from 1 February cover 29 + 31 in 2000 and land on 1 April. In 1999 February has 28,
    // so the same step ends a day later.
    const DayStep cases[] = {
        {{28, 2, 2000}, 1, {29, 2, 2000}},
        {{28, 2, 1999}, 1, {1, 3, 1999}},
        {{31, 12, 1999}, 1, {1, 1, 2000}},
        {{1, 3, 2000}, -1, {29, 2, 2000}},
        {{1, 1, 2000}, -1, {31, 12, 1999}},
        {{1, 3, 1900}, -1, {28, 2, 1900}},
        {{1, 2, 2000}, 60, {1, 4, 2000}},
        {{1, 2, 1999}, 60, {2, 4, 1999}},
        {{10, 5, 1999}, 0, {10, 5, 1999}},
    };
    for (const DayStep& c : cases) {
        CGameDate d = c.from;
        CGameDate r = d.AddDays(c.days);
        EXPECT_EQ(r, c.to) << c.from.day << "/" << +c.from.month << " + " << c.days;
        // AddDays changes the date itself as well as returning the result.
        EXPECT_EQ(d, c.to);
    }
}

// Long steps must land where a walk of single days lands, in and out of range.
TEST(GameDate, AddDaysAgreesWithTheDayByDayWalk)
{
    // The last four aren't real dates, and 31 January of year 1 steps back past the first year. A
    // jump must match the walk for these too.
    const CGameDate starts[] = {{1, 1, 1999}, {29, 2, 2000}, {31, 12, 1999}, {15, 7, 1899},
                                {28, 2, 2100}, {1, 3, 2000}, {31, 1, 1},   {30, 2, 1999},
                                {0, 5, 1999},  {5, 0, 1999}, {5, 13, 1999}};
    // The lengths sit around those of months and years; 1461 is four years with one leap day.
    const int steps[] = {1, 27, 28, 29, 30, 31, 59, 364, 365, 366, 730, 1461, 3000,
                         -1, -28, -29, -31, -60, -365, -366, -730, -1461, -3000};
    for (const CGameDate& from : starts) {
        for (int n : steps) {
            CGameDate walked = from;
            // Only one of the two loops runs, depending on the sign of n.
            for (int k = 0; k < n; ++k)
                walked.NextDay();
            for (int k = 0; k > n; --k)
                walked.PreviousDay();
            CGameDate jumped = from;
            EXPECT_EQ(jumped.AddDays(n), walked)
                << +from.day << "/" << +from.month << "/" << from.year << " + " << n;
        }
    }
}

TEST(GameDate, AddMonthsCarriesYearsAndKeepsTheDay)
{
    // Months move without touching the day, so 31 January becomes 31 February. For -15 from March
    // 2000, three months back is December 1999 and twelve more December 1998.
    const DayStep cases[] = {
        {{31, 1, 1999}, 1, {31, 2, 1999}}, // left invalid, as callers expect
        {{15, 11, 1999}, 2, {15, 1, 2000}},
        {{15, 12, 1999}, 12, {15, 12, 2000}},
        {{15, 12, 1999}, 13, {15, 1, 2001}},
        {{15, 1, 2000}, -1, {15, 12, 1999}},
        {{15, 3, 2000}, -15, {15, 12, 1998}},
        {{15, 3, 2000}, 0, {15, 3, 2000}},
    };
    for (const DayStep& c : cases) {
        CGameDate d = c.from;
        EXPECT_EQ(d.AddMonths(c.days), c.to) << +c.from.month << " + " << c.days;
    }
}

TEST(GameDate, OffsetAddsYearsMonthsThenDaysAndSubtractsBack)
{
    CGameDate offset;
    offset.year = 1;
    offset.month = 1;
    // Day and month are unsigned bytes, so -1 is stored as 255 and has to be read back as signed.
    offset.day = static_cast<uint8_t>(-1);
    CGameDate start(1, 3, 1999);
    // 1 March 1999 + 1 year = 2000, + 1 month = 1 April, - 1 day = 31 March.
    EXPECT_EQ(start.AddOffset(offset), CGameDate(31, 3, 2000));
    // Unlike AddDays, AddOffset leaves its own date unchanged.
    EXPECT_EQ(start, CGameDate(1, 3, 1999));
    CGameDate neg = offset.Negate();
    EXPECT_EQ(neg.year, -1);
    EXPECT_EQ(static_cast<int8_t>(neg.month), -1);
    EXPECT_EQ(static_cast<int8_t>(neg.day), 1);
    EXPECT_EQ(CGameDate(31, 3, 2000).SubtractOffset(offset), CGameDate(1, 3, 1999));
}

TEST(GameDate, YearsBetweenCountsWholeYears)
{
    // A year counts once its day is reached: 15 March is still short of 20 March, so 19, while the
    // day itself gives 20.
    EXPECT_EQ(YearsBetween(CGameDate(15, 3, 2000), CGameDate(20, 3, 1980)), 19);
    EXPECT_EQ(YearsBetween(CGameDate(20, 3, 2000), CGameDate(20, 3, 1980)), 20);
    EXPECT_EQ(YearsBetween(CGameDate(1, 2, 2000), CGameDate(20, 3, 1980)), 19);
}

TEST(GameDate, OrderComparesYearMonthDay)
{
    // In the first two pairs a lower field points the other way, so the higher one must decide.
    EXPECT_TRUE(CGameDate(31, 12, 1998) < CGameDate(1, 1, 1999));
    EXPECT_TRUE(CGameDate(30, 1, 1999) < CGameDate(1, 2, 1999));
    EXPECT_TRUE(CGameDate(1, 2, 1999) < CGameDate(2, 2, 1999));
    EXPECT_FALSE(CGameDate(2, 2, 1999) < CGameDate(2, 2, 1999));
    EXPECT_FALSE(CGameDate(1, 1, 2000) < CGameDate(31, 12, 1999));
}

// Offsets use the same form: negative years, and days and months past 127
// (signed bytes read as unsigned) still order field by field.
TEST(GameDate, OrderHoldsAcrossTheWholeRangeOfEachField)
{
    // Listed in ascending order. Years compare as signed, while days and months compare as
    // unsigned, so day 255 comes after day 0.
    const CGameDate ordered[] = {
        CGameDate(0, 0, -32768), CGameDate(255, 255, -32768), CGameDate(200, 1, -1), CGameDate(0, 0, 0),
        CGameDate(255, 0, 0),    CGameDate(0, 1, 0),          CGameDate(1, 200, 7),  CGameDate(0, 201, 7),
        CGameDate(0, 0, 32767),  CGameDate(255, 255, 32767),
    };
    const int n = int(sizeof ordered / sizeof ordered[0]);
    // Tries each pair both ways, and each date against itself, which must not be less.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            EXPECT_EQ(ordered[i] < ordered[j], i < j) << i << " " << j;
}

TEST(GameDate, NameFormattingNeedsRoomForTheTerminator)
{
    char buf[16] = "untouched";
    // "January" has seven letters and needs eight bytes; with too little room the result is null
    // and the buffer stays untouched.
    EXPECT_EQ(CGameDate(1, 1, 1999).FormatMonthName(buf, 7), nullptr);
    EXPECT_STREQ(buf, "untouched");
    EXPECT_EQ(CGameDate(1, 1, 1999).FormatMonthName(buf, 8), buf);
    EXPECT_STREQ(buf, "January");
    CGameDate zero;
    EXPECT_STREQ(zero.GetMonthName(), "Final");
    EXPECT_EQ(CGameDate(1, 1, 1999).FormatWeekday(buf, 7), buf);
    EXPECT_STREQ(buf, "Friday");
    EXPECT_EQ(CGameDate(1, 1, 1999).FormatWeekday(buf, 6), nullptr);
    // Day 32 makes the date invalid, so no weekday is given however large the buffer; month 14 has
    // no name either.
    EXPECT_EQ(CGameDate(32, 1, 1999).FormatWeekday(buf, 16), nullptr);
    EXPECT_EQ(CGameDate(1, 14, 1999).FormatMonthName(buf, 16), nullptr);
}

TEST(GameDate, CurrentDateStartsOnFirstOfJanuary1999)
{
    // Moves the global off the expected date first, so the check can't pass on an old value.
    gCurrentDate = CGameDate(5, 7, 2001);
    InitCurrentDate();
    EXPECT_EQ(gCurrentDate, CGameDate(1, 1, 1999));
}

TEST(GameDate, FileFormIsDayMonthAndLittleEndianYear)
{
    TempWorkDir dir;
    {
        CMvWriteBinaryFile f;
        ASSERT_TRUE(f.OpenEx("date.bin", kMvDefaultWrite));
        CGameDate(5, 7, 1999).Write(f);
        f.Close();
    }
    // 1999 is 0x07CF, stored low byte first after the day and month.
    EXPECT_EQ(TempWorkDir::Read("date.bin"), std::string("\x05\x07\xCF\x07", 4));
    CMvReadBinaryFile r;
    ASSERT_TRUE(r.OpenEx("date.bin", kMvDefaultRead));
    CGameDate d;
    d.Read(r);
    EXPECT_EQ(d, CGameDate(5, 7, 1999));
}

TEST(GameDate, ClosedFilesThrowMinusOne)
{
    CMvWriteBinaryFile w;
    // EXPECT_THROW checks only the type, so the inner handler checks the value and throws it on.
    EXPECT_THROW(
        try { CGameDate(1, 1, 1999).Write(w); } catch (int e) {
            EXPECT_EQ(e, -1);
            throw;
        },
        int);
    CMvReadBinaryFile r;
    CGameDate d;
    EXPECT_THROW(d.Read(r), int);
}
