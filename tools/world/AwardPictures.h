#pragma once
// The pictures of the award screens and the pre-season planner: the
// backgrounds (award boxes, the pitch of TEAM OF THE MONTH, the player bars'
// list, the five friendly slots), the boxes and bars with their masks, the
// two shirts, the slots' play button and the five help pages.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/world/CompetitionPictures.h"
#include "tools/world/LeagueTablePictures.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/SeasonEndPictures.h"
#include "tools/world/ShellPictures.h"

namespace world {

namespace awards {

using Pixels = std::vector<uint32_t>;

// A pitch seen from above inside a backdrop: stripes, touch lines, the
// halfway line and the penalty area at the bottom (the keeper stands there).
inline void DrawPitch(Pixels& px, int left, int top, int right, int bottom)
{
    constexpr int w = 800, kFrameTop = 52;
    top -= kFrameTop;
    bottom -= kFrameTop;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            // Deep enough greens that the white names and yellow clubs
            // written over them read.
            const bool stripe = ((y - top) / 24) % 2 == 0;
            uint32_t c = stripe ? 0x1F5C23 : 0x266A2A;
            const bool touch = x - left < 2 || right - x <= 2 || y - top < 2 || bottom - y <= 2;
            const bool halfway = y == top + (bottom - top) / 3;
            const int boxLeft = left + (right - left) / 4, boxRight = right - (right - left) / 4;
            const bool box = (y == bottom - 70 && x >= boxLeft && x < boxRight) ||
                             ((x == boxLeft || x == boxRight - 1) && y >= bottom - 70);
            if (touch || halfway || box)
                c = 0xE8F5E9;
            px[static_cast<size_t>(y) * w + x] = c;
        }
}

// A shirt on the pitch's green: body, sleeves and a collar.
inline Pixels Shirt(int w, int h, uint32_t colour, uint32_t trim)
{
    Pixels px(static_cast<size_t>(w) * h, 0x1F5C23);
    const int bodyLeft = w / 4, bodyRight = w - w / 4, neck = w / 8;
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x) {
            const bool sleeve = y < h / 3 && (x < bodyLeft || x >= bodyRight);
            const bool body = x >= bodyLeft && x < bodyRight;
            const bool collar = y < 5 && x >= w / 2 - neck && x < w / 2 + neck;
            if (collar)
                continue;
            if (sleeve || body) {
                const bool edge = y == 2 || y == h - 3 || x == 2 || x == w - 3 || x == bodyLeft ||
                                  x == bodyRight - 1;
                px[static_cast<size_t>(y) * w + x] = edge ? trim : colour;
            }
        }
    return px;
}

// The shirt's mask: opaque over body and sleeves, clear over the grass.
inline Pixels ShirtAlpha(int w, int h)
{
    Pixels px = Shirt(w, h, 0xFFFFFF, 0xFFFFFF);
    for (uint32_t& p : px)
        p = p == 0xFFFFFF ? 255 : 0;
    return px;
}

// A round play button: a triangle pointing right on a disc.
inline Pixels PlayButton(int n, uint32_t disc, uint32_t arrow)
{
    Pixels px(static_cast<size_t>(n) * n, 0);
    const double c = (n - 1) / 2.0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double dx = x - c, dy = y - c;
            if (dx * dx + dy * dy > c * c)
                continue;
            const bool inArrow = x >= n / 3 && x <= 2 * n / 3 + 1 && std::abs(dy) <= (x - n / 3) * 0.6 + 0.5 &&
                                 std::abs(dy) <= (2 * n / 3 + 1 - x) * 1.2;
            px[static_cast<size_t>(y) * n + x] = inArrow ? arrow : disc;
        }
    return px;
}

inline Pixels DiscAlpha(int n)
{
    Pixels px(static_cast<size_t>(n) * n, 0);
    const double c = (n - 1) / 2.0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if ((x - c) * (x - c) + (y - c) * (y - c) <= c * c)
                px[static_cast<size_t>(y) * n + x] = 255;
    return px;
}

} // namespace awards

inline bool WriteAwardPictures()
{
    using namespace awards;
    using seasonend::Backdrop;
    using seasonend::Box;
    bool ok = true;
    // "ñ" is byte 0xF1 of the system's code page.
    const std::string bars = "Graficos\\comps\\jugadores_del_a\xF1o\\";
    for (const std::string& folder :
         {std::string("Graficos"), std::string("Graficos\\comps"), std::string("Graficos\\comps\\goleadores_ano"),
          std::string("Graficos\\comps\\managers_ano"), std::string("Graficos\\comps\\equipomes"),
          bars.substr(0, bars.size() - 1), std::string("Graficos\\comps\\pretemporada"),
          std::string("Graficos\\botones"), std::string("Graficos\\botones\\otros"), std::string("ayuda")})
        if (!plat::DirectoryExists(folder.c_str()) && !plat::CreateDirectory(folder.c_str()))
            ok = false;
    auto jpeg = [&](const std::string& name, const Pixels& px) { ok = frame::Write(name, pic::Jpeg(800, 600, px)) && ok; };
    auto bmp = [&](const std::string& name, int w, int h, const Pixels& px) {
        ok = WriteShellFile(name.c_str(), pic::Bmp(w, h, 24, px)) && ok;
    };
    auto mask = [&](const std::string& name, int w, int h, const Pixels& px) {
        ok = WriteShellFile(name.c_str(), tables::Grey(w, h, px)) && ok;
    };

    // The award boxes' screen: the title strip; the boxes are pictures.
    jpeg("Graficos\\comps\\goleadores_ano\\fondo_goleadores_ano.jpg",
         Backdrop(0x2A3A6A, 0x0A0E20, {{50, 106, 422, 132, 0, false}}));
    // A box: the division's band over a light plate, 350 x 52.
    constexpr int boxW = 350, boxH = 52;
    Pixels awardBox = tables::Plate(boxW, boxH, 0xF4EEDC, 0xD0C8AC);
    for (int y = 3; y < 22; ++y)
        for (int x = 100; x < 252; ++x)
            awardBox[static_cast<size_t>(y) * boxW + x] = comps::Mix(0x1E3A6E, 0x0A1838, (y - 3) / 19.0);
    bmp("Graficos\\comps\\goleadores_ano\\caja_gol.bmp", boxW, boxH, awardBox);
    mask("Graficos\\comps\\goleadores_ano\\caja_gol_alpha.bmp", boxW, boxH, tables::RoundedAlpha(boxW, boxH));
    bmp("Graficos\\comps\\managers_ano\\caja_managers.bmp", boxW, boxH, awardBox);
    mask("Graficos\\comps\\managers_ano\\caja_managers_alpha.bmp", boxW, boxH, tables::RoundedAlpha(boxW, boxH));

    // TEAM OF THE MONTH: the pitch and the player card's plate, whose dark
    // band carries the name and the white column captions under it; the
    // figures and the nationality stand on the light rest.
    Pixels pitch = Backdrop(0x1A4A2A, 0x061A0C, {{402, 353, 651, 438, 43, true}});
    DrawPitch(pitch, 40, 108, 400, 492);
    jpeg("Graficos\\comps\\equipomes\\fondo_equipo mes.jpg", pitch);
    bmp("Graficos\\comps\\equipomes\\portero.bmp", 48, 45, Shirt(48, 45, 0xF9A825, 0x3E2723));
    bmp("Graficos\\comps\\equipomes\\jugador.bmp", 53, 50, Shirt(53, 50, 0xC62828, 0xFFFFFF));
    mask("Graficos\\comps\\equipomes\\portero_ALPHA.bmp", 48, 45, ShirtAlpha(48, 45));
    mask("Graficos\\comps\\equipomes\\jugador_ALPHA.bmp", 53, 50, ShirtAlpha(53, 50));

    // PLAYER OF THE MONTH and OF THE YEAR: the division's strip and the list.
    jpeg(bars + "fondo_jugadores.jpg",
         Backdrop(0x3A2A6A, 0x0E0A20, {{104, 78, 384, 115, 20, true}, {58, 115, 428, 132, 0, false}}));
    constexpr int barW = 360, barH = 18;
    const struct {
        const char* kind;
        bool dark;
    } barKinds[] = {{"top_clara", false}, {"med_clara", false}, {"med_oscura", true}, {"down_clara", false},
                    {"down_oscura", true}};
    for (const auto& b : barKinds)
        bmp(bars + "barra_" + b.kind + ".bmp", barW, barH,
            b.dark ? tables::Plate(barW, barH, 0xC8D0E0, 0xA8B4CC) : tables::Plate(barW, barH, 0xF0F4FA, 0xD4DCEA));
    mask(bars + "barra_top_alpha.bmp", barW, barH, tables::RoundedAlpha(barW, barH));
    mask(bars + "barra_down_alpha.bmp", barW, barH, tables::RoundedAlpha(barW, barH));

    // PRE-SEASON: five slots, the badge's disc at the left of each.
    std::vector<Box> slots;
    for (int i = 0; i < 5; ++i)
        slots.push_back({88, 76 + 100 * i, 442, 146 + 100 * i, 26, true});
    jpeg("Graficos\\comps\\pretemporada\\fondo_pretemporada.jpg", Backdrop(0x1A5A4A, 0x061C16, slots));
    bmp("Graficos\\botones\\otros\\bot_ne_play.bmp", 17, 17, PlayButton(17, 0x1E3A6E, 0xE0E8F0));
    bmp("Graficos\\botones\\otros\\bot_ne_play_on.bmp", 17, 17, PlayButton(17, 0x3A6AB8, 0xFFFFFF));
    mask("Graficos\\botones\\otros\\bot_ne_alpha.bmp", 17, 17, DiscAlpha(17));

    const struct {
        std::string file;
        const char* text;
    } pages[] = {
        {"ayuda\\los_goleadores_del_a\xF1o.htm", "<html><body>\n<h1>Goalscorers of the year</h1>\n<p>The top "
                                                 "scorer of each division of the country chosen.</p>\n"
                                                 "</body></html>\n"},
        {"ayuda\\los_porteros_del_a\xF1o.htm", "<html><body>\n<h1>Goalkeepers of the year</h1>\n<p>The best "
                                               "goalkeeper of each division: the fewest goals let in.</p>\n"
                                               "</body></html>\n"},
        {"ayuda\\equipo_del_mes.html", "<html><body>\n<h1>Team of the month</h1>\n<p>The league's best eleven. "
                                       "Point at a shirt to see the player.</p>\n</body></html>\n"},
        {"ayuda\\jugadores_del_a\xF1o.htm", "<html><body>\n<h1>Players of the year</h1>\n<p>Each club's best "
                                            "player of the season.</p>\n</body></html>\n"},
        {"ayuda\\pretemporada.htm", "<html><body>\n<h1>Pre-season</h1>\n<p>Choose up to five friendlies: the "
                                    "play button picks the opponent on the map, HOME or AWAY the ground, DELETE "
                                    "frees the date.</p>\n</body></html>\n"},
    };
    for (const auto& p : pages)
        ok = WriteShellFile(p.file.c_str(), pic::Bytes(p.text, p.text + std::char_traits<char>::length(p.text))) &&
             ok;
    return ok;
}

} // namespace world
