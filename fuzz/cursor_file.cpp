// Feeds arbitrary bytes to the cursor reader (".cur", ".ico" and ".ani").
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/CursorFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Exactly the input's bytes on the heap, so any overread is caught.
    std::vector<uint8_t> file(data, data + size);
    plat::CursorImage image;
    if (plat::ReadCursorFile(file.data(), file.size(), image)) {
        // What the reader hands out must match its own sizes.
        if (image.argb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) __builtin_trap();
        if (image.hotX < 0 || image.hotX >= image.width || image.hotY < 0 || image.hotY >= image.height) __builtin_trap();
    }
    return 0;
}
