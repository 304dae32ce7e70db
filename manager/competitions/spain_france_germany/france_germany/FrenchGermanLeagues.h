#pragma once
#include <cstdint>

class CCompetition;

// A new Division 1 (1010), Division 2 (1011), Bundesliga 1 (1012) or
// Bundesliga 2 (1013); null for any other identifier.
CCompetition* CreateFrenchGermanLeague(uint32_t id);
