#pragma once
// The pictures of the card's contract pages and of the exchange player
// dialog: label, value and check box bars, the left arrows and the arrows'
// masks, the small exchange button, the club part's lines and the dialog's
// background and rows.
#include <cstdint>
#include <string>

#include "tools/world/FramePictures.h"
#include "tools/world/PlayerCardPictures.h"
#include "tools/world/StaffPictures.h"

namespace world::offers {

using card::Bar;
using card::RoundedEnds;
using frame::Mix;
using frame::Picture;

// The right arrows come from the marking screen's pictures: the left ones
// mirror them in the same size.
inline constexpr int kArrowSize = 31;
inline constexpr int kRowWidth = 464, kRowHeight = 18;
inline constexpr int kDialogWidth = 529, kDialogHeight = 323;

struct BarFile {
    const char* name; // without ".bmp"
    int width, height;
    uint32_t top, bottom;
};
// Light bars read the dark texts the pages write on them.
inline constexpr BarFile kBars[] = {
    {"Graficos\\FICHAJ\\barra1", 150, 11, 0xDCE8F4, 0x9CB4CC},   // labels
    {"Graficos\\FICHAJ\\barra1m", 123, 12, 0xFFFFFF, 0xC8D8E8},  // values
    {"Graficos\\fichaj\\barra2m", 62, 14, 0xFFFFFF, 0xC8D8E8},   // bonus values
    {"Graficos\\FICHAJ\\barra1c", 236, 12, 0xE8F0F8, 0xB8CCE0},  // clauses
    {"Graficos\\FICHAJ\\barra2c", 163, 12, 0xE8F4EC, 0xB4D4C0},  // bonuses
    {"Graficos\\FICHAJ\\barra3c", 160, 12, 0xF4F0E0, 0xD4C8A0},  // bonuses, right column
    {"Graficos\\FICHAJ\\linea_v_1", 112, 12, 0xC8DCF0, 0x88A8CC}, // club part labels
    {"Graficos\\fichaj\\linea_v_2", 123, 14, 0x28446C, 0x10203C}, // the fee and the cash
    {"Graficos\\FICHAJ\\linea_v_3", 160, 16, 0xBCD8F8, 0x8CB4E8}, // exchange names
};

// The box at a check box bar's left end: a white square in a dark frame.
inline void CheckBox(Picture& p)
{
    for (int y = 1; y < p.height - 1 && y < 12; ++y)
        for (int x = 1; x < 13; ++x)
            p.At(x, y) = (x == 1 || x == 12 || y == 1 || y == p.height - 2) ? 0x30405C : 0xFFFFFF;
}

// A left arrow on the marking arrows' face colours.
inline Picture LeftArrow(bool lit)
{
    Picture p = Bar(kArrowSize, kArrowSize, lit ? 0xFFE082 : 0x37474F, lit ? 0xC79100 : 0x1C2529);
    const int mid = kArrowSize / 2;
    for (int y = 8; y < kArrowSize - 8; ++y)
        for (int x = 8; x < kArrowSize - 8; ++x)
            if (x - 8 >= std::abs(y - mid))
                p.At(x, y) = lit ? 0x3E2723 : 0xECEFF1;
    return p;
}

inline Picture DialogBackground()
{
    Picture p = frame::Panel(kDialogWidth, kDialogHeight, 0x20406C, 0x0A1628, "", 14);
    // The list's bed behind the rows and the scroll bar.
    for (int y = 38; y < 280; ++y)
        for (int x = 26; x < 512; ++x)
            p.At(x, y) = (x == 26 || y == 38 || x == 511 || y == 279) ? 0x7FA8D8 : 0x16304E;
    return p;
}

inline bool WriteOfferPictures()
{
    using frame::WriteBmp;
    using frame::WriteMask;
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\FICHAJ", "Graficos\\FICHAJ\\EligeJugador", "Graficos\\botones",
                               "Graficos\\botones\\Flechas", "Graficos\\botones\\General"})
        ok = staff::MakeFolder(folder) && ok;

    for (const BarFile& b : kBars) {
        Picture p = Bar(b.width, b.height, b.top, b.bottom);
        const std::string stem = b.name;
        if (stem.back() == 'c')
            CheckBox(p);
        ok = WriteBmp(stem + ".bmp", p) && ok;
        ok = WriteMask(stem + "_alpha.bmp", b.width, b.height,
                       [&b](int x, int y) { return RoundedEnds(x, y, b.width, b.height); }) &&
             ok;
    }

    const std::string flechas = "Graficos\\botones\\Flechas\\";
    ok = WriteBmp(flechas + "fle_izq_on.bmp", LeftArrow(true)) && ok;
    ok = WriteBmp(flechas + "fle_izq_off.bmp", LeftArrow(false)) && ok;
    for (const char* mask : {"fle_der_on_alpha.bmp", "fle_der_off_alpha.bmp", "fle_izq_on_alpha.bmp",
                             "fle_izq_off_alpha.bmp"})
        ok = WriteMask(flechas + mask, kArrowSize, kArrowSize,
                       [](int x, int y) { return RoundedEnds(x, y, kArrowSize, kArrowSize); }) &&
             ok;

    const std::string general = "Graficos\\botones\\General\\";
    ok = WriteBmp(general + "bot11_On.bmp", Bar(24, 17, 0xFFE082, 0xC79100)) && ok;
    ok = WriteBmp(general + "bot11_Off.bmp", Bar(24, 17, 0x5A8CC8, 0x1E3C6E)) && ok;
    ok = WriteMask(general + "bot11_Alpha.bmp", 24, 17, [](int x, int y) { return RoundedEnds(x, y, 24, 17); }) && ok;

    const std::string elige = "Graficos\\FICHAJ\\EligeJugador\\";
    ok = frame::WriteJpeg(elige + "fondo.jpg", DialogBackground()) && ok;
    ok = WriteBmp(elige + "barra_med_On.bmp", Bar(kRowWidth, kRowHeight, 0xFFF4C8, 0xE8C878)) && ok;
    ok = WriteBmp(elige + "barra_med_Off.bmp", Bar(kRowWidth, kRowHeight, 0xF2F4F8, 0xC8D2DE)) && ok;
    for (const char* end : {"up", "down"}) {
        const bool up = end[0] == 'u';
        const std::string stem = elige + "barra_" + end;
        ok = WriteBmp(stem + (up ? "_On.bmp" : "_on.bmp"), Bar(kRowWidth, kRowHeight, 0xFFF4C8, 0xE8C878)) && ok;
        ok = WriteBmp(stem + "_off.bmp", Bar(kRowWidth, kRowHeight, 0xF2F4F8, 0xC8D2DE)) && ok;
        ok = WriteMask(stem + "_alpha.bmp", kRowWidth, kRowHeight,
                       [up](int x, int y) { return card::CutCorners(x, y, kRowWidth, kRowHeight, up); }) &&
             ok;
    }
    return ok;
}

} // namespace world::offers
