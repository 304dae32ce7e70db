// The generated world's backgrounds under the texts the screens write in
// their own colours: each text stands off the ground it is written on. The
// season screens' titles are laid on in the overlay mode with white, which
// doubles what is under them: they need a mid-toned ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

// The frame and the season screens draw their backgrounds this far down.
constexpr int kBackgroundTop = 52;
// The overlay with white: the text's colour made of the ground's.
constexpr uint32_t kOverlaid = 0xFFFFFFFFu;

double Linear(uint32_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(uint32_t rgb)
{
    return 0.2126 * Linear((rgb >> 16) & 0xFF) + 0.7152 * Linear((rgb >> 8) & 0xFF) + 0.0722 * Linear(rgb & 0xFF);
}

double Contrast(uint32_t a, uint32_t b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t OverlayWhite(uint32_t ground)
{
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const uint32_t a = (ground >> shift) & 0xFF;
        out |= (a < 128 ? 2 * a : 255u) << shift;
    }
    return out;
}

struct Ground {
    const char* screen;
    const char* picture;
    int left, top, right, bottom;  // on the screen
    uint32_t text;                 // its colour, or kOverlaid
    double least;                  // the weakest contrast allowed
};

// The colours are the screens' own.
const Ground kGrounds[] = {
    {"EURO CLASSIFICATIONS title", "Graficos\\comps\\clasificacion global\\fondo_clasificacion global.jpg", 126, 116,
     279, 131, kOverlaid, 3.0},
    {"EURO CLASSIFICATIONS title", "Graficos\\comps\\clasificacion global\\fondo_clasificacion global.jpg", 287, 250,
     440, 265, kOverlaid, 3.0},
    {"THE CHAMPIONSHIPS title", "Graficos\\comps\\ganadores_comps\\fondo_result_compet_ing.jpg", 40, 142, 209, 156,
     kOverlaid, 3.0},
    {"THE CHAMPIONSHIPS title", "Graficos\\comps\\ganadores_comps\\fondo_result_compet_esp.jpg", 283, 142, 489, 156,
     kOverlaid, 3.0},
    {"END OF SEASON first level's clubs", "Graficos\\comps\\final liga\\final_liga_esp_fondo.jpg", 21, 116, 400, 206,
     0x031F30, 4.5},
    {"END OF SEASON RUNNER-UP", "Graficos\\comps\\final liga\\final_liga_esp_fondo.jpg", 434, 137, 544, 154, 0x8FAEC2,
     3.0},
    {"END OF SEASON lower legends' clubs", "Graficos\\comps\\final liga\\final_liga_esp_fondo.jpg", 89, 460, 206, 532,
     0x031F30, 4.5},
    {"END OF SEASON lower legends' clubs", "Graficos\\comps\\final liga\\final_liga_esp_fondo.jpg", 369, 460, 486, 532,
     0x031F30, 4.5},
    {"PLAYER OF THE MONTH division", "Graficos\\comps\\jugadores_del_a\xF1o\\fondo_jugadores.jpg", 116, 100, 372, 113,
     0x000000, 4.5},
    {"PLAYER OF THE MONTH title", "Graficos\\comps\\jugadores_del_a\xF1o\\fondo_jugadores.jpg", 123, 82, 364, 97,
     0xFFFFFF, 4.5},
    {"COMMERCIAL INFO TV CONTRACT INFO", "graficos\\fondos\\fondo42.jpg", 60, 68, 170, 80, 0x4A4531, 3.0},
    {"COMMERCIAL INFO CATERING INFO", "graficos\\fondos\\fondo42.jpg", 40, 182, 164, 195, 0x1F5795, 3.0},
    {"COMMERCIAL INFO MERCHANDISING INFO", "graficos\\fondos\\fondo42.jpg", 432, 182, 564, 195, 0x1F5795, 3.0},
    {"COMMERCIAL INFO figures' captions", "graficos\\fondos\\fondo42.jpg", 256, 228, 304, 284, 0x041C3E, 4.5},
    {"COMMERCIAL INFO next match's income", "graficos\\fondos\\fondo42.jpg", 240, 62, 372, 81, 0x000000, 4.5},
    {"INSURANCE MONTHLY COST", "graficos\\fondos\\fondo09.jpg", 190, 542, 354, 554, 0x527DAD, 3.0},
    {"INSURANCE monthly figures", "graficos\\fondos\\fondo09.jpg", 13, 555, 354, 568, 0x000000, 4.5},
    {"MANAGER RECORDS eleventh row", "graficos\\fondos\\fondo12.jpg", 89, 543, 237, 559, 0x000000, 4.5},
};

class ReadableArt : public ScreenFrameFixture {};

TEST_F(ReadableArt, EveryTextStandsOffTheGroundTheWorldsArtGivesIt)
{
    for (const Ground& g : kGrounds) {
        CPxlSurface picture;
        ASSERT_TRUE(picture.Create(g.picture, 0, kNoColorKey, PxlGetDepth())) << g.picture;
        ASSERT_GE(kBackgroundTop + picture.Height(), g.bottom) << g.screen << ": the picture ends above the text";
        double weakest = 100.0;
        for (int y = g.top; y < g.bottom; ++y)
            for (int x = g.left; x < g.right; ++x) {
                const uint32_t ground = picture.GetPixel(x, y - kBackgroundTop) & 0xFFFFFF;
                weakest = std::min(weakest, Contrast(g.text == kOverlaid ? OverlayWhite(ground) : g.text, ground));
            }
        EXPECT_GE(weakest, g.least) << g.screen;
    }
}

// A background that reaches the screen's foot shows clear under the bottom
// bar down to row 50 of the bar (y 570), where the insurance panel and the
// records' dream team end.
TEST_F(ReadableArt, TheBottomBarLeavesATallBackgroundClearDownToItsFiftiethRow)
{
    CPxlSurface mask;
    ASSERT_TRUE(mask.CreateAlpha("Graficos\\Navegacion\\barr_down_alpha.bmp", 0, kNoColorKey));
    for (int y = 0; y < 50; ++y)
        EXPECT_EQ(mask.GetPixel(400, y) & 0xFF, 0u) << "row " << y;
    EXPECT_EQ(mask.GetPixel(400, mask.Height() - 1) & 0xFF, 255u);
}

} // namespace
