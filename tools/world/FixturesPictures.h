#pragma once
// The fixtures screen's pictures: the month arrows, the calendar sheets of
// the upcoming matches, the MATCH DATE dialog's background, the pending-draw
// picture, every competition's small calendar picture, and the help page.
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/FileSystem.h"
#include "tools/world/FramePictures.h"
#include "tools/world/GameArt.h"
#include "tools/world/IconPictures.h"
#include "tools/world/WidgetPictures.h"

namespace world::fixtures {

using frame::Picture;

constexpr int kArrowWidth = 27, kArrowHeight = 19;
constexpr int kSheetWidth = 71, kSheetHeight = 31;
constexpr int kCalendarWidth = 29, kCalendarHeight = 33;
constexpr int kPendingSize = 31;

// A competition's calendar picture: the stem of its file and its colour.
struct CalendarPicture {
    const char* stem;
    uint32_t colour;
};
inline constexpr CalendarPicture kCalendarPictures[] = {
    {"charity", 0x2050A0},          {"cocacola", 0xB02020},
    {"copa alemana", 0x303030},     {"copa_francia", 0x1840A0},
    {"copa_italia", 0x208040},      {"coparey", 0xA02030},
    {"escudetto", 0x1C7A3C},        {"facup", 0x2040B0},
    {"intercontinental", 0x806020}, {"league", 0x5A1E7A},
    {"liga alemana", 0x404040},     {"liga", 0xB03010},
    {"liga_francia", 0x1A3A8A},     {"ligacampeones", 0x102050},
    {"pretemporada", 0x8A6A10},     {"super_copa spana", 0xA04010},
    {"supercopa alemana", 0x505050}, {"supercopa_europa", 0x183870},
    {"supercopa_francia", 0x2050A0}, {"supercopa_italia", 0x2A7040},
    {"uefa", 0x3060A0},             {"virtual", 0x606080},
};

inline constexpr const char* kHelpPage =
    "<html><body>\n<h1>Fixtures</h1>\n<p>Two months of your club's matches: every match day is filled in the "
    "colours of its competition, and the legend below names them. Rest the pointer on a day to read the match, "
    "its result, the competition and the round; click it for the match's details.</p>\n<p>The arrows move "
    "the months within the season. Below, today's match and the next four.</p>\n</body></html>\n";

// Opaque inside a box with corners rounded by r.
inline int Rounded(int x, int y, int w, int h, int r)
{
    const int cx = x < r ? r : x >= w - r ? w - r - 1 : x, cy = y < r ? r : y >= h - r ? h - r - 1 : y;
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r ? 255 : 0;
}

// An arrow plate pointing left (-1) or right (1).
inline Picture Arrow(int direction, uint32_t top, uint32_t bottom)
{
    Picture p(kArrowWidth, kArrowHeight, 0);
    art::Fill(p, {0, 0, kArrowWidth, kArrowHeight}, top, bottom, art::Texture::Steel);
    art::Bevel(p, {0, 0, kArrowWidth, kArrowHeight}, 2);
    const int mid = kArrowHeight / 2;
    for (int y = 3; y < kArrowHeight - 3; ++y) {
        const int reach = 10 - std::abs(y - mid) * 10 / (mid - 2);
        for (int k = 0; k <= reach; ++k) {
            const int x = direction < 0 ? kArrowWidth - 9 - k : 8 + k;
            p.At(x, y) = 0xF4F8FC;
        }
    }
    return p;
}

// A calendar sheet: a coloured band with two rings over a ruled page, and
// a cup on the page.
inline Picture CalendarSheet(uint32_t colour)
{
    Picture p(kCalendarWidth, kCalendarHeight, 0xF4F0E4);
    art::Fill(p, {0, 0, kCalendarWidth, 10}, frame::Mix(colour, 0xFFFFFF, 1, 4), colour, art::Texture::Plain);
    for (int y = 14; y < kCalendarHeight - 2; y += 4)
        for (int x = 3; x < kCalendarWidth - 3; ++x)
            p.At(x, y) = 0xD8D0C0;
    for (int ring : {7, kCalendarWidth - 8})
        for (int y = 1; y < 6; ++y)
            p.At(ring, y) = 0x404040;
    icons::Cup(p, {6, 13, kCalendarWidth - 6, kCalendarHeight - 3});
    art::Bevel(p, {0, 0, kCalendarWidth, kCalendarHeight}, 1, 40);
    return p;
}

// The sheet of a date box: a dark band for the weekday over the day's page,
// whose deeper tone carries the competitions' light month names.
inline Picture DateSheet(uint32_t colour)
{
    Picture p(kSheetWidth, kSheetHeight, 0);
    art::Fill(p, {0, 0, kSheetWidth, kSheetHeight / 2}, frame::Mix(colour, 0x000000, 1, 3), colour,
              art::Texture::Steel);
    art::Fill(p, {0, kSheetHeight / 2, kSheetWidth, kSheetHeight}, frame::Mix(colour, 0x000000, 1, 3),
              frame::Mix(colour, 0x000000, 2, 3), art::Texture::Plain);
    for (int x = 0; x < kSheetWidth; ++x)
        p.At(x, kSheetHeight / 2) = frame::Mix(colour, 0xFFFFFF, 1, 2);
    art::Bevel(p, {0, 0, kSheetWidth, kSheetHeight}, 1);
    return p;
}

// The opponent still in the drum: a ball with a question mark.
inline Picture PendingDraw()
{
    Picture p(kPendingSize, kPendingSize, 0);
    for (int y = 0; y < kPendingSize; ++y)
        for (int x = 0; x < kPendingSize; ++x) {
            const double d = std::hypot(x - 15.0, y - 15.0);
            if (d <= 14.0)
                p.At(x, y) = frame::Mix(0xF8F8F8, 0x8898A8, static_cast<int>(d), 14);
        }
    // A question mark in 3 x 5 cells of 3 pixels.
    constexpr const char* kMark = "111001011000010";
    for (int cell = 0; cell < 15; ++cell)
        if (kMark[cell] == '1')
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx)
                    p.At(11 + cell % 3 * 3 + dx, 8 + cell / 3 * 3 + dy) = 0x203040;
    return p;
}

// MATCH DATE's background: a steel plate with two lighter strips where the
// teams and the competition go.
inline Picture DialogBackground()
{
    constexpr int w = 509, h = 157;
    Picture p = art::PanelPicture(w, h, art::kSteelPanel);
    art::Fill(p, {70, 20, 435, 52}, 0xE4ECF4, 0xB8C8D8, art::Texture::Plain);
    art::Fill(p, {70, 58, 435, 101}, 0xE4ECF4, 0xB8C8D8, art::Texture::Plain);
    art::Bevel(p, {70, 20, 435, 52}, 1);
    art::Bevel(p, {70, 58, 435, 101}, 1);
    return p;
}

// The fixtures screen's background (drawn 52 pixels down the screen): the
// frame's steel with a paper board under the months and the legend, and
// light strips where today's match and the next four are written. The
// fourth of those ends at y 562: the picture runs on under the bottom bar,
// which shows what lies under it clear down to y 570.
inline Picture FixturesBackground()
{
    constexpr int top = 52, w = frame::kBackgroundWidth, h = 600 - top;
    const uint32_t tint = 0x1A2838 + 33 % 7 * 0x030204u;
    Picture p(w, h, 0);
    art::Fill(p, {0, 0, w, h}, art::Shade(tint, 40), tint, art::Texture::Steel);
    auto board = [&p](art::Box b, uint32_t upper, uint32_t lower) {
        art::Fill(p, b, upper, lower, art::Texture::Plain);
        art::Bevel(p, b, 2);
    };
    board({70, 90 - top, 545, 272 - top}, 0xF2EEE2, 0xD8D2C0);
    for (int panel : {95, 335})
        board({panel, 126 - top, panel + 180, 228 - top}, 0xFFFFFF, 0xECE8DC);
    board({128, 286 - top, 474, 312 - top}, 0xE4ECF4, 0xB8C8D8);
    board({128, 322 - top, 474, 364 - top}, 0xE4ECF4, 0xB8C8D8);
    for (int i = 0; i < 4; ++i) {
        const int y = 404 + 41 * i - top;
        board({108, y - 2, 446, y + 35}, 0xE4ECF4, 0xB8C8D8);
    }
    // Under the TODAY and NEXT captions, laid upright by overlay.
    frame::PaintOverlayStrips(p, {{25, 287, 50, 362}, {25, 402, 50, 563}});
    return p;
}

} // namespace world::fixtures

namespace world {

inline bool WriteFixturesPictures()
{
    using namespace fixtures;
    bool ok = true;
    for (const char* folder : {"graficos", "graficos\\fondos", "graficos\\calendario", "graficos\\calendario\\selec_fecha", "Graficos\\copas",
                               "Graficos\\copas\\calendario", "Graficos\\copas\\calendario\\normales",
                               "Graficos\\copas\\calendario\\mini", "ayuda"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;
    const std::string at = "graficos\\calendario\\";
    for (int a = 0; a < 2; ++a) {
        const std::string stem = at + (a == 0 ? "fle_cal01" : "fle_cal02");
        const int direction = a == 0 ? -1 : 1;
        ok = frame::WriteBmp(stem + "_on.bmp", Arrow(direction, 0x3A6AA8, 0x0E2448)) && ok;
        ok = frame::WriteBmp(stem + "_mouse.bmp", Arrow(direction, 0x78B4F0, 0x2C5C94)) && ok;
        ok = frame::WriteBmp(stem + "_off.bmp", Arrow(direction, 0x8890A0, 0x505868)) && ok;
        ok = frame::WriteMask(stem + "_alpha.bmp", kArrowWidth, kArrowHeight,
                              [](int x, int y) { return Rounded(x, y, kArrowWidth, kArrowHeight, 4); }) &&
             ok;
    }
    // 3 a league, 2 a Spanish competition, 1 any other.
    ok = frame::WriteBmp(at + "cuadro_fecha1.bmp", DateSheet(0x1E5A3C)) && ok;
    ok = frame::WriteBmp(at + "cuadro_fecha2.bmp", DateSheet(0x7A1E24)) && ok;
    ok = frame::WriteBmp(at + "cuadro_fecha3.bmp", DateSheet(0x1E3462)) && ok;
    ok = frame::WriteJpeg(at + "selec_fecha\\sel_fecha.jpg", DialogBackground()) && ok;
    ok = frame::WriteJpeg("graficos\\fondos\\fondo33.jpg", FixturesBackground()) && ok;

    const std::string pending = "Graficos\\copas\\calendario\\normales\\sorteo calendario";
    ok = frame::WriteBmp(pending + ".bmp", PendingDraw()) && ok;
    ok = frame::WriteMask(pending + "_alpha.bmp", kPendingSize, kPendingSize, frame::Disc(kPendingSize, kPendingSize)) &&
         ok;
    for (const CalendarPicture& c : kCalendarPictures) {
        const std::string stem = std::string("Graficos\\copas\\calendario\\mini\\") + c.stem + " calendario";
        ok = frame::WriteBmp(stem + ".bmp", CalendarSheet(c.colour)) && ok;
        ok = frame::WriteMask(stem + "_alpha.bmp", kCalendarWidth, kCalendarHeight,
                              [](int x, int y) { return Rounded(x, y, kCalendarWidth, kCalendarHeight, 3); }) &&
             ok;
    }
    const std::string help = kHelpPage;
    ok = frame::Write("ayuda\\calendario.htm", pic::Bytes(help.begin(), help.end())) && ok;
    return ok;
}

} // namespace world
