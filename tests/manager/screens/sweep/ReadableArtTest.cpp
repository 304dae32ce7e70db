// The generated world's backgrounds under the texts the screens write in
// their own colours: each text stands off the ground it is written on. The
// season screens' titles are laid on in the overlay mode with white, which
// doubles what is under them: they need a mid-toned ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/app/menus/ManagerMenuScreen.h"
#include "manager/screens/competitions/leagues/LeagueMenus.h"
#include "manager/screens/sweep/PixelContrast.h"
#include "manager/screens/transfers/staff/StaffTables.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/TextWatch.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "support/Contrast.h"
#include "support/InkContrast.h"
#include "tools/world/FramePictures.h"
#include "tools/world/ManagerMenuPictures.h"
#include "tools/world/MarkPictures.h"
#include "tools/world/RemodelPictures.h"
#include "tools/world/TrainingPictures.h"

namespace {

// The frame and the season screens draw their backgrounds this far down.
constexpr int kBackgroundTop = 52;
// The overlay with white: the text's colour made of the ground's.
constexpr uint32_t kOverlaid = 0xFFFFFFFFu;

using contrast::Luminance;
double Contrast(uint32_t a, uint32_t b) { return contrast::Ratio(a, b); }

// The overlay blend of a colour over the ground.
uint32_t Overlay(uint32_t ground, uint32_t colour)
{
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const uint32_t a = (ground >> shift) & 0xFF, b = (colour >> shift) & 0xFF;
        out |= (a < 128 ? 2 * a * b / 255 : 255 - 2 * (255 - a) * (255 - b) / 255) << shift;
    }
    return out;
}
uint32_t OverlayWhite(uint32_t ground) { return Overlay(ground, 0xFFFFFF); }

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
     4.5},
    {"END OF SEASON first level's CHAMPIONS", "Graficos\\comps\\final liga\\final_liga_esp_fondo.jpg", 510, 74, 580,
     88, 0x8FAEC2, 4.5},
    // TEAM OF THE MONTH: the clubs in yellow (the names in white) on the
    // pitch's stripes, clear of its lines; the card's white captions on its
    // band.
    {"TEAM OF THE MONTH clubs", "Graficos\\comps\\equipomes\\fondo_equipo mes.jpg", 48, 116, 392, 232, 0xFFFF00,
     4.5},
    {"TEAM OF THE MONTH card's captions", "Graficos\\comps\\equipomes\\fondo_equipo mes.jpg", 406, 377, 646, 393,
     0xFFFFFF, 4.5},
    {"PLAYER OF THE MONTH division", "Graficos\\comps\\jugadores_del_a\xF1o\\fondo_jugadores.jpg", 116, 100, 372, 113,
     0x000000, 4.5},
    {"PLAYER OF THE MONTH title", "Graficos\\comps\\jugadores_del_a\xF1o\\fondo_jugadores.jpg", 123, 82, 364, 97,
     0xFFFFFF, 4.5},
    {"COMMERCIAL INFO TV CONTRACT INFO", "graficos\\fondos\\fondo42.jpg", 60, 68, 170, 80, 0x4A4531, 3.0},
    {"COMMERCIAL INFO CATERING INFO", "graficos\\fondos\\fondo42.jpg", 40, 182, 164, 195, 0x1F5795, 3.0},
    {"COMMERCIAL INFO MERCHANDISING INFO", "graficos\\fondos\\fondo42.jpg", 432, 182, 564, 195, 0x1F5795, 3.0},
    {"COMMERCIAL INFO figures' captions", "graficos\\fondos\\fondo42.jpg", 256, 228, 304, 284, 0x041C3E, 4.5},
    {"COMMERCIAL INFO next match's income", "graficos\\fondos\\fondo42.jpg", 240, 62, 372, 81, 0x000000, 4.5},
    // The three profits, white or dark red after a loss, in their wells
    // (3.5:1 over a figure, 3.4 at the weakest pixel).
    {"COMMERCIAL INFO shop's profit", "graficos\\fondos\\fondo42.jpg", 470, 482, 560, 496, 0xFFFFFF, 3.4},
    {"COMMERCIAL INFO shop's loss", "graficos\\fondos\\fondo42.jpg", 470, 482, 560, 496, 0x6E0000, 3.4},
    {"COMMERCIAL INFO catering's profit", "graficos\\fondos\\fondo42.jpg", 145, 562, 235, 576, 0xFFFFFF, 3.4},
    {"COMMERCIAL INFO catering's loss", "graficos\\fondos\\fondo42.jpg", 145, 562, 235, 576, 0x6E0000, 3.4},
    {"COMMERCIAL INFO product's profit", "graficos\\fondos\\fondo42.jpg", 315, 270, 405, 284, 0xFFFFFF, 3.4},
    {"COMMERCIAL INFO product's loss", "graficos\\fondos\\fondo42.jpg", 315, 270, 405, 284, 0x6E0000, 3.4},
    {"MERCHANDISING order's unit cost", "graficos\\fondos\\fondo30.jpg", 333, 493, 383, 508, 0x000000, 4.5},
    {"SCOUT SEARCH CRITERIA", "graficos\\fondos\\fondo40.jpg", 393, 100, 576, 114, 0x98D4ED, 4.5},
    // The chart's losses' scale, small and red: white gives it 3.9 at best.
    {"FINANCE losses' scale", "Graficos\\caja\\caja.jpg", 32, 440, 66, 454, 0xFF1C00, 3.8},
    {"INSURANCE MONTHLY COST", "graficos\\fondos\\fondo09.jpg", 190, 542, 354, 554, 0x527DAD, 4.5},
    {"INSURANCE MONTHLY WAGE", "graficos\\fondos\\fondo09.jpg", 13, 542, 174, 554, 0x003145, 4.5},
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
    {"NEWS article's lines", "graficos\\fondos\\fondo44.jpg", 362, 259, 644, 406, 0x000000, 4.5},
    // The match report's scoreboard writes the goals on its background.
    {"MATCH REPORT home goals", "graficos\\fondos\\fondo18.jpg", 285, 113, 306, 132, 0x000000, 3.0},
    {"MATCH REPORT away goals", "graficos\\fondos\\fondo18.jpg", 321, 113, 342, 132, 0x000000, 3.0},
    {"VIEW MATCHES caption", "Graficos\\comps\\calendario visionar partidos\\fondo_visionar_partidos.jpg", 56, 104, 433,
     121, 0x000000, 4.5},
    {"VIEW MATCHES EUROPE", "Graficos\\comps\\calendario visionar partidos\\fondo_visionar_partidos.jpg", 497, 125, 603,
     141, 0xFFFFFF, 4.5},
    {"VIEW MATCHES country", "Graficos\\comps\\calendario visionar partidos\\fondo_visionar_partidos.jpg", 511, 158, 617,
     174, 0xFFFFFF, 4.5},
    {"VIEW MATCHES PLAYERS", "Graficos\\comps\\calendario visionar partidos\\fondo_visionar_partidos.jpg", 525, 192, 631,
     208, 0xFFFFFF, 4.5},
    {"GROUND information panel and SHOW ROOF", "graficos\\fondos\\fondo47.jpg", 336, 95, 606, 195, 0x000000, 4.5},
    {"BOARD manager's name", "graficos\\fondos\\fondo11.jpg", 214, 109, 454, 124, 0x000000, 4.5},
    {"BOARD first loan's figures", "graficos\\fondos\\fondo11.jpg", 24, 382, 379, 395, 0x000000, 4.5},
    {"BOARD fourth loan's figures", "graficos\\fondos\\fondo11.jpg", 24, 445, 379, 458, 0x000000, 4.5},
    {"CATERING unit cost", "graficos\\fondos\\fondo39.jpg", 332, 494, 385, 507, 0x000000, 4.5},
    {"CATERING chart's red scale", "graficos\\fondos\\fondo39.jpg", 370, 237, 392, 395, 0xFF6464, 4.5},
    // The slots not in use show their tabs dimmed over the background.
    {"ADVANCED TACTICS first slot", "graficos\\fondos\\fondo04.jpg", 71, 498, 176, 511, 0x000000, 4.5},
    {"ADVANCED TACTICS fourth slot", "graficos\\fondos\\fondo04.jpg", 20, 558, 125, 571, 0x000000, 4.5},
};

// Pictures drawn at their own places, the texts in the pictures' places:
// the bottom row's END OF SEASON legends write their clubs on their own, the
// second levels' their CHAMPIONS on the title band; the player card's
// physiotherapist page its insurance group and MONTHLY COST on the wage box;
// the statistics' totals bar takes the history screen's white figures and
// the card page's light ones; the training page's lit day writes its white
// initial on the line's head.
const Ground kLegendGrounds[] = {
    {"END OF SEASON second levels' CHAMPIONS", "Graficos\\comps\\final liga\\tabla2.bmp", 340, 2, 408, 16, 0x8FAEC2, 4.5},
    {"END OF SEASON second levels' CHAMPIONS", "Graficos\\comps\\final liga\\tabla2b.bmp", 340, 2, 408, 16, 0x8FAEC2, 4.5},
    {"PLAYER INFO insurance group", "Graficos\\FICHAJ\\Ffisio.jpg", 108, 132, 224, 147, 0x9E9E9E, 3.0},
    {"PLAYER INFO MONTHLY COST", "Graficos\\FICHAJ\\Ffisio.jpg", 108, 155, 224, 171, 0x0096BE, 3.0},
    {"PLAYER INFO monthly figures", "Graficos\\FICHAJ\\Ffisio.jpg", 108, 98, 224, 126, 0x000000, 4.5},
    {"PLAYER INFO monthly figures", "Graficos\\FICHAJ\\Ffisio.jpg", 108, 168, 224, 184, 0x000000, 4.5},
    {"statistics totals", "Graficos\\FICHAJ\\tmp\\barra_total_0.bmp", 3, 1, 398, 17, 0xCCECFF, 3.0},
    {"statistics totals", "Graficos\\FICHAJ\\tmp\\barra_total_1.bmp", 3, 1, 398, 17, 0xCCECFF, 3.0},
    {"statistics totals", "Graficos\\FICHAJ\\tmp\\barra_total_2.bmp", 3, 1, 398, 17, 0xCCECFF, 3.0},
    {"PLAYER INFO lit day's initial", "Graficos\\FICHAJ\\lineas_negras_ON.bmp", 0, 1, 54, 12, 0xFFFFFF, 4.5},
    {"END OF SEASON lower legends' clubs", "Graficos\\comps\\final liga\\tabla3.bmp", 73, 44, 190, 116, 0x031F30, 4.5},
    {"END OF SEASON lower legends' clubs", "Graficos\\comps\\final liga\\tabla3b.bmp", 73, 44, 190, 116, 0x031F30, 4.5},
    {"END OF SEASON lower legends' clubs", "Graficos\\comps\\final liga\\tabla4.bmp", 73, 44, 190, 116, 0x031F30, 4.5},
    {"END OF SEASON lower legends' clubs", "Graficos\\comps\\final liga\\tabla4b.bmp", 73, 44, 190, 116, 0x031F30, 4.5},
};

// The ground screen's windows, the club's dialogs and the match type screen
// lay their titles on their own pictures (in the pictures' places) in white
// by overlay, which reaches 3.97:1 at best.
const Ground kWindowGrounds[] = {
    {"GROUND graph's CAPACITY", "Graficos\\estadio\\ingles\\grafica_aforo_fondo.jpg", 12, 82, 70, 94, kOverlaid, 3.5},
    {"GROUND graph's weeks", "Graficos\\estadio\\ingles\\grafica_aforo_fondo.jpg", 262, 287, 302, 299, kOverlaid, 3.5},
    {"GROUND offers' title", "Graficos\\estadio\\ingles\\vallas_fondo.jpg", 60, 261, 220, 271, kOverlaid, 3.5},
    {"BOARD loan dialog's title", "Graficos\\directiva\\creditos_fondo.jpg", 44, 10, 283, 27, kOverlaid, 3.5},
    {"INSURANCE policy dialog's title", "Graficos\\seguro\\venta_segu_fondo.jpg", 82, 12, 382, 27, kOverlaid, 3.5},
    {"SCORERS player's goals title", "graficos\\clasificacion_goleadores\\ventana_jugador\\fondo_goleador.jpg", 4, 12,
     438, 30, kOverlaid, 3.5},
    {"MATCH TYPE's SELECT TYPE OF MATCH", "Graficos\\comps\\opciones_partido\\popciones_partido_fondo.jpg", 134, 17, 494,
     32, kOverlaid, 3.5},
    {"MATCH TYPE's SELECT CONTROL METHOD", "Graficos\\comps\\opciones_partido\\popciones_partido_fondo.jpg", 146, 259,
     506, 279, kOverlaid, 3.5},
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
    {"TACTICS and OPPONENT PARAM. and RATING, preset and roles dialogs' CANCEL", "Graficos\\alineacion\\bot_off.bmp",
     0x000000, 4.5},
    {"LINE-UP PARAM. and RATING, match list's RETURN", "Graficos\\alineacion\\bot_off.bmp", 0xFFFFFF, 4.5},
    {"TACTICS and OPPONENT PARAM. and RATING chosen, roles dialog's CANCEL lit", "Graficos\\alineacion\\bot_on.bmp",
     0x000000, 4.5},
    {"LINE-UP PARAM. and RATING chosen, match list's RETURN lit", "Graficos\\alineacion\\bot_on.bmp", 0xFFFFFF,
     4.5},
    {"TACTICS UNDO lit", "Graficos\\tacticas\\boton1_on.bmp", 0x000000, 4.5},
    {"TACTICS CANCEL lit", "Graficos\\tacticas\\boton2_on.bmp", 0x000000, 4.5},
    {"TACTICS PREDEF. TACTICS. lit", "Graficos\\tacticas\\boton5_on.bmp", 0x000000, 4.5},
    {"TACTICS slot played", "Graficos\\tacticas\\boton6_on.bmp", 0x000000, 4.5},
    {"TACTICS slot played", "Graficos\\tacticas\\boton7_on.bmp", 0x000000, 4.5},
    {"TACTICS slot played", "Graficos\\tacticas\\boton8_on.bmp", 0x000000, 4.5},
    {"TACTICS slot played", "Graficos\\tacticas\\boton9_on.bmp", 0x000000, 4.5},
    {"TACTICS PASSING", "Graficos\\tacticas\\boton10_on.bmp", 0x000000, 4.5},
    {"GROUND chosen view", "Graficos\\botones\\General\\bot02_on.bmp", 0xC8DCF0, 4.5},
    {"TRAINING TRAINERS, CATERING and MERCHANDISING AUTO lit", "Graficos\\botones\\General\\bot02_on.bmp", 0xFFFFFF,
     4.5},
    {"INSURANCE policy's chosen group", "Graficos\\botones\\General\\bot05_on.bmp", 0xFFFFFF, 4.5},
    {"CATERING and MERCHANDISING OK, youth SEARCH lit", "Graficos\\botones\\General\\bot06_on.bmp", 0xFFFFFF, 4.5},
    {"BOARD APPLY FOR and OK lit", "Graficos\\botones\\General\\bot07_on.bmp", 0xFFFFFF, 4.5},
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
    for (std::span<const Ground> table : {std::span<const Ground>(kLegendGrounds), std::span<const Ground>(kWindowGrounds)})
        for (const Ground& g : table) {
            CPxlSurface picture;
            ASSERT_TRUE(picture.Create(g.picture, 0, kNoColorKey, PxlGetDepth())) << g.picture;
            EXPECT_GE(Weakest(picture, g.text, g.left, g.top, g.right, g.bottom, 0), g.least)
                << g.screen << " " << g.picture;
        }
}

// The sweep's measure from a picture's pixels agrees with the text call's
// own (the median over the glyphs of each pixel's ratio to what lay under
// it): light and dark texts, small and large fonts, on a flat ground and on
// one of faint stripes a pixel high, as the pictures are textured.
std::vector<CTextInk> gInks;
void KeepTextInk(const CTextInk& ink) { gInks.push_back(ink); }

TEST_F(ReadableArt, TheMeasureFromPixelsAgreesWithTheTextCalls)
{
    struct Case {
        const char* font;
        uint32_t text, ground, stripe;  // the stripe on every other row
    };
    const Case cases[] = {
        {"helneb11", 0x96BDD2, 0x000000, 0x000000}, {"helcb11", 0x7FAED2, 0x0A1420, 0x0A1420},
        {"helneb15", 0x000000, 0xBDC6D5, 0xBDC6D5}, {"HELNEB9", 0xFFB400, 0x94A4B6, 0x94A4B6},
        {"helneb11", 0xFFFFFF, 0x314052, 0x2A394A}, {"helcb11", 0x1F5795, 0xD5DADE, 0xE0E4E8},
    };
    for (const Case& c : cases) {
        CPxlDrawContext picture;
        ASSERT_TRUE(picture.Create(110, 15, PxlGetDepth(), 0, kNoColorKey));
        for (int y = 0; y < 15; ++y)
            picture.FillRect(CRectangulo(0, y, 110, y + 1), CColor(y % 2 ? c.stripe : c.ground));
        picture.SetFont(c.font);
        picture.SetColorFG(CColor(c.text));
        gInks.clear();
        PxlSetTextWatcher(KeepTextInk);
        picture.Text("GOALS 1999", CRectangulo(0, 0, 110, 15), 256, 0);
        PxlSetTextWatcher(nullptr);
        ASSERT_EQ(gInks.size(), 1u) << c.font;
        const CTextInk& ink = gInks[0];
        const double called = contrast::InkRatio(ink);
        ASSERT_GT(called, 0);
        // The pixels cannot tell which stripe lay under a glyph: the median
        // ground stands a stripe's width off the glyphs' own.
        EXPECT_NEAR(pixels::TextRatio(picture, CRectangulo(0, 0, 110, 15)), called, called * 0.15)
            << c.font << " " << std::hex << c.text << " on " << c.ground;
    }
}

// The captions the world paints into its pictures read as the texts the
// screens write do, measured from the pictures' pixels as the sweep measures
// a caption (PixelContrast.h): 3:1, 4.5:1 under 12 pixels. IMPROVE's page
// tabs, lit (their own pictures) and at rest (on each page's background);
// each advertiser's board on SPONSORSHIP; the works window's list names;
// the frame's lettered buttons, the new game's country faces and the
// training sessions' exercise names.
TEST_F(ReadableArt, EveryCaptionTheWorldPaintsReadsOnItsPicture)
{
    struct Caption {
        std::string picture;
        CRectangulo box;  // in the picture; empty for the whole of it
        int em;           // the size it is painted at, in pixels
        std::string text;
    };
    std::vector<Caption> captions;
    namespace remodel = world::remodel;
    const std::string stadium = "Graficos\\estadio\\ingles\\";
    for (int n = 0; n < 4; ++n) {
        captions.push_back({stadium + "mainb" + std::to_string(n + 1) + ".bmp", {}, 14, remodel::kTabNames[n]});
        for (const char* page : {"remodelar_fondo.jpg", "remodelar_fondo2.jpg", "remodelar_fondo3.jpg",
                                 "remodelar_fondo7.jpg"}) {
            const int left = remodel::kTabs[n][0], top = remodel::kTabs[n][1];
            captions.push_back({stadium + page, {left, top, left + remodel::kTabW, top + remodel::kTabH}, 14,
                                remodel::kTabNames[n]});
        }
    }
    for (int n = 0; n < 16; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "sponsor%02d.bmp", n + 1);
        captions.push_back({stadium + name, {}, 16, world::ground::kAdvertisers[n]});
    }
    for (const auto& [top, name] : world::ground::kWorksLists)
        captions.push_back({stadium + "obras_fondo.jpg", {12, top, 152, top + 16}, 11, name});
    // The frame's round and wide buttons, at rest and lit; the new game's
    // country faces; each session picture's exercise name on its top band.
    for (const world::frame::Named& b : world::frame::kRoundButtons)
        for (const char* look : {"_off.bmp", "_on.bmp"})
            captions.push_back({std::string(b.name) + look, {}, 16, b.label});
    for (const world::frame::Named& b : world::frame::kWideButtons)
        for (const char* look : {"_off.bmp", "_on.bmp"})
            captions.push_back({std::string(b.name) + look, {}, 12, b.label});
    for (const world::frame::Named& c : world::frame::kCountryPictures)
        captions.push_back({c.name, {}, 12, c.label});
    for (int kind = 0; kind < 29; ++kind) {
        char name[48];
        std::snprintf(name, sizeof name, "Graficos\\Entrenamiento\\%s_%02d.bmp", kind < 16 ? "jc" : "ep", kind % 16);
        captions.push_back({name, {0, 1, world::training::kExercise, 13}, 10, world::training::kExerciseLabels[kind]});
    }
    for (const Caption& c : captions) {
        CPxlSurface picture;
        ASSERT_TRUE(picture.Create(c.picture.c_str(), 0, kNoColorKey, PxlGetDepth())) << c.picture;
        const CRectangulo box = c.box ? c.box : CRectangulo(2, 2, picture.Width() - 2, picture.Height() - 2);
        EXPECT_GE(pixels::TextRatio(picture, box), c.em < 12 ? 4.5 : 3.0) << c.text << " on " << c.picture;
    }
}

// The messages window writes each message's number in white (helneb10) on
// its ball, lit for the message shown: the ball's pixels under the digits
// (the middle 7 x 9) give them 4.5:1, as a 16-bit screen shows them.
TEST_F(ReadableArt, EveryMessageNumberBallCarriesItsWhiteDigit)
{
    for (const world::marks::NamedBall& b : world::marks::kMessageBalls) {
        if (b.side != 15)
            continue;  // the answers' bullet carries no number
        CPxlSurface picture;
        ASSERT_TRUE(picture.Create(b.name, 0, kNoColorKey, PxlGetDepth())) << b.name;
        std::vector<double> ratios;
        for (int y = 3; y < 12; ++y)
            for (int x = 4; x < 11; ++x)
                ratios.push_back(Contrast(0xFFFFFF, contrast::As565(picture.GetPixel(x, y) & 0xFFFFFF)));
        std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 2), ratios.end());
        EXPECT_GE(ratios[ratios.size() / 2], 4.5) << b.name;
    }
}

// The staff screen's posts on its background: each job's light name on the
// dark band at its top; the member's name and stars in dark blue, WAGE and
// the wage in dark green, each in the band the slot writes it in.
TEST_F(ReadableArt, EveryStaffPostReadsOnTheStaffBackground)
{
    CPxlSurface picture;
    ASSERT_TRUE(picture.Create("graficos\\fondos\\fondo43.jpg", 0, kNoColorKey, PxlGetDepth()));
    for (const StaffJob& job : kStaffJobTable) {
        const CRectangulo& slot = job.slot;
        const int w = slot.right - slot.left;
        const struct {
            int left, top, right, bottom;  // in the slot
            uint32_t text;
        } bands[] = {{0, 2, w, 15, 0xD6F6FF}, {0, 21, w, 38, 0x000A23}, {4, 41, 84, 54, 0x102300},
                     {w - 90, 41, w - 6, 54, 0x102300}};
        for (const auto& b : bands) {
            ASSERT_GE(kBackgroundTop + picture.Height(), slot.top + b.bottom) << job.longName;
            EXPECT_GE(Weakest(picture, b.text, slot.left + b.left, slot.top + b.top, slot.left + b.right,
                              slot.top + b.bottom, kBackgroundTop),
                      4.5)
                << job.longName << " band from " << b.top;
        }
    }
}

// The cup views' backgrounds hold each view's boxes, framed, down to the
// lowest (a final's winner, the last group's match line, the Inter Club
// Cup's third qualifier): the picture, drawn from row 52, reaches its foot,
// so that the frame's bottom bar is not drawn opaque over it.
TEST_F(ReadableArt, EveryCupViewsBackgroundReachesItsLowestBox)
{
    const struct {
        const char* picture;
        CRectangulo lowest;  // on the screen
    } views[] = {
        {"Graficos\\comps\\resultados copa de europa\\liguilla1\\fondo_liguilla1y2.jpg", {328, 527, 471, 573}},
        {"Graficos\\comps\\resultados copa del rey\\octavos\\fondo_octavos.jpg", {14, 378, 484, 402}},
        {"Graficos\\comps\\resultados copa del rey\\cuartos\\fondo_cuartos.jpg", {24, 420, 482, 492}},
        {"Graficos\\comps\\resultados copa del rey\\semifinal\\fondo_semifinal2.jpg", {120, 491, 371, 557}},
        {"Graficos\\comps\\resultados copa intercontinental\\fondo_002.jpg", {22, 424, 335, 574}},
        {"Graficos\\comps\\resultados supercopa de espa\xF1" "a\\fondo_supercopa espa\xF1" "a.jpg", {22, 424, 335, 574}},
        {"Graficos\\comps\\resultados intertoto\\fondo_semifinales.jpg", {14, 315, 484, 339}},
        {"Graficos\\comps\\resultados intertoto\\fondo_intertoto_finales.jpg", {122, 517, 344, 583}},
        {"Graficos\\comps\\resultados vesperin\\semifinal\\fondo_semifinal2.jpg", {103, 429, 354, 495}},
    };
    for (const auto& v : views) {
        CPxlSurface picture;
        ASSERT_TRUE(picture.Create(v.picture, 0, kNoColorKey, PxlGetDepth())) << v.picture;
        EXPECT_GE(kBackgroundTop + picture.Height(), v.lowest.bottom) << v.picture;
        // The box's frame at its foot, clear of the picture's edge.
        const int footRow = std::min(v.lowest.bottom, kBackgroundTop + picture.Height()) - 1 - kBackgroundTop;
        const uint32_t foot = picture.GetPixel(v.lowest.left + 40, footRow) & 0xFFFFFF;
        constexpr uint32_t kBoxFrame = 0x5A7AA8;
        for (int shift : {16, 8, 0})
            EXPECT_NEAR(static_cast<int>((foot >> shift) & 0xFF), static_cast<int>((kBoxFrame >> shift) & 0xFF), 24)
                << v.picture << ": no frame at the box's foot";
    }
}

// The cup tie lists (x 6 to 478, from row 157 for the two-legged League
// Trophy rounds, from 169 for most) are drawn on the league table's
// background: the board's edge stands clear of them, no light edge under
// their rows.
TEST_F(ReadableArt, TheCupTieListCrossesNoEdgeOfItsBoard)
{
    constexpr int kTieListTop = 157, kTieListBottom = 426;
    CPxlSurface picture;
    ASSERT_TRUE(picture.Create("Graficos\\comps\\fondo_001.jpg", 0, kNoColorKey, PxlGetDepth()));
    int light = 0;
    for (int y = kTieListTop; y < kTieListBottom; ++y)
        for (int x = 7; x < 478; ++x)
            light += Luminance(picture.GetPixel(x, y - kBackgroundTop) & 0xFFFFFF) > 0.2;
    EXPECT_EQ(light, 0);
}

// END OF SEASON's bottom row: every legend there draws its own picture, so
// the background leaves that row plain, each row of it one colour.
TEST_F(ReadableArt, TheEndOfSeasonBackgroundLeavesTheBottomRowPlain)
{
    CPxlSurface picture;
    ASSERT_TRUE(picture.Create("Graficos\\comps\\final liga\\final_liga_esp_fondo.jpg", 0, kNoColorKey, PxlGetDepth()));
    int off = 0;
    for (int y = 412; y < 560; ++y) {
        const uint32_t ground = picture.GetPixel(600, y - kBackgroundTop) & 0xFFFFFF;
        for (int x = 8; x < 596; ++x) {
            const uint32_t c = picture.GetPixel(x, y - kBackgroundTop) & 0xFFFFFF;
            for (int shift : {16, 8, 0})
                if (std::abs(static_cast<int>((c >> shift) & 0xFF) - static_cast<int>((ground >> shift) & 0xFF)) > 12) {
                    ++off;
                    break;
                }
        }
    }
    EXPECT_EQ(off, 0);
}

// The sign and sack staff dialogs write on their own backgrounds (drawn at
// the dialog's corner): the titles, captions, the holder and WAGE light on
// dark; the candidates' and the posts' rows and the job names dark on light.
// (The holder's dark stars lie on the plate his panel lays under them.)
TEST_F(ReadableArt, TheStaffDialogsTextsReadOnTheirBackgrounds)
{
    struct Box {
        const char* what;
        int left, top, right, bottom;
        uint32_t text;
    };
    std::vector<Box> sign = {{"SIGN STAFF", 45, 26, 312, 41, 0x98D4ED},
                             {"current caption", 35, 45, 315, 60, 0xCBEAF5},
                             {"available caption", 15, 178, 323, 192, 0xCBEAF5},
                             {"holder's name", 15, 64, 196, 161, 0xFFFFFF},
                             {"holder's wage", 15, 93, 323, 161, 0xFFFFFF},
                             {"holder's job", 15, 126, 323, 158, 0xC2EFF4},
                             {"WAGE", 260, 197, 312, 210, 0xFFFFFF}};
    for (int r = 0; r < 3; ++r)
        sign.push_back({"candidate row", 105, 211 + 22 * r, 317, 223 + 22 * r, 0x000A23});
    for (int k = 0; k < 11; ++k)
        sign.push_back({"job name", 373, 36 + 18 * k, 497, 50 + 18 * k, 0x000423});
    std::vector<Box> sack = {{"SACK STAFF", 140, 10, 360, 25, 0x98D4ED}, {"WAGE", 400, 23, 455, 36, 0xFEFEFE}};
    for (int k = 0; k < 11; ++k)
        sack.push_back({"post row", 117, 36 + 21 * k, 452, 48 + 21 * k, 0x041330});
    for (const auto& [file, boxes] : {std::pair{"Graficos\\Empleados\\fondo_contratar.jpg", sign},
                                      std::pair{"Graficos\\Empleados\\fondo_despedir.jpg", sack}}) {
        CPxlSurface picture;
        ASSERT_TRUE(picture.Create(file, 0, kNoColorKey, PxlGetDepth())) << file;
        for (const Box& b : boxes)
            EXPECT_GE(Weakest(picture, b.text, b.left, b.top, b.right, b.bottom, 0), 4.5)
                << file << ": " << b.what << " at " << b.left << "," << b.top;
    }
    // The captions on the general button faces, inside the plate's edges:
    // white (OK, SIGN, SACK), light blue (the boxes' answers, the match
    // report's) and the save slots' small yellow OK and CANCEL.
    const struct {
        uint32_t colour;
        double least;
    } captions[] = {{0xFFFFFF, 4.5}, {0xC8DCF0, 4.5}, {0xFFDF00, 4.5}};
    for (const char* face : {"Graficos\\botones\\General\\bot_off.bmp", "Graficos\\botones\\General\\bot_on.bmp"}) {
        CPxlSurface picture;
        ASSERT_TRUE(picture.Create(face, 0, kNoColorKey, PxlGetDepth())) << face;
        for (const auto& caption : captions)
            EXPECT_GE(Weakest(picture, caption.colour, 12, 10, 82, 24, 0), caption.least) << face << " " << caption.colour;
    }
}

// Backgrounds whose screens write below the usual picture's foot (y 542):
// FIXTURES' fourth next match and LATEST TRANSFERS' lowest selector labels
// lie on the picture, above the bottom bar's first solid row (y 570).
TEST_F(ReadableArt, TheBackgroundsReachTheTextsWrittenLowestOnThem)
{
    const struct {
        const char* picture;
        int lowest;  // on the screen
    } grounds[] = {{"graficos\\fondos\\fondo33.jpg", 562}, {"graficos\\fondos\\fondo22.jpg", 567}};
    for (const auto& g : grounds) {
        CPxlSurface picture;
        ASSERT_TRUE(picture.Create(g.picture, 0, kNoColorKey, PxlGetDepth())) << g.picture;
        EXPECT_GE(kBackgroundTop + picture.Height(), g.lowest) << g.picture;
        EXPECT_LE(g.lowest, 570) << g.picture;
    }
}

// The final views centre a cup's big trophy on y 383, above the WINNER box
// whose frame starts at y 424: the trophy's shown pixels end above it.
TEST_F(ReadableArt, EveryBigTrophyStandsAboveTheWinnerBox)
{
    for (const char* name : {"coparey big", "facup big", "cocacola big", "charity big", "intercontinental big",
                             "copa alemana big", "supercopa_europa big"}) {
        const std::string stem = std::string("Graficos\\copas\\big\\") + name;
        CPxlSurface mask;
        ASSERT_TRUE(mask.CreateAlpha((stem + "_ALPHA.bmp").c_str(), 0, kNoColorKey)) << stem;
        int lowest = -1;
        for (int y = 0; y < mask.Height(); ++y)
            for (int x = 0; x < mask.Width(); ++x)
                if (mask.GetPixel(x, y) & 0xFF)
                    lowest = y;
        ASSERT_GE(lowest, 0) << stem;
        EXPECT_LT(383 - mask.Height() / 2 + lowest, 424) << stem;
    }
}

// END OF SEASON's top board leaves the country selector's first flag and
// label (from 574, 164) on the plain backdrop, no rim under them; the
// second levels' boards leave the champion's corner (270 to 416 across,
// from row 20) one plain ground under the name, off the heads' band.
TEST_F(ReadableArt, TheEndOfSeasonBoardsLeaveTheSelectorAndTheChampionsClear)
{
    CPxlSurface picture;
    ASSERT_TRUE(picture.Create("Graficos\\comps\\final liga\\final_liga_esp_fondo.jpg", 0, kNoColorKey, PxlGetDepth()));
    int light = 0;
    for (int y = 164; y < 221; ++y)
        for (int x = 572; x < 610; ++x)
            light += Luminance(picture.GetPixel(x, y - kBackgroundTop) & 0xFFFFFF) > 0.1;
    EXPECT_EQ(light, 0);
    for (const char* table : {"tabla2.bmp", "tabla2b.bmp"}) {
        CPxlSurface board;
        const std::string name = std::string("Graficos\\comps\\final liga\\") + table;
        ASSERT_TRUE(board.Create(name.c_str(), 0, kNoColorKey, PxlGetDepth())) << name;
        EXPECT_GE(Weakest(board, 0x000000, 270, 23, 416, 37, 0), 7.0) << name;
        const uint32_t ground = board.GetPixel(343, 30) & 0xFFFFFF;
        int off = 0;
        for (int y = 23; y < 37; ++y)
            for (int x = 270; x < 416; ++x) {
                const uint32_t c = board.GetPixel(x, y) & 0xFFFFFF;
                for (int shift : {16, 8, 0})
                    if (std::abs(static_cast<int>((c >> shift) & 0xFF) - static_cast<int>((ground >> shift) & 0xFF)) > 16) {
                        ++off;
                        break;
                    }
            }
        EXPECT_EQ(off, 0) << name;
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

// SCORERS lays its table's column heads in light blue by overlay, each on a
// black strip of its own 110 pixels wide: what shows is each blended over
// the background, over the part of its strip the next one does not lay
// over again.
TEST_F(ReadableArt, TheScorersColumnHeadsReadThroughTheirOverlay)
{
    constexpr uint32_t kHeading = 0x96BDD2;
    CPxlSurface picture;
    ASSERT_TRUE(picture.Create("graficos\\fondos\\fondo45.jpg", 0, kNoColorKey, PxlGetDepth()));
    for (const auto& [left, right] : {std::pair{37, 120}, std::pair{147, 230}, std::pair{250, 360}}) {
        double weakest = 100.0;
        for (int y = 96; y < 111; ++y)
            for (int x = left; x < right; ++x) {
                const uint32_t ground = picture.GetPixel(x, y - kBackgroundTop) & 0xFFFFFF;
                weakest = std::min(weakest, Contrast(Overlay(ground, kHeading), Overlay(ground, 0)));
            }
        EXPECT_GE(weakest, 4.5) << "the head at " << left;
    }
}

// Faces that carry their captions: the group switch's cream GROUPS, at rest
// and lit, against every pixel of the face that is not the caption's.
TEST_F(ReadableArt, TheGroupSwitchsCaptionStandsOffItsFaces)
{
    constexpr uint32_t kCaption = 0xFFF4D0;
    for (const char* face : {"bot_grupos_off.bmp", "bot_grupos_on.bmp"}) {
        const std::string name = std::string("Graficos\\comps\\resultados copa de europa\\liguilla1\\") + face;
        CPxlSurface picture;
        ASSERT_TRUE(picture.Create(name.c_str(), 0, kNoColorKey, 32)) << name;
        double weakest = 100.0;
        for (int y = 2; y < picture.Height() - 2; ++y)
            for (int x = 2; x < picture.Width() - 2; ++x)
                if (const uint32_t c = picture.GetPixel(x, y) & 0xFFFFFF; c != kCaption)
                    weakest = std::min(weakest, Contrast(kCaption, c));
        EXPECT_GE(weakest, 4.5) << name;
    }
}

// STATISTICS lays its totals' row at three quarters over its steel: its
// small dark red TEAM TOTAL and figures read through the blend over the
// darkest steel a background has.
TEST_F(ReadableArt, TheStatisticsTotalsRowReadsThroughItsBlend)
{
    constexpr uint32_t kTotal = 0x7B2829, kDarkestSteel = 0x1A2838;
    CPxlSurface picture;
    ASSERT_TRUE(picture.Create("Graficos\\estadisticas\\linea_b.bmp", 0, kNoColorKey, 32));
    double weakest = 100.0;
    for (int y = 2; y < picture.Height() - 2; ++y)
        for (int x = 2; x < picture.Width() - 2; ++x) {
            const uint32_t face = picture.GetPixel(x, y) & 0xFFFFFF;
            uint32_t shown = 0;
            for (int shift : {16, 8, 0})
                shown |= ((3 * ((face >> shift) & 0xFF) + ((kDarkestSteel >> shift) & 0xFF)) / 4) << shift;
            weakest = std::min(weakest, Contrast(kTotal, shown));
        }
    EXPECT_GE(weakest, 4.5);
}

// The frame blends its corner flag from the screen's (550, 0) through the
// flag mask. What shows is a whole flag, drawn solid, clear of the title's
// line, of the four tabs and of the tab captions; each country's colours
// stand where its flag has them.
TEST_F(ReadableArt, TheCornerFlagShowsTheCountrysFlagClearOfTheTitleAndTabs)
{
    constexpr int kFrameLeft = 550;
    CPxlSurface mask;
    ASSERT_TRUE(mask.CreateAlpha("graficos\\navegacion\\banderas\\banderas_alpha.bmp", 0, kNoColorKey));
    const CRectangulo covered[] = {{534, 0, 800, 28},   {715, 110, 743, 138}, {755, 164, 783, 192},
                                   {737, 136, 765, 164}, {689, 87, 717, 115}, {606, 63, 766, 95}};
    CRectangulo solid(mask.Width(), mask.Height(), 0, 0);
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x) {
            const uint32_t a = mask.GetPixel(x, y) & 0xFF;
            if (a == 0)
                continue;
            for (const CRectangulo& r : covered)
                ASSERT_FALSE(kFrameLeft + x >= r.left && kFrameLeft + x < r.right && y >= r.top && y < r.bottom)
                    << "the flag shows under " << r.left << "," << r.top << " at " << kFrameLeft + x << "," << y;
            if (a < 250)
                continue;
            solid.left = std::min(solid.left, static_cast<int32_t>(x));
            solid.top = std::min(solid.top, static_cast<int32_t>(y));
            solid.right = std::max(solid.right, static_cast<int32_t>(x + 1));
            solid.bottom = std::max(solid.bottom, static_cast<int32_t>(y + 1));
        }
    ASSERT_GE(solid.right - solid.left, 40) << "no solid flag wide enough to read";
    ASSERT_GE(solid.bottom - solid.top, 24) << "no solid flag tall enough to read";

    struct Spot {
        double x, y;  // in the solid box, 0 to 1
        uint32_t colour;
    };
    struct Flag {
        const char* picture;
        std::vector<Spot> spots;
    };
    const Flag flags[] = {
        {"espana.jpg", {{0.5, 0.1, 0xC60B1E}, {0.5, 0.5, 0xFFC400}, {0.5, 0.9, 0xC60B1E}}},
        {"italia.jpg", {{0.15, 0.5, 0x009246}, {0.5, 0.5, 0xF4F5F0}, {0.85, 0.5, 0xCE2B37}}},
        {"francia.jpg", {{0.15, 0.5, 0x0055A4}, {0.5, 0.5, 0xF4F5F0}, {0.85, 0.5, 0xEF4135}}},
        {"alemania.jpg", {{0.5, 0.15, 0x202020}, {0.5, 0.5, 0xDD0000}, {0.5, 0.85, 0xFFCE00}}},
        {"inglaterra.jpg", {{0.5, 0.5, 0xCE1124}, {0.2, 0.2, 0xF4F5F0}, {0.8, 0.8, 0xF4F5F0}, {0.5, 0.15, 0xCE1124}}},
        {"europa.jpg", {{0.5, 0.5, 0x003399}, {0.1, 0.15, 0x003399}}},
    };
    for (const Flag& f : flags) {
        CPxlSurface picture;
        const std::string name = std::string("graficos\\navegacion\\banderas\\") + f.picture;
        ASSERT_TRUE(picture.Create(name.c_str(), 0, kNoColorKey, PxlGetDepth())) << name;
        for (const Spot& s : f.spots) {
            const int x = static_cast<int>(solid.left + s.x * (solid.right - solid.left));
            const int y = static_cast<int>(solid.top + s.y * (solid.bottom - solid.top));
            const uint32_t got = picture.GetPixel(x, y) & 0xFFFFFF;
            for (int shift : {16, 8, 0})
                EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF), static_cast<int>((s.colour >> shift) & 0xFF), 48)
                    << f.picture << " at " << s.x << "," << s.y;
        }
    }
}

// The ground that touches a point of a picture and stays within 24 of the
// point's colour in each channel.
class Plate {
public:
    Plate(CPxlSurface& picture, CPunto seed) : w(picture.Width()), h(picture.Height()), in(static_cast<size_t>(w) * h, 0)
    {
        const uint32_t colour = picture.GetPixel(seed.x, seed.y) & 0xFFFFFF;
        const auto near = [&](int x, int y) {
            const uint32_t c = picture.GetPixel(x, y) & 0xFFFFFF;
            for (int shift : {16, 8, 0})
                if (std::abs(static_cast<int>((c >> shift) & 0xFF) - static_cast<int>((colour >> shift) & 0xFF)) > 24)
                    return false;
            return true;
        };
        std::vector<CPunto> todo = {seed};
        in[Index(seed)] = 1;
        while (!todo.empty()) {
            const CPunto p = todo.back();
            todo.pop_back();
            for (const CPunto d : {CPunto(1, 0), CPunto(-1, 0), CPunto(0, 1), CPunto(0, -1)}) {
                const CPunto n(p.x + d.x, p.y + d.y);
                if (n.x < 0 || n.y < 0 || n.x >= w || n.y >= h || in[Index(n)] || !near(n.x, n.y))
                    continue;
                in[Index(n)] = 1;
                todo.push_back(n);
            }
        }
    }
    bool Has(CPunto p) const { return p.x >= 0 && p.y >= 0 && p.x < w && p.y < h && in[Index(p)]; }

private:
    size_t Index(CPunto p) const { return static_cast<size_t>(p.y) * w + p.x; }
    int w, h;
    std::vector<uint8_t> in;
};

// The sound options dialog writes each setting's caption apart from its
// switch and its slider; its background joins them: from the caption's
// middle, ground of the caption's own colour runs on to the switch and to
// the slider's groove, and never to another setting's caption.
TEST_F(ReadableArt, TheSoundOptionsJoinEachCaptionToItsControlsAndNoOther)
{
    struct Setting {
        const char* caption;
        CPunto middle;
        std::vector<CPunto> controls;  // beside the switch, over the groove
    };
    const Setting settings[] = {
        {"MASTER VOLUME", {318, 49}, {{100, 72}, {220, 92}}},
        {"MUSIC", {46, 105}, {{290, 140}, {160, 159}}},
        {"SOUND FX", {330, 176}, {{20, 203}, {220, 224}}},
        {"STAFF SPEECH", {45, 314}, {{285, 272}, {160, 290}}},
    };
    CPxlSurface picture;
    ASSERT_TRUE(picture.Create("Graficos\\vent_opciones\\fondo.jpg", 0, kNoColorKey, PxlGetDepth()));
    for (const Setting& s : settings) {
        const Plate ground(picture, s.middle);
        for (const CPunto& c : s.controls)
            EXPECT_TRUE(ground.Has(c)) << s.caption << " does not reach " << c.x << "," << c.y;
        for (const Setting& other : settings) {
            if (&other != &s) {
                EXPECT_FALSE(ground.Has(other.middle)) << s.caption << " runs on to " << other.caption;
            }
        }
    }
}

// The game options dialog's background: each caption's ground runs on to
// the left of its own tick box, never to the caption of the other column's
// control in the same row.
TEST_F(ReadableArt, EachGameOptionReadsWithItsOwnTickBox)
{
    CPxlSurface picture;
    ASSERT_TRUE(picture.Create("Graficos\\vent_opciones\\fondo_juego.jpg", 0, kNoColorKey, PxlGetDepth()));
    // Rows 22 apart from y 40; the columns' boxes at x 20 and 300, their
    // captions from 26 past the box.
    for (int row = 0; row <= 10; ++row) {
        const int y = 40 + 22 * row + 10;
        for (const int box : {20, 300}) {
            const int other = box == 20 ? 300 : 20;
            const Plate ground(picture, CPunto(box + 36, y));
            EXPECT_TRUE(ground.Has(CPunto(box - 3, y))) << "row " << row << " at " << box;
            EXPECT_FALSE(ground.Has(CPunto(other + 36, y))) << "row " << row << " at " << box;
        }
    }
}

// The results screen lays the chosen competition's trophy over the middle
// of its selector picture (36 to 100 across): the picture leaves that place
// empty, so that no second trophy shows under it, and shows cups of gold
// and of silver either side of it.
TEST_F(ReadableArt, TheResultsSelectorShowsTrophiesBesideTheChosenOnesPlace)
{
    CPxlSurface picture;
    ASSERT_TRUE(picture.Create("Graficos\\comps\\selec_trofeos_ing.bmp", 0, kNoColorKey, PxlGetDepth()));
    int gold[2] = {0, 0}, silver[2] = {0, 0}; // beside the place, in it
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const uint32_t c = picture.GetPixel(x, y);
            const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            const int in = x >= 36 && x < 100;
            gold[in] += r > 140 && g > 100 && r - b > 80;
            silver[in] += std::min({r, g, b}) > 170 && std::max({r, g, b}) - std::min({r, g, b}) < 40;
        }
    EXPECT_EQ(gold[1], 0);
    EXPECT_EQ(silver[1], 0);
    EXPECT_GE(gold[0], 200);
    EXPECT_GE(silver[0], 200);
}

// The message box writes its title in (199, 0) - (467, 30) and its text in
// (207, 80) - (467, 196), white: both read on the picture, and the part
// left of them is a scene, not a plain ground (a tenth of its pixels stand
// off their row's mean).
TEST_F(ReadableArt, TheMessageBoxTextReadsBesideAScene)
{
    CPxlSurface picture;
    ASSERT_TRUE(picture.Create(kMessageBoxBackground, 0, kNoColorKey, PxlGetDepth()));
    ASSERT_EQ(picture.Width(), 480);
    ASSERT_EQ(picture.Height(), 240);
    EXPECT_GE(Weakest(picture, 0xFFFFFF, 199, 2, 467, 30, 0), 4.5) << "title";
    EXPECT_GE(Weakest(picture, 0xFFFFFF, 207, 80, 467, 196, 0), 4.5) << "text";
    int off = 0, all = 0;
    for (int y = 2; y < picture.Height() - 2; ++y) {
        int mean[3] = {0, 0, 0};
        const int left = 2, right = 195;
        for (int x = left; x < right; ++x)
            for (int c = 0; c < 3; ++c)
                mean[c] += (picture.GetPixel(x, y) >> (16 - 8 * c)) & 0xFF;
        for (int& m : mean)
            m /= right - left;
        for (int x = left; x < right; ++x, ++all) {
            bool far = false;
            for (int c = 0; c < 3; ++c)
                far = far || std::abs(static_cast<int>((picture.GetPixel(x, y) >> (16 - 8 * c)) & 0xFF) - mean[c]) > 24;
            off += far;
        }
    }
    EXPECT_GE(off * 10, all);
}

// A league's results lines write the clubs' names and goals in the panel's
// colours, the highlighted club's yellow among them. The panel (at 44, 159 on
// the screen, its lines 31 apart under a 19-row title) lays each line 220/256
// opaque over the league views' background. On each line of a full panel,
// over the glyphs' rows, the names and goals in black read at 4.5:1; the dark
// blue and the player's club's yellow, which no tone gives 4.5:1 together,
// meet at 3.58:1, no one of them left below the other.
TEST_F(ReadableArt, EveryResultsLineColourReadsOnTheLinePictures)
{
    struct Floor {
        int entry;  // in the panel's colours
        double least;
    };
    constexpr Floor kFloors[] = {
        {3, 4.5}, {5, 4.5},                // black
        {4, 3.55}, {6, 3.55}, {9, 3.55},  // dark blue
        {8, 3.55},                         // the player's club's yellow
    };
    constexpr int kPanelLeft = 44, kFirstLineTop = 159 + 19, kLineStep = 31, kLines = 12;
    constexpr int kGlyphTop = 9, kGlyphBottom = 18, kTextLeft = 29, kTextRight = 372;
    constexpr uint32_t kOpaque = 220;
    const auto laid = [](uint32_t line, uint32_t ground) {
        uint32_t out = 0;
        for (int shift : {16, 8, 0})
            out |= ((((line >> shift) & 0xFF) * kOpaque + ((ground >> shift) & 0xFF) * (256 - kOpaque)) / 256) << shift;
        return out;
    };
    CPxlSurface background;
    ASSERT_TRUE(background.Create("Graficos\\comps\\fondo_001.jpg", 0, kNoColorKey, PxlGetDepth()));
    const CColor* c = CLeagueMenuScreen::kLineColours.colours;
    for (const char* part : {"up", "center", "down"}) {
        CPxlSurface line;
        const std::string name = std::string("Graficos\\comps\\resultados primera division\\linea5_") + part + "_off.bmp";
        ASSERT_TRUE(line.Create(name.c_str(), 0, kNoColorKey, PxlGetDepth())) << name;
        for (const auto& [entry, least] : kFloors) {
            const uint32_t text = c[entry].Value() & 0xFFFFFF;
            double weakest = 100.0;
            for (int i = 0; i < kLines; ++i)
                for (int y = kGlyphTop; y < kGlyphBottom; ++y)
                    for (int x = kTextLeft; x < kTextRight; ++x) {
                        const int screenY = kFirstLineTop + kLineStep * i + y;
                        const uint32_t under = background.GetPixel(kPanelLeft + x, screenY - kBackgroundTop);
                        const uint32_t ground = laid(line.GetPixel(x, y) & 0xFFFFFF, under & 0xFFFFFF);
                        weakest = std::min(weakest, Contrast(text, ground));
                    }
            EXPECT_GE(weakest, least) << part << " " << entry;
        }
    }
}

// The manager menu writes two counters right of each staff figure, the
// unread messages over the waiting answers, centred in 16 x 20 boxes from
// (73, 31) and (73, 51) of the figure's area, in light cyan and orange: its
// background, and each competition's picture that it lays over its second
// row on a match day, give both 4.5:1.
TEST_F(ReadableArt, TheManagerMenusCountersReadOnTheirGround)
{
    struct Counter {
        int dx, dy;
        uint32_t colour;
    };
    constexpr Counter kCounters[] = {{73, 31, 0x94F3EE}, {73, 51, 0xE9553A}};
    constexpr int kCounterWidth = 16, kGlyphTop = 4, kGlyphBottom = 16;  // the glyphs' rows in the box
    std::vector<std::pair<std::string, int>> pictures = {{"graficos\\fondos\\fondo48.jpg", kBackgroundTop}};
    for (const world::menu::CompetitionPicture& c : world::menu::kCompetitionPictures)
        pictures.emplace_back(std::string(world::menu::kFolder) + "\\" + c.file,
                              kBackgroundTop + world::menu::kCompetitionTop);
    for (const auto& [path, top] : pictures) {
        CPxlSurface picture;
        ASSERT_TRUE(picture.Create(path.c_str(), 0, kNoColorKey, PxlGetDepth())) << path;
        for (const CRectangulo& area : kStaffAreaRects)
            for (const Counter& c : kCounters) {
                const int left = area.left + c.dx, glyphTop = area.top + c.dy + kGlyphTop;
                const int glyphBottom = area.top + c.dy + kGlyphBottom;
                if (glyphTop < top || glyphBottom > top + picture.Height())
                    continue;
                EXPECT_GE(Weakest(picture, c.colour, left, glyphTop, left + kCounterWidth, glyphBottom, top), 4.5)
                    << path << ": the area at " << area.left << ", " << area.top;
            }
    }
}

// The draw's reel writes the names still to draw in black and the drawn
// ones in light blue over a shadow, on the reel's own background; the cup's
// picture leaves the plain ground under the round's title and subtitle
// (from 107 across and 126 down in the picture).
TEST_F(ReadableArt, TheDrawsNamesAndRoundTitleReadOnTheirPictures)
{
    CPxlSurface reel;
    ASSERT_TRUE(reel.Create("Graficos\\comps\\sorteo\\degradado.bmp", 0, kNoColorKey, PxlGetDepth()));
    // The two columns' names, off the line between them and the window's
    // frame (rows 58 and 78).
    for (const CRectangulo& names : {CRectangulo(4, 20, 158, 57), CRectangulo(168, 20, 322, 57),
                                     CRectangulo(4, 60, 158, 77), CRectangulo(168, 60, 322, 77),
                                     CRectangulo(4, 80, 158, 120), CRectangulo(168, 80, 322, 120)}) {
        EXPECT_GE(Weakest(reel, 0x000000, names.left, names.top, names.right, names.bottom, 0), 3.0)
            << "still to draw, at " << names.left << "," << names.top;
        EXPECT_GE(Weakest(reel, 0xC8DCF0, names.left, names.top, names.right, names.bottom, 0), 2.5)
            << "drawn, at " << names.left << "," << names.top;
    }

    for (const char* cup : {"copa_fa.jpg", "copa_virtual.jpg"}) {
        CPxlSurface picture;
        const std::string name = std::string("Graficos\\comps\\sorteo\\") + cup;
        ASSERT_TRUE(picture.Create(name.c_str(), 0, kNoColorKey, PxlGetDepth())) << name;
        // Each row of the ground is one colour, as at its far right.
        int off = 0;
        for (int y = 126; y < 162; ++y) {
            const uint32_t ground = picture.GetPixel(picture.Width() - 2, y) & 0xFFFFFF;
            for (int x = 107; x < picture.Width() - 2; ++x) {
                const uint32_t c = picture.GetPixel(x, y) & 0xFFFFFF;
                for (int shift : {16, 8, 0})
                    if (std::abs(static_cast<int>((c >> shift) & 0xFF) - static_cast<int>((ground >> shift) & 0xFF)) > 24) {
                        ++off;
                        break;
                    }
            }
        }
        EXPECT_EQ(off, 0) << cup << ": the trophy lies under the round's title";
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
