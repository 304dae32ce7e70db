#pragma once
// The pictures of the game's shared widgets: stars, role and status icons,
// the popup and scroll bar arrows, the team plates' shapes, the
// position-fit widget and the options dialog: plain shapes (the foot marks
// are tools/world/MarkPictures.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/world/IconPictures.h"
#include "tools/world/MarkPictures.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/ShellPictures.h"

namespace world {

namespace widgets {

enum class Shape { Box, Star, HalfStar, Disc, Up, Down, Right, Cross };
enum class Kind { Picture, Mask, Jpeg };

struct WidgetPicture {
    const char* name;
    Kind kind;
    Shape shape;
    int width, height;
    uint32_t colour;
};

// The stars: full (1) and half (2), black, white and their masks, in two
// sizes: "Graficos\\Estrellas\\estrella_<size><1|2>_<tone>.bmp".
struct StarSize {
    const char* name;
    int side;
};
inline constexpr StarSize kStarSizes[] = {{"mini", 12}, {"big", 15}};
struct StarTone {
    const char* name;
    Kind kind;
    uint32_t colour;
};
inline constexpr StarTone kStarTones[] = {
    {"negra", Kind::Picture, 0x181818}, {"blanca", Kind::Picture, 0xF0F0F0}, {"alpha", Kind::Mask, 0}};

inline constexpr WidgetPicture kPictures[] = {
    // The popup button's arrow.
    {"graficos\\flecortioff.bmp", Kind::Picture, Shape::Up, 12, 12, 0x506070},
    {"graficos\\flecortion.bmp", Kind::Picture, Shape::Up, 12, 12, 0xE0F0FF},
    // The scroll bar's arrows and thumb.
    {"Graficos\\botones\\Scroll\\flec_down_scroll_on.bmp", Kind::Picture, Shape::Down, 16, 16, 0xA0C8F0},
    {"Graficos\\botones\\Scroll\\flec_down_scroll_off.bmp", Kind::Picture, Shape::Down, 16, 16, 0x2D517B},
    {"Graficos\\botones\\Scroll\\flec_down_scroll_alpha.bmp", Kind::Mask, Shape::Down, 16, 16, 0},
    {"Graficos\\botones\\Scroll\\flec_up_scroll_on.bmp", Kind::Picture, Shape::Up, 16, 16, 0xA0C8F0},
    {"Graficos\\botones\\Scroll\\flec_up_scroll_off.bmp", Kind::Picture, Shape::Up, 16, 16, 0x2D517B},
    {"Graficos\\botones\\Scroll\\flec_Up_scroll_alpha.bmp", Kind::Mask, Shape::Up, 16, 16, 0},
    {"Graficos\\botones\\Scroll\\scrollbot_up.bmp", Kind::Picture, Shape::Box, 16, 4, 0x7090B0},
    {"Graficos\\botones\\Scroll\\scrollbot_down.bmp", Kind::Picture, Shape::Box, 16, 4, 0x7090B0},
    {"Graficos\\botones\\Scroll\\scrollbot_center.bmp", Kind::Picture, Shape::Box, 16, 8, 0x5070A0},
    // The team plates' shapes.
    {"Graficos\\Navegacion\\jugactivo_izq_alpha.bmp", Kind::Mask, Shape::Box, 108, 26, 0},
    {"Graficos\\Navegacion\\jugactivo_der_alpha.bmp", Kind::Mask, Shape::Box, 108, 26, 0},
    // The position-fit widget: its arrow and three markers.
    {"Graficos\\flec_on.bmp", Kind::Picture, Shape::Right, 16, 12, 0xF0E060},
    {"Graficos\\flec_off.bmp", Kind::Picture, Shape::Right, 16, 12, 0x807040},
    {"Graficos\\flec_on_alpha.bmp", Kind::Mask, Shape::Right, 16, 12, 0},
    {"Graficos\\flec_off_alpha.bmp", Kind::Mask, Shape::Right, 16, 12, 0},
    {"Graficos\\posc_big.bmp", Kind::Picture, Shape::Box, 8, 5, 0xE03020},
    {"Graficos\\posc_big_alpha.bmp", Kind::Mask, Shape::Box, 8, 5, 0},
    {"Graficos\\posc_med.bmp", Kind::Picture, Shape::Box, 6, 5, 0xE08020},
    {"Graficos\\posc_med_alpha.bmp", Kind::Mask, Shape::Box, 6, 5, 0},
    {"Graficos\\posc_peque.bmp", Kind::Picture, Shape::Box, 4, 3, 0xE0D020},
    {"Graficos\\posc_peque_alpha.bmp", Kind::Mask, Shape::Box, 4, 3, 0},
    // The options dialog.
    {"Graficos\\vent_opciones\\crunom.bmp", Kind::Picture, Shape::Cross, 20, 19, 0xF0D040},
    {"Graficos\\vent_opciones\\crunom_alpha.bmp", Kind::Mask, Shape::Cross, 20, 19, 0},
    {"Graficos\\vent_opciones\\mando_volu.bmp", Kind::Picture, Shape::Disc, 16, 16, 0xC0C8D0},
    {"Graficos\\vent_opciones\\mando_volu_alpha.bmp", Kind::Mask, Shape::Disc, 16, 16, 0},
    {"Graficos\\botones\\General\\bot20_on.bmp", Kind::Picture, Shape::Down, 20, 16, 0xE0F0FF},
    {"Graficos\\botones\\General\\bot20_off.bmp", Kind::Picture, Shape::Down, 20, 16, 0x8098B0},
    {"Graficos\\botones\\General\\bot20_alpha.bmp", Kind::Mask, Shape::Box, 20, 16, 0},
};

// The options dialog's background carries its controls at rest: the
// switches' boxes, the volume sliders' grooves and the information levels'
// bars (their lit faces are pictures of their own), at the places the
// dialog lays them, in the whole dialog (571 high) or the short one (366).
struct OptionsLevel {
    const char* picture;
    int x, fromBottom, width, height;
};
inline constexpr OptionsLevel kOptionsLevels[] = {
    {"Graficos\\vent_opciones\\ico1.bmp", 32, 161, 33, 39},
    {"Graficos\\vent_opciones\\ico2.bmp", 137, 161, 21, 39},
    {"Graficos\\vent_opciones\\ico3.bmp", 241, 161, 11, 33},
    {"Graficos\\vent_opciones\\ico4.bmp", 326, 153, 8, 25},
};
constexpr int kOptionsWidth = 383, kOptionsFullHeight = 571, kOptionsShortHeight = 366;

// The dialog's settings each on a plate of its own tint that joins its
// caption to its switches and its slider, as the captions stand apart from
// their controls. Boxes are left, top, right, bottom; a negative y counts up
// from the dialog's foot.
enum class Shown { Both, Full, Short };
struct OptionsGroup {
    uint32_t tint;
    Shown shown;
    std::array<art::Box, 6> boxes;  // empty boxes end the list
};
inline constexpr OptionsGroup kOptionsGroups[] = {
    // MASTER VOLUME: caption, switch and OFF, slider, the joins.
    {0x2C4A78, Shown::Both, {{{264, 38, 373, 61}, {82, 58, 141, 85}, {130, 87, 312, 111}, {106, 46, 266, 53},
                              {106, 46, 114, 60}, {120, 83, 140, 89}}}},
    // MUSIC: caption, slider, switch and OFF, the joins.
    {0x2E6A44, Shown::Both, {{{14, 94, 79, 117}, {72, 153, 254, 177}, {243, 124, 301, 149}, {40, 115, 48, 165},
                              {40, 157, 74, 165}, {246, 147, 254, 155}}}},
    // SOUND FX: caption, the three levels, slider, the joins.
    {0x7A5420, Shown::Both, {{{287, 165, 375, 188}, {6, 190, 141, 222}, {34, 214, 112, 241}, {130, 219, 312, 243},
                              {326, 186, 334, 234}, {310, 226, 334, 234}}}},
    // STAFF SPEECH: switch and OFF, slider, caption, the join.
    {0x4A4E5A, Shown::Full, {{{243, 256, 303, 283}, {72, 285, 254, 309}, {10, 297, 80, 331}, {246, 281, 254, 287}}}},
    // The two drivers: captions, popups and the chosen devices' names.
    {0x4A3470, Shown::Full, {{{6, 333, 377, 371}}}},
    {0x4A3470, Shown::Short, {{{6, 252, 377, 292}}}},
    // PERSONAL INFORMATION SYSTEM: caption, levels and their labels.
    {0x265A66, Shown::Full, {{{8, -191, 375, -60}}}},
    // TRANSITIONS: caption, ON and OFF.
    {0x6A2E44, Shown::Both, {{{70, -58, 304, -31}}}},
};

inline frame::Picture OptionsBackground(bool full)
{
    const int h = full ? kOptionsFullHeight : kOptionsShortHeight;
    frame::Picture p = art::PanelPicture(kOptionsWidth, h, art::kSteelPanel);
    // Which plate each pixel lies on, then each plate filled with its tint
    // and lit along its outline.
    std::vector<int> plate(static_cast<size_t>(kOptionsWidth) * h, -1);
    const auto at = [&](int x, int y) -> int& { return plate[static_cast<size_t>(y) * kOptionsWidth + x]; };
    for (size_t g = 0; g < std::size(kOptionsGroups); ++g) {
        const OptionsGroup& group = kOptionsGroups[g];
        if (group.shown == (full ? Shown::Short : Shown::Full))
            continue;
        for (const art::Box& b : group.boxes) {
            const int top = b.top < 0 ? h + b.top : b.top, bottom = b.bottom < 0 ? h + b.bottom : b.bottom;
            for (int y = std::max(top, 0); y < std::min(bottom, h); ++y)
                for (int x = std::max(b.left, 0); x < std::min(b.right, kOptionsWidth); ++x)
                    at(x, y) = static_cast<int>(g);
        }
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < kOptionsWidth; ++x) {
            const int g = at(x, y);
            if (g < 0)
                continue;
            const auto other = [&](int dx, int dy) {
                const int nx = x + dx, ny = y + dy;
                return nx < 0 || ny < 0 || nx >= kOptionsWidth || ny >= h || at(nx, ny) != g;
            };
            const uint32_t tint = kOptionsGroups[g].tint;
            p.At(x, y) = other(-1, 0) || other(0, -1) ? art::Shade(tint, 60)
                         : other(1, 0) || other(0, 1) ? art::Shade(tint, -40)
                                                      : art::Shade(tint, (h / 2 - y) / 24);
        }
    const auto sunken = [&p](art::Box b) {
        art::Fill(p, b, 0x0E141C, 0x1E2A38, art::Texture::Plain);
        art::Bevel(p, b, 1, -50);
    };
    const int transitions = h - (full ? 52 : 54);
    std::vector<std::pair<int, int>> switches = {{117, 62}, {247, 128}, {117, 194}, {60, 194}, {88, 218},
                                                 {185, transitions}, {246, transitions}};
    std::vector<std::pair<int, int>> sliders = {{134, 91}, {76, 157}, {134, 223}};
    if (full) {
        switches.push_back({247, 260});
        sliders.push_back({76, 289});
        for (const OptionsLevel& l : kOptionsLevels) {
            const art::Box b{l.x, h - l.fromBottom, l.x + l.width, h - l.fromBottom + l.height};
            art::Fill(p, b, art::kButtonRest.top, art::kButtonRest.bottom, art::Texture::Plain);
            art::Bevel(p, b, 1);
        }
    }
    for (const auto& [x, y] : switches)
        sunken({x + 2, y + 2, x + 18, y + 17});
    for (const auto& [x, y] : sliders) {
        sunken({x + 2, y + 5, x + 172, y + 11});
        for (int k = 0; k <= 10; ++k)
            art::Fill(p, {x + 8 + k * 158 / 10, y + 12, x + 9 + k * 158 / 10, y + 15}, 0x8898A8, 0x8898A8,
                      art::Texture::Plain);
    }
    return p;
}

// The game options dialog's background (640 x 480): its controls stand in
// rows 22 apart from y 40, the left column at x 20 (game modes in rows 0-4,
// assistants and rules in 5-11, information levels in 13-16), the right one
// at x 300 (rows 0-10). Each row is a band that holds the control's box and
// its caption, so that a box reads with its own caption; the bands of a
// section alternate in shade, the sections in tint; the radios' boxes are
// round.
constexpr int kGameOptionsWidth = 640, kGameOptionsHeight = 480;
struct GameOptionsSection {
    int x, firstRow, lastRow, width;
    uint32_t tint;
    bool radios;
};
inline constexpr GameOptionsSection kGameOptionsSections[] = {
    {20, 0, 4, 268, 0x2C4A78, true},   {20, 5, 11, 268, 0x2E5A4A, false},
    {20, 13, 16, 268, 0x265A66, true}, {300, 0, 10, 164, 0x4A3C68, false},
};

inline frame::Picture GameOptionsBackground()
{
    frame::Picture p(kGameOptionsWidth, kGameOptionsHeight, 0x182838);
    art::Fill(p, {0, 0, kGameOptionsWidth, kGameOptionsHeight}, 0x203448, 0x101C28, art::Texture::Steel);
    art::Bevel(p, {0, 0, kGameOptionsWidth, kGameOptionsHeight}, 2);
    for (const GameOptionsSection& s : kGameOptionsSections)
        for (int row = s.firstRow; row <= s.lastRow; ++row) {
            const int y = 40 + 22 * row;
            const uint32_t tint = (row - s.firstRow) % 2 ? art::Shade(s.tint, 18) : s.tint;
            const art::Box band{s.x - 6, y - 2, s.x - 6 + s.width, y + 20};
            art::Fill(p, band, tint, tint, art::Texture::Plain);
            art::Bevel(p, band, 1, row == s.firstRow || row == s.lastRow ? 48 : 24);
            const art::Box box{s.x + 1, y + 1, s.x + 18, y + 18};
            if (!s.radios) {
                art::Fill(p, box, 0x0E141C, 0x1E2A38, art::Texture::Plain);
                art::Bevel(p, box, 1, -50);
                continue;
            }
            for (int py = box.top; py < box.bottom; ++py)
                for (int px = box.left; px < box.right; ++px) {
                    const double d = std::hypot(px + 0.5 - (box.left + box.right) / 2.0, py + 0.5 - (box.top + box.bottom) / 2.0);
                    if (d <= 8.5)
                        p.At(px, py) = d > 7.5 ? 0x8898A8 : 0x0E141C;
                }
        }
    // The description's box.
    const art::Box description{14, 413, 486, 478};
    art::Fill(p, description, 0x0A121C, 0x141E2C, art::Texture::Plain);
    art::Bevel(p, description, 1, -50);
    return p;
}

// Role icons "graficos\camrol01.bmp" to 18 and status icons
// "graficos\ingles\incidencia0.bmp" to 10 (tools/world/IconPictures.h).
constexpr int kRoleIcons = 18;
constexpr int kStatusIcons = 11;

inline constexpr const char* kFolders[] = {
    "graficos",           "Graficos\\Estrellas",    "graficos\\ingles",     "Graficos\\botones",
    "Graficos\\botones\\Otros", "Graficos\\botones\\Scroll", "Graficos\\botones\\General", "Graficos\\Navegacion",
    "Graficos\\vent_opciones",
};

// Whether (x, y) of a w x h picture lies inside the shape.
inline bool Inside(Shape shape, int x, int y, int w, int h)
{
    const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
    switch (shape) {
    case Shape::Box:
        return true;
    case Shape::Disc:
        return std::hypot((x - cx) / (w / 2.0), (y - cy) / (h / 2.0)) <= 1.0;
    case Shape::Up:
        return std::abs(x - cx) <= (y + 1) * (w / 2.0) / h;
    case Shape::Down:
        return std::abs(x - cx) <= (h - y) * (w / 2.0) / h;
    case Shape::Right:
        return std::abs(y - cy) <= (w - x) * (h / 2.0) / w;
    case Shape::Cross:
        return std::abs((x - cx) / w - (y - cy) / h) < 0.12 || std::abs((x - cx) / w + (y - cy) / h) < 0.12;
    case Shape::Star:
    case Shape::HalfStar: {
        if (shape == Shape::HalfStar && x > cx)
            return false;
        // Inside a five-pointed star: the angle picks the radius between the points and the notches.
        const double dx = (x - cx) / (w / 2.0), dy = (y - cy) / (h / 2.0);
        const double r = std::hypot(dx, dy);
        const double a = std::atan2(dx, -dy);
        const double step = 3.14159265358979 / 5;
        const double t = std::fabs(std::fmod(std::fabs(a), 2 * step) - step) / step;  // 0 at a notch, 1 at a point
        return r <= 0.45 + 0.55 * t;
    }
    }
    return false;
}

inline pic::Bytes Render(const WidgetPicture& p)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(p.width) * p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const bool in = Inside(p.shape, x, y, p.width, p.height);
            uint32_t& px = pixels[static_cast<size_t>(y) * p.width + x];
            if (p.kind == Kind::Mask) {
                px = in ? 255u : 0u;
                continue;
            }
            const bool border = p.width > 6 && p.height > 6 && (x == 0 || y == 0 || x == p.width - 1 || y == p.height - 1);
            px = !in ? 0u : border && p.shape == Shape::Box ? 0xE0E0E0u : p.colour;
        }
    if (p.kind == Kind::Jpeg)
        return pic::Jpeg(p.width, p.height, pixels);
    if (p.kind == Kind::Mask) {
        std::vector<uint32_t> greys;
        for (uint32_t i = 0; i < 256; ++i)
            greys.push_back(i * 0x010101u);
        return pic::Bmp(p.width, p.height, 8, pixels, greys);
    }
    return pic::Bmp(p.width, p.height, 24, pixels);
}

// A folder of pictures: made when missing, then every picture written.
inline bool WriteFamily(const char* folder, std::span<const WidgetPicture> pictures)
{
    bool ok = plat::DirectoryExists(folder) || plat::CreateDirectory(folder);
    for (const WidgetPicture& p : pictures)
        ok = WriteShellFile(p.name, Render(p)) && ok;
    return ok;
}

} // namespace widgets

inline bool WriteWidgetPictures()
{
    using namespace widgets;
    bool ok = true;
    for (const char* folder : kFolders)
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;
    for (const StarSize& size : kStarSizes)
        for (const StarTone& tone : kStarTones)
            for (const Shape shape : {Shape::Star, Shape::HalfStar}) {
                const std::string name = std::string("Graficos\\Estrellas\\estrella_") + size.name +
                                         (shape == Shape::Star ? "1_" : "2_") + tone.name + ".bmp";
                const WidgetPicture star{name.c_str(), tone.kind, shape, size.side, size.side, tone.colour};
                ok = WriteShellFile(star.name, Render(star)) && ok;
            }
    for (const WidgetPicture& p : kPictures)
        ok = WriteShellFile(p.name, Render(p)) && ok;
    ok = marks::WriteFootMarks() && ok;
    // The options dialog's backgrounds, whole and short, and its information
    // levels lit.
    for (const bool full : {true, false}) {
        const frame::Picture back = OptionsBackground(full);
        ok = WriteShellFile(full ? "Graficos\\vent_opciones\\fondo.jpg" : "Graficos\\vent_opciones\\fondo_mini.jpg",
                            pic::Jpeg(back.width, back.height, back.pixels)) && ok;
    }
    const frame::Picture game = GameOptionsBackground();
    ok = WriteShellFile("Graficos\\vent_opciones\\fondo_juego.jpg", pic::Jpeg(game.width, game.height, game.pixels)) && ok;
    for (const OptionsLevel& l : kOptionsLevels) {
        const frame::Picture lit = art::PanelPicture(l.width, l.height, art::kButtonLit);
        ok = WriteShellFile(l.picture, pic::Bmp(l.width, l.height, 24, lit.pixels)) && ok;
    }
    char name[64];
    for (int i = 1; i <= kRoleIcons; ++i) {
        std::snprintf(name, sizeof name, "graficos\\camrol%02d.bmp", i);
        const frame::Picture icon = icons::RoleIcon(i - 1);
        ok = WriteShellFile(name, pic::Bmp(icon.width, icon.height, 24, icon.pixels)) && ok;
    }
    for (int i = 0; i < kStatusIcons; ++i) {
        std::snprintf(name, sizeof name, "graficos\\ingles\\incidencia%d.bmp", i);
        const frame::Picture icon = icons::StatusIcon(i);
        ok = WriteShellFile(name, pic::Bmp(icon.width, icon.height, 24, icon.pixels)) && ok;
    }
    return ok;
}

} // namespace world
