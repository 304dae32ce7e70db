#pragma once
// Reading and spoiling the bytes of a saved game's body in tests: its
// little-endian words and where a section begins.
#include <cstdint>
#include <cstring>
#include <vector>

inline uint32_t Get32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 3]} << 24;
}

inline void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The offset of a section's tag, walking the sections from the start (the
// size when there is none).
inline size_t SectionAt(const std::vector<uint8_t>& b, const char* tag)
{
    size_t at = 0;
    while (at + 8 <= b.size() && std::memcmp(&b[at], tag, 4) != 0)
        at += 8 + Get32(b, at + 4);
    return at;
}
