#pragma once
// The painter of the sample world's game art: textured fills (grass,
// stands, wood, steel, night sky), bevelled panels, buttons at rest and lit,
// and titles. Every text it paints comes from one list, kPaintedTexts, which
// holds only the game's own titles and labels; a text not listed is not
// painted and marks the run as failed (PaintedAll), so no working name of the
// generator reaches a picture. Deterministic: no random draw is used.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "pxlkit/graphics2d/TrueTypeFont.h"
#include "pxlkit/graphics2d/TrueTypeRaster.h"
#include "tools/world/Fonts.h"

// The pictures' type and the labels' rasteriser, which the frame's writers
// share.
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

// One character's mask at an em of `em` pixels, `height` rows (the line's
// ascent and descent), kept: the labels share their letters.
struct LabelGlyph {
    int width = 0;
    std::vector<uint8_t> mask; // empty for a space or a character the font lacks
};

inline const LabelGlyph& ScanGlyph(CTTFuente& font, unsigned char c, int em, int ascent, int height)
{
    static std::map<std::pair<unsigned char, int>, LabelGlyph> scanned;
    const auto key = std::make_pair(c, em);
    auto at = scanned.find(key);
    if (at != scanned.end())
        return at->second;
    const double unit = em / 32767.0;
    const int index = font.reader.GetIndex(c);
    glyphst* g = index < font.glyphs.count ? font.glyphs.items[index] : nullptr;
    LabelGlyph glyph{std::max(2, em / 3), {}};
    if (c != ' ' && g && g->numberOfContours > 0) {
        const int left = static_cast<int>(std::max(0, static_cast<int>(g->xMin)) * unit);
        const int boxW = static_cast<int>((g->xMax - g->xMin) * unit + 0.999);
        const int boxH = static_cast<int>((g->yMax - g->yMin) * unit + 0.999);
        glyph.width = std::max(1, left + boxW + 1 + em / 12);
        const int top = ascent - static_cast<int>(g->yMax * unit + 0.5);
        glyph.mask.assign(static_cast<size_t>(glyph.width * height), 0);
        TrueTypeFontRaster raster;
        raster.InitRasterizer(glyph.mask.data(), glyph.width, height, glyph.width);
        raster.Render_Glyph(g, CPunto(left + boxW / 2, top + boxH / 2), static_cast<float>(em) / 256.0f, 0.0f);
        raster.DoneRasterizer();
    }
    return scanned.emplace(key, std::move(glyph)).first->second;
}

// The text in one line at an em of `em` pixels; empty without the font.
// `greys` keeps the edges' grey levels (1 to 255) where a label has none.
inline Coverage ScanLabel(const std::string& text, int em, bool greys = false)
{
    Coverage out;
    CTTFuente* font = LabelFont();
    if (!font || text.empty())
        return out;
    const double upm = font->reader.UnitsPerEm() ? font->reader.UnitsPerEm() : 2048;
    const int ascent = static_cast<int>(font->reader.Ascender() * em / upm + 0.999);
    const int descent = static_cast<int>(-font->reader.Descender() * em / upm + 0.999);
    out.height = std::max(1, ascent + descent);
    std::vector<const LabelGlyph*> glyphs;
    for (unsigned char c : text) {
        glyphs.push_back(&ScanGlyph(*font, c, em, ascent, out.height));
        out.width += glyphs.back()->width;
    }
    out.level.assign(static_cast<size_t>(out.width * out.height), 0);
    int x0 = 0;
    for (const LabelGlyph* g : glyphs) {
        if (!g->mask.empty())
            for (int y = 0; y < out.height; ++y)
                for (int x = 0; x < g->width; ++x)
                    if (const uint8_t m = g->mask[static_cast<size_t>(y * g->width + x)]; greys ? m > 0 : m >= 128)
                        out.level[static_cast<size_t>(y * out.width + x0 + x)] = greys ? m : 255;
        x0 += g->width;
    }
    return out;
}

// ScanLabel's answer, kept: the world's pictures repeat their labels, and
// each is tried at falling sizes until it fits.
inline const Coverage& RenderLabel(const std::string& text, int em)
{
    static std::map<std::pair<std::string, int>, Coverage> scanned;
    const std::pair<std::string, int> key{text, em};
    auto at = scanned.find(key);
    if (at == scanned.end())
        at = scanned.emplace(key, ScanLabel(text, em)).first;
    return at->second;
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

} // namespace world::frame

namespace world::art {

using frame::Picture;

// The texts the generator paints: the game's titles, the labels of its
// controls and pictures, and the names of the world's countries.
inline constexpr const char* kPaintedTexts[] = {
    "VALDORIA FOOTBALL", "NEW CAREER", "OPTIONS", "CREDITS", "LOAD", "REPLAYS", "EXIT",
    "BACK", "NEXT", "TRAINER", "FINANCES", "MARKET", "FOLLOW-UP",
    "SPAIN", "ITALY", "FRANCE", "GERMANY", "ENGLAND", "EUROPE", "WORLD",
    "Q", "R", "W", "?", "C", "O", "F", "T", "M", "$",
    // The competitions' names on the manager menu's backdrops, as its
    // caption writes them.
    "PRIMERA DIVISION", "PREMIER LEAGUE", "SERIE A", "DIVISION 1", "BUNDESLIGA 1", "COPA DEL REY", "ENGLISH CUP",
    "ENGLISH LEAGUE TROPHY", "ITALIAN CUP", "FRENCH CUP", "GERMAN CUP", "SPANISH SUPERCUP", "ENGLISH SUPERCUP",
    "ITALIAN SUPERCUP", "CHAMPION'S TROPHY", "LEAGUE CUP", "VALDORIA TROPHY", "VALDORIA CUP", "VALDORIA SUPER TROPHY",
    "WORLD CHALLENGE SHIELD", "VIRTUAL COMPETITION",
    // The group-stage screens' switch.
    "GROUPS",
    // The ground's works window's lists, named as its information panel heads them.
    "CAPACITY", "PARKING", "EQUIPMENT", "SERVICES",
};

inline bool& UnlistedSeen()
{
    static bool seen = false;
    return seen;
}

inline bool Listed(const std::string& text)
{
    return std::any_of(std::begin(kPaintedTexts), std::end(kPaintedTexts),
                       [&text](const char* t) { return text == t; });
}

// False once a text outside the list was asked for.
inline bool PaintedAll() { return !UnlistedSeen(); }

struct Box {
    int left, top, right, bottom;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

enum class Texture { Plain, Grass, Stands, Wood, Steel, Night };

// A fixed hash of a pixel's place: the grain of the textures.
inline int Grain(int x, int y, uint32_t salt = 0)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + salt * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}

// Each channel moved by `delta` (positive lighter), clamped.
inline uint32_t Shade(uint32_t c, int delta)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8)
        out |= static_cast<uint32_t>(std::clamp(static_cast<int>(c >> shift & 0xFF) + delta, 0, 255)) << shift;
    return out;
}

// The texture's change to a pixel of the gradient.
inline int TextureDelta(Texture t, int x, int y)
{
    switch (t) {
    case Texture::Plain: return 0;
    case Texture::Grass: return ((y / 24) % 2 ? 10 : -6) + (Grain(x, y) - 128) / 24;
    case Texture::Stands: {
        const int row = y % 9;
        const bool seat = row < 6 && x % 5 < 4;
        return (seat ? 14 : -22) + (Grain(x / 5, y / 9, 7) - 128) / 6;
    }
    case Texture::Wood: return (Grain(x / 40, y, 3) - 128) / 10 + ((x + Grain(0, y / 3, 5) / 8) % 23 == 0 ? -18 : 0);
    case Texture::Steel: return (Grain(x, y / 2, 11) - 128) / 16 + (x % 97 == 0 ? -20 : 0);
    case Texture::Night: return Grain(x, y, 13) > 252 ? 120 : 0;
    }
    return 0;
}

// A texture's changes at every place of the largest picture met so far: the
// grain hangs on the place alone, so the generator's thousands of fills read
// them instead of hashing each pixel again.
class TexturePlane {
public:
    // The changes of row y from x = 0, valid up to `right`.
    const int8_t* Row(Texture t, int y, int right, int bottom)
    {
        Plane& plane = m_planes[static_cast<size_t>(t)];
        if (right > plane.width || bottom > plane.height)
            Grow(t, plane, std::max({right, plane.width * 5 / 4, kScreenWidth}),
                 std::max({bottom, plane.height * 5 / 4, kScreenHeight}));
        return plane.deltas.data() + static_cast<size_t>(y) * static_cast<size_t>(plane.width);
    }

private:
    static constexpr int kScreenWidth = 800, kScreenHeight = 600;
    struct Plane {
        int width = 0, height = 0;
        std::vector<int8_t> deltas;
    };

    static void Grow(Texture t, Plane& plane, int width, int height)
    {
        plane.width = width;
        plane.height = height;
        plane.deltas.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        int8_t* at = plane.deltas.data();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                *at++ = static_cast<int8_t>(TextureDelta(t, x, y));
    }

    Plane m_planes[static_cast<size_t>(Texture::Night) + 1];
};

inline TexturePlane& TexturePlanes()
{
    static TexturePlane planes;
    return planes;
}

// `count` pixels of colour c, each shaded by its change (as Shade does).
inline void ShadeRow(uint32_t* out, const int8_t* deltas, int count, uint32_t c)
{
    int x = 0;
#if defined(__SSE2__)
    // Sixteen pixels a step: a change spread over its pixel's bytes, added
    // or taken away with the bytes' own clamping at 255 and 0.
    const __m128i colour = _mm_set1_epi32(static_cast<int>(c & 0xFFFFFF));
    const __m128i channels = _mm_set1_epi32(0xFFFFFF);
    const __m128i zero = _mm_setzero_si128();
    for (; x + 16 <= count; x += 16) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(deltas + x));
        const __m128i negative = _mm_cmpgt_epi8(zero, d);
        const __m128i up = _mm_andnot_si128(negative, d);
        const __m128i down = _mm_and_si128(negative, _mm_sub_epi8(zero, d));
        const __m128i up2[2] = {_mm_unpacklo_epi8(up, up), _mm_unpackhi_epi8(up, up)};
        const __m128i down2[2] = {_mm_unpacklo_epi8(down, down), _mm_unpackhi_epi8(down, down)};
        for (int half = 0; half < 2; ++half) {
            const __m128i up4[2] = {_mm_unpacklo_epi16(up2[half], up2[half]), _mm_unpackhi_epi16(up2[half], up2[half])};
            const __m128i down4[2] = {_mm_unpacklo_epi16(down2[half], down2[half]),
                                      _mm_unpackhi_epi16(down2[half], down2[half])};
            for (int quarter = 0; quarter < 2; ++quarter) {
                const __m128i shaded = _mm_subs_epu8(_mm_adds_epu8(colour, up4[quarter]), down4[quarter]);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + half * 8 + quarter * 4),
                                 _mm_and_si128(shaded, channels));
            }
        }
    }
#endif
    const int r = static_cast<int>(c >> 16 & 0xFF), g = static_cast<int>(c >> 8 & 0xFF), b = static_cast<int>(c & 0xFF);
    for (; x < count; ++x) {
        const int d = deltas[x];
        out[x] = static_cast<uint32_t>(std::clamp(r + d, 0, 255)) << 16 | static_cast<uint32_t>(std::clamp(g + d, 0, 255)) << 8 |
                 static_cast<uint32_t>(std::clamp(b + d, 0, 255));
    }
}

// A vertical gradient from `top` to `bottom` over the box, with a texture.
inline void Fill(Picture& p, Box b, uint32_t top, uint32_t bottom, Texture t)
{
    b = {std::max(b.left, 0), std::max(b.top, 0), std::min(b.right, p.width), std::min(b.bottom, p.height)};
    if (b.right <= b.left || b.bottom <= b.top)
        return;
    for (int y = b.top; y < b.bottom; ++y) {
        const uint32_t c = frame::Mix(top, bottom, y - b.top, std::max(b.Height() - 1, 1));
        uint32_t* row = &p.At(b.left, y);
        if (t == Texture::Plain)
            std::fill_n(row, b.Width(), c);
        else
            ShadeRow(row, TexturePlanes().Row(t, y, b.right, b.bottom) + b.left, b.Width(), c);
    }
}

// A raised edge `width` pixels deep: light top and left, dark bottom and right.
inline void Bevel(Picture& p, Box b, int width, int depth = 48)
{
    for (int k = 0; k < width; ++k) {
        const int d = depth * (width - k) / width;
        for (int x = b.left + k; x < b.right - k; ++x) {
            if (b.top + k >= 0 && b.top + k < p.height && x >= 0 && x < p.width) p.At(x, b.top + k) = Shade(p.At(x, b.top + k), d);
            if (b.bottom - 1 - k >= 0 && b.bottom - 1 - k < p.height && x >= 0 && x < p.width)
                p.At(x, b.bottom - 1 - k) = Shade(p.At(x, b.bottom - 1 - k), -d);
        }
        for (int y = b.top + k + 1; y < b.bottom - k - 1; ++y) {
            if (y < 0 || y >= p.height) continue;
            if (b.left + k >= 0 && b.left + k < p.width) p.At(b.left + k, y) = Shade(p.At(b.left + k, y), d);
            if (b.right - 1 - k >= 0 && b.right - 1 - k < p.width) p.At(b.right - 1 - k, y) = Shade(p.At(b.right - 1 - k, y), -d);
        }
    }
}

// The text in the box, centred, in the largest em up to `em` that fits, with
// a dark drop shadow; a text outside the list is refused.
inline void Title(Picture& p, Box b, const std::string& text, uint32_t colour, int em)
{
    if (!Listed(text)) {
        UnlistedSeen() = true;
        return;
    }
    Picture label(std::max(b.Width() - 2, 1), std::max(b.Height() - 1, 1), 0);
    frame::Label(label, text, 0xFFFFFF, em);
    for (int y = 0; y < label.height; ++y)
        for (int x = 0; x < label.width; ++x) {
            if (!label.At(x, y)) continue;
            const int px = b.left + 1 + x, py = b.top + y;
            if (px + 1 < p.width && py + 1 < p.height && px + 1 >= 0 && py + 1 >= 0)
                p.At(px + 1, py + 1) = Shade(p.At(px + 1, py + 1), -90);
        }
    for (int y = 0; y < label.height; ++y)
        for (int x = 0; x < label.width; ++x) {
            const int px = b.left + 1 + x, py = b.top + y;
            if (label.At(x, y) && px >= 0 && py >= 0 && px < p.width && py < p.height) p.At(px, py) = colour;
        }
}

// The look of a panel or a button face.
struct Style {
    uint32_t top, bottom;  // the gradient
    Texture texture;
    uint32_t text;         // the title's colour
};

inline constexpr Style kSteelPanel{0x4A5868, 0x1C2430, Texture::Steel, 0xFFFFFF};
inline constexpr Style kWoodPanel{0x8A5A30, 0x4A2C14, Texture::Wood, 0xFFF0C0};
inline constexpr Style kGrassPanel{0x3C8C3C, 0x1E5A22, Texture::Grass, 0xFFFFFF};
inline constexpr Style kNightPanel{0x0A1430, 0x1E3C78, Texture::Night, 0xFFFFFF};
// A control at rest and lit: the same face, the lit one warmer and brighter.
inline constexpr Style kButtonRest{0x38506C, 0x18283C, Texture::Steel, 0xD8E0E8};
inline constexpr Style kButtonLit{0xB87018, 0x7A4408, Texture::Steel, 0xFFFFFF};

// A bevelled panel with an optional title over the box.
inline void Panel(Picture& p, Box b, const Style& s, const std::string& title = "", int em = 14)
{
    Fill(p, b, s.top, s.bottom, s.texture);
    Bevel(p, b, std::clamp(std::min(b.Width(), b.Height()) / 12, 1, 3));
    if (!title.empty())
        Title(p, {b.left + 2, b.top + 1, b.right - 2, b.bottom - 1}, title, s.text, em);
}

// A whole picture: one panel of the style.
inline Picture PanelPicture(int w, int h, const Style& s, const std::string& title = "", int em = 14)
{
    Picture p(w, h, 0);
    Panel(p, {0, 0, w, h}, s, title, em);
    return p;
}

// A button face: a rounded plate (corners left as they were) with its label.
inline void Button(Picture& p, Box b, const std::string& label, const Style& s, int em = 14)
{
    const int r = std::clamp(b.Height() / 4, 1, 8);
    Picture face(b.Width(), b.Height(), 0);
    Panel(face, {0, 0, b.Width(), b.Height()}, s, label, em);
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x) {
            const int cx = std::clamp(x, r, face.width - 1 - r), cy = std::clamp(y, r, face.height - 1 - r);
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r) continue;
            const int px = b.left + x, py = b.top + y;
            if (px >= 0 && py >= 0 && px < p.width && py < p.height) p.At(px, py) = face.At(x, y);
        }
}
inline void Button(Picture& p, Box b, const std::string& label, bool lit, int em = 14)
{
    Button(p, b, label, lit ? kButtonLit : kButtonRest, em);
}

// A football ground at night seen from the stand: sky, the far stand with
// its roof and floodlights, the pitch with its stripes and lines.
inline void Ground(Picture& p)
{
    const int w = p.width, h = p.height;
    // Every pixel is painted and depends on the size alone: each size is
    // drawn once and copied after.
    static std::vector<Picture> drawn;
    for (const Picture& d : drawn)
        if (d.width == w && d.height == h && d.pixels.size() == p.pixels.size()) {
            p.pixels = d.pixels;
            return;
        }
    const int standTop = h * 28 / 100, pitchTop = h * 52 / 100;
    Fill(p, {0, 0, w, standTop}, kNightPanel.top, kNightPanel.bottom, Texture::Night);
    Fill(p, {0, standTop - h / 40, w, standTop}, 0x303844, 0x202830, Texture::Steel);
    Fill(p, {0, standTop, w, pitchTop}, 0x58306A, 0x2A1838, Texture::Stands);
    Fill(p, {0, pitchTop, w, h}, kGrassPanel.top, kGrassPanel.bottom, Texture::Grass);
    // Floodlight pylons with their lamps.
    for (int k = 0; k < 4; ++k) {
        const int x = w * (2 * k + 1) / 8;
        Fill(p, {x - 1, h / 12, x + 2, standTop}, 0x505860, 0x303840, Texture::Plain);
        Fill(p, {x - 12, h / 12 - 8, x + 12, h / 12}, 0xFFFFE0, 0xE0E0B0, Texture::Plain);
    }
    // Touchline and halfway line.
    const int line = pitchTop + (h - pitchTop) / 6;
    Fill(p, {0, line, w, line + 2}, 0xE8F0E8, 0xE8F0E8, Texture::Plain);
    Fill(p, {w / 2 - 1, line, w / 2 + 1, h}, 0xE8F0E8, 0xE8F0E8, Texture::Plain);
    if (drawn.size() < 8)
        drawn.push_back(p);
}

} // namespace world::art
