/*
 * Keeps the process-wide sound state in one static object and builds, shares out and dismantles
 * what hangs on it. Listing the devices loads the audio system, and listing the MIDI ports creates
 * the music object; Sonvik_Init runs both, then adds device, primary buffer, listener and probe.
 * Sonvik_End undoes all of this and empties the lists, so a later listing starts afresh. New
 * buffers pass from a description built out of sample format and device capabilities to the
 * device, with several fallbacks. The ready flag gates access to the device objects.
 */
#include "sonvik/device/Device.h"

#include <atomic>
#include <cmath>

#include "sonvik/device/DeviceTables.h"

namespace audio = plat::audio;

namespace {

// names and ids run in parallel, as do midiNames and midiIds: an index into one list is valid for
// its partner, so entries must be added and removed in pairs.
struct DeviceState {
    CLista<CStr<256>> names;
    CLista<audio::Guid> ids;
    CLista<CStr<256>> midiNames;
    CLista<audio::Guid> midiIds;
    CLista<CSonvikFile> defaultDLS;
    // Read by the sound threads (the boxes' service, the loader) while the
    // game thread starts and ends the device.
    std::atomic<bool> loaded{false};
    std::atomic<bool> ready{false};
    bool comInitialised = false;
    const void* window = nullptr;
    SonvikDevice device;
    SonvikBuffer primary;
    SonvikListener listener;
    SonvikBuffer probe;
    SonvikMusic music;
};

DeviceState& State()
{
    // Built on the first call, which the language makes safe against several threads arriving at
    // once.
    static DeviceState state;
    return state;
}

// The voice manager decides where buffers live; asked again before every
// creation and play that does not defer.
bool SetVoiceManagerAutomatic()
{
    // False means there is no probe or the property was refused; buffer creation uses that answer
    // to skip one of its attempts.
    const SonvikBuffer& probe = State().probe;
    const uint32_t automatic = 1;
    return probe && probe->SetProperty(audio::kVoiceManagerSet, 0, &automatic, sizeof automatic);
}

bool ReadCaps(audio::Caps& caps)
{
    // Before ready this fails, which callers turn into a count of 0 or, in _Sonvik_PrepareDSBD,
    // into a plain software buffer without 3D.
    const DeviceState& s = State();
    return s.ready && s.device && s.device->GetCaps(caps);
}

bool CreatePrimary(DeviceState& s)
{
    audio::BufferDesc desc;
    desc.size = 20;
    desc.flags = audio::kDescPrimary | audio::kDesc3D;
    s.primary = s.device->CreateBuffer(desc);
    if (!s.primary)
        return false;
    // Rows are tried in table order until the device accepts one; a row with 0 channels ends the
    // table. If none is accepted the function still succeeds, and the primary buffer keeps the
    // format it had.
    for (const TSonvikPrimaryFormat& row : kSonvikPrimaryFormats) {
        if (row.channels == 0)
            break;
        audio::WaveFormat f;
        f.channels = static_cast<uint16_t>(row.channels);
        f.bits = static_cast<uint16_t>(row.bits);
        f.rate = static_cast<uint32_t>(row.rate);
        // For example, 16 bits and 2 channels give 16 / 8 x 2 = 4 bytes per frame, and at a rate
        // of 44100 that is 176400 bytes per second.
        f.blockAlign = static_cast<uint16_t>(row.bits / 8 * row.channels);
        f.bytesPerSecond = f.blockAlign * f.rate;
        if (s.primary->SetFormat(f))
            break;
    }
    return true;
}

// Makes a small buffer that serves as the way to the property sets. It holds one second of sound:
// 11025 mono frames of 2 bytes are 22050 bytes. If the device refuses it, the probe stays null and
// the library runs without property sets.
void CreateProbe(DeviceState& s)
{
    s.probe.reset();
    audio::WaveFormat f;
    f.channels = 1;
    f.bits = 16;
    f.rate = 11025;
    f.blockAlign = 2;
    f.bytesPerSecond = 22050;
    audio::BufferDesc desc;
    desc.size = 36;
    desc.flags = audio::kDescStatic | audio::kDesc3D | audio::kDescFrequency | audio::kDescVolume;
    desc.bytes = 22050;
    desc.format = &f;
    s.probe = s.device->CreateBuffer(desc);
    // The probe must already be stored in the state, because the voice manager call looks it up
    // there.
    if (s.probe)
        SetVoiceManagerAutomatic();
}

// True means that a hardware voice is wanted and none is free, so the caller has to refuse. A
// static wish counts even without the hardware wish: static 3D with freeHw3DStatic at 0 gives
// true. A buffer with neither wish passes whatever the counts are.
bool NeedsFreeVoice(const audio::Caps& caps, bool hardware, bool isStatic, bool is3D)
{
    if (!hardware && !isStatic)
        return false;
    uint32_t free = 0;
    if (is3D)
        free = isStatic ? caps.freeHw3DStatic : caps.freeHw3DStreaming;
    else
        free = isStatic ? caps.freeHwMixingStatic : caps.freeHwMixingStreaming;
    return free == 0;
}

} // namespace

// --- Devices and lifetime ---------------------------------------------------

const CLista<CStr<256>>& Sonvik_Devices()
{
    DeviceState& s = State();
    s.comInitialised = true;
    // The list is kept until Sonvik_End empties it, so repeated calls neither load nor enumerate
    // again.
    if (s.names.count > 0)
        return s.names;
    s.loaded = plat::audio::Load();
    std::vector<std::string> names;
    std::vector<audio::Guid> ids;
    // If loading or enumeration fails, or finds nothing, one placeholder entry stands in. The list
    // thus has at least one entry, and index 0 passes the range check in Sonvik_Init.
    if (!s.loaded || !plat::audio::Outputs(names, ids) || names.empty()) {
        names.assign(1, std::string());
        ids.assign(1, audio::Guid{});
    }
    for (size_t i = 0; i < names.size(); ++i) {
        CStr<256> name;
        name = names[i].substr(0, 255).c_str();
        s.names.Add(name);
        s.ids.Add(ids[i]);
    }
    return s.names;
}

int Sonvik_NDevices() { return Sonvik_Devices().count; }

bool Sonvik_Init(const void* window, int index)
{
    DeviceState& s = State();
    // A second call while ready succeeds without looking at the window or the index; changing the
    // device takes a Sonvik_End first.
    if (s.ready)
        return true;
    // Both lists come first: one sets loaded and gives the range for the index, the other creates
    // the music object required below. A bad index returns without teardown, so another can be
    // tried at once.
    Sonvik_Devices();
    Sonvik_MIDI_Devices();
    if (index < 0 || index >= s.names.count)
        return false;
    // Index 0 passes null in place of an id; higher indices pass the id stored beside the name.
    if (s.loaded)
        s.device = plat::audio::CreateDevice(index == 0 ? nullptr : &s.ids[index]);
    // Level 2 is asked for first and level 1 only if that is refused; with both refused the device
    // is not usable.
    const bool usable =
        s.device && (s.device->SetCooperativeLevel(window, 2) || s.device->SetCooperativeLevel(window, 1));
    if (s.device && CreatePrimary(s))
        s.listener = s.device->GetListener(*s.primary);
    // The activation hand-over through the window is not built: the music
    // object stays active.
    if (s.music && s.device)
        s.music->SetOutput(s.device);
    s.window = window;
    // Any missing piece undoes the whole start, so a failed call leaves no half-built device
    // behind.
    if (!(s.loaded && usable && s.primary && s.listener && s.music)) {
        Sonvik_End();
        return false;
    }
    // The probe is not part of the condition above: without it the library is still ready, but
    // _Sonvik_HaveEAX answers false.
    s.ready = true;
    CreateProbe(s);
    return s.ready;
}

bool Sonvik_End()
{
    DeviceState& s = State();
    // Not ready from the start, so that no sound thread takes up the device
    // while it is taken apart.
    s.ready = false;
    // Empty lists are what makes the next listing enumerate again. The default DLS files go too
    // and have to be added again after a restart.
    s.names.RemoveAll();
    s.ids.RemoveAll();
    s.defaultDLS.RemoveAll();
    s.midiNames.RemoveAll();
    s.midiIds.RemoveAll();
    s.probe.reset();
    // The music object lets go of the device before either is released, and the listener and
    // primary buffer are released before the device they came from.
    if (s.music)
        s.music->SetOutput(nullptr);
    s.music.reset();
    s.window = nullptr;
    s.listener.reset();
    s.primary.reset();
    s.device.reset();
    // False here only says that the audio system was not loaded; the state has been cleared all
    // the same.
    if (!s.loaded)
        return false;
    const bool unloaded = plat::audio::Unload();
    s.loaded = false;
    s.comInitialised = false;
    return unloaded;
}

bool Sonvik_Ready() { return State().ready; }

uint32_t _Sonvik_SpeakerSetting(int config)
{
    if (config < 0 || config >= static_cast<int>(std::size(kSonvikSpeakerSettings)))
        return 0;
    const TSonvikSpeakerSetting& row = kSonvikSpeakerSettings[config];
    // The code sits in the low bits and the arc starts at bit 16: a code of 4 with an arc of 20
    // would give 4 + 20 x 65536 = 1310724.
    return row.code | static_cast<uint32_t>(row.arcDegrees) << 16;
}

bool Sonvik_SetSpeakerConfig(int config)
{
    DeviceState& s = State();
    // The range is checked here as well, since _Sonvik_SpeakerSetting answers 0 for a bad index
    // and that would be passed to the device as a setting.
    if (!s.ready || config < 0 || config > 7)
        return false;
    return s.device->SetSpeakerConfig(_Sonvik_SpeakerSetting(config));
}

// --- Device objects ----------------------------------------------------------

bool _Sonvik_GetDirectSound(SonvikDevice& out)
{
    // Cleared first, so that a failed call leaves the caller with null and not an older device.
    out.reset();
    if (!State().ready)
        return false;
    // The caller becomes a co-owner: the device object lives until this pointer is dropped too,
    // even past Sonvik_End.
    out = State().device;
    return true;
}

bool _Sonvik_GetDirectSoundEAX(SonvikBuffer& out)
{
    out.reset();
    if (!State().ready)
        return false;
    // True only means ready. The pointer can still be null when the device refused the probe, so
    // callers must test it as well.
    out = State().probe;
    return true;
}

bool _Sonvik_Get3DSoundListener(SonvikListener& out)
{
    out.reset();
    if (!State().ready)
        return false;
    out = State().listener;
    return true;
}

bool _Sonvik_HaveEAX()
{
    const DeviceState& s = State();
    if (!s.ready || !s.probe)
        return false;
    // Both property sets must allow reading and writing; support for only one of the two counts as
    // none.
    const uint32_t both = audio::kSupportGet | audio::kSupportSet;
    return (s.probe->PropertySupport(kSonvikEaxListenerSet, 0) & both) == both &&
           (s.probe->PropertySupport(kSonvikEaxBufferSet, 0) & both) == both;
}

// --- Buffers -----------------------------------------------------------------

bool _Sonvik_PrepareDSBD(audio::BufferDesc& desc, audio::WaveFormat& format, int frames, const CSonvikSampleInfo& info,
                         bool staticWish, bool hardwareWish, bool is3D, int algorithm, bool deferred)
{
    // Only a 16-bit format of neither 1 nor 2 channels is refused here; the
    // device refuses the rest when the buffer is made.
    if (info.channels != 1 && info.channels != 2 && info.bits == 16)
        return false;
    bool hardware = false;
    bool isStatic = false;
    audio::Caps caps;
    // Wishes for hardware and static memory hold only if the device lists both the sample width
    // and the channel layout. With 24 bits width is 0, so both wishes are dropped and a software
    // buffer is described instead.
    if (ReadCaps(caps)) {
        const uint32_t width = info.bits == 8 ? audio::kCapsSecondary8Bit : info.bits == 16 ? audio::kCapsSecondary16Bit : 0;
        const uint32_t layout = info.channels == 1 ? audio::kCapsSecondaryMono : info.channels == 2 ? audio::kCapsSecondaryStereo : 0;
        const bool capable = width && layout && (caps.flags & width) && (caps.flags & layout);
        hardware = hardwareWish && capable;
        isStatic = staticWish && capable;
        if (NeedsFreeVoice(caps, hardware, isStatic, is3D))
            return false;
    } else {
        is3D = false;
    }
    // A fixed hardware placement rules out deferring the choice of voice, and the hardware wish
    // wins.
    deferred = deferred && !hardware;

    const int align = info.bits / 8 * info.channels;
    format = audio::WaveFormat{};
    format.tag = 1;
    format.channels = static_cast<uint16_t>(info.channels);
    format.rate = static_cast<uint32_t>(info.rate);
    format.blockAlign = static_cast<uint16_t>(align);
    format.bytesPerSecond = static_cast<uint32_t>(int64_t{align} * info.rate);  // rates come from files
    format.bits = static_cast<uint16_t>(info.bits);
    format.extra = 0;

    desc = audio::BufferDesc{};
    desc.size = deferred ? 36 : 20;
    // Multiplied in 64 bits so that the product cannot overflow an int; 1000 frames of 16-bit
    // stereo take 4 x 1000 = 4000 bytes.
    desc.bytes = static_cast<uint32_t>(int64_t{align} * frames);
    desc.flags = audio::kDescFrequency | audio::kDescVolume | audio::kDescCursorMode2;
    // A buffer gets either 3D control or panning, not both.
    desc.flags |= is3D ? audio::kDesc3D | audio::kDescMuteAtMax : audio::kDescPan;
    if (deferred)
        desc.flags |= audio::kDescDeferred;
    if (hardware)
        desc.flags |= audio::kDescHardware;
    if (isStatic)
        desc.flags |= audio::kDescStatic;
    // The description only points at the caller's format, so that object must live as long as the
    // description is used.
    desc.format = &format;
    // An algorithm outside 0..2 falls back to entry 1, so 5 acts like 1. Without 3D or deferral
    // the field keeps its default.
    if (deferred && is3D)
        desc.algorithm = kSonvikAlgorithms[algorithm >= 0 && algorithm <= 2 ? algorithm : 1];
    return true;
}

bool _Sonvik_CreateDirectSoundBuffer(const audio::BufferDesc& desc, SonvikBuffer& out, bool)
{
    out.reset();
    DeviceState& s = State();
    if (!s.ready)
        return false;
    // A deferred buffer gets its voice when it starts, so the voice manager is asked here only for
    // the others.
    if (!(desc.flags & audio::kDescDeferred) && s.probe)
        SetVoiceManagerAutomatic();
    out = s.device->CreateBuffer(desc);
    return out != nullptr;
}

bool _Sonvik_CreateDirectSoundBuffer(SonvikBuffer& out, int frames, const CSonvikSampleInfo& info, bool staticWish,
                                     bool hardwareWish, bool is3D, int algorithm)
{
    out.reset();
    const bool managed = SetVoiceManagerAutomatic();
    struct Attempt {
        bool deferred;
        bool isStatic;
        bool hardware;
        int algorithm;
        bool needsManager;
    };
    // Tried in order until one yields a buffer: deferred with the chosen algorithm, deferred with
    // algorithm 0, then undeferred software if the voice manager agreed. The caller's static and
    // hardware wishes count only in the last two, which are the same request made twice.
    const Attempt attempts[] = {
        {true, false, false, algorithm, false},
        {true, false, false, 0, false},
        {false, false, false, algorithm, true},
        {false, staticWish, hardwareWish, algorithm, false},
        {false, staticWish, hardwareWish, algorithm, false},
    };
    for (const Attempt& a : attempts) {
        if (a.needsManager && !managed)
            continue;
        audio::BufferDesc desc;
        audio::WaveFormat format;
        // A refused description only moves on to the next attempt, so a lack of free voices ends
        // the search only at the last entry.
        if (!_Sonvik_PrepareDSBD(desc, format, frames, info, a.isStatic, a.hardware, is3D, a.algorithm, a.deferred))
            continue;
        if (_Sonvik_CreateDirectSoundBuffer(desc, out, false))
            break;
    }
    if (!out)
        return false;
    return out->SetFrequency(static_cast<uint32_t>(info.rate));
}

bool _Sonvik_PlayDirectSoundBuffer(const SonvikBuffer& buffer, bool loop, bool hardware)
{
    if (!buffer)
        return false;
    const bool deferred = (buffer->Flags() & audio::kDescDeferred) != 0;
    if (!deferred)
        SetVoiceManagerAutomatic();
    uint32_t flags = loop ? audio::kPlayLooping : 0;
    if (deferred && hardware)
        flags |= audio::kPlayLocateInHardware;
    // If the start fails, a second try drops the hardware request, so a deferred buffer can still
    // play when no hardware voice is to be had.
    if (buffer->Play(flags))
        return true;
    return buffer->Play(loop ? audio::kPlayLooping : 0);
}

bool _Sonvik_DirectSoundBufferIsPlaying(const SonvikBuffer& buffer)
{
    if (!buffer)
        return false;
    const uint32_t status = buffer->Status();
    // Terminated overrides the playing and looping bits, so a buffer that lost its voice counts as
    // stopped.
    return (status & (audio::kStatusPlaying | audio::kStatusLooping)) && !(status & audio::kStatusTerminated);
}

bool _Sonvik_DSB_UsingHardware(const SonvikBuffer& buffer)
{
    return buffer && (buffer->Status() & audio::kStatusHardware);
}

// --- Channel counts ------------------------------------------------------------

int _Sonvik_NHardwareChannels()
{
    audio::Caps c;
    // The larger of the two counts, not their sum: 16 static and 8 streaming give 16.
    return ReadCaps(c) ? static_cast<int>(std::max(c.maxHwMixingStatic, c.maxHwMixingStreaming)) : 0;
}

int _Sonvik_NHardware3DChannels()
{
    audio::Caps c;
    return ReadCaps(c) ? static_cast<int>(std::max(c.maxHw3DStatic, c.maxHw3DStreaming)) : 0;
}

int _Sonvik_NFreeHardwareChannels()
{
    audio::Caps c;
    return ReadCaps(c) ? static_cast<int>(std::max(c.freeHwMixingStatic, c.freeHwMixingStreaming)) : 0;
}

int _Sonvik_NFreeHardware3DChannels()
{
    audio::Caps c;
    return ReadCaps(c) ? static_cast<int>(std::max(c.freeHw3DStatic, c.freeHw3DStreaming)) : 0;
}

int _Sonvik_NTotalHardwareChannels()
{
    // Here the 3D and the mixing counts are added: 32 and 64 give 96.
    const int placed = _Sonvik_NHardware3DChannels();
    return placed + _Sonvik_NHardwareChannels();
}

// --- Default DLS collections --------------------------------------------------

bool Sonvik_AddDefaultDLS(const CSonvikFile& file)
{
    CLista<CSonvikFile>& list = State().defaultDLS;
    // Success is read from the growth of the list, so an Add that stores nothing is reported as
    // false.
    const int before = list.count;
    list.Add(file);
    return list.count == before + 1;
}

void Sonvik_FreeDefaultDLS() { State().defaultDLS.RemoveAll(); }

const CLista<CSonvikFile>& Sonvik_GetDefaultDLS() { return State().defaultDLS; }

// --- Volume rule ---------------------------------------------------------------

int _Sonvik_DSVolume(int volume)
{
    // This also keeps 0 out of the division below.
    if (volume <= 0)
        return audio::kVolumeMin;
    if (volume >= 100)
        return 0;
    // Truncation comes before the factor 100, so results move in steps of 100: 50 gives -1000, 75
    // gives -4.15, cut to -4, thus -400, and 99 already gives 0.
    return 100 * static_cast<int>(-10.0 * std::log2(100.0 / volume));
}

// --- The music object ------------------------------------------------------------

const CLista<CStr<256>>& Sonvik_MIDI_Devices()
{
    DeviceState& s = State();
    s.comInitialised = true;
    if (s.midiNames.count > 0)
        return s.midiNames;
    // Created on demand, so ports can be listed before Sonvik_Init, which later connects this same
    // object to the device.
    if (!s.music)
        s.music = plat::synth::CreateMusic();
    if (!s.music)
        return s.midiNames;
    plat::synth::PortInfo port;
    for (int i = 0; s.music->EnumPort(i, port); ++i) {
        // Only output ports that are not external are listed, so a list index is not a port
        // number: if port 0 is skipped, port 1 becomes index 0.
        if (port.portClass != plat::synth::kPortClassOutput || (port.flags & plat::synth::kPortExternal))
            continue;
        CStr<256> name;
        name = port.name.substr(0, 128).c_str();
        s.midiNames.Add(name);
        s.midiIds.Add(port.id);
    }
    return s.midiNames;
}

bool _Sonvik_MIDIPortId(int index, audio::Guid& id)
{
    const DeviceState& s = State();
    // Fills the id list if it is still empty; without this call a valid index would be refused
    // before the first listing.
    Sonvik_MIDI_Devices();
    if (index < 0 || index >= s.midiIds.count)
        return false;
    id = s.midiIds.items[index];
    return true;
}

int Sonvik_N_MIDI_Devices() { return Sonvik_MIDI_Devices().count; }

bool _Sonvik_DirectMusicReady() { return State().ready && State().music; }

bool _Sonvik_GetDirectMusic(SonvikMusic& out)
{
    out.reset();
    if (!State().ready)
        return false;
    // Not null while ready, because Sonvik_Init does not succeed without a music object.
    out = State().music;
    return true;
}
