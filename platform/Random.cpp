#include "platform/Random.h"

namespace plat {
namespace {
uint32_t gState = 1;
}

int Rand() { return Rand(gState); }

void SRand(uint32_t seed) { gState = seed; }
uint32_t GetRandState() { return gState; }
void SetRandState(uint32_t state) { gState = state; }

} // namespace plat
