#pragma once
// Writers of small FLI/FLC animations for the reader, surface list and
// image row tests.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "tools/world/PictureFiles.h"

namespace world::flc {

using pic::Bytes;
inline void Le16(Bytes& b, uint32_t v) { pic::Put16(b, v); }
inline void Le32(Bytes& b, uint32_t v) { pic::Put32(b, v); }

// A sub-chunk of the type with its data; `sizeHigh` goes into the size
// field's upper half (read only by 32-bit sizes).
inline Bytes Chunk(uint16_t type, const Bytes& data, uint16_t sizeHigh = 0) {
    Bytes b;
    Le16(b, static_cast<uint32_t>(6 + data.size()));
    Le16(b, sizeHigh);
    Le16(b, type);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

inline Bytes Frame(const std::vector<Bytes>& chunks) {
    Bytes body;
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    Le32(b, static_cast<uint32_t>(16 + body.size()));
    Le16(b, 0xF1FA);
    Le16(b, static_cast<uint32_t>(chunks.size()));
    b.resize(16, 0);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

inline Bytes File(uint16_t typeWord, int width, int height, const std::vector<Bytes>& frames) {
    Bytes b(128, 0);
    size_t size = 128;
    for (const Bytes& f : frames) size += f.size();
    Bytes head;
    Le32(head, static_cast<uint32_t>(size));
    Le16(head, typeWord);
    Le16(head, static_cast<uint32_t>(frames.size()));
    Le16(head, static_cast<uint32_t>(width));
    Le16(head, static_cast<uint32_t>(height));
    Le16(head, 8);
    std::copy(head.begin(), head.end(), b.begin());
    b[16] = 70;
    for (const Bytes& f : frames) b.insert(b.end(), f.begin(), f.end());
    return b;
}

// A colour chunk setting entries from `skip`.
inline Bytes Colours(uint16_t type, int skip, const std::vector<std::array<uint8_t, 3>>& rgb) {
    Bytes d;
    Le16(d, 1);
    d.push_back(static_cast<uint8_t>(skip));
    d.push_back(static_cast<uint8_t>(rgb.size() == 256 ? 0 : rgb.size()));
    for (const auto& c : rgb) d.insert(d.end(), c.begin(), c.end());
    return Chunk(type, d);
}

// Byte runs of one line each: a repeated index per line.
inline Bytes ByteRun(int height, int width, uint8_t index) {
    Bytes d;
    for (int y = 0; y < height; ++y) {
        d.push_back(1);
        d.push_back(static_cast<uint8_t>(width));
        d.push_back(index);
    }
    return Chunk(15, d);
}

} // namespace world::flc
