#pragma once
// The pictures of the cup round views: the round backgrounds (tie list,
// last sixteen, quarter-finals, semi-finals, final and replayed final), the
// tie list's connector lines and the big trophies of the Spanish and
// English cups.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/world/CompetitionPictures.h"
#include "tools/world/MatchDayPictures.h"

namespace world {

namespace cuprounds {

using matchday::Blend;

// The frame draws a background from y 52 of the screen; the boxes are
// placed in screen coordinates. The backgrounds reach the screen's foot: the
// lowest boxes (a final's winner, the last group's table and match line)
// end at y 574, where a background of the usual 490 rows would leave the
// bottom bar drawn opaque over them from y 542.
constexpr int kWidth = 650, kHeight = 600 - 52;
constexpr int kFrameTop = 52;
constexpr uint32_t kDeep = 0x0C1C3C, kLight = 0x2A5A8C, kLine = 0xB8CCE0, kFrame = 0x5A7AA8;
// The plate under a box's white goals.
constexpr uint32_t kScorePlate = 0x1A3A7A;

// A night-blue ground lighter towards the top left, with faint diagonal stripes.
inline uint32_t Ground(int x, int y)
{
    const double t = std::min(1.0, (x * 0.4 + y) / (kHeight * 1.1));
    const uint32_t c = Blend(kLight, kDeep, t);
    return ((x + y) / 6) % 2 ? c : Blend(c, 0x000000, 0.08);
}

// Ground's colours over the screen's part the backgrounds cover, painted
// once for all of them.
inline uint32_t GroundAt(int x, int y)
{
    constexpr int rows = kFrameTop + kHeight;
    static const std::vector<uint32_t> plane = [] {
        std::vector<uint32_t> p(static_cast<size_t>(kWidth) * rows);
        for (int py = 0; py < rows; ++py)
            for (int px = 0; px < kWidth; ++px)
                p[static_cast<size_t>(py) * kWidth + px] = Ground(px, py);
        return p;
    }();
    if (x >= 0 && x < kWidth && y >= 0 && y < rows)
        return plane[static_cast<size_t>(y) * kWidth + x];
    return Ground(x, y);
}

struct Box {
    int left, top, right, bottom;
    bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// A strip of colour inside a box, under the widget's light texts.
struct Band {
    Box box;
    uint32_t colour;
};

// A ground with framed translucent boxes, their bands and the lines that
// join them, in screen coordinates from the frame's top: each pixel takes
// the lines, then every box holding it in turn, then the last band.
inline matchday::Pixels Layout(const std::vector<Box>& boxes, const std::vector<Box>& lines,
                               const std::vector<Band>& bands)
{
    matchday::Pixels p(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            p[static_cast<size_t>(y) * kWidth + x] = GroundAt(x, y + kFrameTop);
    // Each call gets the box's part on the picture, in picture rows.
    const auto within = [&p](const Box& b, const auto& paint) {
        const int top = std::max(b.top, kFrameTop), bottom = std::min(b.bottom, kFrameTop + kHeight);
        const int left = std::max(b.left, 0), right = std::min(b.right, kWidth);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                paint(p[static_cast<size_t>(y - kFrameTop) * kWidth + x], x, y);
    };
    for (const Box& l : lines)
        within(l, [](uint32_t& c, int, int) { c = kLine; });
    // The ground has few colours: their blends under a box are kept.
    constexpr size_t kKept = 256;
    std::vector<uint32_t> keptFrom(kKept, 0xFFFFFFFF), keptTo(kKept);
    for (const Box& b : boxes)
        within(b, [&](uint32_t& c, int x, int y) {
            const bool edge = x < b.left + 2 || x >= b.right - 2 || y < b.top + 2 || y >= b.bottom - 2;
            if (edge) {
                c = kFrame;
                return;
            }
            const size_t slot = (c * 2654435761u) >> 24;
            if (keptFrom[slot] != c) {
                keptFrom[slot] = c;
                keptTo[slot] = Blend(c, 0xE8F0F8, 0.78);
            }
            c = keptTo[slot];
        });
    for (const Band& b : bands)
        within(b.box, [&b](uint32_t& c, int, int y) {
            c = Blend(b.colour, 0x000000, 0.25 * (y - b.box.top) / std::max(1, b.box.bottom - b.box.top));
        });
    return p;
}

inline bool Background(const std::string& name, const std::vector<Box>& boxes, const std::vector<Box>& lines,
                       const std::vector<Band>& bands = {})
{
    return WriteShellFile(name.c_str(), pic::Jpeg(kWidth, kHeight, Layout(boxes, lines, bands)));
}

// The last sixteen: eight cells at the bracket's rows, joined in pairs (a
// six-tie bracket: its first six cells). The joins stay within 4 px of the
// cells: the results screen's league labels, right-aligned, reach down to x
// 489 beside them.
inline bool Bracket(const std::string& name, int cells = 8)
{
    const int rows[8][2] = {{4, 28}, {34, 58}, {68, 92}, {97, 121}, {127, 151}, {158, 182}, {189, 213}, {221, 245}};
    constexpr int kCellsRight = 484, kJoinRight = kCellsRight + 4;
    std::vector<Box> boxes, lines;
    for (int i = 0; i < cells; ++i)
        boxes.push_back({14, 157 + rows[i][0], kCellsRight, 157 + rows[i][1]});
    for (int pair = 0; pair < cells / 2; ++pair) {
        const int a = 157 + (rows[2 * pair][0] + rows[2 * pair][1]) / 2;
        const int b = 157 + (rows[2 * pair + 1][0] + rows[2 * pair + 1][1]) / 2;
        lines.push_back({kCellsRight, a, kJoinRight, a + 2});
        lines.push_back({kCellsRight, b, kJoinRight, b + 2});
        lines.push_back({kJoinRight - 2, a, kJoinRight, b + 2});
    }
    return Background(name, boxes, lines);
}

inline bool WriteBackgrounds()
{
    const std::string comps = "Graficos\\comps\\";
    const std::string rey = comps + "resultados copa del rey\\";
    // "ñ" is byte 0xF1.
    const std::string supercup = comps + "resultados supercopa de espa\xF1" "a";
    bool ok = true;
    for (const std::string& folder : {rey + "octavos", rey + "cuartos", rey + "semifinal",
                                      comps + "resultados copa intercontinental", supercup})
        ok = (plat::DirectoryExists(folder.c_str()) || plat::CreateDirectory(folder.c_str())) && ok;
    ok = Bracket(rey + "octavos\\fondo_octavos.jpg") && ok;
    // Quarter-finals: the captions' row of each tie box on a dark band.
    std::vector<Box> quarters;
    std::vector<Band> captionRows;
    for (int top : {159, 245, 332, 420}) {
        quarters.push_back({24, top, 482, top + 72});
        captionRows.push_back({{79, top + 41, 415, top + 56}, 0x1A3A7A});
    }
    ok = Background(rey + "cuartos\\fondo_cuartos.jpg", quarters, {}, captionRows) && ok;
    // Semi-finals: each match box's caption strip in its tie's colour, the
    // finalists' captions likewise.
    const uint32_t blue = 0x2A3FAA, green = 0x384E04;  // deep enough for the legs' yellow-green captions
    ok = Background(rey + "semifinal\\fondo_semifinal2.jpg",
                    {{25, 138, 232, 259}, {247, 138, 454, 259}, {25, 268, 232, 389}, {247, 268, 454, 389},
                     {120, 415, 371, 481}, {120, 491, 371, 557}},
                    {{128, 389, 130, 415}, {350, 389, 352, 491}},
                    {{{27, 140, 230, 155}, blue}, {{249, 140, 452, 155}, green}, {{27, 270, 230, 285}, blue},
                     {{249, 270, 452, 285}, green}, {{122, 419, 369, 444}, blue}, {{122, 495, 369, 520}, green},
                     {{185, 204, 210, 244}, blue}, {{407, 204, 432, 244}, green}, {{185, 334, 210, 374}, blue},
                     {{407, 334, 432, 374}, green}}) &&
         ok;
    // The final: the match box with its white goals on plates, and the
    // winner box with its name on a dark band.
    const Band winnerName = {{90, 519, 294, 547}, 0x1A3A7A};
    ok = Background(comps + "resultados copa intercontinental\\fondo_002.jpg",
                    {{279, 156, 472, 312}, {22, 424, 335, 574}}, {},
                    {{{439, 243, 467, 263}, kScorePlate}, {{439, 267, 467, 287}, kScorePlate}, winnerName}) &&
         ok;
    ok = Background(supercup + "\\fondo_supercopa espa\xF1" "a.jpg",
                    {{269, 143, 476, 264}, {303, 293, 510, 414}, {22, 424, 335, 574}}, {{372, 264, 374, 293}},
                    {{{271, 145, 474, 158}, green}, {{305, 295, 508, 308}, green}, {{429, 209, 454, 249}, green},
                     {{463, 359, 488, 399}, green}, winnerName}) &&
         ok;
    return ok;
}

// The tie list's rows: pale lines, the first rounded at the top, the last at the bottom.
inline bool WriteConnectors()
{
    bool ok = true;
    const struct {
        const char* part;
        int corners;
    } parts[] = {{"up", comps::kTopCorners}, {"down", comps::kBottomCorners}, {"center", 0}};
    for (const auto& p : parts) {
        const comps::CompPicture line{comps::Art::Panel, 460, 16, 0xE8F0F8, 0xB8CCE0, 0, p.corners};
        const std::string stem = std::string(comps::kRounds) + "linea_" + p.part;
        ok = WriteShellFile((stem + "_off.bmp").c_str(), comps::RenderPicture(line)) && ok;
        ok = WriteShellFile((stem + "_alpha.bmp").c_str(), comps::RenderMask(line, false)) && ok;
    }
    return ok;
}

// A trophy picture "<stem>.bmp" of w x h with the mask the library reads
// from "<stem>_ALPHA.bmp"; the trophy is drawn as for a picture `drawn`
// rows tall (h when not given), the rows below it left clear.
inline bool WriteTrophyPicture(const std::string& stem, uint32_t metal, int w, int h, int drawn = 0)
{
    const int th = drawn > 0 ? drawn : h;
    const auto trophy = [&](int x, int y, uint32_t ground) {
        return y < th ? matchday::Trophy(x, y, w, th, metal, ground) : ground;
    };
    bool ok = matchday::Bmp(stem + ".bmp", w, h, [&](int x, int y) { return trophy(x, y, 0x000000); });
    // The trophy is where two grounds give the same pixel.
    ok = matchday::Mask(stem + "_ALPHA.bmp", w, h,
                        [&](int x, int y) { return trophy(x, y, 0x000000) == trophy(x, y, 0xFFFFFF); }) &&
         ok;
    return ok;
}

// A big trophy of w x h in "Graficos\\copas\\big\\". The final views
// centre it on y 383 and their WINNER box starts at y 424: the foot (at 88
// hundredths of the drawn height) ends above it.
inline bool WriteTrophy(const char* name, uint32_t metal, int w, int h)
{
    const int drawn = std::min(h, (424 - 4 - 383 + h / 2) * 100 / 88);
    return WriteTrophyPicture(std::string("Graficos\\copas\\big\\") + name, metal, w, h, drawn);
}

// The big trophies of the Spanish and English cups.
inline bool WriteTrophies()
{
    bool ok = true;
    for (const char* folder : {"Graficos\\copas", "Graficos\\copas\\big"})
        ok = (plat::DirectoryExists(folder) || plat::CreateDirectory(folder)) && ok;
    const struct {
        const char* name;
        uint32_t metal;
    } trophies[] = {{"coparey big", 0xD8B040}, {"facup big", 0xC8C8D0}, {"cocacola big", 0xD06050}};
    for (const auto& t : trophies)
        ok = WriteTrophy(t.name, t.metal, 150, 190) && ok;
    return ok;
}

// The small trophies of the results screen's selector and the season screens,
// with their "_ALPHA" masks: silver for the leagues, gold for the cups.
inline bool WriteMiniTrophies()
{
    bool ok = plat::DirectoryExists("Graficos\\copas\\mini") || plat::CreateDirectory("Graficos\\copas\\mini");
    static constexpr struct {
        const char* name;
        uint32_t metal;
    } kMinis[] = {
        {"charity", 0xD8B040},         {"cocacola", 0xD06050},         {"copa alemana", 0xD8B040},
        {"copa_francia", 0xD8B040},    {"copa_italia", 0xD8B040},      {"coparey", 0xD8B040},
        {"escudetto", 0xC8C8D0},       {"facup", 0xC8C8D0},            {"intercontinental", 0xD8B040},
        {"league", 0xC8C8D0},          {"liga alemana", 0xC8C8D0},     {"liga", 0xC8C8D0},
        {"liga_francia", 0xC8C8D0},    {"ligacampeones", 0xC8C8D0},    {"super_copa spana", 0xD8B040},
        {"supercopa alemana", 0xD8B040}, {"supercopa_europa", 0xD8B040}, {"supercopa_francia", 0xD8B040},
        {"supercopa_italia", 0xD8B040}, {"uefa", 0xC8C8D0},            {"virtual", 0x60A0D0},
    };
    for (const auto& m : kMinis)
        ok = WriteTrophyPicture(std::string("Graficos\\copas\\mini\\") + m.name + " mini", m.metal, 64, 76) && ok;
    return ok;
}

} // namespace cuprounds

inline bool WriteCupRoundPictures()
{
    bool ok = cuprounds::WriteBackgrounds();
    ok = cuprounds::WriteConnectors() && ok;
    ok = cuprounds::WriteTrophies() && ok;
    ok = cuprounds::WriteMiniTrophies() && ok;
    return ok;
}

} // namespace world
