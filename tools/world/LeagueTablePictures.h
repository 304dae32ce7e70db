#pragma once
// The pictures of the league table screen: its background, the column bars
// and place-mark plates of the standings, the league balls, the big country
// flags and the season-end legends' tables; and its two help pages.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/world/CompetitionPictures.h"
#include "tools/world/FramePictures.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/ShellPictures.h"
#include "tools/world/WidgetPictures.h"

namespace world {

namespace tables {

using Pixels = std::vector<uint32_t>;

constexpr const char* kFolder = "Graficos\\comps\\clasificacion primera division\\";

inline pic::Bytes Grey(int w, int h, const Pixels& alpha)
{
    Pixels greys;
    for (uint32_t i = 0; i < 256; ++i)
        greys.push_back(i * 0x010101u);
    return pic::Bmp(w, h, 8, alpha, greys);
}

// A plate: vertical gradient, a light top edge, a dark border.
inline Pixels Plate(int w, int h, uint32_t top, uint32_t bottom)
{
    Pixels px(static_cast<size_t>(w) * h);
    const uint32_t edge = comps::Mix(bottom, 0x000000, 0.4);
    for (int y = 0; y < h; ++y) {
        uint32_t c = comps::Mix(top, bottom, h > 1 ? static_cast<double>(y) / (h - 1) : 0);
        if (y == 1)
            c = comps::Mix(c, 0xFFFFFF, 0.35);
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>(y) * w + x] = x == 0 || y == 0 || x == w - 1 || y == h - 1 ? edge : c;
    }
    return px;
}

// Opaque with rounded corners of radius 3.
inline Pixels RoundedAlpha(int w, int h)
{
    Pixels px(static_cast<size_t>(w) * h, 255);
    const int r = 3;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool cornerX = x < r || x >= w - r, cornerY = y < r || y >= h - r;
            if (!cornerX || !cornerY)
                continue;
            const int cx = x < r ? r : w - r - 1, cy = y < r ? r : h - r - 1;
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r)
                px[static_cast<size_t>(y) * w + x] = 0;
        }
    return px;
}

// A mark plate: a coloured gem at the right over a dark ribbon.
inline Pixels MarkPlate(uint32_t gem)
{
    constexpr int w = 81, h = 18;
    Pixels px = Plate(w, h, 0x1C3A5C, 0x08182C);
    // The gem at the right end: the caption is written from the left edge.
    for (int y = 0; y < h; ++y)
        for (int x = w - 16; x < w; ++x)
            if (std::hypot(x - (w - 9.0), y - 8.5) <= 5.5)
                px[static_cast<size_t>(y) * w + x] = comps::Mix(comps::Mix(gem, 0xFFFFFF, 0.4), gem, y / 17.0);
    return px;
}

// A ball: a shaded sphere, gold when lit.
inline Pixels Ball(bool lit)
{
    constexpr int w = 21, h = 22;
    Pixels px(static_cast<size_t>(w) * h);
    const uint32_t base = lit ? 0xF0C040 : 0xD8E0E8, shade = lit ? 0x805010 : 0x485868;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = std::hypot(x - 7.0, y - 7.0) / 16.0;
            uint32_t c = comps::Mix(comps::Mix(base, 0xFFFFFF, 0.5), shade, std::min(1.0, d));
            if (std::abs(std::hypot(x - 10.0, y - 10.5) - 6.0) < 0.6)
                c = comps::Mix(c, shade, 0.5); // the seam
            px[static_cast<size_t>(y) * w + x] = c;
        }
    return px;
}

// Opaque inside the disc of radius r round the picture's centre.
inline Pixels DiscAlpha(int w, int h, double r)
{
    Pixels px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.push_back(std::hypot(x - (w - 1) / 2.0, y - (h - 1) / 2.0) <= r ? 255u : 0u);
    return px;
}

// A big flag waving on a pole-less banner, shaded across its folds.
inline Pixels BigFlag(int country)
{
    constexpr int w = 70, h = 67;
    Pixels px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = comps::FlagPixel(country, x, y, w, h);
            const double fold = 0.5 + 0.5 * std::sin(x / 9.0);
            px[static_cast<size_t>(y) * w + x] = comps::Mix(c, fold > 0.5 ? 0xFFFFFF : 0x000000, std::abs(fold - 0.5) * 0.4);
        }
    return px;
}


// The board's columns on the league table screen's background: wide enough
// for the standings (x 4-425) and for the cup tie list drawn on the same
// background (x 6-478), whose AGGR. column a light edge would cross. Its
// right side has no edge but fades into the pitch, where the league balls'
// labels begin (from x 474). Its light top edge lies at the headers' top
// (screen row 140, picture row 88): the highest tie list starts at screen row
// 157, under a header from 140 that covers the edge.
constexpr int kBoardLeft = 4, kBoardRight = 480, kBoardFade = 12;
constexpr int kBoardTop = 88, kBoardBottom = 598;

// The pitch: floodlit, fading to navy at the edges, with mown stripes.
inline uint32_t Pitch(int x, int y)
{
    const double d = std::hypot((x - 560.0) / 420.0, (y - 240.0) / 380.0);
    const uint32_t c = comps::Mix(0x2A6A48, 0x081428, std::min(1.0, d));
    return (x / 40) % 2 == 0 ? comps::Mix(c, 0x000000, 0.08) : c;
}

// The league table screen's background: a floodlit night pitch with a
// framed board on the left for the standings.
inline Pixels Background()
{
    constexpr int w = 800, h = 600;
    Pixels px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const uint32_t boardRow = comps::Mix(0x102844, 0x06101E, (y - kBoardTop) / double(kBoardBottom - kBoardTop));
        for (int x = 0; x < w; ++x) {
            // The board covers the pitch wholly where it stands.
            const bool board = x >= kBoardLeft && x < kBoardRight + kBoardFade && y >= kBoardTop && y < kBoardBottom;
            uint32_t c = Pitch(x, y);
            if (board) {
                const bool edge = x < kBoardLeft + 2 || y < kBoardTop + 2 || y >= kBoardBottom - 2;
                const uint32_t face = edge ? 0xB8C8D8 : boardRow;
                c = x < kBoardRight ? face : comps::Mix(face, c, (x - kBoardRight + 1.0) / (kBoardFade + 1.0));
            }
            px[static_cast<size_t>(y) * w + x] = c;
        }
    }
    return px;
}

// A legend's table: the title band (lit only a little at its top, under
// the light division names; the tint deepened, for the grey-blue CHAMPIONS
// written on it too), the column heads' band up to `headsRight` (the
// champion's name, written from row 20 right of the heads, stays on the
// plain plate).
inline Pixels LegendTable(int w, int h, uint32_t tint, int headsRight = -1)
{
    Pixels px = Plate(w, h, 0xE8EEF4, 0xB0C0D0);
    const uint32_t deep = comps::Mix(tint, 0x000000, 0.4);
    for (int y = 1; y < 22; ++y)
        for (int x = 1; x < w - 1; ++x)
            px[static_cast<size_t>(y) * w + x] = comps::Mix(comps::Mix(deep, 0xFFFFFF, 0.06), deep, y / 21.0);
    const int right = headsRight < 0 ? w - 4 : headsRight;
    for (int y = 25; y < 42; ++y)
        for (int x = 4; x < right; ++x)
            px[static_cast<size_t>(y) * w + x] = comps::Mix(0x8CA8C4, 0x6C88A8, (y - 25) / 16.0);
    return px;
}

} // namespace tables

inline bool WriteLeagueTablePictures()
{
    using namespace tables;
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\comps", "Graficos\\comps\\final liga",
                               "Graficos\\comps\\clasificacion primera division", "ayuda"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;
    auto bmp = [&](const std::string& name, int w, int h, const Pixels& px) {
        ok = WriteShellFile(name.c_str(), pic::Bmp(w, h, 24, px)) && ok;
    };
    auto mask = [&](const std::string& name, int w, int h, const Pixels& px) {
        ok = WriteShellFile(name.c_str(), Grey(w, h, px)) && ok;
    };
    const std::string folder = kFolder;
    // The column bars: POS., CLUB, P, the figures, PTS.
    const struct {
        const char* name;
        int width;
    } bars[] = {{"bot_barr04", 48}, {"bot_barr05", 96}, {"bot_barr06", 25}, {"bot_barr07", 22}, {"bot_barr08", 30}};
    for (const auto& b : bars)
        bmp(folder + b.name + "_off.bmp", b.width, 17, Plate(b.width, 17, 0x3A6AA8, 0x0E2448));
    mask(folder + "bot_barr04_alpha.bmp", 48, 17, RoundedAlpha(48, 17));
    mask(folder + "bot_barr08_alpha.bmp", 30, 17, RoundedAlpha(30, 17));
    // The place marks: European cup blue, trophy gold, relegation red, promotion green.
    const struct {
        const char* name;
        uint32_t gem;
    } icons[] = {{"ico_ceuropa", 0x2858D0}, {"ico_uefa", 0xE0B030}, {"ico_desciende", 0xD03020}, {"ico_ascenso", 0x30B048}};
    for (const auto& i : icons) {
        bmp(folder + i.name + ".bmp", 81, 18, MarkPlate(i.gem));
        mask(folder + i.name + "_alpha.bmp", 81, 18, RoundedAlpha(81, 18));
    }
    bmp("Graficos\\comps\\bola_off.bmp", 21, 22, Ball(false));
    bmp("Graficos\\comps\\bola_on.bmp", 21, 22, Ball(true));
    mask("Graficos\\comps\\bola_alpha.bmp", 21, 22, DiscAlpha(21, 22, 10.0));
    mask("Graficos\\comps\\banbig_alpha.bmp", 70, 67, DiscAlpha(70, 67, 33.0));
    for (const comps::Flag& f : comps::kFlags)
        bmp(std::string("Graficos\\comps\\bandbig_") + f.name + ".bmp", 70, 67, BigFlag(f.country));
    frame::Picture background(800, 600, 0);
    background.pixels = Background();
    ok = frame::WriteJpeg("Graficos\\comps\\fondo_001.jpg", background) && ok;
    // The third plates are the left half of a two-group board (its right half
    // starts at 281) and the English Second Division's, which stands left of
    // the Third's on END OF SEASON (280 pixels apart).
    const struct {
        const char* name;
        int width;
        uint32_t tint;
    } legends[] = {{"tabla2", 423, 0x1E4A7A}, {"tabla2b", 423, 0x2A5A8A}, {"tabla3", 280, 0x1E6A4A},
                   {"tabla3b", 280, 0x2A7A5A}, {"tabla4", 300, 0x6A3A1E}, {"tabla4b", 300, 0x7A4A2A}};
    // The second levels' (tabla2) write their champion from 270 across.
    for (const auto& l : legends)
        bmp(std::string("Graficos\\comps\\final liga\\") + l.name + ".bmp", l.width, 144,
            LegendTable(l.width, 144, l.tint, l.width == 423 ? 262 : -1));
    const struct {
        const char* file;
        const char* text;
    } pages[] = {
        {"ayuda\\clasificacion.htm",
         "<html><body>\n<h1>League table</h1>\n<p>Pick a country's flag and one of its league balls to see that "
         "league's table. The arrows step through the match days played.</p>\n</body></html>\n"},
        {"ayuda\\clasificacion.competicion.virtual.htm",
         "<html><body>\n<h1>League table</h1>\n<p>The table of the virtual competition's league, round by "
         "round.</p>\n</body></html>\n"},
    };
    for (const auto& p : pages)
        ok = WriteShellFile(p.file, pic::Bytes(p.text, p.text + std::char_traits<char>::length(p.text))) && ok;
    return ok;
}

} // namespace world
