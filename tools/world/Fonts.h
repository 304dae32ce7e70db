#pragma once
// Writes the fonts the system names as Windows 2.x bitmap fonts
// ("WinFonts\<name>.fnt"), rendered from a free TrueType font by the library's
// own scan converter, and the cursors of "Cursores\". Header-only so that the
// tools and the tests share it.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "pxlkit/graphics2d/TrueTypeFont.h"
#include "pxlkit/graphics2d/TrueTypeRaster.h"

namespace world {

// The fonts the screens and the library ask for by name.
constexpr const char* kFontNames[] = {
    "Dock8",    "Euro8",    "helcb11",  "Helneb11", "Helneb9",  "Indust18", "Micro8",   "Quillon8", "Quillon10",
    "Quillon12", "Quillon14", "Quillon18", "avenih10", "avenil10", "helber16", "helnber12", "helnber16", "helncb10",
    "helncb12", "helncb14", "helncb18", "helncr11", "helncr12", "helneb10", "helneb14", "helneb15", "helner8",
    "helner10",
};
// The cursors the windows ask for by name.
constexpr const char* kCursorNames[] = {"curbot1", "normal", "Online", "Wait"};

constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

inline std::string Lower(const std::string& name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The narrow Helvetica cuts: "helc..." and "helnc...".
inline bool Condensed(const std::string& lower) {
    return lower.rfind("helc", 0) == 0 || lower.rfind("helnc", 0) == 0;
}

// Bold faces for names with a 'b' style letter, serif for Quillon, mono for
// the small digital faces.
inline std::string TrueTypeFor(const std::string& name) {
    const std::string lower = Lower(name);
    std::string style = lower;
    while (!style.empty() && std::isdigit(static_cast<unsigned char>(style.back()))) style.pop_back();
    const bool bold = style.size() > 3 && style.find('b', 3) != std::string::npos;
    if (lower.rfind("quillon", 0) == 0) return "DejaVuSerif.ttf";
    if (lower.rfind("micro", 0) == 0 || lower.rfind("dock", 0) == 0) return "DejaVuSansCondensed.ttf";
    if (lower.rfind("indust", 0) == 0) return "DejaVuSans-Bold.ttf";
    if (Condensed(lower)) return bold ? "DejaVuSansCondensed-Bold.ttf" : "DejaVuSansCondensed.ttf";
    return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

inline int PointSize(const std::string& name) {
    size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    return i < name.size() ? std::stoi(name.substr(i)) : 10;
}

// The em in pixels of a font of the list: five sixths of its size, so that
// a line (ascent and descent, 1.16 em) fits the size's height in pixels, and
// never under 7, where the smallest stay readable.
inline int EmOf(const std::string& name) { return std::max(8, PointSize(name) * 5 / 6); }

inline void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// How wide the narrow Helvetica cuts draw against DejaVu's condensed faces,
// which stand nearer the regular cut's width.
constexpr double kCondensedWidth = 0.9;

// The width of a space in a font of the list: a third of the em, a quarter
// in the narrow cuts.
inline int SpaceOf(const std::string& name) {
    return std::max(2, Condensed(Lower(name)) ? EmOf(name) / 4 : EmOf(name) / 3);
}

// How wide a font of the list draws its glyphs against its TrueType font.
inline double WidthScaleOf(const std::string& name) { return Condensed(Lower(name)) ? kCondensedWidth : 1.0; }

// An outline's x drawn `widthScale` as wide.
inline int32_t NarrowX(int32_t x, double widthScale) { return static_cast<int32_t>(std::lround(x * widthScale)); }

// The glyph's outline drawn `widthScale` as wide.
inline glyphst NarrowGlyph(const glyphst& g, double widthScale) {
    glyphst out = g;
    for (int32_t& x : out.x) x = NarrowX(x, widthScale);
    out.xMin = NarrowX(g.xMin, widthScale);
    out.xMax = NarrowX(g.xMax, widthScale);
    return out;
}

// A character's width in a font file written at an em of `em` pixels with
// spaces of `space` pixels and glyphs `widthScale` as wide; 0 for a character
// the library maps to no glyph.
inline int AdvanceOf(CTTFuente& font, int em, int space, int code, double widthScale = 1.0) {
    const int index = font.reader.GetIndex(code);
    glyphst* g = index < font.glyphs.count ? font.glyphs.items[index] : nullptr;
    if (code != 32 && index == 0) return 0;
    if (code == 32 || !g || g->numberOfContours <= 0) return space;
    const double unit = em / 32767.0;  // pixels per normalised unit
    const int32_t xMin = NarrowX(g->xMin, widthScale);
    const int32_t xMax = NarrowX(g->xMax, widthScale);
    const int left = static_cast<int>(std::max(0, static_cast<int>(xMin)) * unit);
    const int boxW = static_cast<int>((xMax - xMin) * unit + 0.999);
    return std::max(1, left + boxW + 1 + em / 12);
}

// One font file of the characters 32 to 255 at an em of `em` pixels, with
// spaces of `space` pixels (a third of the em when not given) and glyphs
// `widthScale` as wide as the TrueType font draws them.
inline std::vector<uint8_t> RenderFnt(CTTFuente& font, int em, int space = 0, double widthScale = 1.0) {
    if (space <= 0) space = std::max(2, em / 3);
    const double unit = em / 32767.0;  // pixels per normalised unit
    const double upm = font.reader.UnitsPerEm() ? font.reader.UnitsPerEm() : 2048;
    const int ascent = static_cast<int>(font.reader.Ascender() * em / upm + 0.5);
    const int descent = static_cast<int>(-font.reader.Descender() * em / upm + 0.999);
    const int height = std::max(1, ascent + descent);
    struct Glyph {
        int width = 0;
        std::vector<uint8_t> columns;  // byte columns of `height` bytes, top bit leftmost
    };
    std::vector<Glyph> glyphs(224);
    TrueTypeFontRaster raster;
    for (int code = 32; code < 256; ++code) {
        Glyph& out = glyphs[static_cast<size_t>(code - 32)];
        const int index = font.reader.GetIndex(code);
        glyphst* g = index < font.glyphs.count ? font.glyphs.items[index] : nullptr;
        out.width = AdvanceOf(font, em, space, code, widthScale);
        if (out.width == 0) continue;  // a character the library maps to no glyph
        if (code == 32 || !g || g->numberOfContours <= 0) {
            out.columns.assign(static_cast<size_t>((out.width + 7) / 8 * height), 0);
            continue;
        }
        glyphst narrowed;
        if (widthScale != 1.0) {
            narrowed = NarrowGlyph(*g, widthScale);
            g = &narrowed;
        }
        const int left = static_cast<int>(std::max(0, static_cast<int>(g->xMin)) * unit);
        const int boxW = static_cast<int>((g->xMax - g->xMin) * unit + 0.999);
        const int boxH = static_cast<int>((g->yMax - g->yMin) * unit + 0.999);
        const int top = ascent - static_cast<int>(g->yMax * unit + 0.5);
        std::vector<uint8_t> mask(static_cast<size_t>(out.width * height), 0);
        raster.InitRasterizer(mask.data(), out.width, height, out.width);
        raster.Render_Glyph(g, CPunto(left + boxW / 2, top + boxH / 2), static_cast<float>(em) / 256.0f, 0.0f);
        raster.DoneRasterizer();
        out.columns.assign(static_cast<size_t>((out.width + 7) / 8 * height), 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < out.width; ++x)
                if (mask[static_cast<size_t>(y * out.width + x)] >= 128)
                    out.columns[static_cast<size_t>(x / 8 * height + y)] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
    std::vector<uint8_t> file(118, 0);
    const uint32_t bits = 118 + 224 * 4;
    Put16(file, 0, 0x200);
    Put16(file, 0x4A, static_cast<uint32_t>(ascent));
    Put16(file, 0x58, static_cast<uint32_t>(height));
    file[0x5F] = 32;
    file[0x60] = 255;
    Put16(file, 0x71, bits);
    // Offset 0 means "no glyph" to the glyph writer: the bitmap starts with a pad byte.
    uint32_t at = bits + 1;
    std::vector<uint8_t> table(224 * 4, 0);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        Put16(table, i * 4, static_cast<uint32_t>(glyphs[i].width));
        Put16(table, i * 4 + 2, glyphs[i].width ? at : 0);
        at += static_cast<uint32_t>(glyphs[i].columns.size());
    }
    file.insert(file.end(), table.begin(), table.end());
    file.push_back(0);
    for (const Glyph& g : glyphs) file.insert(file.end(), g.columns.begin(), g.columns.end());
    return file;
}

// A 32 x 32 monochrome cursor: an arrow with its hot spot at the tip.
inline std::vector<uint8_t> CursorFile() {
    std::vector<uint8_t> f = {0, 0, 2, 0, 1, 0, 32, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 22, 0, 0, 0};
    std::vector<uint8_t> dib(40, 0);
    dib[0] = 40, dib[4] = 32, dib[8] = 64, dib[12] = 1, dib[14] = 1;
    dib.insert(dib.end(), {0, 0, 0, 0, 255, 255, 255, 0});
    std::vector<uint8_t> xorMask(128, 0), andMask(128, 0xFF);
    for (int y = 0; y < 16; ++y)  // rows are stored bottom-up
        for (int x = 0; x <= y / 2 + 1 && x < 16; ++x) {
            const int row = 31 - y;
            andMask[static_cast<size_t>(row * 4 + x / 8)] &= static_cast<uint8_t>(~(0x80 >> (x % 8)));
            if (x > 0 && x < y / 2 + 1) xorMask[static_cast<size_t>(row * 4 + x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
    dib.insert(dib.end(), xorMask.begin(), xorMask.end());
    dib.insert(dib.end(), andMask.begin(), andMask.end());
    const uint32_t size = static_cast<uint32_t>(dib.size());
    f[14] = static_cast<uint8_t>(size), f[15] = static_cast<uint8_t>(size >> 8);
    f.insert(f.end(), dib.begin(), dib.end());
    return f;
}

// A file's bytes read in one go (a byte at a time is slow in the sanitizer
// build); empty when it cannot be read.
inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) bytes.clear();
    return bytes;
}

// The width in pixels of the text in a font of the list, as its written
// file draws it; -1 when its TrueType font cannot be read.
inline int TextWidth(const std::string& fontName, const std::string& text, const std::string& trueTypeFolder = kDejaVuFolder) {
    struct Loaded {
        std::string path;
        std::unique_ptr<CTTFuente> font;
    };
    static std::vector<Loaded> loaded;
    const std::string path = trueTypeFolder + TrueTypeFor(fontName);
    auto at = std::find_if(loaded.begin(), loaded.end(), [&path](const Loaded& l) { return l.path == path; });
    if (at == loaded.end()) {
        const std::vector<uint8_t> ttf = ReadBytes(path);
        auto font = std::make_unique<CTTFuente>();
        if (ttf.empty() || !CargaFuenteData(ttf.data(), ttf.size(), font.get())) font.reset();
        loaded.push_back({path, std::move(font)});
        at = loaded.end() - 1;
    }
    if (!at->font) return -1;
    int width = 0;
    for (unsigned char c : text) width += AdvanceOf(*at->font, EmOf(fontName), SpaceOf(fontName), c, WidthScaleOf(fontName));
    return width;
}

// Writes one font of the list as "WinFonts\<name>.fnt" under the data folder
// (which has that folder); false when its TrueType font is missing or the
// file cannot be written.
inline bool WriteFont(const std::string& dataDir, const char* name, const std::string& trueTypeFolder = kDejaVuFolder) {
    const std::vector<uint8_t> ttf = ReadBytes(trueTypeFolder + TrueTypeFor(name));
    if (ttf.empty()) return false;
    CTTFuente font;
    if (!CargaFuenteData(ttf.data(), ttf.size(), &font)) return false;
    const std::vector<uint8_t> fnt = RenderFnt(font, EmOf(name), SpaceOf(name), WidthScaleOf(name));
    std::ofstream out(std::filesystem::path(dataDir) / "WinFonts" / (std::string(name) + ".fnt"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(fnt.data()), static_cast<std::streamsize>(fnt.size()));
    return static_cast<bool>(out);
}

// Writes every font and cursor under the data folder; false when a TrueType
// font of the Debian package is missing or a file cannot be written.
inline bool WriteFontsAndCursors(const std::string& dataDir, const std::string& trueTypeFolder = kDejaVuFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(dataDir) / "WinFonts", ec);
    fs::create_directories(fs::path(dataDir) / "Cursores", ec);
    for (const char* name : kFontNames)
        if (!WriteFont(dataDir, name, trueTypeFolder)) return false;
    const std::vector<uint8_t> cur = CursorFile();
    for (const char* name : kCursorNames) {
        std::ofstream out(fs::path(dataDir) / "Cursores" / (std::string(name) + ".cur"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(cur.data()), static_cast<std::streamsize>(cur.size()));
        if (!out) return false;
    }
    return true;
}

} // namespace world
