#include <new>
#include <string>

#include "manager/app/sound/MenuSoundLibrary.h"
#include "platform/FileSystem.h"
#include "platform/RunLog.h"
#include "platform/audio/Audio.h"
#include "pxlkit/core/PxlException.h"
#include "sonvik/device/Device.h"
#include "sonvik/device/Hold.h"
#include "sonvik/manager/SoundManager.h"

namespace {

using TSource = CSonvikSoundManager::TSoundSource;
using TProperties = CSonvikSoundManager::TSoundProperties;

// The game's sound manager: every sound comes from the repository's packs,
// never from a file of its own, and its thread needs nothing of the game.
class CGameSoundManager final : public CSonvikSoundManager {
protected:
    CSonvikFile GetSoundFile(const char*) override { return CSonvikFile(); }
    void UserThreadEntry() override {}
    void UserThreadExit() override {}
};

// The one game manager while the director is started.
CGameSoundManager* gGameSoundManager = nullptr;

TSource Source(const SoundKey& key)
{
    return TSource(key.id, key.sub, key.index[0], key.index[1], key.index[2], key.index[3]);
}

// The sound library over the game's manager. Without a manager every call
// answers as a machine without sound does.
class CSonvikMenuSound final : public CMenuSoundLibrary {
public:
    int NDevices() override { return Sonvik_NDevices(); }
    bool OpenDevice(const void* window, int device) override { return Sonvik_Init(window, device); }
    void CloseDevice() override { Sonvik_End(); }
    CSoundDeviceCaps OpenDeviceCaps() override
    {
        CSoundDeviceCaps caps;
        caps.haveEAX = _Sonvik_HaveEAX() ? 1 : 0;
        caps.hardwareChannels = _Sonvik_NHardwareChannels();
        caps.hardware3DChannels = _Sonvik_NHardware3DChannels();
        return caps;
    }
    int N_MIDI_Devices() override { return CSonvikSoundManager::N_MIDI_Devices(); }

    bool HaveManager() override { return gGameSoundManager != nullptr; }
    void CreateManager() override
    {
        gGameSoundManager = new (std::nothrow) CGameSoundManager;
        if (!gGameSoundManager)
            throw CPxlException("", kPxlErrorOutOfMemory);
        gGameSoundManager->Create();
    }
    void DestroyManager() override
    {
        if (!gGameSoundManager)
            return;
        // Records that pile up in play show here. A headless run's count
        // would hang on timing (its output plays on the real clock while the
        // game runs on the virtual one), and its log is compared between runs.
        if (plat::audio::SdlAudioActive())
            plat::RunLogLine("sound channels at exit " + std::to_string(gGameSoundManager->NChannels()));
        gGameSoundManager->Destroy();
        delete gGameSoundManager;
        gGameSoundManager = nullptr;
    }
    bool Ready() override { return m() && m()->Ready(); }
    int SoundQuality() override { return m() ? m()->SoundQuality() : 0; }
    void SetDefaultMIDIDevice(int port) override
    {
        if (m())
            m()->SetDefaultMIDIDevice(port);
    }
    void Configure(int cpuUsage, int memoryUsage, int quality) override
    {
        if (!m())
            return;
        CSonvikHold hold(m()->lock);
        m()->cpUsage = cpuUsage;
        m()->memoryUsage = memoryUsage;
        m()->soundQuality = quality;
    }
    bool Init(const char* repository, const void* window, int device, int quality, int memoryUsage,
              const char* tag) override
    {
        if (!m())
            return false;
        const bool ready = m()->Init(CSonvikFile(repository), window, device, quality, memoryUsage, tag);
        // The device started and the repository is there but does not load:
        // the sound is off as without one, and the file is named.
        if (!ready && Sonvik_Ready() && plat::FileExists(repository))
            plat::NoteDamagedFile(repository);
        // No device: the game goes on silent, and the log says why.
        if (!ready && !Sonvik_Ready()) {
            const std::string why = plat::audio::Problem();
            plat::RunLogLine("sound off: " + (why.empty() ? std::string("no output device") : why));
        }
        return ready;
    }
    void SetReverb(float inGain, float mix, float time, float highFrequencyRatio) override
    {
        if (!m())
            return;
        CSonvikHold hold(m()->lock);
        m()->defaultReverbParams = {inGain, mix, time, highFrequencyRatio};
    }
    int DeviceInUse() override { return m() ? m()->GetDevice() : -1; }
    int MIDIDeviceInUse() override { return m() ? m()->GetDefaultMIDIDevice() : -1; }
    void SetSearchPath(const char* path) override
    {
        if (m())
            m()->SetExtraSearchPath(path);
    }

    uint32_t ChannelAlloc() override { return m() ? m()->ChannelAlloc() : kNoSoundChannel; }
    bool ChannelFree(uint32_t channel) override { return m() && m()->ChannelFree(channel); }
    bool ChannelPlaying(uint32_t channel) override { return m() && m()->ChannelPlaying(channel); }
    bool PushPrepared(uint32_t& key) override { return m() && m()->PushPrepared(key); }
    bool PopPrepared(uint32_t key) override { return m() && m()->PopPrepared(key); }
    bool Prepare(const SoundKey& key) override { return m() && m()->Prepare(Source(key)); }
    bool HaveSource(const SoundKey& key) override { return m() && m()->HaveSource(Source(key)); }
    void Play(const SoundKey& key, uint32_t channel, bool loop, uint32_t control) override
    {
        if (m())
            m()->Play(Source(key), channel, loop, control);
    }
    void PlayList(const std::vector<SoundKey>& keys, uint32_t channel, bool loop, bool secondSwitch,
                  uint32_t control) override
    {
        if (!m())
            return;
        CLista<TSource> sources;
        for (const SoundKey& key : keys)
            sources.Add(Source(key));
        m()->Play(sources, channel, loop, secondSwitch, control);
    }
    void Stop(uint32_t channel) override
    {
        if (m())
            m()->Stop(channel);
    }
    bool ChannelVolume(uint32_t channel, int& volume) override
    {
        TProperties properties;
        if (!m() || !m()->GetChannelProperties(properties, channel))
            return false;
        volume = properties.volume;
        return true;
    }
    void SlideChannelVolume(uint32_t channel, int volume, uint32_t ms) override
    {
        // Only the volume changes: the rest of the channel's properties slide to themselves.
        TProperties properties;
        if (!m() || !m()->GetChannelProperties(properties, channel))
            return;
        properties.volume = volume;
        m()->SlideChannelProperties(properties, channel, ms);
    }
    bool SlideFinished(uint32_t channel) override { return !m() || m()->SlideFinished(channel); }
    bool SourceVolume(const SoundKey& key, int& volume) override
    {
        TProperties properties;
        if (!m() || !m()->GetSourceProperties(Source(key), properties))
            return false;
        volume = properties.volume;
        return true;
    }
    void PauseOperation() override
    {
        if (m())
            m()->PauseOperation();
    }
    void UnpauseOperation() override
    {
        if (m())
            m()->UnpauseOperation();
    }

    void SetControlVolume(int volume, uint32_t control) override
    {
        if (m())
            m()->SetControlVolume(volume, control);
    }
    int GetControlVolume(uint32_t control) override { return m() ? m()->GetControlVolume(control) : 100; }
    void SetGlobalVolume(int volume) override
    {
        if (m())
            m()->SetGlobalVolume(volume);
    }
    int GetGlobalVolume() override { return m() ? m()->GetGlobalVolume() : 100; }

private:
    static CGameSoundManager* m() { return gGameSoundManager; }
};

} // namespace

CMenuSoundLibrary& GameSoundLibrary()
{
    static CSonvikMenuSound library;
    return library;
}
