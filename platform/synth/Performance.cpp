// The performance over FluidSynth: one synthesizer without an audio driver,
// a player timed by the samples rendered, and the pull the mixer makes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <unistd.h>

#include "platform/synth/Synth.h"

#ifdef PXL_HAVE_FLUIDSYNTH
#include <fluidsynth.h>
#endif

namespace plat::synth {

#ifdef PXL_HAVE_FLUIDSYNTH

namespace {

// The synthesizer's gain at volume 0 dB: four times FluidSynth's default, which
// leaves a general MIDI song near 40 dB under full scale, far below the effects.
constexpr float kBaseGain = 0.8f;

void Quiet(int, const char*, void*) {}

// FluidSynth's log handlers belong to the whole process, so they are set once. Create calls this
// before anything else, so that messages from building the settings are dropped too.
void SilenceLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, Quiet, nullptr);
    });
}

} // namespace

// The FluidSynth objects and the lock that keeps callers apart from the mixer's pull. The player
// depends on the synthesizer and that on the settings, so they are deleted in the reverse order of
// creation.
struct Performance::Impl {
    std::mutex lock;   // below the mixer's lock: the pull takes it
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    // Set once a player has started and cleared with it.
    std::shared_ptr<Segment> playing;
    // Scratch for Render, kept between pulls so that blocks of a steady size need no new memory.
    std::vector<float> left;
    std::vector<float> right;
    int banks = 0;

    // Each pointer may be null, since Create can give up halfway.
    ~Impl()
    {
        if (player) {
            fluid_player_stop(player);
            delete_fluid_player(player);
        }
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }
    // The caller must hold the lock.
    void DropPlayer()
    {
        if (!player)
            return;
        fluid_player_stop(player);
        delete_fluid_player(player);
        player = nullptr;
        playing.reset();
    }
};

bool SynthesizerAvailable() { return true; }

Performance::Performance(std::shared_ptr<Music> music) : music_(std::move(music)), impl_(std::make_unique<Impl>()) {}

Performance::~Performance()
{
    // The mixer's callback uses this object, so it is detached before the synthesizer goes. Our
    // lock must not be held here: the pull takes it under the mixer's lock, and the opposite order
    // could deadlock. The bank files go last, after the synthesizer that loaded them.
    if (output_) {
        output_->SetSource(nullptr);
        output_->Stop();
    }
    impl_.reset();
    for (const std::string& path : kept_)
        std::remove(path.c_str());
}

std::shared_ptr<Performance> Performance::Create(std::shared_ptr<Music> music)
{
    SilenceLog();
    std::shared_ptr<Performance> p(new Performance(std::move(music)));
    Impl& s = *p->impl_;
    s.settings = new_fluid_settings();
    if (!s.settings)
        return nullptr;
    // The player counts time in samples, so a buffer running at another rate would change both
    // tempo and pitch.
    fluid_settings_setnum(s.settings, "synth.sample-rate", kRate);
    fluid_settings_setint(s.settings, "synth.cpu-cores", 1);
    fluid_settings_setint(s.settings, "synth.threadsafe-api", 1);
    // Both effects start off; AddPort turns them on as the port asks.
    fluid_settings_setint(s.settings, "synth.reverb.active", 0);
    fluid_settings_setint(s.settings, "synth.chorus.active", 0);
    // The song advances only as blocks are rendered, so it stands still while nobody pulls.
    fluid_settings_setstr(s.settings, "player.timing-source", "sample");
    // The synthesizer is not reset when a song ends, which keeps loops seamless; channel settings
    // can therefore carry over into the next song.
    fluid_settings_setint(s.settings, "player.reset-synth", 0);
    s.synth = new_fluid_synth(s.settings);
    if (!s.synth)
        return nullptr;
    fluid_synth_set_gain(s.synth, kBaseGain);
    return p;
}

bool Performance::AddPort(const std::shared_ptr<Port>& port)
{
    // The new port replaces the earlier one, and a null port turns both effects off. Activate
    // reads the port's output, so a port with its own buffer has to be added before it. The -1
    // addresses all effect groups.
    std::lock_guard<std::mutex> hold(impl_->lock);
    port_ = port;
    fluid_synth_reverb_on(impl_->synth, -1, port && port->reverb);
    fluid_synth_chorus_on(impl_->synth, -1, port && port->chorus);
    return true;
}

bool Performance::SetWavesReverb(float, float mixDb, float timeMs, float hfRatio)
{
    std::lock_guard<std::mutex> hold(impl_->lock);
    // Maps decibels, milliseconds and a ratio onto FluidSynth's 0 to 1 ranges. A mix of -6 dB
    // gives a level near 0.5, 1500 ms gives a room size of 0.5, and a ratio of 0.25 gives a
    // damping of 0.75. A reverb time of 3000 ms or more gives the largest room. Whether the reverb
    // is heard is left to AddPort.
    const double level = std::clamp(std::pow(10.0, mixDb / 20.0), 0.0, 1.0);
    const double room = std::clamp(timeMs / 3000.0, 0.0, 1.0);
    const double damping = std::clamp(1.0 - hfRatio, 0.0, 1.0);
    return fluid_synth_set_reverb_group_level(impl_->synth, -1, level) == FLUID_OK &&
           fluid_synth_set_reverb_group_roomsize(impl_->synth, -1, room) == FLUID_OK &&
           fluid_synth_set_reverb_group_damp(impl_->synth, -1, damping) == FLUID_OK;
}

bool Performance::Activate()
{
    // The port's own buffer is preferred; without one, a buffer in the standard port format is
    // made on the music's device.
    std::shared_ptr<audio::Buffer> buffer = port_ ? port_->output : nullptr;
    if (!buffer) {
        const std::shared_ptr<audio::Device> device = music_ ? music_->Output() : nullptr;
        if (!device)
            return false;
        audio::WaveFormat format;
        uint32_t bytes = 0;
        Music::PortFormat(Port{}, format, bytes);
        audio::BufferDesc desc;
        desc.flags = audio::kDescVolume | audio::kDescPan | audio::kDescFrequency;
        desc.bytes = bytes;
        desc.format = &format;
        buffer = device->CreateBuffer(desc);
        if (!buffer)
            return false;
    }
    // The destructor takes the source away under the mixer's lock.
    Performance* me = this;
    // The callback holds a plain pointer: a shared one would form a cycle through output_, and the
    // destructor would never run.
    if (!buffer->SetSource([me](uint8_t* out, uint32_t frames) { me->Render(out, frames); }))
        return false;
    output_ = buffer;
    // Render writes 16-bit samples for one or two channels, so the buffer's format has to match
    // that.
    channels_ = buffer->Format().channels == 1 ? 1 : 2;
    // Looping keeps the pull going between songs, when the synthesizer renders silence or notes
    // dying away.
    return output_->Play(audio::kPlayLooping);
}

bool Performance::LoadBank(const std::string& path)
{
    std::lock_guard<std::mutex> hold(impl_->lock);
    // The 1 makes the channels choose their presets again, so the new bank takes effect at once.
    // The count below is of successful loads: the same file loaded twice counts as two.
    if (path.empty() || fluid_synth_sfload(impl_->synth, path.c_str(), 1) == FLUID_FAILED)
        return false;
    ++impl_->banks;
    return true;
}

bool Performance::LoadBank(const void* bytes, size_t size)
{
    if (!bytes || size == 0)
        return false;
    // The synthesizer loads banks by path, so the bytes go through a temporary file. mkstemp
    // replaces the X's in place, which is why the name is a writable array.
    char name[] = "/tmp/sonvik-bank.XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0)
        return false;
    const bool written = write(fd, bytes, size) == static_cast<ssize_t>(size);
    close(fd);
    // Recorded even after a failed write, so that the destructor removes the file either way.
    kept_.push_back(name);
    // The lock is taken by the path overload; holding it here would deadlock, as the mutex is not
    // recursive.
    return written && LoadBank(std::string(name));
}

bool Performance::LoadDefaultBank()
{
    // No bank installed: the song plays, silent.
    const std::string bank = DefaultBank();
    // The result is ignored, so a bank that fails to load also ends in true; BankCount tells
    // whether one was loaded.
    if (!bank.empty())
        LoadBank(bank);
    return true;
}

int Performance::BankCount() const
{
    std::lock_guard<std::mutex> hold(impl_->lock);
    return impl_->banks;
}

void Performance::SetMasterVolume(int32_t volume)
{
    std::lock_guard<std::mutex> hold(impl_->lock);
    masterVolume_ = volume;
    // The volume is in hundredths of a decibel: -2000 is -20 dB, a factor of 0.1 and a gain of
    // 0.08. Values above 0 count as 0, so the gain never passes kBaseGain.
    fluid_synth_set_gain(impl_->synth, kBaseGain * std::pow(10.0f, std::min(volume, 0) / 2000.0f));
}

bool Performance::PlaySegment(const std::shared_ptr<Segment>& segment)
{
    std::lock_guard<std::mutex> hold(impl_->lock);
    Impl& s = *impl_;
    // The old song ends before the new one is checked, so a null segment or a failure below leaves
    // nothing playing.
    s.DropPlayer();
    if (!segment)
        return false;
    s.player = new_fluid_player(s.synth);
    if (!s.player)
        return false;
    const std::vector<uint8_t>& bytes = segment->Bytes();
    if (fluid_player_add_mem(s.player, bytes.data(), bytes.size()) != FLUID_OK) {
        s.DropPlayer();
        return false;
    }
    const uint32_t repeats = segment->Repeats();
    // Repeats are extra passes, while the player wants the total: 0 becomes 1 and 2 becomes 3. All
    // bits set means endless, which is -1. The cap comes before the addition, so the largest total
    // is 0x7FFFFFFF and still fits an int.
    fluid_player_set_loop(s.player, repeats == 0xFFFFFFFFu ? -1 : static_cast<int>(std::min<uint32_t>(repeats, 0x7FFFFFFE) + 1));
    if (fluid_player_play(s.player) != FLUID_OK) {
        s.DropPlayer();
        return false;
    }
    if (segment->StartPoint() > 0) {
        // The player reads its file at its first step: one block is run
        // (and not heard) before it can seek.
        float scratch[2][64];
        // This needs the player already started. Notes at the very beginning may sound in this
        // block, so they are cut off at once before the jump.
        fluid_synth_write_float(s.synth, 64, scratch[0], 0, 1, scratch[1], 0, 1);
        fluid_synth_all_sounds_off(s.synth, -1);
        // Start points count 768 to a quarter note: 1536 at a division of 96 is 1536 * 96 / 768 =
        // 192 ticks.
        const int64_t ticks = segment->StartPoint() * segment->Division() / 768;
        fluid_player_seek(s.player, static_cast<int>(std::min<int64_t>(ticks, 0x7FFFFFFF)));
    }
    s.playing = segment;
    return true;
}

void Performance::Stop()
{
    std::lock_guard<std::mutex> hold(impl_->lock);
    impl_->DropPlayer();
    // Held notes go into their release and fade, rather than being cut.
    fluid_synth_all_notes_off(impl_->synth, -1);
}

bool Performance::IsPlaying(const Segment* segment) const
{
    std::lock_guard<std::mutex> hold(impl_->lock);
    const Impl& s = *impl_;
    // A null segment asks whether anything is playing.
    if (!s.player || (segment && s.playing.get() != segment))
        return false;
    // A segment played once ends at its last event, not when the player
    // has let the last notes ring out.
    const bool once = s.playing->Repeats() != 0xFFFFFFFFu;
    // With no repeats and a length of 960 ticks, the limit is 960. The sum is widened to 64 bits
    // before the 1 is added.
    if (once && static_cast<uint64_t>(fluid_player_get_current_tick(s.player)) >= s.playing->LengthTicks() *
                                                                                    (uint64_t{s.playing->Repeats()} + 1))
        return false;
    return fluid_player_get_status(s.player) == FLUID_PLAYER_PLAYING;
}

int64_t Performance::Seek() const
{
    std::lock_guard<std::mutex> hold(impl_->lock);
    const Impl& s = *impl_;
    if (!s.player || !s.playing)
        return 0;
    // Reports the position without moving it, the inverse of the sum in PlaySegment: tick 192 at a
    // division of 96 is 192 * 768 / 96 = 1536. Multiplying first in 64 bits keeps the precision.
    return static_cast<int64_t>(fluid_player_get_current_tick(s.player)) * 768 / s.playing->Division();
}

// Runs on the mixer's pull. The output must hold 2 * channels_ * frames bytes; the synthesizer
// renders floats in stereo, which are then stored as interleaved 16-bit samples.
void Performance::Render(uint8_t* out, uint32_t frames)
{
    std::lock_guard<std::mutex> hold(impl_->lock);
    Impl& s = *impl_;
    s.left.assign(frames, 0.0f);
    s.right.assign(frames, 0.0f);
    // Rendered before the volume is looked at, because this call is also what moves the song
    // forward.
    fluid_synth_write_float(s.synth, static_cast<int>(frames), s.left.data(), 0, 1, s.right.data(), 0, 1);
    // At the lowest volume the song plays on unheard: the synthesizer's gain
    // alone leaves its notes and reverb ringing faintly for seconds.
    if (masterVolume_ <= audio::kVolumeMin) {
        std::fill(out, out + 2 * channels_ * static_cast<size_t>(frames), 0);
        return;
    }
    // Stores the low byte first. 0.5 becomes 16384, bytes 0x00 and 0x40; 1.0 would be 32768, one
    // too many, and is clamped to 32767.
    auto put = [](uint8_t* at, float v) {
        const int32_t w = std::clamp(static_cast<int32_t>(std::lrint(v * 32768.0f)), -32768, 32767);
        at[0] = static_cast<uint8_t>(w & 0xFF);
        at[1] = static_cast<uint8_t>((w >> 8) & 0xFF);
    };
    for (uint32_t i = 0; i < frames; ++i) {
        if (channels_ == 1) {
            // Halving the sum keeps two full-scale channels within range.
            put(out + 2 * i, (s.left[i] + s.right[i]) * 0.5f);
        } else {
            put(out + 4 * i, s.left[i]);
            put(out + 4 * i + 2, s.right[i]);
        }
    }
}

#else

// Without FluidSynth, Create returns null and the other calls report failure or do nothing. The
// empty type is still needed, since the destructor of impl_ requires a complete one.
struct Performance::Impl {};

bool SynthesizerAvailable() { return false; }
// impl_ stays null here, so no method of this branch may use it.
Performance::Performance(std::shared_ptr<Music> music) : music_(std::move(music)) {}
Performance::~Performance() = default;
std::shared_ptr<Performance> Performance::Create(std::shared_ptr<Music>) { return nullptr; }
bool Performance::AddPort(const std::shared_ptr<Port>&) { return false; }
bool Performance::SetWavesReverb(float, float, float, float) { return false; }
bool Performance::Activate() { return false; }
bool Performance::LoadBank(const std::string&) { return false; }
bool Performance::LoadBank(const void*, size_t) { return false; }
bool Performance::LoadDefaultBank() { return false; }
int Performance::BankCount() const { return 0; }
void Performance::SetMasterVolume(int32_t volume) { masterVolume_ = volume; }
bool Performance::PlaySegment(const std::shared_ptr<Segment>&) { return false; }
void Performance::Stop() {}
bool Performance::IsPlaying(const Segment*) const { return false; }
int64_t Performance::Seek() const { return 0; }
void Performance::Render(uint8_t* out, uint32_t frames)
{
    std::fill(out, out + 2 * channels_ * static_cast<size_t>(frames), 0);
}

#endif

} // namespace plat::synth
