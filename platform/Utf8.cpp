/*
 * Converts between Windows-1252 and UTF-8, using one table for bytes 0x80-0x9F in both directions.
 * Other bytes equal their code point.
 */
#include <cstdint>
#include <string>

#include "platform/Backend.h"
#include "platform/Text.h"

namespace plat::detail {
namespace {

// Windows-1252 bytes 0x80-0x9F; the five without a character stand for the
// control code of the same number.
constexpr uint16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

uint32_t CodeOf(uint8_t c) { return (c >= 0x80 && c < 0xA0) ? kHigh[c - 0x80] : c; }

// Three bytes are enough, as no table entry exceeds 0xFFFF.
void Append(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string Utf8FromAnsi(const char* text) {
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) Append(out, CodeOf(static_cast<uint8_t>(*p)));
    return out;
}

// Reads one character and moves text past it; 0 means malformed or not in Windows-1252. At the
// terminator it still steps forward, so the caller must test for the end first. Example: E2 82 AC
// gives 0x20AC, table entry 0, so byte 0x80.
uint8_t AnsiFromUtf8(const char*& text) {
    const auto* p = reinterpret_cast<const uint8_t*>(text);
    uint32_t cp = p[0];
    int extra = 0;
    if (cp >= 0xF0) cp &= 0x07, extra = 3;
    else if (cp >= 0xE0) cp &= 0x0F, extra = 2;
    else if (cp >= 0xC0) cp &= 0x1F, extra = 1;
    else if (cp >= 0x80) extra = -1;   // a stray continuation byte
    int used = 1;
    for (; used <= extra; ++used) {
        // A terminator is no continuation byte, so a cut-off sequence stops here without reading
        // beyond the text.
        if ((p[used] & 0xC0) != 0x80) break;
        cp = (cp << 6) | (p[used] & 0x3F);
    }
    text += used;
    if (extra < 0 || used <= extra) return 0;
    if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) return static_cast<uint8_t>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return static_cast<uint8_t>(0x80 + i);
    return 0;
}

} // namespace plat::detail

namespace plat {

std::string Utf8FromWindows1252(const char* text) { return detail::Utf8FromAnsi(text); }

} // namespace plat
