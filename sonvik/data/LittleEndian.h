/*
 * Converts 16-bit and 32-bit values to and from bytes, lowest byte first, whatever the machine's
 * own order. The file functions go through these conversions and report whether the whole field
 * was transferred.
 */
#pragma once
#include <cstdint>
#include <cstdio>

// Field-by-field little-endian reads and writes of the library's file formats.
namespace sonvik_le {

inline uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t U32(const uint8_t* p)
{
    // Widening first keeps a high top byte from being shifted into the sign bit of an int.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
inline void Put16(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void Put32(uint8_t* p, uint32_t v)
{
    // 0x12345678 is stored as 78 56 34 12.
    Put16(p, v);
    Put16(p + 2, v >> 16);
}

inline bool Read16(FILE* f, uint16_t& v)
{
    uint8_t b[2];
    if (std::fread(b, 2, 1, f) != 1)
        return false;
    v = U16(b);
    return true;
}
inline bool Read32(FILE* f, uint32_t& v)
{
    uint8_t b[4];
    // A short read returns before v is assigned, so it keeps its old value.
    if (std::fread(b, 4, 1, f) != 1)
        return false;
    v = U32(b);
    return true;
}
inline bool Write16(FILE* f, uint32_t v)
{
    uint8_t b[2];
    Put16(b, v);
    return std::fwrite(b, 2, 1, f) == 1;
}
inline bool Write32(FILE* f, uint32_t v)
{
    uint8_t b[4];
    Put32(b, v);
    return std::fwrite(b, 4, 1, f) == 1;
}

} // namespace sonvik_le
