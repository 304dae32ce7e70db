#pragma once
#include "manager/competitions/spain_france_germany/france_germany/LeagueBase.h"

// The 1999/2000 clubs, first-half fixtures and matchday dates of Serie A,
// Serie B and the two Serie C1 groups; the season end is the date set aside
// for play-offs (Serie A) and deciders (Serie B).
extern const CLeagueFixtureList kSerieAFixtures;
extern const CLeagueFixtureList kSerieBFixtures;
extern const CLeagueFixtureList kSerieC1AFixtures;
extern const CLeagueFixtureList kSerieC1BFixtures;
