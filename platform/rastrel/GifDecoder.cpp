/*
 * Decodes GIF pictures one frame at a time from memory onto a surface. The info call reads the
 * header and global colour table, the next call walks to a frame and reads its descriptor, and the
 * load call unpacks the LZW data and writes the rows; the last two repeat for each frame. CMvGIF
 * carries stage and position from call to call, and RAW carries what was parsed. The plain and
 * Alpha entry points share this code and differ in one flag given to DecodeSink. CMvGIF can also
 * step over a frame by following its codes without producing pixels.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/rastrel/ByteReader.h"
#include "platform/rastrel/DecodeSink.h"
#include "platform/rastrel/Rastrel.h"

namespace plat::rastrel {

namespace {

// NextImpl accepts every stage from kHeaderRead up, DecodeImpl only kFrameFound. A decoded frame
// puts the stage back to kHeaderRead, so the same frame cannot be decoded again without another
// search.
enum Stage : uint32_t { kStart = 0, kHeaderRead = 1, kFrameFound = 2, kDone = 3 };

// Far beyond any picture of the game; keeps a forged header from asking for gigabytes.
constexpr int64_t kMaxPixels = int64_t{1} << 24;

// Reads colour-table entries of three bytes; false when they are not there.
bool ReadTable(ByteReader& in, size_t at, int count, TRGBA* out) {
    const uint8_t* p = in.Span(at, static_cast<size_t>(count) * 3);
    if (!p) return false;
    for (int i = 0; i < count; ++i, p += 3) out[i] = TRGBA{p[0], p[1], p[2], 0};
    return true;
}

// Skips data sub-blocks from pos; false when the data ends before the 0 block.
bool SkipSubBlocks(ByteReader& in, size_t& pos) {
    // A sub-block is a length byte and that many data bytes. For 02 AA BB 00 the position moves by
    // 3, then by 1, and ends just past the terminator.
    for (;;) {
        const uint8_t size = in.U8(pos);
        if (!in.ok) return false;
        pos += 1 + size;
        if (size == 0) return true;
    }
}

// The LZW bit stream of one frame, read across its sub-blocks.
class CodeReader {
public:
    CodeReader(ByteReader& in, size_t pos) : in_(in), pos_(pos) {}
    // Next code of the given width, or -1 when the data ends.
    int Next(int width) {
        // Codes are packed from the lowest bit up, so new bytes go above the bits still waiting.
        // With width 3, byte 0x8C gives 4, then 1, and leaves two bits that the next byte
        // completes. Codes have at most 12 bits, so no more than 19 ever wait in the 32-bit
        // buffer.
        while (bitCount_ < width) {
            if (blockLeft_ == 0) {
                if (ended_) return -1;
                blockLeft_ = in_.U8(pos_++);
                // A block of length 0 closes the frame's data. ended_ then stays set, so later
                // calls return -1 instead of taking the bytes after the frame for codes.
                if (!in_.ok || blockLeft_ == 0) {
                    ended_ = true;
                    return -1;
                }
            }
            const uint8_t byte = in_.U8(pos_++);
            if (!in_.ok) {
                ended_ = true;
                return -1;
            }
            --blockLeft_;
            bits_ |= static_cast<uint32_t>(byte) << bitCount_;
            bitCount_ += 8;
        }
        const int code = static_cast<int>(bits_ & ((1u << width) - 1));
        bits_ >>= width;
        bitCount_ -= width;
        return code;
    }
    // Position after the frame's block terminator, when it can be found.
    bool Finish(size_t& pos) {
        if (ended_) {
            pos = pos_;
            return true;
        }
        // All pixels can be complete before the end code or the terminator was read. The rest of
        // the current block is dropped first, because SkipSubBlocks must start on a length byte
        // and would take picture data for one.
        pos_ += blockLeft_;
        blockLeft_ = 0;
        pos = pos_;
        return SkipSubBlocks(in_, pos);
    }

private:
    ByteReader& in_;
    size_t pos_;
    // Bits read but not yet handed out, the oldest lowest; bitCount_ tells how many of them are
    // valid.
    uint32_t bits_ = 0;
    int bitCount_ = 0;
    // Unread bytes of the current sub-block; at 0 the next read takes a length byte first.
    int blockLeft_ = 0;
    bool ended_ = false;
};

// Decodes the LZW data at pos into count indices. False for a code that the
// table does not hold yet, or when the data ends before every pixel is there.
bool DecodeLzw(ByteReader& in, size_t pos, int minCodeSize, uint8_t* out, size_t count, size_t& endPos) {
    constexpr int kMaxCodes = 4096;
    // Entry n stands for the string of prefix[n] followed by the byte suffix[n], and codes below
    // clear stand for themselves. Following the prefixes yields a string last byte first, so the
    // stack turns it round. It has one place more than the table because the root byte is pushed
    // after the depth check.
    std::vector<uint16_t> prefix(kMaxCodes);
    std::vector<uint8_t> suffix(kMaxCodes);
    std::vector<uint8_t> stack(kMaxCodes + 1);
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    for (int i = 0; i < clear; ++i) suffix[i] = static_cast<uint8_t>(i);
    // Codes start one bit wider than the indices to make room for clear and end. With a minimum
    // size of 8, clear is 256, end is 257, the first free entry is 258 and the width is 9.
    int width = minCodeSize + 1;
    int next = clear + 2;
    int prev = -1;
    uint8_t first = 0;
    size_t written = 0;
    CodeReader codes(in, pos);
    while (written < count) {
        const int code = codes.Next(width);
        if (code < 0 || code == end) break;
        // Resetting next is enough to empty the table: old entries remain in the arrays, but a
        // code above next is refused until they have been written anew.
        if (code == clear) {
            width = minCodeSize + 1;
            next = clear + 2;
            prev = -1;
            continue;
        }
        if (prev < 0) {
            // Right after the start or a clear there are no strings yet, so only a plain index is
            // valid here.
            if (code >= clear) return false;
            first = static_cast<uint8_t>(code);
            out[written++] = first;
            prev = code;
            continue;
        }
        if (code > next || (code == next && next >= kMaxCodes)) return false;
        int depth = 0;
        int cur = code;
        // The code may name the entry that this very step adds: the previous string followed by
        // its own first byte. That byte is pushed first so that it comes out last. With minimum
        // size 2 the first free entry is 6, so the codes 1, 6 give the indices 1 1 1.
        if (code == next) {
            stack[depth++] = first;
            cur = prev;
        }
        // A prefix is always an older entry than the one it belongs to, so the chain falls until
        // it reaches a plain index.
        while (cur >= clear) {
            if (depth >= kMaxCodes) return false;
            stack[depth++] = suffix[cur];
            cur = prefix[cur];
        }
        // The root is the first byte of this string and also the last byte of the entry added
        // below, which is why it is kept for the next round as well.
        first = static_cast<uint8_t>(cur);
        stack[depth++] = first;
        while (depth > 0 && written < count) out[written++] = stack[--depth];
        // A full table takes no more entries; decoding goes on with 12-bit codes until a clear.
        // Below that, the width grows as soon as the next free code needs another bit: at width 3,
        // when next reaches 8.
        if (next < kMaxCodes) {
            prefix[next] = static_cast<uint16_t>(prev);
            suffix[next] = first;
            ++next;
            if (next == (1 << width) && width < 12) ++width;
        }
        prev = code;
    }
    if (written < count) return false;
    // The pixels are complete here, so the result of Finish does not matter; endPos is set even
    // when the terminator is not found.
    codes.Finish(endPos);
    return true;
}

bool InfoImpl(TSurfDesc& desc, const uint8_t* data, size_t length, CMvGIF& gif, RAW& raw) {
    ByteReader in(data, length);
    const uint8_t* sig = in.Span(0, 6);
    if (!sig || std::memcmp(sig, "GIF", 3) != 0) return false;
    raw = RAW{};
    raw.screenWidth = in.U16(6);
    raw.screenHeight = in.U16(8);
    const uint8_t flags = in.U8(10);
    if (!in.ok || raw.screenWidth == 0 || raw.screenHeight == 0) return false;
    if (int64_t{raw.screenWidth} * raw.screenHeight > kMaxPixels) return false;
    // The signature takes 6 bytes and the screen descriptor 7, so a global colour table, if
    // flagged, starts at 13. The low three flag bits give its size: 3 means 2 << 3 = 16 entries,
    // or 48 bytes.
    size_t pos = 13;
    if (flags & 0x80) {
        const int count = 2 << (flags & 7);
        if (!ReadTable(in, pos, count, raw.globalPalette)) return false;
        pos += static_cast<size_t>(count) * 3;
    }
    std::memcpy(raw.palette, raw.globalPalette, sizeof raw.palette);
    // The caller's walk state changes only after the whole header has been accepted.
    gif.position = static_cast<uint32_t>(pos);
    gif.stage = kHeaderRead;
    desc.width = raw.screenWidth;
    desc.height = raw.screenHeight;
    Depth2Desc(kDepth8, desc.pixel);
    return true;
}

bool NextImpl(const uint8_t* data, size_t length, CMvGIF& gif, RAW& raw) {
    if (gif.stage < kHeaderRead) return false;
    ByteReader in(data, length);
    // Extension blocks before the frame: only the graphic control block matters.
    size_t pos = gif.position;
    for (;;) {
        const uint8_t kind = in.U8(pos);
        if (!in.ok || kind != 0x21) break;
        if (in.U8(pos + 1) == 0xF9 && in.U8(pos + 2) >= 4) {
            // The transparent index lies behind the flags and a two-byte delay, and counts only
            // when flag bit 0 is set; otherwise -1 stands for none.
            raw.transparent = (in.U8(pos + 3) & 1) ? in.U8(pos + 6) : -1;
        }
        // Past the introducer and the label, where the extension's sub-blocks begin.
        pos += 2;
        if (!SkipSubBlocks(in, pos)) return false;
    }
    gif.position = static_cast<uint32_t>(pos);
    if (gif.FindNextImage(data, length) != 0) {
        gif.stage = kDone;
        return false;
    }
    pos = gif.position;
    raw.left = in.U16(pos);
    raw.top = in.U16(pos + 2);
    raw.width = in.U16(pos + 4);
    raw.height = in.U16(pos + 6);
    const uint8_t flags = in.U8(pos + 8);
    if (!in.ok || int64_t{raw.width} * raw.height > kMaxPixels) return false;
    raw.interlaced = (flags & 0x40) != 0;
    pos += 9;
    // Each frame starts from the global colours again. A shorter local table then replaces only
    // its own entries, and the previous frame's local colours do not linger.
    std::memcpy(raw.palette, raw.globalPalette, sizeof raw.palette);
    if (flags & 0x80) {
        const int count = 2 << (flags & 7);
        if (!ReadTable(in, pos, count, raw.palette)) return false;
        pos += static_cast<size_t>(count) * 3;
    }
    // Indices must fit a byte, which limits the size to 8. dataOffset points at this byte itself;
    // DecodeImpl reads it again and starts the codes one byte later.
    const uint8_t minCode = in.U8(pos);
    if (!in.ok || minCode < 2 || minCode > 8) return false;
    raw.dataOffset = static_cast<uint32_t>(pos);
    gif.stage = kFrameFound;
    return true;
}

bool DecodeImpl(TSurfDesc& desc, const uint8_t* data, size_t length, CMvGIF& gif, RAW& raw, bool alpha) {
    if (gif.stage != kFrameFound) return false;
    DecodeSink sink(desc, alpha);
    if (!sink.Ready()) return false;
    ByteReader in(data, length);
    const size_t count = static_cast<size_t>(raw.width) * raw.height;
    std::vector<uint8_t> frame(count);
    size_t endPos = 0;
    if (!DecodeLzw(in, raw.dataOffset + 1, in.U8(raw.dataOffset), frame.data(), count, endPos)) return false;
    // Moving past the frame's data lets the next search start at the following block. Both fields
    // stay as they were when decoding fails.
    gif.position = static_cast<uint32_t>(endPos);
    gif.stage = kHeaderRead;

    // The frame lands at its place on the logical screen; the rest is index 0.
    const int w = desc.width;
    std::vector<uint8_t> line(static_cast<size_t>(w));
    // Tells which decoded row belongs at each row of the frame. An interlaced frame of 10 rows
    // arrives in the order 0, 8, 4, 2, 6, 1, 3, 5, 7, 9, so sourceRow[8] is 1 and sourceRow[4] is
    // 2.
    std::vector<int> sourceRow(static_cast<size_t>(raw.height));
    static constexpr int kPassStart[] = {0, 4, 2, 1}, kPassStep[] = {8, 8, 4, 2};
    for (int r = 0; r < raw.height; ++r) sourceRow[r] = r;
    if (raw.interlaced) {
        int r = 0;
        for (int pass = 0; pass < 4; ++pass)
            for (int y = kPassStart[pass]; y < raw.height; y += kPassStep[pass]) sourceRow[y] = r++;
    }
    for (int y = 0; y < desc.height; ++y) {
        std::fill(line.begin(), line.end(), 0);
        // Rows above or below the frame stay blank, and the columns are cut at the surface's right
        // edge.
        const int fy = y - raw.top;
        if (fy >= 0 && fy < raw.height) {
            const uint8_t* src = frame.data() + static_cast<size_t>(sourceRow[fy]) * raw.width;
            for (int fx = 0; fx < raw.width && raw.left + fx < w; ++fx) line[raw.left + fx] = src[fx];
        }
        sink.IndexRow(y, line.data(), w, raw.palette);
    }
    return true;
}

} // namespace

// Returns 0 with position just past the image separator, 3 at the trailer, and 7 when the data is
// absent or runs out. Position moves only on 0.
int CMvGIF::FindNextImage(const uint8_t* data, size_t length) {
    if (!data) return 7;
    ByteReader in(data, length);
    size_t pos = position;
    for (;;) {
        const uint8_t kind = in.U8(pos);
        if (!in.ok) return 7;
        if (kind == 0x3B) return 3;
        if (kind == 0x2C) {
            position = static_cast<uint32_t>(pos + 1);
            return 0;
        }
        if (kind == 0x21) {
            pos += 2;
            if (!SkipSubBlocks(in, pos)) return 7;
            continue;
        }
        // Unknown bytes are stepped over singly, which also passes the block terminator that
        // SkipImageData can leave ahead.
        ++pos;
    }
}

// Reads codes as CodeReader does, but keeps its state in the object. Position jumps past a whole
// block once its length is read, while block runs through the bytes inside it. An empty block
// counts as the end code.
int CMvGIF::ReadCode(const uint8_t* data, size_t length) {
    ByteReader in(data, length);
    while (bitCount < codeSize) {
        if (blockLeft <= 0) {
            const uint8_t size = in.U8(position);
            if (!in.ok) return -1;
            ++position;
            if (size == 0) return eoiCode;
            if (size_t{position} + size > length) return -1;
            block = position;
            position += size;
            blockLeft = size;
        }
        bitBuffer |= in.U8(block++) << bitCount;
        bitCount += 8;
        --blockLeft;
    }
    const int code = bitBuffer & ((1 << codeSize) - 1);
    bitBuffer >>= codeSize;
    bitCount -= codeSize;
    return code;
}

// Position must stand just past the image separator, where FindNextImage leaves it. Returns 0 at
// the end of the frame, 5 for a code size out of range and 7 when the data runs out.
int CMvGIF::SkipImageData(const uint8_t* data, size_t length) {
    if (!data) return 7;
    ByteReader in(data, length);
    size_t pos = position;
    const uint8_t flags = in.U8(pos + 8);
    pos += 9;
    if (flags & 0x80) pos += static_cast<size_t>(2 << (flags & 7)) * 3;
    const uint8_t minCode = in.U8(pos);
    if (!in.ok || pos + 1 > UINT32_MAX) return 7;
    if (minCode < 2 || minCode > 9) return 5;
    position = static_cast<uint32_t>(pos + 1);
    // Only the code widths matter to find the end, so the walk counts table
    // entries instead of building strings from codes it cannot trust.
    const int clear = 1 << minCode, first = clear + 2;
    eoiCode = clear + 1;
    codeSize = minCode + 1;
    blockLeft = bitCount = bitBuffer = 0;
    int limit = 1 << codeSize, next = first;
    bool fresh = true;  // the first code after the start or a clear adds no entry
    for (;;) {
        const int code = ReadCode(data, length);
        if (code < 0) return 7;
        if (code == eoiCode) return 0;
        if (code == clear) {
            codeSize = minCode + 1;
            limit = 1 << codeSize;
            next = first;
            fresh = true;
            continue;
        }
        if (fresh) {
            fresh = false;
            continue;
        }
        // Keeps in step with the decoder's table. With minimum size 2, next starts at 6 and the
        // limit is 8: the first code adds nothing, the second gives 7, the third 8, and codes are
        // then 4 bits wide. At 12 bits the count stops at the limit.
        if (next < limit) ++next;
        if (next >= limit && codeSize < 12) {
            ++codeSize;
            limit <<= 1;
        }
    }
}

bool LoadInfoGIF(TSurfDesc& desc, const uint8_t* data, size_t length, CMvGIF& gif, RAW& raw) {
    return InfoImpl(desc, data, length, gif, raw);
}
bool LoadGIFNext(TSurfDesc&, const uint8_t* data, size_t length, CMvGIF& gif, RAW& raw) {
    return NextImpl(data, length, gif, raw);
}
bool LoadGIF(TSurfDesc& desc, const uint8_t* data, size_t length, CMvGIF& gif, RAW& raw) {
    return DecodeImpl(desc, data, length, gif, raw, false);
}
bool LoadGIFEnd(TSurfDesc&, const uint8_t*, size_t, CMvGIF& gif, RAW&) {
    // Resetting the walk state is all the clean-up needed here; the data stays the caller's.
    gif = CMvGIF{};
    return true;
}
bool LoadInfoGIFAlpha(TSurfDesc& desc, const uint8_t* data, size_t length, CMvGIF& gif, RAW& raw) {
    return InfoImpl(desc, data, length, gif, raw);
}
bool LoadGIFAlphaNext(TSurfDesc&, const uint8_t* data, size_t length, CMvGIF& gif, RAW& raw) {
    return NextImpl(data, length, gif, raw);
}
bool LoadGIFAlpha(TSurfDesc& desc, const uint8_t* data, size_t length, CMvGIF& gif, RAW& raw) {
    return DecodeImpl(desc, data, length, gif, raw, true);
}
bool LoadGIFAlphaEnd(TSurfDesc&, const uint8_t*, size_t, CMvGIF& gif, RAW&) {
    gif = CMvGIF{};
    return true;
}

} // namespace plat::rastrel
