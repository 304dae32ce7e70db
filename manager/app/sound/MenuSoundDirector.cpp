/*
 * Turns queued sound events into sound-library calls on a worker thread. Posting appends an event
 * under the mutex; the worker takes the same mutex, drains the queue in order and about every five
 * seconds stops channels that have faded to nothing. Two music channels let one piece slide out
 * while the other comes in. Switches and the effects level are read when an event is handled, not
 * when it is posted. Start initialises the library before the thread and channels exist; Stop
 * joins the thread before it frees the channels and destroys the manager.
 */
#include "manager/app/sound/MenuSoundDirector.h"

#include <algorithm>

#include "platform/Time.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/gui/MainWindow.h"

namespace {

constexpr int kMemoryWhole = 2;
constexpr uint32_t kCycleMs = 50;
constexpr uint32_t kSuspendedCycleMs = 1000;
// Compared with a counter that grows by 50 or 1000 a cycle, so the sweep comes every 100 normal
// cycles or every 5 suspended ones.
constexpr int kHousekeepingPeriod = 5000;
// Fewer hardware 3D buffers than this mark a device for the lower 3D quality.
constexpr int kFullHardware3D = 24;

// The effect sounds loaded whole at start, so that a button sounds within one cycle.
constexpr uint32_t kPreparedSounds[] = {316, 312, 311, 310, 309, 307, 300, 298, 295, 299, 294,
                                        293, 292, 291, 303, 302, 306, 297, 296, 315, 305, 304,
                                        287, 290, 288, 289, 285, 286, 301, 313, 308};

// Buttons sound at level 2 or 3, Transitions at level 3 with transitionsOn set, All at level 3
// whatever transitionsOn says. Each needs soundOn as well.
enum class Gate : uint8_t { Buttons, Transitions, All };

// Events that play one sound when their gate lets them.
struct SimpleEffect {
    int32_t code;
    Gate gate;
    uint32_t sound;
};
constexpr SimpleEffect kSimpleEffects[] = {
    {25, Gate::Buttons, 294},     {29, Gate::Buttons, 294}, {26, Gate::Buttons, 293}, {30, Gate::Buttons, 293},
    {27, Gate::Buttons, 292},     {28, Gate::Buttons, 291}, {31, Gate::Buttons, 310}, {33, Gate::Buttons, 310},
    {35, Gate::Buttons, 310},     {46, Gate::Buttons, 299}, {47, Gate::Transitions, 295},
    {48, Gate::Transitions, 308}, {70, Gate::All, 313},     {73, Gate::Buttons, 297}, {74, Gate::Buttons, 296},
    {75, Gate::Buttons, 315},     {76, Gate::Buttons, 314}, {77, Gate::All, 285},     {78, Gate::All, 286},
    {79, Gate::All, 301},
};

// Events with a full sound and a plainer one for level 2.
struct LevelledEffect {
    int32_t code;
    bool needsTransitions;
    uint32_t full;
    uint32_t plain;
};
constexpr LevelledEffect kLevelledEffects[] = {
    {53, true, 306, 297},
    {54, true, 302, 296},
    {80, false, 301, 297},
};

// The four tab menus' sounds, on the tab channel.
struct TabEffect {
    int32_t code;
    uint32_t sound;
};
constexpr TabEffect kTabEffects[] = {{61, 287}, {62, 290}, {63, 288}, {64, 289}};

constexpr int kSpeakers = 9;
// In the table -1 marks an empty slot, and a gap may stand between filled columns. No speech id
// occurs twice, so SpeakerOf can give one row for an id.
constexpr int kSpeechColumns = 12;
// The staff's speech by speaker row (the sender categories) and column.
constexpr int32_t kSpeechTable[kSpeakers][kSpeechColumns] = {
    {281, 280, 279, 278, 277, 276, 275, 274, -1, -1, -1, -1},
    {273, 272, 271, 270, 269, -1, -1, -1, -1, -1, -1, -1},
    {268, 267, 266, 265, 264, 263, -1, -1, -1, -1, -1, -1},
    {262, 261, 260, 259, 258, 257, 256, 255, 254, 253, -1, -1},
    {252, 251, 250, 249, -1, 248, -1, -1, 247, -1, -1, -1},
    {246, 245, 244, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {243, 242, 241, 240, 239, 238, 237, -1, -1, -1, -1, -1},
    {236, 235, 234, 233, 232, 231, -1, -1, -1, -1, -1, -1},
    {230, 229, 228, 227, 226, 225, 224, 223, 222, 221, 220, -1},
};

constexpr uint32_t kFirstMusic = 282;
constexpr uint32_t kSecondMusic = 283;
constexpr uint32_t kJingle = 305;
constexpr uint32_t kSpeechWaitStep = 250;
// The music's fade when the game ends: short, so that leaving waits for no
// long slide.
constexpr uint32_t kExitFadeMs = 300;
// EXIT's fall of air, 0.4 s, and the output's latency: the end waits for it
// when it has just started.
constexpr uint32_t kFarewellMs = 450;

// Null while there is no main window; device probing and Init then receive that null.
const void* HostWindow()
{
    return CPxlMainWindow::pMainWnd ? CPxlMainWindow::pMainWnd->MFCWnd() : nullptr;
}

// Holds the director's mutex for a scope (it waits without time-out).
using Lock = CCriticalWatcher;

} // namespace

// ---- the base: the sound library's manager --------------------------------

bool CSoundDirector::Start(CPxlWindow*, int device, int midiDevice)
{
    // A manager that already exists is kept and initialised again rather than replaced.
    if (!library_.HaveManager())
        library_.CreateManager();
    // Read before Configure, which is passed 0 for the quality; Init below gets the value read
    // here.
    const int quality = library_.SoundQuality();
    library_.SetDefaultMIDIDevice(midiDevice);
    library_.Configure(0, kMemoryWhole, 0);
    started = library_.Init(EffectsFileName(), HostWindow(), device, quality, kMemoryWhole, kSoundRepositoryTag);
    // A virtual call: for the menu director it reaches the override, which asks only the library
    // and does not look at started.
    return IsActive();
}

void CSoundDirector::Stop()
{
    if (library_.HaveManager())
        library_.DestroyManager();
    started = false;
}

// ---- the menu sound director ------------------------------------------------

CMenuSoundDirector::CMenuSoundDirector(CMenuSoundLibrary& library) : CSoundDirector(library) {}

CMenuSoundDirector::~CMenuSoundDirector()
{
    // A director deleted without Stop must not leave its thread running.
    stopRequested_ = true;
    // The flag is set before the wake, so a worker roused from its pause finds it and leaves its
    // loop. The join must happen here, while the members the thread uses still exist; destroying a
    // joinable std::thread would end the program.
    wake_.Wake();
    if (thread_.joinable())
        thread_.join();
}

bool CMenuSoundDirector::CanPlay(int kind) const
{
    // Read once, because the options may change the level during the call. Level 3 satisfies both
    // kind 2 and kind 3, level 2 only kind 2; kind 1 ignores soundOn.
    const int32_t level = effectsLevel;
    switch (kind) {
    case 1: return level == 1;
    case 2: return (level == 2 || level == 3) && soundOn;
    case 3: return level == 3 && soundOn;
    default: return false;
    }
}

void CMenuSoundDirector::ProbeDevices()
{
    const int n = library_.NDevices();
    for (int i = 0; i < n; ++i) {
        library_.CloseDevice();
        if (!library_.OpenDevice(HostWindow(), i))
            continue;
        CSoundDeviceCaps caps = library_.OpenDeviceCaps();
        // Few hardware 3D channels: the device's buffer count alone decides.
        caps.fewHardware3D = caps.hardware3DChannels < kFullHardware3D ? 1 : 0;
        deviceCaps.push_back(caps);
        library_.CloseDevice();
    }
    // The list is all or nothing, because its positions stand for device numbers. If device 1 of 3
    // failed to open, the entry of device 2 would sit at position 1, so the whole list is dropped
    // and a later Start probes again.
    if (static_cast<int>(deviceCaps.size()) < n)
        deviceCaps.clear();
}

bool CMenuSoundDirector::Start(CPxlWindow* newOwner, int newDevice, int newMidiDevice)
{
    // -1 keeps the device chosen before.
    if (newDevice != -1)
        device = newDevice;
    if (newMidiDevice == -1)
        midiDevice = -1;
    // Probing opens and closes devices, so it is done only while the library is not active, and
    // only until it has given a full list.
    if (deviceCaps.empty()) {
        if (IsActive())
            return false;
        ProbeDevices();
    }
    if (!CSoundDirector::Start(newOwner, device, midiDevice))
        return IsActive();
    owner = newOwner;
    if (library_.Ready())
        library_.SetReverb(0.0f, -5.0f, 4356.0f, 0.001f);
    // A second Start keeps the running thread and its channels: assigning a new thread over a
    // joinable one would end the program.
    if (library_.Ready() && !thread_.joinable())
        StartThreadAndChannels();
    return IsActive();
}

void CMenuSoundDirector::StartThreadAndChannels()
{
    // Held to the end of the method. The thread starts before the channels are allocated, but its
    // first cycle waits for this mutex and so finds all channel ids set.
    Lock lock(mutex);
    // The device the library really uses replaces the one asked for, so a Restart asks for that
    // one.
    device = library_.DeviceInUse();
    midiDevice = library_.MIDIDeviceInUse();
    library_.SetSearchPath(PxlAltPath());
    // Both leftovers of an earlier Stop are cleared before the thread starts; with the flag still
    // set the new thread would skip its loop at once.
    stopRequested_ = false;
    wake_.Reset();
    thread_ = std::thread([this] { ThreadProc(); });
    spareChannel = library_.ChannelAlloc();
    musicChannel[0] = library_.ChannelAlloc();
    musicChannel[1] = library_.ChannelAlloc();
    tabChannel = library_.ChannelAlloc();
    speechChannel = library_.ChannelAlloc();
    // The key filled in here is the one Stop hands back to PopPrepared.
    library_.PushPrepared(preparedKey_);
    for (uint32_t sound : kPreparedSounds)
        library_.Prepare(MakeSoundKey(sound));
    restartPending = false;
}

void CMenuSoundDirector::Stop()
{
    if (library_.HaveManager()) {
        // What was posted last (EXIT's farewell) is played before the end.
        for (int cycles = 0; thread_.joinable() && cycles < 3 && EventsWaiting(); ++cycles)
            plat::Sleep(kCycleMs);
        {
            // This scope must close before the join below: the worker takes the mutex in its
            // cycle, and joining while holding it would block both threads for ever.
            Lock lock(mutex);
            for (uint32_t channel : musicChannel)
                Fade(channel, kExitFadeMs);
            // The music slides out, and a farewell just begun plays out, before
            // the thread ends; the wait is bounded so that a slide that never
            // finishes cannot hold the shutdown.
            const uint32_t start = plat::TimeGetTime();
            auto sliding = [this](uint32_t c) {
                return library_.ChannelPlaying(c) && !library_.SlideFinished(c);
            };
            // The unsigned difference stays right when the millisecond clock wraps round to zero.
            auto farewell = [this] { return farewell_ && plat::TimeGetTime() - farewellAt_ < kFarewellMs; };
            while ((sliding(musicChannel[0]) || sliding(musicChannel[1]) || farewell()) &&
                   plat::TimeGetTime() - start < std::max(kExitFadeMs + kCycleMs, kFarewellMs))
                plat::Sleep(10);
            farewell_ = false;
        }
        stopRequested_ = true;
        wake_.Wake();
        if (thread_.joinable())
            thread_.join();
        // Freed only after the join, since the thread still reads these channels in its closing
        // passes. The ids then go back to kNoSoundChannel, which Fade and Speech check before they
        // touch a channel.
        library_.ChannelFree(speechChannel);
        library_.ChannelFree(tabChannel);
        library_.ChannelFree(spareChannel);
        library_.ChannelFree(musicChannel[0]);
        library_.ChannelFree(musicChannel[1]);
        speechChannel = tabChannel = spareChannel = musicChannel[0] = musicChannel[1] = kNoSoundChannel;
        library_.PopPrepared(preparedKey_);
        // Without an owner, Restart does nothing until the next successful Start.
        owner = nullptr;
    }
    CSoundDirector::Stop();
}

void CMenuSoundDirector::Restart()
{
    if (IsActive() && restartPending && owner)
        Start(owner, device, midiDevice);
}

bool CMenuSoundDirector::PlayEffect(int32_t code, int32_t p1, int32_t p2, int32_t p3)
{
    // Events posted while the library is not ready are dropped, not kept for later.
    if (!IsActive())
        return false;
    Lock lock(mutex);
    queue_.push_back({code, p1, p2, p3});
    return true;
}

void CMenuSoundDirector::Post(int32_t code) { PlayEffect(code); }

bool CMenuSoundDirector::EventsWaiting()
{
    Lock lock(mutex);
    return !queue_.empty();
}

int CMenuSoundDirector::SpeakerOf(uint32_t speechId)
{
    for (int row = 0; row < kSpeakers; ++row)
        for (const int32_t id : kSpeechTable[row])
            if (id >= 0 && static_cast<uint32_t>(id) == speechId)
                return row;
    return -1;
}

void CMenuSoundDirector::OnScreenChange(uint32_t screenId)
{
    if (!IsActive())
        return;
    if (screenId == 20030) {
        if (CPxlMainWindow::pMainWnd)
            CPxlMainWindow::pMainWnd->SetOpenMode(4);
        // The order counts: 49 clears the first music channel and may start the jingle there, then
        // 51 queues the music behind it.
        Post(49);
        Post(51);
    } else if ((screenId >= 970 && screenId <= 976) || screenId == 984) {
        Post(52);
    } else {
        Post(48);
    }
}

void CMenuSoundDirector::SetSoundOn(bool on)
{
    // Holds up the calling thread for half a second, before the mutex is taken.
    plat::Sleep(500);
    bool music, speech;
    {
        Lock lock(mutex);
        music = musicOn;
        speech = speechOn;
        soundOn = on;
    }
    // The same values are set again so that the new soundOn takes effect: with music on and sound
    // just switched off, this call fades the music out. The mutex is released first because both
    // setters take it themselves.
    SetMusicOn(music);
    SetSpeechOn(speech);
}

void CMenuSoundDirector::SetMusicOn(bool on)
{
    // The worker changes the music mode and the playlist: both are read under
    // the mutex.
    int32_t mode = 0;
    bool listed = false;
    {
        Lock lock(mutex);
        mode = musicMode;
        listed = !playlist.empty();
        musicOn = on;
        // The mode is also the index of the channel in use. The channel is stopped so that the
        // event posted below starts its music afresh: in mode 1 that is event 52, handled by
        // SecondMusic.
        if (IsActive() && on && soundOn && (mode == 0 || mode == 1))
            library_.Stop(musicChannel[mode]);
    }
    // An empty playlist means that no music has been asked for yet, so there is nothing to bring
    // back.
    if (on && soundOn && listed)
        Post(mode == 0 ? 51 : 52);
    Lock lock(mutex);
    // Read again, because the worker may have changed the music while the mutex was free.
    mode = musicMode;
    if (IsActive() && (!on || !soundOn) && (mode == 0 || mode == 1))
        Fade(musicChannel[mode], 1000);
}

void CMenuSoundDirector::SetSpeechOn(bool on)
{
    Lock lock(mutex);
    speechOn = on;
    // Switching speech on restarts nothing; it only lets later speech events through.
    if (!on || !soundOn)
        Fade(speechChannel, 1500);
}

void CMenuSoundDirector::SetVolume(int volume, uint32_t control)
{
    if (!IsActive())
        return;
    Lock lock(mutex);
    library_.SetControlVolume(volume, control);
}

int CMenuSoundDirector::GetVolume(uint32_t control)
{
    if (!IsActive())
        return 100;
    Lock lock(mutex);
    return library_.GetControlVolume(control);
}

// ---- the worker ---------------------------------------------------------------

void CMenuSoundDirector::ThreadProc()
{
    // Starting at the full period makes the first working cycle do a sweep.
    int housekeeping = kHousekeepingPeriod;
    bool suspended = false;
    while (!stopRequested_) {
        const uint32_t t0 = plat::TimeGetTime();
        RunCycle(suspended, housekeeping);
        if (!suspended && IsActive()) {
            const uint32_t elapsed = plat::TimeGetTime() - t0;
            // Time spent on the events comes off the pause: a cycle of 20 ms is followed by 30 ms,
            // and one that waited for a speech fade by none.
            wake_.Sleep(elapsed > kCycleMs ? 0 : kCycleMs - elapsed);
        } else {
            // Posting does not wake the worker, so while suspended an event, even the one that
            // lifts the suspension, can wait up to a second.
            wake_.Sleep(kSuspendedCycleMs);
        }
    }
    // The faded channels are stopped; the pass repeats while none has faded
    // yet, a bounded number of times.
    auto silent = [this](uint32_t c) {
        int v = 0;
        // An unreadable volume counts as silent, so a missing channel cannot keep the thread here.
        // Forty passes of 50 ms limit the whole wait to about two seconds.
        return !library_.ChannelVolume(c, v) || v == 0;
    };
    for (int pass = 0; pass < 40; ++pass) {
        StopSilentChannels();
        if (silent(musicChannel[0]) || silent(musicChannel[1]) || silent(speechChannel))
            break;
        plat::Sleep(kCycleMs);
    }
}


void CMenuSoundDirector::RunCycle(bool& suspended, int& housekeeping)
{
    Lock lock(mutex);
    // The queue is left as it is, so its events are handled once the library is ready.
    if (!library_.HaveManager() || !library_.Ready())
        return;
    library_.PauseOperation();
    while (!queue_.empty()) {
        const Event e = queue_.front();
        HandleEvent(e, suspended);
        queue_.erase(queue_.begin());
    }
    // Adds the nominal length of the pause that follows, so the period stays near five seconds in
    // both states.
    housekeeping += suspended ? 1000 : 50;
    if (housekeeping >= kHousekeepingPeriod) {
        housekeeping = 0;
        StopSilentChannels();
    }
    library_.UnpauseOperation();
}

// Completes a fade: Fade only slides the volume to 0 and leaves the channel playing, and this
// stops it. The tab channel is not looked at because it is cut, never faded.
void CMenuSoundDirector::StopSilentChannels()
{
    for (uint32_t channel : {musicChannel[0], musicChannel[1], speechChannel}) {
        int volume = 0;
        if (library_.ChannelVolume(channel, volume) && volume == 0)
            library_.Stop(channel);
    }
}

void CMenuSoundDirector::PlayOn(uint32_t sound, uint32_t channel, bool loop)
{
    library_.Play(MakeSoundKey(sound), channel, loop, kRepositoryControl);
}

void CMenuSoundDirector::Fade(uint32_t channel, uint32_t ms)
{
    int volume = 0;
    // The volume is read only to learn whether the channel has properties to slide; its value is
    // not used.
    if (channel != kNoSoundChannel && library_.ChannelVolume(channel, volume))
        library_.SlideChannelVolume(channel, 0, ms);
}

void CMenuSoundDirector::FadeIfPlaying(uint32_t channel, uint32_t ms)
{
    if (library_.ChannelPlaying(channel))
        Fade(channel, ms);
}

void CMenuSoundDirector::SlideToSourceVolume(uint32_t channel, uint32_t sound, uint32_t ms)
{
    // The level to slide to when the lookup leaves the variable untouched.
    int volume = 100;
    library_.SourceVolume(MakeSoundKey(sound), volume);
    library_.SlideChannelVolume(channel, volume, ms);
}

void CMenuSoundDirector::WaitSpeechFade()
{
    if (!library_.ChannelPlaying(speechChannel))
        return;
    Fade(speechChannel, 750);
    // Bounded by the slide time: a slide that never reports its end must not
    // hold the worker (and every caller waiting on the mutex) for ever.
    for (uint32_t waited = 0; !library_.SlideFinished(speechChannel) && waited <= 750; waited += kSpeechWaitStep)
        plat::Sleep(kSpeechWaitStep);
}

void CMenuSoundDirector::HandleEvent(const Event& e, bool& suspended)
{
    // Taken once per event, so one event is judged by one state of the switches. The tables are
    // searched before the switch below, and a code found in none of them is ignored.
    const bool l2 = CanPlay(2), l3 = CanPlay(3), t = transitionsOn;
    for (const SimpleEffect& s : kSimpleEffects) {
        if (s.code != e.code)
            continue;
        const bool on = s.gate == Gate::Buttons ? l2 : s.gate == Gate::All ? l3 : (l3 && t);
        if (on)
            PlayOn(s.sound, kNoSoundChannel);
        return;
    }
    for (const LevelledEffect& s : kLevelledEffects) {
        if (s.code != e.code)
            continue;
        if (l3 && (t || !s.needsTransitions))
            PlayOn(s.full, kNoSoundChannel);
        else if (l2)
            PlayOn(s.plain, kNoSoundChannel);
        return;
    }
    for (const TabEffect& s : kTabEffects) {
        if (s.code != e.code)
            continue;
        if (l3) {
            // Cuts the previous tab sound, so quick changes of tab do not pile up.
            library_.Stop(tabChannel);
            PlayOn(s.sound, tabChannel);
        }
        return;
    }
    switch (e.code) {
    case 49:
        library_.Stop(musicChannel[0]);
        if (l3 && t)
            PlayOn(kJingle, musicChannel[0]);
        break;
    case 50:
        if (l3 && t) {
            PlayOn(304, kNoSoundChannel);
            // Stored before the flag, so that whoever sees the flag finds the matching time.
            farewellAt_ = plat::TimeGetTime();
            farewell_ = true;
        }
        if (library_.ChannelPlaying(musicChannel[0]))
            Fade(musicChannel[0], 4000);
        break;
    case 51: FirstMusic(); break;
    case 52: SecondMusic(); break;
    case 55:
    case 58:
        FadeIfPlaying(musicChannel[0], 2000);
        FadeIfPlaying(musicChannel[1], 2000);
        // Slows the worker to one cycle a second. Event 56 lifts this and starts the playlist
        // again; event 57 lifts it without touching the music.
        suspended = true;
        break;
    case 56:
        if (musicOn && soundOn) {
            if (library_.ChannelPlaying(musicChannel[1]))
                library_.Stop(musicChannel[1]);
            library_.PlayList(playlist, musicChannel[1], true, true, kRepositoryControl);
            SlideToSourceVolume(musicChannel[1], kSecondMusic, 2000);
        }
        suspended = false;
        break;
    case 57: suspended = false; break;
    case 59: marker = true; break;
    case 60: marker = false; break;
    case 71: Speech(e.p1, e.p2, e.p3); break;
    case 72:
        library_.UnpauseOperation();
        WaitSpeechFade();
        break;
    default: break;
    }
}

void CMenuSoundDirector::FirstMusic()
{
    FadeIfPlaying(musicChannel[1], 2000);
    FadeIfPlaying(speechChannel, 2000);
    if (library_.ChannelPlaying(musicChannel[0])) {
        // A jingle at full volume keeps playing; the music queues behind it.
        int volume = 0, jingle = 0;
        // A channel below the jingle's own volume is taken to be fading, say at 40 against 90, and
        // is stopped so the new music does not wait behind it. If either volume cannot be read,
        // the channel plays on.
        if (library_.ChannelVolume(musicChannel[0], volume) && library_.SourceVolume(MakeSoundKey(kJingle), jingle) &&
            volume < jingle)
            library_.Stop(musicChannel[0]);
    }
    // List and mode are recorded even with the music off; SetMusicOn uses them later to choose
    // which music to start. SecondMusic does the same.
    playlist.assign(1, MakeSoundKey(kFirstMusic));
    musicMode = 0;
    if (musicOn && soundOn) {
        library_.PlayList(playlist, musicChannel[0], true, false, kRepositoryControl);
        SlideToSourceVolume(musicChannel[0], kFirstMusic, 2000);
    }
}

void CMenuSoundDirector::SecondMusic()
{
    // Stopped at once so the piece begins anew, while the first channel slides out beneath it for
    // two seconds.
    library_.Stop(musicChannel[1]);
    FadeIfPlaying(musicChannel[0], 2000);
    playlist.assign(1, MakeSoundKey(kSecondMusic));
    musicMode = 1;
    if (musicOn && soundOn) {
        library_.PlayList(playlist, musicChannel[1], true, true, kRepositoryControl);
        SlideToSourceVolume(musicChannel[1], kSecondMusic, 2000);
    }
}

void CMenuSoundDirector::Speech(int32_t row, int32_t index, int32_t column)
{
    if (!speechOn || !soundOn || speechChannel == kNoSoundChannel)
        return;
    row = std::clamp(row, 0, kSpeakers - 1);
    for (int k = 0; k <= 12; ++k) {
        // Columns count from 1. The first try is the requested column, the following ones run
        // through the row from the left. In row 4, column 6 gives 248; column 5 is empty, so the
        // search goes on with column 1 and 252. A column of 0 or -1 is clamped to the first.
        const int col = std::clamp((k == 0 ? column : k) - 1, 0, kSpeechColumns - 1);
        const int32_t id = kSpeechTable[row][col];
        // The pause set by RunCycle is lifted while the old speech slides out, and set again
        // before the channel is stopped and reused. The old speech therefore ends even if no
        // column yields a new one.
        library_.UnpauseOperation();
        WaitSpeechFade();
        library_.PauseOperation();
        library_.Stop(speechChannel);
        if (library_.ChannelPlaying(speechChannel) || id == -1)
            continue;
        // An index of -1 becomes 65535 in the cast, which the key reads as any.
        const SoundKey key = MakeSoundKey(static_cast<uint32_t>(id), static_cast<uint16_t>(index));
        if (!library_.HaveSource(key))
            continue;
        library_.Play(key, speechChannel, false, kRepositoryControl);
        return;
    }
}
