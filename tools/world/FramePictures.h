#pragma once
// The pictures of the screen frame, the main menu and the new game screen,
// painted as game art (tools/world/GameArt.h) in the sizes the screens place
// them at; their titles are written by the library's own TrueType scan
// converter (a free font of the system; without it they stay untitled).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "pxlkit/graphics2d/TrueTypeFont.h"
#include "pxlkit/graphics2d/TrueTypeRaster.h"
#include "tools/world/FlcFiles.h"
#include "tools/world/GameArt.h"
#include "tools/world/Fonts.h"
#include "tools/world/IconPictures.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/StaffPictures.h"

namespace world::frame {

// A vertical gradient with a light border and the label.
inline Picture Panel(int w, int h, uint32_t top, uint32_t bottom, const std::string& label, int em = 14)
{
    Picture p(w, h, 0xE0E0E0);
    for (int y = 1; y < h - 1; ++y)
        std::fill_n(&p.At(1, y), w - 2, Mix(top, bottom, y, h - 1));
    Label(p, label, 0xFFFFFF, em);
    return p;
}

// ---- files --------------------------------------------------------------------------

inline bool Write(const std::string& name, const pic::Bytes& bytes) { return staff::WriteNamed(name, bytes); }

inline bool WriteJpeg(const std::string& name, const Picture& p) { return Write(name, pic::Jpeg(p.width, p.height, p.pixels)); }

inline bool WriteBmp(const std::string& name, const Picture& p) { return Write(name, pic::Bmp(p.width, p.height, 24, p.pixels)); }

// An 8-bit grey mask, index = level, of the levels the function gives.
template <class Level>
inline bool WriteMask(const std::string& name, int w, int h, Level level)
{
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(static_cast<uint32_t>(std::clamp(level(x, y), 0, 255)));
    return Write(name, pic::Bmp(w, h, 8, pixels, staff::Greys()));
}

inline int Opaque(int, int) { return 255; }

// A disc filling a w x h box, soft at its rim.
inline auto Disc(int w, int h)
{
    return [w, h](int x, int y) {
        const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
        const double d = std::sqrt(dx * dx + dy * dy);
        return d <= 0.85 ? 255 : d >= 1.0 ? 0 : static_cast<int>((1.0 - d) / 0.15 * 255);
    };
}

// ---- what the frame shows ----------------------------------------------------------

// The backgrounds the frame profiles name; 50 is the credits' whole screen.
// 33, the fixtures screen's, has its boards (FixturesPictures.h).
constexpr int kBackgrounds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17, 18,
                                19, 20, 22, 23, 24, 25, 26, 29, 30, 31, 32, 34, 35, 36, 37, 38,
                                39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51};
constexpr int kBackgroundWidth = 650, kBackgroundHeight = 490;
constexpr int kBarThickness = 80;
constexpr int kRightBarWidth = 200;
constexpr int kFlagWidth = 250, kFlagHeight = 190;
// The manager menu's background, drawn from the screen's row 52: it carries
// the SAVE GAME and NEWS buttons at rest.
constexpr int kManagerMenuBackground = 48, kBackgroundTop = 52;
// The squad numbers' background carries a board under the 10 x 5 grid of
// numbers (at 307, 149 on the screen, 31 apart), mid-toned so that the
// taken numbers in black and the free ones in white both read.
constexpr int kSquadNumbersBackground = 10;
constexpr art::Box kNumberBoard{301, 143 - kBackgroundTop, 623, 310 - kBackgroundTop};
// The staff screen's background carries a light plate under each post's
// level bar and wage row (the name and stars in dark blue, the wage in dark
// green, which do not read on steel), its job-name band above left dark
// for the light name. The posts' slots on the screen, by job kind; the
// background reaches the screen's foot, under the groundsman's wage row.
constexpr int kStaffBackground = 43;
// LATEST TRANSFERS writes its lowest selector labels down to y 567, under the
// bottom bar's clear rows: its steel runs on down there.
constexpr int kLatestTransfersBackground = 22;
// LEAGUE PROGRESS places its graph of 24 clubs down to y 575, its matchdays
// marked under the bottom bar's clear rows.
constexpr int kLeagueGraphBackground = 37;
constexpr art::Box kStaffSlots[] = {
    {77, 147, 296, 204},  {77, 207, 296, 264},  {335, 148, 554, 204}, {335, 208, 554, 264},
    {129, 310, 295, 366}, {334, 310, 501, 374}, {129, 370, 295, 426}, {334, 370, 501, 434},
    {129, 430, 295, 486}, {334, 430, 501, 494}, {129, 489, 295, 545},
};
// A slot's plate in its own rows: from below the job-name band (2-15) to
// under the wage row (41-54).
constexpr int kStaffPlateTop = 18, kStaffPlateBottom = 57;

// The plate under a staff slot's bar and wage, on the background.
constexpr art::Box StaffPlate(const art::Box& slot)
{
    return {slot.left, slot.top + kStaffPlateTop - kBackgroundTop, slot.right,
            slot.top + kStaffPlateBottom - kBackgroundTop};
}

struct Named {
    const char* name;
    const char* label;
};
constexpr Named kRoundButtons[] = {
    {"graficos\\navegacion\\bot_salirmen", "Q"},     {"graficos\\navegacion\\bot_salir", "R"},
    {"graficos\\navegacion\\bot_salirwin", "W"},     {"graficos\\navegacion\\bot_ayuda", "?"},
    {"graficos\\navegacion\\bot_config", "C"},       {"graficos\\navegacion\\bot_partido", "O"},
    {"graficos\\navegacion\\bot_seguimiento", "F"},  {"graficos\\navegacion\\bot_entrenador", "T"},
    {"graficos\\navegacion\\bot_mercado", "M"},      {"graficos\\navegacion\\bot_finanzas", "$"},
};
constexpr Named kWideButtons[] = {{"graficos\\navegacion\\volver", "BACK"}, {"graficos\\navegacion\\seguir", "NEXT"}};
constexpr Named kCaptions[] = {
    {"Graficos\\ingles\\Navegacion\\textos\\trainer.flc", "TRAINER"},
    {"Graficos\\ingles\\Navegacion\\textos\\finance.flc", "FINANCES"},
    {"Graficos\\ingles\\Navegacion\\textos\\market.flc", "MARKET"},
    {"Graficos\\ingles\\Navegacion\\textos\\followup.flc", "FOLLOW-UP"},
};
constexpr Named kFlags[] = {
    {"graficos\\navegacion\\banderas\\espana.jpg", "SPAIN"},
    {"graficos\\navegacion\\banderas\\italia.jpg", "ITALY"},
    {"graficos\\navegacion\\banderas\\francia.jpg", "FRANCE"},
    {"graficos\\navegacion\\banderas\\alemania.jpg", "GERMANY"},
    {"graficos\\navegacion\\banderas\\inglaterra.jpg", "ENGLAND"},
    {"graficos\\navegacion\\banderas\\europa.jpg", "EUROPE"},
    {"graficos\\navegacion\\banderas\\mundo.jpg", "WORLD"},
};
constexpr int kCaptionWidth = 160, kCaptionHeight = 32, kCaptionFrames = 8;

// A caption that writes itself from the left, one eighth more a frame.
inline pic::Bytes CaptionFlc(const std::string& text)
{
    Picture full(kCaptionWidth, kCaptionHeight, 0);
    art::Title(full, {0, 0, kCaptionWidth, kCaptionHeight}, text, 0xFFFFFF, 20);
    std::vector<std::array<uint8_t, 3>> greys;
    for (int i = 0; i < 256; ++i)
        greys.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i)});
    std::vector<pic::Bytes> frames;
    for (int f = 0; f < kCaptionFrames; ++f) {
        const int shown = kCaptionWidth * (f + 1) / kCaptionFrames;
        pic::Bytes lines;
        for (int y = 0; y < kCaptionHeight; ++y) {
            lines.push_back(0); // packet count, not read
            for (int x = 0; x < kCaptionWidth; x += 100) {
                const int n = std::min(100, kCaptionWidth - x);
                lines.push_back(static_cast<uint8_t>(-n));
                for (int k = 0; k < n; ++k)
                    lines.push_back(x + k < shown && full.At(x + k, y) ? 255 : 0);
            }
        }
        std::vector<pic::Bytes> chunks;
        if (f == 0)
            chunks.push_back(flc::Colours(4, 0, greys));
        chunks.push_back(flc::Chunk(15, lines));
        frames.push_back(flc::Frame(chunks));
    }
    return flc::File(0xAF12, kCaptionWidth, kCaptionHeight, frames);
}

// A square button face at rest or lit.
inline Picture ButtonFace(int w, int h, const char* label, bool lit, int em)
{
    return art::PanelPicture(w, h, lit ? art::kButtonLit : art::kButtonRest, label, em);
}

// Whether background n carries more than its tint's steel (the manager
// menu's buttons, the squad numbers' board) or is taller.
// The news screen's background carries a light sheet under the article's
// black lines (the article's window at 327, 199 on the screen writes them
// from its row 60 on), the band of its white headline above left dark.
constexpr int kNewsBackground = 44;
constexpr art::Box kNewsSheet{331, 253 - kBackgroundTop, 650, 410 - kBackgroundTop};
constexpr art::Box kNewsDate{30, 164, 230, 178};  // the screen's box of NEWS' date
// The match report draws its scoreboard on its background: the goals, black,
// stand on two light tiles between the managers' bars (the goals' boxes at
// 279 and 315 across, 55 to 86 down in the picture).
constexpr int kMatchReportBackground = 18;
constexpr art::Box kScoreTiles[] = {{281, 58, 309, 84}, {317, 58, 345, 84}};

// The scorers' (and keepers') background carries strips under the title and
// the graph's GOALS the screen lays on it by overlay, and under the table's
// column heads, which it lays by overlay in light blue on a black strip of
// their own: a mid-toned ground brings them up near that blue (screen boxes).
constexpr int kScorersBackground = 45;
constexpr art::Box kScorersHeads[] = {{37, 96, 147, 111}, {120, 96, 230, 111}, {250, 96, 360, 111}};
constexpr bool BackgroundHasExtras(int n)
{
    return n == kManagerMenuBackground || n == kSquadNumbersBackground || n == kStaffBackground ||
           n == kLatestTransfersBackground || n == kNewsBackground || n == kMatchReportBackground ||
           n == kScorersBackground;
}

// How many rows background n has.
constexpr int BackgroundHeightOf(int n)
{
    return n == kStaffBackground || n == kLatestTransfersBackground || n == kLeagueGraphBackground
               ? 600 - kBackgroundTop
               : kBackgroundHeight;
}

// Light plates under the dark texts a screen writes on its background
// (screen boxes; the background starts at kBackgroundTop), each a little
// larger than its box; bright ones also carry mid-toned texts.
inline void PaintLightPlates(Picture& p, const std::vector<art::Box>& boxes, bool bright = false)
{
    for (art::Box b : boxes) {
        b = {b.left - 4, b.top - kBackgroundTop - 3, b.right + 4, b.bottom - kBackgroundTop + 3};
        art::Fill(p, b, bright ? 0xF8FAFC : 0xD8E0E8, bright ? 0xE0E6EC : 0xA8B4C0,
                  bright ? art::Texture::Plain : art::Texture::Steel);
        art::Bevel(p, b, 2);
    }
}

// The mid tone under the labels and titles the screens lay on their pictures
// in white by overlay. The blend doubles each channel under half brightness
// and whitens the rest, so a grey just under half in every channel gives the
// text its most contrast: 3.9:1 from the strip's top to its bottom as a
// 16-bit screen shows it (no tone passes 3.97).
inline constexpr uint32_t kOverlayStripTop = 0x7A7E86, kOverlayStripBottom = 0x767C84;
// One such strip (picture box): the slate's gradient and a shallow bevel.
inline void PaintOverlayStrip(Picture& p, const art::Box& b)
{
    art::Fill(p, b, kOverlayStripTop, kOverlayStripBottom, art::Texture::Plain);
    art::Bevel(p, b, 1, 20);
}
// Strips under a screen background's labels (screen boxes, as drawn).
inline void PaintOverlayStrips(Picture& p, const std::vector<art::Box>& boxes)
{
    for (const art::Box& b : boxes)
        PaintOverlayStrip(p, {b.left, b.top - kBackgroundTop, b.right, b.bottom - kBackgroundTop});
}

// A screen's background n: a steel panel, each a little different in tone.
// Screens whose art carries more draw it over this one; those with controls
// low on the screen take it taller, on under the bottom bar.
inline Picture SteelBackground(int n, int height = kBackgroundHeight)
{
    // Its light top stays dark enough for the light titles and names
    // written over it.
    const uint32_t tint = 0x1A2838 + static_cast<uint32_t>(n % 7) * 0x030204;
    Picture p(kBackgroundWidth, height, 0);
    art::Fill(p, {0, 0, p.width, p.height}, art::Shade(tint, 16), tint, art::Texture::Steel);
    if (n == kManagerMenuBackground) {
        icons::PaintMenuButtonsAtRest(p, kBackgroundTop);
        icons::PaintCounterWells(p, kBackgroundTop);
    }
    if (n == kSquadNumbersBackground)
        art::Panel(p, kNumberBoard, {0x8498B0, 0x647890, art::Texture::Steel, 0xFFFFFF});
    if (n == kNewsBackground) {
        art::Panel(p, kNewsSheet, {0xEEF2F6, 0xCCD6E2, art::Texture::Steel, 0x000000});
        // The date is a strip of its colour on black laid by overlay: on the
        // slate it comes out light on a dark bar, on the steel's near-black
        // it stays dark.
        PaintOverlayStrips(p, {kNewsDate});
    }
    if (n == kScorersBackground) {
        // The title's strip sits below the rows the frame's top bar fades
        // out over (the screen's 52 to 79).
        PaintOverlayStrips(p, {{110, 77, 182, 94}, {68, 315, 124, 332}, kScorersHeads[0], kScorersHeads[1],
                               kScorersHeads[2]});
        // Where the first two heads' strips meet the screen lays both, the
        // blend twice: a lighter tone there comes out as the dark blue the
        // strips give once, not black.
        art::Fill(p, {kScorersHeads[1].left, kScorersHeads[1].top - kBackgroundTop, kScorersHeads[0].right,
                      kScorersHeads[1].bottom - kBackgroundTop},
                  0x6EC0CB, 0x6EC0CB, art::Texture::Plain);
    }
    if (n == kMatchReportBackground)
        for (const art::Box& tile : kScoreTiles)
            art::Panel(p, tile, {0xE8ECF0, 0xB4BEC8, art::Texture::Plain, 0x000000});
    if (n == kStaffBackground)
        for (const art::Box& slot : kStaffSlots) {
            const art::Box plate = StaffPlate(slot);
            art::Fill(p, plate, 0xE4EAF0, 0xB8C4D0, art::Texture::Steel);
            art::Bevel(p, plate, 2);
        }
    return p;
}

inline bool WriteFrame()
{
    bool ok = true;
    // The screens' backgrounds: steel panels, each a little different in
    // tone, the credits' whole screen a ground at night.
    // A steel background is its tint's (seven of them, in two heights), or its
    // own where it carries more (the manager menu's, the squad numbers'): each
    // is painted and coded once.
    std::map<int, pic::Bytes> coded;
    for (int n : kBackgrounds) {
        char name[64];
        std::snprintf(name, sizeof name, "graficos\\fondos\\fondo%02u.jpg", static_cast<unsigned>(n));
        if (n == 50) {
            Picture ground(800, 600, 0);
            art::Ground(ground);
            ok = WriteJpeg(name, ground) && ok;
            continue;
        }
        const int kind = BackgroundHasExtras(n) ? -1 - n : n % 7 + 7 * (BackgroundHeightOf(n) != kBackgroundHeight);
        auto it = coded.find(kind);
        if (it == coded.end()) {
            const Picture p = SteelBackground(n, BackgroundHeightOf(n));
            it = coded.emplace(kind, pic::Jpeg(p.width, p.height, p.pixels)).first;
        }
        ok = Write(name, it->second) && ok;
    }
    // The bars: dark steel; the decorated ones carry the crowd of a stand.
    const auto bar = [](int w, int h, art::Texture t, uint32_t top, uint32_t bottom) {
        Picture p(w, h, 0);
        art::Fill(p, {0, 0, w, h}, top, bottom, t);
        art::Bevel(p, {0, 0, w, h}, 2);
        return p;
    };
    ok = WriteJpeg("Graficos\\Navegacion\\barra_down.jpg", bar(800, kBarThickness, art::Texture::Steel, 0x2A3848, 0x101820)) && ok;
    ok = WriteJpeg("Graficos\\Navegacion\\barra_der.jpg", bar(kRightBarWidth, 600, art::Texture::Steel, 0x2A3848, 0x101820)) && ok;
    ok = WriteJpeg("Graficos\\Navegacion\\barra_up.jpg", bar(800, kBarThickness, art::Texture::Steel, 0x101820, 0x2A3848)) && ok;
    ok = WriteJpeg("Graficos\\Navegacion\\Barra_decorada_der.jpg",
                   bar(kRightBarWidth, 600, art::Texture::Stands, 0x4A2C50, 0x1C1024)) && ok;
    ok = WriteJpeg("Graficos\\Navegacion\\Barra_decorada_up.jpg",
                   bar(800, kBarThickness, art::Texture::Stands, 0x1C1024, 0x4A2C50)) && ok;
    const int t = kBarThickness;
    // The bottom bar fades in over its last 30 rows: a background of the
    // usual height ends at row 22, where the bar's opaque part begins; a
    // taller one shows clear down to row 50, so that the panels such screens
    // place at their foot stay as light as drawn.
    ok = WriteMask("Graficos\\Navegacion\\barr_down_alpha.bmp", 800, t, [](int, int y) {
        constexpr int kClearTo = 50;
        return y < kClearTo ? 0 : (y - kClearTo + 1) * 255 / (kBarThickness - kClearTo);
    }) && ok;
    ok = WriteMask("Graficos\\Navegacion\\barra_der_alpha.bmp", kRightBarWidth, 600,
                   [](int x, int) { return x * 255 / (kRightBarWidth - 1); }) && ok;
    ok = WriteMask("Graficos\\Navegacion\\barra_up_alpha.bmp", 800, t,
                   [](int, int y) { return y < 52 ? 255 : (kBarThickness - 1 - y) * 255 / (kBarThickness - 53); }) && ok;

    for (const Named& b : kRoundButtons) {
        const std::string stem = b.name;
        ok = WriteBmp(stem + "_off.bmp", ButtonFace(28, 28, b.label, false, 16)) && ok;
        ok = WriteBmp(stem + "_on.bmp", ButtonFace(28, 28, b.label, true, 16)) && ok;
    }
    ok = WriteMask("graficos\\navegacion\\bot_bolabig_alpha.bmp", 28, 28, Disc(28, 28)) && ok;
    for (const Named& b : kWideButtons) {
        const std::string stem = b.name;
        ok = WriteBmp(stem + "_off.bmp", ButtonFace(46, 26, b.label, false, 12)) && ok;
        ok = WriteBmp(stem + "_on.bmp", ButtonFace(46, 26, b.label, true, 12)) && ok;
    }
    for (const Named& c : kCaptions)
        ok = Write(c.name, CaptionFlc(c.label)) && ok;
    for (size_t i = 0; i < std::size(kFlags); ++i)
        ok = WriteJpeg(kFlags[i].name, icons::BigFlag(kFlagWidth, kFlagHeight, static_cast<int>(i))) && ok;
    // The corner shows the flag's box whole and nothing else of the picture.
    ok = WriteMask("graficos\\navegacion\\banderas\\banderas_alpha.bmp", kFlagWidth, kFlagHeight, [](int x, int y) {
        const art::Box b = icons::kCornerFlag;
        return x >= b.left && x < b.right && y >= b.top && y < b.bottom ? 255 : 0;
    }) && ok;
    return ok;
}

// ---- the main menu -------------------------------------------------------------------

constexpr int kMarkSide = 69, kMarkFrames = 8;
constexpr int kModeWidth = 247, kModeHeight = 43;

// The entries' rectangles on the main menu, in the order the screen makes
// them, the game mode first; each later one lies over the one before.
struct MenuEntry {
    const char* picture;  // the lit face
    const char* label;
    int left, top, right, bottom;
};
constexpr MenuEntry kMenuEntries[] = {
    {"graficos\\ingles\\inicio\\tessaline.bmp", "NEW CAREER", 378, 467, 625, 510},
    {"graficos\\ingles\\inicio\\opciones_on.bmp", "OPTIONS", 688, 468, 793, 526},
    {"graficos\\ingles\\inicio\\creditos_on.bmp", "CREDITS", 652, 491, 756, 548},
    {"graficos\\ingles\\inicio\\cargar_on.bmp", "LOAD", 623, 513, 717, 567},
    {"graficos\\ingles\\inicio\\goles_on.bmp", "REPLAYS", 592, 533, 676, 583},
    {"graficos\\ingles\\inicio\\salir_on.bmp", "EXIT", 555, 552, 634, 596},
};
// An entry's plate: the band of its rectangle that no later entry covers
// (the game mode's left of its selection mark).
inline art::Box PlateOf(const MenuEntry& e)
{
    if (e.right - e.left == kModeWidth)
        return {e.left, e.top, e.left + 188, e.bottom};
    return {e.left, e.top, e.right, e.top + 19};
}

// The main menu's background carries every entry's face at rest, as the
// lit pictures show it lit over the same ground, so that each entry is seen
// before the mouse comes over it.
inline bool WriteMainMenu()
{
    Picture menu(800, 600, 0);
    art::Ground(menu);
    art::Title(menu, {150, 40, 650, 110}, "VALDORIA FOOTBALL", 0xFFFFFF, 44);
    for (const MenuEntry& e : kMenuEntries)
        art::Button(menu, PlateOf(e), e.label, false, 14);
    bool ok = WriteJpeg("graficos\\Demo\\fondomenu_demo.jpg", menu);
    for (const MenuEntry& e : kMenuEntries) {
        Picture lit(e.right - e.left, e.bottom - e.top, 0);
        for (int y = 0; y < lit.height; ++y)
            for (int x = 0; x < lit.width; ++x)
                lit.At(x, y) = menu.At(e.left + x, e.top + y);
        const art::Box plate = PlateOf(e);
        art::Button(lit, {plate.left - e.left, plate.top - e.top, plate.right - e.left, plate.bottom - e.top}, e.label,
                    true, 14);
        ok = WriteBmp(e.picture, lit) && ok;
    }
    ok = WriteMask("graficos\\ingles\\inicio\\tessaline_alpha.bmp", kModeWidth, kModeHeight, Opaque) && ok;
    // The selection mark: a ring whose bright arc goes round once.
    std::vector<std::vector<uint8_t>> frames, masks;
    const auto ring = Disc(kMarkSide, kMarkSide);
    for (int f = 0; f < kMarkFrames; ++f) {
        std::vector<uint8_t> frame, mask;
        for (int y = 0; y < kMarkSide; ++y)
            for (int x = 0; x < kMarkSide; ++x) {
                const double dx = x - kMarkSide / 2.0, dy = y - kMarkSide / 2.0;
                const double r = std::sqrt(dx * dx + dy * dy) / (kMarkSide / 2.0);
                const int sector = static_cast<int>((std::atan2(dy, dx) + std::numbers::pi) / (2 * std::numbers::pi) * kMarkFrames) % kMarkFrames;
                const bool onRing = r > 0.6;
                frame.push_back(static_cast<uint8_t>(sector == f ? 255 : 128));
                mask.push_back(static_cast<uint8_t>(onRing ? ring(x, y) : 0));
            }
        frames.push_back(frame);
        masks.push_back(mask);
    }
    std::vector<uint32_t> golds;
    for (uint32_t i = 0; i < 256; ++i)
        golds.push_back(i << 16 | (i * 3 / 4) << 8);
    ok = Write("graficos\\inicio\\selec.gif", pic::AnimatedGif(kMarkSide, kMarkSide, frames, golds, 8)) && ok;
    ok = Write("graficos\\inicio\\selec_alpha.gif", pic::AnimatedGif(kMarkSide, kMarkSide, masks, staff::Greys(), 8)) && ok;
    return ok;
}

// ---- the new game screen --------------------------------------------------------------

constexpr Named kCountryPictures[] = {
    {"graficos\\seleccioneuro\\espa_on.bmp", "SPAIN"},   {"graficos\\seleccioneuro\\ital_on.bmp", "ITALY"},
    {"graficos\\seleccioneuro\\ingla_on.bmp", "ENGLAND"}, {"graficos\\seleccioneuro\\alem_on.bmp", "GERMANY"},
    {"graficos\\seleccioneuro\\franc_on.bmp", "FRANCE"},
};
constexpr int kRowWidth = 289, kRowHeight = 17;

inline bool WriteNewGame()
{
    bool ok = WriteBmp("graficos\\mapamundi\\over.bmp", Panel(26, 36, 0xC0C040, 0x606020, "", 8));
    ok = WriteBmp("Graficos\\botones\\General\\bot03_off.bmp", ButtonFace(122, 34, "", false, 12)) && ok;
    ok = WriteBmp("Graficos\\botones\\General\\bot03_on.bmp", ButtonFace(122, 34, "", true, 12)) && ok;
    ok = WriteMask("Graficos\\botones\\General\\bot03_off_alpha.bmp", 122, 34, Opaque) && ok;
    ok = WriteMask("Graficos\\botones\\General\\bot03_on_alpha.bmp", 122, 34, Opaque) && ok;
    for (const Named& c : kCountryPictures)
        ok = WriteBmp(c.name, ButtonFace(86, 83, c.label, true, 12)) && ok;
    ok = WriteMask("graficos\\seleccioneuro\\espa_on_alpha.bmp", 86, 83, Disc(86, 83)) && ok;
    // The list's rows show at three quarters over the dark screen: light
    // enough at rest that the small dark blue numbers and clubs read 4.5:1.
    for (const char* part : {"up", "center", "down"}) {
        const std::string stem = std::string("graficos\\seleccioneuro\\linea_") + part;
        ok = WriteBmp(stem + "_off.bmp", Panel(kRowWidth, kRowHeight, 0xE4ECF4, 0xC4CCD8, "")) && ok;
        ok = WriteBmp(stem + "_on.bmp", Panel(kRowWidth, kRowHeight, 0xF0F0A0, 0xC0C060, "")) && ok;
    }
    ok = WriteMask("graficos\\seleccioneuro\\linea_up_alpha.bmp", kRowWidth, kRowHeight,
                   [](int, int y) { return y == 0 ? 128 : 255; }) && ok;
    ok = WriteMask("graficos\\seleccioneuro\\linea_down_alpha.bmp", kRowWidth, kRowHeight,
                   [](int, int y) { return y == kRowHeight - 1 ? 128 : 255; }) && ok;
    return ok;
}

inline bool WriteFramePictures()
{
    bool ok = true;
    for (const char* folder :
         {"graficos", "Graficos\\Navegacion", "graficos\\navegacion\\banderas", "graficos\\fondos", "graficos\\ingles",
          "Graficos\\ingles\\Navegacion", "Graficos\\ingles\\Navegacion\\textos", "graficos\\ingles\\inicio",
          "graficos\\inicio", "graficos\\Demo", "graficos\\mapamundi", "Graficos\\botones",
          "Graficos\\botones\\General", "graficos\\seleccioneuro"})
        ok = staff::MakeFolder(folder) && ok;
    ok = WriteFrame() && ok;
    ok = WriteMainMenu() && ok;
    return WriteNewGame() && ok;
}

} // namespace world::frame
