#pragma once
#include <cstdint>
#include <vector>

// The sound library as the menu sound director uses it: the device layer for
// probing, and the one sound manager of the process with its channels. The
// program plugs in the library itself (GameSoundLibrary); tests plug in a
// double that records what is played.

// A repository key: sound id, sub id and four indices (65535 = any).
struct SoundKey {
    uint32_t id = 0;
    uint32_t sub = 0;
    uint16_t index[4] = {65535, 65535, 65535, 65535};
};

inline SoundKey MakeSoundKey(uint32_t id, uint16_t first = 65535)
{
    SoundKey key;
    key.id = id;
    key.index[0] = first;
    return key;
}

// What the match display settings read of each output device.
struct CSoundDeviceCaps {
    uint8_t haveEAX = 0;
    uint8_t fewHardware3D = 0;
    int32_t hardwareChannels = 0;
    int32_t hardware3DChannels = 0;
};

// The game's sound repository and the 16 bytes it carries, which Init
// compares: the sample world's generator writes the same.
constexpr const char* kSoundRepositoryFile = "SFX.dat";
inline constexpr char kSoundRepositoryTag[16] = {'V', 'A', 'L', 'D', 'O', 'R', 'I', 'A',
                                                 ' ', 'S', 'F', 'X', ' ', '1', '.', '0'};

constexpr uint32_t kNoSoundChannel = 0xFFFFFFFFu;
constexpr uint32_t kRepositoryControl = 0xFFFFFFFFu;

class CMenuSoundLibrary {
public:
    virtual ~CMenuSoundLibrary() = default;

    // ---- the device layer (no manager needed) ----
    virtual int NDevices() = 0;
    // Opens device i on the window; false when it cannot.
    virtual bool OpenDevice(const void* window, int device) = 0;
    virtual void CloseDevice() = 0;
    // What the open device offers.
    virtual CSoundDeviceCaps OpenDeviceCaps() = 0;
    virtual int N_MIDI_Devices() = 0;
    // The names of output device i and MIDI port i; null outside the ranges.
    virtual const char* DeviceDescription(int i);
    virtual const char* MIDI_DeviceDescription(int i);

    // ---- the manager's lifecycle ----
    virtual bool HaveManager() = 0;
    // Constructs the game's manager and starts it (Create).
    virtual void CreateManager() = 0;
    // Destroy, then delete.
    virtual void DestroyManager() = 0;
    virtual bool Ready() = 0;
    virtual int SoundQuality() = 0;
    virtual void SetDefaultMIDIDevice(int port) = 0;
    // CPU usage class, memory usage and quality, under the manager's lock.
    virtual void Configure(int cpuUsage, int memoryUsage, int quality) = 0;
    // tag: the 16 bytes the repository file must carry.
    virtual bool Init(const char* repository, const void* window, int device, int quality, int memoryUsage,
                      const char* tag) = 0;
    // The MIDI reverb: in-gain, reverb mix, reverb time, high-frequency ratio.
    virtual void SetReverb(float inGain, float mix, float time, float highFrequencyRatio) = 0;
    virtual int DeviceInUse() = 0;
    virtual int MIDIDeviceInUse() = 0;
    // The extra search paths become this one path.
    virtual void SetSearchPath(const char* path) = 0;

    // ---- channels and sounds ----
    virtual uint32_t ChannelAlloc() = 0;
    virtual bool ChannelFree(uint32_t channel) = 0;
    virtual bool ChannelPlaying(uint32_t channel) = 0;
    virtual bool PushPrepared(uint32_t& key) = 0;
    virtual bool PopPrepared(uint32_t key) = 0;
    virtual bool Prepare(const SoundKey& key) = 0;
    virtual bool HaveSource(const SoundKey& key) = 0;
    virtual void Play(const SoundKey& key, uint32_t channel, bool loop, uint32_t control) = 0;
    virtual void PlayList(const std::vector<SoundKey>& keys, uint32_t channel, bool loop, bool secondSwitch,
                          uint32_t control) = 0;
    virtual void Stop(uint32_t channel) = 0;
    // The volume field of the channel's properties; false when they cannot be read.
    virtual bool ChannelVolume(uint32_t channel, int& volume) = 0;
    // Slides the channel's properties, with the volume changed, over ms.
    virtual void SlideChannelVolume(uint32_t channel, int volume, uint32_t ms) = 0;
    virtual bool SlideFinished(uint32_t channel) = 0;
    // The repository's volume of a sound; false when it is unknown.
    virtual bool SourceVolume(const SoundKey& key, int& volume) = 0;
    virtual void PauseOperation() = 0;
    virtual void UnpauseOperation() = 0;

    // ---- volumes ----
    virtual void SetControlVolume(int volume, uint32_t control) = 0;
    virtual int GetControlVolume(uint32_t control) = 0;
    virtual void SetGlobalVolume(int volume) = 0;
    virtual int GetGlobalVolume() = 0;
};

// The sound library of the program: the game's own sound manager
// (CGameSoundManager), made by CreateManager and held until DestroyManager.
CMenuSoundLibrary& GameSoundLibrary();
