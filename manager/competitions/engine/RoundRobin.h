#pragma once
#include <cstdint>

#include "manager/competitions/engine/TeamPair.h"

// Double round robin built from a first matchday. For n teams (n even):
// M = n / 2 matches per matchday, D = 2(n - 1) matchdays, the second half
// (matchdays n - 1 .. D - 1) repeats the first with the sides exchanged.

uint32_t CountMatchesPerMatchday(uint16_t n);
uint32_t CountRoundRobinMatches(uint16_t n);
uint32_t CountMatchdays(uint16_t n);

// Fills schedule[d * M + k] for every matchday d and match k from the M pairs of
// matchday 0; with singleRound only the first half (matchdays 0 .. n - 2) is
// written. An odd n or one below 2 cannot be scheduled without a rest: false,
// nothing written.
bool BuildRoundRobin(uint16_t n, const TeamPair* firstMatchday, TeamPair* schedule,
                     bool singleRound);

class CMatchRecord;

// The same schedule written into the caller's D matchdays of M match records:
// home, away and venue (the home team); the played flag is cleared on
// matchday 0 and on the second half. pairs holds M {home, away} pairs for
// matchday 0 unless firstMatchday gives them; it must not be null either way.
bool GenerateRoundRobin(uint16_t n, const uint16_t* pairs, CMatchRecord** matchdays,
                        const CMatchRecord* firstMatchday, bool singleRound);
