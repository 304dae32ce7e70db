#include "sonvik/manager/SoundManager.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <system_error>

#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/FileSystem.h"
#include "sonvik/data/OutOfMemory.h"
#include "sonvik/device/DirectMusic.h"
#include "sonvik/device/Hold.h"
#include "sonvik/device/ServiceThread.h"
#include "sonvik/device/Sound3D.h"
#include "sonvik/playables/WaveBox.h"

namespace {

std::mutex gRegistration;
CSonvikSoundManager* theSoundManager = nullptr;


// The library's generator: state 1 when it is loaded.
std::mutex gRandomLock;
uint32_t gRandomState = 1;

// EAX environment by room size: the first row whose limit the size is below.
struct TRoomPreset {
    float below;
    int preset;
};
constexpr TRoomPreset kRoomPresets[] = {
    {5, 3}, {10, 2}, {20, 4}, {40, 5}, {80, 9}, {160, 9}, {320, 18}, {640, 19}, {1280, 17},
};
constexpr int kLargestRoomPreset = 17;


} // namespace

CSonvikSoundManager* Sonvik_Man()
{
    std::lock_guard<std::mutex> hold(gRegistration);
    return theSoundManager;
}
CSonvikSoundManager* Sonvik_GetMan() { return Sonvik_Man(); }
CSonvikSoundManager* Sonvik_GetManager() { return Sonvik_Man(); }
CSonvikSoundManager* Sonvik_Manager() { return Sonvik_Man(); }
CSonvikSoundManager* Sonvik_GetSoundManager() { return Sonvik_Man(); }
CSonvikSoundManager* Sonvik_SoundManager() { return Sonvik_Man(); }

CMvMutex& _Sonvik_DeviceListLock()
{
    static CMvMutex lock;
    return lock;
}

// --- Construction ---------------------------------------------------------------------

CSonvikSoundManager::CSonvikSoundManager()
{
    CSonvikHold hold(lock);
    std::lock_guard<std::mutex> registration(gRegistration);
    // The library throws nothing but its own exception, this included.
    if (theSoundManager)
        throw CPxlException("", -1);
    theSoundManager = this;
}

CSonvikSoundManager::~CSonvikSoundManager()
{
    {
        std::lock_guard<std::mutex> registration(gRegistration);
        if (theSoundManager == this)
            theSoundManager = nullptr;
    }
    // Destroy ends the thread; a program that skipped it must not leave a
    // thread running on a deleted manager.
    if (thread_) {
        stopThread_ = true;
        wake_.Wake();
        if (thread_->joinable())
            thread_->join();
    }
    delete waveBox_;
    {
        CSonvikHold hold(lock);
        CSonvikHold table(ChannelTable().lock);
        FreePrepared();
        preparedLevels_.RemoveAll();
        preparedDLSLevels_.RemoveAll();
        preparedKeys_.RemoveAll();
        repoSounds_.RemoveAll();
    }
    controlVolumes_.RemoveAll();
    extraSearchPaths.RemoveAll();
}

// --- Random draws ----------------------------------------------------------------------

void CSonvikSoundManager::SetRandomState(uint32_t state)
{
    std::lock_guard<std::mutex> hold(gRandomLock);
    gRandomState = state;
}

int CSonvikSoundManager::RandomInRange(int low, int high)
{
    int r = 0;
    {
        std::lock_guard<std::mutex> hold(gRandomLock);
        r = plat::Rand(gRandomState);
    }
    const int64_t value = low + static_cast<int64_t>(r) * (static_cast<int64_t>(high) - low) / plat::kRandMax;
    if (high >= low)
        return static_cast<int>(std::clamp<int64_t>(value, low, high));
    return static_cast<int>(value);
}

// --- Lifecycle ------------------------------------------------------------------------------

void CSonvikSoundManager::Create()
{
    {
        CSonvikHold hold(lock);
        ready_ = false;
        softwareEnabled_ = hardwareEnabled_ = eaxEnabled_ = true;
        defaultMIDIDevice_ = defaultMIDIDevice3D_ = -1;
        paused_ = false;
        pauseTimeout_ = 10;
        environmentSize_ = 0;
        globalVolume_ = 100;
        currentControlID_ = kNoControl;
        CSonvikSound3DListener::SetUnits(1.0f);
        stopThread_ = false;
        threadDone_ = false;
        wake_.Reset();
        // Tests run the library's threads by hand: then no thread starts.
        if (!thread_ && !CSonvikServiceThread::Manual()) {
            try {
                thread_ = std::make_unique<std::thread>(ThreadProc, this);
            } catch (const std::system_error&) {
                thread_.reset();
            } catch (const std::bad_alloc&) {
                _Sonvik_ThrowOutOfMemory();
            }
        }
        // By hand, the test runs the loader's passes too.
        if (CSonvikServiceThread::Manual() && !midiLoad_)
            StartLoader();
    }
    for (int c = 0; c < kSonvikCategories; ++c)
        SetDefaultProperties(static_cast<TSoundCategory>(c), _Sonvik_CategoryProperties(c));
    SetEnvironment(1.0f, 0.5f, 0.5f, 0.5f, 0.5f);
    {
        CSonvikHold hold(lock);
        cpUsage = 1;
        soundQuality = 1;
        memoryUsage = 1;
        EnableSoftware(true, true);
    }
    if (!waveBox_)
        waveBox_ = _Sonvik_Alloc([] { return new CSonvikWaveBox(); });
}

namespace {

// The listener as Init keeps it across a device change.
struct TListenerState {
    float distance = 1, doppler = 1, rolloff = 1;
    float position[3] = {};
    float orientation[6] = {0, 0, 1, 0, 1, 0};
    float velocity[3] = {};
    CSonvikSound3DListener::EAX_Environment environment = CSonvikSound3DListener::kGeneric;
    int volume = 0, decay = 0, damping = 0;

    void Save(int eaxVolume, int eaxDecay, int eaxDamping)
    {
        using L = CSonvikSound3DListener;
        L::GetUnits(distance);
        L::GetDopplerFactor(doppler);
        L::GetRolloffFactor(rolloff);
        L::GetPosition(position[0], position[1], position[2]);
        L::GetOrientation(orientation[0], orientation[1], orientation[2], orientation[3], orientation[4],
                          orientation[5]);
        L::GetVelocity(velocity[0], velocity[1], velocity[2]);
        // Without a readable environment the room keeps the manager's own
        // values, and the generic environment carries them.
        if (!L::GetEnvironment(environment, volume, decay, damping)) {
            environment = L::kGeneric;
            volume = eaxVolume;
            decay = eaxDecay;
            damping = eaxDamping;
        }
    }

    void Restore() const
    {
        using L = CSonvikSound3DListener;
        L::SetUnits(distance);
        L::SetDopplerFactor(doppler);
        L::SetRolloffFactor(rolloff);
        L::SetPosition(position[0], position[1], position[2]);
        L::SetOrientation(orientation[0], orientation[1], orientation[2], orientation[3], orientation[4],
                          orientation[5]);
        L::Update();
        L::SetVelocity(velocity[0], velocity[1], velocity[2]);
        L::SetEnvironment(environment, volume, decay, damping);
    }
};

bool SameRepository(const CSonvikFile& a, const CSonvikFile& b)
{
    const char* x = a.Name();
    const char* y = b.Name();
    for (; *x && *y; ++x, ++y)
        if (plat::UpperChar(*x) != plat::UpperChar(*y))
            return false;
    return *x == *y && a.Offset() == b.Offset() && a.Length() == b.Length();
}

} // namespace

bool CSonvikSoundManager::Init(const CSonvikFile& repository, const void* window, int device, TSoundQuality quality,
                               TSoundMemoryUsage memory, const char* tag)
{
    if (device < 0 || device >= NDevices())
        return false;
    CSonvikHold hold(lock);
    TSonvikChannelTable& table = ChannelTable();
    CSonvikHold tableHold(table.lock);

    const bool wasReady = ready_;
    const bool newDevice = device != device_;
    const bool newMemory = memory != memoryUsage;
    const bool newQuality = quality != soundQuality;
    CLista<TSoundChannel*> released;
    CLista<CSonvikChannelWaveSound*> releasedPrepared;
    if (wasReady) {
        for (int i = 0; i < table.channels.count; ++i) {
            TSoundChannel* channel = table.channels.items[i];
            CSonvikHold record(channel->lock);
            const bool uses3D = channel->sound3D && channel->sound3D->Require3D();
            if (newDevice || (uses3D && newQuality)) {
                channel->ReleaseSound();
                released.Add(channel);
            }
        }
        for (int l = 0; l < preparedLevels_.count; ++l) {
            const CLista<TPreparedSound>& level = preparedLevels_.items[l];
            for (int i = 0; i < level.count; ++i) {
                CSonvikChannelWaveSound* sound = level.items[i].sound;
                if (sound && (newDevice || newMemory || (newQuality && sound->Require3D()))) {
                    sound->Release();
                    releasedPrepared.Add(sound);
                }
            }
        }
    }
    TListenerState listener;
    if (wasReady)
        listener.Save(eaxVolume_, eaxDecay_, eaxDamping_);
    if (!wasReady || newDevice) {
        Sonvik_End();
        Sonvik_Init(window, device);
    }

    const int ports = N_MIDI_Devices();
    auto highest = [ports](auto&& passes) {
        for (int p = ports - 1; p >= 0; --p)
            if (passes(p))
                return p;
        return -1;
    };
    auto both = [](int p) { return MIDI_DeviceSupportDLS(p) && MIDI_DeviceSupport3D(p); };
    if (defaultMIDIDevice_ == -1) {
        const int found = highest(both);
        defaultMIDIDevice_ = found >= 0 ? found : ports - 1;
    }
    if (defaultMIDIDevice3D_ == -1 || !MIDI_DeviceSupport3D(defaultMIDIDevice3D_)) {
        defaultMIDIDevice3D_ = highest(both);
        if (defaultMIDIDevice3D_ == -1 || !MIDI_DeviceSupport3D(defaultMIDIDevice3D_))
            defaultMIDIDevice3D_ = highest([](int p) { return MIDI_DeviceSupport3D(p); });
    }

    if (wasReady && Sonvik_Ready()) {
        listener.Restore();
        for (int i = 0; i < releasedPrepared.count; ++i) {
            CSonvikChannelWaveSound* sound = releasedPrepared.items[i];
            if (quality >= 0 && quality <= 2)
                sound->SetAlgorithm3D(static_cast<CSonvikSound3D::TAlgorithm3D>(quality));
            sound->ReCreate();
        }
        // The new quality reaches the channels through ReCreateChann.
        soundQuality = quality;
        memoryUsage = memory;
        for (int i = 0; i < released.count; ++i)
            ReCreateChann(released.items[i]);
    }
    ready_ = Sonvik_Ready();
    memoryUsage = memory;
    soundQuality = quality;
    tableHold.Release();
    hold.Release();

    if (ready_ && !SameRepository(repository, repoFile_))
        ready_ = LoadRepo(repository, tag);

    CSonvikHold after(lock);
    device_ = ready_ ? device : -1;
    window_ = ready_ ? window : nullptr;
    return ready_;
}

CSonvikFile CSonvikSoundManager::GetRepoFile()
{
    CSonvikHold hold(lock);
    return repoFile_;
}

void CSonvikSoundManager::Destroy()
{
    delete waveBox_;
    waveBox_ = nullptr;
    StopAll();
    {
        CSonvikHold hold(lock);
        stopThread_ = true;
    }
    // The threads are waited for, not given a fixed time to settle: joining
    // returns once the last pass is over, and the wake-up cuts the pause
    // between passes short, so the exit costs no fixed sleeps.
    wake_.Wake();
    if (thread_) {
        if (thread_->joinable())
            thread_->join();
        thread_.reset();
    } else {
        StopLoader();
    }

    CSonvikHold hold(lock);
    TSonvikChannelTable& table = ChannelTable();
    CSonvikHold tableHold(table.lock);
    FreePrepared();
    for (int i = 0; i < table.channels.count; ++i) {
        TSoundChannel* channel = table.channels.items[i];
        {
            CSonvikHold record(channel->lock);
            channel->DeleteSound();
        }
        delete channel;
    }
    table.channels.RemoveAll();
    Sonvik_End();
    repoSounds_.RemoveAll();
    // A manager started again must load its repository again.
    repoFile_ = CSonvikFile();
    ready_ = false;
}

void CSonvikSoundManager::PauseOperation()
{
    pauseTime_ = plat::TimeGetTime();
    paused_ = true;
}

// --- Properties ---------------------------------------------------------------------------

void CSonvikSoundManager::SetDefaultProperties(TSoundCategory category, const TSoundProperties& properties)
{
    if (category < static_cast<TSoundCategory>(kSonvikCategories))
        defaultProperties_[category] = properties;
}

void CSonvikSoundManager::GetDefaultProperties(TSoundCategory category, TSoundProperties& properties)
{
    if (category < static_cast<TSoundCategory>(kSonvikCategories))
        properties = defaultProperties_[category];
}

// --- Devices, environment, voices, volumes ---------------------------------------------------

int CSonvikSoundManager::NDevices()
{
    CSonvikHold hold(_Sonvik_DeviceListLock());
    return Sonvik_NDevices();
}

int CSonvikSoundManager::N_MIDI_Devices()
{
    CSonvikHold hold(_Sonvik_DeviceListLock());
    return Sonvik_N_MIDI_Devices();
}

bool CSonvikSoundManager::MIDI_DeviceSupportDLS(int port)
{
    CSonvikHold hold(_Sonvik_DeviceListLock());
    return _Sonvik_MIDI_SupportDirectSound3D(port);
}

bool CSonvikSoundManager::MIDI_DeviceSupport3D(int port)
{
    CSonvikHold hold(_Sonvik_DeviceListLock());
    return _Sonvik_MIDI_SupportDLS(port);
}

void CSonvikSoundManager::SetEnvironment(float size, float level1, float level2, float level3, float level4)
{
    CSonvikHold hold(lock);
    environmentSize_ = size;
    environmentLevels_[0] = level1;
    environmentLevels_[1] = level2;
    environmentLevels_[2] = level3;
    environmentLevels_[3] = level4;
    // Without a listener (no device yet) the distance factor is its default, 1.
    float units = 1.0f;
    CSonvikSound3DListener::GetUnits(units);
    const float room = size * units;
    int preset = kLargestRoomPreset;
    for (const TRoomPreset& row : kRoomPresets) {
        if (room < row.below) {
            preset = row.preset;
            break;
        }
    }
    eaxPreset_ = preset;
    level1 = std::clamp(level1, 0.0f, 1.0f);
    level2 = std::clamp(level2, 0.0f, 1.0f);
    level3 = std::clamp(level3, 0.0f, 1.0f);
    level4 = std::clamp(level4, 0.0f, 1.0f);
    eaxVolume_ = static_cast<int>((1 - level3) * level1 * level2 * 100);
    eaxDecay_ = 1 - static_cast<int>(level2 * -499);
    eaxDamping_ = static_cast<int>((1 - level1) * level3 * 100);
    using L = CSonvikSound3DListener;
    if (eaxEnabled_)
        L::SetEnvironment(static_cast<L::EAX_Environment>(preset), eaxVolume_, eaxDecay_, eaxDamping_);
    else
        L::SetEnvironment(L::kGeneric, 0, 500, 50);
    const float d = 2 * (1 - level4) * level3;
    const float rolloff = d < 0.5f ? 2 * d : 1 + 18 * (d - 0.5f);
    const float doppler = level4 < 0.5f ? 2 * level4 : 1 + 18 * (level4 - 0.5f);
    if (Sonvik_Ready()) {
        L::SetRolloffFactor(rolloff);
        L::SetDopplerFactor(doppler);
    }
}

bool CSonvikSoundManager::EnableSoftware(bool on, bool recreate)
{
    CSonvikHold hold(lock);
    TSonvikChannelTable& table = ChannelTable();
    CSonvikHold tableHold(table.lock);
    const bool changed = softwareEnabled_ != on;
    softwareEnabled_ = on;
    if (!recreate || !changed || on)
        return true;
    for (int i = 0; i < table.channels.count; ++i) {
        TSoundChannel* channel = table.channels.items[i];
        CSonvikHold record(channel->lock);
        if (channel->HasSound() && channel->playable && !channel->playable->UsingHardware())
            ReCreateChann(channel);
    }
    return true;
}

int CSonvikSoundManager::GetControlVolume(uint32_t controlID)
{
    if (controlID == kNoControl)
        return 100;
    CSonvikHold hold(controlLock_);
    for (int i = 0; i < controlVolumes_.count; ++i)
        if (controlVolumes_.items[i].id == controlID)
            return controlVolumes_.items[i].volume;
    controlVolumes_.Add(ControlVolume{controlID, 100});
    return 100;
}

int CSonvikSoundManager::VolumeScale(uint32_t controlID) { return GetControlVolume(controlID) * globalVolume_ / 100; }

// --- The channel table --------------------------------------------------------------------------

TSonvikChannelTable& CSonvikSoundManager::ChannelTable()
{
    static TSonvikChannelTable table;
    return table;
}

uint32_t CSonvikSoundManager::ChannelAlloc(bool automatic)
{
    TSonvikChannelTable& table = ChannelTable();
    CSonvikHold hold(table.lock);
    if (table.lowHandle == 0 && table.highHandle == 0xFFFFFFFFu)
        return kNoChannel;
    TSoundChannel* channel = _Sonvik_Alloc([] { return new TSoundChannel(); });
    channel->handle = table.highHandle == 0xFFFFFFFFu ? --table.lowHandle : ++table.highHandle;
    try {
        table.channels.Add(channel);
    } catch (...) {
        delete channel;
        throw;
    }
    channel->automatic = automatic;
    return channel->handle;
}

CSonvikSoundManager::TSoundChannel* CSonvikSoundManager::FindChannel(uint32_t handle)
{
    TSonvikChannelTable& table = ChannelTable();
    CSonvikHold hold(table.lock);
    for (int i = 0; i < table.channels.count; ++i)
        if (table.channels.items[i]->handle == handle)
            return table.channels.items[i];
    return nullptr;
}

void CSonvikSoundManager::CleanChannel(bool automatic, uint32_t handle)
{
    TSonvikChannelTable& table = ChannelTable();
    CSonvikHold hold(table.lock);
    for (int i = 0; i < table.channels.count; ++i) {
        TSoundChannel* channel = table.channels.items[i];
        if (channel->handle != handle || channel->automatic != automatic)
            continue;
        CSonvikHold record(channel->lock);
        channel->DeleteSound();
        channel->queue.RemoveAll();
        channel->queueLoop.RemoveAll();
        channel->queueShuffle.RemoveAll();
        channel->queuePos = -1;
        channel->slideDuration = 0;
        // A load still running for it is dropped when it ends.
        channel->waitingMIDI = false;
        return;
    }
}

void CSonvikSoundManager::StopAll()
{
    CSonvikHold hold(lock);
    TSonvikChannelTable& table = ChannelTable();
    CSonvikHold tableHold(table.lock);
    for (int i = 0; i < table.channels.count; ++i)
        CleanChannel(table.channels.items[i]->automatic, table.channels.items[i]->handle);
}
