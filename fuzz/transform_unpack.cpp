// Packed transform blocks as a reader takes them: Unpack, the dequantiser and
// the decoder core. The first byte picks the block size.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sonvik/data/DiscreteFourier.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The stream's two sizes, a direct-transform size and resampling to other outputs.
    static const int kSizes[][2] = {{256, 256}, {4096, 4096}, {100, 100}, {256, 300}, {16, 7}, {2, 2}};
    const auto& pick = kSizes[data[0] % (sizeof kSizes / sizeof kSizes[0])];
    static const CDiscreteFourier codec;
    CDiscreteFourier::CTransformData block(pick[0]);
    std::vector<short> samples(pick[1]);
    codec.Transform(pick[1], samples.data(), data + 1, static_cast<int>(size - 1), block);
    return 0;
}
