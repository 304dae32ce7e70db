#pragma once
#include <cstdint>

// A linear congruential generator of 15-bit results: a 32-bit state stepped
// by state * 214013 + 2531011, bits 16-30 of it the draw. Every rand() of the
// game goes through here, never through the host C library, whose range and
// sequence differ by system: a seeded career repeats on every build.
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
// The seed of the program's start and of a new career: PXL_SEED's value (a
// decimal 0..4294967295) where the environment sets it, as the tests do so
// that every career they play repeats; otherwise the clock.
uint32_t StartSeed();
// PXL_SEED's text read as a seed: false for anything but the digits of a
// number that fits 32 bits.
bool ParseSeed(const char* text, uint32_t& seed);
// The state itself: saved and restored by tests, copied by loops of draws.
uint32_t GetRandState();
void SetRandState(uint32_t state);

} // namespace plat
