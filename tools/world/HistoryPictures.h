#pragma once
// The pictures of the player history page and screen: the statistics
// table's header, row and totals bars of each table kind, the chart's grid
// and legend, the screen's squad rows and its four backgrounds, and the
// screen's help page.
#include <cstdint>
#include <cstdio>
#include <string>

#include "tools/world/FramePictures.h"
#include "tools/world/PlayerCardPictures.h"

namespace world::history {

using frame::Mix;
using frame::Picture;

inline constexpr int kTableWidth = 401, kHeaderHeight = 17, kTotalsHeight = 18;
inline constexpr int kRowWidth = 400, kRowHeight = 17;
inline constexpr int kGridWidth = 302, kGridHeight = 171;
inline constexpr int kSquadRowWidth = 205;

// Each table kind in its own tint: general, matches, goals.
struct KindTint {
    uint32_t dark, light;
};
inline constexpr KindTint kTints[3] = {{0x1C3C68, 0xDCE8F4}, {0x1E5032, 0xDCF0E2}, {0x5C3C14, 0xF4EAD8}};

// The plot's empty grid: a dark field with a faint line every 10 pixels.
inline Picture Grid(int w, int h, uint32_t field)
{
    Picture p(w, h, field);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((152 - y) % 10 == 0 || (x - 8) % 25 == 0)
                p.At(x, y) = Mix(field, 0xFFFFFF, 1, 5);
    return p;
}

// The colour keys beside the chart's labels: the four bar colours, then the
// four line colours, one square every 18 pixels.
inline Picture Legend()
{
    static constexpr uint32_t kKeys[8] = {0x000000, 0x003333, 0x006633, 0x00CC66,
                                          0xFFFFFF, 0xFFFF00, 0x00FFFF, 0xFF6600};
    Picture p(10, 18 * 8, 0x0E2246);
    for (int k = 0; k < 8; ++k)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                p.At(x, 18 * k + 3 + y) = x == 0 || x == 9 || y == 0 || y == 9 ? 0xC8DCF0 : kKeys[k];
    return p;
}

// A background of the screen: steel with a sunken bed for the squad list and
// one for the table or the chart, in the kind's tint.
inline Picture Background(uint32_t bed, bool grid)
{
    Picture p(frame::kBackgroundWidth, frame::kBackgroundHeight, 0);
    art::Fill(p, {0, 0, p.width, p.height}, 0x2A3848, 0x16202C, art::Texture::Steel);
    const auto sink = [&p](art::Box b, uint32_t colour) {
        art::Fill(p, b, colour, Mix(colour, 0, 1, 3), art::Texture::Plain);
        art::Bevel(p, b, 2);
    };
    sink({0, 40, 232, 490}, 0x0E1A28);
    sink({224, 100, 650, grid ? 490 : 400}, bed);
    if (grid) {
        const Picture g = Grid(kGridWidth, kGridHeight, 0x0C2A1C);
        for (int y = 0; y < kGridHeight; ++y)
            for (int x = 0; x < kGridWidth && 293 + x < p.width; ++x)
                p.At(293 + x, 157 + y) = g.pixels[static_cast<size_t>(y * kGridWidth + x)];
    }
    return p;
}

inline constexpr const char kHelpPage[] =
    "<html><head><title>PLAYER HISTORY</title></head><body>\n<h1>PLAYER HISTORY</h1>\n"
    "<p>Every match a player of your squad plays is recorded while the player history option is on.</p>\n"
    "<ul><li>SEASON: one row per match of his time at the club; CAREER: one row per past season"
    "</li><li>ALL, CUPS or LEAGUE: the competitions counted</li><li>The general, matches and goals tables"
    "</li><li>GRAPH: his appearances as columns, with four statistics of your choice drawn over them</li></ul>\n"
    "</body></html>\n";

} // namespace world::history

namespace world {

inline bool WriteHistoryPictures()
{
    using namespace history;
    using frame::WriteBmp;
    using frame::WriteMask;
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\FICHAJ", "Graficos\\FICHAJ\\tmp", "Graficos\\HistorialJ", "ayuda"})
        ok = staff::MakeFolder(folder) && ok;

    const std::string tmp = "Graficos\\FICHAJ\\tmp\\";
    for (int k = 0; k < 3; ++k) {
        const KindTint t = kTints[k];
        const std::string n = std::to_string(k) + ".bmp";
        ok = WriteBmp(tmp + "barra_campos_" + n, card::Bar(kTableWidth, kHeaderHeight, Mix(t.dark, 0xFFFFFF, 1, 4), t.dark)) && ok;
        // The totals' bar: the kind's dark tint gilded, under light figures.
        ok = WriteBmp(tmp + "barra_total_" + n, card::Bar(kTableWidth, kTotalsHeight, Mix(t.dark, 0xC09020, 1, 2),
                                                          Mix(t.dark, 0x604810, 1, 2))) && ok;
        for (const char* shape : {"top_", "med_", "down_"})
            ok = WriteBmp(tmp + "barra_" + shape + n, card::Bar(kRowWidth, kRowHeight, t.light, Mix(t.light, t.dark, 1, 5))) && ok;
    }
    ok = WriteMask(tmp + "barra_campos_alpha.bmp", kTableWidth, kHeaderHeight,
                   [](int x, int y) { return card::CutCorners(x, y, kTableWidth, kHeaderHeight, true); }) && ok;
    ok = WriteMask(tmp + "barra_total_alpha.bmp", kTableWidth, kTotalsHeight,
                   [](int x, int y) { return card::CutCorners(x, y, kTableWidth, kTotalsHeight, false); }) && ok;
    ok = WriteMask(tmp + "barra_top_alpha.bmp", kRowWidth, kRowHeight,
                   [](int x, int y) { return card::CutCorners(x, y, kRowWidth, kRowHeight, true); }) && ok;
    ok = WriteMask(tmp + "barra_down_alpha.bmp", kRowWidth, kRowHeight,
                   [](int x, int y) { return card::CutCorners(x, y, kRowWidth, kRowHeight, false); }) && ok;

    ok = WriteBmp("Graficos\\FICHAJ\\Cuadricula.bmp", Grid(kGridWidth, kGridHeight, 0x0C2A1C)) && ok;
    ok = WriteBmp("Graficos\\FICHAJ\\leyenda.bmp", Legend()) && ok;

    const std::string his = "Graficos\\HistorialJ\\";
    ok = frame::WriteJpeg(his + "histo_jug_t1_fondo.jpg", Background(0x102C4C, false)) && ok;
    ok = frame::WriteJpeg(his + "histo_jug_t2_fondo.jpg", Background(0x3C2A10, false)) && ok;
    ok = frame::WriteJpeg(his + "histo_jug_t3_fondo.jpg", Background(0x123C24, false)) && ok;
    ok = frame::WriteJpeg(his + "histo_jug_grafica_fondo.jpg", Background(0x0E2236, true)) && ok;
    for (const char* shape : {"up", "center", "down"}) {
        const std::string stem = his + "linea_" + shape;
        ok = WriteBmp(stem + "_on.bmp", card::Bar(kSquadRowWidth, kRowHeight, 0xFFF4C8, 0xE8C878)) && ok;
        ok = WriteBmp(stem + "_off.bmp", card::Bar(kSquadRowWidth, kRowHeight, 0xF2F4F8, 0xC8D2DE)) && ok;
        if (shape[0] != 'c') {
            const bool up = shape[0] == 'u';
            ok = WriteMask(stem + "_alpha.bmp", kSquadRowWidth, kRowHeight,
                           [up](int x, int y) { return card::CutCorners(x, y, kSquadRowWidth, kRowHeight, up); }) && ok;
        }
    }
    ok = frame::Write("ayuda\\historia_jugadores.html", pic::Bytes(kHelpPage, kHelpPage + sizeof kHelpPage - 1)) && ok;
    return ok;
}

} // namespace world
