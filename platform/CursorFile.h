#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Cursor files: ".cur" (an icon directory whose images carry a hot spot) and
// ".ani" (a RIFF "ACON" list of them, of which the first frame is taken). The
// reader takes the first image of the directory in 1, 4, 8, 24 or 32 bits.
namespace plat {

struct CursorImage {
    int32_t width = 0;
    int32_t height = 0;
    int32_t hotX = 0;
    int32_t hotY = 0;
    std::vector<uint32_t> argb;   // width x height, rows top-down, 0xAARRGGBB
};

// False when any size, offset or count does not fit the data; nothing is read
// outside it.
bool ReadCursorFile(const uint8_t* data, size_t length, CursorImage& out);

} // namespace plat
