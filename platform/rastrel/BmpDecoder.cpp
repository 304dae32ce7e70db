/*
 * Reads BMP pictures from memory, either just their size and format or their pixels as well. Both
 * ways start with ReadHeader, which checks the header, palette or masks and pixel range against
 * the file length and fills a BmpHeader. Decode relies on those checks to walk the rows without
 * further bounds tests and hands them to a DecodeSink, which converts them to the surface format
 * or to grey levels. The caller must supply a surface with pixels before loading, as the info
 * functions set no pixel pointer.
 */
#include <vector>

#include "platform/rastrel/ByteReader.h"
#include "platform/rastrel/DecodeSink.h"
#include "platform/rastrel/Rastrel.h"

namespace plat::rastrel {

namespace {

constexpr int32_t kMaxSide = 32767;

struct MaskChannel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;  // mask >> shift
    // Stretches the field to 0 .. 255: a 5-bit value of 16 gives 16 * 255 / 31 = 131. An absent
    // channel has max 0 and answers 0, which also avoids dividing by zero.
    uint32_t Get(uint32_t v) const { return max ? ((v & mask) >> shift) * 255 / max : 0; }
};

// For mask 0x03E0 the shift is 5 and max is 31. A zero mask returns early because the search for
// its lowest set bit would find no end.
MaskChannel MakeChannel(uint32_t mask) {
    MaskChannel c;
    c.mask = mask;
    if (!mask) return c;
    while (!((mask >> c.shift) & 1)) ++c.shift;
    c.max = mask >> c.shift;
    return c;
}

// Everything the header says, checked against the file length.
struct BmpHeader {
    int32_t width = 0, height = 0;
    bool topDown = false;
    int bits = 0;
    uint64_t rowBytes = 0;
    size_t pixelOffset = 0;
    TRGBA palette[256];
    MaskChannel r, g, b, a;
};

bool ReadHeader(const uint8_t* data, size_t length, BmpHeader& h) {
    ByteReader in(data, length);
    if (in.U8(0) != 'B' || in.U8(1) != 'M') return false;
    const uint32_t offBits = in.U32(10);
    const uint32_t infoSize = in.U32(14);
    // The 12-byte header holds 16-bit sizes and three-byte palette entries, and has no compression
    // or colour count.
    const bool core = infoSize == 12;
    if (!core && infoSize < 40) return false;
    uint32_t compression = 0, colorsUsed = 0;
    if (core) {
        h.width = in.U16(18);
        h.height = in.U16(20);
        h.bits = in.U16(24);
    } else {
        h.width = in.I32(18);
        h.height = in.I32(22);
        h.bits = in.U16(28);
        compression = in.U32(30);
        colorsUsed = in.U32(46);
    }
    // One test covers all the reads above, since a read past the end answers 0 and clears ok.
    if (!in.ok) return false;
    h.topDown = h.height < 0;
    // A negative height marks rows stored from the top down. INT32_MIN has no positive
    // counterpart, so it becomes 0 and is refused by the next test.
    if (h.topDown) h.height = h.height == INT32_MIN ? 0 : -h.height;
    if (h.width <= 0 || h.height <= 0 || h.width > kMaxSide || h.height > kMaxSide) return false;

    const bool fields = compression == 3;
    switch (h.bits) {
    case 1: case 4: case 8:
        if (compression != 0) return false;
        break;
    case 16: case 32:
        if (compression != 0 && !fields) return false;
        break;
    case 24:
        if (compression != 0) return false;
        break;
    default:
        return false;
    }

    const size_t afterInfo = 14 + static_cast<size_t>(infoSize);
    if (h.bits <= 8) {
        const uint32_t most = 1u << h.bits;
        // A count of zero stands for the full palette, 16 entries at 4 bits. A larger count than
        // the depth allows is refused, which also keeps the loop inside h.palette.
        const uint32_t count = colorsUsed ? colorsUsed : most;
        if (count > most) return false;
        const size_t entry = core ? 3 : 4;
        const uint8_t* p = in.Span(afterInfo, count * entry);
        if (!p) return false;
        // Entries are stored blue, green, red; the fourth byte, where there is one, is ignored.
        for (uint32_t i = 0; i < count; ++i, p += entry) h.palette[i] = TRGBA{p[2], p[1], p[0], 0};
    } else if (fields) {
        // Masks follow a 40-byte header; larger headers hold them in place.
        const size_t at = infoSize == 40 ? afterInfo : 54;
        h.r = MakeChannel(in.U32(at));
        h.g = MakeChannel(in.U32(at + 4));
        h.b = MakeChannel(in.U32(at + 8));
        if (infoSize >= 56) h.a = MakeChannel(in.U32(at + 12));
        if (!in.ok) return false;
    } else if (h.bits == 16) {
        // Without masks 16-bit pixels are read as 5-5-5, and alpha stays 0.
        h.r = MakeChannel(0x7C00), h.g = MakeChannel(0x03E0), h.b = MakeChannel(0x001F);
    } else if (h.bits == 32) {
        h.r = MakeChannel(0xFF0000), h.g = MakeChannel(0xFF00), h.b = MakeChannel(0xFF),
        h.a = MakeChannel(0xFF000000u);
    }

    // Rows are padded to four bytes: 3 pixels of 24 bits take 9 bytes and occupy 12.
    h.rowBytes = (static_cast<uint64_t>(h.width) * h.bits + 31) / 32 * 4;
    h.pixelOffset = offBits;
    // The last row need not carry its padding.
    const uint64_t lastRow = (static_cast<uint64_t>(h.width) * h.bits + 7) / 8;
    // Two such rows need 12 + 9 = 21 bytes. With both sides limited to kMaxSide the largest need
    // is 4294705156, which still fits in 32 bits.
    const uint64_t need = h.rowBytes * (h.height - 1) + lastRow;
    return in.Has(h.pixelOffset, need);
}

void FillInfo(TSurfDesc& desc, const BmpHeader& h, uint32_t depth) {
    desc.width = h.width;
    desc.height = h.height;
    Depth2Desc(depth, desc.pixel);
}

// Depths of 1 and 4 bits are reported as 8, since Decode expands them to one index per byte.
uint32_t InfoDepth(int bits) { return bits <= 8 ? kDepth8 : bits == 16 ? kDepth565 : static_cast<uint32_t>(bits); }

// Succeeds once the header is valid and the surface is ready, even if the surface is smaller than
// the picture; the sink drops what doesn't fit.
bool Decode(TSurfDesc& desc, const uint8_t* data, size_t length, bool alpha) {
    BmpHeader h;
    if (!ReadHeader(data, length, h)) return false;
    DecodeSink sink(desc, alpha);
    if (!sink.Ready()) return false;
    const int n = h.width;
    std::vector<uint8_t> indices(h.bits <= 8 ? n : 0);
    std::vector<uint32_t> colors(h.bits > 8 ? n : 0);
    for (int row = 0; row < h.height; ++row) {
        const uint8_t* s = data + h.pixelOffset + h.rowBytes * row;
        // Without the top-down mark the first stored row is the bottom one.
        const int y = h.topDown ? row : h.height - 1 - row;
        if (h.bits <= 8) {
            const int perByte = 8 / h.bits;
            const int mask = (1 << h.bits) - 1;
            for (int x = 0; x < n; ++x) {
                // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x
                // = 1 by 0.
                const int shift = 8 - h.bits * (x % perByte + 1);
                indices[x] = static_cast<uint8_t>((s[x / perByte] >> shift) & mask);
            }
            sink.IndexRow(y, indices.data(), n, h.palette);
            continue;
        }
        const int bytes = h.bits / 8;
        for (int x = 0; x < n; ++x, s += bytes) {
            uint32_t v = ReadPixel(s, bytes);
            // The mask channels are not set up for 24 bits and would answer 0, so the value is
            // taken directly.
            if (h.bits == 24) {
                colors[x] = v;
                continue;
            }
            colors[x] = h.a.Get(v) << 24 | h.r.Get(v) << 16 | h.g.Get(v) << 8 | h.b.Get(v);
        }
        sink.ColorRow(y, colors.data(), n);
    }
    return true;
}

} // namespace

bool LoadInfoBMP(TSurfDesc& desc, const uint8_t* data, size_t length) {
    BmpHeader h;
    if (!ReadHeader(data, length, h)) return false;
    FillInfo(desc, h, InfoDepth(h.bits));
    return true;
}

bool LoadBMP(TSurfDesc& desc, const uint8_t* data, size_t length) { return Decode(desc, data, length, false); }

// The answer is 8-bit whatever the file's depth, to match the mask surface that LoadBMPAlpha
// demands.
bool LoadInfoBMPAlpha(TSurfDesc& desc, const uint8_t* data, size_t length) {
    BmpHeader h;
    if (!ReadHeader(data, length, h)) return false;
    FillInfo(desc, h, kDepth8);
    return true;
}

bool LoadBMPAlpha(TSurfDesc& desc, const uint8_t* data, size_t length) { return Decode(desc, data, length, true); }

} // namespace plat::rastrel
