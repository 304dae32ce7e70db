// Feeds arbitrary bytes to the FLI/FLC reader: the header, then every frame
// the header promises, into a 32-bit and an 8-bit frame buffer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "pxlkit/gui/FLCAnimation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    CFLCAnimation flc;
    const uint8_t* cursor = file.data();
    flc.ReadHeaderFLC(cursor, file.size());
    // Large frames only cost time here: every write is checked against the buffer.
    if (static_cast<int64_t>(flc.GetWidthFLC()) * flc.GetHeightFLC() > (1 << 16)) return 0;
    const int depth = size % 2 ? 8 : 32;
    const int step = flc.GetWidthFLC() * depth / 8;
    std::vector<uint8_t> pixels(static_cast<size_t>(step) * flc.GetHeightFLC() + 1);
    for (int i = 0; i < flc.GetFramesFLC() + 1; ++i) {
        const uint8_t* before = cursor;
        flc.ReadNextFrame(cursor, pixels.data(), step, depth);
        if (cursor == before) break;
    }
    return 0;
}
