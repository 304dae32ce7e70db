#pragma once
// The pictures of the screen frame, the main menu and the new game screen:
// plain shapes in the sizes the screens place them at, each with its name
// written on it by the library's own TrueType scan converter (a free font of
// the system; without it the shapes stay unlabelled), so that a person can
// tell them apart.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "pxlkit/graphics2d/TrueTypeFont.h"
#include "pxlkit/graphics2d/TrueTypeRaster.h"
#include "tools/world/FlcFiles.h"
#include "tools/world/Fonts.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/StaffPictures.h"

namespace world::frame {

// ---- labels ---------------------------------------------------------------------

struct Coverage {
    int width = 0, height = 0;
    std::vector<uint8_t> level; // 0 or 255 a pixel
};

inline CTTFuente* LabelFont()
{
    static std::unique_ptr<CTTFuente> font;
    static bool tried = false;
    if (tried)
        return font.get();
    tried = true;
    const std::vector<uint8_t> ttf = ReadBytes(std::string(kDejaVuFolder) + "DejaVuSans-Bold.ttf");
    if (ttf.empty())
        return nullptr;
    auto loaded = std::make_unique<CTTFuente>();
    if (CargaFuenteData(ttf.data(), ttf.size(), loaded.get()))
        font = std::move(loaded);
    return font.get();
}

// The text in one line at an em of `em` pixels; empty without the font.
inline Coverage RenderLabel(const std::string& text, int em)
{
    Coverage out;
    CTTFuente* font = LabelFont();
    if (!font || text.empty())
        return out;
    const double unit = em / 32767.0;
    const double upm = font->reader.UnitsPerEm() ? font->reader.UnitsPerEm() : 2048;
    const int ascent = static_cast<int>(font->reader.Ascender() * em / upm + 0.999);
    const int descent = static_cast<int>(-font->reader.Descender() * em / upm + 0.999);
    out.height = std::max(1, ascent + descent);
    struct Glyph {
        int width;
        std::vector<uint8_t> mask;
    };
    std::vector<Glyph> glyphs;
    TrueTypeFontRaster raster;
    for (unsigned char c : text) {
        const int index = font->reader.GetIndex(c);
        glyphst* g = index < font->glyphs.count ? font->glyphs.items[index] : nullptr;
        Glyph glyph{std::max(2, em / 3), {}};
        if (c != ' ' && g && g->numberOfContours > 0) {
            const int left = static_cast<int>(std::max(0, static_cast<int>(g->xMin)) * unit);
            const int boxW = static_cast<int>((g->xMax - g->xMin) * unit + 0.999);
            const int boxH = static_cast<int>((g->yMax - g->yMin) * unit + 0.999);
            glyph.width = std::max(1, left + boxW + 1 + em / 12);
            const int top = ascent - static_cast<int>(g->yMax * unit + 0.5);
            glyph.mask.assign(static_cast<size_t>(glyph.width * out.height), 0);
            raster.InitRasterizer(glyph.mask.data(), glyph.width, out.height, glyph.width);
            raster.Render_Glyph(g, CPunto(left + boxW / 2, top + boxH / 2), static_cast<float>(em) / 256.0f, 0.0f);
            raster.DoneRasterizer();
        }
        out.width += glyph.width;
        glyphs.push_back(std::move(glyph));
    }
    out.level.assign(static_cast<size_t>(out.width * out.height), 0);
    int x0 = 0;
    for (const Glyph& g : glyphs) {
        if (!g.mask.empty())
            for (int y = 0; y < out.height; ++y)
                for (int x = 0; x < g.width; ++x)
                    if (g.mask[static_cast<size_t>(y * g.width + x)] >= 128)
                        out.level[static_cast<size_t>(y * out.width + x0 + x)] = 255;
        x0 += g.width;
    }
    return out;
}

// A picture of 0x00RRGGBB pixels.
struct Picture {
    int width, height;
    std::vector<uint32_t> pixels;
    Picture(int w, int h, uint32_t colour) : width(w), height(h), pixels(static_cast<size_t>(w * h), colour) {}
    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
};

// The label centred, in the largest em up to `em` that fits.
inline void Label(Picture& p, const std::string& text, uint32_t colour, int em)
{
    Coverage c;
    for (int size = em; size >= 6; --size) {
        c = RenderLabel(text, size);
        if (c.width <= p.width - 2 && c.height <= p.height)
            break;
    }
    if (c.width == 0 || c.width > p.width || c.height > p.height)
        return;
    const int left = (p.width - c.width) / 2, top = (p.height - c.height) / 2;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (c.level[static_cast<size_t>(y * c.width + x)])
                p.At(left + x, top + y) = colour;
}

inline uint32_t Mix(uint32_t a, uint32_t b, int num, int den)
{
    uint32_t c = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int x = static_cast<int>(a >> shift & 0xFF), y = static_cast<int>(b >> shift & 0xFF);
        c |= static_cast<uint32_t>(x + (y - x) * num / std::max(den, 1)) << shift;
    }
    return c;
}

// A vertical gradient with a light border and the label.
inline Picture Panel(int w, int h, uint32_t top, uint32_t bottom, const std::string& label, int em = 14)
{
    Picture p(w, h, 0xE0E0E0);
    for (int y = 1; y < h - 1; ++y)
        std::fill_n(&p.At(1, y), w - 2, Mix(top, bottom, y, h - 1));
    Label(p, label, 0xFFFFFF, em);
    return p;
}

// ---- files --------------------------------------------------------------------------

inline bool Write(const std::string& name, const pic::Bytes& bytes) { return staff::WriteNamed(name, bytes); }

inline bool WriteJpeg(const std::string& name, const Picture& p) { return Write(name, pic::Jpeg(p.width, p.height, p.pixels)); }
inline bool WriteBmp(const std::string& name, const Picture& p) { return Write(name, pic::Bmp(p.width, p.height, 24, p.pixels)); }

// An 8-bit grey mask, index = level, of the levels the function gives.
template <class Level>
inline bool WriteMask(const std::string& name, int w, int h, Level level)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(static_cast<uint32_t>(std::clamp(level(x, y), 0, 255)));
    return Write(name, pic::Bmp(w, h, 8, pixels, staff::Greys()));
}

inline int Opaque(int, int) { return 255; }

// A disc filling a w x h box, soft at its rim.
inline auto Disc(int w, int h)
{
    return [w, h](int x, int y) {
        const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
        const double d = std::sqrt(dx * dx + dy * dy);
        return d <= 0.85 ? 255 : d >= 1.0 ? 0 : static_cast<int>((1.0 - d) / 0.15 * 255);
    };
}

// ---- what the frame shows ----------------------------------------------------------

// The backgrounds the frame profiles name; 50 is the credits' whole screen.
constexpr int kBackgrounds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17, 18,
                                19, 20, 22, 23, 24, 25, 26, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                                39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51};
constexpr int kBackgroundWidth = 650, kBackgroundHeight = 490;
constexpr int kBarThickness = 80;
constexpr int kRightBarWidth = 200;
constexpr int kFlagWidth = 250, kFlagHeight = 190;

struct Named {
    const char* name;
    const char* label;
};
constexpr Named kRoundButtons[] = {
    {"graficos\\navegacion\\bot_salirmen", "Q"},     {"graficos\\navegacion\\bot_salir", "R"},
    {"graficos\\navegacion\\bot_salirwin", "W"},     {"graficos\\navegacion\\bot_ayuda", "?"},
    {"graficos\\navegacion\\bot_config", "C"},       {"graficos\\navegacion\\bot_partido", "O"},
    {"graficos\\navegacion\\bot_seguimiento", "F"},  {"graficos\\navegacion\\bot_entrenador", "T"},
    {"graficos\\navegacion\\bot_mercado", "M"},      {"graficos\\navegacion\\bot_finanzas", "$"},
};
constexpr Named kWideButtons[] = {{"graficos\\navegacion\\volver", "BACK"}, {"graficos\\navegacion\\seguir", "NEXT"}};
constexpr Named kCaptions[] = {
    {"Graficos\\ingles\\Navegacion\\textos\\trainer.flc", "TRAINER"},
    {"Graficos\\ingles\\Navegacion\\textos\\finance.flc", "FINANCES"},
    {"Graficos\\ingles\\Navegacion\\textos\\market.flc", "MARKET"},
    {"Graficos\\ingles\\Navegacion\\textos\\followup.flc", "FOLLOW-UP"},
};
constexpr Named kFlags[] = {
    {"graficos\\navegacion\\banderas\\espana.jpg", "SPAIN"},
    {"graficos\\navegacion\\banderas\\italia.jpg", "ITALY"},
    {"graficos\\navegacion\\banderas\\francia.jpg", "FRANCE"},
    {"graficos\\navegacion\\banderas\\alemania.jpg", "GERMANY"},
    {"graficos\\navegacion\\banderas\\inglaterra.jpg", "ENGLAND"},
    {"graficos\\navegacion\\banderas\\europa.jpg", "EUROPE"},
    {"graficos\\navegacion\\banderas\\mundo.jpg", "WORLD"},
};
constexpr int kCaptionWidth = 160, kCaptionHeight = 32, kCaptionFrames = 8;

// A caption that writes itself from the left, one eighth more a frame.
inline pic::Bytes CaptionFlc(const std::string& text)
{
    Picture full(kCaptionWidth, kCaptionHeight, 0);
    Label(full, text, 0xFFFFFF, 20);
    std::vector<std::array<uint8_t, 3>> greys;
    for (int i = 0; i < 256; ++i)
        greys.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i)});
    std::vector<pic::Bytes> frames;
    for (int f = 0; f < kCaptionFrames; ++f) {
        const int shown = kCaptionWidth * (f + 1) / kCaptionFrames;
        pic::Bytes lines;
        for (int y = 0; y < kCaptionHeight; ++y) {
            lines.push_back(0); // packet count, not read
            for (int x = 0; x < kCaptionWidth; x += 100) {
                const int n = std::min(100, kCaptionWidth - x);
                lines.push_back(static_cast<uint8_t>(-n));
                for (int k = 0; k < n; ++k)
                    lines.push_back(x + k < shown && full.At(x + k, y) ? 255 : 0);
            }
        }
        std::vector<pic::Bytes> chunks;
        if (f == 0)
            chunks.push_back(flc::Colours(4, 0, greys));
        chunks.push_back(flc::Chunk(15, lines));
        frames.push_back(flc::Frame(chunks));
    }
    return flc::File(0xAF12, kCaptionWidth, kCaptionHeight, frames);
}

inline bool WriteFrame()
{
    bool ok = true;
    for (int n : kBackgrounds) {
        char name[64], label[32];
        std::snprintf(name, sizeof name, "graficos\\fondos\\fondo%02u.jpg", static_cast<unsigned>(n));
        std::snprintf(label, sizeof label, "BACKGROUND %02d", n);
        const bool whole = n == 50;
        const uint32_t tint = 0x102030 + static_cast<uint32_t>(n * 3) * 0x010101;
        ok = WriteJpeg(name, Panel(whole ? 800 : kBackgroundWidth, whole ? 600 : kBackgroundHeight, tint,
                                   Mix(tint, 0x80A0C0, 1, 2), label, 28)) &&
             ok;
    }
    // The bars fade into the background over their inner part.
    ok = WriteJpeg("Graficos\\Navegacion\\barra_down.jpg", Panel(800, kBarThickness, 0x203040, 0x101820, "BOTTOM BAR")) && ok;
    ok = WriteJpeg("Graficos\\Navegacion\\barra_der.jpg", Panel(kRightBarWidth, 600, 0x203040, 0x101820, "RIGHT BAR")) && ok;
    ok = WriteJpeg("Graficos\\Navegacion\\barra_up.jpg", Panel(800, kBarThickness, 0x101820, 0x203040, "TOP BAR")) && ok;
    ok = WriteJpeg("Graficos\\Navegacion\\Barra_decorada_der.jpg",
                   Panel(kRightBarWidth, 600, 0x402030, 0x201018, "DECORATED RIGHT")) && ok;
    ok = WriteJpeg("Graficos\\Navegacion\\Barra_decorada_up.jpg",
                   Panel(800, kBarThickness, 0x201018, 0x402030, "DECORATED TOP")) && ok;
    constexpr int t = kBarThickness;
    ok = WriteMask("Graficos\\Navegacion\\barr_down_alpha.bmp", 800, t, [](int, int y) { return y * 255 / (t - 1); }) && ok;
    ok = WriteMask("Graficos\\Navegacion\\barra_der_alpha.bmp", kRightBarWidth, 600,
                   [](int x, int) { return x * 255 / (kRightBarWidth - 1); }) && ok;
    ok = WriteMask("Graficos\\Navegacion\\barra_up_alpha.bmp", 800, t,
                   [](int, int y) { return y < 52 ? 255 : (t - 1 - y) * 255 / (t - 53); }) && ok;

    for (const Named& b : kRoundButtons) {
        const std::string stem = b.name;
        ok = WriteBmp(stem + "_off.bmp", Panel(28, 28, 0x304860, 0x182430, b.label, 16)) && ok;
        ok = WriteBmp(stem + "_on.bmp", Panel(28, 28, 0x6090C0, 0x304860, b.label, 16)) && ok;
    }
    ok = WriteMask("graficos\\navegacion\\bot_bolabig_alpha.bmp", 28, 28, Disc(28, 28)) && ok;
    for (const Named& b : kWideButtons) {
        const std::string stem = b.name;
        ok = WriteBmp(stem + "_off.bmp", Panel(46, 26, 0x304860, 0x182430, b.label, 12)) && ok;
        ok = WriteBmp(stem + "_on.bmp", Panel(46, 26, 0x6090C0, 0x304860, b.label, 12)) && ok;
    }
    for (const Named& c : kCaptions)
        ok = Write(c.name, CaptionFlc(c.label)) && ok;
    for (const Named& f : kFlags)
        ok = WriteJpeg(f.name, Panel(kFlagWidth, kFlagHeight, 0x205080, 0x102840, f.label, 24)) && ok;
    ok = WriteMask("graficos\\navegacion\\banderas\\banderas_alpha.bmp", kFlagWidth, kFlagHeight,
                   [](int x, int y) { return std::min(255, std::min(x, kFlagHeight - 1 - y) * 8); }) && ok;
    return ok;
}

// ---- the main menu -------------------------------------------------------------------

struct MenuButton {
    const char* name;
    const char* label;
    int width, height;
};
constexpr MenuButton kMenuButtons[] = {
    {"graficos\\ingles\\inicio\\opciones_on.bmp", "OPTIONS", 105, 58},
    {"graficos\\ingles\\inicio\\creditos_on.bmp", "CREDITS", 104, 57},
    {"graficos\\ingles\\inicio\\cargar_on.bmp", "LOAD", 94, 54},
    {"graficos\\ingles\\inicio\\goles_on.bmp", "REPLAYS", 84, 50},
    {"graficos\\ingles\\inicio\\salir_on.bmp", "EXIT", 79, 44},
};
constexpr int kMarkSide = 69, kMarkFrames = 8;
constexpr int kModeWidth = 247, kModeHeight = 43;

inline bool WriteMainMenu()
{
    bool ok = WriteJpeg("graficos\\Demo\\fondomenu_demo.jpg", Panel(800, 600, 0x102040, 0x3060A0, "MAIN MENU", 40));
    for (const MenuButton& b : kMenuButtons)
        ok = WriteBmp(b.name, Panel(b.width, b.height, 0x806020, 0x403010, b.label, 14)) && ok;
    ok = WriteBmp("graficos\\ingles\\inicio\\tessaline.bmp",
                  Panel(kModeWidth, kModeHeight, 0x208040, 0x104020, "NEW CAREER", 22)) && ok;
    ok = WriteMask("graficos\\ingles\\inicio\\tessaline_alpha.bmp", kModeWidth, kModeHeight, Opaque) && ok;
    // The selection mark: a ring whose bright arc goes round once.
    std::vector<std::vector<uint8_t>> frames, masks;
    const auto ring = Disc(kMarkSide, kMarkSide);
    for (int f = 0; f < kMarkFrames; ++f) {
        std::vector<uint8_t> frame, mask;
        for (int y = 0; y < kMarkSide; ++y)
            for (int x = 0; x < kMarkSide; ++x) {
                const double dx = x - kMarkSide / 2.0, dy = y - kMarkSide / 2.0;
                const double r = std::sqrt(dx * dx + dy * dy) / (kMarkSide / 2.0);
                const int sector = static_cast<int>((std::atan2(dy, dx) + std::numbers::pi) / (2 * std::numbers::pi) * kMarkFrames) % kMarkFrames;
                const bool onRing = r > 0.6;
                frame.push_back(static_cast<uint8_t>(sector == f ? 255 : 128));
                mask.push_back(static_cast<uint8_t>(onRing ? ring(x, y) : 0));
            }
        frames.push_back(frame);
        masks.push_back(mask);
    }
    std::vector<uint32_t> golds;
    for (uint32_t i = 0; i < 256; ++i)
        golds.push_back(i << 16 | (i * 3 / 4) << 8);
    ok = Write("graficos\\inicio\\selec.gif", pic::AnimatedGif(kMarkSide, kMarkSide, frames, golds, 8)) && ok;
    ok = Write("graficos\\inicio\\selec_alpha.gif", pic::AnimatedGif(kMarkSide, kMarkSide, masks, staff::Greys(), 8)) && ok;
    return ok;
}

// ---- the new game screen --------------------------------------------------------------

constexpr Named kCountryPictures[] = {
    {"graficos\\seleccioneuro\\espa_on.bmp", "SPAIN"},   {"graficos\\seleccioneuro\\ital_on.bmp", "ITALY"},
    {"graficos\\seleccioneuro\\ingla_on.bmp", "ENGLAND"}, {"graficos\\seleccioneuro\\alem_on.bmp", "GERMANY"},
    {"graficos\\seleccioneuro\\franc_on.bmp", "FRANCE"},
};
constexpr int kRowWidth = 289, kRowHeight = 17;

inline bool WriteNewGame()
{
    bool ok = WriteBmp("graficos\\mapamundi\\over.bmp", Panel(26, 36, 0xC0C040, 0x606020, "", 8));
    ok = WriteBmp("Graficos\\botones\\General\\bot03_off.bmp", Panel(122, 34, 0x304860, 0x182430, "")) && ok;
    ok = WriteBmp("Graficos\\botones\\General\\bot03_on.bmp", Panel(122, 34, 0x6090C0, 0x304860, "")) && ok;
    ok = WriteMask("Graficos\\botones\\General\\bot03_off_alpha.bmp", 122, 34, Opaque) && ok;
    ok = WriteMask("Graficos\\botones\\General\\bot03_on_alpha.bmp", 122, 34, Opaque) && ok;
    for (const Named& c : kCountryPictures)
        ok = WriteBmp(c.name, Panel(86, 83, 0xE0C040, 0x806010, c.label, 12)) && ok;
    ok = WriteMask("graficos\\seleccioneuro\\espa_on_alpha.bmp", 86, 83, Disc(86, 83)) && ok;
    for (const char* part : {"up", "center", "down"}) {
        const std::string stem = std::string("graficos\\seleccioneuro\\linea_") + part;
        ok = WriteBmp(stem + "_off.bmp", Panel(kRowWidth, kRowHeight, 0xB0C0D0, 0x8090A0, "")) && ok;
        ok = WriteBmp(stem + "_on.bmp", Panel(kRowWidth, kRowHeight, 0xF0F0A0, 0xC0C060, "")) && ok;
    }
    ok = WriteMask("graficos\\seleccioneuro\\linea_up_alpha.bmp", kRowWidth, kRowHeight,
                   [](int, int y) { return y == 0 ? 128 : 255; }) && ok;
    ok = WriteMask("graficos\\seleccioneuro\\linea_down_alpha.bmp", kRowWidth, kRowHeight,
                   [](int, int y) { return y == kRowHeight - 1 ? 128 : 255; }) && ok;
    return ok;
}

inline bool WriteFramePictures()
{
    bool ok = true;
    for (const char* folder :
         {"graficos", "Graficos\\Navegacion", "graficos\\navegacion\\banderas", "graficos\\fondos", "graficos\\ingles",
          "Graficos\\ingles\\Navegacion", "Graficos\\ingles\\Navegacion\\textos", "graficos\\ingles\\inicio",
          "graficos\\inicio", "graficos\\Demo", "graficos\\mapamundi", "Graficos\\botones",
          "Graficos\\botones\\General", "graficos\\seleccioneuro"})
        ok = staff::MakeFolder(folder) && ok;
    ok = WriteFrame() && ok;
    ok = WriteMainMenu() && ok;
    return WriteNewGame() && ok;
}

} // namespace world::frame
