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
