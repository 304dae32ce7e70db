#pragma once
#include <cstdint>
#include <vector>

// The colours the surface tests draw and the palette their pictures carry.
inline const std::vector<uint32_t> kSurfaceColours = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFF00FF};
inline const std::vector<uint32_t> kSurfacePalette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF,
                                                      0xFFFFFF, 0xFF00FF, 0x808080, 0x102030};
