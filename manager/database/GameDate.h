#pragma once
#include <cstddef>
#include <cstdint>

class CMvReadBinaryFile;
class CMvWriteBinaryFile;

// The calendar date of the game. Four bytes; the same form doubles as a date
// offset (years in `year`, days and months read as signed bytes).
class CGameDate {
public:
    int16_t year = 0;
    uint8_t day = 0;
    uint8_t month = 0;

    CGameDate() = default;
    CGameDate(int day, int month, int year)
        : year(static_cast<int16_t>(year)), day(static_cast<uint8_t>(day)),
          month(static_cast<uint8_t>(month)) {}

    bool IsValid() const;
    int GetWeekday() const;    // 0 Monday .. 6 Sunday, 7 when invalid
    int GetDayOfWeek() const;  // the same value through the month table
    // 0 Sunday .. 6 Saturday, 7 when invalid.
    int GetWeekdaySundayFirst() const
    {
        const int weekday = GetWeekday();
        return weekday > 6 ? 7 : (weekday + 1) % 7;
    }
    bool IsSunday() const { return GetWeekday() == 6; }
    bool IsSaturday() const { return GetWeekday() == 5; }
    int GetDaysInMonth() const;
    int32_t GetDayNumber() const; // 1 January of year 1 is day 1

    CGameDate NextDay();
    CGameDate PreviousDay();
    CGameDate AddDays(int n);
    CGameDate AddMonths(int n);
    CGameDate AddYears(int n);

    CGameDate AddOffset(const CGameDate& offset) const;
    CGameDate Negate() const;
    CGameDate SubtractOffset(const CGameDate& offset) const;

    // Year, then month, then day: one compare of the three packed in a word.
    bool operator<(const CGameDate& other) const { return OrderKey() < other.OrderKey(); }
    bool operator==(const CGameDate& other) const = default;

    const char* GetWeekdayName() const; // null for an invalid date
    const char* GetMonthName() const;   // "Final" for month 0, null past 12
    char* FormatWeekday(char* buffer, size_t size) const;
    char* FormatMonthName(char* buffer, size_t size) const;

    // File form: day, month, u16 year. Both throw the int -1 on a closed file,
    // Write also on a short write.
    void Write(CMvWriteBinaryFile& file) const;
    void Read(CMvReadBinaryFile& stream);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int month, int year);

private:
    int32_t OrderKey() const { return int32_t(year) * 65536 + int32_t(month) * 256 + int32_t(day); }
};
static_assert(sizeof(CGameDate) == 4);

// The day after a date.
inline CGameDate DayAfter(CGameDate date)
{
    date.NextDay();
    return date;
}
// A date that was ever set (all zero means none).
inline bool IsSetDate(const CGameDate& date) { return date.day != 0 || date.month != 0 || date.year != 0; }

// later's year less earlier's, one less when later's day of the year comes first.
int16_t YearsBetween(const CGameDate& later, const CGameDate& earlier);

// The career's current date.
extern CGameDate gCurrentDate;
void InitCurrentDate(); // 1 January 1999
