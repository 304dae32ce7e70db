#pragma once
// The merchandising screen's pictures: each product's button picture and
// its large picture with a mask (the products drawn by
// tools/world/GoodsPictures.h), and its help page.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/world/FramePictures.h"
#include "tools/world/GoodsPictures.h"
#include "tools/world/Sketch.h"

namespace world::merchandise {

using frame::Mix;
using frame::Picture;

inline constexpr int kButtonWidth = 61, kButtonHeight = 71;
inline constexpr int kBigWidth = 236, kBigHeight = 118;

// A colour of its own for each product.
inline uint32_t ProductColour(int n)
{
    constexpr uint32_t kColours[12] = {0xD0A030, 0x3070C0, 0xC03030, 0x208050, 0x40A060, 0x8040B0,
                                       0xC06020, 0x40A0A0, 0xE0C020, 0x30A040, 0x9060D0, 0x808080};
    return kColours[(n - 1) % 12];
}

// A tile with the product drawn on a dark blue bed: lit (the chosen
// product's button picture) with a gold rim, or at rest, dimmed with a steel
// rim, as the screen's background shows the others.
inline Picture ProductTile(int n, bool lit = true)
{
    Picture p(kButtonWidth, kButtonHeight, 0);
    for (int y = 0; y < kButtonHeight; ++y)
        for (int x = 0; x < kButtonWidth; ++x) {
            const int dx = 2 * x - kButtonWidth, dy = 2 * y - kButtonHeight;
            const int glow = std::max(0, 60 - (dx * dx + dy * dy) / 80);
            p.At(x, y) = Mix(Mix(0x2A4A80, 0x0C1C3C, y, kButtonHeight), 0x90B0E0, glow, 256);
        }
    sketch::Canvas canvas(p, {4, 6, kButtonWidth - 4, kButtonHeight - 6});
    goods::Draw(canvas, n);
    for (int y = 0; y < kButtonHeight; ++y)
        for (int x = 0; x < kButtonWidth; ++x) {
            uint32_t& px = p.At(x, y);
            if (x < 2 || y < 2 || x >= kButtonWidth - 2 || y >= kButtonHeight - 2)
                px = lit ? 0xF0D060 : 0x5A6A80;
            else if (!lit)
                px = Mix(px, 0x1A2838, 2, 5);
        }
    return p;
}

// Copies the picture onto a screen's background so that it shows at the
// screen place (x, y): the frame shows the background 52 pixels down.
inline void PlaceOnBackground(Picture& background, const Picture& p, int x, int y)
{
    for (int py = 0; py < p.height; ++py)
        for (int px = 0; px < p.width; ++px) {
            const int bx = x + px, by = y - 52 + py;
            if (bx >= 0 && by >= 0 && bx < background.width && by < background.height)
                background.At(bx, by) = p.pixels[static_cast<size_t>(py * p.width + px)];
        }
}

// The strips under the labels the merchandising and catering screens lay in
// white by overlay, at the same places on both: SOLD, MAKE (ORDERS), TOTAL
// and STOCK, and the three totals' on the tops of their figures' plates.
inline const std::vector<art::Box> kLabelStrips = {
    {145, 416, 225, 432}, {145, 470, 225, 486}, {1, 521, 269, 537},   {271, 521, 394, 538},
    {417, 420, 518, 436}, {417, 474, 518, 490}, {417, 523, 518, 539},
};

// The merchandising screen's background (fondo30): the twelve products at
// rest in the places of their buttons; a button draws only the chosen one.
inline Picture ShopBackground()
{
    // Down to the screen's foot, with light plates under the black figures
    // (the order's unit cost among them) and the overlaid labels' strips,
    // SHOPS' on its plate's top.
    Picture p = frame::SteelBackground(30, 600 - frame::kBackgroundTop);
    for (int k = 0; k < 12; ++k)
        PlaceOnBackground(p, ProductTile(k + 1, false), 13 + 101 * (k % 6), 62 + 76 * (k / 6));
    frame::PaintLightPlates(p, {{269, 439, 385, 452}, {421, 437, 514, 452}, {544, 437, 629, 452},
                                {421, 491, 514, 506}, {275, 540, 390, 555}, {421, 541, 514, 556},
                                {5, 558, 265, 573}, {333, 493, 383, 508}});
    frame::PaintOverlayStrips(p, kLabelStrips);
    frame::PaintOverlayStrips(p, {{540, 419, 633, 435}});
    return p;
}

// A large product picture: the product on a soft spot of its colour, inside
// the oval its mask shows.
inline Picture ProductBig(int n)
{
    Picture p(kBigWidth, kBigHeight, 0);
    const uint32_t colour = ProductColour(n);
    for (int y = 0; y < kBigHeight; ++y)
        for (int x = 0; x < kBigWidth; ++x) {
            const double dx = (x + 0.5 - kBigWidth / 2.0) / (kBigWidth / 2.0);
            const double dy = (y + 0.5 - kBigHeight / 2.0) / (kBigHeight / 2.0);
            const int t = std::clamp(static_cast<int>((dx * dx + dy * dy) * 256), 0, 256);
            p.At(x, y) = Mix(Mix(colour, 0xFFFFFF, 1, 2), Mix(colour, 0, 1, 3), t, 256);
        }
    sketch::Canvas canvas(p, {kBigWidth / 2 - 52, 8, kBigWidth / 2 + 52, kBigHeight - 6});
    goods::Draw(canvas, n);
    return p;
}

inline const char kHelp[] =
    "<html><head><title>MERCHANDISING</title></head><body>\n<h1>MERCHANDISING</h1>\n"
    "<p>The club shop's twelve products: choose one to see its stock, sales, costs, income and profit.</p>\n"
    "<ul><li>The arrows of the unit price change the selling price</li><li>The arrows of the quantity choose a "
    "bulk order, OK sends it to be made; it is delivered and paid on the next week</li><li>AUTO prices and "
    "orders every product</li><li>The buttons under the chart pick the graph to emphasise</li></ul>\n</body></html>\n";

inline bool WriteMerchandisePictures()
{
    bool ok = true;
    for (const char* folder : {"graficos", "graficos\\fondos", "graficos\\merchandising", "ayuda"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;
    for (int n = 1; n <= 12; ++n) {
        char stem[64];
        std::snprintf(stem, sizeof stem, "graficos\\merchandising\\mer_%02d", n);
        ok = frame::WriteBmp(std::string(stem) + ".bmp", ProductTile(n)) && ok;
        ok = frame::WriteBmp(std::string(stem) + "_big.bmp", ProductBig(n)) && ok;
        ok = frame::WriteMask(std::string(stem) + "_big_alpha.bmp", kBigWidth, kBigHeight,
                              frame::Disc(kBigWidth, kBigHeight)) &&
             ok;
    }
    ok = frame::WriteJpeg("graficos\\fondos\\fondo30.jpg", ShopBackground()) && ok;
    ok = frame::Write("ayuda\\merchandising.htm", pic::Bytes(kHelp, kHelp + sizeof kHelp - 1)) && ok;
    return ok;
}

} // namespace world::merchandise
