/*
 * Implements the game's calendar: validity, weekday and day number, stepping by days, months and
 * years, names, and the four-byte file form. Month lengths come from DaysInMonth, on which
 * validity and the day steps rest. The stepping methods change the date itself and return a copy,
 * while AddOffset, Negate and SubtractOffset leave it alone and work on a new one. Negated offsets
 * keep their negative days and months in unsigned bytes, which AddOffset reads back as signed.
 */
#include "manager/database/GameDate.h"

#include <cstring>

#include "pxlkit/core/BinaryFile.h"

namespace {

constexpr uint8_t kDaysOfMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr const char* kWeekdayNames[7] = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

constexpr const char* kMonthNames[13] = {
    "Final", "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"};

// Days in the years 1 to y by the Gregorian leap rule; GetDayNumber passes the year before its
// own.
int32_t DaysBeforeYear(int32_t y) { return 365 * y + y / 4 - y / 100 + y / 400; }
// Days before month m as if February had 30: 0 for January, 31 for February, 61 for March.
// GetDayNumber takes the excess off from March on.
int32_t MonthDayOffset(int32_t m) { return (3057 * m - 3007) / 100; }

char* CopyName(const char* name, char* buffer, size_t size)
{
    // The size must leave room for the terminator. A null name, as an invalid date gives, yields
    // null and leaves the buffer untouched.
    if (!name || !buffer || size <= std::strlen(name))
        return nullptr;
    std::memcpy(buffer, name, std::strlen(name) + 1);
    return buffer;
}

} // namespace

CGameDate gCurrentDate;

void InitCurrentDate() { gCurrentDate = CGameDate(1, 1, 1999); }

bool CGameDate::IsLeapYear(int y)
{
    return y % 400 == 0 || (y % 4 == 0 && y % 100 != 0);
}

int CGameDate::DaysInMonth(int m, int y)
{
    // A length of 0 for a month out of range keeps the table index within bounds.
    if (m < 1 || m > 12)
        return 0;
    return (m == 2 && IsLeapYear(y)) ? 29 : kDaysOfMonth[m - 1];
}

bool CGameDate::IsValid() const
{
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(month, year) && year > 0;
}

int CGameDate::GetWeekday() const
{
    if (!IsValid())
        return 7;
    // January and February count as the end of the year before, so the leap day falls last. For 1
    // January 1999, m is 14 and y 1998; s is 2519, and 2524 % 7 gives 4, Friday.
    int m = month, y = year;
    if (m <= 2) {
        m += 13;
        y -= 1;
    } else {
        m += 1;
    }
    int s = day + (26 * m) / 10 + y + y / 4 - y / 100 + y / 400;
    return (s + 5) % 7;
}

int CGameDate::GetDayOfWeek() const { return GetWeekday(); }

int CGameDate::GetDaysInMonth() const { return DaysInMonth(month, year); }

int32_t CGameDate::GetDayNumber() const
{
    int32_t n = DaysBeforeYear(year - 1) + MonthDayOffset(month) + day;
    // In 1999, 1 March is 61 + 1 - 2, day 60 of its year; in a leap year only 1 comes off.
    if (month > 2)
        n -= IsLeapYear(year) ? 1 : 2;
    return n;
}

CGameDate CGameDate::NextDay()
{
    if (day < DaysInMonth(month, year)) {
        ++day;
    } else {
        day = 1;
        ++month;
    }
    if (month > 12) {
        month = 1;
        ++year;
    }
    return *this;
}

CGameDate CGameDate::PreviousDay()
{
    if (day == 1) {
        if (month <= 1) {
            month = 12;
            --year;
        } else {
            --month;
        }
        // Month and year must already be moved back, since they decide the length: the day before
        // 1 March 2000 is 29 February.
        day = static_cast<uint8_t>(DaysInMonth(month, year));
    } else {
        --day;
    }
    return *this;
}

// A valid date moves a month at a time, so that a season's worth of days
// costs a dozen steps; a date out of range keeps the day-by-day walk, whose
// wrapping callers may rely on.
CGameDate CGameDate::AddDays(int n)
{
    // Unlike IsValid this doesn't ask for a positive year, so year 0 or below still moves by
    // months.
    const bool inRange = month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(month, year);
    if (!inRange) {
        for (; n > 0; --n)
            NextDay();
        for (; n < 0; ++n)
            PreviousDay();
        return *this;
    }
    while (n > 0) {
        const int left = DaysInMonth(month, year) - day;
        if (n <= left) {
            day = static_cast<uint8_t>(day + n);
            break;
        }
        // The extra day is the step onto the 1st. 20 January plus 15: 11 days are left, n becomes
        // 3, and the date goes from 1 to 4 February.
        n -= left + 1;
        day = static_cast<uint8_t>(DaysInMonth(month, year));
        NextDay();
    }
    while (n < 0) {
        if (-n < day) {
            day = static_cast<uint8_t>(day + n);
            break;
        }
        // Going back past the 1st uses up as many days as the day number. 5 March 1999 less 10
        // reaches 28 February with 5 to go, then 23 February.
        n += day;
        day = 1;
        PreviousDay();
    }
    return *this;
}

// Worked in int rather than in the byte the month is kept in, so that large
// steps cannot wrap the month round to a negative value.
CGameDate CGameDate::AddMonths(int n)
{
    if (n > 0) {
        // Counting months from 0 makes the division give the years: November plus 3 is t = 13, one
        // year on and February. The day stays as it is.
        int t = month + n - 1;
        year = static_cast<int16_t>(year + t / 12);
        month = static_cast<uint8_t>(t % 12 + 1);
    } else if (n < 0) {
        int m = month + n;
        while (m < 1) {
            --year;
            m += 12;
        }
        month = static_cast<uint8_t>(m);
    }
    return *this;
}

CGameDate CGameDate::AddYears(int n)
{
    year = static_cast<int16_t>(year + n);
    return *this;
}

CGameDate CGameDate::AddOffset(const CGameDate& offset) const
{
    CGameDate d = *this;
    // Days go last, so they are counted from the month reached after the year and month steps.
    d.AddYears(offset.year);
    d.AddMonths(static_cast<int8_t>(offset.month));
    d.AddDays(static_cast<int8_t>(offset.day));
    return d;
}

CGameDate CGameDate::Negate() const
{
    CGameDate d;
    d.year = static_cast<int16_t>(-year);
    // A day of 3 is stored as 253, which AddOffset reads as -3.
    d.day = static_cast<uint8_t>(-static_cast<int8_t>(day));
    d.month = static_cast<uint8_t>(-static_cast<int8_t>(month));
    return d;
}

CGameDate CGameDate::SubtractOffset(const CGameDate& offset) const
{
    return AddOffset(offset.Negate());
}

const char* CGameDate::GetWeekdayName() const
{
    int w = GetWeekday();
    return w < 7 ? kWeekdayNames[w] : nullptr;
}

const char* CGameDate::GetMonthName() const
{
    return month <= 12 ? kMonthNames[month] : nullptr;
}

char* CGameDate::FormatWeekday(char* buffer, size_t size) const
{
    return CopyName(GetWeekdayName(), buffer, size);
}

char* CGameDate::FormatMonthName(char* buffer, size_t size) const
{
    return CopyName(GetMonthName(), buffer, size);
}

void CGameDate::Write(CMvWriteBinaryFile& file) const
{
    if (!file.FicheroAbierto())
        throw -1;
    // The bytes are laid out by hand because the members stand in another order in memory; the
    // year goes low byte first.
    const uint8_t bytes[4] = {day, month, static_cast<uint8_t>(year & 0xFF), static_cast<uint8_t>((year >> 8) & 0xFF)};
    if (file.Write(bytes, 4) != 4)
        throw -1;
}

void CGameDate::Read(CMvReadBinaryFile& stream)
{
    if (!stream.FicheroAbierto())
        throw -1;
    day = stream.ReadByte();
    month = stream.ReadByte();
    year = static_cast<int16_t>(stream.ReadWORD());
}

int16_t YearsBetween(const CGameDate& later, const CGameDate& earlier)
{
    // From 15 March 1980 to 10 March 2000 the years differ by 20, but the day isn't reached, so
    // the answer is 19.
    int years = later.year - earlier.year;
    if (later.month < earlier.month || (later.month == earlier.month && later.day < earlier.day))
        --years;
    return static_cast<int16_t>(years);
}
