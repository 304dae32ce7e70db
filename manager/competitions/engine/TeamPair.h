#pragma once
#include <cstdint>

// One fixture as the schedulers build it, before it is copied into match records.
struct TeamPair {
    uint16_t home;
    uint16_t away;
};
