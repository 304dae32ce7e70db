#pragma once
#include <cstdint>

// The library's own generator for its visual effects. Same sequence as the
// runtime's rand(), but with a state of its own: drawing here never moves
// plat::Rand and the other way round.
void SetRandomSeed(int32_t seed);
int RandomSeed();
int Random();   // 0..32767
