#pragma once
#include <cstdint>

// Colour tables of the current palette, rebuilt at every palette load by
// CPxlSurface::InitTabs.
// [0][c]: palette index nearest to the 5-6-5 colour c; [1][c]: the index that,
// alternated with [0][c], averages to c (dithering).
extern uint8_t hiCol565ToInd[2][65536];
// [a][b]: index of palette colour a (one eighth) mixed with b (seven eighths).
extern uint8_t tabBlend[256][256];
// [r][b]: index of palette colour b at brightness r (0 black, 128 as is, 255 white).
extern uint8_t tabBrights[256][256];

// The 5-6-5 position of a colour in hiCol565ToInd.
constexpr uint32_t Pos565(uint32_t red, uint32_t green, uint32_t blue) {
    return (red >> 3) << 11 | (green >> 2) << 5 | (blue >> 3);
}
