#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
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
struct TSonvikServiceJob;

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
    // The two names answer each other's test (DLS asks the 3D question, 3D the
    // DLS one): the ports' defaults are chosen on that answer.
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

    // Channels. Handles run down from 0xFFFFFFFE and are never reused;
    // 0xFFFFFFFF is no channel and asks Play for an automatic one.
    uint32_t ChannelAlloc();
    bool ChannelFree(uint32_t handle);
    bool ChannelPlaying(uint32_t handle);
    bool HaveSource(const TSoundSource& source);
    bool GetSourceProperties(const TSoundSource& source, TSoundProperties& properties);

    // Plays only record requests: the service thread starts them.
    void Play(const TSoundSource& source, uint32_t channel, bool loop, uint32_t controlID);
    void Play(const TSoundSource& source, TSoundCategory category, uint32_t channel, bool loop, uint32_t controlID);
    void Play(const TSoundSource& source, const TSoundProperties& properties, uint32_t channel, bool loop,
              uint32_t controlID);
    void Play(const CLista<TSoundSource>& sources, uint32_t channel, bool loop, bool shuffle, uint32_t controlID);
    void Play(const CLista<TSoundSource>& sources, const CLista<TSoundCategory>& categories, uint32_t channel,
              bool loop, bool shuffle, uint32_t controlID);
    void Play(const CLista<TSoundSource>& sources, const CLista<TSoundProperties>& properties, uint32_t channel,
              bool loop, bool shuffle, uint32_t controlID);
    void Play3D(const TSoundSource& source, float x, float y, float z, bool loop, uint32_t controlID);
    void Stop(uint32_t handle);

    bool GetChannelProperties(TSoundProperties& properties, uint32_t handle);
    void SetChannelProperties(const TSoundProperties& properties, uint32_t handle);
    void SlideChannelProperties(const TSoundProperties& properties, uint32_t handle, uint32_t ms);
    bool SlideFinished(uint32_t handle);
    void SetPriority(TSoundPriority priority, uint32_t handle);
    void Set3D(bool on, uint32_t handle);
    void SetEAX(bool on, uint32_t handle);
    void SetHardware(bool on, uint32_t handle);
    void SetSoftware(bool on, uint32_t handle);
    void SetVolume(int volume, uint32_t handle);
    void SetDLS(bool on, TSoundSource dlsSource, uint32_t handle);
    void Set3DCone(int outsideVolume, float x, float y, float z, float insideAngle, float outsideAngle,
                   uint32_t handle);
    void SetPosition(float x, float y, float z, uint32_t handle);
    void SetOrientation(float x, float y, float z, uint32_t handle);
    void SetVelocity(float x, float y, float z, uint32_t handle);
    void SlideVolume(int volume, uint32_t handle, uint32_t ms);
    void Slide3DCone(int outsideVolume, float x, float y, float z, float insideAngle, float outsideAngle,
                     uint32_t handle, uint32_t ms);
    void SlidePosition(float x, float y, float z, uint32_t handle, uint32_t ms);
    void SlideOrientation(float x, float y, float z, uint32_t handle, uint32_t ms);
    void SlideVelocity(float x, float y, float z, uint32_t handle, uint32_t ms);

    // Prepared levels: a stack, each level freed only with its own key.
    bool PushPrepared(uint32_t& key);
    bool PopPrepared(uint32_t key);
    bool Prepare(const TSoundSource& source);
    bool PrepareDLS(const TSoundSource& source);

    // Settings, devices and counts.
    static const char* DeviceDescription(int i);
    static const char* MIDI_DeviceDescription(int i);
    static bool MIDI_DeviceIsHardware(int port);
    bool SetDefaultMIDIDevice(int port);
    bool SetDefaultMIDIDevice3D(int port);
    void SetDefaultReverbParams(const _Sonvik_TReverbParams& params);
    void SetListener3D(float px, float py, float pz, float fx, float fy, float fz, float tx, float ty, float tz,
                       float vx, float vy, float vz);
    void SetUnits_Kilometers();
    void SetUnits_Meters();
    void SetUnits_Centimeters();
    void SetUnits_Millimeters();
    bool EnableEAX(bool on);
    bool EAXEnabled() const { return eaxEnabled_; }
    bool HaveEAX();
    void SetMemoryUsage(TSoundMemoryUsage memory, bool reinitialise);
    void SetSoundQuality(TSoundQuality quality, bool reinitialise);
    void SetCPUsage(TSoundCPUsage usage, bool reinitialise);
    TSoundCPUsage CPUsage() const { return cpUsage; }
    bool EnableHardware(bool on, bool recreate);
    void SetGlobalVolume(int volume);
    int GetGlobalVolume();
    void SetControlVolume(int volume, uint32_t controlID);
    void SetControlID(uint32_t id);
    void SetCurrentControlID(uint32_t id) { SetControlID(id); }
    uint32_t GetControlID() const { return currentControlID_; }
    uint32_t GetCurrentControlID() const { return currentControlID_; }
    void RemoveControlID() { currentControlID_ = kNoControl; }
    void RemoveCurrentControlID() { RemoveControlID(); }
    void SetExtraSearchPath(const char* path);
    void AddExtraSearchPath(const char* path);
    void SetExtraSearchPaths(const CLista<CStr<256>>& paths);
    void ClearExtraSearchPaths();
    int NHardwareVoicesTotal();
    int N3DHardwareVoicesTotal();
    int NHardwareVoicesUsed();
    int N3DHardwareVoicesUsed();
    int NChannels();
    int NPlayingChannels();
    int NPlayingStreamChannels();
    int NHardwarePlayingChannels();
    int N3DPlayingChannels();
    int N3DHardwarePlayingChannels();
    int N3DPlayingChannels(TSoundQuality quality);

    // One cycle of the service thread and one look of the MIDI loader: tests
    // (threads in manual mode) run them by hand on the virtual clock.
    void ServicePass();
    void LoaderPass();

    // The library's own generator (plat::Rand's formula on a state of its
    // own): never the game's, so sounds never move a career's draws. Tests
    // set its state.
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
    static void MIDILoaderThreadProc(TMIDILoad* load);
    static void LoadMIDI(TMIDILoad& load);
    bool StartLoader();
    void StopLoader();
    void QueuePass(TSoundChannel*& channel, const std::function<void()>& letGo);
    void SlidePass(TSoundChannel* channel);
    void StartEntry(TSoundChannel*& channel, const TSonvikServiceJob& job);
    void WaveAttempt(TSoundChannel*& channel, const TSonvikServiceJob& job, const CSonvikSampleInfo& format);
    bool TrackerAttempt(TSoundChannel*& channel, const TSonvikServiceJob& job);
    void MIDIAttempt(TSoundChannel*& channel, const TSonvikServiceJob& job);
    void MIDICompletion(TSoundChannel*& channel);
    bool NegotiateHardware(TSoundChannel*& channel, const TSoundProperties& props, bool box);
    bool MayPlay(TSoundChannel* channel, const TSoundProperties& props);
    // Starts the channel's new sound when it may play, else drops it.
    void PlayOrDrop(TSoundChannel* channel, const TSoundProperties& props, int scale, bool loop);
    bool HardwareVoiceFree(const TSoundProperties& props);
    CSonvikFile SoundFileOf(const TRepoSound& record);
    bool PauseExpired();
    bool LoaderBusy();
    void ApplySet(TSoundChannel* channel, const TSoundProperties& properties);
    void VisitChannels(const std::function<void(TSoundChannel*)>& work);
    int CountChannels(bool managerLock, const std::function<bool(TSoundChannel*)>& counts);
    void MoveMIDIPort(int port, int& field);
    void SetUnits(float metres);
    template <class F>
    bool ChangeChannel(uint32_t handle, F&& change, bool slide, uint32_t ms);
    bool Expand(const TSoundSource& source, CLista<TSoundSource>& out);
    // Loads each sound of the source not yet prepared while a level is open;
    // true when every one loaded.
    bool PrepareEach(const TSoundSource& source, bool dls, const std::function<bool(const TRepoSound&)>& load);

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
    // Names each pack damaged whose file ends before a slice the directory
    // gives in it: found as the repository opens, whether or not a sound of
    // the pack is ever read.
    void CheckPackSlices();
    bool GetRepoSound(TSoundSource key, TRepoSound& out, bool useMarks);
    bool GetRepoSound(TSoundSource key, TSoundCategory category, TRepoSound& out, bool useMarks);
    bool GetRepoSound(TSoundSource key, TSoundProperties properties, TRepoSound& out, bool useMarks);
    bool ResolveEntry(const TRepoSound& entry, const TSoundSource& key, TRepoSound& out, bool useMarks);
    TRepoSound* FirstEntry(const TSoundSource& key);
    // Whether every resolution of the key gives the same sound: no draw
    // among a family's variants.
    bool NamesOneSound(const TSoundSource& key);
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
    uint32_t GetFreeChannel();
    bool ChannelPlaying(bool automatic, uint32_t handle);
    void CleanUnusedChannels();
    void Queue(TSoundChannel* channel, CLista<TQueuedSound>& group, bool loop, bool shuffle);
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
    std::atomic<int> pauseTimeout_{0};      // the service thread reads both
    std::atomic<uint32_t> pauseTime_{0};
    float environmentSize_ = 0;
    float environmentLevels_[4] = {};
    int eaxVolume_ = 0;
    int eaxDecay_ = 0;
    int eaxDamping_ = 0;
    int eaxPreset_ = 0;   // the room's preset, as SetEnvironment chose it last
    CLista<ControlVolume> controlVolumes_;
    int globalVolume_ = 0;
    uint32_t currentControlID_ = kNoControl;
    CMvMutex controlLock_;
    std::unique_ptr<std::thread> thread_;
    std::atomic<bool> stopThread_{false};
    std::atomic<bool> threadDone_{false};
    CSonvikWake wake_;   // cuts the service thread's pause short at Destroy
    CSonvikWaveBox* waveBox_ = nullptr;
    CMvMutex dlsLock_;
    // The loader's record, made by the service thread (by Create in manual
    // mode); the loader thread, when one could be started.
    std::unique_ptr<TMIDILoad> midiLoad_;
    std::unique_ptr<std::thread> loaderThread_;
    bool loaderRunning_ = false;
};

// Taken around every question about the device and port lists.
CMvMutex& _Sonvik_DeviceListLock();

// The one manager, null before it is constructed and after it is deleted.
CSonvikSoundManager* Sonvik_Man();
CSonvikSoundManager* Sonvik_GetMan();
CSonvikSoundManager* Sonvik_GetManager();
CSonvikSoundManager* Sonvik_Manager();
CSonvikSoundManager* Sonvik_GetSoundManager();
CSonvikSoundManager* Sonvik_SoundManager();
