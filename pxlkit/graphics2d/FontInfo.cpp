/*
 * Measures text in a bitmap font's stored widths, shortens a line to fit a pixel width, and orders
 * font and cursor records by name. Both measuring and fitting rest on TextSize, which reads the
 * width table and height that the loaders fill, so a record not yet loaded measures as zero.
 */
#include "pxlkit/graphics2d/FontInfo.h"

#include <algorithm>
#include <cstring>

namespace {

// strncpy writes no terminator when the source fills the space, so the last byte is set by hand; a
// longer name keeps 31 characters.
void CopyName(char (&to)[32], const char* from) {
    std::strncpy(to, from ? from : "", sizeof to - 1);
    to[sizeof to - 1] = 0;
}

// The two bytes are joined low byte first, so 0x34 followed by 0x12 gives 0x1234.
int16_t Word(const FONTINFO& h, int at) { return static_cast<int16_t>(h.bytes[at] | h.bytes[at + 1] << 8); }

constexpr const char* kFitEllipsis = "...";

// Without the spaces that would stand before the dots.
std::string WithoutTrailingSpaces(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

} // namespace

CPxlFontInfo::CPxlFontInfo(const char* fontName) { CopyName(name, fontName); }

CPxlFontInfo::~CPxlFontInfo() { delete[] glyphs; }

bool CPxlFontInfo::operator<(const CPxlFontInfo& other) const { return std::strcmp(name, other.name) < 0; }

plat::SIZE CPxlFontInfo::TextSize(const char* text) const {
    int widest = 0, line = 0, lines = 1;
    for (const char* p = text ? text : ""; *p; ++p) {
        // A CR LF pair counts as two breaks here, so "A\r\nB" measures three lines high.
        if (*p == '\r' || *p == '\n') {
            ++lines;
            line = 0;
            continue;
        }
        line += widths[static_cast<uint8_t>(*p)];
        widest = std::max(widest, line);
    }
    return plat::SIZE{widest, lines * height};
}

std::string FitTextToWidth(const CPxlFontInfo* font, const std::string& text, int width) {
    if (!font || font->TextWidth(text.c_str()) <= width) return text;
    const int room = width - font->TextWidth(kFitEllipsis);
    const auto fits = [&](const std::string& head) { return font->TextWidth(head.c_str()) <= room; };
    std::string words;
    // With every character and dot 10 wide, "one two three" in 100 pixels leaves room for 70:
    // "one" (30) and "one two" (70) fit, and no space follows, giving "one two...".
    for (size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', space + 1)) {
        const std::string head = WithoutTrailingSpaces(text.substr(0, space));
        if (head.empty()) continue;
        if (!fits(head)) break;
        words = head;
    }
    if (!words.empty()) return words + kFitEllipsis;
    size_t n = text.size();
    while (n > 0 && !fits(text.substr(0, n))) --n;
    std::string cut = WithoutTrailingSpaces(text.substr(0, n)) + kFitEllipsis;
    // A box narrower than the dots keeps those that fit.
    while (!cut.empty() && font->TextWidth(cut.c_str()) > width) cut.pop_back();
    return cut;
}

void CPxlFontInfo::Initialize(const FONTINFO& header) {
    height = static_cast<uint8_t>(Word(header, 88));
    ascent = static_cast<uint8_t>(Word(header, 74));
    internalLeading = Word(header, 76);
    externalLeading = Word(header, 78);
}

CPxlCursorInfo::CPxlCursorInfo(const char* cursorName) { CopyName(name, cursorName); }

bool CPxlCursorInfo::operator!=(const CPxlCursorInfo& other) const { return std::strcmp(name, other.name) != 0; }

bool CPxlCursorInfo::operator<(const CPxlCursorInfo& other) const { return std::strcmp(name, other.name) < 0; }
