#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

// How loud a stretch of 44100 Hz stereo 16-bit output is, and where it
// falls silent.
namespace loudness {

// A quiet stretch: no more than the synthesizer's or the mixer's rounding.
constexpr double kSilence = 8;
// One look at the output: 10 ms.
constexpr size_t kWindowFrames = 441;

// Root mean square of the interleaved samples.
inline double Rms(const int16_t* samples, size_t count)
{
    double sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return count == 0 ? 0 : std::sqrt(sum / static_cast<double>(count));
}
inline double Rms(const std::vector<int16_t>& stereo) { return Rms(stereo.data(), stereo.size()); }

// The largest sample's size.
inline int Peak(const std::vector<int16_t>& stereo)
{
    int peak = 0;
    for (int16_t s : stereo)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// Samples at full scale: what a mix that clipped leaves.
inline size_t Clipped(const std::vector<int16_t>& stereo)
{
    return static_cast<size_t>(
        std::count_if(stereo.begin(), stereo.end(), [](int16_t s) { return s == 32767 || s == -32768; }));
}

// The longest run of silent 10 ms windows, in ms, from the first window
// that sounds on (none sounding: the whole length).
inline uint32_t LongestQuietMs(const std::vector<int16_t>& stereo, double level = kSilence)
{
    const size_t windows = stereo.size() / (2 * kWindowFrames);
    bool heard = false;
    uint32_t run = 0, longest = 0;
    for (size_t w = 0; w < windows; ++w) {
        const bool quiet = Rms(stereo.data() + w * 2 * kWindowFrames, 2 * kWindowFrames) < level;
        if (!quiet) {
            heard = true;
            run = 0;
        } else if (heard) {
            run += 10;
            longest = std::max(longest, run);
        }
    }
    return heard ? longest : static_cast<uint32_t>(windows * 10);
}

} // namespace loudness
