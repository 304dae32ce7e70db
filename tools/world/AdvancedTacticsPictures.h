#pragma once
// The pictures and help pages of the advanced tactics screen: its
// background with the pitch, the twenty zone highlights and their corner
// marks, the six mode buttons with their hover ring, the row arrows, the
// ball, the name tick, the slot tabs, the value lines of the info bar and
// the player strip, and the big markers (arrow and ball) of the pitch.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/world/FramePictures.h"
#include "tools/world/GameArt.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/TeamScreenPictures.h"
#include "tools/world/WidgetPictures.h"

namespace world {

namespace advanced {

using team::Corners;

// The zones as the screen lays them out on its 428 x 260 pitch.
struct ZoneBox {
    int x, y, w, h;
};
inline constexpr ZoneBox kZones[20] = {
    {0, 0, 105, 64},    {105, 0, 104, 64},  {211, 0, 104, 64},   {318, 0, 105, 64},   {0, 66, 52, 60},
    {52, 66, 77, 60},   {130, 66, 78, 60},  {210, 66, 78, 60},   {290, 66, 77, 60},   {368, 66, 52, 60},
    {0, 127, 52, 61},   {52, 127, 77, 61},  {130, 127, 78, 61},  {210, 127, 78, 61},  {290, 127, 77, 61},
    {368, 127, 52, 61}, {0, 190, 105, 64},  {105, 190, 104, 64}, {211, 190, 104, 64}, {318, 190, 105, 64},
};
inline constexpr int kPitchW = 428, kPitchH = 260;
// Where the pitch lies on the background (the screen's pitch at 202,172,
// the background drawn from y 52).
inline constexpr int kPitchLeft = 202, kPitchTop = 120;
// The rows' card (screen y 159) and the tick box (screen 100,455).
inline constexpr int kRowsTop = 107;
inline constexpr int kTickLeft = 100, kTickTop = 403;
// The tactic slots' tabs, stepping down to the screen's foot (screen
// places); the screen dims the tabs of the slots not in use, so their black
// names need a light plate under them.
inline constexpr int kSlotW = 145, kSlotH = 19;
inline constexpr std::pair<int, int> kSlotPlaces[4] = {{51, 495}, {39, 515}, {23, 535}, {0, 555}};

inline bool WriteGreys(const std::string& name, int w, int h, const std::vector<uint32_t>& levels)
{
    return team::Write(name, pic::Bmp(w, h, 8, levels, team::Greys()));
}

// A shape of the given colour on black, and its mask.
inline bool WriteShape(const std::string& stem, const std::string& maskName, int w, int h, widgets::Shape shape,
                       uint32_t light, uint32_t dark, bool flip = false)
{
    std::vector<uint32_t> px(static_cast<size_t>(w * h), 0), mask(static_cast<size_t>(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = flip ? w - 1 - x : x;
            if (!widgets::Inside(shape, sx, y, w, h))
                continue;
            px[static_cast<size_t>(y * w + x)] = team::Mix(light, dark, y, std::max(h - 1, 1));
            mask[static_cast<size_t>(y * w + x)] = 255;
        }
    bool ok = team::Write(stem, pic::Bmp(w, h, 24, px));
    if (!maskName.empty())
        ok = WriteGreys(maskName, w, h, mask) && ok;
    return ok;
}

// The screen's background: the frame's steel with the pitch at its place,
// down to the screen's foot under the lowest slot's tab.
inline frame::Picture Background()
{
    frame::Picture p(frame::kBackgroundWidth, 600 - frame::kBackgroundTop, 0);
    art::Fill(p, {0, 0, p.width, p.height}, art::Shade(0x1E2C3C, 40), 0x1E2C3C, art::Texture::Steel);
    std::vector<uint32_t> grass(static_cast<size_t>(kPitchW * kPitchH));
    team::DrawPitch(grass, kPitchW, 0, 0, kPitchW, kPitchH);
    for (int y = 0; y < kPitchH; ++y)
        for (int x = 0; x < kPitchW; ++x)
            p.At(kPitchLeft + x, kPitchTop + y) = grass[static_cast<size_t>(y * kPitchW + x)];
    // A light card behind the starters' rows (their numbers and names are
    // dark) and the empty box of the "Show names" tick.
    const std::vector<uint32_t> card = team::Panel(188, 282, 0xE8EDF1, 0xC9D3DA, 0x546E7A);
    for (int y = 0; y < 282; ++y)
        for (int x = 0; x < 188; ++x)
            p.At(x, kRowsTop + y) = card[static_cast<size_t>(y * 188 + x)];
    for (int y = kTickTop; y < kTickTop + 19; ++y)
        for (int x = kTickLeft; x < kTickLeft + 19; ++x)
            if (x == kTickLeft || y == kTickTop || x == kTickLeft + 18 || y == kTickTop + 18)
                p.At(x, y) = 0xCFD8DC;
    const std::vector<uint32_t> tab = team::Panel(kSlotW, kSlotH, 0xDCE3E8, 0xB8C4CC, 0x546E7A);
    for (const auto& [left, top] : kSlotPlaces)
        for (int y = 0; y < kSlotH; ++y)
            for (int x = 0; x < kSlotW; ++x)
                if (!team::OutsideCorner(x, y, kSlotW, kSlotH, Corners::All, std::min(6, kSlotH / 2)))
                    p.At(left + x, top - frame::kBackgroundTop + y) = tab[static_cast<size_t>(y * kSlotW + x)];
    // A dark frame around the pitch.
    for (int y = kPitchTop - 3; y < kPitchTop + kPitchH + 3; ++y)
        for (int x = kPitchLeft - 3; x < kPitchLeft + kPitchW + 3; ++x)
            if (x < kPitchLeft || y < kPitchTop || x >= kPitchLeft + kPitchW || y >= kPitchTop + kPitchH)
                p.At(x, y) = 0x0C141C;
    return p;
}

// A zone's highlight: pale yellow, lighter at its edge.
inline bool WriteZone(int n)
{
    const ZoneBox& z = kZones[n];
    std::vector<uint32_t> px(static_cast<size_t>(z.w * z.h));
    for (int y = 0; y < z.h; ++y)
        for (int x = 0; x < z.w; ++x) {
            const bool edge = x < 2 || y < 2 || x >= z.w - 2 || y >= z.h - 2;
            px[static_cast<size_t>(y * z.w + x)] = edge ? 0xFFFDE7u : 0xFFEE58u;
        }
    char name[64];
    std::snprintf(name, sizeof name, "graficos\\tacticas_avanzadas\\camp%02d.bmp", n + 1);
    return team::Write(name, pic::Bmp(z.w, z.h, 24, px));
}

// Corner k (1 top left, 2 top right, 3 bottom left, 4 bottom right): a
// white L that serves as its own mask.
inline bool WriteCorner(int k)
{
    const int s = 10, t = 3;
    std::vector<uint32_t> px(static_cast<size_t>(s * s), 0);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const int cx = (k == 2 || k == 4) ? s - 1 - x : x;
            const int cy = (k == 3 || k == 4) ? s - 1 - y : y;
            if (cx < t || cy < t)
                px[static_cast<size_t>(y * s + x)] = 255;
        }
    char name[64];
    std::snprintf(name, sizeof name, "graficos\\tacticas_avanzadas\\esquina_%d.bmp", k);
    return WriteGreys(name, s, s, px);
}

// A mode button's face: a round steel plate (lit in gold) with its sign.
inline bool WriteModeButton(int n, widgets::Shape sign)
{
    const int w = 32, h = 35;
    const std::string stem = "graficos\\tacticas_avanzadas\\botsign" + std::to_string(n);
    bool ok = true;
    for (bool lit : {false, true}) {
        std::vector<uint32_t> px = lit ? team::Panel(w, h, 0xFFE082, 0xC79100, 0xFFF8E1)
                                       : team::Panel(w, h, 0x4A6078, 0x1C2A38, 0x90A4AE);
        const int inset = 8;
        for (int y = inset; y < h - inset; ++y)
            for (int x = inset; x < w - inset; ++x)
                if (widgets::Inside(sign, x - inset, y - inset, w - 2 * inset, h - 2 * inset))
                    px[static_cast<size_t>(y * w + x)] = lit ? 0x3E2723u : 0xECEFF1u;
        ok = team::Write(stem + (lit ? "_on.bmp" : "_off.bmp"), pic::Bmp(w, h, 24, px)) && ok;
    }
    return team::WriteFaceMask(stem + "_alpha.bmp", w, h, Corners::All) && ok;
}

// The hover ring over a mode button.
inline bool WriteHoverRing()
{
    const int w = 36, h = 40;
    std::vector<uint32_t> px(static_cast<size_t>(w * h), 0x90CAF9), mask(static_cast<size_t>(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int d = std::min({x, y, w - 1 - x, h - 1 - y});
            mask[static_cast<size_t>(y * w + x)] = d < 3 ? static_cast<uint32_t>(220 - d * 60) : 0u;
        }
    const std::string stem = "graficos\\tacticas_avanzadas\\botsign_mouse";
    return team::Write(stem + ".bmp", pic::Bmp(w, h, 24, px)) && WriteGreys(stem + "_alpha.bmp", w, h, mask);
}

// The big markers of the pitch: an arrow where the player attacks, a ball
// where he defends; "off" in the team's colours, "on" in deep amber. Each
// carries the player's number in small white digits: all their tones stay
// deep.
inline bool WriteMarkers()
{
    const std::string at = "Graficos\\botones\\Flechas2\\";
    const int w = 29, h = 30;
    bool ok = WriteShape(at + "flecha_gran_off.bmp", at + "flecha_gran_alpha.bmp", w, h, widgets::Shape::Right, 0xEF5350,
                         0x8E1B1B);
    ok = WriteShape(at + "flecha_gran_on.bmp", "", w, h, widgets::Shape::Right, 0xC8640C, 0x6A2800) && ok;
    ok = team::Write(at + "bola_gran2_off.bmp", pic::Bmp(w, h, 24, team::Ball(w, h, 0x3470C0, 0x0A2A6A))) && ok;
    ok = team::Write(at + "bola_gran2_on.bmp", pic::Bmp(w, h, 24, team::Ball(w, h, 0xB85A00, 0x6A2A00))) && ok;
    return team::WriteShapeMask(at + "bola_gran_alpha.bmp", w, h, widgets::Shape::Disc) && ok;
}

inline const char* const kHelpPages[][2] = {
    {"ayuda\\tacticas_avanzadas.htm",
     "<html><body>\n<h1>Advanced tactics</h1>\n<p>The pitch is split into twenty zones. Click a zone, then drag each "
     "player's arrow to where he stands when your team attacks with the ball there, and his ball to where he "
     "stands when it defends. Click the zone again to leave it; with no zone chosen a drag moves the player's "
     "whole shape.</p>\n<ul><li>GENERAL, ATTACK and DEFEND choose the markers shown</li><li>A right click on another "
     "zone copies the chosen zone's positions to it</li><li>FOLLOW-UP BY BALL: move the ball and watch the team follow"
     "</li><li>FOLLOW-UP BY POSITION: click a chain of neighbouring zones to see each player's path</li><li>TACTICAL "
     "SIMULATION plays one of seven moves</li></ul>\n<p>The arrow beside a name opens the player's figures and his "
     "role.</p>\n</body></html>\n"},
    {"ayuda\\tacticas_avanzadas.competicion.virtual.htm",
     "<html><body>\n<h1>Advanced tactics in the virtual competition</h1>\n<p>Choose a zone and drag the arrows "
     "(attack) and balls (defence) to set where your players stand for it. The follow-up buttons and the "
     "simulation show the tactic at work.</p>\n</body></html>\n"},
};

} // namespace advanced

inline bool WriteAdvancedTacticsPictures()
{
    using namespace advanced;
    bool ok = true;
    for (const char* folder : {"graficos", "graficos\\fondos", "graficos\\tacticas_avanzadas", "Graficos\\botones",
                               "Graficos\\botones\\Flechas2", "ayuda"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;
    const std::string dir = "graficos\\tacticas_avanzadas\\";
    ok = frame::WriteJpeg("graficos\\fondos\\fondo04.jpg", Background()) && ok;
    for (int n = 0; n < 20; ++n)
        ok = WriteZone(n) && ok;
    for (int k = 1; k <= 4; ++k)
        ok = WriteCorner(k) && ok;
    const widgets::Shape signs[6] = {widgets::Shape::Box,  widgets::Shape::Right, widgets::Shape::Disc,
                                     widgets::Shape::Star, widgets::Shape::Cross, widgets::Shape::Up};
    for (int n = 1; n <= 6; ++n)
        ok = WriteModeButton(n, signs[n - 1]) && ok;
    ok = WriteHoverRing() && ok;
    ok = WriteShape(dir + "botfle_on.bmp", dir + "botfle_on_alpha.bmp", 28, 16, widgets::Shape::Right, 0xFFD54F,
                    0xC77800) && ok;
    ok = WriteShape(dir + "flechaizq.bmp", dir + "flechaizq_alpha.bmp", 22, 14, widgets::Shape::Right, 0xFFFFFF,
                    0xB0BEC5, true) && ok;
    ok = team::Write(dir + "BALON.bmp", pic::Bmp(15, 14, 24, team::Ball(15, 14, 0xFFFFFF, 0x263238))) && ok;
    ok = team::WriteShapeMask(dir + "BALON_alpha.bmp", 15, 14, widgets::Shape::Disc) && ok;
    ok = WriteShape(dir + "crunom.bmp", dir + "crunom_alpha.bmp", 19, 19, widgets::Shape::Cross, 0xC8E6C9, 0x2E7D32) && ok;
    for (int s = 1; s <= 4; ++s) {
        const std::string stem = dir + "bon" + std::to_string(s);
        ok = team::WriteFace(stem + ".bmp", 145, 19, 0xFFE082, 0xC79100, 0xFFF8E1) && ok;
        ok = team::WriteFaceMask(stem + "_alpha.bmp", 145, 19, Corners::All) && ok;
    }
    // The value rows under the header bars: the info bar's and the strip's.
    for (const auto& [stem, w] : {std::pair{std::string("linea"), 378}, std::pair{std::string("linea2"), 568}}) {
        ok = team::WriteFace(dir + stem + ".bmp", w, 17, 0xF5F5F5, 0xDADFE3, 0x78909C) && ok;
        ok = team::WriteFaceMask(dir + stem + "_alpha.bmp", w, 17, Corners::Bottom) && ok;
    }
    ok = WriteMarkers() && ok;
    for (const auto& page : kHelpPages) {
        const std::string text = page[1];
        ok = team::Write(page[0], pic::Bytes(text.begin(), text.end())) && ok;
    }
    return ok;
}

} // namespace world
