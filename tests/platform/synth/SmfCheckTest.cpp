/*
 * Builds Standard MIDI Files in memory and checks which ones the validator accepts. Helpers
 * assemble the big-endian numbers, the header chunk and track chunks with matching lengths, so a
 * test can spoil one detail and keep the rest valid. Event bytes are given with explicit lengths
 * because they contain zeros.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/synth/SmfCheck.h"

namespace {

using plat::synth::CheckSmf;
using plat::synth::SmfHeader;

std::string Be32(uint32_t v)
{
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
std::string Be16(uint32_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }

// The body is padded with zeros or cut to the given length, and the chunk announces that same
// length. With 5 the low byte of the division is lost; with 8 two extra bytes follow it.
std::string Header(int format, int tracks, int division, int length = 6)
{
    std::string body = Be16(format) + Be16(tracks) + Be16(division);
    body.resize(static_cast<size_t>(length), '\0');
    return "MThd" + Be32(length) + body;
}
std::string Track(const std::string& events) { return "MTrk" + Be32(static_cast<uint32_t>(events.size())) + events; }

// A note on and off with running status, a tempo and the end of the track.
const std::string kEvents = std::string("\x00\xFF\x51\x03\x07\xA1\x20", 7) + std::string("\x00\x90\x3C\x64", 4) +
                            std::string("\x83\x60\x3C\x00", 4) + std::string("\x00\xFF\x2F\x00", 4);

bool Check(const std::string& file, SmfHeader* header = nullptr)
{
    return CheckSmf(reinterpret_cast<const uint8_t*>(file.data()), file.size(), header);
}

TEST(SmfCheck, AcceptsWellFormedFiles)
{
    SmfHeader h;
    ASSERT_TRUE(Check(Header(0, 1, 96) + Track(kEvents), &h));
    EXPECT_EQ(h.format, 0);
    EXPECT_EQ(h.tracks, 1);
    EXPECT_EQ(h.division, 96);
    // A longer header, an unknown chunk between tracks, system exclusive.
    const std::string sysex = std::string("\x00\xF0\x03\x7E\x7F\xF7", 6);
    // The chunk "XFIH" is stepped over by its length and does not count towards the two announced
    // tracks.
    EXPECT_TRUE(Check(Header(1, 2, 480, 8) + Track(kEvents) + "XFIH" + Be32(3) + "abc" + Track(sysex + kEvents)));
    // With the top bit set the division is a timecode one: 0xE7 is -25 as a signed byte and 0x28
    // is 40 ticks a frame.
    EXPECT_TRUE(Check(Header(2, 1, 0xE728) + Track(kEvents)));
}

TEST(SmfCheck, RefusesWhatReachesOutsideItsChunk)
{
    const std::string good = Header(0, 1, 96);
    // Each row carries its own name for the failure message. In the row for running status after a
    // meta event, the note's 0x90 no longer applies once FF 01 00 has passed, so the following 3C
    // has no status. The five-byte delta breaks the format's limit of four bytes.
    const std::pair<const char*, std::string> cases[] = {
        {"short", "MThd" + Be32(6) + Be16(0)},
        {"magic", "MThx" + Be32(6) + Be16(0) + Be16(1) + Be16(96) + Track(kEvents)},
        {"header of 5", Header(0, 1, 96, 5) + Track(kEvents)},
        {"header past the end", "MThd" + Be32(600) + Be16(0) + Be16(1) + Be16(96)},
        {"format 3", Header(3, 1, 96) + Track(kEvents)},
        {"no track", Header(0, 0, 96)},
        {"division 0", Header(0, 1, 0) + Track(kEvents)},
        {"missing track", Header(1, 2, 96) + Track(kEvents)},
        {"track past the end", good + "MTrk" + Be32(100) + kEvents},
        {"chunk header cut", good + "MTr"},
        {"running status first", good + Track(std::string("\x00\x3C\x64", 3))},
        {"data byte cut", good + Track(std::string("\x00\x90\x3C", 3))},
        {"data byte with top bit", good + Track(std::string("\x00\x90\x3C\x80", 4))},
        {"delta of five bytes", good + Track(std::string("\x81\x81\x81\x81\x01\x90\x3C\x64", 8))},
        {"delta at the end", good + Track(std::string("\x00\x90\x3C\x64\x81", 5))},
        {"meta past the chunk", good + Track(std::string("\x00\xFF\x01\x10" "abc", 7))},
        {"meta without type", good + Track(std::string("\x00\xFF", 2))},
        {"sysex past the chunk", good + Track(std::string("\x00\xF0\x05\x01", 4))},
        {"running status after meta", good + Track(std::string("\x00\x90\x3C\x64\x00\xFF\x01\x00\x00\x3C\x00", 11))},
        {"real-time message", good + Track(std::string("\x00\xF8", 2))},
    };
    for (const auto& [what, file] : cases)
        EXPECT_FALSE(Check(file)) << what;
    // A null pointer is refused even when the length given with it is large enough for a header.
    EXPECT_FALSE(CheckSmf(nullptr, 20));
}

} // namespace
