/*
 * Decodes a palette-based animation held in memory, one frame per call, into the caller's buffer.
 * ReadHeaderFLC has to run first: it sets where the data ends and how chunk sizes are read, and
 * moves the cursor to the first chunk. ReadNextFrame then walks to the next frame chunk and
 * applies its sub-chunks in order, some changing the palette and others writing pixels, mostly
 * through Put. Delta sub-chunks touch only part of the picture, so the same buffer has to come
 * back on each call.
 */
#include "pxlkit/gui/FLCAnimation.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint16_t kPrefixChunk = 0xF100;
constexpr uint16_t kFrameChunk = 0xF1FA;
constexpr uint16_t kShortSizes = 0x4F11;  // the only type word read with 16-bit chunk sizes

// Sub-chunk types ReadNextFrame accepts. kStamp is stepped over by its size without being decoded.
enum : uint16_t { kColor256 = 4, kDeltaWords = 7, kColor64 = 11, kDeltaBytes = 12, kBlackFrame = 13, kByteRun = 15,
                  kCopy = 16, kStamp = 18 };

// Little-endian reads bounded by the end of the data; past it they answer 0.
struct Reader {
    // A failed read clears ok for good and puts p at end, so the decoding loops can test ok
    // instead of each read.
    const uint8_t* p;
    const uint8_t* end;
    bool ok = true;
    // The order test comes first because a negative difference would turn into a huge size_t.
    bool Has(size_t n) const { return p <= end && static_cast<size_t>(end - p) >= n; }
    uint8_t U8() {
        if (!Has(1)) return Fail();
        return *p++;
    }
    uint16_t U16() {
        if (!Has(2)) return Fail();
        const uint16_t v = static_cast<uint16_t>(p[0] | p[1] << 8);
        p += 2;
        return v;
    }
    uint8_t Fail() {
        ok = false;
        p = end;
        return 0;
    }
};

// Codes 16, 17 and 19 name three two-byte layouts, not bit counts; Put tells them apart.
int BytesPerPixel(int depth) { return depth == 8 ? 1 : depth < 24 ? 2 : depth == 24 ? 3 : 4; }

} // namespace

int CFLCAnimation::ReadHeaderFLC(const uint8_t*& cursor, size_t length) {
    // Setting end to the cursor makes ReadNextFrame refuse to start; the other fields keep their
    // old values.
    if (!cursor || length < 128) {
        end = cursor;
        return 0;
    }
    const uint8_t* h = cursor;
    auto u16 = [h](int at) { return static_cast<uint16_t>(h[at] | h[at + 1] << 8); };
    // The top byte is widened before its shift, since 0x80 or more shifted by 24 would not fit a
    // signed int.
    auto u32 = [h](int at) { return static_cast<uint32_t>(h[at] | h[at + 1] << 8 | h[at + 2] << 16) | uint32_t{h[at + 3]} << 24; };
    const uint32_t size = u32(0);
    isFLC = u16(4) != kShortSizes;
    frames = u16(6);
    width = u16(8);
    height = u16(10);
    depth = u16(12);
    speed = u16(16);
    firstFrame = u32(80);
    // The smaller of the declared and the given size wins. A declared size of 100 puts end before
    // the moved cursor, and ReadNextFrame then answers false at once.
    end = cursor + std::min<size_t>(size, length);
    cursor += 128;
    return 0;
}

bool CFLCAnimation::ReadChunkHeader(const uint8_t*& cursor, unsigned long* size, unsigned short* type) {
    // The reader works on a copy, so the cursor stays on the chunk's header. Both halves of the
    // size are read even when only the low one counts, which keeps the type at offset 4.
    Reader in{cursor, end};
    const uint16_t low = in.U16();
    const uint16_t high = in.U16();
    *size = isFLC ? (static_cast<unsigned long>(high) << 16 | low) : low;
    *type = in.U16();
    return in.ok;
}

bool CFLCAnimation::ReadFrameHeader(const uint8_t*& cursor, unsigned long* size, unsigned short* type,
                                    unsigned short* chunks) {
    if (!ReadChunkHeader(cursor, size, type)) return false;
    Reader in{cursor + 6, end};
    *chunks = in.U16();
    if (!in.ok || !Reader{cursor, end}.Has(16)) return false;
    // Moves to the first sub-chunk; on failure the cursor has not moved.
    cursor += 16;
    return true;
}

void CFLCAnimation::Put(uint8_t* dst, int step, int bpp, int depthCode, int line, int x, uint8_t index) const {
    // The right edge is checked in bytes: with a step of 640 and two bytes per pixel, x = 319 ends
    // at 640 and is written, x = 320 is not.
    if (line < 0 || line >= height || x < 0 || (x + 1) * bpp > step) return;
    uint8_t* p = dst + static_cast<ptrdiff_t>(line) * step + x * bpp;
    const uint8_t r = palette[index][0], g = palette[index][1], b = palette[index][2];
    uint16_t w = 0;
    switch (depthCode) {
    case 8:
        *p = index;
        return;
    // For red 255, green 128, blue 0 the three layouts give 0xFC00, 0x7E00 and 0xF80.
    case 16: w = static_cast<uint16_t>((r >> 3) << 11 | (g & 0xFC) << 3 | b >> 3); break;
    case 17: w = static_cast<uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | b >> 3); break;
    case 19: w = static_cast<uint16_t>((r >> 4) << 8 | (g & 0xF0) | b >> 4); break;
    case 24:
    case 32:
        p[0] = b, p[1] = g, p[2] = r;  // a fourth byte is left as it was
        return;
    default:
        return;  // no conversion for other formats
    }
    // Written bytewise, low byte first, so neither alignment nor the machine's byte order matters.
    p[0] = static_cast<uint8_t>(w);
    p[1] = static_cast<uint8_t>(w >> 8);
}

bool CFLCAnimation::ReadNextFrame(const uint8_t*& cursor, uint8_t* dst, int step, int depthCode) {
    if (!cursor || !end || !dst || step <= 0) return false;
    const int bpp = BytesPerPixel(depthCode);
    unsigned long size = 0;
    unsigned short type = 0;
    for (;;) {
        if (cursor >= end || !ReadChunkHeader(cursor, &size, &type)) return false;
        if (type == kFrameChunk) break;
        // A size below 6 would not even cover the header, and 0 would keep this loop on the same
        // chunk forever.
        if (type != kPrefixChunk || size < 6) return false;  // nothing else can be walked over safely
        if (size > static_cast<size_t>(end - cursor)) return false;
        cursor += size;
    }
    unsigned short chunks = 0;
    if (!ReadFrameHeader(cursor, &size, &type, &chunks) || chunks == 0) return false;
    const size_t frameBytes = static_cast<size_t>(step) * height;
    for (int c = 0; c < chunks; ++c) {
        if (!ReadChunkHeader(cursor, &size, &type) || size < 6) return false;
        // A chunk cut off by the end of the data is still decoded as far as its bytes go.
        const uint8_t* chunkEnd = size <= static_cast<size_t>(end - cursor) ? cursor + size : end;
        Reader in{cursor + 6, chunkEnd};
        switch (type) {
        case kColor256:
        case kColor64: {
            in.U16();  // the packet count is not read
            const int skip = in.U8();
            int count = in.U8();
            // A count byte cannot hold 256, so 0 stands for it.
            if (count == 0) count = 256;
            for (int i = 0; i < count && in.ok; ++i) {
                uint8_t rgb[3];
                // Six-bit components are scaled to eight bits: 63 becomes 252.
                for (uint8_t& v : rgb) v = static_cast<uint8_t>(type == kColor64 ? in.U8() * 4 : in.U8());
                // An entry cut short is not stored, and entries past 255 are dropped.
                if (in.ok && skip + i < 256) std::memcpy(palette[skip + i], rgb, 3);
            }
            break;
        }
        case kDeltaWords: {
            int lines = in.U16();
            for (int line = 0; lines > 0 && in.ok && line < height;) {
                const uint16_t op = in.U16();
                // The word is a negative 16-bit line skip: 0xFFFB is 65531, so line grows by 5.
                // Skips do not use up the count of lines.
                if (op >= 0xC000) {
                    line += 65536 - op;
                    continue;
                }
                if (op >= 0x4000) continue;
                int x = 0;
                for (int pk = 0; pk < op && in.ok; ++pk) {
                    x += in.U8();
                    // The count is in pixel pairs: 3 copies six bytes, while 0xFD is -3 and writes
                    // the next two bytes three times.
                    const int8_t n = static_cast<int8_t>(in.U8());
                    if (n >= 0) {
                        for (int k = 0; k < 2 * n; ++k) Put(dst, step, bpp, depthCode, line, x++, in.U8());
                    } else {
                        const uint8_t a = in.U8(), b = in.U8();
                        for (int k = 0; k < -n; ++k) {
                            Put(dst, step, bpp, depthCode, line, x++, a);
                            Put(dst, step, bpp, depthCode, line, x++, b);
                        }
                    }
                }
                ++line;
                --lines;
            }
            break;
        }
        case kDeltaBytes: {
            // Here the first changed line is given outright, and counts are in single pixels.
            int line = in.U16();
            const int lines = in.U16();
            for (int l = 0; l < lines && in.ok; ++l, ++line) {
                const int packets = in.U8();
                int x = 0;
                for (int pk = 0; pk < packets && in.ok; ++pk) {
                    x += in.U8();
                    const int8_t n = static_cast<int8_t>(in.U8());
                    if (n >= 0) {
                        for (int k = 0; k < n; ++k) Put(dst, step, bpp, depthCode, line, x++, in.U8());
                    } else {
                        const uint8_t v = in.U8();
                        for (int k = 0; k < -n; ++k) Put(dst, step, bpp, depthCode, line, x++, v);
                    }
                }
            }
            break;
        }
        case kBlackFrame:
            std::memset(dst, 0, frameBytes);
            break;
        case kByteRun:
            for (int line = 0; line < height && in.ok; ++line) {
                int packets = in.U8();
                for (int x = 0; packets > 0 && x < 320 && in.ok; --packets) {
                    const int8_t n = static_cast<int8_t>(in.U8());
                    // The sign means the opposite of the delta chunks: positive repeats one byte,
                    // negative copies bytes.
                    if (n > 0) {
                        const uint8_t v = in.U8();
                        for (int k = 0; k < n; ++k) Put(dst, step, bpp, depthCode, line, x++, v);
                    } else if (n < 0) {
                        for (int k = 0; k < -n; ++k) Put(dst, step, bpp, depthCode, line, x++, in.U8());
                    } else {
                        in.U8();
                    }
                }
            }
            break;
        case kCopy: {
            // Bounded by both the frame buffer and the bytes left in the chunk.
            const size_t n = std::min<size_t>({64000, frameBytes, in.Has(64000) ? 64000 : static_cast<size_t>(chunkEnd - in.p)});
            std::memcpy(dst, in.p, n);
            break;
        }
        case kStamp:
            break;
        default:
            return false;  // an unknown sub-chunk stops the frame, the cursor on it
        }
        // The cursor goes to the end so that the next call stops at once.
        if (size > static_cast<size_t>(end - cursor)) {
            cursor = end;
            return false;
        }
        // Advances by the declared size, whatever number of bytes the decoding used.
        cursor += size;
    }
    return false;
}
