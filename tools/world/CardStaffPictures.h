#pragma once
// The pictures of the player card's staff pages: the training page's day
// lines, semicircle and session rings, the physiotherapist page's background,
// injury marks and group buttons, the tactics page's pitch, statistics bars,
// underline and role arrow, and the personal info page's background.
#include <cstdint>
#include <string>

#include "tools/world/FramePictures.h"
#include "tools/world/GameArt.h"
#include "tools/world/PlayerCardPictures.h"
#include "tools/world/StaffPictures.h"

namespace world::cardstaff {

using frame::Mix;
using frame::Picture;

// The card's page area is 634 x 198 at (6, 352); its pictures stop short of
// the frame's QUIT (from y 549) and EXIT TO WINDOWS (from x 634) buttons.
inline constexpr int kPageWidth = 628, kPageHeight = 197;
inline constexpr int kDayLineWidth = 250, kDayLineHeight = 13;
inline constexpr int kSessionSize = 65, kSessionStep = 69;
inline constexpr int kGroupButtonWidth = 94, kGroupButtonHeight = 18;
inline constexpr int kStatsBarWidth = 222, kStatsBarHeight = 13;
inline constexpr int kInjuryMarkWidth = 16, kInjuryMarkHeight = 14;
inline constexpr int kRoleArrowSize = 14;

inline void Rect(Picture& p, int left, int top, int right, int bottom, uint32_t top_, uint32_t bottom_,
                 art::Texture t = art::Texture::Plain)
{
    art::Fill(p, {left, top, right, bottom}, top_, bottom_, t);
}

// A light plate with a thin dark frame, where the page writes dark text.
inline void Plate(Picture& p, int left, int top, int right, int bottom)
{
    Rect(p, left, top, right, bottom, 0xF0F4F8, 0xC8D4E0);
    art::Bevel(p, {left, top, right, bottom}, 1, 40);
}

// The day line: a dark head behind the day's white initial, then a light
// bar for the black rest of its name (lit: gold).
inline Picture DayLine(bool lit)
{
    constexpr int kHead = 54;
    Picture p = card::Bar(kDayLineWidth, kDayLineHeight, lit ? 0xFFF4C8 : 0xE8EEF4, lit ? 0xE8C060 : 0xB8C4D0);
    Picture head = card::Bar(kHead, kDayLineHeight, lit ? 0x9A5A0C : 0x2A4A78, lit ? 0x603206 : 0x0C1C3A);
    for (int y = 0; y < kDayLineHeight; ++y)
        for (int x = 0; x < kHead; ++x)
            p.At(x, y) = head.At(x, y);
    return p;
}

// Three rings of a training session's place, one behind each session.
inline Picture SessionRings()
{
    const int w = 2 * kSessionStep + kSessionSize;
    Picture p(w, kSessionSize, 0x1E5A22);
    for (int y = 0; y < kSessionSize; ++y)
        for (int x = 0; x < w; ++x) {
            const int cx = (x / kSessionStep) * kSessionStep + kSessionSize / 2, cy = kSessionSize / 2;
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            p.At(x, y) = d2 > 30 * 30 ? 0xE8F0F8 : Mix(0x3C8C3C, 0x1E5A22, y, kSessionSize);
        }
    return p;
}

inline int SessionRingMask(int x, int y)
{
    const int cx = (x / kSessionStep) * kSessionStep + kSessionSize / 2, cy = kSessionSize / 2;
    const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
    return d2 <= 32 * 32 ? 255 : d2 <= 33 * 33 ? 128 : 0;
}

// The centre circle's half behind the COACHES button.
inline Picture Semicircle()
{
    const int w = 106, h = 56;
    Picture p(w, h, 0);
    art::Fill(p, {0, 0, w, h}, 0x2E7D32, 0x1B5E20, art::Texture::Grass);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = 2 * x - w, dy = 2 * y;
            const int d2 = dx * dx + dy * dy;
            if (d2 >= 90 * 90 && d2 <= 94 * 94)
                p.At(x, y) = 0xFFFFFF;
        }
    return p;
}

// The injury marks: a green tick for the fit, a coloured cross for the
// hurt part of the body (2 leg, 3 arm, 4 knee, 5 trunk).
inline Picture InjuryMark(int n)
{
    static constexpr uint32_t kColours[] = {0x43A047, 0xFB8C00, 0xFDD835, 0xE53935, 0x8E24AA};
    Picture p(kInjuryMarkWidth, kInjuryMarkHeight, 0);
    for (int y = 0; y < kInjuryMarkHeight; ++y)
        for (int x = 0; x < kInjuryMarkWidth; ++x) {
            const bool on = n == 1 ? (y == 9 - x / 2 + 2 && x < 6) || (y == 12 - (x - 5)) || (y == 13 - (x - 5))
                                   : std::abs(x - 8) <= 1 || std::abs(y - 7) <= 1;
            p.At(x, y) = on ? kColours[(n - 1) % 5] : 0xFFFFFF;
        }
    return p;
}

// The physiotherapist page: a dark panel, the light player row under the
// white headings, the doctor's corner, the groups' columns and the wage box:
// white (its blue MONTHLY COST wants the lightest ground) with a dark window
// in the middle for the grey insurance group.
inline Picture PhysioBackground()
{
    Picture p = art::PanelPicture(kPageWidth, kPageHeight, art::kSteelPanel);
    Rect(p, 4, 0, 584, 18, 0x1E3C78, 0x0A1430);
    Plate(p, 4, 18, 584, 38);
    Rect(p, 8, 42, 100, 168, 0x2A3848, 0x101820, art::Texture::Steel);
    for (const int left : {249, 367, 483})
        Plate(p, left, 60, left + 100, 174);
    Rect(p, 100, 94, 232, 188, 0xFFFFFF, 0xF4F7FA);
    art::Bevel(p, {100, 94, 232, 188}, 1, 40);
    Rect(p, 104, 129, 228, 150, 0x1E2A38, 0x141C26);
    art::Bevel(p, {104, 129, 228, 150}, 1, -32);
    return p;
}

// The tactics page: the pitch under the markers and the plate of the role.
inline Picture TacticsPitch()
{
    Picture p = art::PanelPicture(kPageWidth, kPageHeight, art::kNightPanel);
    art::Fill(p, {67, 23, 67 + 271, 23 + 171}, 0x3C8C3C, 0x1E5A22, art::Texture::Grass);
    const art::Box lines{72, 28, 72 + 261, 28 + 161};
    for (int x = lines.left; x < lines.right; ++x)
        p.At(x, lines.top) = p.At(x, lines.bottom - 1) = 0xFFFFFF;
    for (int y = lines.top; y < lines.bottom; ++y)
        p.At(lines.left, y) = p.At(lines.right - 1, y) = p.At((lines.left + lines.right) / 2, y) = 0xFFFFFF;
    Plate(p, 130, 4, 348, 23);
    return p;
}

inline int StatsBarMask(int x, int y, bool top, bool bottom)
{
    if (top && card::CutCorners(x, y, kStatsBarWidth, kStatsBarHeight, true) == 0)
        return 0;
    if (bottom && card::CutCorners(x, y, kStatsBarWidth, kStatsBarHeight, false) == 0)
        return 0;
    return 255;
}

// A role arrow pointing right.
inline Picture RoleArrow(bool lit)
{
    Picture p(kRoleArrowSize, kRoleArrowSize, 0);
    for (int y = 0; y < kRoleArrowSize; ++y)
        for (int x = 0; x < kRoleArrowSize; ++x)
            p.At(x, y) = Mix(lit ? 0xFFD54F : 0x90CAF9, lit ? 0xC08010 : 0x1E5A8C, y, kRoleArrowSize);
    return p;
}

inline int RoleArrowMask(int x, int y) { return x >= 3 && std::abs(2 * y - 13) <= 2 * (12 - x) ? 255 : 0; }

} // namespace world::cardstaff

namespace world {

inline bool WriteCardStaffPictures()
{
    using namespace cardstaff;
    using frame::Picture;
    using frame::WriteBmp;
    using frame::WriteJpeg;
    using frame::WriteMask;
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\FICHAJ"})
        ok = staff::MakeFolder(folder) && ok;
    const std::string f = "Graficos\\FICHAJ\\";

    ok = WriteBmp(f + "lineas_negras.bmp", DayLine(false)) && ok;
    ok = WriteBmp(f + "lineas_negras_ON.bmp", DayLine(true)) && ok;
    ok = WriteMask(f + "lineas_negras_alpha.bmp", kDayLineWidth, kDayLineHeight,
                   [](int x, int y) { return x < kDayLineWidth / 2 ? 255 : card::RoundedEnds(x, y, kDayLineWidth, kDayLineHeight); }) &&
         ok;
    ok = WriteBmp(f + "semicirculo.bmp", Semicircle()) && ok;
    ok = WriteBmp(f + "circulos.bmp", SessionRings()) && ok;
    ok = WriteMask(f + "circulos_alpha.bmp", 2 * kSessionStep + kSessionSize, kSessionSize, SessionRingMask) && ok;

    for (int n = 1; n <= 5; ++n)
        ok = WriteBmp(f + "lesion_" + std::to_string(n) + ".bmp", InjuryMark(n)) && ok;
    ok = WriteMask(f + "lesion_alpha.bmp", kInjuryMarkWidth, kInjuryMarkHeight,
                   [](int x, int y) { return x == 0 || y == 0 || x == kInjuryMarkWidth - 1 || y == kInjuryMarkHeight - 1 ? 0 : 255; }) &&
         ok;
    ok = WriteJpeg(f + "Ffisio.jpg", PhysioBackground()) && ok;
    for (const bool lit : {true, false}) {
        const std::string stem = f + (lit ? "bot_on" : "bot_off");
        Picture face(kGroupButtonWidth, kGroupButtonHeight, 0);
        art::Button(face, {0, 0, kGroupButtonWidth, kGroupButtonHeight}, "", lit);
        ok = WriteBmp(stem + ".bmp", face) && ok;
        ok = WriteMask(stem + "_alpha.bmp", kGroupButtonWidth, kGroupButtonHeight,
                       [](int x, int y) { return card::RoundedEnds(x, y, kGroupButtonWidth, kGroupButtonHeight); }) &&
             ok;
    }

    ok = WriteJpeg(f + "campo.jpg", TacticsPitch()) && ok;
    for (const char* part : {"top", "med", "down"}) {
        const bool top = part[0] == 't', bottom = part[0] == 'd';
        const std::string stem = f + "barra_" + part;
        ok = WriteBmp(stem + ".bmp", card::Bar(kStatsBarWidth, kStatsBarHeight, 0xF4F8FC, 0xC8D8E8)) && ok;
        ok = WriteMask(stem + "_alpha.bmp", kStatsBarWidth, kStatsBarHeight,
                       [top, bottom](int x, int y) { return StatsBarMask(x, y, top, bottom); }) &&
             ok;
    }
    {
        Picture underline(150, 14, 0);
        art::Fill(underline, {0, 0, 150, 14}, 0x0A1430, 0x1E3C78, art::Texture::Night);
        for (int x = 0; x < 150; ++x)
            underline.At(x, 12) = underline.At(x, 13) = 0x99CCFF;
        ok = WriteBmp(f + "linea_celeste.bmp", underline) && ok;
    }
    ok = WriteBmp(f + "flec_Off.bmp", RoleArrow(false)) && ok;
    ok = WriteBmp(f + "flec_On.bmp", RoleArrow(true)) && ok;
    ok = WriteMask(f + "flec_off_alpha.bmp", kRoleArrowSize, kRoleArrowSize, RoleArrowMask) && ok;
    ok = WriteMask(f + "flec_on_alpha.bmp", kRoleArrowSize, kRoleArrowSize, RoleArrowMask) && ok;

    {
        // Drawn at (10, 6) of the page: it ends above QUIT.
        Picture personal = art::PanelPicture(598, 191, art::kNightPanel);
        ok = WriteBmp(f + "fDPersonal.bmp", personal) && ok;
    }
    return ok;
}

} // namespace world
