// The mixer's hot loops: one voice's resampled frames into the 32-bit sum,
// and the limiter that brings the sum to 16 bits.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/audio/Mixer.h"

namespace plat::audio {
namespace {

template <uint16_t Bits>
inline int32_t Sample(const uint8_t* samples, uint32_t index)
{
    if constexpr (Bits == 8) {
        return (static_cast<int32_t>(samples[index]) - 128) * 256;
    } else {
        return static_cast<int16_t>(static_cast<uint16_t>(samples[2 * index] | samples[2 * index + 1] << 8));
    }
}

// A frame of a voice: its left and right samples.
struct Frame {
    int32_t left, right;
};

// Walks a voice from `position` by `step` (32.32 frames), adding the frame
// that `read` gives at each point into acc. A one-shot voice stops at its
// end (answers false); a looping one wraps.
template <class Read>
bool Walk(int32_t* acc, uint32_t n, uint32_t frames, bool loop, uint64_t& position, uint64_t step, StereoGain gain,
          Read read)
{
    const uint64_t end = static_cast<uint64_t>(frames) << 32;
    uint64_t pos = position;
    for (uint32_t k = 0;; ++k) {
        if (pos >= end) {
            if (!loop) {
                position = 0;
                return false;
            }
            pos %= end;
        }
        if (k == n)
            break;
        const Frame f = read(pos);
        acc[2 * k] += static_cast<int32_t>((int64_t{f.left} * gain.left) >> 15);
        acc[2 * k + 1] += static_cast<int32_t>((int64_t{f.right} * gain.right) >> 15);
        pos += step;
    }
    position = pos;
    return true;
}

// A straight line between the two samples around the point.
template <uint16_t Bits, uint16_t Channels>
bool Rows(int32_t* acc, uint32_t n, const uint8_t* samples, uint32_t frames, bool loop, uint64_t& position,
          uint64_t step, StereoGain gain)
{
    return Walk(acc, n, frames, loop, position, step, gain, [=](uint64_t pos) {
        const uint32_t i = static_cast<uint32_t>(pos >> 32);
        const uint32_t next = i + 1 < frames ? i + 1 : (loop ? 0 : i);
        const int64_t frac = static_cast<int64_t>((pos >> 16) & 0xFFFF);
        int32_t left = Sample<Bits>(samples, i * Channels);
        left += static_cast<int32_t>(((Sample<Bits>(samples, next * Channels) - left) * frac) >> 16);
        int32_t right = left;
        if constexpr (Channels == 2) {
            right = Sample<Bits>(samples, i * 2 + 1);
            right += static_cast<int32_t>(((Sample<Bits>(samples, next * 2 + 1) - right) * frac) >> 16);
        }
        return Frame{left, right};
    });
}

// A sound below the output's rate is brought up through a windowed sinc
// that stops short of its own half rate: a straight line between its samples
// would leave mirror images of the sound above that half, heard as a
// metallic sheen some 27 dB under a voice kept at 11,025 Hz.
constexpr int kTaps = 32;
constexpr int kPhaseBits = 10;
constexpr int kPhases = 1 << kPhaseBits;
constexpr double kCutoff = 0.42;   // of the sound's own rate

const float* SincTable()
{
    static const std::vector<float> table = [] {
        std::vector<float> t(static_cast<size_t>(kPhases) * kTaps);
        const double pi = 3.14159265358979323846;
        for (int p = 0; p < kPhases; ++p) {
            double sum = 0;
            double h[kTaps];
            for (int k = 0; k < kTaps; ++k) {
                // Tap k reads sample i + k - (kTaps / 2 - 1); the point lies p / kPhases past i.
                const double x = k - (kTaps / 2 - 1) - static_cast<double>(p) / kPhases;
                const double a = 2 * kCutoff * x;
                const double sinc = a == 0 ? 1.0 : std::sin(pi * a) / (pi * a);
                const double w = 0.42 + 0.5 * std::cos(pi * x / (kTaps / 2)) + 0.08 * std::cos(2 * pi * x / (kTaps / 2));
                h[k] = std::fabs(x) >= kTaps / 2 ? 0.0 : sinc * w;
                sum += h[k];
            }
            for (int k = 0; k < kTaps; ++k)
                t[static_cast<size_t>(p) * kTaps + static_cast<size_t>(k)] = static_cast<float>(h[k] / sum);
        }
        return t;
    }();
    return table.data();
}

template <uint16_t Bits, uint16_t Channels>
bool SincRows(int32_t* acc, uint32_t n, const uint8_t* samples, uint32_t frames, bool loop, uint64_t& position,
              uint64_t step, StereoGain gain)
{
    const float* table = SincTable();
    return Walk(acc, n, frames, loop, position, step, gain, [=](uint64_t pos) {
        const float* h = table + static_cast<size_t>((pos >> (32 - kPhaseBits)) & (kPhases - 1)) * kTaps;
        const int64_t first = static_cast<int64_t>(pos >> 32) - (kTaps / 2 - 1);
        const bool inside = first >= 0 && first + kTaps <= static_cast<int64_t>(frames);
        float left = 0, right = 0;
        for (int t = 0; t < kTaps; ++t) {
            int64_t at = first + t;
            // Near the ends: a looping sound wraps, a one-shot one is silent outside.
            if (!inside) {
                if (loop)
                    at = ((at % frames) + frames) % frames;
                else if (at < 0 || at >= static_cast<int64_t>(frames))
                    continue;
            }
            const uint32_t i = static_cast<uint32_t>(at);
            left += h[t] * static_cast<float>(Sample<Bits>(samples, i * Channels));
            if constexpr (Channels == 2)
                right += h[t] * static_cast<float>(Sample<Bits>(samples, i * 2 + 1));
        }
        if constexpr (Channels == 1)
            right = left;
        return Frame{static_cast<int32_t>(std::lrint(left)), static_cast<int32_t>(std::lrint(right))};
    });
}

} // namespace

bool MixVoiceRows(int32_t* acc, uint32_t n, const uint8_t* samples, uint32_t frames, uint16_t channels,
                  uint16_t bits, bool loop, uint64_t& position, uint64_t step, StereoGain gain, bool filter)
{
    if (frames == 0) {
        position = 0;
        return loop;
    }
    if (filter && step < (uint64_t{1} << 32)) {
        if (bits == 8)
            return channels == 2 ? SincRows<8, 2>(acc, n, samples, frames, loop, position, step, gain)
                                 : SincRows<8, 1>(acc, n, samples, frames, loop, position, step, gain);
        return channels == 2 ? SincRows<16, 2>(acc, n, samples, frames, loop, position, step, gain)
                             : SincRows<16, 1>(acc, n, samples, frames, loop, position, step, gain);
    }
    if (bits == 8)
        return channels == 2 ? Rows<8, 2>(acc, n, samples, frames, loop, position, step, gain)
                             : Rows<8, 1>(acc, n, samples, frames, loop, position, step, gain);
    return channels == 2 ? Rows<16, 2>(acc, n, samples, frames, loop, position, step, gain)
                         : Rows<16, 1>(acc, n, samples, frames, loop, position, step, gain);
}

void LimitRows(int16_t* out, const int32_t* acc, uint32_t frames, Limiter& limiter)
{
    // Most buffers: the limiter at rest and the whole sum within 16 bits.
    if (limiter.gain == 1.0f) {
        int32_t low = 0, high = 0;
        for (uint32_t i = 0; i < 2 * frames; ++i) {
            low = std::min(low, acc[i]);
            high = std::max(high, acc[i]);
        }
        if (low >= -32768 && high <= 32767) {
            for (uint32_t i = 0; i < 2 * frames; ++i)
                out[i] = static_cast<int16_t>(acc[i]);
            return;
        }
    }
    float gain = limiter.gain;
    uint32_t hold = limiter.hold;
    for (uint32_t k = 0; k < frames; ++k) {
        const int32_t left = acc[2 * k];
        const int32_t right = acc[2 * k + 1];
        const bool over = left > 32767 || left < -32768 || right > 32767 || right < -32768;
        if (over) {
            const int32_t peak = std::max(std::abs(left), std::abs(right));
            gain = std::min(gain, static_cast<float>(Limiter::kCeiling) / static_cast<float>(peak));
            hold = limiter.holdFrames;
        } else if (gain == 1.0f) {
            out[2 * k] = static_cast<int16_t>(left);
            out[2 * k + 1] = static_cast<int16_t>(right);
            continue;
        } else if (hold > 0) {
            --hold;
        } else {
            gain = std::min(1.0f, gain * limiter.release);
        }
        out[2 * k] = static_cast<int16_t>(std::clamp(std::lrint(left * gain), -32767L, 32767L));
        out[2 * k + 1] = static_cast<int16_t>(std::clamp(std::lrint(right * gain), -32767L, 32767L));
    }
    limiter.gain = gain;
    limiter.hold = hold;
}

} // namespace plat::audio
