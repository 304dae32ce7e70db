#pragma once
// The pictures and help pages of the squad numbers, set pieces and
// man-to-man marking screens: the list rows with their rounded first and
// last rows, the number squares, the taker places, the arrow and cross
// buttons, the marking columns and the two draggable line markers.
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/TeamScreenPictures.h"
#include "tools/world/WidgetPictures.h"

namespace world {

namespace marking {

using team::Corners;

// The three faces of a list (first row rounded on top, last at the bottom),
// plain and lit, with the masks of the rounded ones.
inline bool WriteRowSet(const std::string& folder, const std::string& suffix, int w, uint32_t top, uint32_t bottom,
                        uint32_t edge)
{
    bool ok = true;
    for (const auto& [shape, corners] :
         {std::pair{"up", Corners::Top}, std::pair{"center", Corners::None}, std::pair{"down", Corners::Bottom}}) {
        const std::string stem = folder + "linea_" + shape + "_" + suffix;
        ok = team::WriteFace(stem + "off.bmp", w, 17, top, bottom, edge) && ok;
        ok = team::WriteFace(stem + "on.bmp", w, 17, 0xFFF3C4, 0xF0D77A, 0xB08A1E) && ok;
        if (corners != Corners::None)
            ok = team::WriteFaceMask(stem + "alpha.bmp", w, 17, corners) && ok;
    }
    return ok;
}

// A button face with a shape drawn on it in a light colour.
inline bool WriteSymbol(const std::string& name, int w, int h, widgets::Shape shape, bool lit)
{
    std::vector<uint32_t> px = lit ? team::Panel(w, h, 0xFFE082, 0xC79100, 0xFFF8E1)
                                   : team::Panel(w, h, 0x37474F, 0x1C2529, 0x90A4AE);
    const int inset = 6;
    for (int y = inset; y < h - inset; ++y)
        for (int x = inset; x < w - inset; ++x)
            if (widgets::Inside(shape, x - inset, y - inset, w - 2 * inset, h - 2 * inset))
                px[static_cast<size_t>(y * w + x)] = lit ? 0x3E2723u : 0xECEFF1u;
    return team::Write(name, pic::Bmp(w, h, 24, px));
}

// A line marker: a tall thin pole in the lines' colour with a triangular
// head at the top (pointing down, the defensive line) or at the bottom
// (pointing up, the midfield line), on a dark translucent-looking track.
inline bool WriteLineMarker(const std::string& name, bool headOnTop, uint32_t colour)
{
    const int w = 26, h = 116, head = 20;
    std::vector<uint32_t> px(static_cast<size_t>(w * h), 0x10202C);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int hy = headOnTop ? y : h - 1 - y;
            const bool inHead = hy < head && widgets::Inside(headOnTop ? widgets::Shape::Down : widgets::Shape::Up, x,
                                                             headOnTop ? y : y - (h - head), w, head);
            const bool inPole = x >= w / 2 - 1 && x <= w / 2;
            if (!inHead && !inPole)
                continue;
            px[static_cast<size_t>(y * w + x)] = inHead ? team::Mix(colour, 0x000000, hy, head * 2) : colour;
        }
    return team::Write(name, pic::Bmp(w, h, 24, px));
}

inline const char* const kHelpPages[][2] = {
    {"ayuda\\dorsales.htm",
     "<html><body>\n<h1>Squad numbers</h1>\n<p>Click a player, then a free number: the shirt is his at once and "
     "his old number becomes free. Numbers already worn are greyed out.</p>\n<p>Numbers can be changed until the "
     "first day of the league.</p>\n</body></html>\n"},
    {"ayuda\\tiradores.htm",
     "<html><body>\n<h1>Set pieces</h1>\n<p>Choose the role (penalties, free kicks or corners from either side), "
     "click a player and the arrow to add him to the takers: the first in the list takes the kick.</p>\n<ul><li>The "
     "cross removes the chosen taker</li><li>The arrows move him up or down</li><li>AUTO picks the five best at that kick"
     "</li></ul>\n</body></html>\n"},
    {"ayuda\\man_to_man.html",
     "<html><body>\n<h1>Man-to-man marking</h1>\n<p>Click one of your players, then the opponent he must mark. "
     "Click a pairing to undo it; DELETE undoes them all and AUTO pairs your full backs and centre backs with the "
     "opponent's wingers and centre forward.</p>\n<p>Drag D and M to set where your defence and your midfield "
     "start marking.</p>\n</body></html>\n"},
};

} // namespace marking

inline bool WriteMarkingPictures()
{
    using namespace marking;
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\Dorsales", "graficos\\tiradores", "Graficos\\botones",
                               "Graficos\\botones\\Flechas", "Graficos\\Emparejamientos", "ayuda"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;

    // Squad numbers: pale blue rows, the squares lit in white and gold.
    const std::string dorsales = "Graficos\\Dorsales\\";
    ok = WriteRowSet(dorsales, "", 229, 0xE1ECF4, 0xC2D5E3, 0x5C7A93) && ok;
    ok = team::WriteFace(dorsales + "rectan_mouse.bmp", 31, 31, 0x42A5F5, 0x0D47A1, 0xBBDEFB) && ok;
    ok = team::WriteFace(dorsales + "rectan_on.bmp", 31, 31, 0xFFE082, 0xC79100, 0xFFF8E1) && ok;

    // Set pieces: the squad rows, the taker places and the cross.
    const std::string tiradores = "graficos\\tiradores\\";
    ok = WriteRowSet(tiradores, "a_", 378, 0xE3E8EC, 0xC5CDD3, 0x78909C) && ok;
    ok = WriteRowSet(tiradores, "b_", 149, 0xE8F5E9, 0xC8E6C9, 0x4C7A50) && ok;
    ok = WriteSymbol(tiradores + "cruz_off.bmp", 28, 24, widgets::Shape::Cross, false) && ok;
    ok = WriteSymbol(tiradores + "cruz_on.bmp", 28, 24, widgets::Shape::Cross, true) && ok;
    const std::string flechas = "Graficos\\botones\\Flechas\\";
    for (const auto& [stem, shape, w, h] : {std::tuple{"fle_der_", widgets::Shape::Right, 31, 31},
                                            std::tuple{"fle_up_", widgets::Shape::Up, 30, 26},
                                            std::tuple{"fle_down_", widgets::Shape::Down, 30, 26}}) {
        ok = WriteSymbol(flechas + stem + "off.bmp", w, h, shape, false) && ok;
        ok = WriteSymbol(flechas + stem + "on.bmp", w, h, shape, true) && ok;
    }

    // Man-to-man marking: the own column, the pairings and the opponents,
    // each with rounded first and last rows; the pairing arrow; the markers.
    const std::string emp = "Graficos\\Emparejamientos\\";
    struct Column {
        const char* stem;
        int width;
        uint32_t top, bottom, edge;
    };
    for (const Column& c : {Column{"barra_izq_", 220, 0xE3F2FD, 0xBBDEFB, 0x1E5A8C},
                            Column{"barra_der_", 221, 0xFFEBEE, 0xFFCDD2, 0x8C1E2A},
                            Column{"barra2_", 219, 0xF3E5F5, 0xE1BEE7, 0x5E2A6E}}) {
        const std::string stem = emp + c.stem;
        ok = team::WriteFace(stem + "top.bmp", c.width, 17, c.top, c.bottom, c.edge) && ok;
        ok = team::WriteFaceMask(stem + "top_alpha.bmp", c.width, 17, Corners::Top) && ok;
        ok = team::WriteFace(stem + "med.bmp", c.width, 17, c.top, c.bottom, c.edge) && ok;
        ok = team::WriteFace(stem + "down.bmp", c.width, 17, c.top, c.bottom, c.edge) && ok;
        ok = team::WriteFaceMask(stem + "down_alpha.bmp", c.width, 17, Corners::Bottom) && ok;
    }
    {
        const int w = 52, h = 13;
        std::vector<uint32_t> px(static_cast<size_t>(w * h), 0), alpha(static_cast<size_t>(w * h), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool shaft = x < w - 12 && y >= h / 2 - 1 && y <= h / 2 + 1;
                const bool head = x >= w - 12 && widgets::Inside(widgets::Shape::Right, x - (w - 12), y, 12, h);
                if (!shaft && !head)
                    continue;
                px[static_cast<size_t>(y * w + x)] = team::Mix(0xFFB300, 0xE65100, x, w);
                alpha[static_cast<size_t>(y * w + x)] = 255;
            }
        ok = team::Write(emp + "flecha_emparejamiento.bmp", pic::Bmp(w, h, 24, px)) && ok;
        ok = team::Write(emp + "flecha_emparejamiento_alpha.bmp", pic::Bmp(w, h, 8, alpha, team::Greys())) && ok;
    }
    ok = WriteLineMarker(emp + "flecha_abajo.bmp", true, 0x42A5F5) && ok;
    ok = WriteLineMarker(emp + "flecha_arriba.bmp", false, 0xFFCA28) && ok;

    for (const auto& page : kHelpPages) {
        const std::string text = page[1];
        ok = team::Write(page[0], pic::Bytes(text.begin(), text.end())) && ok;
    }
    return ok;
}

} // namespace world
