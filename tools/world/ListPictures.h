#pragma once
// The pictures of the player lists: the column header bars, the compact bar,
// the tab strip, the list screens' balls and the line-up's row faces (the
// footedness legend is tools/world/MarkPictures.h). Plain shapes in the sizes
// the lists lay their columns on, a colour per kind so that the tests can tell
// which one a paint drew.
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "pxlkit/core/BinaryFile.h"
#include "tools/world/MarkPictures.h"
#include "tools/world/PictureFiles.h"

namespace world::lists {

// Colours of the generated pictures, for the tests.
inline constexpr uint32_t kHeaderOn = 0x2E7D4A;  // deep enough for the white captions
inline constexpr uint32_t kHeaderOff = 0x305080;
inline constexpr uint32_t kRowOff = 0xD0D0C0;
inline constexpr uint32_t kRowOn = 0xF0E0A0;
inline constexpr uint32_t kRowGrey = 0x808080;
inline constexpr uint32_t kTabColours[3] = {0xB89060, 0x90B060, 0x7090C0};  // light under the black captions
inline constexpr int kHeaderHeight = 17;
inline constexpr int kRowWidth = 378;
inline constexpr int kRowHeight = 17;
// The list tab strip: three tabs of 46 (the strip is clicked by thirds of its
// width, and its captions sit over 0-46, 46-92 and 92-138).
inline constexpr int kTabStripWidth = 138;
inline constexpr int kTabStripHeight = 13;

// Header bar n: its width, and whether a mask goes with it.
struct HeaderBar {
    int number;
    int width;
    bool mask;
};
// The numbers the list loads; the widths are those of the columns that show
// them, and those of the views sized by their pictures add up to the strips'
// widths (403, 210 and 460).
inline constexpr HeaderBar kHeaderBars[] = {
    {1, 50, true},   {2, 95, false},  {3, 21, false},  {4, 23, false},   {5, 26, false},  {6, 37, true},
    {7, 29, false},  {8, 22, false},  {9, 26, false},  {10, 28, false},  {11, 34, false}, {12, 35, false},
    {13, 32, false}, {14, 51, false}, {15, 55, false}, {16, 21, true},   {17, 21, false}, {18, 37, false},
    {19, 56, false}, {20, 57, false}, {21, 70, true},  {22, 21, false},  {23, 42, true},  {24, 49, false},
    {25, 35, false}, {26, 21, true},  {27, 21, true},  {28, 21, false},  {29, 21, true},  {30, 52, true},
    {35, 21, true},  {36, 21, false}, {41, 46, true},  {43, 37, true},   {44, 49, true},  {45, 180, false},
    {48, 100, true}, {49, 122, false}, {50, 96, false}, {51, 21, false}, {52, 37, true},  {53, 50, true},
    {54, 100, false}, {55, 40, false}, {56, 70, false}, {57, 70, false}, {58, 73, true},  {59, 131, true},
    {60, 115, true},
};

// The signs the captionless headers carry: a yellow card (yellow cards), a
// red card (red cards) and a red cross (match injuries).
enum class HeaderSign { None, YellowCard, RedCard, Injury };
inline constexpr uint32_t kYellowCard = 0xF0D020;
inline constexpr uint32_t kRedCard = 0xD02020;
inline constexpr uint32_t kCrossGround = 0xFFFFFF;
inline constexpr uint32_t kCrossRed = 0xD02020;
// A card stands upright in the middle of its bar; the cross is on a white
// plate.
inline constexpr int kCardWidth = 7;
inline constexpr int kCardHeight = 11;
inline constexpr int kCrossPlate = 11;
inline constexpr int kCrossArm = 3;

struct NamedBar {
    const char* name; // without "_on.bmp" / "_off.bmp"
    int width;
    bool mask;
    HeaderSign sign;
};
inline constexpr NamedBar kNamedBars[] = {
    {"barr_tro", 21, false, HeaderSign::RedCard},
    {"barr_tam", 21, false, HeaderSign::YellowCard},
    {"barr_h", 39, true, HeaderSign::Injury},
    {"barr_h2", 22, false, HeaderSign::None},
};

inline bool WriteListFile(const std::string& name, const pic::Bytes& bytes)
{
    CMvWriteBinaryFile file;
    if (!file.OpenEx(name.c_str(), kMvDefaultWrite))
        return false;
    const bool written = file.Write(bytes.data(), bytes.size()) == bytes.size();
    file.Close();
    return written;
}

inline uint32_t Darker(uint32_t colour) { return (colour >> 1) & 0x7F7F7F; }

// A header's sign drawn over its bar, centred.
inline void DrawHeaderSign(std::vector<uint32_t>& pixels, int w, int h, HeaderSign sign)
{
    const auto put = [&](int x, int y, uint32_t c) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            pixels[static_cast<size_t>(y * w + x)] = c;
    };
    if (sign == HeaderSign::YellowCard || sign == HeaderSign::RedCard) {
        const uint32_t card = sign == HeaderSign::YellowCard ? kYellowCard : kRedCard;
        const int left = (w - kCardWidth) / 2, top = (h - kCardHeight) / 2;
        for (int y = 0; y < kCardHeight; ++y)
            for (int x = 0; x < kCardWidth; ++x) {
                const bool edge = x == 0 || y == 0 || x == kCardWidth - 1 || y == kCardHeight - 1;
                put(left + x, top + y, edge ? Darker(card) : card);
            }
    } else if (sign == HeaderSign::Injury) {
        const int left = (w - kCrossPlate) / 2, top = (h - kCrossPlate) / 2;
        const int from = (kCrossPlate - kCrossArm) / 2, to = from + kCrossArm;
        for (int y = 0; y < kCrossPlate; ++y)
            for (int x = 0; x < kCrossPlate; ++x) {
                const bool arm = (x >= from && x < to && y >= 1 && y < kCrossPlate - 1) ||
                                 (y >= from && y < to && x >= 1 && x < kCrossPlate - 1);
                put(left + x, top + y, arm ? kCrossRed : kCrossGround);
            }
    }
}

// A flat picture with a darker one-pixel border, and its sign if it has one.
inline bool WriteFlat(const std::string& name, int w, int h, uint32_t colour, HeaderSign sign = HeaderSign::None)
{
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(w * h));
    const uint32_t border = Darker(colour);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(x == 0 || y == 0 || x == w - 1 || y == h - 1 ? border : colour);
    DrawHeaderSign(pixels, w, h, sign);
    return WriteListFile(name, pic::Bmp(w, h, 24, pixels));
}

// An alpha mask: opaque inside, half at the edge.
inline bool WriteMask(const std::string& name, int w, int h)
{
    std::vector<uint32_t> greys;
    for (uint32_t i = 0; i < 256; ++i)
        greys.push_back(i * 0x010101u);
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(x == 0 || y == 0 || x == w - 1 || y == h - 1 ? 128u : 255u);
    return WriteListFile(name, pic::Bmp(w, h, 8, pixels, greys));
}

inline bool WriteListPictures()
{
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\botones", "Graficos\\botones\\Barras",
                               "Graficos\\botones\\Otros", "Graficos\\botones\\Flechas2", "Graficos\\alineacion",
                               "graficos\\tiradores"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;
    const std::string bars = "Graficos\\botones\\Barras\\";
    for (const HeaderBar& b : kHeaderBars) {
        char stem[32];
        std::snprintf(stem, sizeof stem, "barr_%02d", b.number);
        ok = WriteFlat(bars + stem + "_on.bmp", b.width, kHeaderHeight, kHeaderOn) && ok;
        ok = WriteFlat(bars + stem + "_off.bmp", b.width, kHeaderHeight, kHeaderOff) && ok;
        if (b.mask)
            ok = WriteMask(bars + stem + "_alpha.bmp", b.width, kHeaderHeight) && ok;
    }
    for (const NamedBar& b : kNamedBars) {
        ok = WriteFlat(bars + b.name + "_on.bmp", b.width, kHeaderHeight, kHeaderOn, b.sign) && ok;
        ok = WriteFlat(bars + b.name + "_off.bmp", b.width, kHeaderHeight, kHeaderOff, b.sign) && ok;
        if (b.mask)
            ok = WriteMask(bars + b.name + "_alpha.bmp", b.width, kHeaderHeight) && ok;
    }
    // The compact views' single bar behind their captions.
    ok = WriteFlat(bars + "barra_1.bmp", kRowWidth, kHeaderHeight, kHeaderOn) && ok;
    ok = WriteFlat(bars + "barra_2.bmp", kRowWidth, kHeaderHeight, kHeaderOff) && ok;
    ok = WriteMask(bars + "barra_alpha.bmp", kRowWidth, kHeaderHeight) && ok;

    const std::string others = "Graficos\\botones\\Otros\\";
    for (int tab = 0; tab < 3; ++tab) {
        const std::string name = others + "pest_" + std::to_string(tab + 1) + ".bmp";
        ok = WriteFlat(name, kTabStripWidth, kTabStripHeight, kTabColours[tab]) && ok;
    }
    ok = WriteMask(others + "pest_alpha.bmp", kTabStripWidth, kTabStripHeight) && ok;

    ok = marks::WriteLegend() && ok;

    ok = WriteFlat("Graficos\\bol_off.bmp", 14, 14, 0xC0C0C0) && ok;
    ok = WriteFlat("Graficos\\bol_on.bmp", 14, 14, 0xFFFFFF) && ok;
    ok = WriteMask("Graficos\\bol_alpha.bmp", 14, 14) && ok;

    // The tactic pitch's markers are tools/world/TacticPitchPictures.h.

    // The line-up's middle row faces.
    ok = WriteFlat("Graficos\\alineacion\\linea_center_a_off.bmp", kRowWidth, kRowHeight, kRowOff) && ok;
    ok = WriteFlat("Graficos\\alineacion\\linea_center_a_on.bmp", kRowWidth, kRowHeight, kRowOn) && ok;
    ok = WriteMask("Graficos\\alineacion\\linea_center_a_alpha.bmp", kRowWidth, kRowHeight) && ok;
    ok = WriteFlat("graficos\\tiradores\\linea_center_gris.bmp", kRowWidth, kRowHeight, kRowGrey) && ok;
    return ok;
}

} // namespace world::lists
