// The manager's settings: devices and MIDI ports, the listener and the room,
// usage classes, voice switches, volumes and control ids, extra search paths
// and the counts of voices and channels in use.
#include <cstring>

#include "sonvik/device/DirectMusic.h"
#include "sonvik/device/Hold.h"
#include "sonvik/device/Sound3D.h"
#include "sonvik/manager/SoundManager.h"

using M = CSonvikSoundManager;

namespace {

// Setters here store a value and, where it matters, carry it to channels that already exist:
// volumes go straight to their sounds, while a moved MIDI port or hardware switched off releases
// sounds and has channels recreated. Quality and memory choices can instead run Init again. Code
// that walks the channel table takes the manager lock first, if it takes it, then the table's
// lock, then one channel's lock at a time. VisitChannels is the walk shared by volumes and counts,
// and CountChannels puts a filter on top of it. Device names, control volumes and search paths
// have locks of their own.
CMvMutex& DeviceListLock() { return _Sonvik_DeviceListLock(); }

const char* NameAt(const CLista<CStr<256>>& names, int i)
{
    if (i < 0 || i >= names.count)
        return nullptr;
    return static_cast<const char*>(names.items[i]);
}

// A longer text cut short could name another folder.
bool FitsPath(const char* path) { return path && std::strlen(path) <= 255; }

} // namespace

// --- Devices and ports -------------------------------------------------------------------

const char* M::DeviceDescription(int i)
{
    CSonvikHold hold(DeviceListLock());
    // The index must pass both the reported device count and, in NameAt, the list's own length;
    // failing either gives null.
    return i >= 0 && i < Sonvik_NDevices() ? NameAt(Sonvik_Devices(), i) : nullptr;
}

const char* M::MIDI_DeviceDescription(int i)
{
    CSonvikHold hold(DeviceListLock());
    return i >= 0 && i < Sonvik_N_MIDI_Devices() ? NameAt(Sonvik_MIDI_Devices(), i) : nullptr;
}

bool M::MIDI_DeviceIsHardware(int port)
{
    CSonvikHold hold(DeviceListLock());
    return _Sonvik_MIDI_IsHardware(port);
}

void M::MoveMIDIPort(int port, int& field)
{
    CSonvikHold hold(lock);
    TSonvikChannelTable& table = ChannelTable();
    CSonvikHold tableHold(table.lock);
    const bool changed = field != port;
    field = port;
    // Choosing the port already in use returns here, so sounds that are playing are not
    // interrupted.
    if (!changed)
        return;
    // When the new port equals device_, channels without a MIDI object are left alone; for any
    // other port no channel is skipped.
    auto skip = [&](TSoundChannel* channel) { return port == device_ && !channel->midiObject; };
    // Every affected channel lets go of its sound before the second loop recreates the first one.
    for (int i = 0; i < table.channels.count; ++i) {
        TSoundChannel* channel = table.channels.items[i];
        CSonvikHold record(channel->lock);
        if (!skip(channel))
            channel->ReleaseSound();
    }
    for (int i = 0; i < table.channels.count; ++i) {
        TSoundChannel* channel = table.channels.items[i];
        bool take = false;
        {
            CSonvikHold record(channel->lock);
            // The choice is made under the channel's lock and kept in take, because that lock is
            // let go before ReCreateChann is called.
            take = !skip(channel);
        }
        if (take)
            ReCreateChann(channel);
    }
}

bool M::SetDefaultMIDIDevice(int port)
{
    // Ports run from 0 to N_MIDI_Devices() - 1. A refused port returns false and leaves the
    // current one in place; true also covers a port that was already set.
    if (port < 0 || port >= N_MIDI_Devices())
        return false;
    MoveMIDIPort(port, defaultMIDIDevice_);
    return true;
}

bool M::SetDefaultMIDIDevice3D(int port)
{
    if (port < 0 || port >= N_MIDI_Devices() || !MIDI_DeviceSupport3D(port))
        return false;
    MoveMIDIPort(port, defaultMIDIDevice3D_);
    return true;
}

void M::SetDefaultReverbParams(const _Sonvik_TReverbParams& params)
{
    CSonvikHold hold(lock);
    defaultReverbParams = params;
}

// --- Listener and room ---------------------------------------------------------------------

void M::SetListener3D(float px, float py, float pz, float fx, float fy, float fz, float tx, float ty, float tz,
                      float vx, float vy, float vz)
{
    using L = CSonvikSound3DListener;
    // Immediate mode goes off first so that position, orientation and velocity are handed over
    // together by Update. It is not switched back on here.
    L::SetImmediate(false);
    L::SetPosition(px, py, pz);
    L::SetOrientation(fx, fy, fz, tx, ty, tz);
    L::SetVelocity(vx, vy, vz);
    L::Update();
}

// The argument is the length of one game unit in metres, so centimetres pass 0.01 and kilometres
// 1000.
void M::SetUnits(float metres) { CSonvikSound3DListener::SetUnits(metres); }
void M::SetUnits_Kilometers() { SetUnits(1000.0f); }
void M::SetUnits_Meters() { SetUnits(1.0f); }
void M::SetUnits_Centimeters() { SetUnits(0.01f); }
void M::SetUnits_Millimeters() { SetUnits(0.001f); }

bool M::EnableEAX(bool on)
{
    eaxEnabled_ = on;
    // The stored room size and four levels are applied again, so the switch reaches the current
    // room without the caller repeating them.
    SetEnvironment(environmentSize_, environmentLevels_[0], environmentLevels_[1], environmentLevels_[2],
                   environmentLevels_[3]);
    return true;
}

bool M::HaveEAX()
{
    CSonvikHold hold(lock);
    return _Sonvik_HaveEAX();
}

// --- Usage classes and voice switches ------------------------------------------------------------

void M::SetMemoryUsage(TSoundMemoryUsage memory, bool reinitialise)
{
    // Init receives the new value alongside the current settings, and the manager lock is not held
    // here during that call. Before the manager is ready, the flag has no effect and the value is
    // only stored.
    if (reinitialise && ready_) {
        Init(repoFile_, window_, device_, soundQuality, memory, repoTag_);
        return;
    }
    CSonvikHold hold(lock);
    memoryUsage = memory;
}

void M::SetSoundQuality(TSoundQuality quality, bool reinitialise)
{
    if (reinitialise && ready_) {
        Init(repoFile_, window_, device_, quality, memoryUsage, repoTag_);
        return;
    }
    soundQuality = quality;
}

void M::SetCPUsage(TSoundCPUsage usage, bool reinitialise)
{
    {
        // This lock covers only the assignment and is let go before EnableSoftware or Init can
        // run.
        CSonvikHold hold(lock);
        cpUsage = usage;
    }
    // Usage 0 keeps these defaults, quality 0 with memory 2. Usage 1 gives quality 1 with memory
    // 1, and usage 2 gives quality 2 with memory 1.
    TSoundQuality quality = 0;
    TSoundMemoryUsage memory = 2;
    switch (usage) {
    case 0:
        break;
    case 1:
    case 2:
        quality = usage;
        memory = 1;
        EnableSoftware(true, true);
        break;
    default:
        // Any other usage is replaced by 1, which also overwrites the cpUsage stored above. It
        // passes true, so a ready manager is initialised again even if the caller asked otherwise.
        SetCPUsage(1, true);
        return;
    }
    if (reinitialise && ready_) {
        Init(repoFile_, window_, device_, quality, memory, repoTag_);
        return;
    }
    CSonvikHold hold(lock);
    soundQuality = quality;
    memoryUsage = memory;
}

bool M::EnableHardware(bool on, bool recreate)
{
    CSonvikHold hold(lock);
    TSonvikChannelTable& table = ChannelTable();
    CSonvikHold tableHold(table.lock);
    const bool changed = hardwareEnabled_ != on;
    hardwareEnabled_ = on;
    // Only a real change from on to off, with recreate set, touches existing channels. Switching
    // hardware on leaves current sounds where they are.
    if (!recreate || !changed || on)
        return true;
    for (int i = 0; i < table.channels.count; ++i) {
        TSoundChannel* channel = table.channels.items[i];
        bool take = false;
        {
            CSonvikHold record(channel->lock);
            // The sound's state is read before ReleaseSound, and take carries the answer past the
            // end of the channel's lock.
            take = channel->HasSound() && channel->playable && channel->playable->UsingHardware();
            if (take)
                channel->ReleaseSound();
        }
        if (take)
            ReCreateChann(channel);
    }
    return true;
}

// --- Volumes and control ids -------------------------------------------------------------------

void M::VisitChannels(const std::function<void(TSoundChannel*)>& work)
{
    TSonvikChannelTable& table = ChannelTable();
    // The table stays locked for the whole walk and each channel is locked while work runs, so
    // work must not add or remove channels. A caller that needs the manager lock takes it before
    // this one.
    CSonvikHold tableHold(table.lock);
    for (int i = 0; i < table.channels.count; ++i) {
        TSoundChannel* channel = table.channels.items[i];
        CSonvikHold record(channel->lock);
        work(channel);
    }
}

void M::SetGlobalVolume(int volume)
{
    if (volume < 0 || volume > 100)
        return;
    CSonvikHold hold(lock);
    globalVolume_ = volume;
    VisitChannels([this](TSoundChannel* channel) {
        // Integer division drops fractions at the first step: global 55 and control 33 give 1815 /
        // 100 = 18, and a channel volume of 50 then gives 9.
        if (channel->HasSound() && channel->playable)
            channel->playable->SetVol(globalVolume_ * GetControlVolume(channel->properties.controlID) / 100 *
                                      channel->properties.volume / 100);
    });
}

int M::GetGlobalVolume()
{
    CSonvikHold hold(lock);
    return globalVolume_;
}

void M::SetControlVolume(int volume, uint32_t controlID)
{
    if (controlID == kNoControl || volume < 0 || volume > 100)
        return;
    {
        // controlLock_ is let go before the channels are visited, so this method never waits for a
        // table or channel lock while holding it.
        CSonvikHold hold(controlLock_);
        bool found = false;
        for (int i = 0; i < controlVolumes_.count && !found; ++i) {
            if (controlVolumes_.items[i].id == controlID) {
                controlVolumes_.items[i].volume = volume;
                found = true;
            }
        }
        // An id seen for the first time gets an entry; later calls update it in place, so an id
        // has one entry at most.
        if (!found)
            controlVolumes_.Add(ControlVolume{controlID, volume});
    }
    VisitChannels([&](TSoundChannel* channel) {
        if (channel->properties.controlID == controlID && channel->HasSound() && channel->playable)
            channel->playable->SetVol(globalVolume_ * volume / 100 * channel->properties.volume / 100);
    });
}

void M::SetControlID(uint32_t id)
{
    if (id != kNoControl)
        currentControlID_ = id;
}

// --- Extra search paths ----------------------------------------------------------------------------

void M::SetExtraSearchPath(const char* path)
{
    CSonvikHold hold(searchPathLock);
    extraSearchPaths.RemoveAll();
    // The list is already empty by now, so a null path or one over 255 characters leaves no extra
    // paths at all.
    if (FitsPath(path))
        extraSearchPaths.AddNew()->operator=(path);
}

void M::AddExtraSearchPath(const char* path)
{
    CSonvikHold hold(searchPathLock);
    // A path that does not fit leaves the list as it was. Duplicates are not looked for, so adding
    // a path twice stores it twice.
    if (FitsPath(path))
        extraSearchPaths.AddNew()->operator=(path);
}

void M::SetExtraSearchPaths(const CLista<CStr<256>>& paths)
{
    CSonvikHold hold(searchPathLock);
    extraSearchPaths = paths;
}

void M::ClearExtraSearchPaths()
{
    CSonvikHold hold(searchPathLock);
    extraSearchPaths.RemoveAll();
}

// --- Counts ---------------------------------------------------------------------------------------

int M::NHardwareVoicesTotal()
{
    CSonvikHold hold(lock);
    return _Sonvik_NHardwareChannels();
}

int M::N3DHardwareVoicesTotal()
{
    CSonvikHold hold(lock);
    return _Sonvik_NHardware3DChannels();
}

int M::NHardwareVoicesUsed()
{
    CSonvikHold hold(lock);
    // Usage is the total less the free voices, so 32 in total with 20 free reads as 12; the
    // channel table is not consulted.
    return _Sonvik_NHardwareChannels() - _Sonvik_NFreeHardwareChannels();
}

int M::N3DHardwareVoicesUsed()
{
    CSonvikHold hold(lock);
    return _Sonvik_NHardware3DChannels() - _Sonvik_NFreeHardware3DChannels();
}

int M::CountChannels(bool managerLock, const std::function<bool(TSoundChannel*)>& counts)
{
    CSonvikHold hold(managerLock ? &lock : nullptr);
    int n = 0;
    // HasSound and playable are tested before counts is called, which is why the filters below may
    // use playable without a null check. Each match adds 1.
    VisitChannels([&](TSoundChannel* channel) { n += channel->HasSound() && channel->playable && counts(channel); });
    return n;
}

namespace {
bool Playing(M::TSoundChannel* c) { return c->playable->IsPlaying(); }
bool Playing3D(M::TSoundChannel* c)
{
    // Using3D alone is not enough: the sound must also hand back a 3D buffer to be counted.
    if (!Playing(c) || !c->sound3D || !c->sound3D->Using3D())
        return false;
    SonvikBuffer buffer;
    c->sound3D->GetDS3DB(buffer);
    return buffer != nullptr;
}
} // namespace

int M::NChannels()
{
    CSonvikHold hold(lock);
    CSonvikHold tableHold(ChannelTable().lock);
    // Channels with no sound are included, unlike in the counts that go through CountChannels.
    return ChannelTable().channels.count;
}

int M::NPlayingChannels() { return CountChannels(false, Playing); }

int M::NPlayingStreamChannels()
{
    return CountChannels(true, [](TSoundChannel* c) { return Playing(c) && c->waveBoxObject; });
}

int M::NHardwarePlayingChannels()
{
    return CountChannels(true, [](TSoundChannel* c) { return Playing(c) && c->playable->UsingHardware(); });
}

int M::N3DPlayingChannels() { return CountChannels(true, Playing3D); }

int M::N3DHardwarePlayingChannels()
{
    return CountChannels(true, [](TSoundChannel* c) { return Playing3D(c) && c->playable->UsingHardware(); });
}

int M::N3DPlayingChannels(TSoundQuality quality)
{
    // A quality outside 0 to 2 matches nothing. Within the range only sounds outside hardware
    // count, sorted by the 3D algorithm they use.
    if (quality < 0 || quality > 2)
        return 0;
    return CountChannels(true, [quality](TSoundChannel* c) {
        return Playing3D(c) && !c->playable->UsingHardware() && c->sound3D->Algorithm3D() == quality;
    });
}
