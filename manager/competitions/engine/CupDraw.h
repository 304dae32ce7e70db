#pragma once
#include <cstdint>

#include "manager/competitions/engine/TeamPair.h"

// Random pairing of the n teams of a cup round into n / 2 ties, drawn side by
// side with the platform generator. The ids must be n distinct non-zero teams:
// anything else could never be paired, so it is refused (false) and `ties` is
// left as it was; so is an n of 0 or an odd n.
bool DrawCupPairs(uint16_t n, const uint16_t* ids, TeamPair* ties);

// Random reordering of n ids in place: n / 2 random tries pick ids into the
// front, the ids never picked follow in their old order.
void ShuffleIds(uint16_t* ids, int n);
