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

} // namespace plat::synth
