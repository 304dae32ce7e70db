#pragma once
#include <cstdint>
#include <string>

// Small standard MIDI files for the synthesizer's tests and fuzz seeds.
namespace midifiles {

inline std::string Be32(uint32_t v)
{
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
inline std::string Be16(uint32_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }
inline std::string Delta(uint32_t v)
{
    std::string out(1, static_cast<char>(v & 0x7F));
    while (v >>= 7)
        out.insert(out.begin(), static_cast<char>(0x80 | (v & 0x7F)));
    return out;
}

// Format 0, 96 ticks a quarter note at 120 beats a minute (half a second a
// quarter): a piano playing `notes` quarter notes up from middle C.
inline std::string Melody(int notes, int program = 0)
{
    std::string events = Delta(0) + std::string("\xFF\x51\x03\x07\xA1\x20", 6);
    events += Delta(0) + std::string{'\xC0', static_cast<char>(program)};
    for (int i = 0; i < notes; ++i) {
        const char key = static_cast<char>(60 + i % 12);
        events += Delta(0) + std::string{'\x90', key, '\x64'};
        events += Delta(96) + std::string{'\x80', key, '\x00'};
    }
    events += Delta(0) + std::string("\xFF\x2F\x00", 3);
    return "MThd" + Be32(6) + Be16(0) + Be16(1) + Be16(96) + "MTrk" + Be32(static_cast<uint32_t>(events.size())) +
           events;
}

} // namespace midifiles
