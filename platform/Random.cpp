#include "platform/Random.h"

namespace plat {

uint32_t gRandState = 1;

void SRand(uint32_t seed) { gRandState = seed; }
uint32_t GetRandState() { return gRandState; }
void SetRandState(uint32_t state) { gRandState = state; }

} // namespace plat
