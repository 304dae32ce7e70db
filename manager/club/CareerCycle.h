#pragma once
// The team table's world operations of the career cycle are declared with the
// table (manager/database/Team.h); this header adds what stands beside them.
#include "manager/database/GameDate.h"

class CTeamTable;

// Two weeks and one week before the transfer window closes, every human club
// hears of it (message 1002). isClosedOn is the window test of a date.
void PostTransferWindowNotices(CTeamTable& table, const CGameDate& today, bool (*isClosedOn)(const CGameDate&));

// The match-day cache made again: one entry per competition of the registry,
// sorted by id.
void RebuildMatchDayCache(CTeamTable& table);

// A year off every player's contract (see CContract::RunDownAYear): the
// season change's first step, before the clubs' season starts.
void RunContractsDown();
