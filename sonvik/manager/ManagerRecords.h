#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Locks.h"
#include "sonvik/data/SonvikFile.h"
#include "sonvik/device/ServiceThread.h"
#include "sonvik/manager/ChannelSounds.h"
#include "sonvik/manager/SoundProperties.h"

// The sound manager's working records (the manager names them as its own
// nested types). Lists copy deeply, so a copied record owns its lists.

constexpr int kSonvikNameSize = 260;

// One repository entry: a family of sounds. A resolved record (what a key
// lookup hands out) uses the same type: both keys the resolved key, the
// formatted name, no variants, and in the packed forms the one chosen pair.
struct TSonvikRepoSound {
    TSonvikSoundSource source;
    TSonvikSoundSource sourceTo;
    uint32_t controlID = 0;
    char name[kSonvikNameSize] = {};
    CLista<TSonvikSoundSource> variants;
    CLista<uint8_t> usedMarks;
    CLista<uint32_t> usedOrder;
    CLista<uint32_t> packOffsets;
    CLista<uint32_t> packLengths;
    uint32_t category = 0;
    TSonvikSoundProperties properties;
    bool ownProperties = false;
};

struct TSonvikQueuedSound {
    TSonvikSoundProperties properties;
    TSonvikSoundSource key;
};

struct TSonvikPreparedSound {
    char name[kSonvikNameSize] = {};
    CSonvikChannelWaveSound* sound = nullptr;   // owned by the level
};

// The collection's bytes are shared: a MIDI request that uses them keeps
// them alive, so freeing the level never waits for a load.
struct TSonvikPreparedDLS {
    char name[kSonvikNameSize] = {};
    std::shared_ptr<uint8_t[]> data;
    uint32_t length = 0;
};

using TSoundQuality = int32_t;

// Removes element i, keeping the order of the rest.
template <class T>
void _Sonvik_RemoveAt(CLista<T>& list, int i)
{
    if (i < 0 || i >= list.count)
        return;
    for (int k = i; k + 1 < list.count; ++k)
        list.items[k] = list.items[k + 1];
    list.SetSize(list.count - 1);
}

// One channel: at most one sound object, the queue of play lists waiting for
// it and a property slide. Every field is used under `lock`; the owner
// deletes the sound objects (DeleteSound) before the record.
struct TSonvikSoundChannel {
    enum Kind : uint32_t { kWave = 0, kWaveBox = 1, kMIDI = 2, kMOD = 3 };

    TSonvikSoundChannel() = default;
    ~TSonvikSoundChannel() = default;
    TSonvikSoundChannel(const TSonvikSoundChannel&) = delete;
    TSonvikSoundChannel& operator=(const TSonvikSoundChannel&) = delete;

    // Makes the channel's object of a kind, empty. Kind 0 with an object to
    // play plays that (prepared) object while the new wave object stays empty.
    bool CreateSound(uint32_t kind, const TSonvikSoundProperties& properties, CSonvikChannelWaveSound* objectToPlay);
    bool HasSound();
    void ReleaseSound();
    bool ReCreateSound();
    void DeleteSound();
    void ApplyProperties(const TSonvikSoundProperties& properties, TSoundQuality quality, int volumeScale);

    CMvMutex lock;
    CSonvikChannelWaveSound* waveObject = nullptr;
    CSonvikChannelWaveBox* waveBoxObject = nullptr;
    CSonvikChannelMIDISong* midiObject = nullptr;
    CSonvikChannelMODSong* modObject = nullptr;
    CSonvikPlayable* playable = nullptr;
    CSonvikSound3D* sound3D = nullptr;
    CSonvikChannelSound* channelSound = nullptr;
    uint32_t kind = 0;
    TSonvikSoundProperties properties;
    uint32_t startTime = 0;
    bool formatChanged = false;
    bool waitingMIDI = false;
    TSonvikSoundProperties slideFrom;
    TSonvikSoundProperties slideTo;
    uint32_t slideStart = 0;
    uint32_t slideDuration = 0;
    CLista<CLista<TSonvikQueuedSound>> queue;
    CLista<uint8_t> queueLoop;
    CLista<uint8_t> queueShuffle;
    int queuePos = -1;
    uint32_t handle = 0;
    bool automatic = false;
};

// The MIDI loader's request record, shared by the service thread and the loader.
struct TSonvikMIDILoad {
    TSonvikSoundProperties properties;
    int midiDevice = -1;
    int midiDevice3D = -1;
    CSonvikFile file;
    CSonvikFile dlsFile;
    bool usePreparedDLS = false;
    std::vector<std::shared_ptr<uint8_t[]>> dlsKeep;   // the prepared blocks the request uses
    CSonvikChannelMIDISong* channelSound = nullptr;
    bool reverbGiven = false;
    _Sonvik_TReverbParams reverbParams;
    bool hardwareEnabled = false;
    CLista<void*> dlsData;
    CLista<long> dlsLengths;
    // The handshake: each flag written by one side at a time.
    std::atomic<bool> done{false};
    std::atomic<bool> request{false};
    bool result = false;
    std::atomic<bool> stop{false};
    std::atomic<bool> stopped{false};
    CSonvikWake wake;   // cuts the loader's pause short when it is asked to stop
    CMvMutex lock;
    uint32_t channel = 0xFFFFFFFFu;   // the handle of the channel waiting for the load
    bool loop = false;                // the song alone in a looping list
};
