#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A bitmap font file (Windows 2.x ".fnt") of the codes 32 to 255, 10 rows
// high with ascent 8, every glyph a solid block of its width. Widths: space
// 4, 'a' 10, 'c' 14, 'W' 20, every other 6. Shared by the hypertext tests and
// the reader's fuzz target.
namespace blockfont {

// The same file for any height and the widths of the codes from `first` to
// 255 (ascent 8).
inline std::string FontFile(int height, int first, const std::vector<int>& widths) {
    std::string b(118, '\0');
    auto put16 = [&](size_t at, uint32_t v) {
        b[at] = static_cast<char>(v & 0xFF);
        b[at + 1] = static_cast<char>(v >> 8);
    };
    put16(0, 0x200);
    put16(0x4A, 8);
    put16(0x58, static_cast<uint32_t>(height));
    b[0x5F] = static_cast<char>(first);
    b[0x60] = static_cast<char>(255);
    const uint32_t bits = 118 + 4 * static_cast<uint32_t>(widths.size());
    put16(0x71, bits);
    std::string table, glyphs;
    uint32_t at = bits;
    for (int w : widths) {
        table += static_cast<char>(w);
        table += '\0';
        table += static_cast<char>(at & 0xFF);
        table += static_cast<char>(at >> 8);
        const size_t n = static_cast<size_t>(height * ((w + 7) / 8));
        glyphs.append(n, static_cast<char>(0xFF));
        at += static_cast<uint32_t>(n);
    }
    return b + table + glyphs;
}

inline std::string FontFile() {
    constexpr int kHeight = 10, kFirst = 32, kCount = 224;
    std::vector<int> widths(kCount, 6);
    widths[' ' - kFirst] = 4;
    widths['a' - kFirst] = 10;
    widths['c' - kFirst] = 14;
    widths['W' - kFirst] = 20;
    return FontFile(kHeight, kFirst, widths);
}

} // namespace blockfont
