#pragma once
// The pictures of the ground screen: the stadium's pieces (pitch, every tier's
// sides and corners in four seat colours, each over the whole view with a
// mask open only at its place), the twelve fixed grounds by capacity, the
// roof switch, the screen's and the sub-windows' backgrounds, icons, bars,
// boxes, fences and the sixteen advertisers' logos; the ground's help page.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/world/FramePictures.h"
#include "tools/world/StaffPictures.h"

namespace world::ground {

using frame::Mix;
using frame::Picture;

inline constexpr int kViewW = 318, kViewH = 238;
inline constexpr int kWindowW = 309, kWindowH = 512;

// The pitch in the view, and each tier's band around it: tier t runs from
// 4 + 18 t to 20 + 18 t pixels out of the pitch's edge.
inline constexpr int kPitchLeft = 93, kPitchTop = 82, kPitchRight = 225, kPitchBottom = 162;
inline int BandIn(int tier) { return 4 + 18 * tier; }
inline int BandOut(int tier) { return 20 + 18 * tier; }

// Seat colours: 0 basic grey-blue, 1 normal blue, 2 expensive red, 3 executive gold.
inline constexpr uint32_t kSeatColours[4] = {0x8C98A8, 0x2E64C8, 0xC83236, 0xE0B030};

// A small hash for the crowd's speckle.
inline uint32_t Speckle(int x, int y)
{
    return (static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u) % 7;
}

// An 8-bit BMP of the picture on a 6 x 6 x 6 colour cube: a third of the
// 24-bit file, which matters for the 160 full-view pieces.
inline pic::Bytes Bmp8(const Picture& p)
{
    std::vector<uint32_t> palette;
    for (uint32_t r = 0; r < 6; ++r)
        for (uint32_t g = 0; g < 6; ++g)
            for (uint32_t b = 0; b < 6; ++b)
                palette.push_back((r * 51) << 16 | (g * 51) << 8 | b * 51);
    uint32_t level[256];
    for (uint32_t v = 0; v < 256; ++v)
        level[v] = (v * 5 + 127) / 255;
    std::vector<uint32_t> indices;
    indices.reserve(p.pixels.size());
    for (uint32_t c : p.pixels)
        indices.push_back(level[c >> 16 & 0xFF] * 36 + level[c >> 8 & 0xFF] * 6 + level[c & 0xFF]);
    return pic::Bmp(p.width, p.height, 8, indices, palette);
}

inline bool WriteBmp8(const std::string& name, const Picture& p) { return frame::Write(name, Bmp8(p)); }

// Where a piece lies: position 0-3 of a side (north, east, south, west) or
// of a corner (north-west, north-east, south-east, south-west), in a tier.
inline bool InSide(int tier, int position, int x, int y)
{
    const int in = BandIn(tier), out = BandOut(tier);
    switch (position) {
    case 0: return x >= kPitchLeft && x < kPitchRight && y >= kPitchTop - out && y < kPitchTop - in;
    case 1: return y >= kPitchTop && y < kPitchBottom && x >= kPitchRight + in && x < kPitchRight + out;
    case 2: return x >= kPitchLeft && x < kPitchRight && y >= kPitchBottom + in && y < kPitchBottom + out;
    default: return y >= kPitchTop && y < kPitchBottom && x >= kPitchLeft - out && x < kPitchLeft - in;
    }
}

inline bool InCorner(int tier, int position, int x, int y)
{
    const int in = BandIn(tier), out = BandOut(tier);
    const bool west = position == 0 || position == 3, north = position <= 1;
    const int dx = west ? kPitchLeft - x : x - (kPitchRight - 1);
    const int dy = north ? kPitchTop - y : y - (kPitchBottom - 1);
    // A quarter ring between the two sides.
    if (dx <= 0 || dy <= 0)
        return false;
    const int r2 = dx * dx + dy * dy;
    return r2 >= in * in && r2 < out * out;
}

// The stands of a colour: rows of seats in the colour with the crowd's
// speckle, running along the pitch; the top tier's roof (set 2) is a pale
// canopy over the outer half with its beams.
inline Picture StandPiece(int set, int colour, bool side, int position)
{
    Picture p(kViewW, kViewH, 0);
    const uint32_t seat = kSeatColours[colour];
    const bool across = side && (position == 1 || position == 3);
    // [row of seats' edge][speckle: light, dark, none]
    uint32_t colours[2][3];
    for (int edge = 0; edge < 2; ++edge) {
        const uint32_t c = edge ? Mix(seat, 0, 1, 3) : seat;
        colours[edge][0] = Mix(c, 0xFFFFFF, 1, 2);
        colours[edge][1] = Mix(c, 0x202020, 1, 2);
        colours[edge][2] = c;
    }
    for (int y = 0; y < kViewH; ++y)
        for (int x = 0; x < kViewW; ++x) {
            const int along = across ? x : y;
            const uint32_t s = Speckle(x, y);
            p.At(x, y) = colours[along % 3 == 0 ? 1 : 0][s < 2 ? s : 2];
        }
    if (set == 2) {
        const int tier = 2, mid = (BandIn(tier) + BandOut(tier)) / 2;
        for (int y = 0; y < kViewH; ++y)
            for (int x = 0; x < kViewW; ++x) {
                const int dx = std::max({kPitchLeft - x, x - (kPitchRight - 1), 0});
                const int dy = std::max({kPitchTop - y, y - (kPitchBottom - 1), 0});
                const int out = side ? std::max(dx, dy) : static_cast<int>(std::abs(dx) + std::abs(dy)) * 3 / 4;
                if (out >= mid)
                    p.At(x, y) = (x + y) % 9 == 0 ? 0x707880 : Mix(0xD8DCE0, 0xA8B0B8, out - mid, 10);
            }
    }
    return p;
}

// The pitch in three states: stripes of green; worn in the goal mouths and
// the centre; bare and muddy.
inline Picture Pitch(int state)
{
    Picture p(kViewW, kViewH, 0x1E4A1E);
    for (int y = kPitchTop - 4; y < kPitchBottom + 4; ++y)
        for (int x = kPitchLeft - 4; x < kPitchRight + 4; ++x) {
            uint32_t c = ((x - kPitchLeft) / 11) % 2 ? 0x3C9C3C : 0x44AC44;
            const int cx = x - (kPitchLeft + kPitchRight) / 2, cy = y - (kPitchTop + kPitchBottom) / 2;
            const bool mouth = std::abs(cy) < 14 && (x < kPitchLeft + 18 || x > kPitchRight - 18);
            const bool centre = cx * cx + cy * cy < 22 * 22;
            if (state >= 1 && (mouth || centre))
                c = Mix(c, 0x8C6A3C, 2, 3);
            if (state >= 2 && Speckle(x, y) < 4)
                c = Mix(c, 0x6A4C2C, 3, 4);
            p.At(x, y) = c;
        }
    // The markings.
    const uint32_t line = state >= 2 ? 0xB8B0A0 : 0xF4F4F4;
    for (int x = kPitchLeft; x < kPitchRight; ++x)
        p.At(x, kPitchTop) = p.At(x, kPitchBottom - 1) = line;
    for (int y = kPitchTop; y < kPitchBottom; ++y) {
        p.At(kPitchLeft, y) = p.At(kPitchRight - 1, y) = line;
        p.At((kPitchLeft + kPitchRight) / 2, y) = line;
    }
    for (int a = 0; a < 360; a += 3) {
        const double r = a * 3.14159265 / 180;
        p.At((kPitchLeft + kPitchRight) / 2 + static_cast<int>(12 * std::cos(r)),
             (kPitchTop + kPitchBottom) / 2 + static_cast<int>(12 * std::sin(r))) = line;
    }
    for (int box = 0; box < 2; ++box) {
        const int x0 = box ? kPitchRight - 19 : kPitchLeft, x1 = box ? kPitchRight - 1 : kPitchLeft + 18;
        for (int x = x0; x <= x1; ++x)
            p.At(x, kPitchTop + 20) = p.At(x, kPitchBottom - 21) = line;
        for (int y = kPitchTop + 20; y < kPitchBottom - 20; ++y)
            p.At(box ? x0 : x1, y) = line;
    }
    return p;
}

// Where each pixel of the view lies: a tier's side or corner, or nothing.
struct Place {
    int8_t tier = -1;
    bool corner = false;
    int8_t position = 0;
};
inline const std::vector<Place>& PlaceMap()
{
    static const std::vector<Place> places = [] {
        std::vector<Place> map(static_cast<size_t>(kViewW * kViewH));
        for (int y = 0; y < kViewH; ++y)
            for (int x = 0; x < kViewW; ++x)
                for (int8_t tier = 0; tier < 3; ++tier)
                    for (int8_t position = 0; position < 4; ++position) {
                        Place& place = map[static_cast<size_t>(y * kViewW + x)];
                        if (InSide(tier, position, x, y))
                            place = {tier, false, position};
                        else if (InCorner(tier, position, x, y))
                            place = {tier, true, position};
                    }
        return map;
    }();
    return places;
}

// A fixed ground of the twelve: more of it built the bigger it is. Two sides
// at first, then all four, the corners, and the upper tiers, the dearer seats
// coming with the size.
inline Picture FixedGround(int n)
{
    Picture p = Pitch(0);
    const std::vector<Place>& places = PlaceMap();
    for (int y = 0; y < kViewH; ++y)
        for (int x = 0; x < kViewW; ++x) {
            if (x < kPitchLeft - 4 || x >= kPitchRight + 4 || y < kPitchTop - 4 || y >= kPitchBottom + 4)
                p.At(x, y) = Mix(0x385838, 0x1C2C1C, y, kViewH);
            const Place& place = places[static_cast<size_t>(y * kViewW + x)];
            int colour = -1;
            switch (place.tier) {
            case 0:
                if (place.corner)
                    colour = n >= 4 ? 0 : -1;
                else if (n >= 2 || place.position == 0 || (n == 1 && place.position == 2))
                    colour = n >= 3 ? 1 : 0;
                break;
            case 1: colour = place.corner ? (n >= 8 ? 1 : -1) : (n >= 5 ? (n >= 7 ? 2 : 1) : -1); break;
            case 2: colour = place.corner ? (n >= 11 ? 2 : -1) : (n >= 9 ? (n >= 10 ? 3 : 2) : -1); break;
            default: break;
            }
            if (colour < 0)
                continue;
            const int along = place.corner ? x + y : place.position % 2 ? x : y;
            p.At(x, y) = along % 3 == 0 ? Mix(kSeatColours[colour], 0, 1, 3) : kSeatColours[colour];
        }
    return p;
}

// A window's background: deep blue with a lighter card, beds under the
// given lines (light ones for dark text, dark ones for light text) and a
// title band (none over the sponsorship window's plan).
struct Bed {
    int left, top, right, bottom;
    bool light;
};
// The works window's four lists and the row of their headings.
inline constexpr std::pair<int, const char*> kWorksLists[] = {
    {94, "CAPACITY"}, {157, "PARKING"}, {220, "EQUIPMENT"}, {377, "SERVICES"}};
inline constexpr uint32_t kWorksListName = 0xF4C078;

inline Picture WindowBackground(uint32_t accent, const std::vector<Bed>& beds, bool titleBand = true)
{
    Picture p(kWindowW, kWindowH, 0);
    for (int y = 0; y < kWindowH; ++y)
        for (int x = 0; x < kWindowW; ++x)
            p.At(x, y) = Mix(0x1A3358, 0x08142A, y, kWindowH);
    for (int y = 50; y < kWindowH - 8; ++y)
        for (int x = 6; x < kWindowW - 6; ++x) {
            const bool rim = y == 50 || x == 6 || x == kWindowW - 7 || y == kWindowH - 9;
            p.At(x, y) = rim ? Mix(accent, 0xFFFFFF, 1, 2) : Mix(0x23446E, 0x142A4C, y, kWindowH);
        }
    for (int y = 76; y < 104 && titleBand; ++y)
        for (int x = 8; x < kWindowW - 8; ++x)
            p.At(x, y) = Mix(accent, 0x0C1830, y - 76, 40);
    for (const Bed& b : beds)
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x) {
                const bool edge = x == b.left || y == b.top || x == b.right - 1 || y == b.bottom - 1;
                const uint32_t fill = b.light ? Mix(0xDCE8F4, 0xB8CCE0, y - b.top, b.bottom - b.top)
                                              : Mix(0x0E2240, 0x183458, y - b.top, b.bottom - b.top);
                p.At(x, y) = edge ? Mix(accent, 0x000000, 1, 3) : fill;
            }
    return p;
}

// The screen's background (fondo47): the frame's steel, with a light card
// under the information panel's black captions and figures and the roof
// switch's caption; the stadium's white name above it stays on the steel.
inline Picture ScreenBackground()
{
    Picture p = frame::SteelBackground(47);
    frame::PaintLightPlates(p, {{336, 95, 606, 195}});
    return p;
}

// A small picture and its mask: a rounded box of the colours.
inline bool WriteBox(const std::string& stem, int w, int h, uint32_t top, uint32_t bottom)
{
    bool ok = frame::WriteBmp(stem + ".bmp", [&] {
        Picture p(w, h, top);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                p.At(x, y) = y == 0 ? Mix(top, 0xFFFFFF, 1, 2) : Mix(top, bottom, y, h);
        return p;
    }());
    return frame::WriteMask(stem + "_alpha.bmp", w, h, [w, h](int x, int y) {
               const int r = std::min({3, w / 2, h / 2});
               const int cx = std::clamp(x, r, w - 1 - r), cy = std::clamp(y, r, h - 1 - r);
               return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r ? 255 : 0;
           }) &&
           ok;
}

inline Picture Solid(int w, int h, uint32_t top, uint32_t bottom)
{
    Picture p(w, h, top);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.At(x, y) = Mix(top, bottom, y, std::max(h - 1, 1));
    return p;
}

inline const char* const kAdvertisers[16] = {"ALBIX", "BRENO", "CORVA", "DUNEL", "ESTRA", "FONIX", "GARBO", "HELIA",
                                             "IRMAN", "JOVEL", "KORSA", "LUMEN", "MIRTA", "NOVAX", "ORBIS", "PELTA"};
// Each advertiser's colour, the board's foot; its top is a third lighter.
// Each dark enough that the white name reads 4.5:1 at the board's middle.
inline constexpr uint32_t kAdvertiserColours[16] = {0x1C54A8, 0x22578F, 0x275C82, 0x27627E, 0x265C6B, 0x295B62,
                                                    0x295E5E, 0x5C04C4, 0x4F159C, 0x742AE0, 0x763C08, 0x633F0E,
                                                    0x70500E, 0x624F12, 0x695C18, 0x5B5614};

inline const char kGroundHelp[] =
    "<html><head><title>GROUND</title></head><body>\n<h1>GROUND</h1>\n"
    "<p>The club's stadium, its capacity, parking and pitch.</p>\n"
    "<ul><li>BRIEF: equipment, services, car parks, prices and boards</li><li>WORK: the works under way, what remains "
    "to pay and the weeks left</li><li>GRAPH: the home attendance of every week</li><li>MATCH DAY: the ticket prices before "
    "a home match, and the season tickets before the fourth league match</li><li>SPONSORSHIP: the offers for the "
    "advertising boards of each side; ACCEPT books one</li></ul>\n</body></html>\n";

inline bool WriteGroundPictures()
{
    using frame::WriteBmp;
    using frame::WriteMask;
    bool ok = true;
    for (const char* folder : {"Graficos", "graficos\\fondos", "Graficos\\estadio", "Graficos\\estadio\\ingles",
                               "Graficos\\estadio\\PIEZAS_ESTADIO", "ayuda"})
        ok = staff::MakeFolder(folder) && ok;
    const std::string pieces = "Graficos\\ESTADIO\\PIEZAS_ESTADIO\\";

    // The pitch and the stands' pieces.
    ok = WriteBmp8(pieces + "CAMPO.BMP", Pitch(0)) && ok;
    ok = WriteBmp8(pieces + "CAMPO2.BMP", Pitch(1)) && ok;
    ok = WriteBmp8(pieces + "CAMPO3.BMP", Pitch(2)) && ok;
    ok = WriteMask(pieces + "CAMPO_ALPHA.BMP", kViewW, kViewH,
                   [](int x, int y) {
                       return x >= kPitchLeft - 4 && x < kPitchRight + 4 && y >= kPitchTop - 4 && y < kPitchBottom + 4
                                  ? 255
                                  : 0;
                   }) &&
         ok;
    // A piece's picture shows through its mask only: it depends on the roof,
    // the colour and the way the rows run, so each kind is painted once.
    std::map<std::array<int, 4>, pic::Bytes> painted;
    const auto piece = [&](int set, int colour, bool side, int position) -> const pic::Bytes& {
        const std::array<int, 4> key = {set == 2, colour, side, side && (position == 1 || position == 3)};
        auto found = painted.find(key);
        if (found == painted.end())
            found = painted.emplace(key, Bmp8(StandPiece(set, colour, side, position))).first;
        return found->second;
    };
    char name[160];
    for (int set = 0; set < 4; ++set) {
        const int tier = std::min(set, 2);
        for (int position = 0; position < 4; ++position) {
            for (int colour = 0; colour < 4; ++colour) {
                std::snprintf(name, sizeof name, "%spiso%d_esqui%d_C%d.bmp", pieces.c_str(), set + 1, position + 1,
                              colour + 1);
                ok = frame::Write(name, piece(set, colour, false, position)) && ok;
                std::snprintf(name, sizeof name, "%spiso%d_late%d_C%d.bmp", pieces.c_str(), set + 1, position + 1,
                              colour + 1);
                ok = frame::Write(name, piece(set, colour, true, position)) && ok;
            }
            for (const bool corner : {true, false}) {
                std::snprintf(name, sizeof name, "%spiso%d_%s%d_alpha.bmp", pieces.c_str(), set + 1,
                              corner ? "esqui" : "late", position + 1);
                ok = WriteMask(name, kViewW, kViewH, [&, corner](int x, int y) {
                         const Place& place = PlaceMap()[static_cast<size_t>(y * kViewW + x)];
                         return place.tier == tier && place.corner == corner && place.position == position ? 255 : 0;
                     }) &&
                     ok;
            }
        }
    }
    for (int n = 0; n < 12; ++n) {
        std::snprintf(name, sizeof name, "graficos\\estadio\\estadio%d.bmp", n);
        ok = WriteBmp8(name, FixedGround(n)) && ok;
    }

    // The roof switch: a box and its tick.
    ok = WriteBmp("Graficos\\estadio\\mostrar_techo.bmp", Solid(17, 17, 0xF0F0F0, 0xB8C0C8)) && ok;
    ok = WriteMask("Graficos\\estadio\\mostrar_techo_alpha.bmp", 17, 17, frame::Opaque) && ok;
    ok = WriteBmp("Graficos\\estadio\\crunom.bmp", Picture(17, 17, 0xC01818)) && ok;
    ok = WriteMask("Graficos\\estadio\\crunom_alpha.bmp", 17, 17, [](int x, int y) {
             return std::abs(x - y) <= 1 || std::abs(x + y - 16) <= 1 ? (x > 2 && x < 14 ? 255 : 0) : 0;
         }) &&
         ok;

    ok = frame::WriteJpeg("graficos\\fondos\\fondo47.jpg", ScreenBackground()) && ok;

    // The sub-windows' backgrounds.
    const std::string ingles = "Graficos\\estadio\\ingles\\";
    ok = frame::WriteJpeg(ingles + "estadio_resumen_fondo.jpg",
                          WindowBackground(0x58B8E8, {{16, 81, 300, 162, false}, {16, 185, 300, 240, false},
                                                      {16, 263, 300, 318, false}, {16, 326, 300, 418, false},
                                                      {16, 438, 300, 490, false}})) &&
         ok;
    ok = frame::WriteJpeg(ingles + "estadio_resumen_fondo2.jpg",
                          WindowBackground(0x58B8E8, {{16, 83, 300, 164, false}, {16, 190, 300, 245, false},
                                                      {16, 270, 300, 325, false}, {16, 338, 300, 395, false},
                                                      {16, 418, 300, 470, false}})) &&
         ok;
    Picture graph = WindowBackground(0x68D890, {{6, 104, 302, 278, true}});
    for (int x = 42; x < 302; ++x)
        for (int y : {113, 162, 211, 259})
            graph.At(x, y) = 0x7890A8;
    for (int y = 104; y < 259; ++y)
        graph.At(41, y) = 0x203040;
    // The CAPACITY title's band and a tab under the weeks' caption.
    frame::PaintOverlayStrip(graph, {8, 76, kWindowW - 8, 104});
    frame::PaintOverlayStrip(graph, {254, 283, 303, 302});
    ok = frame::WriteJpeg(ingles + "grafica_aforo_fondo.jpg", graph) && ok;
    // The works window writes no title: each of its four lists is named
    // instead, left of its TO BE PAID and WEEK headings (rows 94, 157, 220
    // and 377), in the words the ground's information panel heads them with.
    Picture works = WindowBackground(0xE8A048, {{12, 110, 298, 130, true}, {12, 173, 298, 193, true},
                                                {12, 236, 298, 351, true}, {12, 394, 298, 471, true}},
                                     false);
    for (const auto& [top, name] : kWorksLists)
        art::Title(works, {12, top, 152, top + 16}, name, kWorksListName, 11);
    ok = frame::WriteJpeg(ingles + "obras_fondo.jpg", works) && ok;
    ok = frame::WriteJpeg(ingles + "dia_partido_fondo.jpg",
                          WindowBackground(0xE86858, {{14, 126, 300, 220, true}, {40, 236, 200, 258, false},
                                                      {14, 264, 300, 360, false}, {14, 392, 300, 480, false}})) &&
         ok;
    Picture fences = WindowBackground(0x60C070, {{30, 210, 136, 256, true}, {20, 296, 290, 484, false}}, false);
    for (int y = 104; y < 198; ++y)
        for (int x = 84; x < 234; ++x)
            fences.At(x, y) = ((x - 84) / 10) % 2 ? 0x3C9C3C : 0x44AC44;
    // The band under the offers' title.
    frame::PaintOverlayStrip(fences, {12, 257, kWindowW - 12, 276});
    ok = frame::WriteJpeg(ingles + "vallas_fondo.jpg", fences) && ok;

    // Icons, bars and boxes of the windows.
    ok = WriteBmp("Graficos\\estadio\\ico_construc.bmp", Solid(15, 15, 0xF8B030, 0xD06010)) && ok;
    ok = WriteMask("Graficos\\estadio\\ico_construc_alpha.bmp", 15, 15,
                   [](int x, int y) { return std::abs(x - 7) * 2 <= y ? 255 : 0; }) &&
         ok;
    ok = WriteBmp("Graficos\\estadio\\butGraff.bmp", Solid(4, 4, 0x60E0A0, 0x208050)) && ok;
    ok = WriteBox("Graficos\\ESTADIO\\barra_entrada", 272, 18, 0x3C6C9C, 0x1C3C5C) && ok;
    ok = WriteBox("Graficos\\ESTADIO\\Selec_entra", 264, 18, 0x2C8C6C, 0x145040) && ok;
    ok = WriteBox("Graficos\\Estadio\\Datos_caja_mini", 22, 32, 0x30507C, 0x142844) && ok;
    ok = WriteBox("Graficos\\Estadio\\Datos_caja_big", 62, 32, 0x30507C, 0x142844) && ok;

    // The plan's sides and the fences' boards.
    ok = WriteBmp("Graficos\\Estadio\\valla_norte.bmp", Solid(30, 43, 0xD0D8E0, 0x98A4B0)) && ok;
    ok = WriteBmp("Graficos\\Estadio\\valla_sur.bmp", Solid(30, 43, 0xD0D8E0, 0x98A4B0)) && ok;
    ok = WriteBmp("Graficos\\Estadio\\valla_este.bmp", Solid(43, 30, 0xD0D8E0, 0x98A4B0)) && ok;
    ok = WriteBmp("Graficos\\Estadio\\valla_oeste.bmp", Solid(43, 30, 0xD0D8E0, 0x98A4B0)) && ok;
    ok = WriteBmp("Graficos\\Estadio\\valla_on1.bmp", Solid(13, 6, 0xF0E040, 0xC0A020)) && ok;
    ok = WriteBmp("Graficos\\Estadio\\valla_on2.bmp", Solid(13, 6, 0xE04040, 0xA02020)) && ok;
    ok = WriteBmp("Graficos\\Estadio\\valla_on1_largo.bmp", Solid(20, 6, 0xF0E040, 0xC0A020)) && ok;
    ok = WriteBmp("Graficos\\Estadio\\valla_on2_largo.bmp", Solid(20, 6, 0xE04040, 0xA02020)) && ok;
    ok = WriteBmp("Graficos\\Estadio\\valla_on3.bmp", Solid(5, 13, 0xF0E040, 0xC0A020)) && ok;
    ok = WriteBmp("Graficos\\Estadio\\valla_on4.bmp", Solid(5, 13, 0xE04040, 0xA02020)) && ok;
    ok = WriteBmp("Graficos\\Estadio\\valla_on3_corto.bmp", Solid(5, 8, 0xF0E040, 0xC0A020)) && ok;
    ok = WriteBmp("Graficos\\Estadio\\valla_on4_corto.bmp", Solid(5, 8, 0xE04040, 0xA02020)) && ok;

    // The advertisers' logos, each in its own colours.
    for (int n = 0; n < 16; ++n) {
        const uint32_t hue = kAdvertiserColours[n];
        Picture logo = Solid(120, 32, Mix(hue, 0xFFFFFF, 1, 3), hue);
        frame::Label(logo, kAdvertisers[n], 0xFFFFFF, 16);
        std::snprintf(name, sizeof name, "graficos\\estadio\\ingles\\sponsor%02d.bmp", n + 1);
        ok = WriteBmp(name, logo) && ok;
    }

    ok = frame::Write("ayuda\\estadio.htm", pic::Bytes(kGroundHelp, kGroundHelp + sizeof kGroundHelp - 1)) && ok;
    return ok;
}

} // namespace world::ground
