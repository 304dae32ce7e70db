/*
 * Builds small TrueType fonts in memory as vectors of big-endian bytes. Be16 and Be32 append the
 * numbers, the table writers return finished bodies, and Font puts a directory in front of them.
 * FontOf gives one glyph list to both Glyf and LongLoca, since the offsets fit the data only if
 * both walk the same blocks in the same order.
 */
#pragma once
// Writers of small TrueType files for the font reader tests and fuzz seeds.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testttf {

using Bytes = std::vector<uint8_t>;

inline void Be16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}
inline void Be32(Bytes& b, uint32_t v) {
    Be16(b, v >> 16);
    Be16(b, v & 0xFFFF);
}

struct Table {
    std::string tag;
    Bytes data;
};

// The file with its directory in the order given.
inline Bytes Font(const std::vector<Table>& tables) {
    Bytes out;
    Be32(out, 0x00010000);
    Be16(out, static_cast<uint32_t>(tables.size()));
    Be16(out, 0);
    Be16(out, 0);
    Be16(out, 0);
    // Table data starts right after the 12-byte header and the 16-byte records: six tables put the
    // first at 12 + 96 = 108.
    uint32_t offset = static_cast<uint32_t>(12 + 16 * tables.size());
    for (const Table& t : tables) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t.tag[i]));
        Be32(out, 0);
        Be32(out, offset);
        Be32(out, static_cast<uint32_t>(t.data.size()));
        // Must round as the padding loop below does: 5 bytes of data move the next offset by 8,
        // while the record keeps the length 5.
        offset += static_cast<uint32_t>((t.data.size() + 3) & ~size_t{3});
    }
    for (const Table& t : tables) {
        out.insert(out.end(), t.data.begin(), t.data.end());
        while (out.size() % 4) out.push_back(0);
    }
    return out;
}

inline Bytes Maxp(uint16_t glyphs) {
    Bytes b;
    Be32(b, 0x00005000);
    Be16(b, glyphs);
    return b;
}
inline Bytes Head(uint16_t unitsPerEm, int16_t locFormat) {
    Bytes b(56, 0);
    b[18] = static_cast<uint8_t>(unitsPerEm >> 8);
    b[19] = static_cast<uint8_t>(unitsPerEm);
    b[50] = static_cast<uint8_t>(static_cast<uint16_t>(locFormat) >> 8);
    b[51] = static_cast<uint8_t>(locFormat);
    return b;
}
inline Bytes Hhea(int16_t ascender, int16_t descender) {
    Bytes b;
    Be32(b, 0x00010000);
    Be16(b, static_cast<uint16_t>(ascender));
    Be16(b, static_cast<uint16_t>(descender));
    b.resize(36, 0);
    return b;
}
inline Bytes EmptyCmap() {
    Bytes b;
    Be16(b, 0);
    Be16(b, 0);
    return b;
}
// Long locations of glyph data blocks laid one after the other.
inline Bytes LongLoca(const std::vector<Bytes>& glyphs) {
    Bytes b;
    uint32_t at = 0;
    for (const Bytes& g : glyphs) {
        Be32(b, at);
        at += static_cast<uint32_t>(g.size());
    }
    // One more entry than there are glyphs, as a glyph's length is the next offset minus its own:
    // blocks of 10 and 20 bytes give 0, 10, 30.
    Be32(b, at);
    return b;
}
inline Bytes Glyf(const std::vector<Bytes>& glyphs) {
    Bytes b;
    for (const Bytes& g : glyphs) b.insert(b.end(), g.begin(), g.end());
    return b;
}

struct Pt {
    int x, y;
    bool on = true;
};

// A simple glyph of the contours given, coordinates as word deltas.
inline Bytes SimpleGlyph(const std::vector<std::vector<Pt>>& contours) {
    int xMin = 1 << 30, yMin = 1 << 30, xMax = -(1 << 30), yMax = -(1 << 30);
    for (const auto& c : contours)
        for (const Pt& p : c) {
            xMin = std::min(xMin, p.x);
            yMin = std::min(yMin, p.y);
            xMax = std::max(xMax, p.x);
            yMax = std::max(yMax, p.y);
        }
    Bytes b;
    Be16(b, static_cast<uint16_t>(contours.size()));
    for (int v : {xMin, yMin, xMax, yMax}) Be16(b, static_cast<uint16_t>(v));
    // A contour is stored as the index of its last point, so starting at -1 makes contours of 4
    // and 3 points end at 3 and 6.
    int end = -1;
    for (const auto& c : contours) {
        end += static_cast<int>(c.size());
        Be16(b, static_cast<uint16_t>(end));
    }
    Be16(b, 0);  // no instructions
    // Only the on-curve bit is ever set; with the short and same bits clear, a reader takes a
    // 16-bit delta for each coordinate.
    for (const auto& c : contours)
        for (const Pt& p : c) b.push_back(p.on ? 1 : 0);
    // Deltas run on across contours, so this is not reset between them: x values 100, 300, 50 are
    // written as 100, 200, -250.
    int last = 0;
    for (const auto& c : contours)
        for (const Pt& p : c) {
            Be16(b, static_cast<uint16_t>(p.x - last));
            last = p.x;
        }
    last = 0;
    for (const auto& c : contours)
        for (const Pt& p : c) {
            Be16(b, static_cast<uint16_t>(p.y - last));
            last = p.y;
        }
    return b;
}

// A whole font of the glyphs given, 2048 units per em, long locations.
inline Bytes FontOf(const std::vector<Bytes>& glyphs, uint16_t unitsPerEm = 2048) {
    // Font keeps this order, so the tags are listed sorted as the format wants; the 1 given to
    // Head announces LongLoca's 32-bit offsets.
    return Font({{"cmap", EmptyCmap()},
                 {"glyf", Glyf(glyphs)},
                 {"head", Head(unitsPerEm, 1)},
                 {"hhea", Hhea(1900, -500)},
                 {"loca", LongLoca(glyphs)},
                 {"maxp", Maxp(static_cast<uint16_t>(glyphs.size()))}});
}

} // namespace testttf
