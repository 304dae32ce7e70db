#pragma once
// Writers of small picture files: the sample world's pictures and the
// decoder tests' own.
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/world/JpegCoder.h"

namespace world::pic {

inline void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A BMP of 8 bits (palette given as 0x00RRGGBB words, pixels as indices) or of
// 24 bits (pixels as 0x00RRGGBB). Rows are padded to four bytes.
inline Bytes Bmp(int width, int height, int bits, const std::vector<uint32_t>& pixels,
                 const std::vector<uint32_t>& palette = {}, bool topDown = false) {
    const int rowBytes = (width * bits + 31) / 32 * 4;
    const uint32_t paletteBytes = static_cast<uint32_t>(palette.size()) * 4;
    Bytes b;
    b.push_back('B');
    b.push_back('M');
    Put32(b, 54 + paletteBytes + rowBytes * height);
    Put32(b, 0);
    Put32(b, 54 + paletteBytes);
    Put32(b, 40);
    Put32(b, static_cast<uint32_t>(width));
    Put32(b, static_cast<uint32_t>(topDown ? -height : height));
    Put16(b, 1);
    Put16(b, static_cast<uint32_t>(bits));
    Put32(b, 0);
    Put32(b, static_cast<uint32_t>(rowBytes * height));
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, static_cast<uint32_t>(palette.size()));
    Put32(b, 0);
    for (uint32_t c : palette) Put32(b, c & 0xFFFFFF);  // B, G, R, 0 in memory
    b.reserve(b.size() + static_cast<size_t>(rowBytes) * static_cast<size_t>(std::max(height, 0)));
    // Rows are made in one buffer and appended: its padding stays visible.
    std::vector<uint8_t> line(static_cast<size_t>(std::max(rowBytes, 0)), 0xEE);
    for (int row = 0; row < height; ++row) {
        const int y = topDown ? row : height - 1 - row;
        const uint32_t* in = pixels.data() + static_cast<size_t>(y) * width;
        uint8_t* out = line.data();
        if (bits == 8) {
            for (int x = 0; x < width; ++x)
                out[x] = static_cast<uint8_t>(in[x]);
        } else {
            // A pixel's word is B, G, R, 0 in memory: each but the last is
            // stored whole, its zero covered by the next pixel's blue.
            for (int x = 0; x + 1 < width; ++x)
                std::memcpy(out + x * 3, &in[x], 4);
            for (int x = std::max(width - 1, 0); x < width; ++x) {
                out[x * 3] = static_cast<uint8_t>(in[x]);
                out[x * 3 + 1] = static_cast<uint8_t>(in[x] >> 8);
                out[x * 3 + 2] = static_cast<uint8_t>(in[x] >> 16);
            }
        }
        b.insert(b.end(), line.begin(), line.end());
    }
    return b;
}

// A real LZW encoder, so the decoder meets table codes, not only literals.
inline Bytes Lzw(const std::vector<uint8_t>& indices, int minCodeSize) {
    Bytes out;
    uint32_t acc = 0;
    int bits = 0;
    const int clear = 1 << minCodeSize, end = clear + 1;
    int width = minCodeSize + 1, next = clear + 2;
    auto emit = [&](int code) {
        acc |= static_cast<uint32_t>(code) << bits;
        bits += width;
        while (bits >= 8) {
            out.push_back(static_cast<uint8_t>(acc));
            acc >>= 8;
            bits -= 8;
        }
    };
    // The strings' table: (prefix, byte) to code, open addressing at most
    // half full (a tree map made the sanitizer build's worlds slow). A slot
    // holds a key only while its stamp is the table's: a clear is a new
    // stamp, and the table is kept for the next picture.
    constexpr size_t kSlots = 8192;
    thread_local std::vector<int32_t> keys(kSlots);
    thread_local std::vector<uint32_t> stamps(kSlots, 0);
    thread_local std::vector<int16_t> codes(kSlots);
    thread_local uint32_t stamp = 0;
    const auto clearTable = [] {
        if (++stamp == 0) {
            std::fill(stamps.begin(), stamps.end(), 0);
            stamp = 1;
        }
    };
    clearTable();
    const auto slot = [](int32_t key) {
        size_t i = static_cast<size_t>(key) * 2654435761u % kSlots;
        while (stamps[i] == stamp && keys[i] != key) i = (i + 1) % kSlots;
        return i;
    };
    emit(clear);
    int prefix = -1;
    for (uint8_t c : indices) {
        if (prefix < 0) {
            prefix = c;
            continue;
        }
        const int32_t key = prefix << 8 | c;
        const size_t at = slot(key);
        if (stamps[at] == stamp) {
            prefix = codes[at];
            continue;
        }
        emit(prefix);
        if (next < 4096) {
            keys[at] = key;
            stamps[at] = stamp;
            codes[at] = static_cast<int16_t>(next++);
            if (next > (1 << width) && width < 12) ++width;
        } else {
            emit(clear);
            clearTable();
            width = minCodeSize + 1;
            next = clear + 2;
        }
        prefix = c;
    }
    if (prefix >= 0) emit(prefix);
    emit(end);
    if (bits > 0) out.push_back(static_cast<uint8_t>(acc));
    return out;
}

// The GIF89a signature, the logical screen and a global colour table of
// 2^minCodeSize entries (missing entries are black).
inline void GifScreen(Bytes& b, int width, int height, const std::vector<uint32_t>& palette, int minCodeSize) {
    // Byte by byte: GCC 12 takes a range insert into an empty vector for an overflow.
    for (const char c : {'G', 'I', 'F', '8', '9', 'a'})
        b.push_back(static_cast<uint8_t>(c));
    Put16(b, static_cast<uint32_t>(width));
    Put16(b, static_cast<uint32_t>(height));
    b.push_back(static_cast<uint8_t>(0x80 | (minCodeSize - 1)));
    b.push_back(0);
    b.push_back(0);
    for (int i = 0; i < (1 << minCodeSize); ++i) {
        const uint32_t c = i < static_cast<int>(palette.size()) ? palette[i] : 0;
        b.push_back(static_cast<uint8_t>(c >> 16));
        b.push_back(static_cast<uint8_t>(c >> 8));
        b.push_back(static_cast<uint8_t>(c));
    }
}

// One image covering the whole screen: its descriptor and its LZW data in
// sub-blocks of at most 255 bytes, closed by an empty one.
inline void GifImage(Bytes& b, int width, int height, const std::vector<uint8_t>& indices, int minCodeSize) {
    b.push_back(0x2C);
    Put16(b, 0);
    Put16(b, 0);
    Put16(b, static_cast<uint32_t>(width));
    Put16(b, static_cast<uint32_t>(height));
    b.push_back(0);
    b.push_back(static_cast<uint8_t>(minCodeSize));
    const Bytes data = Lzw(indices, minCodeSize);
    for (size_t i = 0; i < data.size(); i += 255) {
        const size_t n = std::min<size_t>(255, data.size() - i);
        b.push_back(static_cast<uint8_t>(n));
        b.insert(b.end(), data.begin() + static_cast<long>(i), data.begin() + static_cast<long>(i + n));
    }
    b.push_back(0);
}

// A GIF of one frame with a global table of 2^minCodeSize colours, then the
// trailer, then `tail` (picture fonts keep data there).
inline Bytes Gif(int width, int height, const std::vector<uint8_t>& indices, const std::vector<uint32_t>& palette,
                 const Bytes& tail = {}, int minCodeSize = 2) {
    Bytes b;
    GifScreen(b, width, height, palette, minCodeSize);
    // A comment extension first: the decoder must skip it.
    const uint8_t comment[] = {0x21, 0xFE, 0x03, 'a', 'b', 'c', 0x00};
    b.insert(b.end(), std::begin(comment), std::end(comment));
    GifImage(b, width, height, indices, minCodeSize);
    b.push_back(0x3B);
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
}

// An animated GIF: every frame covers the whole picture and follows a
// graphic control block with its delay in hundredths of a second.
inline Bytes AnimatedGif(int width, int height, const std::vector<std::vector<uint8_t>>& frames,
                         const std::vector<uint32_t>& palette, int minCodeSize = 8, int delay = 5) {
    Bytes b;
    GifScreen(b, width, height, palette, minCodeSize);
    for (const std::vector<uint8_t>& frame : frames) {
        b.insert(b.end(), {0x21, 0xF9, 0x04, 0x00});
        Put16(b, static_cast<uint32_t>(delay));
        b.insert(b.end(), {0x00, 0x00});
        GifImage(b, width, height, frame, minCodeSize);
    }
    b.push_back(0x3B);
    return b;
}

inline bool WriteFile(const std::string& path, const Bytes& b) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace world::pic
