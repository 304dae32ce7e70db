#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"

class CPxlWindow;

// A plain periodic timer of a window.
struct CPxlTimerEntry {
    uint32_t id;
    uint32_t due;     // TimeGetTime milliseconds
    uint32_t period;  // at least 1
    CPxlWindow* window;
};

// A timer whose period moves toward a target, a step per firing.
struct CPxlTimerAccel {
    uint32_t id;
    uint32_t due;
    uint32_t period;
    CPxlWindow* window;
    uint32_t target;
    float step;
    float exact;
    bool killAtTarget;
};

// The running timers of every window, in the order they were set.
extern CLista<CPxlTimerEntry> timers;
extern CLista<CPxlTimerAccel> timersAccel;
