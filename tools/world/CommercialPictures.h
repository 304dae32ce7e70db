/*
 * Draws bitmaps in memory and writes them, with their masks and three HTML help pages, to paths
 * relative to the working folder. WriteCommercialPictures drives everything: it makes the folders
 * first, then fills them group by group, calling the small drawing functions for each picture. A
 * picture and its mask are separate files that share nothing but their size and geometry, so a
 * shape changed in one has to be changed in the other. Success is gathered in one flag, and a
 * failed write does not stop the later ones.
 */
#pragma once
// The pictures of the TV offers, commercial information and manager history
// screens: the offer rows and channel icons, the product pictures with their
// selection mark and the season selector's arrows, the history lines; their
// help pages.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/world/FoodPictures.h"
#include "tools/world/FramePictures.h"
#include "tools/world/GameArt.h"
#include "tools/world/StaffPictures.h"
#include "tools/world/TeamScreenPictures.h"

namespace world::commercial {

using frame::Mix;
using frame::Picture;

// An offer row hears the mouse over its first 596 pixels (x 4 to 600 on the
// screen); its pictures are as wide, so that the sixth row leaves the frame's
// round Q and W buttons (from x 605, y 533) clear.
inline constexpr int kOfferWidth = 596, kOfferHeight = 79;
// TvIcon draws at this size and its mask is written at the same size; the coordinates in both
// functions are fixed numbers that assume it, the foot ending exactly at y 64.
inline constexpr int kIconWidth = 120, kIconHeight = 64;
// The product pictures fill COMMERCIAL INFO's picture box, which draws them
// at their own size.
inline constexpr int kProductWidth = 188, kProductHeight = 133;

// A channel's icon: a television set with the channel's colour on its screen.
inline Picture TvIcon(uint32_t colour)
{
    // Painted from back to front: the case, its bevel, the screen over the case, then the neck and
    // the base. Rectangles are left, top, right, bottom.
    Picture p(kIconWidth, kIconHeight, 0);
    art::Fill(p, {8, 4, 112, 54}, 0x505860, 0x202428, art::Texture::Steel);
    art::Bevel(p, {8, 4, 112, 54}, 2);
    art::Fill(p, {16, 10, 104, 48}, Mix(colour, 0xFFFFFF, 1, 3), Mix(colour, 0, 1, 2), art::Texture::Plain);
    art::Fill(p, {48, 54, 72, 60}, 0x303438, 0x181a1c, art::Texture::Plain);
    art::Fill(p, {34, 60, 86, 64}, 0x404448, 0x202224, art::Texture::Plain);
    return p;
}

// Repeats the case, neck and base rectangles of TvIcon, with right and bottom edges excluded. The
// base needs no lower bound because the picture ends at y 64.
inline int TvIconMask(int x, int y)
{
    const bool set = x >= 8 && x < 112 && y >= 4 && y < 54;
    const bool foot = (x >= 48 && x < 72 && y >= 54 && y < 60) || (x >= 34 && x < 86 && y >= 60);
    return set || foot ? 255 : 0;
}

// A merchandise product's picture: a plate with a round emblem in the
// product's colour.
inline Picture ProductPicture(uint32_t colour, int shape)
{
    // Shape 0 is a disc, 1 a rectangle and any other value a diamond. The plate is laid first
    // because the emblem overwrites its pixels.
    Picture p(kProductWidth, kProductHeight, 0);
    art::Panel(p, {0, 0, kProductWidth, kProductHeight}, art::kSteelPanel);
    const int cx = kProductWidth / 2, cy = kProductHeight / 2;
    // The emblem's sizes, in pixels of a picture 110 high.
    const auto scaled = [](int v) { return v * kProductHeight / 110; };
    // The margins skip plate that no emblem reaches. The centre is (94, 66) and the largest reach
    // is the diamond's, scaled(42) = 42 * 133 / 110 = 50, so it spans y 16 to 116 within the
    // loop's 10 to 122. A larger emblem would be cut off at these margins.
    for (int y = 10; y < kProductHeight - 10; ++y)
        for (int x = 20; x < kProductWidth - 20; ++x) {
            const int dx = x - cx, dy = y - cy;
            const bool inside = shape == 0   ? dx * dx + dy * dy <= scaled(40) * scaled(40)
                                : shape == 1 ? std::abs(dx) <= scaled(36) && std::abs(dy) <= scaled(30)
                                             : std::abs(dx) + std::abs(dy) <= scaled(42);
            // The shading is measured over the loop's height, not the emblem's: the disc starts at
            // y 66 - 48 = 18, already 8 steps of 113 down the gradient.
            if (inside)
                p.At(x, y) = Mix(Mix(colour, 0xFFFFFF, 1, 2), Mix(colour, 0, 1, 3), y - 10, kProductHeight - 20);
        }
    return p;
}

// A catering product's picture: the product drawn on the steel plate.
inline Picture CateringPicture(int n)
{
    Picture p(kProductWidth, kProductHeight, 0);
    art::Panel(p, {0, 0, kProductWidth, kProductHeight}, art::kSteelPanel);
    // The canvas leaves a margin of 24 pixels at the sides and 6 above and below, which gives the
    // product an area of 140 by 121 on the plate.
    sketch::Canvas canvas(p, {24, 6, kProductWidth - 24, kProductHeight - 6});
    food::Draw(canvas, n);
    return p;
}

// A history line or row: a face of the line's width.
inline bool WriteLine(const std::string& name, int w, uint32_t top, uint32_t bottom, uint32_t edge)
{
    // The height of 17 is repeated in the WriteFaceMask calls for the history lines; the two must
    // change together.
    return team::WriteFace(name, w, 17, top, bottom, edge);
}

// The help texts are arrays, not pointers, because their length is taken with sizeof; the 1
// subtracted there keeps the terminating null out of the file.
inline const char kTvOffersHelp[] =
    "<html><head><title>TV OFFERS</title></head><body>\n<h1>TV OFFERS</h1>\n"
    "<p>The television channels' offers for the club's rights. Click one to choose it, again to choose none; "
    "after the club's next match the chosen offer becomes its TV deal.</p>\n</body></html>\n";
inline const char kInfoHelp[] =
    "<html><head><title>COMMERCIAL INFORMATION</title></head><body>\n<h1>COMMERCIAL INFORMATION</h1>\n"
    "<p>The club's TV deal and income, and the figures of its catering and merchandise products, one at a time "
    "and in total; the arrows choose the season.</p>\n</body></html>\n";
inline const char kHistoryHelp[] =
    "<html><head><title>MANAGER HISTORY</title></head><body>\n<h1>MANAGER HISTORY</h1>\n"
    "<p>The manager's seasons, one a line, and the competitions of the season chosen; TOTAL adds up every "
    "season.</p>\n</body></html>\n";

inline bool WriteCommercialPictures()
{
    using frame::WriteBmp;
    using frame::WriteMask;
    // Each later step puts the call before "&& ok", so it still runs after an earlier failure.
    // Written the other way round, the first failure would skip everything after it.
    bool ok = true;
    // Graficos comes before its subfolders so that the parent exists when they are made. Both
    // spellings of it name one folder on Windows, where case is ignored.
    for (const char* folder : {"Graficos", "Graficos\\OfertasTV", "graficos\\tvmerchan", "graficos\\historial_manager",
                               "ayuda"})
        ok = staff::MakeFolder(folder) && ok;

    const uint32_t rowColours[6] = {0x2C4C7C, 0x2C6C5C, 0x5C3C7C, 0x7C5C2C, 0x3C5C8C, 0x6C2C3C};
    const uint32_t channelColours[6] = {0x3080E0, 0xE04040, 0x40C060, 0xE0C030, 0xA050D0, 0x30C0C0};
    // Each pixel is measured from the nearest point of the rectangle inset by the radius, which
    // rounds only the corners. Pixel (3, 3) gives 49 + 49 = 98, within 100, and is kept; (2, 3)
    // gives 64 + 49 = 113 and is cut.
    const auto rowMask = [](int x, int y) {
        const int r = 10;
        const int cx = x < r ? r : x >= kOfferWidth - r ? kOfferWidth - r - 1 : x;
        const int cy = y < r ? r : y >= kOfferHeight - r ? kOfferHeight - r - 1 : y;
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r ? 255 : 0;
    };
    // File numbers start at 1 and the colour tables at 0, hence n - 1. Both tables need an entry
    // for every n.
    for (int n = 1; n <= 6; ++n) {
        const std::string stem = "Graficos\\OfertasTV\\" + std::to_string(n);
        const uint32_t c = rowColours[n - 1];
        Picture off(kOfferWidth, kOfferHeight, 0);
        art::Fill(off, {0, 0, kOfferWidth, kOfferHeight}, Mix(c, 0xFFFFFF, 1, 4), Mix(c, 0, 1, 2), art::Texture::Steel);
        art::Bevel(off, {0, 0, kOfferWidth, kOfferHeight}, 3);
        ok = WriteBmp(stem + "_off.bmp", off) && ok;
        ok = WriteMask(stem + "_off_ALPHA.bmp", kOfferWidth, kOfferHeight, rowMask) && ok;
        Picture on(kOfferWidth, kOfferHeight, 0);
        // The lit row's amber, deep enough for its yellow text (4.5:1 from
        // the top tone down).
        art::Fill(on, {0, 0, kOfferWidth, kOfferHeight}, 0xA86018, 0x5A2C06, art::Texture::Steel);
        art::Bevel(on, {0, 0, kOfferWidth, kOfferHeight}, 3);
        ok = WriteBmp(stem + "_on.bmp", on) && ok;
        // The zero is part of the name, so this numbering holds for single digits: 6 gives
        // icotv_06.
        const std::string icon = "Graficos\\OfertasTV\\icotv_0" + std::to_string(n);
        ok = WriteBmp(icon + ".bmp", TvIcon(channelColours[n - 1])) && ok;
        ok = WriteMask(icon + "_ALPHA.bmp", kIconWidth, kIconHeight, TvIconMask) && ok;
    }

    const std::string tv = "graficos\\tvmerchan\\";
    // Numbers are padded to two digits, 9 becoming "09". Merchandise stops at 12, where i - 1
    // reaches 11 and the colour blend its end; i % 3 cycles the shapes, so product 1 is a
    // rectangle, 2 a diamond and 3 a disc.
    for (int i = 1; i <= 16; ++i) {
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        ok = WriteBmp(tv + "ico_cat" + n + "_center.bmp", CateringPicture(i)) && ok;
        if (i <= 12)
            ok = WriteBmp(tv + "ico_mer" + n + "_center.bmp", ProductPicture(Mix(0x40C040, 0xC040C0, i - 1, 11), i % 3)) &&
                 ok;
    }
    Picture mark(39, 19, 0);
    art::Fill(mark, {0, 0, 39, 19}, 0xFFE080, 0xE0A020, art::Texture::Plain);
    ok = WriteBmp(tv + "product_Selec.bmp", mark) && ok;
    // An ellipse touching all four sides, tested in whole numbers by multiplying its equation
    // through by 38 and 18 squared. At x 0 the first term alone uses up the limit, so just y 9 is
    // white there.
    ok = WriteMask(tv + "product_Selec_alpha.bmp", 39, 19, [](int x, int y) {
             const int dx = 2 * x - 38, dy = 2 * y - 18;
             return dx * dx * 18 * 18 + dy * dy * 38 * 38 <= 38 * 38 * 18 * 18 ? 255 : 0;
         }) &&
         ok;
    for (const char* side : {"der", "izq"}) {
        const bool right = side[0] == 'd';
        for (const bool on : {true, false}) {
            // The colour fills the whole square; the arrow's outline comes from the mask, which
            // the lit and unlit pictures share.
            Picture arrow(15, 15, 0);
            for (int y = 0; y < 15; ++y)
                for (int x = 0; x < 15; ++x)
                    arrow.At(x, y) = on ? Mix(0xFFE060, 0xC08010, y, 14) : Mix(0x90A0B0, 0x405060, y, 14);
            ok = WriteBmp(tv + "fle_selec_" + (on ? "on_" : "off_") + side + ".bmp", arrow) && ok;
        }
        // The triangle narrows as reach grows. For the right arrow, column 0 is white over all 15
        // rows and column 14 at y 7 alone; the left arrow mirrors x.
        ok = WriteMask(tv + "fle_selec_" + side + "_alpha.bmp", 15, 15, [right](int x, int y) {
                 const int reach = right ? x : 14 - x;
                 return 2 * std::abs(y - 7) <= 14 - reach ? 255 : 0;
             }) &&
             ok;
    }

    const std::string hist = "graficos\\historial_manager\\";
    ok = WriteLine(hist + "linea_a_center.bmp", 592, 0xE8F0F8, 0xC4D4E4, 0x3A5A7C) && ok;
    ok = WriteLine(hist + "linea_a_center_on.bmp", 592, 0xFFF3C4, 0xF0D77A, 0xB08A1E) && ok;
    ok = WriteLine(hist + "linea_b_center1.bmp", 468, 0xE8F4EC, 0xC4DCCC, 0x3A7C5A) && ok;
    // The end pieces differ from the centre ones in having a mask for their corners. The lit and
    // plain "a" ends share one, as its name carries no "_on".
    for (const auto& [shape, corners] : {std::pair{"up", team::Corners::Top}, std::pair{"down", team::Corners::Bottom}}) {
        ok = WriteLine(hist + "linea_a_" + shape + ".bmp", 592, 0xE8F0F8, 0xC4D4E4, 0x3A5A7C) && ok;
        ok = WriteLine(hist + "linea_a_" + shape + "_on.bmp", 592, 0xFFF3C4, 0xF0D77A, 0xB08A1E) && ok;
        ok = team::WriteFaceMask(hist + "linea_a_" + shape + "_alpha.bmp", 592, 17, corners) && ok;
        ok = WriteLine(hist + "linea_b_" + shape + ".bmp", 468, 0xE8F4EC, 0xC4DCCC, 0x3A7C5A) && ok;
        ok = team::WriteFaceMask(hist + "linea_b_" + shape + "_alpha.bmp", 468, 17, corners) && ok;
    }

    ok = frame::Write("ayuda\\ofertas_tv.htm", pic::Bytes(kTvOffersHelp, kTvOffersHelp + sizeof kTvOffersHelp - 1)) &&
         ok;
    ok = frame::Write("ayuda\\info_tv.htm", pic::Bytes(kInfoHelp, kInfoHelp + sizeof kInfoHelp - 1)) && ok;
    ok = frame::Write("ayuda\\historial_del_manager.htm",
                      pic::Bytes(kHistoryHelp, kHistoryHelp + sizeof kHistoryHelp - 1)) &&
         ok;
    return ok;
}

} // namespace world::commercial
