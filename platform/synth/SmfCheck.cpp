/*
 * Walks a MIDI image in memory and accepts it only if the header is sound and the declared tracks
 * are complete. CheckSmf steps from chunk to chunk and hands each track body to CheckTrack, which
 * consumes it event by event. Lengths are compared with the bytes remaining before a position
 * moves, and the caller's header is written only on success.
 */
#include "platform/synth/SmfCheck.h"

#include <cstring>

namespace plat::synth {
namespace {

uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

bool Skip(const uint8_t*& at, const uint8_t* end, uint32_t n)
{
    // Comparing with what remains avoids forming a pointer past the end. On failure the position
    // is unchanged.
    if (static_cast<size_t>(end - at) < n)
        return false;
    at += n;
    return true;
}

bool CheckTrack(const uint8_t* at, const uint8_t* end)
{
    uint8_t running = 0;
    while (at < end) {
        uint32_t delta;
        if (!SmfNumber(at, end, delta) || at >= end)
            return false;
        uint8_t status = *at;
        // After 90 3C 40, the bytes 00 3E 40 are a second note-on: 3E has no top bit, so it is
        // left in place as data and status 90 is used again.
        if (status & 0x80) {
            ++at;
        } else {
            if (!running)
                return false;
            status = running;
        }
        if (status == 0xFF) {
            // A meta event cancels running status, so the next event must bring its own.
            running = 0;
            uint32_t length;
            if (!Skip(at, end, 1) || !SmfNumber(at, end, length) || !Skip(at, end, length))
                return false;
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            running = 0;
            uint32_t length;
            if (!SmfNumber(at, end, length) || !Skip(at, end, length))
                return false;
            continue;
        }
        if (status >= 0xF0)
            return false;   // real-time and common messages have no place in a file
        running = status;
        // Program change (C0) and channel pressure (D0) carry one data byte, other channel
        // messages two.
        const int count = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
        for (int i = 0; i < count; ++i) {
            if (at >= end || (*at & 0x80))
                return false;
            ++at;
        }
    }
    return true;
}

} // namespace

bool CheckSmf(const uint8_t* data, size_t size, SmfHeader* header)
{
    if (!data || size < 14 || std::memcmp(data, "MThd", 4) != 0)
        return false;
    const uint32_t headerLength = SmfBe32(data + 4);
    if (headerLength < 6 || headerLength > size - 8)
        return false;
    SmfHeader h;
    h.format = Be16(data + 8);
    h.tracks = Be16(data + 10);
    h.division = Be16(data + 12);
    if (h.format > 2 || h.tracks < 1 || h.division == 0)
        return false;
    size_t at = 8 + static_cast<size_t>(headerLength);
    uint32_t found = 0;
    // at never exceeds size, so the subtractions cannot wrap. The walk ends at the declared count,
    // and bytes after the last counted track are not examined.
    while (found < h.tracks) {
        if (size - at < 8)
            return false;
        const uint32_t length = SmfBe32(data + at + 4);
        if (length > size - at - 8)
            return false;
        const uint8_t* body = data + at + 8;
        if (std::memcmp(data + at, "MTrk", 4) == 0) {
            if (!CheckTrack(body, body + length))
                return false;
            ++found;
        }
        at += 8 + static_cast<size_t>(length);
    }
    if (header)
        *header = h;
    return true;
}

} // namespace plat::synth
