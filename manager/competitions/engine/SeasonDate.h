#pragma once
#include "manager/database/GameDate.h"

// Every fixed date of a competition (fixture lists, rounds, draws) is written
// for 1999/2000 and reaches the competition through here, so that a later
// season can move all of them at once. Today the first season is the only one.
CGameDate SeasonDate(int day, int month, int year);
