#pragma once
#include <cstdint>

// The C runtime generator of the original compiler: 15-bit results from a
// 32-bit linear congruential state. Every rand() of the game goes through here,
// never through the host C library, whose range differs.
namespace plat {

constexpr int kRandMax = 0x7FFF;

int Rand(); // 0..32767
// The same formula on a generator of the caller's; inline, so that a loop of
// draws can run on a copy of the state (GetRandState, then SetRandState).
inline int Rand(uint32_t& state)
{
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}
void SRand(uint32_t seed); // sets the state
// The state itself: saved and restored by tests, copied by loops of draws.
uint32_t GetRandState();
void SetRandState(uint32_t state);

} // namespace plat
