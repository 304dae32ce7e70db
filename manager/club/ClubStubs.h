#pragma once
#include <cstddef>
#include <cstdint>

#include "manager/club/Staff.h"
#include "pxlkit/core/Str.h"

// Least stand-ins for club records that other parts of the club simulation
// own (TV deals, boards, training, searches). Each carries only
// what the human club record reads of it until the real class replaces it.

// A running scout or youth search: weeks left, 65535 and 0 stay as they are.
struct CPlayerSearch {
    uint32_t weeksLeft = 0;
    void WeeklyTick()
    {
        if (weeksLeft != 0 && weeksLeft != 65535)
            --weeksLeft;
    }
};
