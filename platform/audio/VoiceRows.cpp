// The mixer's hot loops: one voice's resampled frames into the 32-bit sum,
// and the limiter that brings the sum to 16 bits.
#include <algorithm>
#include <cmath>
#include <cstdlib>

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

template <uint16_t Bits, uint16_t Channels>
bool Rows(int32_t* acc, uint32_t n, const uint8_t* samples, uint32_t frames, bool loop, uint64_t& position,
          uint64_t step, StereoGain gain)
{
    const uint64_t end = static_cast<uint64_t>(frames) << 32;
    uint64_t pos = position;
    for (uint32_t k = 0; k < n; ++k) {
        if (pos >= end) {
            if (!loop) {
                position = 0;
                return false;
            }
            pos %= end;
        }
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
        acc[2 * k] += (left * gain.left) >> 15;
        acc[2 * k + 1] += (right * gain.right) >> 15;
        pos += step;
    }
    if (pos >= end) {
        if (!loop) {
            position = 0;
            return false;
        }
        pos %= end;
    }
    position = pos;
    return true;
}

} // namespace

bool MixVoiceRows(int32_t* acc, uint32_t n, const uint8_t* samples, uint32_t frames, uint16_t channels,
                  uint16_t bits, bool loop, uint64_t& position, uint64_t step, StereoGain gain)
{
    if (frames == 0) {
        position = 0;
        return loop;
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
