#pragma once
#include <cstdint>

// The C runtime generator of the original compiler: 15-bit results from a
// 32-bit linear congruential state. Every rand() of the game goes through here,
// never through the host C library, whose range differs.
namespace plat {

constexpr int kRandMax = 0x7FFF;

int Rand();                      // 0..32767
int Rand(uint32_t& state);       // the same formula on a generator of the caller's
void SRand(uint32_t seed);       // sets the state
uint32_t GetRandState();         // for tests that save and restore a run
void SetRandState(uint32_t state);

} // namespace plat
