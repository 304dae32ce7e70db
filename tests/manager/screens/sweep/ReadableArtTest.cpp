// The generated world's backgrounds under the texts the screens write in
// their own colours: each text stands off the ground it is written on. The
// season screens' titles are laid on in the overlay mode with white, which
// doubles what is under them: they need a mid-toned ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/graphics2d/FontRegistry.h"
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
    // The tactics screen's text buttons at rest, inside their faces' edges:
    // the black captions show on the background alone until checked.
    {"TACTICS UNDO", "graficos\\fondos\\fondo06.jpg", 298, 322, 413, 333, 0x000000, 4.5},
    {"TACTICS CANCEL", "graficos\\fondos\\fondo06.jpg", 341, 342, 433, 353, 0x000000, 4.5},
    {"TACTICS passing style", "graficos\\fondos\\fondo06.jpg", 406, 442, 510, 453, 0x000000, 4.5},
    {"TACTICS PREDEF. TACTICS.", "graficos\\fondos\\fondo06.jpg", 400, 464, 534, 475, 0x000000, 4.5},
    {"TACTICS first slot", "graficos\\fondos\\fondo06.jpg", 388, 486, 480, 497, 0x000000, 4.5},
    {"TACTICS second slot", "graficos\\fondos\\fondo06.jpg", 370, 506, 471, 517, 0x000000, 4.5},
    {"TACTICS third slot", "graficos\\fondos\\fondo06.jpg", 344, 526, 454, 537, 0x000000, 4.5},
    {"TACTICS fourth slot", "graficos\\fondos\\fondo06.jpg", 303, 546, 434, 557, 0x000000, 4.5},
};

// Button pictures under the captions the screens write on them, inside the
// faces' softened edges.
struct Face {
    const char* button;
    const char* picture;
    uint32_t text;
    double least;
};
const Face kFaces[] = {
    {"TACTICS and OPPONENT PARAM. and RATING, preset dialog's CANCEL", "Graficos\\alineacion\\bot_off.bmp",
     0x000000, 4.0},
    {"LINE-UP PARAM. and RATING, match list's RETURN", "Graficos\\alineacion\\bot_off.bmp", 0xFFFFFF, 4.0},
    {"TACTICS and OPPONENT PARAM. and RATING chosen", "Graficos\\alineacion\\bot_on.bmp", 0x000000, 4.0},
    {"LINE-UP PARAM. and RATING chosen, match list's RETURN lit", "Graficos\\alineacion\\bot_on.bmp", 0xFFFFFF,
     4.0},
    {"TACTICS UNDO lit", "Graficos\\tacticas\\boton1_on.bmp", 0x000000, 4.5},
    {"TACTICS CANCEL lit", "Graficos\\tacticas\\boton2_on.bmp", 0x000000, 4.5},
    {"TACTICS PREDEF. TACTICS. lit", "Graficos\\tacticas\\boton5_on.bmp", 0x000000, 4.5},
    {"TACTICS slot played", "Graficos\\tacticas\\boton6_on.bmp", 0x000000, 4.5},
    {"TACTICS slot played", "Graficos\\tacticas\\boton7_on.bmp", 0x000000, 4.5},
    {"TACTICS slot played", "Graficos\\tacticas\\boton8_on.bmp", 0x000000, 4.5},
    {"TACTICS slot played", "Graficos\\tacticas\\boton9_on.bmp", 0x000000, 4.5},
    {"TACTICS PASSING", "Graficos\\tacticas\\boton10_on.bmp", 0x000000, 4.5},
};

// The weakest contrast of a text colour (or the overlay) over the box of a
// picture whose row 0 lies at screen row `pictureTop`.
double Weakest(CPxlSurface& picture, uint32_t text, int left, int top, int right, int bottom, int pictureTop)
{
    double weakest = 100.0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const uint32_t ground = picture.GetPixel(x, y - pictureTop) & 0xFFFFFF;
            weakest = std::min(weakest, Contrast(text == kOverlaid ? OverlayWhite(ground) : text, ground));
        }
    return weakest;
}

class ReadableArt : public ScreenFrameFixture {};

TEST_F(ReadableArt, EveryTextStandsOffTheGroundTheWorldsArtGivesIt)
{
    for (const Ground& g : kGrounds) {
        CPxlSurface picture;
        ASSERT_TRUE(picture.Create(g.picture, 0, kNoColorKey, PxlGetDepth())) << g.picture;
        ASSERT_GE(kBackgroundTop + picture.Height(), g.bottom) << g.screen << ": the picture ends above the text";
        EXPECT_GE(Weakest(picture, g.text, g.left, g.top, g.right, g.bottom, kBackgroundTop), g.least) << g.screen;
    }
}

TEST_F(ReadableArt, EveryButtonFaceCarriesItsCaption)
{
    for (const Face& f : kFaces) {
        CPxlSurface picture;
        ASSERT_TRUE(picture.Create(f.picture, 0, kNoColorKey, PxlGetDepth())) << f.picture;
        EXPECT_GE(Weakest(picture, f.text, 3, 3, picture.Width() - 3, picture.Height() - 3, 0), f.least)
            << f.button << ": " << f.picture;
    }
}

// The preset dialog writes the formations' names in black, white under the
// mouse and yellow when chosen, each in a bold 15-pixel face, on the
// dialog's own background.
TEST_F(ReadableArt, ThePresetFormationsReadInEachOfTheirColours)
{
    CPxlSurface picture;
    ASSERT_TRUE(picture.Create("Graficos\\tacticas\\predef\\fondo.jpg", 0, kNoColorKey, PxlGetDepth()));
    const CRectangulo items[] = {{238, 65, 297, 77},  {299, 117, 358, 129}, {328, 180, 387, 192}, {299, 245, 358, 257},
                                 {238, 301, 297, 313}, {118, 65, 177, 77},   {57, 117, 116, 129},  {28, 180, 87, 192},
                                 {57, 245, 116, 257},  {103, 301, 177, 313}};
    struct Colour {
        const char* state;
        uint32_t text;
        double least;
    };
    for (const Colour& c : {Colour{"at rest", 0x000000, 4.0}, Colour{"under the mouse", 0xFFFFFF, 4.0},
                            Colour{"chosen", 0xE6E905, 3.0}})
        for (const CRectangulo& r : items)
            EXPECT_GE(Weakest(picture, c.text, r.left, r.top, r.right, r.bottom + 3, 0), c.least)
                << c.state << " at " << r.left << "," << r.top;
}

// The training screen writes a day's initial in white at the left of its
// box and the rest in black from one pixel past the initial; the week
// starts on a Sunday, so each row names its own weekday. Both parts, with
// the widest day numbers, lie on ground they stand off: the plate under the
// name holds all of it.
TEST_F(ReadableArt, EachTrainingDayNameIsWrittenWholeOnItsPlate)
{
    struct Day {
        const char* name;
        int left, top, right, bottom;
    };
    const Day days[] = {{"SUNDAY 30", 299, 116, 387, 128},   {"MONDAY 30", 312, 184, 401, 196},
                        {"TUESDAY 30", 304, 252, 393, 264},  {"WEDNESDAY 30", 336, 320, 425, 332},
                        {"THURSDAY 30", 314, 388, 403, 400}, {"FRIDAY 30", 300, 456, 389, 468},
                        {"SATURDAY 30", 261, 524, 350, 536}};
    CPxlFontInfo* font = PxlGetFontInfo("helneb9");
    ASSERT_NE(font, nullptr);
    CPxlSurface picture;
    ASSERT_TRUE(picture.Create("graficos\\fondos\\fondo17.jpg", 0, kNoColorKey, PxlGetDepth()));
    for (const Day& d : days) {
        const char initial[2] = {d.name[0], 0};
        const int rest = d.left + font->TextWidth(initial) + 1, end = rest + font->TextWidth(d.name + 1);
        ASSERT_LE(end, d.right) << d.name;
        EXPECT_GE(Weakest(picture, 0xFFFFFF, d.left, d.top, rest, d.bottom, kBackgroundTop), 4.5)
            << d.name << ": the initial";
        EXPECT_GE(Weakest(picture, 0x000000, rest, d.top, end, d.bottom, kBackgroundTop), 4.5) << d.name << ": the rest";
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
