/*
 * Mixes the playing voices into 16-bit stereo. For each voice, Mix works out a gain pair from
 * volume and pan or from its 3D placement, and a resampling step, then adds its frames to a 32-bit
 * accumulator; the limiter brings the sum down to 16 bits at the end. Voices with a source go
 * through MixLive, which has the source write frames just before they are read. Mix holds the
 * mixer's lock throughout.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace plat::audio {
namespace {

Vec3 Minus(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Length(const Vec3& a) { return std::sqrt(Dot(a, a)); }

// Clamped to unity, so a gain can only weaken a voice: 0.5 becomes 16384.
int32_t Fixed(float gain) { return static_cast<int32_t>(std::lround(std::clamp(gain, 0.0f, 1.0f) * 32768.0f)); }

// The cone's attenuation in hundredths of a decibel for a listener seen at
// `degrees` from the cone's axis.
float ConeVolume(const Buffer3DParams& p, float degrees)
{
    // The angles are full widths, hence the halves. With 60 inside, 120 outside and an outside
    // volume of -2000, a listener at 45 degrees is midway between 30 and 60 and gets -1000.
    const float inside = std::min<uint32_t>(p.insideConeAngle, 360) / 2.0f;
    // Never below the inside angle, so the division at the end, reached only strictly between the
    // two, cannot be by zero.
    const float outside = std::max(inside, std::min<uint32_t>(p.outsideConeAngle, 360) / 2.0f);
    if (degrees <= inside)
        return 0.0f;
    if (degrees >= outside)
        return static_cast<float>(p.coneOutsideVolume);
    return p.coneOutsideVolume * (degrees - inside) / (outside - inside);
}

} // namespace

float GainFromVolume(int32_t volume)
{
    // The formula alone would leave a faint 0.00001 here; the lowest volume has to be true
    // silence.
    if (volume <= kVolumeMin)
        return 0.0f;
    return std::pow(10.0f, std::min(volume, 0) / 2000.0f);
}

StereoGain GainPlain(const Buffer::Voice& voice)
{
    float left = GainFromVolume(voice.volume);
    float right = left;
    // Pan only weakens the far side: at 10000 the left gain is 0 and the right keeps the full
    // volume.
    if (voice.pan > 0)
        left *= GainFromVolume(-voice.pan);
    else if (voice.pan < 0)
        right *= GainFromVolume(voice.pan);
    return {Fixed(left), Fixed(right)};
}

StereoGain Gain3D(const Buffer::Voice& voice, const ListenerParams& listener)
{
    const Buffer3DParams& p = voice.params3D;
    const Vec3 toSource = Minus(p.position, listener.position);
    const float distance = Length(toSource);
    float gain = GainFromVolume(voice.volume);

    if (voice.muteAtMax && distance > p.maxDistance)
        return {0, 0};
    // Past the maximum distance a voice that is not muted stops fading. With a minimum of 1 and a
    // rolloff of 1, distance 4 gives a quarter of the gain.
    const float held = std::min(distance, p.maxDistance);
    if (held > p.minDistance && held > 0.0f)
        gain *= std::pow(p.minDistance / held, listener.rolloffFactor);

    float side = 0.0f;
    // At the listener's own position there is no direction, so cone and side are skipped and both
    // ears hear the same.
    if (distance > 0.0f) {
        const float axis = Length(p.coneOrientation);
        if (axis > 0.0f) {
            // Negated because the cone needs the direction from source to listener. The clamp
            // keeps rounding from pushing acos out of its range.
            const float cosine = std::clamp(-Dot(p.coneOrientation, toSource) / (axis * distance), -1.0f, 1.0f);
            gain *= GainFromVolume(static_cast<int32_t>(ConeVolume(p, std::acos(cosine) * 57.29578f)));
        }
        // With top (0,1,0) and front (0,0,1) this is (1,0,0). Parallel vectors give length 0, and
        // the voice stays centred.
        const Vec3 right = Cross(listener.top, listener.front);
        const float rightLength = Length(right);
        if (rightLength > 0.0f)
            side = std::clamp(Dot(toSource, right) / (rightLength * distance), -1.0f, 1.0f);
    }
    return {Fixed(gain * std::min(1.0f, 1.0f - side)), Fixed(gain * std::min(1.0f, 1.0f + side))};
}

void Limiter::SetRate(uint32_t rate)
{
    holdFrames = rate * kHoldMs / 1000;
    // Applied once a frame, the factor reaches the decibels per second after rate frames. A rate
    // of 0 would divide by zero, so the gain stays put.
    release = rate ? static_cast<float>(std::pow(10.0, kReleaseDbPerSecond / 20.0 / rate)) : 1.0f;
}

uint32_t Mixer::OutputRate() const { return outputRate_; }
void Mixer::SetOutputRate(uint32_t rate)
{
    // The limiter counts its hold and release in frames, so both rates must change together.
    outputRate_ = rate;
    limiter_.SetRate(rate);
}

void Mixer::SetHardwareVoices(uint32_t plain, uint32_t voices3D)
{
    hardwareTotal[0] = plain;
    hardwareTotal[1] = voices3D;
}

void Mixer::Place(Buffer::Voice& v)
{
    const int pool = v.has3D ? 1 : 0;
    // A voice that already holds a place is not counted twice, and one that finds its pool full
    // simply stays in software.
    if (!v.deferred || v.hardwarePool >= 0 || hardwareUsed[pool] >= hardwareTotal[pool])
        return;
    ++hardwareUsed[pool];
    v.hardwarePool = pool;
}

void Mixer::Unplace(Buffer::Voice& v)
{
    if (!v.deferred || v.hardwarePool < 0)
        return;
    --hardwareUsed[v.hardwarePool];
    v.hardwarePool = -1;
}

bool Mixer::MixLive(Buffer::Voice& v, uint32_t frames, uint64_t step, StereoGain gain)
{
    const uint32_t align = v.BlockAlign();
    if (v.frames < 4 || step == 0 || align == 0)
        return MixVoiceRows(acc_.data(), frames, v.samples->data(), v.frames, v.channels, v.bits, v.looping,
                            v.position, step, gain, false);
    // Two frames short of the ring, since a run reads up to one frame past its last. For 1024
    // frames at half speed a run is at most 2044 output frames, moving 1022 and needing 1024.
    const uint64_t room = static_cast<uint64_t>(v.frames - 2) << 32;
    uint32_t done = 0;
    while (done < frames) {
        const uint64_t fraction = v.position & 0xFFFFFFFFu;
        const uint64_t most = std::max<uint64_t>((room - fraction) / step, 1);
        const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(frames - done, most));
        const uint64_t advance = (fraction + n * step) >> 32;
        // The frames read: up to the one after the last, for the interpolation.
        const uint64_t needed = std::min<uint64_t>(advance + 2, v.frames);
        while (v.sourceAhead < needed) {
            // Writing resumes after the frames already ahead and stops at the ring's end. Reading
            // at 1000 of 1024 with 10 ahead and 60 needed, the source gets 14 frames at 1010, then
            // 36 at 0.
            const uint32_t at = static_cast<uint32_t>(((v.position >> 32) + v.sourceAhead) % v.frames);
            const uint32_t count = std::min<uint32_t>(static_cast<uint32_t>(needed - v.sourceAhead), v.frames - at);
            v.source(v.samples->data() + static_cast<size_t>(at) * align, count);
            v.sourceAhead += count;
        }
        const bool more = MixVoiceRows(acc_.data() + 2 * static_cast<size_t>(done), n, v.samples->data(), v.frames,
                                       v.channels, v.bits, v.looping, v.position, step, gain, false);
        // Frames read past are no longer ahead; those left over are kept, so the source is not
        // asked for them twice.
        v.sourceAhead -= static_cast<uint32_t>(std::min<uint64_t>(advance, v.sourceAhead));
        if (!more)
            return false;
        done += n;
    }
    return true;
}

void Mixer::Mix(int16_t* out, uint32_t frames)
{
    std::lock_guard<std::mutex> hold(lock);
    acc_.assign(static_cast<size_t>(frames) * 2, 0);
    for (const auto& v : voices) {
        if (!v->playing || !v->samples)
            continue;
        const bool placed = v->has3D && v->params3D.mode != kMode3DDisabled;
        const StereoGain gain = placed ? Gain3D(*v, listener) : GainPlain(*v);
        // Widened before the shift, which would overflow 32 bits. A voice at 11025 Hz into 22050
        // steps half a frame, 0x80000000.
        const uint64_t step = (static_cast<uint64_t>(v->frequency) << 32) / outputRate_;
        const bool more = v->source ? MixLive(*v, frames, step, gain)
                                    : MixVoiceRows(acc_.data(), frames, v->samples->data(), v->frames, v->channels,
                                                   v->bits, v->looping, v->position, step, gain, true);
        if (!more) {
            // A one-shot voice that reached its end stops here by itself, so its deferred hardware
            // place is given back here too.
            v->playing = false;
            Unplace(*v);
        }
    }
    // Runs even when nothing plays, so the limiter's state carries on from call to call.
    LimitRows(out, acc_.data(), frames, limiter_);
}

} // namespace plat::audio
