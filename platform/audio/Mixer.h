#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/Audio.h"

// The software mixer behind every device: the voices of its buffers, the
// listener and the output rate. Only the platform's audio files include this.
namespace plat::audio {

// One buffer's sound, shared by its duplicates only through `samples`.
struct Buffer::Voice {
    std::shared_ptr<std::vector<uint8_t>> samples;
    uint16_t channels = 1;
    uint16_t bits = 8;
    uint32_t frames = 0;
    uint64_t position = 0;   // frames, 32.32
    bool playing = false;
    bool looping = false;
    uint32_t frequency = 22050;
    int32_t volume = 0;
    int32_t pan = 0;
    bool has3D = false;
    bool muteAtMax = false;
    Buffer3DParams params3D;
    int hardwarePool = -1;   // 0 plain, 1 3D, -1 software
    bool deferred = false;   // placed when played, given back when it stops
    uint32_t voiceManagerMode = 0;
    Source source;              // a live voice: written just ahead of the reading
    uint32_t sourceAhead = 0;   // frames written from the read position on

    uint32_t BlockAlign() const { return channels * (bits / 8u); }
};

// Left and right gains in 1.15 fixed point (32768 = unity).
class Backend;

struct StereoGain {
    int32_t left = 32768;
    int32_t right = 32768;
};

// The row kernel: adds n stereo frames of one voice into acc, resampling
// from `position` by `step` (both 32.32 frames): linearly, or, with `filter`
// for a voice below the output's rate, through a low-pass that leaves no
// images of it. A one-shot voice stops at its end (answers false); a looping
// one wraps.
bool MixVoiceRows(int32_t* acc, uint32_t n, const uint8_t* samples, uint32_t frames, uint16_t channels,
                  uint16_t bits, bool loop, uint64_t& position, uint64_t step, StereoGain gain, bool filter);
// The output's limiter. Where the voices add up past full scale the gain
// drops at once so that the peak lands on the ceiling, holds while the sum
// stays over, then comes back at a steady rate; a sum within 16 bits at
// unity gain passes exactly as it is.
struct Limiter {
    static constexpr int32_t kCeiling = 31000;    // about -0.5 dBFS: never read as clipped
    static constexpr uint32_t kHoldMs = 20;       // a low note's cycle: the gain does not follow each wave
    static constexpr double kReleaseDbPerSecond = 40;   // back to unity without pumping the music

    void SetRate(uint32_t rate);

    float gain = 1.0f;
    uint32_t hold = 0;   // frames left before the gain rises
    uint32_t holdFrames = 0;
    float release = 1.0f;   // the gain's rise each frame, a factor
};
// acc (n stereo frames) to 16-bit stereo through the limiter.
void LimitRows(int16_t* out, const int32_t* acc, uint32_t frames, Limiter& limiter);

// Volume (hundredths of a decibel) as a linear factor: 10^(v / 2000).
float GainFromVolume(int32_t volume);
// Where a 3D voice is heard: distance, cone and direction to the listener.
StereoGain Gain3D(const Buffer::Voice& voice, const ListenerParams& listener);
StereoGain GainPlain(const Buffer::Voice& voice);

class Mixer {
public:
    explicit Mixer(uint32_t outputRate) : outputRate_(outputRate) { limiter_.SetRate(outputRate); }

    // Mixes n stereo 16-bit frames of every playing voice into out.
    void Mix(int16_t* out, uint32_t frames);

    uint32_t OutputRate() const;
    void SetOutputRate(uint32_t rate);
    void SetHardwareVoices(uint32_t plain, uint32_t voices3D);
    // A deferred voice takes a hardware voice when played, if one is free,
    // and gives it back when it stops. Called with the lock held.
    void Place(Buffer::Voice& voice);
    void Unplace(Buffer::Voice& voice);

    std::mutex lock;   // the leaf below every sound lock
    std::vector<std::shared_ptr<Buffer::Voice>> voices;
    ListenerParams listener;
    ListenerParams pending;
    uint32_t hardwareTotal[2] = {0, 0};
    uint32_t hardwareUsed[2] = {0, 0};
    const Backend* output = nullptr;   // while the device is open

private:
    // A live voice: its source writes the frames each run reads, in runs
    // short enough that the ring never laps its reading.
    bool MixLive(Buffer::Voice& v, uint32_t frames, uint64_t step, StereoGain gain);

    uint32_t outputRate_;
    std::vector<int32_t> acc_;
    Limiter limiter_;
};

// An output: where the mixer's frames go and which primary formats it takes.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool Accepts(const WaveFormat& format) const = 0;
};

} // namespace plat::audio

namespace plat::audio {

// One backend's audio system: starting, the device list and opening.
class System {
public:
    virtual ~System() = default;
    virtual bool Load() = 0;
    virtual bool Unload() = 0;
    virtual bool Outputs(std::vector<std::string>& names, std::vector<Guid>& ids) = 0;
    // Makes the output and the mixer it pulls; null when the device cannot open.
    virtual std::unique_ptr<Backend> Open(const Guid* device, std::shared_ptr<Mixer>& mixer) = 0;
    // Why the last Load or Open failed, in the system's own words.
    virtual std::string Problem() const { return {}; }
};

System& HeadlessSystem();
System* SdlSystem();   // null without SDL

} // namespace plat::audio
