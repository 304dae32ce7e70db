#pragma once
// The match configuration screen's pictures: its background with the
// graphics, sound and camera panels and a small pitch that the camera
// markers point at, the four camera arrows with their masks, and the two
// plates of the virtual competition's weather and day or night values.
#include <cstdlib>
#include <string>

#include "tools/world/MatchOptionsPictures.h"

namespace world {

namespace matchconfig {

using frame::Picture;

// The wells of the graphics and sound values, whose black words need a light
// ground (the panels' slate gives them 2.6:1): each value button's middle, in
// screen coordinates.
struct ValueWell {
    int left, top, right, bottom;
};
inline constexpr ValueWell kValueWells[] = {
    {126, 101, 196, 112}, {126, 116, 196, 127}, {126, 131, 196, 142}, {126, 146, 196, 157}, {126, 161, 196, 172},
    {126, 213, 196, 224}, {126, 228, 196, 239}, {126, 243, 196, 254}, {341, 475, 411, 486},
};

// The frame draws the background from the screen's y 52.
inline Picture Background()
{
    constexpr int kTop = 52;
    Picture p(650, 600 - kTop, 0);
    art::Fill(p, {0, 0, p.width, p.height}, 0x1E2C3C, 0x0E141C, art::Texture::Steel);
    art::Panel(p, {4, 80 - kTop, 222, 582 - kTop}, art::kSteelPanel);
    art::Panel(p, {230, 80 - kTop, 442, 582 - kTop}, art::kSteelPanel);
    art::Panel(p, {448, 80 - kTop, 604, 582 - kTop}, art::kSteelPanel);
    // The pitch of the camera markers, seen from above.
    art::Fill(p, {484, 374 - kTop, 564, 462 - kTop}, 0x3C8C3C, 0x1E5A22, art::Texture::Grass);
    for (int x = 486; x < 562; ++x)
        p.At(x, 376 - kTop) = p.At(x, 459 - kTop) = p.At(x, 417 - kTop) = 0xF0F0F0;
    for (int y = 376; y < 460; ++y)
        p.At(486, y - kTop) = p.At(561, y - kTop) = 0xF0F0F0;
    for (const ValueWell& w : kValueWells) {
        const art::Box well{w.left, w.top - kTop, w.right, w.bottom - kTop};
        art::Fill(p, well, 0xC0CCD8, 0xA8B4C0, art::Texture::Plain);
        art::Bevel(p, well, 1);
    }
    // The resolution list's well.
    art::Fill(p, {70, 489 - kTop, 178, 568 - kTop}, 0x101820, 0x18222C, art::Texture::Plain);
    return p;
}

// A camera arrow pointing left (0), right (1), down (2) or up (3).
inline bool OnArrow(int x, int y, int w, int h, int direction)
{
    const bool across = direction < 2;
    const int along = across ? (direction == 0 ? x : w - 1 - x) : (direction == 3 ? y : h - 1 - y);
    const int side = across ? std::abs(2 * y - (h - 1)) : std::abs(2 * x - (w - 1));
    return side <= along;
}

inline bool WritePictures()
{
    bool ok = true;
    const std::string at = matchoptions::kFolder;
    ok = frame::WriteJpeg(at + "popciones_partido_fondo5.jpg", Background()) && ok;
    const char* names[4] = {"camara_izq", "camara_der", "camara_abajo", "camara_arriba"};
    for (int d = 0; d < 4; ++d) {
        const int w = d < 2 ? 15 : 9, h = d < 2 ? 9 : 15;
        Picture arrow(w, h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                arrow.At(x, y) = OnArrow(x, y, w, h, d) ? 0xF0D040u : 0u;
        ok = frame::WriteBmp(at + names[d] + ".bmp", arrow) && ok;
        ok = frame::WriteMask(at + names[d] + "_alpha.bmp", w, h,
                              [w, h, d](int x, int y) { return OnArrow(x, y, w, h, d) ? 255 : 0; }) &&
             ok;
    }
    ok = frame::WriteBmp(at + "cuadrado1.bmp", matchoptions::Plate(96, 11, 0xD8E4F0, 0x98A8B8)) && ok;
    ok = frame::WriteBmp(at + "cuadrado2.bmp", matchoptions::Plate(96, 11, 0xE8E0B0, 0xA89870)) && ok;
    return ok;
}

} // namespace matchconfig

inline bool WriteMatchConfigPictures() { return matchconfig::WritePictures(); }

} // namespace world
