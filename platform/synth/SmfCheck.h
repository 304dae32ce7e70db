#pragma once
#include <cstddef>
#include <cstdint>

// Our check of a standard MIDI file image before the synthesizer reads it:
// a header "MThd" of at least 6 bytes with format 0-2 and at least one
// track, then every declared "MTrk" chunk, each event of which (delta time,
// status or running status, data, meta and system-exclusive lengths) lies
// within its chunk. Other chunks are passed over.
namespace plat::synth {

struct SmfHeader {
    uint16_t format = 0;
    uint16_t tracks = 0;
    uint16_t division = 0;   // ticks per quarter note, or SMPTE when the top bit is set
};

bool CheckSmf(const uint8_t* data, size_t size, SmfHeader* header = nullptr);

// A big-endian word, as the file's chunk lengths are stored.
inline uint32_t SmfBe32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// A variable-length number of at most four bytes, within [at, end).
inline bool SmfNumber(const uint8_t*& at, const uint8_t* end, uint32_t& value)
{
    value = 0;
    for (int i = 0; i < 4 && at < end; ++i) {
        const uint8_t b = *at++;
        value = value << 7 | (b & 0x7F);
        if (!(b & 0x80))
            return true;
    }
    return false;
}

} // namespace plat::synth
