#pragma once
// The message box's background. The box writes its title in (199, 0) -
// (467, 30) and its text in (207, 80) - (467, 196), white, with its buttons
// in the bottom right corner, all on a warm plain ground; the part left of
// them shows a staff member at his desk under a tactics board.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "manager/app/frame/MessageBoxes.h"
#include "tools/world/GameArt.h"
#include "tools/world/StaffPictures.h"

namespace world::messagebox {

using art::Box;
using art::Texture;
using frame::Picture;

inline constexpr int kWidth = 480, kHeight = 240;
inline constexpr int kScene = 194;  // the scene's right edge
inline constexpr int kStaff = 3;    // the board's man, in his type's shirt
inline constexpr int kDeskTop = 124;

// A pitch with its lines and both sides' marks, in a wooden frame.
inline void TacticsBoard(Picture& p, Box board)
{
    art::Fill(p, {board.left - 3, board.top - 3, board.right + 3, board.bottom + 3}, 0x8A6A48, 0x5A4028, Texture::Wood);
    art::Fill(p, board, 0x3C8C3C, 0x2E7430, Texture::Grass);
    const uint32_t chalk = 0xE8F0E8;
    const int middle = (board.left + board.right) / 2, centre = (board.top + board.bottom) / 2;
    for (int x = board.left + 2; x < board.right - 2; ++x)
        p.At(x, board.top + 2) = p.At(x, board.bottom - 3) = chalk;
    for (int y = board.top + 2; y < board.bottom - 2; ++y)
        p.At(board.left + 2, y) = p.At(board.right - 3, y) = p.At(middle, y) = chalk;
    for (int y = board.top; y < board.bottom; ++y)
        for (int x = board.left; x < board.right; ++x)
            if (std::abs(std::hypot(x - middle, y - centre) - 6.5) < 0.5)
                p.At(x, y) = chalk;
    // Five of each side, as offsets from the board's corner.
    const int marks[][3] = {{8, 10, 0},  {8, 32, 0},  {18, 21, 0}, {24, 8, 0},  {24, 34, 0},
                            {38, 15, 1}, {38, 27, 1}, {46, 21, 1}, {52, 10, 1}, {52, 32, 1}};
    for (const auto& m : marks)
        art::Fill(p, {board.left + m[0] - 1, board.top + m[1] - 1, board.left + m[0] + 2, board.top + m[1] + 2},
                  m[2] ? 0x2050D0 : 0xD03020, m[2] ? 0x2050D0 : 0xD03020, Texture::Plain);
}

inline void Ellipse(Picture& p, double cx, double cy, double rx, double ry, uint32_t colour)
{
    for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry) + 1; ++y)
        for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx) + 1; ++x)
            if (std::hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry) <= 1.0)
                p.At(x, y) = colour;
}

// A box with its top corners rounded, in a vertical gradient.
inline void Rounded(Picture& p, Box b, int r, uint32_t top, uint32_t bottom)
{
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) {
            const int cx = std::clamp(x, b.left + r, b.right - 1 - r), cy = std::max(y, b.top + r);
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                p.At(x, y) = frame::Mix(top, bottom, y - b.top, b.Height());
        }
}

// The staff member in his chair behind the desk, centred on `middle`, in
// his type's shirt and stripes as the menu shows him.
inline void SeatedStaff(Picture& p, int middle)
{
    const uint32_t shirt = staff::kShirts[kStaff], skin = 0xF0C090, hair = 0x302010;
    Rounded(p, {middle - 30, 62, middle + 30, kDeskTop}, 10, 0x5A2A24, 0x341612); // the chair's back
    Rounded(p, {middle - 26, 80, middle + 26, kDeskTop}, 9, art::Shade(shirt, 20), art::Shade(shirt, -30));
    const int stripes = kStaff + 1;
    for (int s = 0; s < stripes; ++s) {
        const int y = 90 + s * (kDeskTop - 92) / stripes;
        art::Fill(p, {middle - 17, y, middle + 17, y + 3}, 0xF0F0F0, 0xD8D8D8, Texture::Plain);
    }
    for (const int side : {-1, 1}) {
        const int arm = middle + side * 22;
        const uint32_t sleeve = art::Shade(shirt, -15);
        art::Fill(p, {arm - 5, 90, arm + 5, kDeskTop - 4}, sleeve, art::Shade(sleeve, -25), Texture::Plain);
        Ellipse(p, arm - side * 2, kDeskTop - 4, 7, 4, skin); // the hands on the desk
    }
    art::Fill(p, {middle - 5, 70, middle + 5, 81}, art::Shade(skin, -25), art::Shade(skin, -35), Texture::Plain);
    for (const int side : {-1, 1})
        Ellipse(p, middle + side * 12, 58, 3, 4.5, art::Shade(skin, -15)); // the ears
    Ellipse(p, middle, 57, 11, 13.5, skin);
    for (int y = 43; y < 52; ++y) // the hair over the brow
        for (int x = middle - 12; x <= middle + 12; ++x)
            if (std::hypot((x + 0.5 - middle) / 12.0, (y + 0.5 - 55) / 12.5) <= 1.0)
                p.At(x, y) = hair;
    for (const int eye : {middle - 5, middle + 4}) {
        art::Fill(p, {eye, 56, eye + 2, 58}, 0x2A1A10, 0x2A1A10, Texture::Plain);
        art::Fill(p, {eye - 1, 53, eye + 3, 54}, hair, hair, Texture::Plain);
    }
    art::Fill(p, {middle - 4, 64, middle + 4, 65}, 0xA05040, 0xA05040, Texture::Plain);
}

// The desk: its top, its front with two drawers, a pile of papers and a
// telephone on it.
inline void Desk(Picture& p)
{
    const Box top{8, kDeskTop, kScene - 6, kDeskTop + 10}, front{12, kDeskTop + 10, kScene - 10, kHeight - 2};
    art::Fill(p, top, 0xC09060, 0x9A6A40, Texture::Plain);
    art::Bevel(p, top, 1, 40);
    art::Fill(p, front, 0x6E4626, 0x442A14, Texture::Plain);
    art::Bevel(p, front, 2, 30);
    for (const Box drawer : {Box{24, 146, 90, 184}, Box{104, 146, 170, 184}}) {
        art::Fill(p, drawer, 0x5E3C20, 0x4A2E18, Texture::Plain);
        art::Bevel(p, drawer, 1, -30);
        const int knob = (drawer.left + drawer.right) / 2;
        art::Fill(p, {knob - 5, 163, knob + 5, 167}, 0xD8B060, 0x9A7430, Texture::Plain);
    }
    for (int sheet = 0; sheet < 4; ++sheet)
        art::Fill(p, {22 + sheet, 116 + 2 * sheet, 62 + sheet, 118 + 2 * sheet}, 0xF4F0E4, 0xD8D2C0, Texture::Plain);
    art::Fill(p, {146, 114, 176, 125}, 0x2A2E34, 0x16181C, Texture::Plain);
    art::Fill(p, {143, 109, 179, 114}, 0x3A3E46, 0x24272C, Texture::Plain);
    art::Bevel(p, {146, 114, 176, 125}, 1, 30);
}

inline Picture Background()
{
    Picture p(kWidth, kHeight, 0);
    art::Fill(p, {0, 0, kWidth, kHeight}, 0x302018, 0x705040, Texture::Plain);
    // The title's band.
    art::Fill(p, {kScene, 2, kWidth - 2, 30}, 0x24180E, 0x2E1E12, Texture::Plain);
    art::Fill(p, {kScene, 30, kWidth - 2, 31}, 0x8A6A50, 0x8A6A50, Texture::Plain);
    // The room: a slate wall over a panelled dado.
    art::Fill(p, {2, 2, kScene, 96}, 0x46566A, 0x34424F, Texture::Plain);
    art::Fill(p, {2, 96, kScene, kHeight - 2}, 0x5A4030, 0x3A2818, Texture::Plain);
    art::Fill(p, {2, 96, kScene, 98}, 0x7A5A40, 0x7A5A40, Texture::Plain);
    TacticsBoard(p, {16, 14, 76, 56});
    SeatedStaff(p, 118);
    Desk(p);
    // The line between the scene and the text, and the box's frame.
    art::Fill(p, {kScene, 2, kScene + 2, kHeight - 2}, 0x8A6A50, 0x5A4030, Texture::Plain);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (x < 2 || y < 2 || x >= kWidth - 2 || y >= kHeight - 2)
                p.At(x, y) = 0xE0E0E0;
    return p;
}

} // namespace world::messagebox
