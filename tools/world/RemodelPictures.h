#pragma once
// The pictures of the ground screen's remodelling window (IMPROVE): its four
// page backgrounds with the page tabs, the lit tabs, the equipment and
// catering backdrops, the marks of its list and option buttons, the car-park
// floors, the item icons with their step marks, the catering slot ring and
// the stand pictures of the stand editor.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/world/FramePictures.h"
#include "tools/world/GroundPictures.h"
#include "tools/world/StaffPictures.h"

namespace world::remodel {

using frame::Mix;
using frame::Picture;

inline constexpr int kW = 309, kH = 512;
inline constexpr int kTabW = 125, kTabH = 30;
inline constexpr int kTabs[4][2] = {{24, 75}, {163, 75}, {24, 111}, {163, 111}};
inline const char* const kTabNames[4] = {"STANDS", "PARKING", "EQUIPMENT", "SERVICES"};

// A bed of a page: light under dark text, dark under light text.
struct Bed {
    int left, top, right, bottom;
    bool light;
};

inline void PaintBed(Picture& p, const Bed& b, int dx = 0, int dy = 0)
{
    for (int y = std::max(b.top - dy, 0); y < std::min(b.bottom - dy, p.height); ++y)
        for (int x = std::max(b.left - dx, 0); x < std::min(b.right - dx, p.width); ++x) {
            const bool edge = x == b.left - dx || y == b.top - dy || x == b.right - dx - 1 || y == b.bottom - dy - 1;
            const int t = y + dy - b.top, h = b.bottom - b.top;
            const uint32_t fill = b.light ? Mix(0xE4EEF8, 0xB4C8DC, t, h) : Mix(0x0E2240, 0x1C3A60, t, h);
            p.At(x, y) = edge ? (b.light ? 0x5A7898 : 0x6A9AD0) : fill;
        }
}

// A page tab at rest (the background's) or lit (its button's checked look);
// the lit blue dark enough for its white name (4.5:1 at its middle).
inline Picture Tab(int n, bool lit)
{
    Picture p(kTabW, kTabH, 0);
    for (int y = 0; y < kTabH; ++y)
        for (int x = 0; x < kTabW; ++x)
            p.At(x, y) = lit ? Mix(0x4890D0, 0x1C60A8, y, kTabH) : Mix(0x3A5A84, 0x162A48, y, kTabH);
    frame::Label(p, kTabNames[n], lit ? 0xFFFFFF : 0xB8C8DC, 14);
    return p;
}

inline int RoundedLevel(int x, int y, int w, int h, int r)
{
    const int cx = std::clamp(x, r, w - 1 - r), cy = std::clamp(y, r, h - 1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r ? 255 : 0;
}

// A page's background: deep blue, a card, the four tabs at rest, the beds
// given, and the cost box's bed at the foot (light under PRICE and WEEKS
// without the spaces column, dark with it).
inline Picture Page(const std::vector<Bed>& beds, bool spacesColumn)
{
    Picture p(kW, kH, 0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            p.At(x, y) = Mix(0x1A3358, 0x08142A, y, kH);
    for (int y = 50; y < kH - 4; ++y)
        for (int x = 4; x < kW - 4; ++x) {
            const bool rim = y == 50 || x == 4 || x == kW - 5 || y == kH - 5;
            p.At(x, y) = rim ? 0x8CC8F0 : Mix(0x23446E, 0x142A4C, y, kH);
        }
    for (int n = 0; n < 4; ++n) {
        const Picture tab = Tab(n, false);
        for (int y = 0; y < kTabH; ++y)
            for (int x = 0; x < kTabW; ++x)
                if (RoundedLevel(x, y, kTabW, kTabH, 4))
                    p.At(kTabs[n][0] + x, kTabs[n][1] + y) = tab.pixels[static_cast<size_t>(y * kTabW + x)];
    }
    for (const Bed& b : beds)
        PaintBed(p, b);
    if (spacesColumn)
        PaintBed(p, {14, 437, 300, 496, false});
    else
        PaintBed(p, {14, 445, 210, 479, true});
    return p;
}

// The seat colour of a picture code 1-4 (Basic to Executive).
inline uint32_t SeatColour(int code) { return ground::kSeatColours[std::clamp(code - 1, 0, 3)]; }

// A stand seen from the pitch: rows of seats in the colour, more of them
// for a higher tier, under a roof line; a corner is a quarter ring.
inline Picture Stand(int tier, int code, bool corner)
{
    constexpr int w = 129, h = 115;
    Picture p(w, h, 0x202830);
    const uint32_t seat = SeatColour(code);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int row = corner ? static_cast<int>(std::hypot(x, h - 1 - y)) : h - 1 - y;
            uint32_t c = row % 6 < 4 ? seat : Mix(seat, 0, 1, 2);
            if (ground::Speckle(x, y) == 0)
                c = Mix(c, 0xFFFFFF, 1, 2);
            if (row > 30 + 28 * tier)
                c = Mix(0xD8DCE0, 0x8890A0, row - 30 - 28 * tier, 30);
            p.At(x, y) = c;
        }
    return p;
}

inline int StandMask(int tier, bool corner, int x, int y)
{
    constexpr int h = 115;
    if (corner) {
        const double r = std::hypot(x, h - 1 - y);
        return r >= 20 && r < 60 + 28 * tier ? 255 : 0;
    }
    // A trapezoid that rises with the tier.
    const int top = h - 1 - (50 + 20 * tier);
    const int inset = (y - top) < 0 ? 999 : (h - 1 - y) / 3;
    return y >= top && x >= inset && x < 129 - inset ? 255 : 0;
}

// An icon: a rounded tile with a simple emblem in the colour.
inline Picture Icon(uint32_t colour, int emblem)
{
    Picture p(40, 40, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            p.At(x, y) = Mix(Mix(colour, 0xFFFFFF, 1, 2), colour, y, 40);
            const int dx = x - 20, dy = y - 20;
            bool mark = false;
            switch (emblem % 4) {
            case 0: mark = dx * dx + dy * dy < 64; break;
            case 1: mark = std::abs(dx) < 3 || std::abs(dy) < 3; break;
            case 2: mark = std::abs(dx) + std::abs(dy) < 10; break;
            default: mark = std::abs(dx) < 10 && std::abs(dy) < 6; break;
            }
            if (mark)
                p.At(x, y) = 0xFFFFFF;
        }
    return p;
}

// Step marks: 1 built (green), 2 the next (amber), 3 not yet (grey).
inline constexpr uint32_t kStepColours[3] = {0x3CC050, 0xF0B020, 0x8890A0};

inline bool WriteRemodelPictures()
{
    using frame::WriteBmp;
    using frame::WriteMask;
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\estadio", "Graficos\\estadio\\ingles", "Graficos\\estadio\\partes"})
        ok = staff::MakeFolder(folder) && ok;
    const std::string dir = "Graficos\\estadio\\", ingles = dir + "ingles\\";
    char name[128];

    for (int n = 0; n < 4; ++n) {
        std::snprintf(name, sizeof name, "%smainb%d", ingles.c_str(), n + 1);
        ok = WriteBmp(std::string(name) + ".bmp", Tab(n, true)) && ok;
        ok = WriteMask(std::string(name) + "_alpha.bmp", kTabW, kTabH,
                       [](int x, int y) { return RoundedLevel(x, y, kTabW, kTabH, 4); }) &&
             ok;
    }

    // The backgrounds, each with beds where its page writes.
    const Bed nameStrip{128, 310, 300, 330, true};
    const Bed options{78, 346, 306, 440, true};
    ok = frame::WriteJpeg(ingles + "remodelar_fondo.jpg",
                          Page({{6, 143, 160, 257, true}, {6, 256, 84, 334, true}, {162, 185, 299, 308, false},
                                {82, 288, 128, 334, false}, nameStrip, options},
                               false)) &&
         ok;
    ok = frame::WriteJpeg(ingles + "remodelar_fondo2.jpg",
                          Page({{34, 184, 234, 234, false}, {34, 277, 234, 327, false}, {34, 370, 234, 420, false}},
                               false)) &&
         ok;
    {
        // The car parks round a pitch: the southern half light, the northern dark.
        Picture park = Page({{8, 146, 300, 262, true}, {8, 298, 300, 420, false}}, true);
        for (int y = 265; y < 296; ++y)
            for (int x = 110; x < 200; ++x)
                park.At(x, y) = ((x - 120) / 10) % 2 ? 0x3C9C3C : 0x44AC44;
        ok = frame::WriteJpeg(ingles + "remodelar_fondo3.jpg", park) && ok;
    }
    ok = frame::WriteJpeg(ingles + "remodelar_fondo7.jpg",
                          Page({{6, 171, 204, 284, true}, {82, 288, 128, 334, false}, nameStrip, options}, false)) &&
         ok;
    {
        // Below the item list: the level panel of the equipment page.
        Picture lower(kW, 275, 0);
        for (int y = 0; y < 275; ++y)
            for (int x = 0; x < kW; ++x)
                lower.At(x, y) = Mix(0x23446E, 0x142A4C, y + 173, kH);
        for (const Bed& b : {Bed{6, 171, 204, 284, true}, Bed{82, 288, 128, 334, false}, nameStrip, options})
            PaintBed(lower, b, 0, 173);
        ok = frame::WriteJpeg(dir + "remodelar_fondo5.jpg", lower) && ok;
    }
    {
        // The catering plan: a stadium ring round a pitch, the outlet types on the left.
        Picture plan(kW, 185, 0);
        for (int y = 0; y < 185; ++y)
            for (int x = 0; x < kW; ++x) {
                plan.At(x, y) = Mix(0x23446E, 0x142A4C, y + 263, kH);
                const double dx = (x - 211) / 96.0, dy = (y - 126) / 58.0;
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d < 1.0)
                    plan.At(x, y) = d < 0.45 ? (((x / 8) % 2) ? 0x3C9C3C : 0x44AC44) : Mix(0x8C98A8, 0x5A6678, y, 185);
            }
        PaintBed(plan, {30, 81, 132, 143, false}, 0, 0);
        PaintBed(plan, {nameStrip.left, nameStrip.top, nameStrip.right, nameStrip.bottom, true}, 0, 263);
        // The sites, where the outlets stand and the free ones may be chosen.
        const int sites[22][2] = {{126, 365}, {166, 338}, {204, 333}, {241, 338}, {280, 365}, {280, 396},
                                  {241, 422}, {204, 427}, {166, 422}, {126, 396}, {135, 380}, {178, 344},
                                  {229, 344}, {271, 380}, {229, 416}, {178, 416}, {152, 380}, {190, 351},
                                  {216, 351}, {254, 380}, {216, 409}, {190, 409}};
        for (const auto& site : sites)
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    if (std::hypot(x - 7.5, y - 7.5) < 3.5 && site[0] + x < kW)
                        plan.At(site[0] + x, site[1] - 263 + y) = 0xF0F4F8;
        ok = frame::WriteJpeg(dir + "remodelar_fondo4.jpg", plan) && ok;
    }

    // The marks of the list and option buttons: item, side and tier.
    const struct {
        const char* stem;
        int w, h;
    } marks[] = {{"selec_bot", 192, 17}, {"selec_bot2", 74, 17}, {"selec_bot3", 146, 17}};
    for (const auto& m : marks)
        ok = ground::WriteBox(dir + m.stem, m.w, m.h, 0x4C9CE0, 0x1A4C8C) && ok;
    ok = WriteBmp(dir + "sel_gradas.bmp", ground::Solid(20, 20, 0x60F080, 0x20A040)) && ok;
    ok = WriteMask(dir + "sel_gradas_alpha.bmp", 20, 20, [](int x, int y) {
             return (y >= 10 && std::abs(x - 7 - (y - 10)) <= 2 && x < 10) || (x >= 7 && std::abs(x + y - 22) <= 2)
                        ? 255
                        : 0;
         }) &&
         ok;

    // The car-park floors: built, under works or chosen, empty; and the chosen floor's mark.
    const uint32_t floorColours[3][2] = {{0x5CB8F8, 0x1C64B0}, {0xF8C040, 0xC07810}, {0x3A4A5C, 0x24303C}};
    for (int i = 0; i < 3; ++i)
        ok = WriteBmp(dir + "piso_" + std::to_string(i + 1) + ".bmp",
                      ground::Solid(12, 22, floorColours[i][0], floorColours[i][1])) &&
             ok;
    ok = WriteMask(dir + "piso_alpha.bmp", 12, 22, [](int x, int y) { return RoundedLevel(x, y, 12, 22, 2); }) && ok;
    ok = WriteBmp(dir + "sel_piso.bmp", ground::Solid(14, 14, 0xF8D848, 0xE08818)) && ok;
    ok = WriteMask(dir + "sel_piso_alpha.bmp", 14, 14, frame::Disc(14, 14)) && ok;

    // The items' icons, the stadium's, and the step marks.
    for (int i = 0; i < 6; ++i)
        ok = WriteBmp(dir + "ico_equip" + std::to_string(i + 1) + ".bmp",
                      Icon(Mix(0x2C70C8, 0xC8502C, i, 5), i)) &&
             ok;
    for (int i = 0; i < 4; ++i)
        ok = WriteBmp(dir + "ico_serv" + std::to_string(i + 1) + ".bmp", Icon(Mix(0x2C9C6C, 0x8C3CB0, i, 3), i)) &&
             ok;
    ok = WriteBmp(dir + "ico_estadio.bmp", Icon(0x5A6678, 3)) && ok;
    ok = WriteMask(dir + "ico_alpha.bmp", 40, 40, [](int x, int y) { return RoundedLevel(x, y, 40, 40, 6); }) && ok;
    for (int step = 0; step < 3; ++step) {
        const Picture mark = ground::Solid(16, 16, Mix(kStepColours[step], 0xFFFFFF, 1, 3), kStepColours[step]);
        for (int e = 1; e <= 6; ++e) {
            std::snprintf(name, sizeof name, "%sico_eq%d_pas%d.bmp", dir.c_str(), e, step + 1);
            ok = WriteBmp(name, mark) && ok;
        }
        for (int s = 1; s <= 3; ++s) {
            std::snprintf(name, sizeof name, "%sico_serv%d_pas%d.bmp", dir.c_str(), s, step + 1);
            ok = WriteBmp(name, mark) && ok;
        }
    }
    ok = WriteMask(dir + "ico_eq_alpha.bmp", 16, 16, frame::Disc(16, 16)) && ok;

    // The ring that marks a chosen catering slot.
    ok = WriteBmp(dir + "circ_mouse.bmp", Picture(16, 16, 0xFFE040)) && ok;
    ok = WriteMask(dir + "circ_mouse_alpha.bmp", 16, 16, [](int x, int y) {
             const double r = std::hypot(x - 7.5, y - 7.5);
             return r >= 5.5 && r < 8 ? 255 : 0;
         }) &&
         ok;

    // The stand editor's pictures: by tier, a side and the corners in each seat colour.
    for (int tier = 1; tier <= 3; ++tier) {
        for (const bool corner : {false, true}) {
            const char* shape = corner ? "esqui" : "late";
            for (int code = 1; code <= 4; ++code) {
                std::snprintf(name, sizeof name, "%spartes\\anfi%d_%s_c%d.bmp", dir.c_str(), tier, shape, code);
                ok = WriteBmp(name, Stand(tier - 1, code, corner)) && ok;
            }
            std::snprintf(name, sizeof name, "%spartes\\anfi%d_%s_alpha.bmp", dir.c_str(), tier, shape);
            ok = WriteMask(name, 129, 115,
                           [tier, corner](int x, int y) { return StandMask(tier - 1, corner, x, y); }) &&
                 ok;
        }
    }
    return ok;
}

} // namespace world::remodel
