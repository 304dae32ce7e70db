#pragma once
// The pictures of the club screens: the finance screen's week arrows, the
// ends of its week bar and its three backdrops; the text buttons, the arrows
// and the catering outlet markers several club screens share; the finance
// help page.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/world/CateringPictures.h"
#include "tools/world/FramePictures.h"
#include "tools/world/MerchandisePictures.h"
#include "tools/world/StaffPictures.h"

namespace world::club {

using frame::Mix;
using frame::Picture;

inline constexpr int kBackdropWidth = 800, kBackdropHeight = 548;
inline constexpr int kArrowSize = 29, kArrowHeight = 27;
inline constexpr int kBarEndWidth = 30, kBarEndHeight = 17;
inline constexpr int kButtonWidth = 95, kButtonHeight = 34;

// A bed of the backdrop: a soft pale panel with a darker rim.
inline void Bed(Picture& p, int left, int top, int right, int bottom, uint32_t fill, uint32_t rim)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const bool edge = x == left || y == top || x == right - 1 || y == bottom - 1;
            p.At(x, y) = edge ? rim : Mix(fill, Mix(fill, 0, 1, 5), y - top, bottom - top);
        }
}

// The tops of the lines of a view's two columns (view coordinates): each
// line gets a light band, the headings and totals stay on the dark bed.
struct Column {
    std::vector<int> tops;
};

// Where the chart writes its losses' scale (view coordinates), with a
// margin.
inline constexpr art::Box kLossScale{29, 322, 66, 341};

// A backdrop: deep blue with the dark beds of the view's two columns, light
// bands under its lines, the chart's strip on the overview, and the two
// summary beds.
inline Picture Backdrop(uint32_t accent, const Column& left, const Column& right, bool chart)
{
    Picture p(kBackdropWidth, kBackdropHeight, 0);
    for (int y = 0; y < kBackdropHeight; ++y)
        for (int x = 0; x < kBackdropWidth; ++x)
            p.At(x, y) = Mix(0x10284C, 0x050C1C, y, kBackdropHeight);
    // The view lies 64 pixels down the picture.
    const int top = 64;
    const int bottom = chart ? top + 284 : top + 366;
    Bed(p, 6, top + 2, 298, bottom, 0x1E3A64, 0x7FA8D8);
    Bed(p, 304, top + 2, 596, bottom, 0x1E3A64, 0x7FA8D8);
    const auto bands = [&](const Column& c, int x0, int x1) {
        for (int t : c.tops)
            Bed(p, x0, top + t - 1, x1, top + t + 14, Mix(accent, 0xFFFFFF, 1, 2), Mix(accent, 0x1E3A64, 1, 2));
    };
    bands(left, 9, 295);
    bands(right, 307, 593);
    if (chart) {
        Bed(p, 28, top + 288, 580, top + 346, 0xF4F8FC, 0x50709C);
        for (int x = 64; x < 540; ++x)
            p.At(x, top + 321) = 0x202830;
        // The losses' scale, small and red, on white: its best ground
        // (3.9:1), where the bed below the axis darkens.
        for (int y = kLossScale.top; y < kLossScale.bottom; ++y)
            for (int x = kLossScale.left; x < kLossScale.right; ++x)
                p.At(x, top + y) = 0xFFFFFF;
    }
    // The two summaries, below the view, each with a light band under its
    // grey-green title.
    for (int x : {58, 308}) {
        Bed(p, x, 436, x + 237, 517, 0x6C8CB0, 0x2A4A78);
        Bed(p, x + 1, 437, x + 236, 454, 0xE8F0F8, 0x7FA8D8);
    }
    // A light plate under the view's dark title, above its left column.
    Bed(p, 12, 44, 152, 64, 0xDCE8F4, 0x7FA8D8);
    return p;
}

inline Column Run(int first, int last, int step)
{
    Column c;
    for (int t = first; t <= last; t += step)
        c.tops.push_back(t);
    return c;
}

// A round arrow: a disc with a white triangle pointing left or right.
inline Picture Arrow(bool right, bool on)
{
    Picture p(kArrowSize, kArrowHeight, 0);
    for (int y = 0; y < kArrowHeight; ++y)
        for (int x = 0; x < kArrowSize; ++x) {
            p.At(x, y) = Mix(on ? 0x6CB4F0 : 0x3C6898, on ? 0x1E5CA8 : 0x142C50, y, kArrowHeight);
            const int dx = right ? x - 9 : 19 - x, dy = std::abs(y - 13);
            if (dx >= 0 && dx <= 10 && dy <= 10 - dx)
                p.At(x, y) = on ? 0xFFFFFF : 0xB0C4DC;
        }
    return p;
}

// A text button's face: a rounded gradient bar.
inline Picture ButtonFace(int w, int h, uint32_t top, uint32_t bottom)
{
    Picture p(w, h, top);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.At(x, y) = y < 2 ? Mix(top, 0xFFFFFF, 1, 2) : y >= h - 2 ? Mix(bottom, 0, 1, 2) : Mix(top, bottom, y, h);
    return p;
}

// A lit text button's face: the bar with a light rim down its sides.
inline Picture LitButtonFace(int w, int h, uint32_t top, uint32_t bottom)
{
    Picture p = ButtonFace(w, h, top, bottom);
    for (int y = 2; y < h - 2; ++y)
        for (int x : {0, 1, w - 2, w - 1})
            p.At(x, y) = Mix(p.At(x, y), 0xFFFFFF, 1, 2);
    return p;
}

// Rounded corners of radius 5.
inline int RoundedBox(int x, int y, int w, int h)
{
    const int r = 5;
    const int cx = x < r ? r : x >= w - r ? w - r - 1 : x, cy = y < r ? r : y >= h - r ? h - r - 1 : y;
    const int dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= r * r ? 255 : 0;
}

// An outlet marker: a disc in the outlet's colour.
inline Picture Marker(uint32_t colour)
{
    Picture p(16, 16, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            p.At(x, y) = Mix(Mix(colour, 0xFFFFFF, 1, 2), colour, x + y, 30);
    return p;
}

inline const char kFinanceHelp[] =
    "<html><head><title>FINANCE</title></head><body>\n<h1>FINANCE</h1>\n"
    "<p>The club's money of last week and this week, and its income and expenses.</p>\n"
    "<ul><li>INC. + EXP.: every income and expense with the weekly balance chart</li><li>INCOME: the income by "
    "competition</li><li>EXPENSES: the expenses with their counts</li><li>PER WEEK and the arrows choose a week, PER "
    "SEASON adds up the whole season</li></ul>\n</body></html>\n";

inline bool WriteClubPictures()
{
    using frame::WriteBmp;
    using frame::WriteMask;
    bool ok = true;
    const std::string arrows = "Graficos\\Comps\\resultados copa del rey\\ronda1-2-3\\";
    for (const char* folder : {"Graficos", "Graficos\\Comps", "Graficos\\Comps\\resultados copa del rey",
                               "Graficos\\Comps\\resultados copa del rey\\ronda1-2-3", "Graficos\\caja",
                               "Graficos\\botones", "Graficos\\botones\\General", "Graficos\\botones\\Flechas",
                               "Graficos\\estadio", "ayuda"})
        ok = staff::MakeFolder(folder) && ok;

    const auto arrowMask = [](int x, int y) {
        const int dx = 2 * x - (kArrowSize - 1), dy = 2 * y - (kArrowHeight - 1);
        return dx * dx + dy * dy <= (kArrowHeight - 1) * (kArrowHeight - 1) ? 255 : 0;
    };
    for (const std::string& folder : {arrows, std::string("Graficos\\botones\\Flechas\\")})
        for (const char* side : {"izq", "der"})
            for (const bool on : {true, false}) {
                const std::string stem = folder + "fle_" + side + (on ? "_on" : "_off");
                ok = WriteBmp(stem + ".bmp", Arrow(side[0] == 'd', on)) && ok;
                ok = WriteMask(stem + "_alpha.bmp", kArrowSize, kArrowHeight, arrowMask) && ok;
            }

    // The week bar's ends: half capsules opening towards the week number.
    for (const bool left : {true, false}) {
        const std::string stem = std::string("Graficos\\caja\\barr_fech_") + (left ? "izq" : "der");
        ok = WriteBmp(stem + ".bmp", ButtonFace(kBarEndWidth, kBarEndHeight, 0x2C5C96, 0x0E2246)) && ok;
        ok = WriteMask(stem + "_alpha.bmp", kBarEndWidth, kBarEndHeight,
                       [left](int x, int y) {
                           const int r = kBarEndHeight / 2;
                           const int edge = left ? x : kBarEndWidth - 1 - x;
                           const int dx = edge < r ? r - edge : 0, dy = y - r;
                           return dx * dx + dy * dy <= r * r ? 255 : 0;
                       }) &&
             ok;
    }

    ok = frame::WriteJpeg("Graficos\\caja\\caja.jpg",
                          Backdrop(0xC8D8EC, Run(27, 156, 16), Run(27, 220, 16), true)) &&
         ok;
    const Column incomeLeft{{27, 43, 59, 98, 114, 130, 169, 185, 201, 241, 257, 273, 312, 328, 344}};
    const Column incomeRight{{27, 43, 84, 126, 167, 184, 200, 216, 259, 275}};
    ok = frame::WriteJpeg("Graficos\\caja\\ingresos.jpg", Backdrop(0xD0ECD8, incomeLeft, incomeRight, false)) && ok;
    const Column expenseLeft{{21, 56, 91, 107, 124, 159, 194, 229, 264, 299, 315, 331, 347}};
    const Column expenseRight{{22, 60, 76, 92, 108, 144, 180, 196, 212, 228, 264, 280, 296, 312, 328}};
    ok = frame::WriteJpeg("Graficos\\caja\\gastos.jpg", Backdrop(0xECD4D0, expenseLeft, expenseRight, false)) && ok;

    // The shared text buttons, each family in its own colours. Their
    // captions are white or light, lit or not: a lit face is the family's
    // colour deeper and brighter in hue, not paler, with a light rim.
    struct Family {
        const char* name;
        uint32_t top, bottom, litTop, litBottom;
    };
    for (const Family& f : {Family{"bot02", 0x4878B0, 0x1C3C68, 0x2458C0, 0x0C2870},
                            Family{"bot05", 0x58A070, 0x1E5032, 0x2C8C44, 0x0A401C},
                            Family{"bot06", 0xB08848, 0x5C3C14, 0xA86414, 0x502804},
                            Family{"bot07", 0x8868B0, 0x3A2460, 0x8050D0, 0x2A0C64}}) {
        const std::string stem = std::string("Graficos\\botones\\General\\") + f.name;
        ok = WriteBmp(stem + "_on.bmp", LitButtonFace(kButtonWidth, kButtonHeight, f.litTop, f.litBottom)) && ok;
        ok = WriteBmp(stem + "_off.bmp", ButtonFace(kButtonWidth, kButtonHeight, f.top, f.bottom)) && ok;
        for (const char* state : {"_on_alpha.bmp", "_off_alpha.bmp"})
            ok = WriteMask(stem + state, kButtonWidth, kButtonHeight,
                           [](int x, int y) { return RoundedBox(x, y, kButtonWidth, kButtonHeight); }) &&
                 ok;
    }

    ok = WriteBmp("Graficos\\estadio\\circ_bare.bmp", Marker(0xD83030)) && ok;
    ok = WriteBmp("Graficos\\estadio\\circ_cafe.bmp", Marker(0x8C5A2C)) && ok;
    ok = WriteBmp("Graficos\\estadio\\circ_rest.bmp", Marker(0x2C8C4C)) && ok;
    ok = WriteMask("Graficos\\estadio\\circ_alpha.bmp", 16, 16, frame::Disc(16, 16)) && ok;

    ok = frame::Write("ayuda\\caja.htm", pic::Bytes(kFinanceHelp, kFinanceHelp + sizeof kFinanceHelp - 1)) && ok;
    ok = merchandise::WriteMerchandisePictures() && ok;
    ok = catering::WriteCateringPictures() && ok;
    return ok;
}

} // namespace world::club
