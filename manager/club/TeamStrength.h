#pragma once
// A club's strength as the set-up of a virtual competition weighs it.
#include <cstdint>

class CTeam;

// The mean of speed, stamina, aggression and quality over the squad (in the
// English leagues over its best four fifths by their sum); 0 without players.
uint32_t AverageStrength(const CTeam& team);
