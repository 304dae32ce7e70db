#pragma once
// The tactic pitch's pictures: the pitch the tactics and opponent screens'
// backgrounds carry under the markers, and the markers themselves, a ball
// where a player defends and an arrow where he attacks, each wide enough
// for a squad number written over it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/world/FramePictures.h"
#include "tools/world/Sketch.h"
#include "tools/world/TeamScreenPictures.h"

namespace world::tacticpitch {

using frame::Picture;
using sketch::Canvas;
using sketch::Circle;
using sketch::Polygon;

inline constexpr int kPitchWidth = 271, kPitchHeight = 171;
inline constexpr int kMarkerWidth = 20, kMarkerHeight = 21;

// A marker's colours: its face lit from above and its rim.
struct MarkerColours {
    uint32_t top, bottom, rim;
};
inline constexpr MarkerColours kEdited{0x4A8CF0, 0x143C9C, 0xE8F0FF};
// The lit marker's amber is deep enough for the white squad number in the
// small font (4.5:1 from its top tone down).
inline constexpr MarkerColours kChosen{0xB05A0C, 0x703004, 0xFFF4C0};
inline constexpr MarkerColours kOther{0xE85848, 0x901C14, 0xFFE0DC};

// The screens that show the pitch: their background and the pitch's place
// on the screen.
struct PitchScreen {
    int background;
    int left, top;
    std::span<const art::Box> plates;  // light, under dark texts (screen boxes)
};
inline constexpr int kTacticsBackground = 6;
// The opponent's report's TEAM RATING stars, its manager's and its scout's
// dark captions and names; the scout's runs on under his level's fifth star
// (its band ends at x 606, the fifth star at 594).
inline constexpr art::Box kOpponentPlates[] = {
    {474, 151, 534, 162}, {484, 116, 596, 128}, {493, 172, 539, 184}, {512, 340, 567, 352}, {458, 359, 600, 371}};
inline constexpr PitchScreen kPitchScreens[] = {{kTacticsBackground, 74, 356, {}}, {8, 75, 355, kOpponentPlates}};

inline sketch::Shape Ball() { return Circle(10, 10.5, 9.3); }

// The arrow: a shaft as tall as a number, then a head to the right edge.
inline sketch::Shape Arrow()
{
    return Polygon({{0.6, 4.5}, {11, 4.5}, {11, 0.6}, {19.6, 10.5}, {11, 20.4}, {11, 16.5}, {0.6, 16.5}});
}

inline Picture Marker(const sketch::Shape& shape, const MarkerColours& c)
{
    Picture p(kMarkerWidth, kMarkerHeight, 0);
    Canvas canvas(p, {0, 0, kMarkerWidth, kMarkerHeight}, kMarkerWidth, kMarkerHeight);
    canvas.Fill(shape, c.top, c.bottom, 1, 20);
    canvas.Fill(Circle(7, 6, 3), 0xFFFFFF, 60);
    canvas.Outline(shape, c.rim, 1.0);
    return p;
}

inline bool WriteMarkerMask(const std::string& name, const sketch::Shape& shape)
{
    const std::vector<uint8_t> level =
        sketch::Coverage(kMarkerWidth, kMarkerHeight, {0, 0, kMarkerWidth, kMarkerHeight}, kMarkerWidth, kMarkerHeight, shape);
    return frame::WriteMask(name, kMarkerWidth, kMarkerHeight,
                            [&](int x, int y) { return static_cast<int>(level[static_cast<size_t>(y * kMarkerWidth + x)]); });
}

// A screen's background: its steel, and the pitch in a dark frame where
// the widget stands (the frame shows the background from screen y 52); the
// tactics screen's also carries its text buttons' resting faces.
inline Picture PitchBackground(const PitchScreen& s)
{
    // The last tactic slot ends at y 560, below the usual background's foot.
    const bool tactics = s.background == kTacticsBackground;
    Picture p = frame::SteelBackground(s.background, tactics ? 600 - frame::kBackgroundTop : frame::kBackgroundHeight);
    std::vector<uint32_t> grass(static_cast<size_t>(kPitchWidth * kPitchHeight));
    team::DrawPitch(grass, kPitchWidth, 0, 0, kPitchWidth, kPitchHeight);
    const int left = s.left, top = s.top - frame::kBackgroundTop;
    for (int y = -3; y < kPitchHeight + 3; ++y)
        for (int x = -3; x < kPitchWidth + 3; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < kPitchWidth && y < kPitchHeight;
            p.At(left + x, top + y) = inside ? grass[static_cast<size_t>(y * kPitchWidth + x)] : 0x0C141C;
        }
    if (tactics)
        for (const team::Boton& b : team::kBotones)
            team::PaintBotonAtRest(p.pixels, p.width, frame::kBackgroundTop, b);
    frame::PaintLightPlates(p, {s.plates.begin(), s.plates.end()});
    return p;
}

} // namespace world::tacticpitch

namespace world {

inline bool WriteTacticPitchPictures()
{
    using namespace tacticpitch;
    bool ok = true;
    for (const char* folder : {"graficos", "graficos\\fondos", "Graficos\\botones", "Graficos\\botones\\Flechas2"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;
    const std::string at = "Graficos\\botones\\Flechas2\\";
    ok = frame::WriteBmp(at + "flecha_med_on.bmp", Marker(Arrow(), kChosen)) && ok;
    ok = frame::WriteBmp(at + "flecha_med_off.bmp", Marker(Arrow(), kEdited)) && ok;
    ok = WriteMarkerMask(at + "flecha_med_alpha.bmp", Arrow()) && ok;
    ok = frame::WriteBmp(at + "bola_med2_on.bmp", Marker(Ball(), kChosen)) && ok;
    ok = frame::WriteBmp(at + "bola_med2_off.bmp", Marker(Ball(), kEdited)) && ok;
    ok = frame::WriteBmp(at + "bola_med1_off.bmp", Marker(Ball(), kOther)) && ok;
    ok = WriteMarkerMask(at + "bola_med_alpha.bmp", Ball()) && ok;
    for (const PitchScreen& s : kPitchScreens) {
        char name[64];
        std::snprintf(name, sizeof name, "graficos\\fondos\\fondo%02d.jpg", s.background);
        ok = frame::WriteJpeg(name, PitchBackground(s)) && ok;
    }
    return ok;
}

} // namespace world
