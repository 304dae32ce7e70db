#include "manager/club/Contract.h"

namespace {

// Lowest quality of levels 0-8; anything below the last is level 9.
constexpr uint32_t kLevelFloors[9] = {80, 76, 72, 67, 64, 60, 56, 54, 52};

} // namespace

uint32_t QualityToLevel(uint32_t quality)
{
    for (uint32_t level = 0; level < 9; ++level)
        if (quality >= kLevelFloors[level])
            return level;
    return 9;
}
