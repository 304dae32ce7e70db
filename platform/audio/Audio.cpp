/*
 * Provides sound devices, buffers and a 3D listener on top of a mixer and an interchangeable
 * output system. Load starts the chosen system, CreateDevice opens an output with its mixer, and
 * the device then creates buffers. A primary buffer has no voice and stands for the output; a
 * secondary one holds a voice that is also listed in the mixer. Buffers, listener and device share
 * ownership of the mixer, whose lock guards the voices' changing state, the listener settings and
 * the hardware slot counts.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/Mixer.h"

namespace plat::audio {
namespace {

using Hold = std::lock_guard<std::mutex>;

// The choice of system is fixed while gLoaded is true, so Unload reaches the same system that Load
// started.
bool gSdl = false;
bool gLoaded = false;
std::string gProblem;

// Falls back to the headless system when SDL was not chosen or SdlSystem gives none.
System& Current()
{
    System* sdl = gSdl ? SdlSystem() : nullptr;
    return sdl ? *sdl : HeadlessSystem();
}

// Accepts plain PCM (tag 1), mono or stereo, 8 or 16 bits, with a rate in range and a block size
// that agrees with the rest: 16-bit stereo must state 4. Callers can therefore divide by
// blockAlign without a zero check.
bool UsableFormat(const WaveFormat* f)
{
    return f && f->tag == 1 && (f->channels == 1 || f->channels == 2) && (f->bits == 8 || f->bits == 16) &&
           f->rate >= kFrequencyMin && f->rate <= kFrequencyMax && f->blockAlign == f->channels * (f->bits / 8);
}

} // namespace

// --- Buffer ------------------------------------------------------------------

Buffer::Buffer(std::shared_ptr<Mixer> mixer, std::shared_ptr<Voice> voice, bool primary, uint32_t flags)
    : mixer_(std::move(mixer)), voice_(std::move(voice)), primary_(primary), flags_(flags)
{
}

// Takes the voice out of the mixer's list and returns its hardware slot, both under one lock. The
// mixer's list holds a shared pointer of its own, so without the removal the voice would outlive
// its buffer.
Buffer::~Buffer()
{
    if (!voice_)
        return;
    Hold hold(mixer_->lock);
    auto& all = mixer_->voices;
    all.erase(std::remove(all.begin(), all.end(), voice_), all.end());
    if (voice_->hardwarePool >= 0)
        --mixer_->hardwareUsed[voice_->hardwarePool];
}

// Needs no lock: has3D is set before the voice joins the mixer and is not changed in this code
// afterwards.
bool Buffer::Has3D() const { return voice_ && voice_->has3D; }

uint32_t Buffer::Bytes() const
{
    if (!voice_)
        return 0;
    Hold hold(mixer_->lock);
    return static_cast<uint32_t>(voice_->samples->size());
}

// For a secondary buffer the rate is the current playback frequency, so it follows SetFrequency. A
// primary one reports 16-bit stereo at the mixer's output rate.
WaveFormat Buffer::Format() const
{
    WaveFormat f;
    Hold hold(mixer_->lock);
    if (voice_) {
        f.channels = voice_->channels;
        f.bits = voice_->bits;
        f.rate = voice_->frequency;
    } else {
        f.channels = 2;
        f.bits = 16;
        f.rate = mixer_->OutputRate();
    }
    f.blockAlign = static_cast<uint16_t>(f.channels * f.bits / 8);
    f.bytesPerSecond = f.rate * f.blockAlign;
    return f;
}

// Hands out a staging copy instead of the samples themselves, so the mixer's lock need not stay
// held while the caller writes; nothing is heard until Unlock copies it back. The range wraps at
// the end of the buffer: with 100 bytes, offset 80 and length 50, first covers bytes 80-99 and
// second covers bytes 0-29.
bool Buffer::Lock(uint32_t offset, uint32_t bytes, uint8_t*& first, uint32_t& firstBytes, uint8_t*& second,
                  uint32_t& secondBytes)
{
    first = second = nullptr;
    firstBytes = secondBytes = 0;
    if (!voice_)
        return false;
    Hold hold(mixer_->lock);
    const auto& data = *voice_->samples;
    const uint32_t size = static_cast<uint32_t>(data.size());
    if (offset >= size || bytes == 0)
        return false;
    // A longer request is cut to one full turn, so the two parts cannot overlap.
    bytes = std::min(bytes, size);
    lockOffset_ = offset;
    staging_.resize(bytes);
    firstBytes = std::min(bytes, size - offset);
    secondBytes = bytes - firstBytes;
    std::memcpy(staging_.data(), data.data() + offset, firstBytes);
    std::memcpy(staging_.data() + firstBytes, data.data(), secondBytes);
    // Both parts lie back to back in staging_, so the pointers hold only until the next Lock or
    // Unlock on this buffer.
    first = staging_.data();
    second = secondBytes ? staging_.data() + firstBytes : nullptr;
    return true;
}

// Copies back only as many bytes as the caller says it wrote, each count capped at the size of its
// part. first must be the pointer that Lock returned.
bool Buffer::Unlock(uint8_t* first, uint32_t firstWritten, uint8_t* second, uint32_t secondWritten)
{
    if (!voice_ || staging_.empty() || first != staging_.data())
        return false;
    Hold hold(mixer_->lock);
    auto& data = *voice_->samples;
    const uint32_t size = static_cast<uint32_t>(data.size());
    // Works out the same split as Lock from the stored offset and the staging size.
    const uint32_t firstBytes = std::min<uint32_t>(static_cast<uint32_t>(staging_.size()), size - lockOffset_);
    std::memcpy(data.data() + lockOffset_, staging_.data(), std::min(firstWritten, firstBytes));
    // When nothing wrapped, Lock gave a null second, which does not match here, so the copy to the
    // start is skipped.
    if (second == staging_.data() + firstBytes)
        std::memcpy(data.data(), second,
                    std::min<uint32_t>(secondWritten, static_cast<uint32_t>(staging_.size()) - firstBytes));
    // An empty staging area marks the buffer as unlocked; a second Unlock then returns false.
    staging_.clear();
    return true;
}

// Only a primary buffer can change the output, and only while a device is attached and its backend
// accepts the format. The sample rate alone is passed on to the mixer.
bool Buffer::SetFormat(const WaveFormat& format)
{
    if (!primary_ || !UsableFormat(&format))
        return false;
    Hold hold(mixer_->lock);
    if (!mixer_->output || !mixer_->output->Accepts(format))
        return false;
    mixer_->SetOutputRate(format.rate);
    return true;
}

// Continues from the current position; rewinding is up to SetPlayCursor. Calling it on a playing
// voice updates the looping flag.
bool Buffer::Play(uint32_t flags)
{
    if (!voice_)
        return false;
    Hold hold(mixer_->lock);
    voice_->playing = true;
    voice_->looping = (flags & kPlayLooping) != 0;
    if (flags & kPlayLocateInHardware)
        mixer_->Place(*voice_);
    return true;
}

// Keeps the position, so a later Play resumes there. A primary buffer reports success, but there
// is no voice to stop.
bool Buffer::Stop()
{
    if (!voice_)
        return primary_;
    Hold hold(mixer_->lock);
    voice_->playing = false;
    mixer_->Unplace(*voice_);
    return true;
}

// A primary buffer counts as playing and looping at all times. For a voice, the looping bit
// appears only together with the playing bit.
uint32_t Buffer::Status() const
{
    if (!voice_)
        return kStatusPlaying | kStatusLooping;
    Hold hold(mixer_->lock);
    uint32_t status = 0;
    if (voice_->playing)
        status |= voice_->looping ? kStatusPlaying | kStatusLooping : kStatusPlaying;
    if (voice_->hardwarePool >= 0)
        status |= kStatusHardware;
    return status;
}

// The upper 32 bits of position count whole frames and the lower 32 hold the fraction between two
// frames, so the result falls on a frame boundary.
uint32_t Buffer::PlayCursor() const
{
    if (!voice_)
        return 0;
    Hold hold(mixer_->lock);
    return static_cast<uint32_t>(voice_->position >> 32) * voice_->BlockAlign();
}

bool Buffer::SetPlayCursor(uint32_t byte)
{
    if (!voice_)
        return false;
    Hold hold(mixer_->lock);
    if (byte >= voice_->samples->size())
        return false;
    // Rounds down to a whole frame and clears the fraction: with 4-byte frames, byte 10 becomes
    // frame 2, which PlayCursor reports as 8.
    voice_->position = static_cast<uint64_t>(byte / voice_->BlockAlign()) << 32;
    return true;
}

// Works only on a buffer created with kDescFrequency; SetVolume and SetPan ask for their own flags
// in the same way. Out-of-range values are refused, not clamped.
bool Buffer::SetFrequency(uint32_t hz)
{
    if (!voice_ || !(flags_ & kDescFrequency) || hz < kFrequencyMin || hz > kFrequencyMax)
        return false;
    Hold hold(mixer_->lock);
    voice_->frequency = hz;
    return true;
}

uint32_t Buffer::Frequency() const
{
    if (!voice_)
        return 0;
    Hold hold(mixer_->lock);
    return voice_->frequency;
}

// The new source replaces the old one, and sourceAhead restarts at 0 because its count belonged to
// the previous source.
bool Buffer::SetSource(Source source)
{
    if (!voice_ || primary_)
        return false;
    Hold hold(mixer_->lock);
    voice_->source = std::move(source);
    voice_->sourceAhead = 0;
    return true;
}

bool Buffer::SetVolume(int32_t volume)
{
    if (!voice_ || !(flags_ & kDescVolume) || volume < kVolumeMin || volume > 0)
        return false;
    Hold hold(mixer_->lock);
    voice_->volume = volume;
    return true;
}

int32_t Buffer::Volume() const
{
    if (!voice_)
        return 0;
    Hold hold(mixer_->lock);
    return voice_->volume;
}

bool Buffer::SetPan(int32_t pan)
{
    if (!voice_ || !(flags_ & kDescPan) || pan < kPanLeft || pan > kPanRight)
        return false;
    Hold hold(mixer_->lock);
    voice_->pan = pan;
    return true;
}

int32_t Buffer::Pan() const
{
    if (!voice_)
        return 0;
    Hold hold(mixer_->lock);
    return voice_->pan;
}

bool Buffer::Get3D(Buffer3DParams& params) const
{
    if (!Has3D())
        return false;
    Hold hold(mixer_->lock);
    params = voice_->params3D;
    return true;
}

// Checks every limit before taking the lock, so a refused set leaves the earlier parameters whole.
bool Buffer::Set3D(const Buffer3DParams& p)
{
    if (!Has3D() || p.minDistance <= 0.0f || p.maxDistance <= 0.0f || p.insideConeAngle > 360 ||
        p.outsideConeAngle > 360 || p.coneOutsideVolume < kVolumeMin || p.coneOutsideVolume > 0 || p.mode > 2)
        return false;
    Hold hold(mixer_->lock);
    voice_->params3D = p;
    return true;
}

// Only property 0 of the voice manager set is known; SetProperty and GetProperty use this test as
// their gate.
uint32_t Buffer::PropertySupport(const Guid& set, uint32_t id) const
{
    return set == kVoiceManagerSet && id == 0 ? kSupportGet | kSupportSet : 0;
}

bool Buffer::SetProperty(const Guid& set, uint32_t id, const void* data, uint32_t bytes)
{
    if (!voice_ || !PropertySupport(set, id) || !data || bytes < 4)
        return false;
    Hold hold(mixer_->lock);
    // The caller's pointer is untyped and may be unaligned, hence memcpy of four bytes.
    std::memcpy(&voice_->voiceManagerMode, data, 4);
    return true;
}

bool Buffer::GetProperty(const Guid& set, uint32_t id, void* data, uint32_t bytes, uint32_t& returned) const
{
    // Cleared first, so a failed call reports no bytes.
    returned = 0;
    if (!voice_ || !PropertySupport(set, id) || !data || bytes < 4)
        return false;
    Hold hold(mixer_->lock);
    std::memcpy(data, &voice_->voiceManagerMode, 4);
    returned = 4;
    return true;
}

// --- Listener ----------------------------------------------------------------

bool Listener::Get(ListenerParams& params) const
{
    Hold hold(mixer_->lock);
    params = mixer_->listener;
    return true;
}

// The shared path of the setters. Each change goes into pending, and an immediate one then copies
// all of pending to the live listener. It therefore also commits earlier deferred changes: a
// deferred SetPosition followed by an immediate SetVelocity puts both into effect.
template <class F>
bool Listener::Change(F&& change, bool deferred)
{
    Hold hold(mixer_->lock);
    change(mixer_->pending);
    if (!deferred)
        mixer_->listener = mixer_->pending;
    return true;
}

bool Listener::Set(const ListenerParams& params, bool deferred)
{
    return Change([&](ListenerParams& l) { l = params; }, deferred);
}
bool Listener::SetPosition(const Vec3& p, bool deferred)
{
    return Change([&](ListenerParams& l) { l.position = p; }, deferred);
}
bool Listener::SetVelocity(const Vec3& v, bool deferred)
{
    return Change([&](ListenerParams& l) { l.velocity = v; }, deferred);
}
bool Listener::SetOrientation(const Vec3& front, const Vec3& top, bool deferred)
{
    return Change(
        [&](ListenerParams& l) {
            l.front = front;
            l.top = top;
        },
        deferred);
}
bool Listener::SetDopplerFactor(float f, bool deferred)
{
    return Change([&](ListenerParams& l) { l.dopplerFactor = f; }, deferred);
}
bool Listener::SetRolloffFactor(float f, bool deferred)
{
    return Change([&](ListenerParams& l) { l.rolloffFactor = f; }, deferred);
}
bool Listener::SetDistanceFactor(float f, bool deferred)
{
    return Change([&](ListenerParams& l) { l.distanceFactor = f; }, deferred);
}
// Applies the collected changes in one step under the lock, so a reader holding the lock sees all
// of them or none.
bool Listener::CommitDeferred()
{
    Hold hold(mixer_->lock);
    mixer_->listener = mixer_->pending;
    return true;
}

// --- Device ------------------------------------------------------------------

Device::Device(std::shared_ptr<Mixer> mixer, std::unique_ptr<Backend> output)
    : mixer_(std::move(mixer)), output_(std::move(output))
{
    // The mixer gets a plain pointer; the device keeps ownership of the backend and must clear
    // that pointer before destroying it.
    Hold hold(mixer_->lock);
    mixer_->output = output_.get();
}

// The output stops first, so no mix runs on a half-closed device.
Device::~Device()
{
    {
        // Buffers can outlive the device because they share the mixer; SetFormat on one then finds
        // no output and fails. The lock is released before the backend is destroyed, so its
        // destructor does not run with the lock held here.
        Hold hold(mixer_->lock);
        mixer_->output = nullptr;
    }
    output_.reset();
}

bool Device::SetCooperativeLevel(const void*, uint32_t level)
{
    if (level < 1 || level > 3)
        return false;
    level_ = level;
    return true;
}

bool Device::SetSpeakerConfig(uint32_t config)
{
    speakers_ = config;
    return true;
}

// Pool 0 holds the plain hardware slots and pool 1 the 3D ones. Static and streaming figures
// repeat the same pool, so they must not be added together.
bool Device::GetCaps(Caps& caps) const
{
    Hold hold(mixer_->lock);
    caps = Caps{};
    const uint32_t plain = mixer_->hardwareTotal[0];
    const uint32_t placed = mixer_->hardwareTotal[1];
    if (plain + placed > 0)
        caps.flags = kCapsSecondaryMono | kCapsSecondaryStereo | kCapsSecondary8Bit | kCapsSecondary16Bit;
    caps.maxHwMixingStatic = caps.maxHwMixingStreaming = plain;
    caps.freeHwMixingStatic = caps.freeHwMixingStreaming = plain - mixer_->hardwareUsed[0];
    caps.maxHw3DStatic = caps.maxHw3DStreaming = placed;
    caps.freeHw3DStatic = caps.freeHw3DStreaming = placed - mixer_->hardwareUsed[1];
    return true;
}

// Returns null for a description it cannot honour. A primary buffer must come without size and
// format, since it has no samples of its own.
std::shared_ptr<Buffer> Device::CreateBuffer(const BufferDesc& desc)
{
    if (desc.size != 20 && desc.size != 36)
        return nullptr;
    if (desc.flags & kDescPrimary) {
        if (desc.bytes != 0 || desc.format)
            return nullptr;
        return std::shared_ptr<Buffer>(new Buffer(mixer_, nullptr, true, desc.flags));
    }
    const WaveFormat* f = desc.format;
    // The size must be a whole number of blocks: 16-bit stereo takes 400 bytes but not 402.
    if (!UsableFormat(f) || desc.bytes < 4 || desc.bytes > 0x0FFFFFFF || desc.bytes % f->blockAlign)
        return nullptr;
    // A 3D buffer must be mono and cannot also have pan control.
    if ((desc.flags & kDesc3D) && ((desc.flags & kDescPan) || f->channels != 1))
        return nullptr;
    auto voice = std::make_shared<Buffer::Voice>();
    // Starts as silence, which is 0x80 for unsigned 8-bit samples and 0 for signed 16-bit ones.
    voice->samples = std::make_shared<std::vector<uint8_t>>(desc.bytes, f->bits == 8 ? 0x80 : 0);
    voice->channels = f->channels;
    voice->bits = f->bits;
    voice->frames = desc.bytes / f->blockAlign;
    voice->frequency = f->rate;
    voice->has3D = (desc.flags & kDesc3D) != 0;
    voice->muteAtMax = (desc.flags & kDescMuteAtMax) != 0;
    voice->deferred = (desc.flags & kDescDeferred) != 0;
    Hold hold(mixer_->lock);
    // The slot is checked and counted under the same lock that adds the voice, so two threads
    // cannot both take the last one. With the pool full, the call fails before anything is counted
    // or listed.
    if (desc.flags & kDescHardware) {
        const int pool = voice->has3D ? 1 : 0;
        if (mixer_->hardwareUsed[pool] >= mixer_->hardwareTotal[pool])
            return nullptr;
        ++mixer_->hardwareUsed[pool];
        voice->hardwarePool = pool;
    }
    mixer_->voices.push_back(voice);
    return std::shared_ptr<Buffer>(new Buffer(mixer_, voice, false, desc.flags));
}

// Copies the voice's settings but shares its sample memory, so data written through either buffer
// is heard in both. The copy starts stopped at position 0 and has its own entry in the mixer.
std::shared_ptr<Buffer> Device::Duplicate(const Buffer& original)
{
    if (!original.voice_ || original.mixer_ != mixer_)
        return nullptr;
    Hold hold(mixer_->lock);
    const Buffer::Voice& from = *original.voice_;
    // A deferred voice may hold a slot at this moment, but its copy starts without one. A copy of
    // a voice with a fixed slot needs a slot of its own, and the call fails when the pool is full.
    const int pool = from.deferred ? -1 : from.hardwarePool;
    if (pool >= 0 && mixer_->hardwareUsed[pool] >= mixer_->hardwareTotal[pool])
        return nullptr;
    auto voice = std::make_shared<Buffer::Voice>(from);
    voice->position = 0;
    voice->playing = false;
    voice->looping = false;
    voice->hardwarePool = pool;
    if (pool >= 0)
        ++mixer_->hardwareUsed[pool];
    mixer_->voices.push_back(voice);
    return std::shared_ptr<Buffer>(new Buffer(mixer_, voice, false, original.flags_));
}

// Needs a primary buffer made with kDesc3D on this device's mixer. The listener is created once
// and then shared by later callers.
std::shared_ptr<Listener> Device::GetListener(const Buffer& primary)
{
    if (!primary.primary_ || !(primary.flags_ & kDesc3D) || primary.mixer_ != mixer_)
        return nullptr;
    if (!listener_)
        listener_ = std::make_shared<Listener>(mixer_);
    return listener_;
}

// --- The audio system ----------------------------------------------------------

bool Load()
{
    if (!gLoaded) {
        gLoaded = Current().Load();
        gProblem = gLoaded ? std::string() : Current().Problem();
    }
    return gLoaded;
}

bool Unload()
{
    if (!gLoaded)
        return false;
    // Cleared before the system is asked, so the state is unloaded whatever Unload returns.
    gLoaded = false;
    return Current().Unload();
}

bool IsLoaded() { return gLoaded; }

// The lists are emptied first, so a caller does not keep old entries when nothing is loaded.
bool Outputs(std::vector<std::string>& names, std::vector<Guid>& ids)
{
    names.clear();
    ids.clear();
    return gLoaded && Current().Outputs(names, ids);
}

std::shared_ptr<Device> CreateDevice(const Guid* device)
{
    if (!gLoaded)
        return nullptr;
    std::shared_ptr<Mixer> mixer;
    // Open also fills in mixer; a device needs both, so either one missing counts as failure and
    // the system's reason is saved.
    std::unique_ptr<Backend> output = Current().Open(device, mixer);
    if (!output || !mixer) {
        gProblem = Current().Problem();
        return nullptr;
    }
    gProblem.clear();
    return std::shared_ptr<Device>(new Device(std::move(mixer), std::move(output)));
}

std::string Problem() { return gProblem; }

// Must be called before Load; it is refused while a system is loaded or when SDL audio is
// unavailable.
bool UseSdlAudio()
{
    if (gLoaded || !SdlSystem())
        return false;
    gSdl = true;
    return true;
}

void UseHeadlessAudio()
{
    if (!gLoaded)
        gSdl = false;
}

bool SdlAudioActive() { return gSdl; }

} // namespace plat::audio
