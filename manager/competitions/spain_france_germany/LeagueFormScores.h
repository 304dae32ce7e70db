#pragma once
#include <cstdint>

// How a league result and a league position move the form of a club's
// players in the Spanish, French and German leagues. Codes are the clubs'
// season objective codes (0-3 first divisions, 4-6 second divisions, 7-9 the
// third level; 12 for a club without one).

enum class EMatchOutcome { kWin, kDraw, kLoss };

// The score of a result for the asking club, on its side of the match,
// given the home club's code and the away club's code.
int ResultFormScore(uint32_t homeCode, uint32_t awayCode, bool asHome, EMatchOutcome outcome);

// The weekly score of a 0-based table position for a club of the code.
int PositionFormScore(uint32_t code, int position);
