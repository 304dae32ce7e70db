#include "manager/competitions/engine/SeasonDate.h"

#include <algorithm>

namespace {
int gSeasonIndex = 0;
int gSeasonOffset = 0;
constexpr int kWeek = 7;
constexpr int kYearOfWeeks = 364;
} // namespace

CGameDate SeasonDate(int day, int month, int year)
{
    CGameDate date(day, month, year);
    if (gSeasonOffset != 0)
        date.AddDays(gSeasonOffset);
    return date;
}

int CurrentSeasonIndex() { return gSeasonIndex; }
int CurrentSeasonOffset() { return gSeasonOffset; }

void SetSeasonOffset(int season, int days)
{
    gSeasonIndex = season;
    gSeasonOffset = days;
}

void ResetSeasonDates() { SetSeasonOffset(0, 0); }

int CalendarSeasonOffset(int season)
{
    const int days = CGameDate(1, 7, 1999 + season).GetDayNumber() - CGameDate(1, 7, 1999).GetDayNumber();
    return kWeek * ((days + kWeek / 2) / kWeek);
}

int NextSeasonOffset(const CGameDate& earliestTableDate, const CGameDate& changeDay)
{
    int offset = std::max(CalendarSeasonOffset(gSeasonIndex + 1), gSeasonOffset + kYearOfWeeks);
    offset = (offset + kWeek - 1) / kWeek * kWeek;
    if (earliestTableDate.IsValid() && changeDay.IsValid()) {
        const int gap = changeDay.GetDayNumber() - earliestTableDate.GetDayNumber();
        while (offset < gap)
            offset += kWeek;
    }
    return offset;
}
