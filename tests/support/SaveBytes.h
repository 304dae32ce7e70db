#pragma once
// Reaching into a saved game's bytes to spoil them: values at offsets, the
// sections by tag, and a table of spoiled copies that must each be refused
// with a message naming the fault.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "manager/app/savegame/SaveStream.h"
#include <zlib.h>

namespace save_bytes {

inline uint32_t Get32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 3]} << 24;
}

inline void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The offset of a section's tag, walking the sections from the start.
inline size_t SectionAt(const std::vector<uint8_t>& b, const char* tag)
{
    size_t at = 0;
    while (at + 8 <= b.size() && std::memcmp(&b[at], tag, 4) != 0)
        at += 8 + Get32(b, at + 4);
    return at;
}

// Just past a section's last byte.
inline size_t SectionEnd(const std::vector<uint8_t>& b, const char* tag)
{
    const size_t at = SectionAt(b, tag);
    return at + 8 + Get32(b, at + 4);
}

// A saved game of this program's format as an earlier format wrote it:
// before 5 no competition names its class (the byte after its started flag),
// before 4 the header has no flag of a turn list (its last byte). Sealed
// again with its checksum.
inline std::vector<uint8_t> AsFormat(std::vector<uint8_t> b, uint32_t version)
{
    const size_t header = 16 + Get32(b, 12);
    if (version < 5) {
        size_t registry = header;
        while (registry + 8 <= b.size() && std::memcmp(&b[registry], "REGY", 4) != 0)
            registry += 8 + Get32(b, registry + 4);
        const uint32_t count = Get32(b, registry + 8);
        size_t at = registry + 12;
        for (uint32_t i = 0; i < count; ++i) {
            b.erase(b.begin() + static_cast<long>(at + 8 + 5));
            Put32(b, at + 4, Get32(b, at + 4) - 1);
            Put32(b, registry + 4, Get32(b, registry + 4) - 1);
            at += 8 + Get32(b, at + 4);
        }
    }
    if (version < 4) {
        b.erase(b.begin() + static_cast<long>(header - 1));
        Put32(b, 12, Get32(b, 12) - 1);
    }
    Put32(b, 8, version);
    b.resize(b.size() - 4);
    const uint32_t crc = static_cast<uint32_t>(crc32(0L, b.data(), static_cast<uInt>(b.size())));
    b.resize(b.size() + 4);
    Put32(b, b.size() - 4, crc);
    return b;
}

// Why two saves (whole files, bodies or runs of sections) differ, for a
// person to read: the first differing byte, the top section it lies in and
// both lengths; empty when they are the same.
inline std::string Difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    if (a == b)
        return "";
    size_t first = 0;
    while (first < a.size() && first < b.size() && a[first] == b[first])
        ++first;
    const std::vector<uint8_t>& in = first < a.size() ? a : b;
    std::string where = "past the last section";
    size_t at = 0;
    if (in.size() >= 16 && std::memcmp(in.data(), "MGRSAVE\x1A", 8) == 0) {
        at = 16 + Get32(in, 12);
        if (first < at)
            where = "in the header";
    }
    for (; first >= at && at + 8 <= in.size(); at += 8 + Get32(in, at + 4))
        if (first < at + 8 + Get32(in, at + 4)) {
            where = "in section " + std::string(reinterpret_cast<const char*>(&in[at]), 4) + " (at byte " +
                    std::to_string(at) + ")";
            break;
        }
    return "first difference at byte " + std::to_string(first) + " " + where + "; lengths " + std::to_string(a.size()) +
           " and " + std::to_string(b.size());
}

inline std::string Difference(const std::string& a, const std::vector<uint8_t>& b)
{
    return Difference(std::vector<uint8_t>(a.begin(), a.end()), b);
}

struct BadCase {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> spoil;
    const char* error; // part of the message
};

// Each case spoils a copy of good; read must refuse it with a CSaveError
// whose text holds the case's error.
inline void ExpectRefused(const std::vector<uint8_t>& good, const std::vector<BadCase>& cases,
                          const std::function<void(const std::vector<uint8_t>&)>& read)
{
    for (const BadCase& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.spoil(bytes);
        try {
            read(bytes);
            ADD_FAILURE() << c.name << ": read";
        } catch (const CSaveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

} // namespace save_bytes
