// Feeds arbitrary bytes to the GIF steps: header, first frame, LZW decoding.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/rastrel/PixelRows.h"
#include "platform/rastrel/Rastrel.h"

namespace rs = plat::rastrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    rs::CMvGIF state;
    rs::RAW raw;
    TSurfDesc info;
    if (!rs::LoadInfoGIF(info, file.data(), file.size(), state, raw)) return 0;
    if (static_cast<int64_t>(info.width) * info.height > (1 << 16)) return 0;
    if (!rs::LoadGIFNext(info, file.data(), file.size(), state, raw)) return 0;
    // Large frames only cost time here: the decoder's bounds do not depend on size.
    if (static_cast<int64_t>(raw.width) * raw.height > (1 << 16)) return 0;
    const uint32_t depth = size % 2 ? 8 : 16;
    TSurfDesc target = info;
    Depth2Desc(depth, target.pixel);
    target.pitch = info.width * rs::BytesPerPixel(depth);
    std::vector<uint8_t> pixels(static_cast<size_t>(target.pitch) * info.height);
    target.pixels = pixels.data();
    if (rs::LoadGIF(target, file.data(), file.size(), state, raw))
        rs::LoadGIFNext(target, file.data(), file.size(), state, raw);
    rs::LoadGIFEnd(target, file.data(), file.size(), state, raw);
    // The scan helpers walk the same bytes on their own.
    rs::CMvGIF scan;
    scan.position = 13;
    if (scan.FindNextImage(file.data(), file.size()) == 0) scan.SkipImageData(file.data(), file.size());
    return 0;
}
