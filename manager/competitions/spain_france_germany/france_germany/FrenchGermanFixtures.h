#pragma once
#include "manager/competitions/spain_france_germany/france_germany/LeagueBase.h"

// The 1999/2000 teams, fixtures and dates of Division 1, Bundesliga 1,
// Division 2 and Bundesliga 2.
extern const CLeagueFixtureList kDivision1Fixtures;
extern const CLeagueFixtureList kBundesliga1Fixtures;
extern const CLeagueFixtureList kDivision2Fixtures;
extern const CLeagueFixtureList kBundesliga2Fixtures;
