#pragma once
#include <cstdint>

#include "manager/competitions/england_italy/EnglishLeagueBase.h"

// The 1999/2000 clubs (in the order the leagues hand them to SetTeams) and
// fixture lists of the four English leagues, one data file each.
extern const uint16_t kPremierLeagueTeams[20];
extern const CFixtureDay kPremierLeagueFixtures[38];
extern const uint16_t kFirstDivisionTeams[24];
extern const CFixtureDay kFirstDivisionFixtures[72];
extern const uint16_t kSecondDivisionTeams[24];
extern const CFixtureDay kSecondDivisionFixtures[46];
extern const uint16_t kThirdDivisionTeams[24];
extern const CFixtureDay kThirdDivisionFixtures[47];
