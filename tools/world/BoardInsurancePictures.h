#pragma once
// The pictures of the board of directors and insurance screens: the board's
// background, the gauge segments, the loan dialog's background, the
// insurance rows, arrows, group icons and the policy dialog's background;
// their help pages.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tools/world/FramePictures.h"
#include "tools/world/GameArt.h"
#include "tools/world/StaffPictures.h"
#include "tools/world/TeamScreenPictures.h"
#include "tools/world/TrainingPictures.h"
#include "tools/world/WidgetPictures.h"

namespace world::board {

using frame::Mix;
using frame::Picture;

inline constexpr int kSegmentWidth = 8, kSegmentHeight = 7;
inline constexpr int kRowWidth = 590, kRowHeight = 17;
inline constexpr int kArrowWidth = 18, kArrowHeight = 15;

// A gauge segment: a rounded lozenge, lighter at its top.
inline Picture Segment(uint32_t colour)
{
    Picture p(kSegmentWidth, kSegmentHeight, 0);
    for (int y = 0; y < kSegmentHeight; ++y)
        for (int x = 0; x < kSegmentWidth; ++x)
            p.At(x, y) = Mix(Mix(colour, 0xFFFFFF, 1, 3), Mix(colour, 0, 1, 4), y, kSegmentHeight - 1);
    return p;
}

inline int SegmentMask(int x, int y)
{
    const bool corner = (x == 0 || x == kSegmentWidth - 1) && (y == 0 || y == kSegmentHeight - 1);
    return corner ? 0 : (x == 0 || y == 0 || x == kSegmentWidth - 1 || y == kSegmentHeight - 1) ? 190 : 255;
}

// An insurance arrow pointing right: a shaded triangle in the group's colour.
inline Picture InsuranceArrow(uint32_t colour)
{
    Picture p(kArrowWidth, kArrowHeight, 0);
    for (int y = 0; y < kArrowHeight; ++y)
        for (int x = 0; x < kArrowWidth; ++x)
            p.At(x, y) = Mix(Mix(colour, 0xFFFFFF, 1, 3), Mix(colour, 0, 1, 3), y, kArrowHeight - 1);
    return p;
}

inline int ArrowMask(int x, int y)
{
    const int half = kArrowHeight / 2;
    const int reach = (kArrowWidth - 1) * (half - std::abs(y - half)) / half;
    return x <= reach ? 255 : 0;
}

// The board screen's background (fondo11): the frame's steel with light
// plates under the black texts the screen writes on it, the manager's name
// and each loan's row of figures; strips under the headings it lays in white
// by overlay, MANAGER's on its name's plate, the loans' and the bonuses'
// across their rows.
inline Picture BoardBackground()
{
    Picture p = frame::SteelBackground(11);
    std::vector<art::Box> plates = {{214, 109, 454, 124}};
    for (int row = 0; row < 4; ++row)
        plates.push_back({24, 382 + 21 * row, 379, 395 + 21 * row});
    frame::PaintLightPlates(p, plates);
    frame::PaintOverlayStrips(p, {{210, 86, 458, 107}, {20, 342, 383, 359}, {20, 480, 383, 497}});
    return p;
}

// The loan dialog: a steel plate under the title, two dark beds for the
// amount and the term, a strip for the buttons.
inline Picture LoanBackground()
{
    Picture p(322, 143, 0);
    art::Panel(p, {0, 0, 322, 143}, art::kSteelPanel);
    frame::PaintOverlayStrip(p, {6, 6, 316, 32});
    art::Bevel(p, {6, 6, 316, 32}, 2);
    for (const art::Box& bed : {art::Box{52, 44, 262, 71}, art::Box{52, 68, 262, 95}})
        art::Fill(p, bed, 0x1E3A64, 0x0C1A30, art::Texture::Plain);
    art::Fill(p, {60, 100, 262, 131}, 0x38506C, 0x1C2838, art::Texture::Steel);
    return p;
}

// The policy dialog: the player's bed at the top (a dark band and well
// under its light texts), the three group columns
// with light beds under their cover lines and a plate for each cost.
inline Picture PolicyBackground()
{
    Picture p(458, 376, 0);
    art::Panel(p, {0, 0, 458, 376}, art::kNightPanel);
    frame::PaintOverlayStrip(p, {8, 6, 450, 32});
    art::Bevel(p, {8, 6, 450, 32}, 2);
    art::Fill(p, {46, 34, 406, 88}, 0xDCE8F4, 0xA8BCD4, art::Texture::Plain);
    // The player's name and group and the MONTHLY COST label are written in
    // light cyan and mid blue, which read only on dark: a navy band along the
    // top and a black well under the label, as on the screen's own bar; the
    // dark labels and the black figures keep the light bed.
    art::Fill(p, {46, 34, 406, 54}, 0x1C2C44, 0x14243A, art::Texture::Plain);
    art::Fill(p, {231, 54, 406, 71}, 0x000000, 0x000000, art::Texture::Plain);
    art::Bevel(p, {46, 34, 406, 88}, 2);
    const std::pair<int, uint32_t> columns[3] = {{45, 0xB04860}, {183, 0x506C9C}, {319, 0x208898}};
    for (const auto& [left, colour] : columns) {
        art::Fill(p, {left - 4, 174, left + 100, 192}, Mix(colour, 0, 1, 3), Mix(colour, 0, 2, 3), art::Texture::Plain);
        art::Fill(p, {left - 4, 193, left + 100, 338}, 0xF0F4F8, 0xC8D4E0, art::Texture::Plain);
        art::Bevel(p, {left - 4, 193, left + 100, 338}, 1);
        art::Fill(p, {left - 4, 341, left + 100, 362}, Mix(colour, 0, 1, 2), Mix(colour, 0, 4, 5),
                  art::Texture::Plain);
    }
    return p;
}

inline const char kBoardHelp[] =
    "<html><head><title>BOARD OF DIRECTORS</title></head><body>\n<h1>BOARD OF DIRECTORS</h1>\n"
    "<p>How the board and the public judge the manager, the club's loans and the bonuses.</p>\n"
    "<ul><li>The gauges: the manager's rating, the public's and the board's support</li><li>APPLY FOR opens a loan "
    "of the amount and term chosen; the board's support drops</li><li>CANCEL repays a loan with 12 % interest"
    "</li><li>The win bonus is paid after the next match if it is won; the objective's bonus can only be "
    "raised</li></ul>\n</body></html>\n";

inline const char kInsuranceHelp[] =
    "<html><head><title>INSURANCE</title></head><body>\n<h1>INSURANCE</h1>\n"
    "<p>The squad with each player's insurance group and its monthly cost.</p>\n"
    "<ul><li>A right click on a player's arrow steps his group: none, 1, 2, 3</li><li>A left click opens the "
    "insurance policy with the three groups side by side</li><li>Injured players' insurance cannot be changed"
    "</li><li>PARAM. and RATING choose the list's columns</li></ul>\n</body></html>\n";

inline bool WriteBoardInsurancePictures()
{
    using frame::WriteBmp;
    using frame::WriteMask;
    bool ok = true;
    for (const char* folder : {"Graficos", "graficos\\fondos", "Graficos\\directiva", "graficos\\seguro", "ayuda"})
        ok = staff::MakeFolder(folder) && ok;
    ok = frame::WriteJpeg("graficos\\fondos\\fondo11.jpg", BoardBackground()) && ok;

    const std::string dir = "Graficos\\directiva\\";
    for (int i = 0; i < 50; ++i)
        ok = WriteBmp(dir + "circ_col" + std::to_string(i + 1) + ".bmp", Segment(Mix(0xD82020, 0x20C040, i, 49))) &&
             ok;
    ok = WriteMask(dir + "circ_col_alpha.bmp", kSegmentWidth, kSegmentHeight, SegmentMask) && ok;
    ok = WriteBmp(dir + "circ_col_on.bmp", Segment(0xFFF4A0)) && ok;
    ok = frame::WriteJpeg(dir + "creditos_fondo.jpg", LoanBackground()) && ok;

    const std::string seguro = "graficos\\seguro\\";
    const std::pair<const char*, uint32_t> arrows[] = {{"flec_segu_off", 0x8C96A0}, {"flec_segu_1", 0xCD7F32},
                                                       {"flec_segu_2", 0xC0C0C0},   {"flec_segu_3", 0xFFD700},
                                                       {"flec_segu_on", 0x40E0FF}};
    for (const auto& [name, colour] : arrows)
        ok = WriteBmp(seguro + name + ".bmp", InsuranceArrow(colour)) && ok;
    ok = WriteMask(seguro + "flec_segu_alpha.bmp", kArrowWidth, kArrowHeight, ArrowMask) && ok;
    ok = WriteMask(seguro + "flec_segu_off_alpha.bmp", kArrowWidth, kArrowHeight,
                   [](int x, int y) { return ArrowMask(x, y) * 3 / 5; }) &&
         ok;
    // The group icons, also under the panel's folder.
    for (const auto& [n, colour] : {std::pair{1, 0xCD7F32u}, std::pair{2, 0xC0C0C0u}, std::pair{3, 0xFFD700u}}) {
        const std::string stem = seguro + "ico_segu_" + std::to_string(n);
        ok = training::WriteIcon(stem, stem + "_alpha.bmp", 14, 12, widgets::Shape::Down, colour) && ok;
    }
    ok = team::WriteFace(seguro + "linea_center_off.bmp", kRowWidth, kRowHeight, 0xE8F0F8, 0xC4D4E4, 0x3A5A7C) && ok;
    ok = team::WriteFace(seguro + "linea_center_on.bmp", kRowWidth, kRowHeight, 0xFFF3C4, 0xF0D77A, 0xB08A1E) && ok;
    for (const auto& [shape, corners] :
         {std::pair{"up", team::Corners::Top}, std::pair{"down", team::Corners::Bottom}}) {
        const std::string stem = seguro + "linea_" + shape;
        ok = team::WriteFace(stem + "_off.bmp", kRowWidth, kRowHeight, 0xE8F0F8, 0xC4D4E4, 0x3A5A7C) && ok;
        ok = team::WriteFace(stem + "_on.bmp", kRowWidth, kRowHeight, 0xFFF3C4, 0xF0D77A, 0xB08A1E) && ok;
        ok = team::WriteFaceMask(stem + "_alpha.bmp", kRowWidth, kRowHeight, corners) && ok;
    }
    ok = frame::WriteJpeg(seguro + "venta_segu_fondo.jpg", PolicyBackground()) && ok;

    ok = frame::Write("ayuda\\junta_directiva.htm", pic::Bytes(kBoardHelp, kBoardHelp + sizeof kBoardHelp - 1)) && ok;
    ok = frame::Write("ayuda\\seguros.htm", pic::Bytes(kInsuranceHelp, kInsuranceHelp + sizeof kInsuranceHelp - 1)) &&
         ok;
    return ok;
}

} // namespace world::board
