#pragma once
// The loading sequence of a career start over a data folder that is the
// working directory, and its teardown; for the tests and benchmarks that play
// on the generated world.
#include "manager/database/Archive.h"
#include "manager/database/Coach.h"
#include "manager/database/Country.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Stadium.h"
#include "manager/database/Team.h"

namespace world {

inline void LoadTables()
{
    gCountryTable.Load();
    CArchiveCache::CreateForThread();
    gStadiumTable.Load();
    gCoachTable.Load();
    gPlayerTable.Load();
    gTeamTable.Load();
    CArchiveCache::DropForThread();
}

inline void FreeTables()
{
    gTeamTable.Free();
    gPlayerTable.Free();
    gCoachTable.Free();
    gStadiumTable.Free();
    gCountryTable.Free();
}

} // namespace world
