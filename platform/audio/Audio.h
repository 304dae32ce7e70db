#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Our stand-in for the sound card: an output device that mixes secondary
// buffers in software (SDL2 audio, or a headless backend that mixes into
// memory when told), with 3D placement of buffers around one listener.
//
// Conventions: volumes are hundredths of a decibel (0 full, -10000 silent),
// pan -10000 (left) .. 10000 (right), frequencies in Hz, cursors in bytes.
// Every object is shared: a buffer keeps the mixer it plays on alive, so
// closing the device only silences buffers still held. The mixer's lock is a
// leaf: no call here calls back into the caller while holding it.
namespace plat::audio {

struct Guid {
    uint32_t d1 = 0;
    uint16_t d2 = 0;
    uint16_t d3 = 0;
    uint8_t d4[8] = {};

    bool operator==(const Guid&) const = default;
    bool IsNull() const { return *this == Guid{}; }
};

// PCM only: tag 1.
struct WaveFormat {
    uint16_t tag = 1;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
    uint16_t extra = 0;
};

// Buffer description flags.
inline constexpr uint32_t kDescPrimary = 0x1;
inline constexpr uint32_t kDescStatic = 0x2;
inline constexpr uint32_t kDescHardware = 0x4;
inline constexpr uint32_t kDescSoftware = 0x8;
inline constexpr uint32_t kDesc3D = 0x10;
inline constexpr uint32_t kDescFrequency = 0x20;
inline constexpr uint32_t kDescPan = 0x40;
inline constexpr uint32_t kDescVolume = 0x80;
inline constexpr uint32_t kDescCursorMode2 = 0x10000;
inline constexpr uint32_t kDescMuteAtMax = 0x20000;
inline constexpr uint32_t kDescDeferred = 0x40000;

struct BufferDesc {
    uint32_t size = 20;   // 36 when the algorithm is given
    uint32_t flags = 0;
    uint32_t bytes = 0;
    const WaveFormat* format = nullptr;
    Guid algorithm;
};

// Buffer status bits and play flags.
inline constexpr uint32_t kStatusPlaying = 0x1;
inline constexpr uint32_t kStatusLooping = 0x4;
inline constexpr uint32_t kStatusHardware = 0x8;
inline constexpr uint32_t kStatusTerminated = 0x20;
inline constexpr uint32_t kPlayLooping = 0x1;
inline constexpr uint32_t kPlayLocateInHardware = 0x2;

// Device capabilities: the secondary formats mixed in hardware and the
// hardware voices.
inline constexpr uint32_t kCapsSecondaryMono = 0x100;
inline constexpr uint32_t kCapsSecondaryStereo = 0x200;
inline constexpr uint32_t kCapsSecondary8Bit = 0x400;
inline constexpr uint32_t kCapsSecondary16Bit = 0x800;
struct Caps {
    uint32_t flags = 0;
    uint32_t maxHwMixingStatic = 0;
    uint32_t maxHwMixingStreaming = 0;
    uint32_t freeHwMixingStatic = 0;
    uint32_t freeHwMixingStreaming = 0;
    uint32_t maxHw3DStatic = 0;
    uint32_t maxHw3DStreaming = 0;
    uint32_t freeHw3DStatic = 0;
    uint32_t freeHw3DStreaming = 0;
};

inline constexpr int32_t kVolumeMin = -10000;
inline constexpr int32_t kPanLeft = -10000;
inline constexpr int32_t kPanRight = 10000;
inline constexpr uint32_t kFrequencyMin = 100;
inline constexpr uint32_t kFrequencyMax = 200000;

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const Vec3&) const = default;
};

inline constexpr uint32_t kMode3DNormal = 0;
inline constexpr uint32_t kMode3DDisabled = 2;

struct Buffer3DParams {
    Vec3 position;
    Vec3 velocity;
    uint32_t insideConeAngle = 360;
    uint32_t outsideConeAngle = 360;
    Vec3 coneOrientation{0, 0, 1};
    int32_t coneOutsideVolume = 0;
    float minDistance = 1.0f;
    float maxDistance = 1.0e9f;
    uint32_t mode = kMode3DNormal;
};

struct ListenerParams {
    Vec3 position;
    Vec3 velocity;
    Vec3 front{0, 0, 1};
    Vec3 top{0, 1, 0};
    float distanceFactor = 1.0f;
    float rolloffFactor = 1.0f;
    float dopplerFactor = 1.0f;
};

// Property sets a buffer answers: the voice manager is accepted, reverb
// extensions are not.
inline constexpr uint32_t kSupportGet = 0x1;
inline constexpr uint32_t kSupportSet = 0x2;
inline constexpr Guid kVoiceManagerSet{0x62A69BAE, 0xDF9D, 0x11D1, {0x99, 0xA6, 0x00, 0xC0, 0x4F, 0xC9, 0x9D, 0x46}};

class Mixer;

// Writes `frames` frames of the buffer's format at `out`, the sound that
// follows what it wrote last. The mixer calls it, under its lock, just before
// it reads those frames: a buffer with a source is a live output (the
// synthesizer's). The source must not call back into the audio layer.
using Source = std::function<void(uint8_t* out, uint32_t frames)>;

class Buffer {
public:
    struct Voice;   // the mixer's view of the buffer

    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    bool IsPrimary() const { return primary_; }
    bool Has3D() const;
    uint32_t Flags() const { return flags_; }
    uint32_t Bytes() const;
    WaveFormat Format() const;

    // Primary buffer only: the output format, when the backend accepts it.
    bool SetFormat(const WaveFormat& format);

    // Two regions: the second only when the range wraps. Bytes beyond the
    // buffer's size are not locked. The regions are ours until Unlock, which
    // copies the written counts in.
    bool Lock(uint32_t offset, uint32_t bytes, uint8_t*& first, uint32_t& firstBytes, uint8_t*& second,
              uint32_t& secondBytes);
    bool Unlock(uint8_t* first, uint32_t firstWritten, uint8_t* second, uint32_t secondWritten);

    bool Play(uint32_t flags);
    bool Stop();
    uint32_t Status() const;
    uint32_t PlayCursor() const;
    bool SetPlayCursor(uint32_t byte);
    bool SetFrequency(uint32_t hz);
    uint32_t Frequency() const;
    bool SetVolume(int32_t volume);
    int32_t Volume() const;
    bool SetPan(int32_t pan);
    int32_t Pan() const;

    bool Get3D(Buffer3DParams& params) const;
    bool Set3D(const Buffer3DParams& params);

    // Null takes the source away; the samples written stay.
    bool SetSource(Source source);

    uint32_t PropertySupport(const Guid& set, uint32_t id) const;
    bool SetProperty(const Guid& set, uint32_t id, const void* data, uint32_t bytes);
    bool GetProperty(const Guid& set, uint32_t id, void* data, uint32_t bytes, uint32_t& returned) const;

private:
    friend class Device;
    friend class Mixer;
    Buffer(std::shared_ptr<Mixer> mixer, std::shared_ptr<Voice> voice, bool primary, uint32_t flags);

    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<Voice> voice_;
    bool primary_ = false;
    uint32_t flags_ = 0;
    std::vector<uint8_t> staging_;
    uint32_t lockOffset_ = 0;
};

// The one listener of a device. Deferred changes wait for Commit.
class Listener {
public:
    explicit Listener(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

    bool Get(ListenerParams& params) const;
    bool Set(const ListenerParams& params, bool deferred);
    bool SetPosition(const Vec3& p, bool deferred);
    bool SetVelocity(const Vec3& v, bool deferred);
    bool SetOrientation(const Vec3& front, const Vec3& top, bool deferred);
    bool SetDopplerFactor(float f, bool deferred);
    bool SetRolloffFactor(float f, bool deferred);
    bool SetDistanceFactor(float f, bool deferred);
    bool CommitDeferred();

private:
    template <class F>
    bool Change(F&& change, bool deferred);
    std::shared_ptr<Mixer> mixer_;
};

class Backend;

class Device {
public:
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool SetCooperativeLevel(const void* window, uint32_t level);
    uint32_t CooperativeLevel() const { return level_; }
    bool SetSpeakerConfig(uint32_t config);
    uint32_t SpeakerConfig() const { return speakers_; }
    bool GetCaps(Caps& caps) const;

    // Null when refused (format, size, or no hardware voice left).
    std::shared_ptr<Buffer> CreateBuffer(const BufferDesc& desc);
    // Shares the samples, with a cursor of its own, stopped.
    std::shared_ptr<Buffer> Duplicate(const Buffer& original);
    // The primary buffer's listener; null unless it was made with 3D.
    std::shared_ptr<Listener> GetListener(const Buffer& primary);

    const std::shared_ptr<Mixer>& GetMixer() const { return mixer_; }

private:
    friend std::shared_ptr<Device> CreateDevice(const Guid* device);
    Device(std::shared_ptr<Mixer> mixer, std::unique_ptr<Backend> output);

    std::shared_ptr<Mixer> mixer_;
    std::unique_ptr<Backend> output_;
    std::shared_ptr<Listener> listener_;
    uint32_t level_ = 0;
    uint32_t speakers_ = 0;
};

// The audio system of the chosen backend. Load starts it (false when it
// cannot start); Outputs lists the devices, the default one first with a null
// identity. A null identity opens the default device.
bool Load();
bool Unload();
bool IsLoaded();
bool Outputs(std::vector<std::string>& names, std::vector<Guid>& ids);
std::shared_ptr<Device> CreateDevice(const Guid* device);
// Why the last Load or CreateDevice failed; empty when nothing failed.
std::string Problem();

// Backend choice, before Load: headless until a program asks for SDL.
bool UseSdlAudio();
void UseHeadlessAudio();
bool SdlAudioActive();

} // namespace plat::audio
