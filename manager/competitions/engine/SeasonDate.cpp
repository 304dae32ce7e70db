#include "manager/competitions/engine/SeasonDate.h"

#include <algorithm>

namespace {
int gSeasonIndex = 0;
int gSeasonOffset = 0;
CGameDate gSeasonFirstDay;
constexpr int kWeek = 7;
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
const CGameDate& SeasonFirstDay() { return gSeasonFirstDay; }

void SetSeasonOffset(int season, int days, const CGameDate& firstDay)
{
    gSeasonIndex = season;
    gSeasonOffset = days;
    gSeasonFirstDay = firstDay;
}

void ResetSeasonDates() { SetSeasonOffset(0, 0); }

int CalendarSeasonOffset(int season)
{
    const int days = CGameDate(20, 6, 2000 + season).GetDayNumber() - CGameDate(19, 6, 2000).GetDayNumber();
    return kWeek * (std::max(days, 0) / kWeek);
}

int NextSeasonOffset(const CGameDate& earliestTableDate, const CGameDate& changeDay)
{
    int offset = CalendarSeasonOffset(gSeasonIndex + 1);
    if (earliestTableDate.IsValid() && changeDay.IsValid()) {
        // The week the opening cup's first round can wait.
        const int gap = changeDay.GetDayNumber() - earliestTableDate.GetDayNumber() - kWeek;
        while (offset < gap)
            offset += kWeek;
    }
    return offset;
}
