#pragma once
#include <cstdint>

// The club level (0 the strongest, 9 the weakest) that a quality rating
// belongs to.
uint32_t QualityToLevel(uint32_t quality);
