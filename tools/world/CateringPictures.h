#pragma once
// The catering screen's pictures: the sixteen products (drawn by
// tools/world/FoodPictures.h) with their large pictures and the veiled ones,
// the outlet tabs, the ground by its tiers with the catering sites, the cafe
// icon and the help page.
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/world/FoodPictures.h"
#include "tools/world/FramePictures.h"
#include "tools/world/MerchandisePictures.h"

namespace world::catering {

using frame::Mix;
using frame::Picture;

inline constexpr int kButtonWidth = 67, kButtonHeight = 71;
inline constexpr int kBigWidth = 158, kBigHeight = 156;
inline constexpr int kTabWidth = 105, kTabHeight = 17;
inline constexpr int kGroundWidth = 180, kGroundHeight = 110;

// The backdrop's colour behind each product's large picture.
inline uint32_t ProductColour(int n)
{
    constexpr uint32_t kColours[16] = {0xC03030, 0x8A5A30, 0x60A040, 0x3070C0, 0xD04030, 0x40A040,
                                       0x50A0C0, 0xA06030, 0x3080D0, 0x40A070, 0xC08030, 0xD04040,
                                       0xC07030, 0x907040, 0x3078B0, 0xB04030};
    return kColours[(n - 1) % 16];
}

// A tile with the product drawn on a dark blue bed: lit (the chosen
// product's button picture) with a gold rim, at rest (on the screen's
// background) dimmed with a steel rim, or veiled, greyed and darkened.
inline Picture ProductTile(int n, bool veiled, bool lit = true)
{
    // Each product is drawn once; its three faces are made from that drawing.
    static std::vector<Picture> drawn;
    if (drawn.empty())
        for (int k = 1; k <= 16; ++k) {
            Picture d(kButtonWidth, kButtonHeight, 0);
            for (int y = 0; y < kButtonHeight; ++y)
                for (int x = 0; x < kButtonWidth; ++x) {
                    const int dx = 2 * x - kButtonWidth, dy = 2 * y - kButtonHeight;
                    const int glow = std::max(0, 60 - (dx * dx + dy * dy) / 80);
                    d.At(x, y) = Mix(Mix(0x2A4A80, 0x0C1C3C, y, kButtonHeight), 0x90B0E0, glow, 256);
                }
            sketch::Canvas canvas(d, {4, 5, kButtonWidth - 4, kButtonHeight - 4});
            food::Draw(canvas, k);
            drawn.push_back(std::move(d));
        }
    Picture p = drawn[static_cast<size_t>((n - 1 + 16) % 16)];
    for (int y = 0; y < kButtonHeight; ++y)
        for (int x = 0; x < kButtonWidth; ++x) {
            uint32_t& px = p.At(x, y);
            const bool rim = x < 2 || y < 2 || x >= kButtonWidth - 2 || y >= kButtonHeight - 2;
            if (rim)
                px = veiled ? 0x505050 : lit ? 0xF0D060 : 0x5A6A80;
            else if (veiled) {
                const uint32_t grey = ((px >> 16 & 0xFF) * 3 + (px >> 8 & 0xFF) * 5 + (px & 0xFF) * 2) / 10;
                px = Mix(grey * 0x010101u, 0x202428, 1, 2);
            } else if (!lit) {
                px = Mix(px, 0x1A2838, 2, 5);
            }
        }
    return p;
}

// The picture of catalogue product i: the strip shows the even products in
// its top row and the odd ones below, pictures 1-8 above and 9-16 below.
inline int CataloguePicture(int i) { return i % 2 == 0 ? i / 2 + 1 : 9 + i / 2; }

// The chart's dark panel (screen box): the series' lines and their scales,
// written left of the chart in the series' colours (the red one needs a deep
// ground), from under the stadium's picture to the screen's right.
inline constexpr art::Box kChartPanel{366, 231, 646, 397};

// The catering screen's background (fondo39): the sixteen products at rest
// in the places of their buttons; a button draws only the chosen or veiled one.
inline Picture CateringBackground()
{
    // Down to the screen's foot, with light plates under the black figures
    // (the unit cost's narrow, clear of the order button at its left) and
    // the overlaid labels' strips on their tops.
    Picture p = frame::SteelBackground(39, 600 - frame::kBackgroundTop);
    for (int i = 0; i < 16; ++i)
        merchandise::PlaceOnBackground(p, ProductTile(CataloguePicture(i), false, false), 9 + 72 * (i / 2),
                                       i % 2 == 0 ? 62 : 138);
    frame::PaintLightPlates(p, {{253, 438, 401, 453}, {421, 437, 514, 452}, {421, 491, 514, 506},
                                {332, 494, 385, 507}, {275, 540, 390, 555}, {421, 541, 514, 556},
                                {5, 558, 265, 573}});
    frame::PaintOverlayStrips(p, merchandise::kLabelStrips);
    const art::Box chart{kChartPanel.left, kChartPanel.top - frame::kBackgroundTop, kChartPanel.right,
                         kChartPanel.bottom - frame::kBackgroundTop};
    art::Fill(p, chart, 0x121E32, 0x0A1424, art::Texture::Plain);
    art::Bevel(p, chart, 1, -40);
    return p;
}

// A product's large picture shows through an oval in its upper part, clear
// of the product's name written below it.
inline int BigMask(int x, int y)
{
    const double dx = (x - 79) / 74.0, dy = (y - 58) / 56.0;
    return dx * dx + dy * dy < 1.0 ? 255 : 0;
}

// A product's large picture: the product on a soft spot of its colour,
// inside the oval its mask shows.
inline Picture ProductBig(int n)
{
    Picture p(kBigWidth, kBigHeight, 0);
    const uint32_t colour = ProductColour(n);
    for (int y = 0; y < kBigHeight; ++y)
        for (int x = 0; x < kBigWidth; ++x) {
            const double dx = (x - 79) / 74.0, dy = (y - 58) / 56.0;
            const int t = std::clamp(static_cast<int>((dx * dx + dy * dy) * 256), 0, 256);
            p.At(x, y) = Mix(Mix(colour, 0xFFFFFF, 3, 4), Mix(colour, 0, 1, 3), t, 256);
        }
    sketch::Canvas canvas(p, {28, 10, 130, 112});
    food::Draw(canvas, n);
    return p;
}

inline Picture Tab(uint32_t colour)
{
    Picture p(kTabWidth, kTabHeight, 0);
    for (int y = 0; y < kTabHeight; ++y)
        for (int x = 0; x < kTabWidth; ++x)
            p.At(x, y) = Mix(Mix(colour, 0xFFFFFF, 1, 2), colour, y, kTabHeight);
    return p;
}

// The pitch inside its stands, one ring of stand per tier, and a pale dot
// on each of the 22 catering sites (screen places less the picture's).
inline Picture Ground(int tiers)
{
    Picture p(kGroundWidth, kGroundHeight, 0x0A1428);
    const int cx = kGroundWidth / 2, cy = kGroundHeight / 2;
    for (int y = 0; y < kGroundHeight; ++y)
        for (int x = 0; x < kGroundWidth; ++x) {
            const int dx = x - cx, dy = y - cy;
            const bool pitch = std::abs(dx) < 50 && std::abs(dy) < 30;
            const int ring = std::max(std::abs(dx) - 50, std::abs(dy) - 30);
            if (pitch)
                p.At(x, y) = ((x / 10) % 2) ? 0x2E8C3A : 0x34A042;
            else if (ring < 8 * tiers + 6)
                p.At(x, y) = Mix(0x8A8A9A, 0x404050, ring, 8 * tiers + 6);
        }
    constexpr int kSites[22][2] = {{214, 288}, {254, 261}, {292, 256}, {329, 261}, {368, 288}, {368, 319},
                                   {329, 345}, {292, 350}, {254, 345}, {214, 319}, {223, 303}, {266, 267},
                                   {317, 267}, {359, 303}, {317, 339}, {266, 339}, {240, 303}, {278, 274},
                                   {304, 274}, {342, 303}, {304, 332}, {278, 332}};
    for (const auto& s : kSites)
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x) {
                const int px = s[0] - 207 + x, py = s[1] - 254 + y;
                if (px >= 0 && py >= 0 && px < kGroundWidth && py < kGroundHeight)
                    p.At(px, py) = 0xC8C8B0;
            }
    return p;
}

inline const char kHelp[] =
    "<html><head><title>CATERING</title></head><body>\n<h1>CATERING</h1>\n"
    "<p>The club's bars, cafes and restaurants around the ground and what they sell.</p>\n"
    "<ul><li>BARS, CAFES and RESTAURANTS choose the menu</li><li>The arrows of the unit price change the selling "
    "price, up to the price buyers think fair</li><li>The arrows of the quantity choose an order, OK places it, once "
    "a week for each product</li><li>AUTO orders every product that runs short</li><li>The buttons under the chart pick "
    "the graph to emphasise</li></ul>\n</body></html>\n";

inline bool WriteCateringPictures()
{
    bool ok = true;
    for (const char* folder : {"graficos", "graficos\\fondos", "graficos\\catering", "ayuda"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;
    const std::string at = "graficos\\catering\\";
    for (int n = 1; n <= 16; ++n) {
        char stem[64];
        std::snprintf(stem, sizeof stem, "graficos\\catering\\cat_%02d", n);
        ok = frame::WriteBmp(std::string(stem) + ".bmp", ProductTile(n, false)) && ok;
        ok = frame::WriteBmp(std::string(stem) + "_big.bmp", ProductBig(n)) && ok;
        ok = frame::WriteMask(std::string(stem) + "_big_ALPHA.bmp", kBigWidth, kBigHeight, BigMask) && ok;
    }
    for (int n : {6, 7, 8, 14, 15, 16}) {
        char name[64];
        std::snprintf(name, sizeof name, "graficos\\catering\\cat_%02d_velado.bmp", n);
        ok = frame::WriteBmp(name, ProductTile(n, true)) && ok;
    }
    ok = frame::WriteBmp(at + "cat_bot_bar_on.bmp", Tab(0xD8A040)) && ok;
    ok = frame::WriteBmp(at + "cat_bot_cafe_on.bmp", Tab(0xC07840)) && ok;
    ok = frame::WriteBmp(at + "cat_bot_resta_on.bmp", Tab(0x60B070)) && ok;
    ok = frame::WriteBmp(at + "cat_bot_disabled.bmp", Tab(0x7888A0)) && ok;
    ok = frame::WriteMask(at + "cat_bot_disabled_alpha.bmp", kTabWidth, kTabHeight,
                          [](int x, int) { return x < 2 || x >= kTabWidth - 2 ? 0 : 255; }) &&
         ok;
    for (int tiers = 1; tiers <= 3; ++tiers)
        ok = frame::WriteBmp(at + "campo_" + std::to_string(tiers) + "_pisos.bmp", Ground(tiers)) && ok;
    // The cafe icon: a cup of coffee on a cream disc.
    Picture cup(41, 41, 0);
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x)
            cup.At(x, y) = Mix(0xF8ECD0, 0xB08050, y, 41);
    sketch::Canvas cupCanvas(cup, {4, 3, 37, 38});
    food::Draw(cupCanvas, 2);
    ok = frame::WriteBmp(at + "ico_cafe.bmp", cup) && ok;
    ok = frame::WriteMask(at + "ico_cafe_alpha.bmp", 41, 41, frame::Disc(41, 41)) && ok;
    ok = frame::WriteJpeg("graficos\\fondos\\fondo39.jpg", CateringBackground()) && ok;
    ok = frame::Write("ayuda\\catering.htm", pic::Bytes(kHelp, kHelp + sizeof kHelp - 1)) && ok;
    return ok;
}

} // namespace world::catering
