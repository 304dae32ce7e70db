#pragma once
// The goal replay gallery's pictures: the photo and list backgrounds, the
// monitor window with the grid its goal's picture shows through, the list's
// rows and the monitors' round play, delete and locate buttons; and the
// gallery's help page.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "tools/world/FramePictures.h"
#include "tools/world/GameArt.h"

namespace world::gallery {

using frame::Mix;
using frame::Picture;

// The framed screens paint their background from this line down.
inline constexpr int kBackgroundTop = 52;
inline constexpr int kMonitorWidth = 493, kMonitorHeight = 146;
inline constexpr int kGridWidth = 96, kGridHeight = 108;
inline constexpr int kRowWidth = 483, kRowHeight = 17;
inline constexpr int kButton = 20;

// A studio wall: dark blue steel with a lit desk where the monitors stand
// and, in the list view, the pale panel behind the rows.
inline Picture Studio(bool list)
{
    Picture p(800, 600 - kBackgroundTop, 0);
    art::Fill(p, {0, 0, p.width, p.height}, 0x1A2C48, 0x08101E, art::Texture::Steel);
    const art::Box desk{4, 85 - kBackgroundTop - 6, 532, 541 - kBackgroundTop + 6};
    art::Fill(p, desk, 0x2A4468, 0x14223A, art::Texture::Plain);
    art::Bevel(p, desk, 3);
    if (list) {
        // The caption band, then the rows' panel.
        const art::Box band{150, 40, 380, 62};
        art::Fill(p, band, 0x3A6498, 0x1C3A64, art::Texture::Plain);
        art::Bevel(p, band, 2);
        const art::Box rows{14, 118 - kBackgroundTop, 530, 380 - kBackgroundTop};
        art::Fill(p, rows, 0x9CB4D0, 0x6C88AC, art::Texture::Plain);
        art::Bevel(p, rows, 2, -40);
    }
    return p;
}

// The monitor: a steel bezel, the dark well of the picture at the left, the
// pale heading and footer strips and the dark band of the teams and detail.
inline Picture Monitor()
{
    Picture p(kMonitorWidth, kMonitorHeight, 0);
    art::Panel(p, {0, 0, kMonitorWidth, kMonitorHeight}, art::kSteelPanel);
    art::Fill(p, {6, 28, 8 + kGridWidth + 2, 30 + kGridHeight + 2}, 0x05080C, 0x101820, art::Texture::Plain);
    art::Fill(p, {106, 26, 410, 122}, 0x10203C, 0x0A1428, art::Texture::Plain);
    art::Fill(p, {108, 28, 380, 45}, 0xEEF2F8, 0xC8D4E4, art::Texture::Plain);
    art::Fill(p, {148, 101, 372, 118}, 0xEEF2F8, 0xC8D4E4, art::Texture::Plain);
    art::Bevel(p, {106, 26, 410, 122}, 2, -40);
    // The buttons' recess.
    art::Fill(p, {410, 32, 474, 114}, 0x28323E, 0x141A22, art::Texture::Plain);
    art::Bevel(p, {410, 32, 474, 114}, 2, -40);
    return p;
}

// Opaque inside a box with rounded corners of radius r.
inline int Rounded(int x, int y, int w, int h, int r, bool top, bool bottom)
{
    const int cx = std::clamp(x, r, w - 1 - r);
    const int cy = std::clamp(y, top ? r : 0, bottom ? h - 1 - r : h - 1);
    const double d = std::hypot(x - cx, y - cy);
    return d <= r - 1 ? 255 : d >= r ? 0 : static_cast<int>((r - d) * 255);
}

// A list row: a pale bar, amber while lit.
inline Picture Row(bool lit)
{
    Picture p(kRowWidth, kRowHeight, 0);
    art::Fill(p, {0, 0, kRowWidth, kRowHeight}, lit ? 0xF8D890 : 0xE8EEF6, lit ? 0xE0A040 : 0xC4D0E0,
              art::Texture::Plain);
    for (int x = 0; x < kRowWidth; ++x)
        p.At(x, kRowHeight - 1) = lit ? 0xA06820 : 0x8898B0;
    // The divider between the two headings.
    for (int y = 1; y < kRowHeight - 1; ++y)
        p.At(240, y) = lit ? 0xC08830 : 0xA8B8CC;
    return p;
}

// The monitors' round buttons: delete a red cross, play a green arrow,
// locate a blue lens; the lit face brighter.
enum class Sign { Cross, Arrow, Lens };

inline Picture RoundButton(Sign sign, bool lit)
{
    const uint32_t faces[][2] = {{0xC03028, 0x701410}, {0x30A040, 0x145A1C}, {0x3068C0, 0x143470}};
    const uint32_t* face = faces[static_cast<int>(sign)];
    Picture p(kButton, kButton, 0);
    art::Fill(p, {0, 0, kButton, kButton}, art::Shade(face[0], lit ? 60 : 0), art::Shade(face[1], lit ? 60 : 0),
              art::Texture::Plain);
    const double c = (kButton - 1) / 2.0;
    for (int y = 0; y < kButton; ++y)
        for (int x = 0; x < kButton; ++x) {
            const double dx = x - c, dy = y - c;
            bool ink = false;
            if (sign == Sign::Cross)
                ink = std::abs(std::abs(dx) - std::abs(dy)) < 1.5 && std::abs(dx) < 5.5;
            else if (sign == Sign::Arrow)
                ink = dx >= -4 && dx <= 5 && std::abs(dy) <= (5 - dx) * 0.55;
            else
                ink = std::abs(std::hypot(dx + 1.5, dy + 1.5) - 3.5) < 1.2 || (dx > 1 && dx < 6 && std::abs(dx - dy) < 1.3);
            if (ink)
                p.At(x, y) = 0xFFFFFF;
        }
    return p;
}

// The grid a goal's picture shows through: the lines of a television set,
// every third one darker, fading at the edges.
inline int Grid(int x, int y)
{
    const double ex = std::min(x, kGridWidth - 1 - x) / 6.0, ey = std::min(y, kGridHeight - 1 - y) / 6.0;
    const double edge = std::clamp(std::min(ex, ey), 0.0, 1.0);
    return static_cast<int>((y % 3 == 2 ? 170 : 255) * edge);
}

inline constexpr const char* kHelpPage =
    "<html><body>\n"
    "<h1>View replays</h1>\n"
    "<p>The goals kept in the folder goles of the game are shown here, three at a time in PHOTOS or fourteen to a "
    "page in LIST.</p>\n"
    "<ul><li>The arrow plays the goal</li><li>The cross deletes its file</li><li>The lens tells where its file lies</li></ul>\n"
    "</body></html>\n";

inline bool WriteGalleryPictures()
{
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\Galeria_Goles", "Graficos\\botones", "Graficos\\botones\\Otros",
                               "ayuda"})
        ok = staff::MakeFolder(folder) && ok;
    const std::string at = "Graficos\\Galeria_Goles\\";
    ok = frame::WriteJpeg(at + "fondo_fotos.jpg", Studio(false)) && ok;
    ok = frame::WriteJpeg(at + "fondo_lista.jpg", Studio(true)) && ok;
    ok = frame::WriteBmp(at + "ventana.bmp", Monitor()) && ok;
    ok = frame::WriteMask(at + "ventana_alpha.bmp", kMonitorWidth, kMonitorHeight, [](int x, int y) {
        return Rounded(x, y, kMonitorWidth, kMonitorHeight, 10, true, true);
    }) && ok;
    ok = frame::WriteMask(at + "rejilla_monitor_imagen_alpha.bmp", kGridWidth, kGridHeight, Grid) && ok;
    for (const char* end : {"top", "down", "med"}) {
        ok = frame::WriteBmp(at + "barra_" + end + ".bmp", Row(false)) && ok;
        ok = frame::WriteBmp(at + "barra_" + end + "_on.bmp", Row(true)) && ok;
    }
    for (const bool top : {true, false})
        ok = frame::WriteMask(at + (top ? "barra_top_alpha.bmp" : "barra_down_alpha.bmp"), kRowWidth, kRowHeight,
                              [top](int x, int y) { return Rounded(x, y, kRowWidth, kRowHeight, 6, top, !top); }) &&
             ok;
    const std::string others = "Graficos\\botones\\Otros\\";
    const struct {
        const char* name;
        Sign sign;
    } buttons[] = {{"bot_ne_salir", Sign::Cross}, {"bot_ne_play", Sign::Arrow}, {"bot_ne_grabar", Sign::Lens}};
    for (const auto& b : buttons) {
        ok = frame::WriteBmp(others + b.name + ".bmp", RoundButton(b.sign, false)) && ok;
        ok = frame::WriteBmp(others + b.name + "_on.bmp", RoundButton(b.sign, true)) && ok;
    }
    ok = frame::WriteMask(others + "bot_ne_alpha.bmp", kButton, kButton, frame::Disc(kButton, kButton)) && ok;
    ok = frame::Write("ayuda\\view_replays.html", pic::Bytes(kHelpPage, kHelpPage + std::char_traits<char>::length(kHelpPage))) && ok;
    return ok;
}

} // namespace world::gallery
