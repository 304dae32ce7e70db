#pragma once
#include <cstdint>

// The depth code of the current screen mode; the main window keeps it current.
uint32_t PxlGetDepth();
void PxlSetDepth(uint32_t depth);
