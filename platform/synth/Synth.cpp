/*
 * Supplies what surrounds the performance: a music object offering a single synthesizer port, the
 * choice of the default bank, and segments built from MIDI bytes. FromMemory runs CheckSmf first,
 * and only then copies the bytes and works out the division and length that playback later uses
 * for position and end. Availability and the default bank are shared by the whole process, the
 * first as an atomic and the second under a mutex.
 */
#include "platform/synth/Synth.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "platform/synth/SmfCheck.h"

namespace plat::synth {
namespace {

// Read by CreateMusic alone, so a change does not affect music objects that already exist.
std::atomic<bool> gAvailable{true};

// The one port: output class, not external, a software synthesizer that
// reads DLS and renders into a buffer of the sound device.
const PortInfo& SynthPort()
{
    static const PortInfo port{"FluidSynth",
                               audio::Guid{0x46534E54, 0x5359, 0x4E54, {0x46, 0x4C, 0x55, 0x49, 0x44, 0x00, 0x00, 0x01}},
                               kPortDLS | kPortSoftware | kPortDirectSound, kPortClassOutput};
    return port;
}

// The tick of the last event of the longest track (the file is checked).
uint64_t FileTicks(const uint8_t* data, size_t size)
{
    uint64_t longest = 0;
    // Chunks begin after the header's 8 leading bytes and its stated length, so at 14 for the
    // usual 6.
    size_t at = 8 + SmfBe32(data + 4);
    while (at + 8 <= size) {
        const size_t length = SmfBe32(data + at + 4);
        const uint8_t* p = data + at + 8;
        // CheckSmf stops at the declared track count, but this walk goes on to the end of the
        // image. Later chunks are unchecked, hence the clamp and the tests that break off below.
        const uint8_t* end = data + std::min(size, at + 8 + length);
        at += 8 + length;
        // at already points to the next chunk, so that continue moves on; the subtraction leads
        // back to this one's name.
        if (std::memcmp(data + at - 8 - length, "MTrk", 4) != 0)
            continue;
        uint64_t tick = 0;
        uint8_t running = 0;
        while (p < end) {
            uint32_t delta = 0;
            if (!SmfNumber(p, end, delta) || p >= end)
                break;
            // Deltas of 0, 96 and 96 add up to 192. The end-of-track event's delta counts as well.
            tick += delta;
            uint8_t status = *p;
            if (status & 0x80)
                ++p;
            else
                status = running;
            uint32_t skip = 0;
            if (status == 0xFF) {
                if (p >= end)
                    break;
                ++p;
                if (!SmfNumber(p, end, skip))
                    break;
                running = 0;
            } else if (status == 0xF0 || status == 0xF7) {
                if (!SmfNumber(p, end, skip))
                    break;
                running = 0;
            } else {
                running = status;
                skip = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            }
            if (static_cast<size_t>(end - p) < skip)
                break;
            p += skip;
        }
        longest = std::max(longest, tick);
    }
    return longest;
}

std::mutex gBankLock;
// Tells a path that was set from none set: once set, DefaultBank returns it as it is, even if
// empty, and does not search.
bool gBankSet = false;
std::string gBank;

} // namespace

bool Music::SetOutput(std::shared_ptr<audio::Device> device)
{
    output_ = std::move(device);
    return true;
}

bool Music::Activate(bool active)
{
    active_ = active;
    return true;
}

bool Music::EnumPort(int index, PortInfo& info) const
{
    if (index != 0 || !SynthesizerAvailable())
        return false;
    info = SynthPort();
    return true;
}

std::shared_ptr<Port> Music::OpenPort(const audio::Guid& id, bool reverb, bool chorus) const
{
    if (!SynthesizerAvailable() || !(id == SynthPort().id))
        return nullptr;
    auto port = std::make_shared<Port>();
    port->info = SynthPort();
    port->reverb = reverb;
    port->chorus = chorus;
    // The port's output is left unset, so Activate makes a buffer unless the caller supplies one.
    return port;
}

bool Music::PortFormat(const Port&, audio::WaveFormat& format, uint32_t& bufferBytes)
{
    // Stereo at 16 bits is 2 * 2 = 4 bytes a frame, hence four times the rate in bytes per second.
    format = audio::WaveFormat{1, 2, Performance::kRate, Performance::kRate * 4, 4, 16, 0};
    bufferBytes = Performance::kBufferBytes;
    return true;
}

std::shared_ptr<Music> CreateMusic() { return gAvailable ? std::make_shared<Music>() : nullptr; }

void SetMusicAvailable(bool available) { gAvailable = available; }

void SetDefaultBank(const std::string& path)
{
    std::lock_guard<std::mutex> hold(gBankLock);
    gBank = path;
    gBankSet = true;
}

std::string DefaultBank()
{
    std::lock_guard<std::mutex> hold(gBankLock);
    if (gBankSet)
        return gBank;
    for (const char* candidate : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"}) {
        std::error_code ec;
        // With an error code, a missing or unreadable path gives false instead of an exception,
        // and the next candidate is tried.
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    }
    return std::string();
}

std::shared_ptr<Segment> Segment::FromMemory(const uint8_t* data, size_t size)
{
    SmfHeader header;
    if (!data || !CheckSmf(data, size, &header))
        return nullptr;
    auto segment = std::make_shared<Segment>();
    // The segment keeps its own copy, so the caller may release the data afterwards.
    segment->bytes_.assign(data, data + size);
    // SMPTE timing has no quarter note: its ticks count as 96 a quarter.
    segment->division_ = (header.division & 0x8000) || header.division == 0 ? 96 : header.division;
    segment->length_ = FileTicks(data, size);
    return segment;
}

} // namespace plat::synth
