// The transform codec's tables, its encoder and decoder cores and the FFT.
#include "sonvik/data/DiscreteFourier.h"

#include <cmath>
#include <cstdlib>

#include "pxlkit/core/Punto.h"

namespace {

// GetMaxIntFFT rounds up to a power of two, so only a power of two equals its own result: 12 gives
// 16 and is refused.
bool PowerOfTwo(int n)
{
    return n >= 2 && n == CDiscreteFourier::CTransformData::GetMaxIntFFT(n);
}

// Level 3 only: long quiet runs become silence, then a running average smooths the block.
void SilenceAndSmooth(int n, short* samples)
{
    constexpr int kQuiet = 1280;
    // A run must be longer than a quarter of the block: with 1000 samples, 250 quiet ones stay and
    // 251 are zeroed.
    const int longRun = n * 25 / 100;
    int k = 0;
    while (k < n) {
        if (std::abs(samples[k]) >= kQuiet) {
            ++k;
            continue;
        }
        const int start = k;
        while (k < n && std::abs(samples[k]) < kQuiet)
            ++k;
        if (k - start > longRun)
            for (int i = start; i < k; ++i)
                samples[i] = 0;
        ++k; // past the loud sample that ended the run
    }
    // Each step uses the already smoothed neighbour, so the order matters: 0, 100, 100 becomes 0,
    // 50, 75.
    for (int i = 1; i < n; ++i)
        samples[i] = static_cast<short>((samples[i - 1] + samples[i]) / 2);
}

} // namespace

CDiscreteFourier::CDiscreteFourier()
{
    const double pi = std::atan2(0.0, -1.0);
    for (int i = 0; i < 360; ++i) {
        const double angle = i * pi * (1.0 / 180.0);
        // One table entry per whole degree, in 16.16 fixed point, where 65536 stands for 1.0.
        cos_[i] = static_cast<int32_t>(std::cos(angle) * 65536.0);
        sin_[i] = static_cast<int32_t>(std::sin(angle) * 65536.0);
    }
}

int CDiscreteFourier::GetPackMaxBytes(int n) const
{
    CTransformData block;
    return GetPackMaxBytes(n, block);
}

int CDiscreteFourier::GetPackMaxBytes(int n, CTransformData& block) const
{
    // This resizes the caller's block as a side effect. For n = 1024 the answer is 2 * 512 + 551 =
    // 1575.
    block.Reset(n);
    return block.GetMaxPackedLength();
}

void CDiscreteFourier::Inverse(int n, short* samples, CTransformData& block, TCompressLevel level) const
{
    block.Reset(n);
    if (n < 1)
        return;
    // Runs before the samples are read below, so the spectrum is that of the smoothed signal.
    if (level == kLevel3)
        SilenceAndSmooth(n, samples);
    int32_t* re = block.re_.spectrum.data();
    int32_t* im = block.im_.spectrum.data();
    if (PowerOfTwo(n)) {
        std::fill(block.workRe_.begin(), block.workRe_.end(), 0.0f);
        std::fill(block.workIm_.begin(), block.workIm_.end(), 0.0f);
        for (int k = 0; k < n; ++k)
            block.workRe_[k] = static_cast<float>(samples[k]);
        block.DoFFT(true);
        for (int h = 0; h < n; ++h) {
            // DoFFT does not scale, so the division by n happens here. Eight samples of 100 sum to
            // 800, which gives 100 and is stored as 6553600.
            re[h] = pxl_detail::TruncToInt((block.workRe_[h] / static_cast<float>(n)) * 65536.0);
            im[h] = pxl_detail::TruncToInt((block.workIm_[h] / static_cast<float>(n)) * 65536.0);
        }
        return;
    }
    const uint64_t size = static_cast<uint64_t>(n);
    for (uint64_t h = 0; h < size; ++h) {
        int64_t sumRe = 0;
        int64_t sumIm = 0;
        for (uint64_t k = 0; k < size; ++k) {
            // The product is formed in 64 bits because h * k * 360 passes 32 bits for blocks of a
            // few thousand samples. The angle is cut to whole degrees: n = 7 with h = k = 1 gives
            // 51.
            const int index = static_cast<int>((h * k * 360 / size) % 360);
            sumRe += static_cast<int64_t>(cos_[index]) * samples[k] / 256;
            sumIm += static_cast<int64_t>(sin_[index]) * samples[k] / 256;
        }
        // Dividing by 256 in the sums left 8 fraction bits; multiplying by 256 restores the 16.16
        // scale, the same as on the FFT path.
        re[h] = static_cast<int32_t>(sumRe / n * 256);
        im[h] = static_cast<int32_t>(sumIm / n * 256);
    }
}

bool CDiscreteFourier::Inverse(int n, short* samples, void* out, int& outLen, CTransformData& block,
                               TCompressLevel level) const
{
    Inverse(n, samples, block, level);
    block.DoDiscrete(level);
    // outLen goes in as the capacity and is replaced only after Pack has used it, so a caller
    // whose buffer was too small learns the length needed.
    const bool packed = block.Pack(out, outLen);
    outLen = block.GetPackedLength();
    return packed;
}

bool CDiscreteFourier::Inverse(int n, short* samples, void* out, int& outLen, TCompressLevel level) const
{
    CTransformData block;
    return Inverse(n, samples, out, outLen, block, level);
}

void CDiscreteFourier::Transform(int nOut, short* samples, CTransformData& block) const
{
    const int n = block.NSamples();
    if (n < 1)
        return;
    const int32_t* re = block.re_.spectrum.data();
    const int32_t* im = block.im_.spectrum.data();
    // The FFT yields exactly n samples, so any other output count takes the direct path.
    if (PowerOfTwo(n) && nOut == n) {
        std::fill(block.workRe_.begin(), block.workRe_.end(), 0.0f);
        std::fill(block.workIm_.begin(), block.workIm_.end(), 0.0f);
        constexpr float kFixed = 1.0f / 65536.0f;
        for (int h = 0; h < n; ++h) {
            block.workRe_[h] = static_cast<float>(re[h]) * kFixed;
            block.workIm_[h] = static_cast<float>(im[h]) * kFixed;
        }
        block.DoFFT(false);
        for (int k = 0; k < n; ++k) {
            float v = block.workRe_[k];
            v = v < -32768.0f ? -32768.0f : v > 32767.0f ? 32767.0f : v;
            // A NaN passes the clamp because its comparisons are false; v == v is false for it
            // too, and it becomes 0 before the conversion to short.
            samples[k] = static_cast<short>(v == v ? v : 0.0f);
        }
        return;
    }
    if (nOut <= 0)
        return;
    // Direct synthesis, which also resamples the block to nOut samples. The
    // sums wrap in 32 bits like the format's integer arithmetic.
    const uint64_t step = static_cast<uint64_t>(n) * 65536 / static_cast<uint64_t>(nOut);
    // Degrees per output sample in 16.16. For n = 12 and nOut = 24, step is 32768 and the
    // increment 983040, which is 15 degrees, so 24 samples span one full turn.
    const uint64_t increment = step * 360 / static_cast<uint64_t>(n);
    for (int k = 0; k < nOut; ++k) {
        const uint64_t phase = static_cast<uint64_t>(k) * increment;
        uint32_t sum = static_cast<uint32_t>(re[0]);
        for (int h = 1; h < n; ++h) {
            const int index = static_cast<int>(((static_cast<uint64_t>(h) * phase) >> 16) % 360);
            // Each factor gives up 8 fraction bits, so the product is in 16.16 again. Adding the
            // sine term undoes the positive exponent used when encoding.
            const int64_t term = static_cast<int64_t>(re[h] >> 8) * (cos_[index] >> 8) +
                                 static_cast<int64_t>(im[h] >> 8) * (sin_[index] >> 8);
            sum += static_cast<uint32_t>(term);
        }
        // Adds one half before the fraction is cut off, so 100.5 becomes 101.
        const int32_t rounded = static_cast<int32_t>(sum + 32768u);
        samples[k] = static_cast<short>(rounded / 65536);
    }
}

bool CDiscreteFourier::Transform(int n, short* samples, const void* in, int inLen, CTransformData& block) const
{
    if (!block.Unpack(in, inLen))
        return false;
    // The codes from Unpack must become a spectrum again before the decoder core can read it.
    block.DoDediscrete();
    Transform(n, samples, block);
    return true;
}

bool CDiscreteFourier::Transform(int n, short* samples, const void* in, int inLen) const
{
    // Unpack needs a block that is already sized, hence the constructor with n.
    CTransformData block(n);
    return Transform(n, samples, in, inLen, block);
}

void CDiscreteFourier::CTransformData::DoFFT(bool forward)
{
    const int n = n_;
    // The butterflies are only right for powers of two; the codec calls it for no other size.
    if (!PowerOfTwo(n) || static_cast<int>(workRe_.size()) < n)
        return;
    float* re = workRe_.data();
    float* im = workIm_.data();
    for (int i = 0, j = 0; i < n; ++i) {
        // Bit-reversal order, with j the mirrored i. Swapping only when j > i keeps a pair from
        // being swapped back: for n = 8, 1 changes with 4 and 3 with 6.
        if (j > i) {
            std::swap(re[i], re[j]);
            std::swap(im[i], im[j]);
        }
        int m = n >> 1;
        while (m >= 1 && j >= m) {
            j -= m;
            m >>= 1;
        }
        j += m;
    }
    const double sign = forward ? 1.0 : -1.0;
    const double pi = std::atan2(0.0, -1.0);
    for (int span = 1; span < n; span <<= 1) {
        const double theta = sign * pi / span;
        const double half = std::sin(0.5 * theta);
        // Equals cos(theta) - 1, written through the half angle so that small angles do not lose
        // precision.
        const double wpr = -2.0 * half * half;
        const double wpi = std::sin(theta);
        double wr = 1.0;
        double wi = 0.0;
        for (int r = 0; r < span; ++r) {
            for (int g = r; g < n; g += 2 * span) {
                const int o = g + span;
                const float tr = static_cast<float>(wr * re[o] - wi * im[o]);
                const float ti = static_cast<float>(wr * im[o] + wi * re[o]);
                // The lower entry is read before it is changed, since both results need its old
                // value.
                re[o] = re[g] - tr;
                im[o] = im[g] - ti;
                re[g] += tr;
                im[g] += ti;
            }
            // Keeps the old real part, which the new imaginary part still needs.
            const double t = wr;
            wr = t * wpr - wi * wpi + wr;
            wi = wi * wpr + t * wpi + wi;
        }
    }
}
