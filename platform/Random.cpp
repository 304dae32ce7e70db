#include "platform/Random.h"

namespace plat {
namespace {
uint32_t gState = 1;
}

int Rand(uint32_t& state)
{
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

int Rand() { return Rand(gState); }

void SRand(uint32_t seed) { gState = seed; }
uint32_t GetRandState() { return gState; }
void SetRandState(uint32_t state) { gState = state; }

} // namespace plat
