#pragma once
#include <cstdint>

// The table of the recolouring texture mode 5 (entries 0-127 are read), set by
// the DrawTrnPCTexture operations before they draw.
extern unsigned char* tabTrnPC;

// (a * 65536) / b with a 64-bit intermediate, truncated toward zero; 0 for b = 0.
int FixedDiv16(int a, int b);
