/*
 * Maps a competition identifier to a newly allocated league, returned through the common
 * CCompetition base and owned by the caller.
 */
#include "manager/competitions/spain_france_germany/france_germany/FrenchGermanLeagues.h"

#include <new>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/spain_france_germany/france_germany/FirstLevelLeague.h"
#include "manager/competitions/spain_france_germany/france_germany/SecondLevelLeague.h"

CCompetition* CreateFrenchGermanLeague(uint32_t id)
{
    switch (id) {
    case 1010:
        // The nothrow form gives null instead of an exception when memory runs out, so
        // CheckAllocation sees the pointer first.
        return CheckAllocation(new (std::nothrow) CDivision1());
    case 1011:
        return CheckAllocation(new (std::nothrow) CDivision2());
    case 1012:
        return CheckAllocation(new (std::nothrow) CBundesliga1());
    case 1013:
        return CheckAllocation(new (std::nothrow) CBundesliga2());
    default:
        return nullptr;
    }
}
