#include "pxlkit/gui/ScreenDepth.h"

namespace {
uint32_t gScreenDepth = 16;  // the shipped device draws in 5-6-5
}

uint32_t PxlGetDepth() { return gScreenDepth; }
void PxlSetDepth(uint32_t depth) { gScreenDepth = depth; }
