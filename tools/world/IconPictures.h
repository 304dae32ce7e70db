#pragma once
// The small icons painted as game art: the role icons (a small pitch with
// the role's place marked), the status icons (the cards, the injury cross,
// the national team's globe) and the manager menu's SAVE GAME and NEWS
// buttons (a disk and a newspaper on a button plate), and the cup of the
// competitions' banners and emblems. No text is painted.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "tools/world/GameArt.h"

namespace world::icons {

using art::Box;
using frame::Picture;

// ---- role icons ---------------------------------------------------------------------

// The player card draws the icon at x 37 and the role's name from x 60: the
// icon stops two pixels short of it (an odd width keeps the halfway line in
// the middle).
constexpr int kRoleWidth = 21, kRoleHeight = 14;

// A role's place in hundredths of the pitch: attacking to the right, the
// team's right side below.
struct Spot {
    int x, y;
};
inline constexpr Spot kRoleSpots[18] = {
    {4, 50},   // keeper
    {26, 88},  // right back
    {26, 12},  // left back
    {14, 50},  // sweeper
    {26, 35},  // left centre back
    {26, 65},  // right centre back
    {52, 88},  // right midfield
    {62, 66},  // inside right
    {80, 50},  // centre forward
    {52, 50},  // central midfield
    {52, 12},  // left midfield
    {80, 90},  // right winger
    {94, 50},  // central striker
    {80, 10},  // left winger
    {38, 50},  // defensive midfield
    {90, 72},  // right forward
    {90, 28},  // left forward
    {62, 34},  // inside left
};

// The marker's colour by the role's line: keeper, defence, midfield, attack.
inline uint32_t RoleColour(int role)
{
    if (role == 0)
        return 0xFFD740;
    if (role <= 5)
        return 0x4FC3F7;
    if (role == 8 || role == 11 || role == 12 || role == 13 || role == 15 || role == 16)
        return 0xFF5252;
    return 0xFFFFFF;
}

inline void Dot(Picture& p, double cx, double cy, double r, uint32_t colour, uint32_t rim)
{
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d <= r)
                p.At(x, y) = colour;
            else if (d <= r + 1.0)
                p.At(x, y) = rim;
        }
}

// The pitch seen from above with the role's place marked (role 0-17).
inline Picture RoleIcon(int role)
{
    Picture p(kRoleWidth, kRoleHeight, 0);
    const int w = kRoleWidth, h = kRoleHeight;
    art::Fill(p, {0, 0, w, h}, 0x43A047, 0x1B5E20, art::Texture::Plain);
    for (int x = 0; x < w; ++x)
        if (x / 4 % 2)
            for (int y = 0; y < h; ++y)
                p.At(x, y) = art::Shade(p.At(x, y), 10);
    const uint32_t line = 0xDDEEDD;
    for (int x = 1; x < w - 1; ++x)
        p.At(x, 1) = p.At(x, h - 2) = line;
    for (int y = 1; y < h - 1; ++y)
        p.At(1, y) = p.At(w - 2, y) = p.At(w / 2, y) = line;
    for (int y = 4; y < h - 4; ++y)
        p.At(4, y) = p.At(w - 5, y) = line;
    for (int x = 1; x <= 4; ++x)
        p.At(x, 4) = p.At(x, h - 5) = p.At(w - 1 - x, 4) = p.At(w - 1 - x, h - 5) = line;
    const Spot s = kRoleSpots[std::clamp(role, 0, 17)];
    Dot(p, 2.5 + s.x * (w - 5) / 100.0, 2.5 + s.y * (h - 5) / 100.0, 1.8, RoleColour(role), 0x102010);
    art::Bevel(p, {0, 0, w, h}, 1, 40);
    return p;
}

// ---- status icons -------------------------------------------------------------------

constexpr int kStatusWidth = 18, kStatusHeight = 14;
constexpr uint32_t kRedCard = 0xE53935, kYellowCard = 0xFDD835;

// A referee's card, 6 x 9, from (left, top).
inline void Card(Picture& p, int left, int top, uint32_t colour)
{
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 6; ++x) {
            const int px = left + x, py = top + y;
            if (px < 0 || py < 0 || px >= p.width || py >= p.height)
                continue;
            const bool edge = x == 0 || y == 0 || x == 5 || y == 8;
            p.At(px, py) = edge ? 0x1A1A1A : y == 1 ? art::Shade(colour, 50) : art::Shade(colour, -3 * y);
        }
}

// The icon of status code s + 1 (s 0-10): injured, the bans and cards, the
// national team.
inline Picture StatusIcon(int s)
{
    const int w = kStatusWidth, h = kStatusHeight;
    Picture p(w, h, 0);
    art::Fill(p, {0, 0, w, h}, 0x546E7A, 0x263238, art::Texture::Plain);
    art::Bevel(p, {0, 0, w, h}, 1, 40);
    const int top = (h - 9) / 2;
    switch (s) {
    case 0: // injured: a red cross on a white plate
        art::Fill(p, {4, 2, w - 4, h - 2}, 0xFFFFFF, 0xE0E0E0, art::Texture::Plain);
        art::Fill(p, {8, 3, 10, h - 3}, kRedCard, kRedCard, art::Texture::Plain);
        art::Fill(p, {5, 6, w - 5, 8}, kRedCard, kRedCard, art::Texture::Plain);
        break;
    case 2: // two yellow cards
    case 6:
        Card(p, 4, top, kYellowCard);
        Card(p, 8, top, kYellowCard);
        break;
    case 3: // cards piled up
        Card(p, 2, top, kYellowCard);
        Card(p, 6, top, kYellowCard);
        Card(p, 10, top, kYellowCard);
        break;
    case 4: // yellow then red
        Card(p, 4, top, kYellowCard);
        Card(p, 8, top, kRedCard);
        break;
    case 5: // a yellow card
        Card(p, 6, top, kYellowCard);
        break;
    case 7: // disciplinary points: a red card crossed by a white band
        Card(p, 6, top, kRedCard);
        art::Fill(p, {7, top + 4, 11, top + 5}, 0xFFFFFF, 0xFFFFFF, art::Texture::Plain);
        break;
    case 10: // the national team: a globe
        Dot(p, w / 2.0, h / 2.0, 4.6, 0x1E88E5, 0x0D2F5A);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0) <= 4.6 && art::Grain(x / 2, y / 2, 17) > 150)
                    p.At(x, y) = 0x43A047;
        break;
    default: // sent off or banned: a red card
        Card(p, 6, top, kRedCard);
        break;
    }
    return p;
}

// A cup: bowl, handles, stem and base, gold, within the box.
inline void Cup(Picture& p, Box b)
{
    const int w = b.Width(), h = b.Height(), cx = b.left + w / 2;
    const int bowlBottom = b.top + h * 11 / 20;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) {
            const int dx = std::abs(x - cx);
            const double depth = static_cast<double>(y - b.top) / std::max(1, bowlBottom - b.top);
            const bool bowl = y < bowlBottom && dx <= w * 0.32 * (1.0 - depth * depth * 0.55);
            const bool handle = y > b.top + h / 10 && y < b.top + h * 2 / 5 && dx > w * 0.3 && dx <= w * 0.45 &&
                                (dx > w * 0.38 || y < b.top + h / 10 + 3 || y > b.top + h * 2 / 5 - 4);
            const bool stem = y >= bowlBottom && y < b.bottom - h / 5 && dx <= std::max(1, w / 14);
            const bool base = y >= b.bottom - h / 5 && dx <= w * 0.26;
            if (bowl || handle || stem || base)
                p.At(x, y) = art::Shade(0xF0C040, (x < cx ? 30 : -30) - (y - b.top) * 40 / h);
        }
}

// ---- the frame's corner flags ---------------------------------------------------------

// Where the frame's corner shows its flag, in the w x h picture that the
// frame blends from the screen's (550, 0): under the title's line, right of
// the FOLLOW-UP tab and above the tab captions, so nothing covers it.
inline constexpr Box kCornerFlag{192, 31, 246, 61};

// The flag of the frame's corner (0 Spain, 1 Italy, 2 France, 3 Germany,
// 4 England, 5 Europe, 6 the world) drawn flat at the corner box's size,
// in a thin dark rim; the rest of the picture is never shown.
inline Picture BigFlag(int w, int h, int which)
{
    Picture p(w, h, 0x0A1430);
    const Box b = kCornerFlag;
    const int fw = b.Width(), fh = b.Height();
    const double cx = b.left + fw / 2.0, cy = b.top + fh / 2.0;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) {
            const int fx = x - b.left, fy = y - b.top;
            uint32_t c = 0;
            switch (which) {
            case 0: c = fy < fh / 4 || fy >= fh - fh / 4 ? 0xC60B1E : 0xFFC400; break;
            case 1: c = fx < fw / 3 ? 0x009246 : fx < 2 * fw / 3 ? 0xF4F5F0 : 0xCE2B37; break;
            case 2: c = fx < fw / 3 ? 0x0055A4 : fx < 2 * fw / 3 ? 0xF4F5F0 : 0xEF4135; break;
            case 3: c = fy < fh / 3 ? 0x202020 : fy < 2 * fh / 3 ? 0xDD0000 : 0xFFCE00; break;
            case 4: c = std::abs(x + 0.5 - cx) < 3.5 || std::abs(y + 0.5 - cy) < 3.5 ? 0xCE1124 : 0xF4F5F0; break;
            case 5: {
                c = 0x003399;
                for (int k = 0; k < 12; ++k) {
                    const double a = k * 3.14159265358979 / 6;
                    if (std::hypot(x + 0.5 - (cx + std::cos(a) * fh * 0.32), y + 0.5 - (cy + std::sin(a) * fh * 0.32)) <= 1.6)
                        c = 0xFFCC00;
                }
                break;
            }
            default: {
                // A globe: land and sea on a disc, meridian and equator drawn in.
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, r = fh * 0.45;
                const double d = std::hypot(dx, dy) / r;
                const double land = std::sin(x * 0.35) + std::sin(y * 0.45 + x * 0.15) + std::sin((x + y) * 0.22);
                c = d > 1.0 ? 0x0A1430 : land > 0.6 ? 0x3A9D3E : 0x1E73D0;
                if (d <= 1.0 && (std::abs(dx) < 0.6 || std::abs(dy) < 0.6 || std::abs(d - 0.97) < 0.05))
                    c = 0xD8E4F0;
                break;
            }
            }
            const bool rim = x == b.left || y == b.top || x == b.right - 1 || y == b.bottom - 1;
            p.At(x, y) = rim ? 0x101010 : c;
        }
    return p;
}

// ---- the manager menu's SAVE GAME and NEWS buttons ---------------------------------

struct MenuButton {
    const char* picture; // the lit face
    Box box;             // on the screen
    bool disk;           // a disk, else a newspaper
};
inline constexpr MenuButton kMenuButtons[] = {
    {"graficos\\MenuManager\\grabar_on.bmp", {618, 312, 651, 348}, true},
    {"graficos\\MenuManager\\noticias_on.bmp", {585, 446, 628, 474}, false},
};

// A floppy disk over the box.
inline void Disk(Picture& p, Box b)
{
    art::Fill(p, b, 0x2E4A7A, 0x1A2C4C, art::Texture::Plain);
    art::Bevel(p, b, 1, 40);
    const int w = b.Width(), h = b.Height();
    art::Fill(p, {b.left + w / 4, b.top, b.right - w / 4, b.top + h * 3 / 8}, 0xD8DEE4, 0x9AA4AE, art::Texture::Plain);
    art::Fill(p, {b.left + w * 5 / 8, b.top + 1, b.left + w * 5 / 8 + std::max(1, w / 8), b.top + h * 3 / 8 - 1},
              0x2E3A46, 0x2E3A46, art::Texture::Plain);
    art::Fill(p, {b.left + w / 6, b.top + h / 2, b.right - w / 6, b.bottom - 1}, 0xFFFFFF, 0xE8E8E8, art::Texture::Plain);
    for (int y = b.top + h / 2 + 2; y < b.bottom - 2; y += 2)
        for (int x = b.left + w / 6 + 2; x < b.right - w / 6 - 2; ++x)
            p.At(x, y) = 0x90A8C8;
}

// A folded newspaper over the box: headline, a photo and columns of text.
inline void Newspaper(Picture& p, Box b)
{
    art::Fill(p, {b.left + 1, b.top + 1, b.right + 1, b.bottom + 1}, 0x101418, 0x101418, art::Texture::Plain);
    art::Fill(p, b, 0xFAF6E8, 0xE4DCC4, art::Texture::Plain);
    const int w = b.Width(), h = b.Height();
    art::Fill(p, {b.left + 2, b.top + 2, b.right - 2, b.top + 2 + std::max(2, h / 5)}, 0x202020, 0x202020,
              art::Texture::Plain);
    const int body = b.top + 4 + std::max(2, h / 5);
    art::Fill(p, {b.left + 2, body, b.left + w / 2 - 1, b.bottom - 2}, 0x7A8A9A, 0x4A5A6A, art::Texture::Plain);
    for (int y = body; y < b.bottom - 2; y += 2)
        for (int x = b.left + w / 2 + 1; x < b.right - 2; ++x)
            p.At(x, y) = 0x8A8A8A;
}

// The button's face, at rest or lit, over the picture at the box.
inline void MenuButtonFace(Picture& p, const MenuButton& m, Box at, bool lit)
{
    art::Button(p, at, "", lit);
    const int padX = std::max(4, at.Width() / 5), padY = std::max(4, at.Height() / 5);
    const Box inner{at.left + padX, at.top + padY, at.right - padX, at.bottom - padY};
    if (m.disk)
        Disk(p, inner);
    else
        Newspaper(p, inner);
}

// The faces at rest on the manager menu's background, placed on the screen
// from (0, top).
inline void PaintMenuButtonsAtRest(Picture& background, int top)
{
    for (const MenuButton& m : kMenuButtons)
        MenuButtonFace(background, m, {m.box.left, m.box.top - top, m.box.right, m.box.bottom - top}, false);
}

// ---- the manager menu's counter wells -----------------------------------------------

// The menu's staff areas on the screen. Right of each figure the menu writes
// two counters, the unread messages in light cyan over the waiting answers
// in orange; the orange needs a ground near black, so both sit in a dark
// well.
inline constexpr Box kStaffAreas[] = {
    {7, 74, 74, 144},    {135, 74, 202, 144},  {263, 74, 330, 144},  {391, 74, 458, 144}, {519, 74, 585, 144},
    {71, 152, 138, 222}, {199, 152, 266, 222}, {327, 152, 394, 222}, {455, 152, 522, 222},
};

// An area's well on the screen, round both counters' lines.
constexpr Box CounterWell(const Box& area) { return {area.left + 71, area.top + 32, area.left + 91, area.top + 70}; }

// The wells on a picture placed on the screen from (0, top).
inline void PaintCounterWells(Picture& p, int top)
{
    for (const Box& area : kStaffAreas) {
        const Box w = CounterWell(area);
        const Box at{w.left, w.top - top, w.right, w.bottom - top};
        art::Fill(p, at, 0x0A0E16, 0x10141E, art::Texture::Plain);
        art::Bevel(p, at, 1, -24);
    }
}

// The lit face of a button: the background's own pixels round its plate.
inline Picture LitMenuButton(const Picture& background, int top, const MenuButton& m)
{
    Picture lit(m.box.Width(), m.box.Height(), 0);
    for (int y = 0; y < lit.height; ++y)
        for (int x = 0; x < lit.width; ++x) {
            const int bx = std::clamp(m.box.left + x, 0, background.width - 1);
            const int by = std::clamp(m.box.top - top + y, 0, background.height - 1);
            lit.At(x, y) = background.pixels[static_cast<size_t>(by * background.width + bx)];
        }
    MenuButtonFace(lit, m, {0, 0, lit.width, lit.height}, true);
    return lit;
}

} // namespace world::icons
