#pragma once
// The pictures of the player card and the squad table: the group menus'
// caption bar and face, the role arrow, the contract's clause cross, the
// pop-up card's panel, the squad rows, the offers coin, every country's
// small and large flags, and the two screens' help pages.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/world/Clubs.h"
#include "tools/world/FramePictures.h"
#include "tools/world/MatchDayPictures.h"
#include "tools/world/StaffPictures.h"

namespace world::card {

inline constexpr int kMenuBarWidth = 112, kMenuHeight = 16;
inline constexpr int kSquadRowWidth = 472, kSquadRowHeight = 17;
inline constexpr int kCardWidth = 356, kCardHeight = 342;
// The squad rows draw a foreigner's small flag at x 33 and his name from
// x 50: the flag stops a pixel short of it.
inline constexpr int kMiniFlagWidth = 16, kMiniFlagHeight = 11;
inline constexpr int kBigFlagWidth = 30, kBigFlagHeight = 20;

using frame::Mix;
using frame::Picture;

// A horizontal bar: a vertical gradient, a light top edge and a dark bottom.
inline Picture Bar(int w, int h, uint32_t top, uint32_t bottom)
{
    Picture p(w, h, top);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.At(x, y) = y == 0 ? Mix(top, 0xFFFFFF, 1, 2) : y == h - 1 ? Mix(bottom, 0, 1, 2) : Mix(top, bottom, y, h);
    return p;
}

// Rounded ends, soft by a pixel.
inline int RoundedEnds(int x, int y, int w, int h)
{
    const int r = h / 2;
    const int cx = x < r ? r : x >= w - r ? w - r - 1 : x;
    const int dx = x - cx, dy = 2 * y - (h - 1);
    const int d2 = 4 * dx * dx + dy * dy;
    return d2 <= (h - 2) * (h - 2) ? 255 : d2 <= h * h ? 128 : 0;
}

// The first (top) or last row of a table: its two outer corners cut off.
inline int CutCorners(int x, int y, int w, int h, bool top)
{
    const int edge = top ? y : h - 1 - y;
    const bool corner = edge < 3 && (x < 3 - edge || x >= w - 3 + edge);
    return corner ? 0 : 255;
}

// The face beside a menu caption: a ball with an up arrow.
inline Picture MenuFace(bool on)
{
    const uint32_t rim = on ? 0xF0C040 : 0x406890, fill = on ? 0xC08010 : 0x1C3658;
    Picture p(kMenuHeight, kMenuHeight, 0);
    for (int y = 0; y < kMenuHeight; ++y)
        for (int x = 0; x < kMenuHeight; ++x) {
            const int dx = 2 * x - 15, dy = 2 * y - 15;
            const int d2 = dx * dx + dy * dy;
            p.At(x, y) = d2 > 13 * 13 ? rim : Mix(fill, 0xFFFFFF, 15 - y, 40);
            // The arrow: a triangle over a stem.
            const bool head = y >= 4 && y <= 8 && std::abs(x - 8) <= y - 4;
            const bool stem = y > 8 && y <= 11 && x >= 7 && x <= 8;
            if (head || stem)
                p.At(x, y) = on ? 0xFFFFFF : 0xC8DCF0;
        }
    return p;
}

// A role arrow pointing down.
inline Picture RoleArrow(bool on)
{
    Picture p = Bar(kMenuHeight, kMenuHeight, on ? 0x5A8CC8 : 0x2A4A78, on ? 0x1E3C6E : 0x0C1C3A);
    for (int y = 5; y <= 10; ++y)
        for (int x = 0; x < kMenuHeight; ++x)
            if (std::abs(2 * x - 15) <= 2 * (10 - y) + 1)
                p.At(x, y) = on ? 0xFFFFFF : 0xBFD8F0;
    return p;
}

// A squad row: the light table line, pale blue when chosen.
inline Picture SquadRow(bool on)
{
    return Bar(kSquadRowWidth, kSquadRowHeight, on ? 0xFFF4C8 : 0xF2F4F8, on ? 0xE8C878 : 0xC8D2DE);
}

// The pop-up card: a dark blue panel with a light band at the top for the
// player's name and the two panels' white beds.
inline Picture CardPanel()
{
    Picture p = frame::Panel(kCardWidth, kCardHeight, 0x20406C, 0x0A1628, "", 14);
    for (int y = 0; y < 30; ++y)
        for (int x = 2; x < kCardWidth - 2; ++x)
            p.At(x, y + 2) = Mix(0xF4F8FC, 0xB4C8E0, y, 30);
    frame::Label(p, "", 0xFFFFFF, 14);
    const int beds[2][4] = {{10, 63, 202, 301}, {204, 63, 344, 301}};
    for (const auto& b : beds)
        for (int y = b[1] - 1; y <= b[3]; ++y)
            for (int x = b[0] - 1; x <= b[2]; ++x)
                p.At(x, y) = (x == b[0] - 1 || y == b[1] - 1 || x == b[2] || y == b[3]) ? 0x7FA8D8 : 0xF4F6FA;
    return p;
}

// Three bands in colours of the country's own; the five leagues' countries
// and country 0 in their match-day colours.
inline Picture Flag(int code, int w, int h)
{
    for (const matchday::Flag& f : matchday::kFlags)
        if (static_cast<int>(f.code) == code) {
            Picture known(w, h, 0);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    known.At(x, y) = matchday::FlagPixel(f, x, y, w, h);
            return known;
        }
    static constexpr uint32_t kColours[] = {0xC8102E, 0xFFFFFF, 0x003DA5, 0x009A44, 0xFFCD00, 0x000000,
                                            0xEF7D00, 0x6CACE4, 0x7A1F3D, 0x00843D};
    const uint32_t a = kColours[code % 10], b = kColours[(code / 10 + 3) % 10], c = kColours[(code * 7 + 1) % 10];
    const bool vertical = code % 2 == 1;
    Picture p(w, h, a);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int band = vertical ? x * 3 / w : y * 3 / h;
            p.At(x, y) = band == 0 ? a : band == 1 ? (b == a ? Mix(a, 0xFFFFFF, 1, 2) : b) : c;
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                p.At(x, y) = 0x202020;
        }
    return p;
}

inline const char* const kHelpPages[][2] = {
    {"ayuda\\ficha_del_jugador.htm",
     "<html><head><title>PLAYER INFO</title></head><body>\n<h1>PLAYER INFO</h1>\n"
     "<p>The card shows the player's details, his attributes and, when it is known, his contract.</p>\n"
     "<ul><li>TRAINER: his training, physiotherapist and tactics</li><li>MARKET: offers, renewal, transfer and loan "
     "lists, sacking and nationalisation</li><li>FOLLOW-UP: his history</li></ul>\n</body></html>\n"},
    {"ayuda\\gestion_de_la_plantilla.htm",
     "<html><head><title>SQUAD MANAGEMENT</title></head><body>\n<h1>SQUAD MANAGEMENT</h1>\n"
     "<p>Every player of the club with his wage and the years left on his contract.</p>\n"
     "<p>FILTER chooses which players the table shows; PARAM. and RATING show the attributes as figures or "
     "as stars. Click a player to open his card.</p>\n</body></html>\n"},
};

inline bool WritePlayerCardPictures()
{
    using frame::WriteBmp;
    using frame::WriteMask;
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\botones", "Graficos\\botones\\General", "Graficos\\botones\\Barras",
                               "Graficos\\fichar", "Graficos\\FICHAJ", "Graficos\\Plantilla", "dbdat",
                               "dbdat\\miniband", "dbdat\\banderas", "ayuda"})
        ok = staff::MakeFolder(folder) && ok;

    ok = WriteBmp("Graficos\\botones\\General\\bot14_On.bmp", MenuFace(true)) && ok;
    ok = WriteBmp("Graficos\\botones\\General\\bot14_Off.bmp", MenuFace(false)) && ok;
    ok = WriteMask("Graficos\\botones\\General\\bot14_Alpha.bmp", kMenuHeight, kMenuHeight,
                   frame::Disc(kMenuHeight, kMenuHeight)) &&
         ok;
    ok = WriteBmp("Graficos\\fichar\\barra01_selec.bmp", Bar(kMenuBarWidth, kMenuHeight, 0x2C5C96, 0x0E2246)) && ok;
    ok = WriteMask("Graficos\\fichar\\barra01_selec_alpha.bmp", kMenuBarWidth, kMenuHeight,
                   [](int x, int y) { return RoundedEnds(x, y, kMenuBarWidth, kMenuHeight); }) &&
         ok;

    ok = WriteBmp("Graficos\\botones\\Barras\\bar00_on.bmp", RoleArrow(true)) && ok;
    ok = WriteBmp("Graficos\\botones\\Barras\\bar00_off.bmp", RoleArrow(false)) && ok;
    ok = WriteMask("Graficos\\botones\\Barras\\bar00_alpha.bmp", kMenuHeight, kMenuHeight,
                   [](int x, int y) { return RoundedEnds(x, y, kMenuHeight, kMenuHeight); }) &&
         ok;

    // The clause cross: two red strokes.
    Picture cross(10, 10, 0xFFFFFF);
    for (int i = 0; i < 10; ++i) {
        cross.At(i, i) = cross.At(9 - i, i) = 0xB01818;
        if (i < 9)
            cross.At(i + 1, i) = cross.At(8 - i, i) = 0xD83030;
    }
    ok = WriteBmp("Graficos\\fichaj\\Cruz.bmp", cross) && ok;
    ok = WriteMask("Graficos\\fichaj\\Cruz_Alpha.bmp", 10, 10,
                   [](int x, int y) { return x == y || x + y == 9 || x == y + 1 || x + y == 8 ? 255 : 0; }) &&
         ok;

    ok = frame::WriteJpeg("Graficos\\FICHAJ\\fondoRival.jpg", CardPanel()) && ok;

    for (const char* end : {"up", "down"}) {
        const std::string stem = std::string("Graficos\\Plantilla\\linea_") + end;
        ok = WriteBmp(stem + "_on.bmp", SquadRow(true)) && ok;
        ok = WriteBmp(stem + "_off.bmp", SquadRow(false)) && ok;
        const bool up = end[0] == 'u';
        ok = WriteMask(stem + "_alpha.bmp", kSquadRowWidth, kSquadRowHeight,
                       [up](int x, int y) { return CutCorners(x, y, kSquadRowWidth, kSquadRowHeight, up); }) &&
             ok;
    }
    ok = WriteBmp("Graficos\\Plantilla\\linea_center_on.bmp", SquadRow(true)) && ok;
    ok = WriteBmp("Graficos\\Plantilla\\linea_center_off.bmp", SquadRow(false)) && ok;

    // The coin of a player with offers: gold with a darker rim.
    Picture coin(14, 14, 0);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x) {
            const int dx = 2 * x - 13, dy = 2 * y - 13;
            coin.At(x, y) = dx * dx + dy * dy > 10 * 10 ? 0x9C7010 : Mix(0xFFE070, 0xD8A020, y, 14);
        }
    ok = WriteBmp("Graficos\\Fichar\\ico_din.bmp", coin) && ok;
    ok = WriteMask("Graficos\\Fichar\\ico_din_alpha.bmp", 14, 14, frame::Disc(14, 14)) && ok;

    for (int code = 0; code < kCountryCount; ++code) {
        char name[64];
        std::snprintf(name, sizeof name, "dbdat\\miniband\\ba96%04d.bmp", code);
        ok = WriteBmp(name, Flag(code, kMiniFlagWidth, kMiniFlagHeight)) && ok;
        std::snprintf(name, sizeof name, "dbdat\\banderas\\ba96%04d.bmp", code);
        ok = WriteBmp(name, Flag(code, kBigFlagWidth, kBigFlagHeight)) && ok;
    }
    for (const auto& page : kHelpPages)
        ok = frame::Write(page[0], pic::Bytes(page[1], page[1] + std::char_traits<char>::length(page[1]))) && ok;
    return ok;
}

} // namespace world::card
