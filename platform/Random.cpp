/*
 * Holds the shared state that Rand() steps and picks the seed a run starts from: the environment's
 * when it parses, the clock's otherwise.
 */
#include "platform/Random.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Time.h"

namespace plat {

uint32_t gRandState = 1;

void SRand(uint32_t seed) { gRandState = seed; }
uint32_t GetRandState() { return gRandState; }
void SetRandState(uint32_t state) { gRandState = state; }

bool ParseSeed(const char* text, uint32_t& seed)
{
    if (!text || !*text)
        return false;
    uint64_t value = 0;
    for (const char* c = text; *c; ++c) {
        if (*c < '0' || *c > '9')
            return false;
        value = value * 10 + static_cast<uint64_t>(*c - '0');
        // Checked after every digit, so value stays below 2^32 before the next multiplication and
        // 64 bits cannot overflow. 4294967296 fails on its last digit, leaving seed untouched.
        if (value > 0xFFFFFFFFu)
            return false;
    }
    seed = static_cast<uint32_t>(value);
    return true;
}

uint32_t StartSeed()
{
    const char* text = std::getenv("PXL_SEED");
    uint32_t seed = 0;
    if (ParseSeed(text, seed))
        return seed;
    // A mistyped seed would play the clock's careers in silence.
    if (text && *text)
        std::fprintf(stderr, "PXL_SEED=%s is not a number from 0 to 4294967295: the clock seeds\n", text);
    return TimeGetTime();
}

} // namespace plat
