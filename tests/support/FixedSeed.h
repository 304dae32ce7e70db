#pragma once
#include <cstdlib>

// Every career a test plays, in its own process or in the game's window,
// seeds the generator from PXL_SEED instead of the clock, so that what one
// run meets (a starter hurt on the first day, a keeper banned) every run
// meets. A PXL_SEED set before the run is kept: another career to try. (The
// game run from a script keeps its virtual clock's seed: HeadlessGame.h.)
inline constexpr const char* kTestSeed = "1999";

inline void FixCareerSeed() { setenv("PXL_SEED", kTestSeed, 0); }
