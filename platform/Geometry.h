#pragma once
#include <cstdint>

// The platform's point, size and rectangle records: two or four signed 32-bit
// numbers, right and bottom exclusive.
namespace plat {

struct POINT {
    int32_t x;
    int32_t y;
};

struct SIZE {
    int32_t cx;
    int32_t cy;
};

struct RECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

static_assert(sizeof(POINT) == 8 && sizeof(SIZE) == 8 && sizeof(RECT) == 16);

} // namespace plat
