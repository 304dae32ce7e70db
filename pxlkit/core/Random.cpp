/*
 * Advances one process-wide seed per draw, so setting it again replays the sequence; seed 0 draws
 * 38 first.
 */
#include "pxlkit/core/Random.h"

namespace {
uint32_t gSeed = 0;
}

void SetRandomSeed(int32_t seed) { gSeed = static_cast<uint32_t>(seed); }
int RandomSeed() { return static_cast<int32_t>(gSeed); }

int Random()
{
    gSeed = gSeed * 214013u + 2531011u;
    return static_cast<int>((gSeed >> 16) & 0x7FFF);
}
