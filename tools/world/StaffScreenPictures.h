#pragma once
// The pictures of the staff and market screens: the staff photos (a base
// photo and one figure per department, each with its mask), the sign and
// sack dialogs' backgrounds and job buttons, the market's rows and caption,
// and the three screens' help pages.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/world/FramePictures.h"
#include "tools/world/PlayerCardPictures.h"
#include "tools/world/StaffPictures.h"

namespace world::staffscreen {

inline constexpr int kPhotoW = 82, kPhotoH = 59;
inline constexpr int kFigureW = 54, kFigureH = 45;
inline constexpr int kDialogW = 501, kDialogH = 292;
inline constexpr int kMarketRowW = 404, kMarketRowH = 17;

using frame::Mix;
using frame::Picture;

// A framed photo card: a light frame around a soft blue backdrop.
inline Picture PhotoCard()
{
    Picture p(kPhotoW, kPhotoH, 0);
    for (int y = 0; y < kPhotoH; ++y)
        for (int x = 0; x < kPhotoW; ++x) {
            const bool frame = x < 3 || y < 3 || x >= kPhotoW - 3 || y >= kPhotoH - 3;
            p.At(x, y) = frame ? Mix(0xE8ECF4, 0x9AA8C0, y, kPhotoH) : Mix(0x5A7CA8, 0x1E3454, y, kPhotoH);
        }
    return p;
}

// A department's figure: head and shoulders in the department's shirt.
inline Picture Figure(uint32_t shirt)
{
    Picture p(kFigureW, kFigureH, 0);
    for (int y = 0; y < kFigureH; ++y)
        for (int x = 0; x < kFigureW; ++x) {
            const int dx = x - kFigureW / 2;
            const bool head = dx * dx + (y - 13) * (y - 13) <= 100;
            const bool hair = head && y < 8;
            if (hair)
                p.At(x, y) = 0x4A3020;
            else if (head)
                p.At(x, y) = 0xE8B890;
            else if (y >= 25)
                p.At(x, y) = Mix(shirt, 0x101010, y - 25, 40);
        }
    return p;
}

inline int FigureMask(int x, int y)
{
    const int dx = x - kFigureW / 2;
    if (dx * dx + (y - 13) * (y - 13) <= 100)
        return 255;
    return y >= 25 && std::abs(dx) <= 24 - std::max(0, 29 - y) * 2 ? 255 : 0;
}

// The sign dialog's light panel behind the job names and their radio
// buttons, which are drawn without masks: their corners take its colour.
inline constexpr uint32_t kJobPanel = 0xD4DEEA;
inline constexpr uint32_t kRowStrip = 0xE6EDF4;

// A light strip under a list row: the dialog writes its rows in dark blue.
struct Strip {
    int left, top, right, bottom;
};

// A dialog's backdrop: a dark panel (the titles, captions and the holder are
// written light on it), framed, with light strips where the dialog writes
// dark text: one per row, joined at the left to the row's button, and the
// sign dialog's job list.
inline Picture DialogBackground(uint32_t top, uint32_t bottom, const std::vector<Strip>& strips, bool holderBox)
{
    Picture p(kDialogW, kDialogH, 0);
    for (int y = 0; y < kDialogH; ++y)
        for (int x = 0; x < kDialogW; ++x) {
            const bool edge = x < 2 || y < 2 || x >= kDialogW - 2 || y >= kDialogH - 2;
            p.At(x, y) = edge ? 0xC8D8E8 : Mix(top, bottom, y, kDialogH);
        }
    const auto fill = [&p](const Strip& s, uint32_t colour) {
        for (int y = s.top; y < s.bottom; ++y)
            for (int x = s.left; x < s.right; ++x)
                p.At(x, y) = colour;
    };
    if (holderBox) {
        fill({13, 62, 325, 163}, 0x5A7AA8);
        fill({14, 63, 324, 162}, 0x0E2038);
    }
    for (const Strip& s : strips)
        fill(s, s.right == kDialogW - 2 ? kJobPanel : kRowStrip);
    return p;
}

// The sign dialog: rows 22 apart from y 211 (x 105 to 317) and the job list
// from 345,35 to the right edge. The holder's box stays dark: the holder's
// panel lays the light plate under his dark stars itself, only while the
// post has a holder.
inline Picture SignBackground()
{
    std::vector<Strip> strips = {{338, 30, kDialogW - 2, 236}};
    for (int r = 0; r < 3; ++r)
        strips.push_back({104, 210 + 22 * r, 321, 225 + 22 * r});
    return DialogBackground(0x1C3A5C, 0x0A1830, strips, true);
}

// The sack dialog: eleven rows 21 apart from y 36 (x 117 to 452).
inline Picture SackBackground()
{
    std::vector<Strip> strips;
    for (int k = 0; k < 11; ++k)
        strips.push_back({107, 36 + 21 * k, 458, 50 + 21 * k});
    return DialogBackground(0x5C2A22, 0x2C0E0C, strips, false);
}

// A round radio face on the job panel.
inline Picture RadioFace(bool on)
{
    Picture p(15, 15, kJobPanel);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            const int d2 = (2 * x - 14) * (2 * x - 14) + (2 * y - 14) * (2 * y - 14);
            if (d2 <= 13 * 13)
                p.At(x, y) = d2 > 11 * 11 ? 0x3A5A80 : d2 <= 6 * 6 && on ? 0xF0C040 : 0xFFFFFF;
        }
    return p;
}

inline const char* const kHelpPages[][2] = {
    {"ayuda\\empleados.htm",
     "<html><head><title>CLUB PERSONNEL</title></head><body>\n<h1>CLUB PERSONNEL</h1>\n"
     "<p>The eleven staff posts of the club with each member's level, name and yearly wage.</p>\n"
     "<p>SIGN hires a member from this week's job market; signing for a filled post sacks the holder, who is "
     "paid for the rest of the season. SACK marks members and sacks them on OK.</p>\n</body></html>\n"},
    {"ayuda\\ver_rival.htm",
     "<html><head><title>OPPONENT</title></head><body>\n<h1>OPPONENT</h1>\n"
     "<p>Today's opponent as far as your chief scout can tell: his rating and starters, from level 5 the "
     "formation, from level 9 each player's card. Without a chief scout, SIGN hires one.</p>\n</body></html>\n"},
    {"ayuda\\jugador_a_la_venta.htm",
     "<html><head><title>TRANSFER MARKET</title></head><body>\n<h1>TRANSFER MARKET</h1>\n"
     "<p>The players clubs offer for transfer or on loan; FILTER switches the list. Click a player to open his "
     "card and make an offer.</p>\n</body></html>\n"},
};

inline bool WriteStaffScreenPictures()
{
    using frame::WriteBmp;
    using frame::WriteMask;
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\Empleados", "Graficos\\botones", "Graficos\\botones\\Otros",
                               "Graficos\\Fichar", "ayuda"})
        ok = staff::MakeFolder(folder) && ok;

    ok = WriteBmp("Graficos\\Empleados\\foto_asistente.bmp", PhotoCard()) && ok;
    ok = WriteMask("Graficos\\Empleados\\foto_asistente_alpha.bmp", kPhotoW, kPhotoH,
                   [](int x, int y) { return (x < 2 || x >= kPhotoW - 2) && (y < 2 || y >= kPhotoH - 2) ? 0 : 255; }) &&
         ok;
    // One figure per department folder, in a shirt of its own.
    constexpr uint32_t kFolders[] = {0, 1, 2, 4, 5, 6, 7, 9};
    for (uint32_t folder : kFolders) {
        const std::string at = "Graficos\\Empleados\\" + std::to_string(folder);
        ok = staff::MakeFolder(at.c_str()) && ok;
        ok = WriteBmp(at + "\\foto_normal.bmp", Figure(staff::kShirts[folder % staff::kTypes])) && ok;
        ok = WriteMask(at + "\\foto_normal_alpha.bmp", kFigureW, kFigureH, FigureMask) && ok;
    }
    ok = frame::WriteJpeg("Graficos\\Empleados\\fondo_contratar.jpg", SignBackground()) && ok;
    ok = frame::WriteJpeg("Graficos\\Empleados\\fondo_despedir.jpg", SackBackground()) && ok;
    ok = WriteBmp("Graficos\\botones\\Otros\\bot_ro_on.bmp", RadioFace(true)) && ok;
    ok = WriteBmp("Graficos\\botones\\Otros\\bot_ro_off.bmp", RadioFace(false)) && ok;

    // The market: the view caption and the rows, light lines pale gold when chosen.
    ok = WriteBmp("Graficos\\Fichar\\barra_arriba08.bmp", card::Bar(card::kMenuBarWidth * 2, card::kMenuHeight,
                                                                      0x2C5C96, 0x0E2246)) &&
         ok;
    ok = WriteMask("Graficos\\Fichar\\barra_arriba08_alpha.bmp", card::kMenuBarWidth * 2, card::kMenuHeight,
                   [](int x, int y) { return card::RoundedEnds(x, y, card::kMenuBarWidth * 2, card::kMenuHeight); }) &&
         ok;
    for (const char* shape : {"up", "center", "down"}) {
        const std::string stem = std::string("Graficos\\Fichar\\linea06_") + shape;
        ok = WriteBmp(stem + "_On.bmp", card::Bar(kMarketRowW, kMarketRowH, 0xFFF4C8, 0xE8C878)) && ok;
        ok = WriteBmp(stem + "_Off.bmp", card::Bar(kMarketRowW, kMarketRowH, 0xF2F4F8, 0xC8D2DE)) && ok;
    }
    for (const bool up : {true, false})
        ok = WriteMask(std::string("Graficos\\Fichar\\linea06_") + (up ? "up" : "down") + "_Alpha.bmp", kMarketRowW,
                       kMarketRowH,
                       [up](int x, int y) {
                           const int edge = up ? y : kMarketRowH - 1 - y;
                           const bool corner = edge < 3 && (x < 3 - edge || x >= kMarketRowW - 3 + edge);
                           return corner ? 0 : 255;
                       }) &&
             ok;
    for (const auto& page : kHelpPages)
        ok = frame::Write(page[0], pic::Bytes(page[1], page[1] + std::char_traits<char>::length(page[1]))) && ok;
    return ok;
}

} // namespace world::staffscreen
