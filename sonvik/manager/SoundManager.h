#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Locks.h"
#include "pxlkit/core/Str.h"
#include "sonvik/data/SonvikFile.h"
#include "sonvik/manager/ManagerRecords.h"
#include "sonvik/manager/SoundProperties.h"

class CSonvikWaveBox;
class CSonvikManagerProbe;
class CSonvikRepoText;

// Every channel record of the process, in allocation order, with the
// channel-table lock and the two handle counters.
struct TSonvikChannelTable {
    CMvMutex lock;
    CLista<TSonvikSoundChannel*> channels;
    uint32_t lowHandle = 0xFFFFFFFFu;
    uint32_t highHandle = 0xFFFFFFFFu;
};

// The facade of the sound library: the one manager of the process, through
// which a program plays repository sounds on channels. A program derives its
// own class (supplying GetSoundFile), constructs the one object, calls
// Create, then Init with its repository, and at the end Destroy before
// deleting it.
//
// Lock order: `lock`, then the channel-table lock, then one channel record's
// lock, then a sound object's or the 3D listener's lock. controlLock,
// searchPathLock, preparedLock and dlsLock are leaves.
class CSonvikSoundManager {
public:
    using TSoundSource = TSonvikSoundSource;
    using TSoundProperties = TSonvikSoundProperties;
    using TSoundPriority = TSonvikSoundPriority;
    using TSoundCategory = uint32_t;
    using TSoundQuality = ::TSoundQuality;
    using TSoundMemoryUsage = int32_t;
    using TSoundCPUsage = int32_t;
    using TRepoSound = TSonvikRepoSound;
    using TSoundChannel = TSonvikSoundChannel;
    using TQueuedSound = TSonvikQueuedSound;
    using TPreparedSound = TSonvikPreparedSound;
    using TPreparedDLS = TSonvikPreparedDLS;
    using TMIDILoad = TSonvikMIDILoad;

    static constexpr uint32_t kNoChannel = 0xFFFFFFFFu;
    static constexpr uint32_t kNoControl = kSonvikNoControl;

    // A second manager while one exists throws CPxlException -1.
    CSonvikSoundManager();
    virtual ~CSonvikSoundManager();
    CSonvikSoundManager(const CSonvikSoundManager&) = delete;
    CSonvikSoundManager& operator=(const CSonvikSoundManager&) = delete;

    // Lifecycle.
    void Create();
    bool Init(const CSonvikFile& repository, const void* window, int device, TSoundQuality quality,
              TSoundMemoryUsage memory, const char* tag);
    bool Reset(const CSonvikFile& repository, const void* window, int device, TSoundQuality quality,
               TSoundMemoryUsage memory, const char* tag)
    {
        return Init(repository, window, device, quality, memory, tag);
    }
    bool Ready() const { return ready_; }
    CSonvikFile GetRepoFile();
    void Destroy();
    void PauseOperation();
    void UnpauseOperation() { paused_ = false; }
    int GetPauseTimeout() const { return pauseTimeout_; }

    // Default properties of the nine categories; other categories are ignored.
    void SetDefaultProperties(TSoundCategory category, const TSoundProperties& properties);
    void GetDefaultProperties(TSoundCategory category, TSoundProperties& properties);

    // Devices and ports (no manager needed).
    static int NDevices();
    static int N_MIDI_Devices();
    // The two names answer each other's test, as the library always did.
    static bool MIDI_DeviceSupportDLS(int port);
    static bool MIDI_DeviceSupport3D(int port);
    int GetDefaultMIDIDevice() const { return defaultMIDIDevice_; }
    int GetDefaultMIDIDevice3D() const { return defaultMIDIDevice3D_; }
    int GetDevice() const { return device_; }

    void SetEnvironment(float size, float level1, float level2, float level3, float level4);
    bool EnableSoftware(bool on, bool recreate);
    bool SoftwareEnabled() const { return softwareEnabled_; }
    bool HardwareEnabled() const { return hardwareEnabled_; }
    TSoundQuality SoundQuality() const { return soundQuality; }
    TSoundMemoryUsage MemoryUsage() const { return memoryUsage; }
    int GetControlVolume(uint32_t controlID);

    // Empties every channel; automatic ones are freed later by the service thread.
    void StopAll();

    // The library's own generator (the C runtime's formula): never the game's,
    // so sounds never move a career's draws. Tests set its state.
    static void SetRandomState(uint32_t state);
    static int RandomInRange(int low, int high);

    // What the game writes under `lock`.
    CMvMutex lock;
    TSoundCPUsage cpUsage = 0;
    TSoundMemoryUsage memoryUsage = 0;
    TSoundQuality soundQuality = 0;
    _Sonvik_TReverbParams defaultReverbParams;
    CLista<CStr<256>> extraSearchPaths;
    CMvMutex searchPathLock;

protected:
    // The file of a sound when each sound is a file of its own; called under dlsLock.
    virtual CSonvikFile GetSoundFile(const char* name) = 0;
    virtual void UserThreadEntry() {}
    virtual void UserThreadExit() {}

private:
    friend class CSonvikManagerProbe;
    struct ControlVolume {
        uint32_t id;
        int volume;
    };

    static void ThreadProc(CSonvikSoundManager* manager);

    // The channel table.
    static TSonvikChannelTable& ChannelTable();
    uint32_t ChannelAlloc(bool automatic);
    void CleanChannel(bool automatic, uint32_t handle);
    TSoundChannel* FindChannel(uint32_t handle);
    int VolumeScale(uint32_t controlID);

    // The repository.
    bool LoadRepo(const CSonvikFile& file, const char* tag);
    bool ReadText(CSonvikRepoText& text, const char* tag);
    bool ReadDirectory(const CSonvikFile& file);
    void CleanRepo();
    void AddControlID(uint32_t controlID);
    CSonvikFile FindPack(CStr<256> name);
    bool GetRepoSound(TSoundSource key, TRepoSound& out, bool useMarks);
    bool GetRepoSound(TSoundSource key, TSoundCategory category, TRepoSound& out, bool useMarks);
    bool GetRepoSound(TSoundSource key, TSoundProperties properties, TRepoSound& out, bool useMarks);
    bool ResolveEntry(const TRepoSound& entry, const TSoundSource& key, TRepoSound& out, bool useMarks);
    TRepoSound* FirstEntry(const TSoundSource& key);
    int FindVariant(const TRepoSound& entry, const TSoundSource& key);
    bool SourceMarkUsed(TSoundSource key);
    bool SourceUnmarkUsed(TSoundSource key);
    bool SourceResetUsed(TSoundSource key);
    bool SourceFindUnused(TSoundSource& key, int avoid);
    bool SourceUsed(TSoundSource key);
    bool IsPrepared(const TRepoSound& record, int& level, int& index);
    bool IsPrepared(const TRepoSound& record);
    bool IsDLSPrepared(const TRepoSound& record, int& level, int& index);
    bool IsDLSPrepared(const TRepoSound& record);
    void FreePrepared();
    bool FreeHardware(TSoundPriority priority, unsigned long handle);
    bool AdjustSoftware() { return true; }
    bool ReCreateChann(void* channel);
    // The end of a re-creation: the properties when the sound may play, else no sound.
    bool Finish(TSoundChannel* channel);

    CLista<TRepoSound> repoSounds_;
    CLista<CLista<TPreparedSound>> preparedLevels_;
    CLista<CLista<TPreparedDLS>> preparedDLSLevels_;
    CMvMutex preparedLock_;
    CLista<uint32_t> preparedKeys_;
    CSonvikFile repoFile_;
    bool repoSeparateFiles_ = false;
    uint32_t repoPackValue_ = 0;
    bool repoPackPlain_ = false;
    bool ready_ = false;
    bool softwareEnabled_ = false;
    bool hardwareEnabled_ = false;
    bool eaxEnabled_ = false;
    TSoundProperties defaultProperties_[kSonvikCategories];
    int device_ = -1;
    const void* window_ = nullptr;
    int defaultMIDIDevice3D_ = -1;
    int defaultMIDIDevice_ = -1;
    char repoTag_[16] = {};
    std::atomic<bool> paused_{false};
    int pauseTimeout_ = 0;
    uint32_t pauseTime_ = 0;
    float environmentSize_ = 0;
    float environmentLevels_[4] = {};
    int eaxVolume_ = 0;
    int eaxDecay_ = 0;
    int eaxDamping_ = 0;
    CLista<ControlVolume> controlVolumes_;
    int globalVolume_ = 0;
    uint32_t currentControlID_ = kNoControl;
    CMvMutex controlLock_;
    std::unique_ptr<std::thread> thread_;
    std::atomic<bool> stopThread_{false};
    std::atomic<bool> threadDone_{false};
    CSonvikWaveBox* waveBox_ = nullptr;
    CMvMutex dlsLock_;
};

// The one manager, null before it is constructed and after it is deleted.
CSonvikSoundManager* Sonvik_Man();
CSonvikSoundManager* Sonvik_GetMan();
CSonvikSoundManager* Sonvik_GetManager();
CSonvikSoundManager* Sonvik_Manager();
CSonvikSoundManager* Sonvik_GetSoundManager();
CSonvikSoundManager* Sonvik_SoundManager();
