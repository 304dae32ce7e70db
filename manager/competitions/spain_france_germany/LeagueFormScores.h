#pragma once
#include <cstdint>

class CCompetition;

// How a league result and a league position move a club's confidence and
// satisfaction (the form of its players) in the Spanish, French, German,
// English and Italian leagues. Codes are the clubs' season objective codes
// (0-3 first divisions, 4-6 second divisions, 7-9 the third level; 10 and
// more, a club without one or of a lower level, score 0 and 99).

enum class EMatchOutcome { kWin, kDraw, kLoss };

// The score of a result for the asking club, on its side of the match,
// given the home club's code and the away club's code.
int ResultFormScore(uint32_t homeCode, uint32_t awayCode, bool asHome, EMatchOutcome outcome);

// The score of the match being played (gCurrentMatch) for the team; 0 when
// none is.
int CurrentResultFormScore(int homeCode, int awayCode, uint16_t team);

// The weekly score of a 0-based table position for a club of the code.
int PositionFormScore(uint32_t code, int position);

// The weekly score of the team's place in the league: 99 before the
// league's first date.
int WeeklyFormScore(CCompetition& league, uint16_t team, int code);
