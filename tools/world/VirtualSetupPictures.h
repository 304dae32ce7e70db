#pragma once
// The pictures of the virtual competition set-up: a background per form and
// team count with a plate under every place (a dark well for the manager's
// name, a light strip for the team's), the league's table stripes or the
// cup's bracket beside them and the panel of the controls; and the small
// buttons of a place: computer and human, choose, remove and customise a
// team. Drawn as shapes, without words.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/world/FramePictures.h"

namespace world::virtualsetup {

using art::Box;
using frame::Mix;
using frame::Picture;

// The framed screens paint their background from this line down.
inline constexpr int kBackgroundTop = 52;
inline constexpr int kBackgroundWidth = 650, kBackgroundHeight = 526;
inline constexpr int kRowWidth = 345, kRowHeight = 22;

// The places' first row and spacing, for 2, 4, ..., 20 teams.
struct Rows {
    int count, top, step;
};
inline constexpr Rows kRows[] = {{2, 230, 120}, {4, 104, 120}, {6, 127, 70}, {8, 84, 60},  {10, 109, 44},
                                 {12, 109, 34}, {14, 109, 30}, {16, 84, 30}, {18, 77, 27}, {20, 59, 26}};

inline void Rect(Picture& p, Box b, uint32_t colour)
{
    for (int y = std::max(b.top, 0); y < std::min(b.bottom, p.height); ++y)
        for (int x = std::max(b.left, 0); x < std::min(b.right, p.width); ++x)
            p.At(x, y) = colour;
}

// One place's plate at the row's top on the background.
inline void PlacePlate(Picture& p, int y)
{
    art::Fill(p, {0, y - 2, kRowWidth + 4, y + kRowHeight + 2}, 0x46566A, 0x222C3A, art::Texture::Steel);
    art::Bevel(p, {0, y - 2, kRowWidth + 4, y + kRowHeight + 2}, 2);
    // The badge's well, the name's dark well and the team's light strip.
    Rect(p, {3, y, 28, y + 21}, 0x18202C);
    art::Fill(p, {63, y + 2, 155, y + 20}, 0x0A1018, 0x1A2430, art::Texture::Plain);
    art::Fill(p, {229, y + 2, 349, y + 21}, 0xF2F4F8, 0xC8D2DE, art::Texture::Plain);
}

// The league: a stripe per place running on from its plate.
inline void TableStripes(Picture& p, const Rows& r)
{
    for (int i = 0; i < r.count; ++i) {
        const int y = r.top - kBackgroundTop + r.step * i;
        const uint32_t tone = i % 2 ? 0x2C3C54 : 0x34486A;
        art::Fill(p, {kRowWidth + 8, y + 3, 486, y + kRowHeight - 3}, tone, art::Shade(tone, -20), art::Texture::Steel);
    }
}

// The cup: each pair of places joined, then the winners of each round,
// until the final's one line.
inline void Bracket(Picture& p, const Rows& r)
{
    std::vector<int> ends;
    for (int i = 0; i < r.count; ++i)
        ends.push_back(r.top - kBackgroundTop + r.step * i + kRowHeight / 2);
    int x = kRowWidth + 6;
    const int rounds = std::max(1, static_cast<int>(std::log2(r.count)));
    const int reach = (486 - x) / (rounds + 1);
    while (ends.size() > 1) {
        std::vector<int> next;
        for (size_t k = 0; k + 1 < ends.size(); k += 2) {
            const int a = ends[k], b = ends[k + 1], mid = (a + b) / 2;
            Rect(p, {x, a - 1, x + reach, a + 1}, 0xE0A030);
            Rect(p, {x, b - 1, x + reach, b + 1}, 0xE0A030);
            Rect(p, {x + reach - 2, a - 1, x + reach, b + 1}, 0xE0A030);
            next.push_back(mid);
        }
        ends = next;
        x += reach;
    }
    Rect(p, {x, ends[0] - 2, std::min(x + reach, 488), ends[0] + 2}, 0xFFD060);
}

inline Picture Background(const Rows& r, bool league)
{
    Picture p(kBackgroundWidth, kBackgroundHeight, 0);
    art::Fill(p, {0, 0, p.width, p.height}, 0x0E1A30, 0x1E3458, art::Texture::Night);
    if (league)
        TableStripes(p, r);
    else
        Bracket(p, r);
    for (int i = 0; i < r.count; ++i)
        PlacePlate(p, r.top - kBackgroundTop + r.step * i);
    // The panel of the form, the count and the fills.
    art::Panel(p, {494, 200 - kBackgroundTop, 648, 474 - kBackgroundTop}, art::kSteelPanel);
    for (int top : {214, 261})
        art::Fill(p, {500, top - kBackgroundTop, 644, top + 36 - kBackgroundTop}, 0x101C30, 0x1C2C48,
                  art::Texture::Plain);
    return p;
}

// A place's small button: a rounded plate, lit or at rest, with its sign.
template <class Sign>
inline Picture Small(int w, int h, bool lit, Sign sign)
{
    Picture p(w, h, 0);
    art::Button(p, {0, 0, w, h}, "", lit, 10);
    const uint32_t ink = lit ? 0xFFFFFF : 0xC8D4E0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (sign(x, y))
                p.At(x, y) = ink;
    return p;
}

inline int RoundedPlate(int x, int y, int w, int h)
{
    const int r = std::clamp(h / 4, 1, 8);
    const int cx = std::clamp(x, r, w - 1 - r), cy = std::clamp(y, r, h - 1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r ? 255 : 0;
}

inline bool WriteVirtualSetupPictures()
{
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\Comp_Virtual", "Graficos\\botones", "Graficos\\botones\\General"})
        ok = staff::MakeFolder(folder) && ok;
    for (const Rows& r : kRows) {
        char name[64];
        std::snprintf(name, sizeof name, "Graficos\\Comp_Virtual\\fondo_liga%d.jpg", r.count);
        ok = frame::WriteJpeg(name, Background(r, true)) && ok;
        if (r.count == 2 || r.count == 4 || r.count == 8 || r.count == 16) {
            std::snprintf(name, sizeof name, "Graficos\\Comp_Virtual\\fondo_copa%d.jpg", r.count);
            ok = frame::WriteJpeg(name, Background(r, false)) && ok;
        }
    }
    const char* const help =
        "<html><body>\n<h1>The virtual competition</h1>\n<p>Choose the competition, a league or a cup of one or "
        "two legs, and the number of teams. ENGLISH TEAMS or ANY TEAM fills the empty places, DELETE empties them "
        "all. Each place's buttons select an existing team, create a custom one or remove it, and say who manages "
        "it: a name of your own, or the COMPUTER.</p>\n</body></html>\n";
    ok = staff::MakeFolder("ayuda") && ok;
    ok = frame::Write("ayuda\\crear.equipo.competicion.virtual.htm", pic::Bytes(help, help + std::char_traits<char>::length(help))) && ok;
    const std::string at = "Graficos\\botones\\General\\";
    // Computer: a monitor on its stand; human: a head and shoulders.
    const auto monitor = [](int x, int y) {
        const bool frame = x >= 9 && x <= 21 && y >= 4 && y <= 13 && (x == 9 || x == 21 || y == 4 || y == 13);
        return frame || (x >= 14 && x <= 16 && y >= 14 && y <= 16) || (x >= 11 && x <= 19 && y == 17);
    };
    const auto person = [](int x, int y) {
        const int hx = x - 15, hy = y - 7;
        const int sx = x - 15, sy = y - 19;
        return hx * hx + hy * hy <= 10 || (y >= 13 && y <= 18 && sx * sx + sy * sy * 3 <= 64);
    };
    // Choose: a lens; remove: a cross; customise: a shirt.
    const auto lens = [](int x, int y) {
        const int dx = x - 10, dy = y - 7, d = dx * dx + dy * dy;
        return (d >= 9 && d <= 20) || (x - y >= 5 && x - y <= 6 && x >= 13 && x <= 17);
    };
    const auto cross = [](int x, int y) {
        const int a = (x - 5) - (y - 4), b = (x - 5) + (y - 4) - 9;
        return x >= 5 && x <= 15 && y >= 4 && y <= 13 && ((a >= 0 && a <= 1) || (b >= 0 && b <= 1));
    };
    const auto shirt = [](int x, int y) {
        const bool body = x >= 9 && x <= 15 && y >= 4 && y <= 13;
        const bool sleeves = y >= 4 && y <= 7 && x >= 6 && x <= 18;
        return (body || sleeves) && !(x >= 11 && x <= 13 && y == 4);
    };
    for (bool lit : {false, true}) {
        const std::string state = lit ? "_on.bmp" : "_off.bmp";
        ok = frame::WriteBmp(at + "bot18" + state, Small(31, 22, lit, monitor)) && ok;
        ok = frame::WriteBmp(at + "bot19" + state, Small(31, 22, lit, person)) && ok;
        ok = frame::WriteBmp(at + "bot16" + state, Small(25, 17, lit, lens)) && ok;
        ok = frame::WriteBmp(at + "bot17" + state, Small(20, 17, lit, cross)) && ok;
        ok = frame::WriteBmp(at + "bot15" + state, Small(25, 17, lit, shirt)) && ok;
    }
    ok = frame::WriteMask(at + "bot18_alpha.bmp", 31, 22, [](int x, int y) { return RoundedPlate(x, y, 31, 22); }) && ok;
    ok = frame::WriteMask(at + "bot16_alpha.bmp", 25, 17, [](int x, int y) { return RoundedPlate(x, y, 25, 17); }) && ok;
    ok = frame::WriteMask(at + "bot15_alpha.bmp", 25, 17, [](int x, int y) { return RoundedPlate(x, y, 25, 17); }) && ok;
    return ok;
}

} // namespace world::virtualsetup
