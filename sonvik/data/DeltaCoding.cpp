/*
 * Packs samples as clamped differences and rebuilds them by adding up. The public functions differ
 * only in sample type and in counting bytes or samples; a difference still fills a whole sample.
 */
#include "sonvik/data/DeltaCoding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

template <class Sample, int kMaxBits>
int Pack(Sample* dst, int capacity, const Sample* src, int n, int bits)
{
    if (n < 1 || capacity < n || bits < 3 || bits > kMaxBits || !dst || !src)
        return 0;
    using Signed = std::conditional_t<sizeof(Sample) == 1, int8_t, int16_t>;
    dst[0] = src[0];
    const double p = std::pow(2.0, bits - 1);
    const int low = static_cast<int>(-p);
    const int high = static_cast<int>(p - 1);
    int predictor = static_cast<Signed>(src[0]);
    for (int i = 1; i < n; ++i) {
        // With 4 bits the range is -8 to 7, so 0, 20, 20, 20 becomes 0, 7, 7, 6: the clamped rest
        // is caught up later.
        const int d = std::clamp(static_cast<Signed>(src[i]) - predictor, low, high);
        dst[i] = static_cast<Sample>(d);
        predictor += d;
    }
    return n;
}

template <class Sample>
int Unpack(Sample* dst, int capacity, const Sample* src, int n)
{
    if (n < 1 || capacity < n || !dst || !src)
        return 0;
    dst[0] = src[0];
    // Unsigned addition wraps, which makes negative differences work: in bytes, -8 is stored as
    // 248, and 10 + 248 gives 2.
    for (int i = 1; i < n; ++i)
        dst[i] = static_cast<Sample>(static_cast<unsigned>(src[i]) + static_cast<unsigned>(dst[i - 1]));
    return n;
}

} // namespace

int Sonvik_DeltaPack(unsigned char* dst, int dstLen, unsigned char* src, int n, int bits)
{
    return Pack<unsigned char, 8>(dst, dstLen, src, n, bits);
}

int Sonvik_DeltaUnpack(unsigned char* dst, int dstLen, unsigned char* src, int n)
{
    return Unpack(dst, dstLen, src, n);
}

int Sonvik_DeltaPack(short* dst, int dstBytes, short* src, int nBytes, int bits)
{
    // Halving drops an odd last byte, so the answer is even.
    return 2 * Pack<short, 16>(dst, dstBytes / 2, src, nBytes / 2, bits);
}

int Sonvik_DeltaUnpack(short* dst, int dstBytes, short* src, int nBytes)
{
    return 2 * Unpack(dst, dstBytes / 2, src, nBytes / 2);
}
