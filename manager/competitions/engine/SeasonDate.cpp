#include "manager/competitions/engine/SeasonDate.h"

CGameDate SeasonDate(int day, int month, int year)
{
    return CGameDate(day, month, year);
}
