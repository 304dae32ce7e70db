#pragma once
#include <cstdint>

// The C runtime generator of the original compiler: 15-bit results from a
// 32-bit linear congruential state. Every rand() of the game goes through here,
// never through the host C library, whose range differs.
namespace plat {

constexpr int kRandMax = 0x7FFF;
// The state's step: state * kRandMultiplier + kRandIncrement.
constexpr uint32_t kRandMultiplier = 214013u;
constexpr uint32_t kRandIncrement = 2531011u;

// The generator's state; Rand() draws from it inline, as a season makes millions.
extern uint32_t gRandState;

// The same formula on a generator of the caller's; inline, so that a loop of
// draws can run on a copy of the state (GetRandState, then SetRandState).
inline int Rand(uint32_t& state)
{
    state = state * kRandMultiplier + kRandIncrement;
    return static_cast<int>((state >> 16) & 0x7FFF);
}
inline int Rand() { return Rand(gRandState); } // 0..32767
void SRand(uint32_t seed);                         // sets the state
// The state itself: saved and restored by tests, copied by loops of draws.
uint32_t GetRandState();
void SetRandState(uint32_t state);

} // namespace plat
