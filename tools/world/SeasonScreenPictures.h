#pragma once
// The pictures of the results, scorers and European results screens: the
// trophies selector and its button, the goals table's rows, graph and slot
// arrows, and the European results' background and row bars.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/world/CompetitionPictures.h"
#include "tools/world/FramePictures.h"
#include "tools/world/LeagueTablePictures.h"
#include "tools/world/MatchDayPictures.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/ShellPictures.h"

namespace world {

namespace season {

using Pixels = std::vector<uint32_t>;

// The graph's paper: a pale board with a grid of one line every five goals
// and one every matchday's five pixels.
inline Pixels GraphBoard(int w, int h, uint32_t tint)
{
    Pixels px = tables::Plate(w, h, 0xF0F4F8, comps::Mix(0xD8E0E8, tint, 0.2));
    for (int y = 198; y >= 8; y -= 25)
        for (int x = 18; x < w - 6; ++x)
            px[static_cast<size_t>(y) * w + x] = 0xA8B4C0;
    for (int x = 23; x < w - 6; x += 25)
        for (int y = 8; y <= 198; ++y)
            px[static_cast<size_t>(y) * w + x] = 0xC0CAD4;
    return px;
}

// The selector's picture: a showcase whose middle, 36 to 100 across, the
// chosen competition's own trophy fills (the screen lays it there, the
// whole height or its lower half), so that place stays an empty lit niche.
// Cups of gold and silver stand on the glass shelves either side, the left
// ones clear of the other-competitions button (rows 69 to 88, up to x 29).
inline constexpr int kNicheLeft = 36, kNicheRight = 100;
inline constexpr int kShelves[] = {64, 148};

// A cup of the metal standing on the shelf at `floor`, in a w x h box
// centred on `centre`.
inline void ShelfCup(Pixels& px, int width, int centre, int floor, int w, int h, uint32_t metal)
{
    const int left = centre - w / 2, top = floor - static_cast<int>(h * 0.88);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The cup is where the ground does not show through.
            const uint32_t on = matchday::Trophy(x, y, w, h, metal, 0x000000);
            if (on != matchday::Trophy(x, y, w, h, metal, 0xFFFFFF) || top + y >= floor)
                continue;
            px[static_cast<size_t>(top + y) * width + left + x] = on;
        }
}

// A small trophy for the narrow right-hand cabinet, 9 pixels wide: a ball
// on a column or a goblet, on a stepped base standing on `floor`.
inline void SmallTrophy(Pixels& px, int width, int centre, int floor, uint32_t metal, bool ball)
{
    const auto put = [&](int dx, int y, uint32_t c) { px[static_cast<size_t>(y) * width + centre + dx] = c; };
    const auto sheen = [&](int dx) { return comps::Mix(metal, dx < 0 ? 0xFFFFFF : 0x000000, dx < 0 ? 0.3 : 0.25); };
    // The base: two steps.
    for (int dx = -4; dx <= 4; ++dx)
        for (int y = floor - 3; y < floor; ++y)
            put(dx, y, comps::Mix(metal, 0x000000, 0.35));
    for (int dx = -3; dx <= 3; ++dx)
        put(dx, floor - 4, sheen(dx));
    const int top = floor - 4;
    if (ball) {
        for (int y = top - 10; y < top; ++y)
            put(0, y, sheen(0)), put(-1, y, sheen(-1));
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                if (dx * dx + dy * dy <= 17) {
                    const bool patch = (dx + dy) % 3 == 0 && dx * dx + dy * dy < 6;
                    put(dx, top - 15 + dy, patch ? comps::Mix(metal, 0, 0.4) : sheen(dx));
                }
        return;
    }
    for (int y = top - 8; y < top; ++y)
        put(0, y, sheen(0));
    for (int y = 0; y < 9; ++y)
        for (int dx = -(4 - y / 3); dx <= 4 - y / 3; ++dx)
            put(dx, top - 17 + y, sheen(dx));
}

inline Pixels Trophies(int w, int h)
{
    Pixels px = tables::Plate(w, h, 0x1C3858, 0x0A1828);
    for (int y = 4; y < h - 4; ++y)
        for (int x = kNicheLeft; x < kNicheRight; ++x) {
            const double d = std::hypot((x - w / 2.0) / 40.0, (y - h * 0.55) / 90.0);
            px[static_cast<size_t>(y) * w + x] = comps::Mix(0x3A6A98, 0x14304C, std::min(1.0, d));
        }
    // The niche's two posts.
    for (int y = 4; y < h - 4; ++y)
        for (const int x : {kNicheLeft - 2, kNicheLeft - 1, kNicheRight, kNicheRight + 1})
            px[static_cast<size_t>(y) * w + x] = 0x8AA4C0;
    // The glass shelves: a light edge over its shadow.
    for (const int shelf : kShelves)
        for (const auto& [from, to] : {std::pair{3, kNicheLeft - 2}, std::pair{kNicheRight + 2, w - 3}})
            for (int x = from; x < to; ++x) {
                px[static_cast<size_t>(shelf) * w + x] = 0xB8D0E8;
                px[static_cast<size_t>(shelf + 1) * w + x] = 0x5A7490;
            }
    constexpr uint32_t kGold = 0xE8B830, kSilver = 0xC8D0DC;
    const int leftMiddle = (3 + kNicheLeft - 2) / 2, rightMiddle = (kNicheRight + 2 + w - 3) / 2;
    ShelfCup(px, w, leftMiddle, kShelves[0], 30, 56, kGold);
    ShelfCup(px, w, leftMiddle, kShelves[1], 30, 56, kSilver);
    SmallTrophy(px, w, rightMiddle, kShelves[0], kSilver, false);
    SmallTrophy(px, w, rightMiddle, kShelves[1], kGold, true);
    return px;
}

inline Pixels Arrow(int w, int h, uint32_t colour)
{
    Pixels px(static_cast<size_t>(w) * h, 0x202830);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x >= 3 && x - 3 <= h / 2 - std::abs(y - h / 2))
                px[static_cast<size_t>(y) * w + x] = colour;
    return px;
}

// The other-competitions button: a plate with a list mark, three lines with
// their bullets, so that it reads as the list it opens.
inline Pixels ListButton(int w, int h, uint32_t top, uint32_t bottom, uint32_t ink)
{
    Pixels px = tables::Plate(w, h, top, bottom);
    for (int line = 0; line < 3; ++line) {
        const int y = h / 2 - 5 + 4 * line;
        for (int x = w / 2 - 9; x < w / 2 + 10; ++x)
            if (x < w / 2 - 6 || x > w / 2 - 4)
                for (int dy = 0; dy < 2; ++dy)
                    px[static_cast<size_t>(y + dy) * w + x] = ink;
    }
    return px;
}

} // namespace season

inline bool WriteSeasonScreenPictures()
{
    using namespace season;
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\comps", "Graficos\\comps\\resultados globales", "Graficos\\lineas",
                               "graficos", "graficos\\clasificacion_goleadores", "ayuda"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;
    auto bmp = [&](const std::string& name, int w, int h, const Pixels& px) {
        ok = WriteShellFile(name.c_str(), pic::Bmp(w, h, 24, px)) && ok;
    };
    auto mask = [&](const std::string& name, int w, int h, const Pixels& px) {
        ok = WriteShellFile(name.c_str(), tables::Grey(w, h, px)) && ok;
    };
    // The results screen's selector and its other-competitions button.
    bmp("Graficos\\comps\\selec_trofeos_ing.bmp", 115, 160, Trophies(115, 160));
    bmp("Graficos\\comps\\bot_off.bmp", 42, 19, ListButton(42, 19, 0x3A6AA8, 0x0E2448, 0xC8D8F0));
    bmp("Graficos\\comps\\bot_on.bmp", 42, 19, ListButton(42, 19, 0x6A9AD8, 0x2E4478, 0xFFFFFF));
    mask("Graficos\\comps\\bot_alpha.bmp", 42, 19, tables::RoundedAlpha(42, 19));

    // The goals table: first, middle and last rows, the graphs, the slot arrows.
    const std::string goals = "graficos\\clasificacion_goleadores\\";
    for (const char* part : {"up", "center", "down"}) {
        bmp(goals + "linea3_" + part + "_off.bmp", 331, 16, tables::Plate(331, 16, 0xDCE6F0, 0xB4C4D4));
        bmp(goals + "linea3_" + part + "_on.bmp", 331, 16, tables::Plate(331, 16, 0xFFF4C8, 0xE8D088));
    }
    mask(goals + "linea3_up_alpha.bmp", 331, 16, tables::RoundedAlpha(331, 16));
    mask(goals + "linea3_down_alpha.bmp", 331, 16, tables::RoundedAlpha(331, 16));
    bmp(goals + "clas_gol_graf46.bmp", 251, 218, GraphBoard(251, 218, 0x2A5A8A));
    bmp(goals + "clas_gol_graf46b.bmp", 251, 218, GraphBoard(251, 218, 0x2A8A5A));
    bmp(goals + "fle_jug_on.bmp", 23, 15, Arrow(23, 15, 0xFFDF00));
    bmp(goals + "fle_jug_off.bmp", 23, 15, Arrow(23, 15, 0x708090));
    mask(goals + "fle_jug_alpha.bmp", 23, 15, tables::RoundedAlpha(23, 15));

    // The European results: the background and the row bars.
    frame::Picture background(800, 600, 0);
    background.pixels = tables::Plate(800, 600, 0x1A3A5A, 0x08182A);
    // Above each panel, a strip under the country's label laid by overlay.
    std::vector<art::Box> labels;
    for (const auto& [x, y] : {std::pair{0, 130}, {318, 130}, {164, 258}, {0, 389}, {318, 389}})
        labels.push_back({x + 25, y - 20, x + 270, y - 1});
    frame::PaintOverlayStrips(background, labels);
    ok = frame::WriteJpeg("Graficos\\comps\\resultados globales\\fondo_resultados globales.jpg", background) && ok;
    // The bars stack into a board: their two-pixel sides in light steel
    // blue join into its frame, which shows where a board stands at the
    // screen's left edge too.
    const auto sided = [](tables::Pixels px) {
        for (int y = 0; y < 15; ++y)
            for (int x : {0, 1, 289, 290})
                px[static_cast<size_t>(y) * 291 + x] = x == 0 || x == 290 ? 0x8AA8CC : 0x5A7AA8;
        return px;
    };
    bmp("Graficos\\lineas\\linea09.bmp", 291, 15, sided(tables::Plate(291, 15, 0xE4E8D8, 0xC4C8B0)));
    bmp("Graficos\\lineas\\linea09_titulo.bmp", 291, 15, sided(tables::Plate(291, 15, 0xC8D8E8, 0x98B0C8)));
    // Square: the rounded corners would notch the frame between the bars.
    mask("Graficos\\lineas\\linea09_titulo_alpha.bmp", 291, 15, tables::Pixels(291 * 15, 255));

    const struct {
        const char* file;
        const char* text;
    } pages[] = {
        {"ayuda\\resultados.htm", "<html><body>\n<h1>Results</h1>\n<p>Pick a country's flag and a league ball, or a "
                                  "cup from the list, to see its results.</p>\n</body></html>\n"},
        {"ayuda\\goleadores.htm", "<html><body>\n<h1>Scorers</h1>\n<p>The league's scorers, one page a week. Click "
                                  "a player to see his goals.</p>\n</body></html>\n"},
        {"ayuda\\porteros.htm", "<html><body>\n<h1>Keepers</h1>\n<p>The goals each keeper has let in, one page a "
                                "week.</p>\n</body></html>\n"},
        {"ayuda\\resultados.competicion.virtual.htm",
         "<html><body>\n<h1>Results</h1>\n<p>The virtual competition's results, round by round. The arrows step "
         "through the rounds played.</p>\n</body></html>\n"},
        {"ayuda\\goleadores.competicion.virtual.htm",
         "<html><body>\n<h1>Scorers</h1>\n<p>The virtual competition's scorers. Click a player to see his "
         "goals.</p>\n</body></html>\n"},
        {"ayuda\\porteros.competicion.virtual.htm",
         "<html><body>\n<h1>Keepers</h1>\n<p>The goals each keeper of the virtual competition has let "
         "in.</p>\n</body></html>\n"},
        {"ayuda\\resultados_globales.htm", "<html><body>\n<h1>European results</h1>\n<p>The latest results of "
                                           "every country's leagues and cups.</p>\n</body></html>\n"},
    };
    for (const auto& p : pages)
        ok = WriteShellFile(p.file, pic::Bytes(p.text, p.text + std::char_traits<char>::length(p.text))) && ok;
    return ok;
}

} // namespace world
