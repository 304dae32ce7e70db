// Feeds arbitrary bytes to the BMP header reader and decoders.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/rastrel/PixelRows.h"
#include "platform/rastrel/Rastrel.h"

namespace rs = plat::rastrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Exactly the input's bytes on the heap, so any overread is caught.
    std::vector<uint8_t> file(data, data + size);
    TSurfDesc info;
    if (!rs::LoadInfoBMP(info, file.data(), file.size())) return 0;
    if (static_cast<int64_t>(info.width) * info.height > (1 << 16)) return 0;
    const uint32_t depths[] = {8, 16, 19, 24, 32};
    TSurfDesc target = info;
    Depth2Desc(depths[size % 5], target.pixel);
    target.pitch = info.width * rs::BytesPerPixel(depths[size % 5]);
    std::vector<uint8_t> pixels(static_cast<size_t>(target.pitch) * info.height);
    target.pixels = pixels.data();
    rs::LoadBMP(target, file.data(), file.size());
    TSurfDesc mask = info;
    Depth2Desc(8, mask.pixel);
    mask.pitch = info.width;
    std::vector<uint8_t> maskPixels(static_cast<size_t>(mask.pitch) * info.height);
    mask.pixels = maskPixels.data();
    rs::LoadBMPAlpha(mask, file.data(), file.size());
    return 0;
}
