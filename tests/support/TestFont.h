#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "pxlkit/graphics2d/FontInfo.h"

namespace testfont {

// 5 x 7 letters drawn as text rows ('#' set), for fonts made in tests.
struct Letter {
    char code;
    const char* rows[7];
};
constexpr Letter kLetters[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
};

// A bitmap font of 9-pixel-high cells (a free row above and below), each
// letter 6 pixels wide with one free column; a space advances 4.
inline void Make(CPxlFontInfo& font) {
    constexpr int kHeight = 9;
    std::vector<uint8_t> bytes(1, 0);  // offset 0 means "no glyph"
    font.height = kHeight;
    font.widths[int{' '}] = 4;
    for (const Letter& l : kLetters) {
        font.offsets[static_cast<uint8_t>(l.code)] = static_cast<uint16_t>(bytes.size());
        font.widths[static_cast<uint8_t>(l.code)] = 6;
        for (int row = 0; row < kHeight; ++row) {
            uint8_t bits = 0;
            for (int x = 0; x < 5 && row >= 1 && row <= 7; ++x)
                if (l.rows[row - 1][x] == '#') bits |= static_cast<uint8_t>(0x80 >> x);
            bytes.push_back(bits);
        }
    }
    font.glyphs = new uint8_t[bytes.size()];
    std::memcpy(font.glyphs, bytes.data(), bytes.size());
    font.glyphBytes = static_cast<uint32_t>(bytes.size());
}

} // namespace testfont
