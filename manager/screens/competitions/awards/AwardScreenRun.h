#pragma once
#include <cstdint>

#include "manager/competitions/engine/CompetitionScreens.h"

// Whether the kind is one of the award screens built here.
bool HasAwardScreen(ESeasonScreen kind);
// The award screen of the kind (month and year for the monthly ones) built
// as the awards competition builds it and run as a season screen is; false
// when it was not built.
bool RunAwardScreen(ESeasonScreen kind, int month, int year, bool run, uint32_t& code);
