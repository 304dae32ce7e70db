#pragma once
#include <cstdint>

#include "manager/database/Team.h"

// The club of a side of a tie: none for id 0 or an id the team table lacks,
// so that a side without a club shows no badge, flag or name.
inline CTeam* TieTeam(uint16_t id) { return id ? gTeamTable.FindById(id) : nullptr; }
