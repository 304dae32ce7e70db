#pragma once
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "manager/app/sound/MenuSoundLibrary.h"
#include "pxlkit/core/Locks.h"
#include "sonvik/device/ServiceThread.h"

class CPxlWindow;

// The owner of the sound library's manager: creates and initialises it, and
// destroys it.
class CSoundDirector {
public:
    explicit CSoundDirector(CMenuSoundLibrary& library) : library_(library) {}
    virtual ~CSoundDirector() = default;
    CSoundDirector(const CSoundDirector&) = delete;
    CSoundDirector& operator=(const CSoundDirector&) = delete;

    virtual bool Start(CPxlWindow* owner, int device, int midiDevice);
    virtual void Stop();
    virtual bool IsActive() { return started && library_.HaveManager() && library_.Ready(); }
    virtual const char* EffectsFileName() = 0;
    virtual bool PlayEffect(int32_t code, int32_t p1, int32_t p2, int32_t p3) = 0;
    virtual bool PlayEffect(int32_t code) = 0;

    bool started = false;
    CMvMutex mutex;

protected:
    CMenuSoundLibrary& library_;
};

// The game's single sound owner outside the match engine: screens post small
// sound events (25-80) and tell it each screen shown; a worker thread turns
// the events into sound-library calls every 50 ms under the director's mutex.
class CMenuSoundDirector : public CSoundDirector {
public:
    // Control ids of the library's volumes.
    static constexpr uint32_t kSpeechControl = 3;
    static constexpr uint32_t kMusicControl = 4;
    static constexpr uint32_t kEffectsControl = 5;

    explicit CMenuSoundDirector(CMenuSoundLibrary& library = GameSoundLibrary());
    ~CMenuSoundDirector() override;

    bool Start(CPxlWindow* owner, int device, int midiDevice) override;
    void Stop() override;
    bool IsActive() override { return library_.HaveManager() && library_.Ready(); }
    const char* EffectsFileName() override { return kSoundRepositoryFile; }
    bool PlayEffect(int32_t code, int32_t p1, int32_t p2, int32_t p3) override;
    bool PlayEffect(int32_t code) override { return PlayEffect(code, -1, -1, -1); }
    void OnScreenChange(uint32_t screenId);
    // The speaker row whose speech the id is; -1 for an id of no speaker.
    static int SpeakerOf(uint32_t speechId);

    void SetSoundOn(bool on);
    void SetMusicOn(bool on);
    void SetSpeechOn(bool on);
    void Restart();

    void SetEffectsVolume(int volume) { SetVolume(volume, kEffectsControl); }
    void SetMusicVolume(int volume) { SetVolume(volume, kMusicControl); }
    void SetSpeechVolume(int volume) { SetVolume(volume, kSpeechControl); }
    int GetEffectsVolume() { return GetVolume(kEffectsControl); }
    int GetMusicVolume() { return GetVolume(kMusicControl); }
    int GetSpeechVolume() { return GetVolume(kSpeechControl); }

    // 1: effects are off; 2: some effects may play; 3: all may play.
    bool CanPlay(int kind) const;

    CMenuSoundLibrary& Library() { return library_; }
    bool ThreadRunning() const { return thread_.joinable(); }
    // Whether posted events still wait for the worker.
    bool EventsWaiting();

    CPxlWindow* owner = nullptr;
    int32_t device = 0;
    int32_t midiDevice = -1;
    bool restartPending = true;
    bool soundOn = true;
    std::vector<CSoundDeviceCaps> deviceCaps;
    // The options set these two on the game thread while the worker reads them.
    std::atomic<int32_t> effectsLevel{3};
    uint32_t spareChannel = kNoSoundChannel;
    uint32_t musicChannel[2] = {kNoSoundChannel, kNoSoundChannel};
    uint32_t tabChannel = kNoSoundChannel;
    uint32_t speechChannel = kNoSoundChannel;
    bool musicOn = true;
    bool speechOn = true;
    std::atomic<bool> transitionsOn{true};
    int32_t musicMode = 0;
    std::vector<SoundKey> playlist;
    bool marker = false;

private:
    struct Event {
        int32_t code, p1, p2, p3;
    };

    void SetVolume(int volume, uint32_t control);
    int GetVolume(uint32_t control);
    void ProbeDevices();
    void StartThreadAndChannels();
    void ThreadProc();
    // One cycle of the worker: every queued event, then the housekeeping.
    void RunCycle(bool& suspended, int& housekeeping);
    void HandleEvent(const Event& e, bool& suspended);
    void PlayOn(uint32_t sound, uint32_t channel, bool loop = false);
    void Fade(uint32_t channel, uint32_t ms);
    void FadeIfPlaying(uint32_t channel, uint32_t ms);
    void SlideToSourceVolume(uint32_t channel, uint32_t sound, uint32_t ms);
    void StopSilentChannels();
    void WaitSpeechFade();
    void FirstMusic();
    void SecondMusic();
    void Speech(int32_t row, int32_t index, int32_t column);
    void Post(int32_t code);

    std::vector<Event> queue_;
    std::thread thread_;
    std::atomic<bool> stopRequested_{false};
    CSonvikWake wake_;   // cuts the worker's pause short at Stop
    uint32_t preparedKey_ = 0;
    // When leaving the main menu played its farewell, which the end waits for.
    std::atomic<uint32_t> farewellAt_{0};
    std::atomic<bool> farewell_{false};
};
