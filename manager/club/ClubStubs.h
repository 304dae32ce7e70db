#pragma once
#include <cstddef>
#include <cstdint>

#include "manager/club/Staff.h"
#include "pxlkit/core/Str.h"

// Least stand-ins for club records that other parts of the club simulation
// own (TV deals, boards, training, searches). Each carries only
// what the human club record reads of it until the real class replaces it.
