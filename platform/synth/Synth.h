#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

// The music system's stand-in: the object the sound device binds to its
// output, its one port (a software synthesizer, FluidSynth, rendering into
// a buffer of the sound device), performances on that port and segments
// made from standard MIDI files.
namespace plat::synth {

// Port capability flags and classes.
inline constexpr uint32_t kPortDLS = 0x1;
inline constexpr uint32_t kPortExternal = 0x2;
inline constexpr uint32_t kPortSoftware = 0x4;
inline constexpr uint32_t kPortDirectSound = 0x80;
inline constexpr uint32_t kPortClassInput = 0;
inline constexpr uint32_t kPortClassOutput = 1;

struct PortInfo {
    std::string name;
    audio::Guid id;
    uint32_t flags = 0;
    uint32_t portClass = kPortClassOutput;
};

// An opened port: its effects as asked.
struct Port {
    PortInfo info;
    bool reverb = false;
    bool chorus = false;
    std::shared_ptr<audio::Buffer> output;   // set when the port renders into a buffer of ours
};

class Music {
public:
    bool SetOutput(std::shared_ptr<audio::Device> device);
    bool Activate(bool active);
    bool Active() const { return active_; }
    const std::shared_ptr<audio::Device>& Output() const { return output_; }

    // The ports by index while the answer is true.
    bool EnumPort(int index, PortInfo& info) const;
    // Null for an unknown identity. Effects are granted as asked.
    std::shared_ptr<Port> OpenPort(const audio::Guid& id, bool reverb, bool chorus) const;
    // The format the port renders and the size of the buffer it renders into.
    static bool PortFormat(const Port& port, audio::WaveFormat& format, uint32_t& bufferBytes);

private:
    std::shared_ptr<audio::Device> output_;
    bool active_ = true;
};

// Null when the music system is missing.
std::shared_ptr<Music> CreateMusic();
// Tests: whether CreateMusic succeeds (true at start).
void SetMusicAvailable(bool available);
// Whether the synthesizer is built in (performances can be made).
bool SynthesizerAvailable();

// The general MIDI bank loaded when a song names no instruments: the
// installed one unless a test names another ("" for none: songs play silent).
void SetDefaultBank(const std::string& path);
std::string DefaultBank();

// A standard MIDI file, checked and copied.
class Segment {
public:
    // Null when the image fails the check.
    static std::shared_ptr<Segment> FromMemory(const uint8_t* data, size_t size);

    void SetRepeats(uint32_t repeats) { repeats_ = repeats; }
    uint32_t Repeats() const { return repeats_; }
    // In music time: 768 a quarter note.
    void SetStartPoint(int64_t musicTime) { start_ = musicTime; }
    int64_t StartPoint() const { return start_; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    uint16_t Division() const { return division_; }
    // Ticks of the file up to its last event.
    uint64_t LengthTicks() const { return length_; }

private:
    uint64_t length_ = 0;
    std::vector<uint8_t> bytes_;
    uint16_t division_ = 96;
    uint32_t repeats_ = 0;
    int64_t start_ = 0;
};

// One synthesizer (one core, no audio driver of its own) and its player.
// Its sound is a buffer of the sound device whose frames the mixer pulls
// from it as it mixes them.
class Performance {
public:
    static constexpr uint32_t kRate = 22050;
    static constexpr uint32_t kBufferBytes = 88200;

    ~Performance();
    Performance(const Performance&) = delete;
    Performance& operator=(const Performance&) = delete;

    // Null without the synthesizer.
    static std::shared_ptr<Performance> Create(std::shared_ptr<Music> music);

    // The port it plays on (null: the default port) and its effects.
    bool AddPort(const std::shared_ptr<Port>& port);
    // The reverb of the waves model: input gain and mix in dB, time in ms,
    // the high-frequency time ratio.
    bool SetWavesReverb(float inGain, float mixDb, float timeMs, float hfRatio);
    bool Reverb() const { return port_ && port_->reverb; }
    // Starts the sound: into the port's buffer when it has one, else into a
    // private buffer on the music object's output device.
    bool Activate();
    const std::shared_ptr<audio::Buffer>& Output() const { return output_; }

    // Instruments: a bank file (SoundFont or DLS), or the default bank.
    bool LoadBank(const std::string& path);
    // A bank held in memory, through a private file kept while this lives.
    bool LoadBank(const void* bytes, size_t size);
    bool LoadDefaultBank();
    int BankCount() const;

    // Hundredths of a decibel over the synthesizer's own gain.
    void SetMasterVolume(int32_t volume);
    int32_t MasterVolume() const { return masterVolume_; }

    // The segment from its start point, with its repeats.
    bool PlaySegment(const std::shared_ptr<Segment>& segment);
    // Every segment, and every note off.
    void Stop();
    bool IsPlaying(const Segment* segment) const;
    // The playing segment's position in music time; 0 without one.
    int64_t Seek() const;

    // The mixer's pull: 16-bit frames at kRate, stereo (mono into a 3D buffer).
    void Render(uint8_t* out, uint32_t frames);

private:
    struct Impl;
    explicit Performance(std::shared_ptr<Music> music);

    std::shared_ptr<Music> music_;
    std::shared_ptr<Port> port_;
    std::shared_ptr<audio::Buffer> output_;
    std::unique_ptr<Impl> impl_;
    std::vector<std::string> kept_;
    int32_t masterVolume_ = 0;
    uint32_t channels_ = 2;
};

} // namespace plat::synth
