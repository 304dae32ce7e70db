#pragma once
#include <cstdint>
#include <string>

#include "platform/Geometry.h"

class CTTFuente;

// The header of a Windows bitmap font file as read from disk; the fields
// used sit at fixed byte offsets.
struct FONTINFO {
    uint8_t bytes[118] = {};
};

// A font of the registry: metrics and glyph data (bitmap, picture or
// TrueType). Kinds: 0 ".FNT" bitmap, 1 ".GIF" alpha picture, 2 ".TTF".
class CPxlFontInfo {
public:
    explicit CPxlFontInfo(const char* fontName);
    ~CPxlFontInfo();
    CPxlFontInfo(const CPxlFontInfo&) = delete;
    CPxlFontInfo& operator=(const CPxlFontInfo&) = delete;

    bool operator<(const CPxlFontInfo& other) const;
    // Widest line and line height times the lines; CR and LF each start one.
    plat::SIZE TextSize(const char* text) const;
    // The first non-empty line's width; the line height for it and for every
    // line break before and at its end.
    plat::SIZE TextSizeToRC(const char* text) const;
    // Fill the record from "WinFonts" + name + ".FNT", ".gif" (with an
    // optional ".txt" of metrics) or ".ttf".
    void Load();
    void LoadBMP();
    void LoadTTF();
    int TextWidth(const char* text) const { return TextSize(text).cx; }
    int TextHeight(const char* text) const { return TextSize(text).cy; }
    int CharWidth(char c) const { return widths[static_cast<uint8_t>(c)]; }
    int CharHeight(char) const { return height; }
    int CharHeight() const { return height; }
    int FontHeight() const { return height; }
    int FontAscent() const { return ascent; }
    int32_t GetTypeFont() const { return kind; }
    uint32_t ScanWidth() const { return scanWidth; }
    void Initialize(const FONTINFO& header);

    char name[32] = {};
    uint8_t height = 0;
    uint8_t ascent = 0;  // picture fonts: the width of a cell of the picture
    uint8_t widths[256] = {};
    int16_t externalLeading = 0;
    int16_t internalLeading = 0;
    uint16_t offsets[256] = {};
    uint8_t* glyphs = nullptr;   // owned (new[]); kind 0 bitmap bytes, kind 1 the picture
    uint32_t glyphBytes = 0;     // size of glyphs: no glyph is read past it
    CTTFuente* trueType = nullptr;  // released by the font registry
    int32_t kind = 0;
    uint32_t scanWidth = 0;
};

// One line of text as it fits `width` pixels of the font: whole when it fits;
// else its longest run of whole words that leaves room for "...", then "...";
// when not even the first word leaves that room, as many characters as do,
// then "...". Without a font the text is returned as it is.
std::string FitTextToWidth(const CPxlFontInfo* font, const std::string& text, int width);

// One named cursor of the cursor registry.
class CPxlCursorInfo {
public:
    explicit CPxlCursorInfo(const char* cursorName);
    CPxlCursorInfo(const CPxlCursorInfo&) = default;
    CPxlCursorInfo& operator=(const CPxlCursorInfo&) = default;
    bool operator!=(const CPxlCursorInfo& other) const;
    bool operator<(const CPxlCursorInfo& other) const;

    void* handle = nullptr;
    char name[32] = {};
    char path[256] = {};
};
