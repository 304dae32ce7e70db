#pragma once
// The match option screen's pictures: its background with the panels of the
// match types, the tactics and both sides' controls, the match-type and
// control-method icons, the tick, key and length pictures, the cross of the
// check boxes, and the screen's help pages. Shapes and colours, no words.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/FileSystem.h"
#include "tools/world/FramePictures.h"
#include "tools/world/GameArt.h"

namespace world {

namespace matchoptions {

using frame::Picture;

inline constexpr const char* kFolder = "Graficos\\comps\\opciones_partido\\";

// A picture of the box shape: a panel of the colours, rounded corners.
inline Picture Plate(int w, int h, uint32_t top, uint32_t bottom)
{
    Picture p(w, h, 0);
    art::Fill(p, {0, 0, w, h}, top, bottom, art::Texture::Steel);
    art::Bevel(p, {0, 0, w, h}, std::max(1, std::min(w, h) / 12));
    return p;
}

inline bool Rounded(int x, int y, int w, int h)
{
    const int r = std::clamp(std::min(w, h) / 4, 1, 8);
    const int cx = std::clamp(x, r, w - 1 - r), cy = std::clamp(y, r, h - 1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// The match-type icons: a pitch seen as a whole (interactive: a player's
// arrow on it, view: the pitch, brief: a half pitch, results: a score board).
inline Picture TypeIcon(int w, int h, int kind)
{
    Picture p = Plate(w, h, 0x58B058, 0x2A6A2A);
    const uint32_t line = 0xF0F0F0;
    for (int y = 3; y < h - 3; ++y) {
        p.At(3, y) = p.At(w - 4, y) = line;
        if (kind != 2)
            p.At(w / 2, y) = line;
    }
    for (int x = 3; x < w - 3; ++x)
        p.At(x, 3) = p.At(x, h - 4) = line;
    if (kind == 0)
        for (int i = 0; i < std::min(w, h) / 3; ++i)
            p.At(w / 3 + i, h / 2) = p.At(w / 3 + i, h / 2 + 1) = 0xF0D040;
    if (kind == 3) {
        art::Fill(p, {4, 4, w - 4, h - 4}, 0x202830, 0x101418, art::Texture::Plain);
        for (int x = w / 4; x < 3 * w / 4; ++x)
            if (x < w / 2 - 2 || x > w / 2 + 2)
                for (int y = h / 3; y < 2 * h / 3; ++y)
                    p.At(x, y) = 0xF0C020;
    }
    return p;
}

// The control-method icons: a screen (computer), keys (keyboard), a stick
// (joystick), a pad (gamepad); the right version mirrored.
inline Picture MethodIcon(int w, int h, int kind, bool right)
{
    Picture p(w, h, 0);
    art::Fill(p, {0, 0, w, h}, 0x40546C, 0x1C2634, art::Texture::Steel);
    const uint32_t face = 0xD8E0E8, dark = 0x202830, lit = 0xE04030;
    auto box = [&](int l, int t, int r, int b, uint32_t c) { art::Fill(p, {l, t, r, b}, c, c, art::Texture::Plain); };
    switch (kind) {
    case 0: // computer
        box(w / 5, h / 6, 4 * w / 5, 3 * h / 5, face);
        box(w / 5 + 4, h / 6 + 4, 4 * w / 5 - 4, 3 * h / 5 - 4, 0x2050A0);
        box(2 * w / 5, 3 * h / 5, 3 * w / 5, 3 * h / 4, face);
        box(w / 4, 3 * h / 4, 3 * w / 4, 3 * h / 4 + 4, face);
        break;
    case 1: // keyboard
        box(w / 8, h / 3, 7 * w / 8, 3 * h / 4, face);
        for (int row = 0; row < 3; ++row)
            for (int x = w / 8 + 4; x + 6 < 7 * w / 8; x += 9)
                box(x, h / 3 + 4 + row * 9, x + 6, h / 3 + 10 + row * 9, dark);
        break;
    case 2: // joystick
        box(w / 4, 2 * h / 3, 3 * w / 4, 5 * h / 6, face);
        box(w / 2 - 3, h / 4, w / 2 + 3, 2 * h / 3, dark);
        box(w / 2 - 7, h / 6, w / 2 + 7, h / 6 + 12, lit);
        break;
    default: // gamepad
        box(w / 6, h / 3, 5 * w / 6, 2 * h / 3, face);
        box(w / 4, h / 2 - 2, w / 4 + 14, h / 2 + 2, dark);
        box(w / 4 + 5, h / 2 - 7, w / 4 + 9, h / 2 + 7, dark);
        box(2 * w / 3, h / 2 - 5, 2 * w / 3 + 6, h / 2 + 1, lit);
        box(2 * w / 3 + 9, h / 2 - 1, 2 * w / 3 + 15, h / 2 + 5, lit);
        break;
    }
    if (right)
        for (int y = 0; y < h; ++y)
            std::reverse(&p.At(0, y), &p.At(0, y) + w);
    art::Bevel(p, {0, 0, w, h}, 2);
    return p;
}

// The match-type buttons' places on the screen and their icons' sizes.
struct TypePlace {
    int left, top, w, h;
};
inline constexpr TypePlace kTypePlaces[4] = {{151, 108, 70, 42}, {248, 98, 71, 55}, {339, 90, 56, 73}, {420, 112, 59, 31}};

// The frame draws the background from the screen's y 52, so its boxes are
// the screen's less 52 in y. It runs down to the screen's foot, under the
// control panels. The headings' bands are plain for their words; the type
// icons lie in it dimmed, lit by their buttons when chosen; the labels in
// dark blue (TACTICS, SELECT MATCH LENGTH) stand on light strips.
inline Picture Background()
{
    constexpr int kTop = 52;
    Picture p(650, 600 - kTop, 0);
    art::Fill(p, {0, 0, p.width, p.height}, 0x1E2C3C, 0x0E141C, art::Texture::Steel);
    const auto band = [&p](art::Box b, uint32_t colour) {
        art::Fill(p, b, colour, colour, art::Texture::Plain);
        art::Bevel(p, b, 1);
    };
    // The headings are laid white by overlay: their bands in the slate that
    // gives them their most. The first sits low, down to the types' panel:
    // the frame's top bar fades out over the screen's rows 52 to 79 and
    // would dim a heading higher up.
    frame::PaintOverlayStrips(p, {{128, 14 + kTop, 502, 34 + kTop}, {140, 256 + kTop, 513, 282 + kTop}});
    art::Panel(p, {120, 34, 505, 140}, art::kSteelPanel);
    band({125, 142, 500, 164}, 0xB8CCE0);
    art::Panel(p, {88, 166, 505, 250}, {0x3A5068, 0x1C2838, art::Texture::Steel, 0xFFFFFF});
    band({505, 80, 640, 140}, 0xB8CCE0);
    art::Panel(p, {505, 140, 640, 252}, art::kSteelPanel);
    art::Panel(p, {5, 284, 318, p.height}, art::kSteelPanel);
    art::Panel(p, {322, 284, 635, p.height}, art::kSteelPanel);
    for (int k = 0; k < 4; ++k) {
        const TypePlace& t = kTypePlaces[k];
        Picture icon = TypeIcon(t.w, t.h, k);
        for (int y = 0; y < t.h; ++y)
            for (int x = 0; x < t.w; ++x)
                if (Rounded(x, y, t.w, t.h))
                    p.At(t.left + x, t.top - kTop + y) = frame::Mix(icon.At(x, y), 0x101820, 1, 2);
    }
    return p;
}

inline bool WritePictures()
{
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\comps", "Graficos\\comps\\opciones_partido", "Graficos\\botones",
                               "Graficos\\botones\\otros", "Graficos\\botones\\General"})
        ok = (plat::DirectoryExists(folder) || plat::CreateDirectory(folder)) && ok;
    const std::string at = kFolder;
    ok = frame::WriteJpeg(at + "popciones_partido_fondo.jpg", Background()) && ok;

    const char* types[] = {"ico_inter_on", "ico_visio_on", "ico_resum_on", "ico_result_on"};
    for (int k = 0; k < 4; ++k) {
        const int w = kTypePlaces[k].w, h = kTypePlaces[k].h;
        ok = frame::WriteBmp(at + types[k] + ".bmp", TypeIcon(w, h, k)) && ok;
        ok = frame::WriteMask(at + types[k] + "_alpha.bmp", w, h,
                              [w, h](int x, int y) { return Rounded(x, y, w, h) ? 255 : 0; }) &&
             ok;
    }
    const char* methods[] = {"ico_compu", "ico_teclado", "ico_joy", "ico_gamepad"};
    constexpr int kIconW = 92, kIconH = 72;
    for (int k = 0; k < 4; ++k)
        for (bool right : {false, true}) {
            const std::string stem = at + methods[k] + (right ? "_der" : "_izq");
            ok = frame::WriteBmp(stem + ".bmp", MethodIcon(kIconW, kIconH, k, right)) && ok;
            ok = frame::WriteMask(stem + "_alpha.bmp", kIconW, kIconH,
                                  [](int x, int y) { return Rounded(x, y, kIconW, kIconH) ? 255 : 0; }) &&
                 ok;
        }

    // The cell of a tactic key: a blue cell with a green tick at its left,
    // the key's name written over its middle.
    constexpr int kCellW = 69, kCellH = 13;
    Picture cell = Plate(kCellW, kCellH, 0x5878A0, 0x2C4460);
    for (int x = 2; x < 11; ++x) {
        const int y = x < 5 ? 4 + x : 12 - x;
        if (y > 0 && y < kCellH)
            cell.At(x, y) = cell.At(x, y - 1) = 0x60E070;
    }
    ok = frame::WriteBmp(at + "casilla_on.bmp", cell) && ok;
    ok = frame::WriteMask(at + "casilla_on_alpha.bmp", kCellW, kCellH,
                          [](int x, int y) { return Rounded(x, y, kCellW, kCellH) ? 255 : 0; }) &&
         ok;

    // The key buttons' plate; the buttons ask for its alpha file too.
    ok = frame::WriteBmp(at + "define_tecla.bmp", Plate(67, 12, 0xF4F4F4, 0xC8D0D8)) && ok;
    ok = frame::WriteMask(at + "define_tecla_alpha.bmp", 67, 12, [](int x, int y) { return Rounded(x, y, 67, 12) ? 255 : 0; }) &&
         ok;

    // The length selector's plate: a clock face above the buttons' column,
    // light under the dark blue SELECT MATCH LENGTH.
    Picture minutes = Plate(125, 169, 0xB4C8DC, 0x2C4460);
    for (int a = 0; a < 12; ++a) {
        const double t = a * 3.14159265358979 / 6;
        const int x = 95 + static_cast<int>(std::lround(18 * std::sin(t))),
                  y = 80 + static_cast<int>(std::lround(-18 * std::cos(t)));
        art::Fill(minutes, {x - 1, y - 1, x + 2, y + 2}, 0xF0F0F0, 0xF0F0F0, art::Texture::Plain);
    }
    ok = frame::WriteBmp(at + "minutos.bmp", minutes) && ok;

    // The check boxes' cross, larger than the boxes it marks.
    constexpr int kCross = 13;
    const auto onCross = [](int x, int y) { return std::abs(x - y) <= 1 || std::abs(x + y - (kCross - 1)) <= 1; };
    Picture cross(kCross, kCross, 0);
    for (int y = 0; y < kCross; ++y)
        for (int x = 0; x < kCross; ++x)
            cross.At(x, y) = onCross(x, y) ? 0xF0D040u : 0u;
    ok = frame::WriteBmp("Graficos\\botones\\otros\\cruz.bmp", cross) && ok;
    ok = frame::WriteMask("Graficos\\botones\\otros\\cruz_alpha.bmp", kCross, kCross,
                          [&](int x, int y) { return onCross(x, y) ? 255 : 0; }) &&
         ok;
    return ok;
}

inline constexpr const char* kHelp =
    "<html><body>\n"
    "<h1>Select type of match</h1>\n"
    "<p>Choose how the match is shown: INTERACTIVE, VIEW, BRIEF or RESULTS, and for the first two its length in "
    "minutes.</p>\n"
    "<p>A club of yours plays with the control method and the keys set below its name; click a key and press the "
    "new one. The tactic keys choose each tactic during the match.</p>\n"
    "<p>CONFIGURATION sets the screen, the graphics, the camera and the sound. CONTINUE keeps your choices; RETURN "
    "leaves them as they were.</p>\n"
    "</body></html>\n";

inline bool WriteHelp()
{
    bool ok = plat::DirectoryExists("ayuda") || plat::CreateDirectory("ayuda");
    const pic::Bytes page(kHelp, kHelp + std::char_traits<char>::length(kHelp));
    for (const char* name :
         {"ayuda\\selecciona_tipo_de_partido.htm", "ayuda\\selecciona_tipo_de_partido.competicion.virtual.htm"})
        ok = frame::Write(name, page) && ok;
    return ok;
}

} // namespace matchoptions

inline bool WriteMatchOptionsPictures() { return matchoptions::WritePictures() && matchoptions::WriteHelp(); }

} // namespace world
