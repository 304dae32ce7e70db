#pragma once
// The pictures and help pages of the current offers, offer terms, players
// briefcase and latest transfers screens: the briefcase's row highlight and
// report buttons, the two dialogs' backgrounds, the wide SEARCH TEAM button
// and the latest transfers' rows.
#include <cstdint>
#include <string>

#include "tools/world/FramePictures.h"
#include "tools/world/PlayerCardPictures.h"
#include "tools/world/StaffPictures.h"

namespace world::negotiation {

using frame::Mix;
using frame::Picture;

inline constexpr int kLineW = 445, kLineH = 35;
inline constexpr int kTransferRowW = 579, kTransferRowH = 17;

// A dark blue backdrop with a lighter title band and a framed panel. The
// band stays dark enough for the pale blue country name written on it in a
// small font (4.5:1).
inline Picture DialogBackground(int w, int h, uint32_t top, uint32_t bottom)
{
    Picture p(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            const bool band = y >= 8 && y < 30;
            uint32_t c = Mix(top, bottom, y, h - 1);
            if (band)
                c = Mix(c, 0x3C6EAA, 1, 3);
            p.At(x, y) = edge ? 0xC8D8EC : c;
        }
    return p;
}

// A round report button: a light disc (lit gold) on its mask.
inline Picture ReportFace(bool lit)
{
    Picture p(15, 15, 0);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            p.At(x, y) = lit ? Mix(0xFFF3C4, 0xE0B040, y, 14) : Mix(0xF2F4F8, 0x9AAABB, y, 14);
    return p;
}

inline int DiscMask(int x, int y)
{
    const int dx = 2 * x - 14, dy = 2 * y - 14;
    return dx * dx + dy * dy <= 15 * 15 ? 255 : 0;
}

// Rounded ends on the first or last row of a list.
inline int RowCorners(int x, int y, int w, int h, bool up)
{
    const int edge = up ? y : h - 1 - y;
    return edge < 3 && (x < 3 - edge || x >= w - 3 + edge) ? 0 : 255;
}

inline const char* const kHelpPages[][2] = {
    {"ayuda\\estado_de_las_ofertas.htm",
     "<html><head><title>CURRENT OFFERS</title></head><body>\n<h1>CURRENT OFFERS</h1>\n<p>Your open negotiations, "
     "up to four, with the player's contract as far as you know it and the letters exchanged. OFFER changes your "
     "offer on the player's card, TERMS shows the letters and where the negotiation stands, CANCEL withdraws the "
     "offer.</p>\n</body></html>\n"},
    {"ayuda\\cartera_de_fichajes.htm",
     "<html><head><title>PLAYERS BRIEFCASE</title></head><body>\n<h1>PLAYERS BRIEFCASE</h1>\n<p>The players your "
     "scout watches for you and his reports. ADD picks a player of another club, DELETE frees the place; click a "
     "player to open his card. The better the scout, the more places.</p>\n</body></html>\n"},
    {"ayuda\\ultimos_fichajes.htm",
     "<html><head><title>LATEST TRANSFERS</title></head><body>\n<h1>LATEST TRANSFERS</h1>\n<p>The transfers of the "
     "last two months in a division: choose the country by its flag and the division by its ball. Click a column's "
     "heading to sort by it, again to reverse the order.</p>\n</body></html>\n"},
};

} // namespace world::negotiation

namespace world {

inline bool WriteNegotiationPictures()
{
    using namespace negotiation;
    using frame::WriteBmp;
    using frame::WriteMask;
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\Cartera", "Graficos\\Estado_Ofertas", "Graficos\\botones",
                               "Graficos\\botones\\General", "Graficos\\Ultimos_fichajes", "ayuda"})
        ok = staff::MakeFolder(folder) && ok;

    const std::string cartera = "Graficos\\Cartera\\";
    ok = WriteBmp(cartera + "linea_on.bmp", card::Bar(kLineW, kLineH, 0xFFF4C8, 0xE8C878)) && ok;
    ok = WriteMask(cartera + "linea_on_alpha.bmp", kLineW, kLineH,
                   [](int x, int y) { return RowCorners(x, y, kLineW, kLineH, y < kLineH / 2) / 2; }) &&
         ok;
    ok = WriteBmp(cartera + "mensa_on.bmp", ReportFace(true)) && ok;
    ok = WriteBmp(cartera + "mensa_off.bmp", ReportFace(false)) && ok;
    ok = WriteMask(cartera + "mensa_alpha.bmp", 15, 15, DiscMask) && ok;
    ok = frame::WriteJpeg(cartera + "listado_cartera_fondo.jpg", DialogBackground(439, 318, 0x2C5C96, 0x0A1628)) && ok;
    ok = frame::WriteJpeg("Graficos\\Estado_Ofertas\\fondo.jpg", DialogBackground(504, 323, 0x20406C, 0x0A1628)) &&
         ok;
    ok = WriteBmp("Graficos\\botones\\General\\bot04_off.bmp", frame::ButtonFace(108, 34, "", false, 12)) && ok;
    ok = WriteBmp("Graficos\\botones\\General\\bot04_on.bmp", frame::ButtonFace(108, 34, "", true, 12)) && ok;

    const std::string ultimos = "Graficos\\Ultimos_fichajes\\linea07_";
    for (const char* shape : {"up", "center", "down"})
        ok = WriteBmp(ultimos + shape + "_off.bmp", card::Bar(kTransferRowW, kTransferRowH, 0xF2F4F8, 0xC8D2DE)) && ok;
    for (const bool up : {true, false})
        ok = WriteMask(ultimos + (up ? "up" : "down") + "_alpha.bmp", kTransferRowW, kTransferRowH,
                       [up](int x, int y) { return RowCorners(x, y, kTransferRowW, kTransferRowH, up); }) &&
             ok;
    for (const auto& page : negotiation::kHelpPages)
        ok = frame::Write(page[0], pic::Bytes(page[1], page[1] + std::char_traits<char>::length(page[1]))) && ok;
    return ok;
}

} // namespace world
