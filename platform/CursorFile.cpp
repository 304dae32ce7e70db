/*
 * Turns the bytes of a cursor or icon file into one picture of 32-bit pixels, alpha in the top
 * byte and rows top-down, with its hot spot. ReadCursorFile looks at the first four bytes: a RIFF
 * file goes to ReadAnimated, which finds the first icon chunk and passes it on, and other data
 * goes straight to ReadIconDirectory. That takes the first directory entry and has ReadDib decode
 * its bitmap. Offsets count from the start of the block each function is given, and a failure at
 * any level makes the whole read fail.
 */
#include "platform/CursorFile.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/rastrel/ByteReader.h"

namespace plat {
namespace {

using rastrel::ByteReader;

// Larger pictures are not cursors; the bound also keeps the sums below small.
constexpr int32_t kMaxSide = 256;

// The image of one directory entry: a bitmap header, its colour table, the
// colour rows and the 1-bit AND mask, rows bottom-up and padded to 4 bytes.
bool ReadDib(const uint8_t* data, size_t length, CursorImage& out) {
    ByteReader r(data, length);
    const uint32_t headerSize = r.U32(0);
    const int32_t width = r.I32(4);
    const int32_t doubled = r.I32(8);
    const uint16_t bits = r.U16(14);
    const uint32_t compression = r.U32(16);
    uint32_t used = r.U32(32);
    if (!r.ok || headerSize < 40 || headerSize > length || compression != 0) return false;
    // The header's height counts the colour rows and the mask rows together, so a 32 by 32 cursor
    // states 64 and an odd value is refused.
    if (width <= 0 || width > kMaxSide || doubled <= 0 || doubled > 2 * kMaxSide || doubled % 2) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    const int32_t height = doubled / 2;
    // A count of zero, or one too big for the depth, means a full table: 16 entries at 4 bits.
    const size_t colours = bits <= 8 ? (used && used <= (1u << bits) ? used : (1u << bits)) : 0;
    // Rows are rounded up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, which take 16
    // bytes.
    const size_t pitch = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
    const size_t maskPitch = ((static_cast<size_t>(width) + 31) / 32) * 4;
    const size_t tableAt = headerSize;
    const size_t rowsAt = tableAt + colours * 4;
    const size_t maskAt = rowsAt + pitch * static_cast<size_t>(height);
    const uint8_t* table = r.Span(tableAt, colours * 4);
    const uint8_t* rows = r.Span(rowsAt, pitch * static_cast<size_t>(height));
    const uint8_t* mask = r.Span(maskAt, maskPitch * static_cast<size_t>(height));
    // Some 32-bit cursors leave the AND mask out: their alpha is enough.
    if (!rows || (!mask && bits != 32) || (colours && !table)) return false;

    out.width = width;
    out.height = height;
    out.argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    bool anyAlpha = false;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = rows + pitch * static_cast<size_t>(height - 1 - y);
        const uint8_t* maskRow = mask ? mask + maskPitch * static_cast<size_t>(height - 1 - y) : nullptr;
        for (int32_t x = 0; x < width; ++x) {
            uint32_t bgra;
            if (bits <= 8) {
                const size_t bit = static_cast<size_t>(x) * bits;
                // The leftmost pixel lies in the highest bits: at 4 bits, x = 0 shifts by 4 and x
                // = 1 by 0.
                const unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // A table may be shorter than the depth allows, so an index can point past its
                // end.
                if (index >= colours) return false;
                const uint8_t* c = table + index * 4;
                bgra = c[0] | c[1] << 8 | c[2] << 16 | 0xFFu << 24;
            } else if (bits == 24) {
                const uint8_t* c = row + x * 3;
                bgra = c[0] | c[1] << 8 | c[2] << 16 | 0xFFu << 24;
            } else {
                const uint8_t* c = row + x * 4;
                bgra = c[0] | c[1] << 8 | c[2] << 16 | static_cast<uint32_t>(c[3]) << 24;
                // Noted before the mask clears any alpha, so it tells what the picture itself
                // held.
                anyAlpha |= c[3] != 0;
            }
            // A set mask bit makes the pixel transparent but keeps its colour.
            const bool clear = maskRow && ((maskRow[x / 8] >> (7 - x % 8)) & 1);
            if (clear) bgra &= 0x00FFFFFF;
            out.argb[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = bgra;
        }
    }
    // A 32-bit picture with an empty alpha channel is drawn by its mask alone.
    if (bits == 32 && !anyAlpha) {
        if (!mask) return false;
        for (int32_t y = 0; y < height; ++y) {
            const uint8_t* maskRow = mask + maskPitch * static_cast<size_t>(height - 1 - y);
            for (int32_t x = 0; x < width; ++x)
                if (!((maskRow[x / 8] >> (7 - x % 8)) & 1))
                    out.argb[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] |= 0xFF000000u;
        }
    }
    return true;
}

// ".cur" (type 2) or ".ico" (type 1, hot spot at the corner): the first entry.
bool ReadIconDirectory(const uint8_t* data, size_t length, CursorImage& out) {
    ByteReader r(data, length);
    const uint16_t reserved = r.U16(0), type = r.U16(2), count = r.U16(4);
    // In an icon these two fields are not a hot spot, so they are used for type 2 alone.
    const uint16_t hotX = r.U16(10), hotY = r.U16(12);
    const uint32_t size = r.U32(14), offset = r.U32(18);
    if (!r.ok || reserved != 0 || (type != 1 && type != 2) || count == 0) return false;
    if (!r.Has(6, static_cast<size_t>(count) * 16)) return false;
    const uint8_t* image = r.Span(offset, size);
    if (!image || !ReadDib(image, size, out)) return false;
    out.hotX = type == 2 ? hotX : 0;
    out.hotY = type == 2 ? hotY : 0;
    if (out.hotX >= out.width || out.hotY >= out.height) out.hotX = out.hotY = 0;
    return true;
}

bool Tag(ByteReader& r, size_t at, const char* tag) {
    const uint8_t* p = r.Span(at, 4);
    return p && std::memcmp(p, tag, 4) == 0;
}

// ".ani": RIFF "ACON" with a LIST "fram" of "icon" chunks, each a ".cur".
bool ReadAnimated(const uint8_t* data, size_t length, CursorImage& out) {
    ByteReader r(data, length);
    if (!Tag(r, 0, "RIFF") || !Tag(r, 8, "ACON")) return false;
    // The RIFF size leaves out the 8 bytes of tag and size; the smaller bound wins if it
    // overstates the data.
    const size_t riffEnd = std::min<size_t>(length, 8 + static_cast<size_t>(r.U32(4)));
    for (size_t at = 12; at + 8 <= riffEnd;) {
        const size_t size = r.U32(at + 4);
        // The loop condition keeps at + 8 within riffEnd, so this subtraction cannot wrap.
        if (size > riffEnd - at - 8) return false;
        if (Tag(r, at, "LIST") && size >= 4 && Tag(r, at + 8, "fram")) {
            const size_t listEnd = at + 8 + size;
            for (size_t f = at + 12; f + 8 <= listEnd;) {
                const size_t frame = r.U32(f + 4);
                if (frame > listEnd - f - 8) return false;
                if (Tag(r, f, "icon")) return ReadIconDirectory(data + f + 8, frame, out);
                // Chunks start at even offsets: a 5-byte one advances by 8 + 5 + 1 = 14.
                f += 8 + frame + (frame & 1);
            }
            return false;
        }
        at += 8 + size + (size & 1);
    }
    return false;
}

} // namespace

bool ReadCursorFile(const uint8_t* data, size_t length, CursorImage& out) {
    if (!data) return false;
    CursorImage image;
    const bool ok = length >= 4 && std::memcmp(data, "RIFF", 4) == 0 ? ReadAnimated(data, length, image)
                                                                     : ReadIconDirectory(data, length, image);
    // ReadDib can fail halfway through the pixels, so the caller's image is replaced only on
    // success.
    if (ok) out = std::move(image);
    return ok;
}

} // namespace plat
