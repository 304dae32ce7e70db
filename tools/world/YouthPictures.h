#pragma once
// The pictures of the scout and youth team screens: the criteria's check
// boxes, the youth list's rows and "P"/"T" buttons, the results' rows, the
// status and secretary panels, the line under the scout's results, and the
// two screens' help pages.
#include <cstdint>
#include <string>

#include "tools/world/FramePictures.h"
#include "tools/world/PlayerCardPictures.h"
#include "tools/world/StaffPictures.h"

namespace world::youth {

inline constexpr int kBox = 13;
inline constexpr int kYouthRowW = 387, kResultRowW = 276, kRowH = 17;
inline constexpr int kActionW = 20, kActionH = 17;

using frame::Mix;
using frame::Picture;

// A check box: a framed square, filled with the state's colour; the checked
// one carries a white tick.
inline Picture CheckBox(uint32_t fill, uint32_t frameColour, bool tick)
{
    Picture p(kBox, kBox, frameColour);
    for (int y = 1; y < kBox - 1; ++y)
        for (int x = 1; x < kBox - 1; ++x)
            p.At(x, y) = Mix(fill, 0xFFFFFF, kBox - y, 3 * kBox);
    if (tick)
        for (int x = 3; x < 10; ++x) {
            const int y = x < 6 ? 5 + x - 3 : 8 - (x - 6);
            p.At(x, y) = 0xFFFFFF;
            p.At(x, y + 1) = 0xFFFFFF;
        }
    return p;
}

// A framed panel: a vertical gradient inside a light double edge.
inline Picture Panel(int w, int h, uint32_t top, uint32_t bottom)
{
    Picture p(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int edge = std::min(std::min(x, y), std::min(w - 1 - x, h - 1 - y));
            p.At(x, y) = edge == 0 ? 0x9CB8D8 : edge == 1 ? 0x1A2A44 : Mix(top, bottom, y, h);
        }
    return p;
}

// A row's mask: the outer corners of a first or last row cut off.
inline bool WriteRowMask(const std::string& name, int w, int shape)
{
    return frame::WriteMask(name, w, kRowH, [w, shape](int x, int y) {
        if (shape == 1)
            return 255;
        return card::CutCorners(x, y, w, kRowH, shape == 0);
    });
}

inline const char* const kHelpPages[][2] = {
    {"ayuda\\secretario_tecnico.htm",
     "<html><head><title>SCOUT</title></head><body>\n<h1>SCOUT</h1>\n"
     "<p>Choose what your scout is to look for: age, quality, position, price, contracts, leagues and more. "
     "The better the scout, the more you may choose. SEARCH sends him out for two to four weeks; the players "
     "he found are listed here, and a click opens a player's card.</p>\n"
     "<p>Without a scout the club secretary offers to sign one.</p>\n</body></html>\n"},
    {"ayuda\\jovenes_promesas.htm",
     "<html><head><title>YOUTH TEAM</title></head><body>\n<h1>YOUTH TEAM</h1>\n"
     "<p>Your youth team scout looks for youngsters whose best skill is one you choose; the better he is, the "
     "more skills he can judge and the sooner he is back.</p>\n"
     "<p>In the youth list <b>T</b> puts a youngster into training, as many as your youth team manager can "
     "take, and <b>P</b> promotes a ready one into the first team squad.</p>\n</body></html>\n"},
};

inline bool WriteYouthPictures()
{
    using frame::WriteBmp;
    using frame::WriteMask;
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\Juveniles", "Graficos\\Secretario", "ayuda"})
        ok = staff::MakeFolder(folder) && ok;
    const std::string juv = "Graficos\\Juveniles\\";

    ok = WriteBmp(juv + "boton_on.bmp", CheckBox(0xDCE8F4, 0x203C5C, false)) && ok;
    ok = WriteBmp(juv + "boton_rojo.bmp", CheckBox(0xC8281C, 0x5C0C08, true)) && ok;
    ok = WriteBmp(juv + "boton_inactivo.bmp", CheckBox(0x8C96A0, 0x4C545C, false)) && ok;
    ok = WriteMask(juv + "boton_rojo_alpha.bmp", kBox, kBox, [](int x, int y) {
             const bool corner = (x == 0 || x == kBox - 1) && (y == 0 || y == kBox - 1);
             return corner ? 0 : 255;
         }) &&
         ok;

    ok = WriteBmp(juv + "bot.bmp", card::Bar(kActionW, kActionH, 0x3C64A0, 0x102848)) && ok;
    ok = WriteMask(juv + "bot_alpha.bmp", kActionW, kActionH,
                   [](int x, int y) { return card::RoundedEnds(x, y, kActionW, kActionH); }) &&
         ok;

    // The youth list: pale green rows, gold when chosen; one picture for
    // every row, the masks shape the ends of the list.
    ok = WriteBmp(juv + "linea2_on.bmp", card::Bar(kYouthRowW, kRowH, 0xFFF4C8, 0xE8C878)) && ok;
    ok = WriteBmp(juv + "linea2_off.bmp", card::Bar(kYouthRowW, kRowH, 0xEEF6EC, 0xC4DCC4)) && ok;
    const char* const shapes[3] = {"up", "center", "down"};
    for (int shape = 0; shape < 3; ++shape)
        ok = WriteRowMask(juv + "linea2_" + shapes[shape] + "_alpha.bmp", kYouthRowW, shape) && ok;

    // The results: pale blue rows.
    for (int shape = 0; shape < 3; ++shape) {
        const std::string stem = juv + "linea1_" + shapes[shape];
        ok = WriteBmp(stem + "_on.bmp", card::Bar(kResultRowW, kRowH, 0xFFF4C8, 0xE8C878)) && ok;
        ok = WriteBmp(stem + "_off.bmp", card::Bar(kResultRowW, kRowH, 0xEEF2F8, 0xC4D0E0)) && ok;
        if (shape != 1)
            ok = WriteRowMask(stem + "_alpha.bmp", kResultRowW, shape) && ok;
    }
    ok = WriteBmp(juv + "recuadro.bmp", Panel(278, 126, 0x2C5486, 0x0C1C36)) && ok;

    ok = WriteBmp("Graficos\\Secretario\\secre_dialogo.bmp", Panel(378, 143, 0x34608C, 0x0E2040)) && ok;
    ok = WriteBmp("Graficos\\Secretario\\linea_abajo.bmp", card::Bar(401, 18, 0xDCE6F0, 0xA8B8CC)) && ok;

    for (const auto& page : kHelpPages)
        ok = frame::Write(page[0], pic::Bytes(page[1], page[1] + std::char_traits<char>::length(page[1]))) && ok;
    return ok;
}

} // namespace world::youth
