/*
 * Lets tests check what a sound director asked for instead of what is heard. Calls that play, stop
 * or slide a sound become text lines in one log, while the other overrides answer from public
 * fields the test sets or with fixed values. The director may call in from its worker thread while
 * the test reads, so the log and the channel volumes share one mutex. The second class cuts the
 * path one step earlier: it takes the effect codes before they reach the director's own handling.
 */
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/app/sound/MenuSoundLibrary.h"

// A sound library with devices that plays nothing and logs every Play, Stop
// and slide ("play 297 on -1", "list 283 on 2 loop second", "stop 2",
// "slide 2 to 0 in 2000"). Channels are numbered from 1; volumes are kept.
class RecordingSound : public CMenuSoundLibrary {
public:
    // With 0, Ready and Init both fail, which gives a test a machine without sound.
    int devices = 1;
    int midiPorts = 1;
    bool ready = true;
    // Follows CreateManager and DestroyManager; Ready stays false until the manager has been
    // created.
    bool manager = false;
    int globalVolume = 100;
    int controlVolume[8] = {100, 100, 100, 100, 100, 100, 100, 100};
    std::vector<uint32_t> knownSources;  // empty: every source is known

    std::vector<std::string> Log()
    {
        // The copy is made under the lock, so the caller can walk it while the worker goes on
        // adding lines.
        std::lock_guard<std::mutex> lock(m_);
        return log_;
    }
    // The plays only ("297", "list 283").
    std::vector<std::string> Plays()
    {
        std::vector<std::string> plays;
        // The id is the text from index 5 to the next space: "play 297 on -1" gives "297" and
        // "list 283 on 2 loop second" gives "list 283". An empty list was logged as "-" and comes
        // out as "list -". Stops and slides match neither prefix and are dropped.
        for (const std::string& line : Log())
            if (line.rfind("play ", 0) == 0)
                plays.push_back(line.substr(5, line.find(' ', 5) - 5));
            else if (line.rfind("list ", 0) == 0)
                plays.push_back("list " + line.substr(5, line.find(' ', 5) - 5));
        return plays;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_);
        log_.clear();
    }

    int NDevices() override { return devices; }
    bool OpenDevice(const void*, int device) override { return device < devices; }
    void CloseDevice() override {}
    CSoundDeviceCaps OpenDeviceCaps() override { return CSoundDeviceCaps{1, 0, 8, 32}; }
    int N_MIDI_Devices() override { return midiPorts; }

    bool HaveManager() override { return manager; }
    void CreateManager() override { manager = true; }
    void DestroyManager() override { manager = false; }
    bool Ready() override { return manager && ready && devices > 0; }
    int SoundQuality() override { return 1; }
    void SetDefaultMIDIDevice(int) override {}
    void Configure(int, int, int) override {}
    bool Init(const char*, const void*, int, int, int, const char*) override { return devices > 0 && ready; }
    void SetReverb(float, float, float, float) override {}
    int DeviceInUse() override { return 0; }
    int MIDIDeviceInUse() override { return -1; }
    void SetSearchPath(const char*) override {}

    uint32_t ChannelAlloc() override { return ++channels_; }
    bool ChannelFree(uint32_t) override { return true; }
    // Every channel looks idle, so no caller waits for a sound to end.
    bool ChannelPlaying(uint32_t) override { return false; }
    bool PushPrepared(uint32_t& key) override { return key = 1, true; }
    bool PopPrepared(uint32_t) override { return true; }
    bool Prepare(const SoundKey&) override { return true; }
    bool HaveSource(const SoundKey& key) override
    {
        if (knownSources.empty())
            return true;
        // Once the list has an entry, other ids are reported as missing. This is how a test makes
        // the director look for a substitute sound.
        for (uint32_t id : knownSources)
            if (id == key.id)
                return true;
        return false;
    }
    void Play(const SoundKey& key, uint32_t channel, bool, uint32_t) override
    {
        // The cast turns the unsigned channel 0xFFFFFFFF back into "-1".
        Add("play " + std::to_string(key.id) + " on " + std::to_string(static_cast<int>(channel)));
    }
    void PlayList(const std::vector<SoundKey>& keys, uint32_t channel, bool loop, bool second, uint32_t) override
    {
        // Only the first key stands for the list; the ones after it are not logged.
        Add("list " + (keys.empty() ? std::string("-") : std::to_string(keys[0].id)) + " on " +
            std::to_string(channel) + (loop ? " loop" : "") + (second ? " second" : ""));
    }
    void Stop(uint32_t channel) override { Add("stop " + std::to_string(static_cast<int>(channel))); }
    // A slide reaches its volume at once.
    bool ChannelVolume(uint32_t channel, int& volume) override
    {
        std::lock_guard<std::mutex> lock(m_);
        volume = channel < 16 ? volumes_[channel] : 100;
        return true;
    }
    void SlideChannelVolume(uint32_t channel, int volume, uint32_t ms) override
    {
        {
            // The inner block frees the mutex before Add, which locks it again. The mutex is not
            // recursive, so holding it across that call would hang.
            std::lock_guard<std::mutex> lock(m_);
            if (channel < 16)
                volumes_[channel] = volume;
        }
        Add("slide " + std::to_string(channel) + " to " + std::to_string(volume) + " in " + std::to_string(ms));
    }
    bool SlideFinished(uint32_t) override { return true; }
    bool SourceVolume(const SoundKey&, int& volume) override { return volume = 80, true; }
    void PauseOperation() override {}
    void UnpauseOperation() override {}

    // The mask keeps the index inside the eight entries: control 9 shares entry 1.
    void SetControlVolume(int volume, uint32_t control) override { controlVolume[control & 7] = volume; }
    int GetControlVolume(uint32_t control) override { return controlVolume[control & 7]; }
    void SetGlobalVolume(int volume) override
    {
        // A volume outside 0 to 100 is ignored and the earlier one stays.
        if (volume >= 0 && volume <= 100)
            globalVolume = volume;
    }
    int GetGlobalVolume() override { return globalVolume; }

private:
    // Takes the lock itself, so callers must not hold m_.
    void Add(std::string line)
    {
        std::lock_guard<std::mutex> lock(m_);
        log_.push_back(std::move(line));
    }
    std::mutex m_;
    std::vector<std::string> log_;
    uint32_t channels_ = 0;
    int volumes_[16] = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
};

// A director that keeps every effect code posted to it.
class CodeDirector : public CMenuSoundDirector {
public:
    explicit CodeDirector(CMenuSoundLibrary& library) : CMenuSoundDirector(library) {}
    // The base version is not called, so the code goes no further than this list; the other three
    // arguments are dropped.
    bool PlayEffect(int32_t code, int32_t, int32_t, int32_t) override
    {
        codes.push_back(code);
        return true;
    }
    std::vector<int32_t> codes;
};
