#pragma once
// The sample world's JPEG files: libjpeg's bytes for its settings (quality
// 100, no chroma subsampling, the standard tables) at a fraction of its work.
// The art repeats itself: most 8x8 blocks of a picture were met before, in it
// or in an earlier one. Each distinct block is transformed once and its AC
// codes kept; a block met again costs its DC difference and a copy of those
// codes. The header and the Huffman tables are libjpeg's own, read from a
// small picture it coded, and a second picture coded both ways proves the
// coder at the first use; should anything differ, libjpeg codes every picture.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace world::pic {

using Bytes = std::vector<uint8_t>;

// libjpeg's own baseline JPEG of 0x00RRGGBB pixels at the highest quality.
inline Bytes LibJpeg(int width, int height, const std::vector<uint32_t>& pixels)
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    // A buffer the size of the raw pixels and a half holds the file: the
    // library then need not grow it a copy at a time.
    unsigned long size = static_cast<unsigned long>(width) * static_cast<unsigned long>(height) * 9 / 2 + 65536;
    unsigned char* own = static_cast<unsigned char*>(std::malloc(size));
    unsigned char* mem = own;
    if (!own)
        size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = static_cast<JDIMENSION>(width);
    c.image_height = static_cast<JDIMENSION>(height);
    c.input_components = 4;
    c.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    c.comp_info[0].h_samp_factor = c.comp_info[0].v_samp_factor = 1; // no chroma subsampling
    jpeg_start_compress(&c, TRUE);
    // The pixels' own words are the rows: 0x00RRGGBB is B, G, R, X in memory.
    std::vector<JSAMPROW> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] =
            const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(pixels.data() + static_cast<size_t>(y) * width));
    while (c.next_scanline < c.image_height)
        jpeg_write_scanlines(&c, rows.data() + c.next_scanline, c.image_height - c.next_scanline);
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    Bytes b(mem, mem + size);
    if (mem != own)
        std::free(mem); // the library's own, grown past ours
    std::free(own);
    return b;
}

namespace jpegcoder {

// The zigzag order: the natural index of each coded coefficient.
constexpr uint8_t kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

struct Huffman {
    uint16_t code[256] = {};
    uint8_t size[256] = {}; // 0: the table has no code for the symbol
};

// The largest magnitudes the tables code: a DC difference, an AC coefficient.
constexpr uint32_t kMostDc = 2047, kMostAc = 1023;

// What libjpeg writes before the coded data, and the tables of each component.
struct Layout {
    bool usable = false;
    Bytes head;          // up to the end of the scan header
    size_t sizeAt = 0;   // the frame header's height, then width, big-endian
    Huffman dc[3], ac[3];
};

// Collects bits, most significant first, into bytes with libjpeg's stuffing:
// a 0xFF byte is followed by a zero.
class BitSink {
public:
    explicit BitSink(Bytes& out) : m_out(out), m_length(out.size()) {}

    // Room for n more bytes (stuffing counted).
    void Reserve(size_t n)
    {
        if (m_length + n > m_out.size())
            m_out.resize(std::max(m_out.size() + m_out.size() / 2, m_length + n));
    }

    // count: 0..32; bits: below 2^count. Needs room for eight bytes.
    void Put(uint32_t bits, int count)
    {
        m_acc = (m_acc << count) | bits;
        m_bits += count;
        if (m_bits >= 32) {
            m_bits -= 32;
            Word(static_cast<uint32_t>(m_acc >> m_bits));
        }
    }

    // Pads the last byte with ones and hands the bytes over.
    void Finish()
    {
        Reserve(16);
        while (m_bits >= 8) {
            m_bits -= 8;
            Byte(static_cast<uint8_t>(m_acc >> m_bits));
        }
        if (m_bits > 0)
            Byte(static_cast<uint8_t>((m_acc << (8 - m_bits)) | ((1u << (8 - m_bits)) - 1)));
        m_bits = 0;
        m_out.resize(m_length);
    }

private:
    void Byte(uint8_t b)
    {
        m_out[m_length++] = b;
        if (b == 0xFF)
            m_out[m_length++] = 0;
    }
    void Word(uint32_t w)
    {
        const uint32_t inverse = ~w;
        if (((inverse - 0x01010101u) & ~inverse & 0x80808080u) == 0) { // no 0xFF byte
            const uint32_t bigEndian = __builtin_bswap32(w);
            std::memcpy(m_out.data() + m_length, &bigEndian, 4);
            m_length += 4;
            return;
        }
        for (int shift = 24; shift >= 0; shift -= 8)
            Byte(static_cast<uint8_t>(w >> shift));
    }

    Bytes& m_out;
    size_t m_length;
    uint64_t m_acc = 0;
    int m_bits = 0;
};

// One pass of libjpeg's accurate integer forward DCT over eight lanes at
// once: in[k * 8 + lane] is the lane's value k, out[k * 8 + lane] its result
// k. The row pass scales up by 4, the column pass removes it again.
template <bool kRows>
[[gnu::always_inline]] inline void DctPass(const int32_t* in, int32_t* out)
{
    constexpr int kConstBits = 13, kPass1Bits = 2;
    constexpr int kBits = kRows ? kConstBits - kPass1Bits : kConstBits + kPass1Bits;
    constexpr int32_t kRound = 1 << (kBits - 1);
    for (int lane = 0; lane < 8; ++lane) {
        const int32_t tmp0 = in[lane] + in[56 + lane], tmp7 = in[lane] - in[56 + lane];
        const int32_t tmp1 = in[8 + lane] + in[48 + lane], tmp6 = in[8 + lane] - in[48 + lane];
        const int32_t tmp2 = in[16 + lane] + in[40 + lane], tmp5 = in[16 + lane] - in[40 + lane];
        const int32_t tmp3 = in[24 + lane] + in[32 + lane], tmp4 = in[24 + lane] - in[32 + lane];
        const int32_t tmp10 = tmp0 + tmp3, tmp13 = tmp0 - tmp3, tmp11 = tmp1 + tmp2, tmp12 = tmp1 - tmp2;
        if constexpr (kRows) {
            out[lane] = (tmp10 + tmp11) * (1 << kPass1Bits);
            out[32 + lane] = (tmp10 - tmp11) * (1 << kPass1Bits);
        } else {
            out[lane] = (tmp10 + tmp11 + (1 << (kPass1Bits - 1))) >> kPass1Bits;
            out[32 + lane] = (tmp10 - tmp11 + (1 << (kPass1Bits - 1))) >> kPass1Bits;
        }
        const int32_t e = (tmp12 + tmp13) * 4433;
        out[16 + lane] = (e + tmp13 * 6270 + kRound) >> kBits;
        out[48 + lane] = (e - tmp12 * 15137 + kRound) >> kBits;

        const int32_t z5 = (tmp4 + tmp6 + tmp5 + tmp7) * 9633;
        const int32_t z1 = (tmp4 + tmp7) * -7373, z2 = (tmp5 + tmp6) * -20995;
        const int32_t z3 = (tmp4 + tmp6) * -16069 + z5, z4 = (tmp5 + tmp7) * -3196 + z5;
        out[56 + lane] = (tmp4 * 2446 + z1 + z3 + kRound) >> kBits;
        out[40 + lane] = (tmp5 * 16819 + z2 + z4 + kRound) >> kBits;
        out[24 + lane] = (tmp6 * 25172 + z2 + z3 + kRound) >> kBits;
        out[8 + lane] = (tmp7 * 12299 + z1 + z4 + kRound) >> kBits;
    }
}

// The transform of a block given column by column (samples[x * 8 + y]),
// scaled up by 8, in natural order.
[[gnu::always_inline]] inline void ForwardDct(const int32_t* samples, int32_t* result)
{
    int32_t rows[64], columns[64];
    DctPass<true>(samples, rows); // rows[u * 8 + y]
    for (int u = 0; u < 8; ++u)
        for (int y = 0; y < 8; ++y)
            columns[y * 8 + u] = rows[u * 8 + y];
    DctPass<false>(columns, result);
}

// A block's three planes: their coefficients in zigzag order, and which
// are not zero (bit k for coefficient k).
struct Planes {
    int32_t zigzag[3][64];
    uint64_t nonzero[3];
};

// libjpeg's colour conversion and level shift of a block's pixels, its
// transform, and the rounding to the quantizer's steps of one (eight at the
// transform's scale).
[[gnu::always_inline]] inline void TransformBody(const uint32_t* px, Planes& planes)
{
    int32_t samples[3][64]; // column by column
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const uint32_t p = px[y * 8 + x];
            const int32_t r = static_cast<int32_t>(p >> 16 & 0xFF), g = static_cast<int32_t>(p >> 8 & 0xFF),
                          b = static_cast<int32_t>(p & 0xFF);
            constexpr int32_t kHalf = 1 << 15, kOffset = 128 << 16;
            samples[0][x * 8 + y] = ((19595 * r + 38470 * g + 7471 * b + kHalf) >> 16) - 128;
            samples[1][x * 8 + y] = ((-11059 * r - 21709 * g + 32768 * b + kOffset + kHalf - 1) >> 16) - 128;
            samples[2][x * 8 + y] = ((32768 * r - 27439 * g - 5329 * b + kOffset + kHalf - 1) >> 16) - 128;
        }
    for (int c = 0; c < 3; ++c) {
        int32_t natural[64];
        ForwardDct(samples[c], natural);
        for (int32_t& v : natural)
            v = v < 0 ? -((4 - v) >> 3) : (v + 4) >> 3;
        uint64_t nonzero = 0;
        for (int k = 0; k < 64; ++k) {
            planes.zigzag[c][k] = natural[kZigzag[k]];
            nonzero |= uint64_t{planes.zigzag[c][k] != 0} << k;
        }
        planes.nonzero[c] = nonzero;
    }
}

#if defined(__x86_64__)
// The same, its loops eight lanes wide.
__attribute__((target("avx2"))) inline void TransformBlockWide(const uint32_t* px, Planes& planes)
{
    TransformBody(px, planes);
}
#endif

inline void TransformBlockPlain(const uint32_t* px, Planes& planes) { TransformBody(px, planes); }

// Wide where the processor can: the same integer sums either way.
inline void TransformBlock(const uint32_t* px, Planes& planes)
{
#if defined(__x86_64__)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide) {
        TransformBlockWide(px, planes);
        return;
    }
#endif
    TransformBlockPlain(px, planes);
}

// One coded symbol with its value's bits, as libjpeg codes a coefficient or
// a DC difference (a negative value as its ones' complement).
template <class Sink>
void PutValue(Sink& sink, const Huffman& table, int run, uint32_t magnitude, bool negative)
{
    const int bits = magnitude ? 32 - std::countl_zero(magnitude) : 0;
    const int symbol = run << 4 | bits;
    const uint32_t extra = (negative ? ~magnitude : magnitude) & ((1u << bits) - 1);
    sink.Put(static_cast<uint32_t>(table.code[symbol]) << bits | extra, table.size[symbol] + bits);
}

// Collects bits into whole words, most significant first; the last word
// keeps its bits low.
struct WordPack {
    uint32_t* words;
    int count = 0;
    uint64_t acc = 0;
    int pending = 0;
    int total = 0;

    void Put(uint32_t bits, int n)
    {
        acc = (acc << n) | bits;
        pending += n;
        total += n;
        if (pending >= 32) {
            pending -= 32;
            words[count++] = static_cast<uint32_t>(acc >> pending);
        }
    }
    void Finish()
    {
        if (pending > 0)
            words[count++] = static_cast<uint32_t>(acc & ((uint64_t{1} << pending) - 1));
        pending = 0;
    }
};

// Every distinct block met: its pixels, its three DC values and where its
// three AC code strings lie among the kept words.
class BlockCache {
public:
    struct Coded {
        int16_t dc[3];
        uint16_t bits[3];
        uint32_t at[3];
    };

    static constexpr uint32_t kNone = UINT32_MAX;

    // The number of the block of these 64 pixels, transformed and its AC
    // codes written on its first meeting; kNone when a coefficient is past
    // the tables. Numbers hold until the cache starts again (a new era).
    uint32_t Find(const uint32_t* px, const Huffman (&ac)[3])
    {
        if (m_coded.size() >= kMostBlocks)
            Clear();
        if (m_slots.size() < 2 * (m_coded.size() + 1))
            Grow();
        const uint64_t mask = m_slots.size() - 1;
        const uint64_t hash = Hash(px);
        const uint64_t tag = hash >> 32 << 32; // kept beside the number: most wrong slots need no pixels
        for (uint64_t i = hash & mask;; i = (i + 1) & mask) {
            const uint64_t slot = m_slots[i];
            if (slot == 0) {
                if (!Code(px, ac))
                    return kNone;
                m_slots[i] = tag | m_coded.size();
                return static_cast<uint32_t>(m_coded.size() - 1);
            }
            const uint32_t block = static_cast<uint32_t>(slot) - 1;
            if ((slot & ~uint64_t{0xFFFFFFFF}) == tag && Same(block, px))
                return block;
        }
    }

    bool Same(uint32_t block, const uint32_t* px) const
    {
        return std::memcmp(&m_pixels[block * size_t{64}], px, 64 * sizeof(uint32_t)) == 0;
    }
    const Coded& At(uint32_t block) const { return m_coded[block]; }
    const uint32_t* Words() const { return m_words.data(); }
    uint64_t Era() const { return m_era; }

private:
    // The sample world's art has some 150,000 distinct blocks, about 300
    // bytes each; past this many the cache starts again rather than grow
    // further (it would double the generator's memory for few more hits).
    static constexpr size_t kMostBlocks = size_t{1} << 17;

    static uint64_t Hash(const uint32_t* px)
    {
        uint64_t h = 0;
        for (int i = 0; i < 64; i += 2) {
            uint64_t pair;
            std::memcpy(&pair, px + i, sizeof pair);
            h = (h ^ pair) * 0x9E3779B97F4A7C15ull;
        }
        return h ^ (h >> 29);
    }

    void Clear()
    {
        ++m_era;
        m_coded.clear();
        m_pixels.clear();
        m_words.clear();
        std::fill(m_slots.begin(), m_slots.end(), 0);
    }

    void Grow()
    {
        m_slots.assign(std::max<size_t>(m_slots.size() * 2, 1 << 12), 0);
        const uint64_t mask = m_slots.size() - 1;
        for (size_t k = 0; k < m_coded.size(); ++k) {
            const uint64_t hash = Hash(&m_pixels[k * 64]);
            uint64_t i = hash & mask;
            while (m_slots[i] != 0)
                i = (i + 1) & mask;
            m_slots[i] = hash >> 32 << 32 | (k + 1);
        }
    }

    // The block's three planes transformed and rounded to the quantizer's
    // steps, and its AC codes kept.
    bool Code(const uint32_t* px, const Huffman (&ac)[3])
    {
        Planes planes;
        TransformBlock(px, planes);
        Coded coded{};
        uint32_t words[3][64]; // 63 codes of at most 26 bits each
        int counts[3];
        for (int c = 0; c < 3; ++c) {
            coded.dc[c] = static_cast<int16_t>(planes.zigzag[c][0]);
            int bits = 0;
            counts[c] = PackAc(planes.zigzag[c], planes.nonzero[c], ac[c], words[c], bits);
            if (counts[c] < 0)
                return false;
            coded.bits[c] = static_cast<uint16_t>(bits);
        }
        for (int c = 0; c < 3; ++c) {
            coded.at[c] = static_cast<uint32_t>(m_words.size());
            m_words.insert(m_words.end(), words[c], words[c] + counts[c]);
        }
        m_pixels.insert(m_pixels.end(), px, px + 64);
        m_coded.push_back(coded);
        return true;
    }

    // The 63 AC coefficients' codes with their runs of zeros: the words
    // written and their bits, or -1 when a coefficient is past the tables.
    static int PackAc(const int32_t* zigzag, uint64_t nonzero, const Huffman& table, uint32_t* words, int& bits)
    {
        WordPack pack{words};
        int last = 0;
        for (uint64_t rest = nonzero & ~uint64_t{1}; rest != 0; rest &= rest - 1) {
            const int k = std::countr_zero(rest);
            const int32_t v = zigzag[k];
            const uint32_t magnitude = static_cast<uint32_t>(v < 0 ? -v : v);
            if (magnitude > kMostAc)
                return -1;
            int run = k - last - 1;
            for (; run > 15; run -= 16)
                PutValue(pack, table, 15, 0, false); // sixteen zeros
            PutValue(pack, table, run, magnitude, v < 0);
            last = k;
        }
        if (last != 63)
            PutValue(pack, table, 0, 0, false); // the end of the block
        pack.Finish();
        bits = pack.total;
        return pack.count;
    }

    std::vector<Coded> m_coded;
    std::vector<uint32_t> m_pixels; // 64 per block
    std::vector<uint32_t> m_words;
    std::vector<uint64_t> m_slots;  // the hash's high half, and block + 1; 0 when free
    uint64_t m_era = 0;
};

// The whole file from a layout, or nothing when a coefficient is past the
// tables.
inline bool CodeWith(const Layout& layout, BlockCache& cache, int width, int height,
                     const std::vector<uint32_t>& pixels, Bytes& out)
{
    out.assign(layout.head.begin(), layout.head.end());
    out[layout.sizeAt] = static_cast<uint8_t>(height >> 8);
    out[layout.sizeAt + 1] = static_cast<uint8_t>(height);
    out[layout.sizeAt + 2] = static_cast<uint8_t>(width >> 8);
    out[layout.sizeAt + 3] = static_cast<uint8_t>(width);
    BitSink sink(out);
    sink.Reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 3 / 4 + 4096);
    int dc[3] = {};
    uint32_t block[64];
    std::vector<uint32_t> above(static_cast<size_t>((width + 7) / 8), BlockCache::kNone);
    uint32_t previous = BlockCache::kNone;
    uint64_t era = cache.Era();
    for (int top = 0; top < height; top += 8) {
        for (int left = 0; left < width; left += 8) {
            // Past the picture's right and bottom edges libjpeg repeats the
            // last column and row.
            if (left + 8 <= width && top + 8 <= height) {
                for (int y = 0; y < 8; ++y)
                    std::memcpy(block + y * 8, pixels.data() + static_cast<size_t>(top + y) * width + left,
                                8 * sizeof(uint32_t));
            } else {
                for (int y = 0; y < 8; ++y) {
                    const uint32_t* row = pixels.data() + static_cast<size_t>(std::min(top + y, height - 1)) * width;
                    for (int x = 0; x < 8; ++x)
                        block[y * 8 + x] = row[std::min(left + x, width - 1)];
                }
            }
            // A block is often its left or upper neighbour again: those
            // are tried before the cache's search.
            const int column = left / 8;
            uint32_t index = BlockCache::kNone;
            if (cache.Era() == era) {
                if (previous != BlockCache::kNone && cache.Same(previous, block))
                    index = previous;
                else if (above[column] != BlockCache::kNone && cache.Same(above[column], block))
                    index = above[column];
            }
            if (index == BlockCache::kNone) {
                index = cache.Find(block, layout.ac);
                if (index == BlockCache::kNone)
                    return false;
                if (cache.Era() != era) {
                    era = cache.Era();
                    std::fill(above.begin(), above.end(), BlockCache::kNone);
                }
            }
            previous = above[column] = index;
            const BlockCache::Coded* coded = &cache.At(index);
            // Three blocks of 63 codes of at most 26 bits and a DC code of
            // at most 27, every byte perhaps stuffed.
            sink.Reserve(2 * 3 * (63 * 26 + 27) / 8 + 16);
            const uint32_t* words = cache.Words();
            for (int c = 0; c < 3; ++c) {
                const int diff = coded->dc[c] - dc[c];
                const uint32_t magnitude = static_cast<uint32_t>(diff < 0 ? -diff : diff);
                if (magnitude > kMostDc)
                    return false;
                PutValue(sink, layout.dc[c], 0, magnitude, diff < 0);
                dc[c] = coded->dc[c];
                const uint32_t* w = words + coded->at[c];
                int remaining = coded->bits[c];
                for (; remaining >= 32; remaining -= 32)
                    sink.Put(*w++, 32);
                if (remaining > 0)
                    sink.Put(*w, remaining);
            }
        }
    }
    sink.Finish();
    out.push_back(0xFF);
    out.push_back(0xD9);
    return true;
}

// libjpeg's canonical codes from a table's counts per length and symbols.
inline bool Derive(const uint8_t (&counts)[16], const std::vector<uint8_t>& symbols, Huffman& table)
{
    uint32_t code = 0;
    size_t k = 0;
    for (int length = 1; length <= 16; ++length) {
        for (int i = 0; i < counts[length - 1]; ++i, ++k) {
            if (k >= symbols.size() || code >= (1u << length))
                return false;
            table.code[symbols[k]] = static_cast<uint16_t>(code++);
            table.size[symbols[k]] = static_cast<uint8_t>(length);
        }
        code <<= 1;
    }
    return k == symbols.size();
}

// A small picture of every kind of block: flat, smooth and noisy, with
// partial blocks at the right and the bottom.
inline std::vector<uint32_t> ProofPicture(int width, int height)
{
    std::vector<uint32_t> px(static_cast<size_t>(width) * static_cast<size_t>(height));
    uint32_t state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1103515245u + 12345u;
            const uint32_t noise = state >> 8;
            px[static_cast<size_t>(y) * width + x] = x < 8 ? 0x204060u
                                                   : x < 16 ? static_cast<uint32_t>(x * 9 << 16 | y * 7 << 8 | 200)
                                                            : noise & 0xFFFFFF;
        }
    return px;
}

// Reads libjpeg's header of a small picture; usable only when every part is
// what this coder writes after it (steps of one, one frame of three full-size
// components, one scan of all three, no restarts).
inline Layout ReadLayout()
{
    Layout layout;
    const Bytes b = LibJpeg(8, 8, std::vector<uint32_t>(64, 0x808080));
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return layout;
    struct Table {
        bool seen = false;
        uint8_t counts[16] = {};
        std::vector<uint8_t> symbols;
    };
    Table tables[2][4]; // [DC, AC][id]
    uint8_t ids[3] = {};
    bool frame = false;
    for (size_t at = 2; at + 4 <= b.size();) {
        if (b[at] != 0xFF)
            return layout;
        const uint8_t marker = b[at + 1];
        const size_t begin = at + 4, end = at + 2 + (size_t{b[at + 2]} << 8 | b[at + 3]);
        if (end > b.size() || end < begin)
            return layout;
        if (marker == 0xDB) {
            for (size_t p = begin; p < end; p += 65) {
                if (p + 65 > end || (b[p] >> 4) != 0)
                    return layout;
                for (size_t i = 1; i <= 64; ++i)
                    if (b[p + i] != 1)
                        return layout;
            }
        } else if (marker == 0xC0) {
            if (end - begin != 15 || b[begin] != 8 || b[begin + 5] != 3)
                return layout;
            layout.sizeAt = begin + 1;
            for (int c = 0; c < 3; ++c) {
                ids[c] = b[begin + 6 + 3 * c];
                if (b[begin + 7 + 3 * c] != 0x11)
                    return layout;
            }
            frame = true;
        } else if (marker == 0xC4) {
            for (size_t p = begin; p < end;) {
                const int kind = b[p] >> 4, id = b[p] & 15;
                if (kind > 1 || id > 3 || p + 17 > end)
                    return layout;
                Table& t = tables[kind][id];
                size_t n = 0;
                for (int i = 0; i < 16; ++i)
                    n += t.counts[i] = b[p + 1 + i];
                if (p + 17 + n > end)
                    return layout;
                t.symbols.assign(b.begin() + static_cast<long>(p + 17), b.begin() + static_cast<long>(p + 17 + n));
                t.seen = true;
                p += 17 + n;
            }
        } else if (marker == 0xDA) {
            if (!frame || end - begin != 10 || b[begin] != 3 || b[begin + 7] != 0 || b[begin + 8] != 63 ||
                b[begin + 9] != 0)
                return layout;
            for (int c = 0; c < 3; ++c) {
                const uint8_t id = b[begin + 1 + 2 * c], which = b[begin + 2 + 2 * c];
                const Table& dc = tables[0][(which >> 4) & 3];
                const Table& ac = tables[1][which & 3];
                if (id != ids[c] || (which >> 4) > 3 || (which & 15) > 3 || !dc.seen || !ac.seen ||
                    !Derive(dc.counts, dc.symbols, layout.dc[c]) || !Derive(ac.counts, ac.symbols, layout.ac[c]))
                    return layout;
            }
            layout.head.assign(b.begin(), b.begin() + static_cast<long>(end));
            break;
        } else if (!(marker >= 0xE0 && marker <= 0xEF) && marker != 0xFE) {
            return layout; // restarts, other frames: not this coder's
        }
        at = end;
    }
    if (layout.head.empty())
        return layout;
    // Every symbol the coder may write must have a code.
    for (int c = 0; c < 3; ++c) {
        for (int bits = 0; bits <= 11; ++bits)
            if (layout.dc[c].size[bits] == 0)
                return layout;
        for (int run = 0; run < 16; ++run)
            for (int bits = 1; bits <= 10; ++bits)
                if (layout.ac[c].size[run << 4 | bits] == 0)
                    return layout;
        if (layout.ac[c].size[0x00] == 0 || layout.ac[c].size[0xF0] == 0)
            return layout;
    }
    // The proof: a picture of every kind of block, coded both ways.
    BlockCache proofCache;
    const std::vector<uint32_t> proof = ProofPicture(37, 21);
    Bytes mine;
    layout.usable = CodeWith(layout, proofCache, 37, 21, proof, mine) && mine == LibJpeg(37, 21, proof);
    return layout;
}

// The blocks met by this thread's pictures.
inline BlockCache& ThreadBlocks()
{
    thread_local BlockCache cache;
    return cache;
}

// Read once, at the first picture.
inline const Layout& TheLayout()
{
    static const Layout layout = ReadLayout();
    return layout;
}

} // namespace jpegcoder

// A baseline JPEG of 0x00RRGGBB pixels at the highest quality: libjpeg's
// bytes, through the block cache where the layout allows.
inline Bytes Jpeg(int width, int height, const std::vector<uint32_t>& pixels)
{
    const jpegcoder::Layout& layout = jpegcoder::TheLayout();
    jpegcoder::BlockCache& cache = jpegcoder::ThreadBlocks();
    Bytes out;
    if (layout.usable && width > 0 && height > 0 && width <= 0xFFFF && height <= 0xFFFF &&
        pixels.size() >= static_cast<size_t>(width) * static_cast<size_t>(height) &&
        jpegcoder::CodeWith(layout, cache, width, height, pixels, out))
        return out;
    return LibJpeg(width, height, pixels);
}

// Gives back the memory of the blocks met so far (a world's art holds some
// tens of megabytes of them).
inline void ForgetJpegBlocks() { jpegcoder::ThreadBlocks() = jpegcoder::BlockCache(); }

} // namespace world::pic
