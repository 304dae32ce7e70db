#pragma once
#include <cstdint>

// How a club of the English and Italian leagues judges its season: the change
// of confidence after a league result and the satisfaction with its table
// position, both by objective band (0 the most ambitious). Bands outside 0..9
// get no change and full satisfaction.

enum class EMatchOutcome : uint8_t { kWin = 0, kDraw = 1, kLoss = 2 };

// The change for a club of band `own` after a match against a club of band
// `opponent`, at home or away.
int ResultConfidence(int own, int opponent, bool atHome, EMatchOutcome outcome);

// 99, 70, 50, 30, 20 or 10 for a club of the band at the 0-based position;
// 99 for a position of -1.
int PositionSatisfaction(int band, int position);
