#pragma once
// The small marks painted as pictograms: the foot marks of the player rows
// (a footprint on a plate of the foot's colour: right, left or both feet),
// the list legend that shows the three beside their captions, and the
// messages window's delete button (a ball with a white cross).
#include <cstdint>
#include <string>
#include <vector>

#include "tools/world/FramePictures.h"
#include "tools/world/Sketch.h"

namespace world::marks {

using frame::Mix;
using frame::Picture;
using sketch::Canvas;
using sketch::Pt;
using sketch::Shape;

inline constexpr int kFootWidth = 10, kFootHeight = 14;
inline constexpr int kLegendWidth = 130, kLegendHeight = 12;
inline constexpr int kBallSide = 27;

enum Foot { kRight = 0, kLeft = 1, kBoth = 2 };

// The rows' colours: right blue, left red, both green.
inline constexpr uint32_t kFootColours[3] = {0x2060C0, 0xC04020, 0x20A040};

// A right foot's print seen from below, toes up, in a 100 x 140 design box
// at (ox, oy) scaled by sx across and sy down; `left` mirrors it into a left
// foot's.
inline Shape FootPrint(double ox, double oy, double sx, double sy, bool left)
{
    const auto at = [=](double x, double y) { return Pt{ox + sx * (left ? 100 - x : x), oy + sy * y}; };
    const auto ellipse = [&](double x, double y, double rx, double ry) {
        const Pt c = at(x, y);
        return sketch::Ellipse(c.x, c.y, sx * rx, sy * ry);
    };
    Shape sole = sketch::Union(ellipse(50, 70, 30, 26), ellipse(58, 118, 21, 21));
    sole = sketch::Union(std::move(sole), sketch::Capsule(at(64, 76), at(62, 114), std::min(sx, sy) * 18));
    sole = sketch::Union(std::move(sole), ellipse(28, 22, 13, 16));
    sole = sketch::Union(std::move(sole), ellipse(53, 16, 9, 11));
    sole = sketch::Union(std::move(sole), ellipse(71, 24, 8, 9));
    return sketch::Union(std::move(sole), ellipse(86, 37, 7, 8));
}

// The plate of a w x h mark.
inline Shape Plate(double units)
{
    return sketch::RoundBox(0, 0, 100, units, 22);
}

// A foot mark of w x h pixels: the plate in the foot's colour and the white
// print of the foot (two smaller prints for both feet).
inline Picture FootMark(int foot, int w, int h)
{
    Picture p(w, h, 0);
    // A design box 100 wide and as high as the picture's proportions.
    const double units = 100.0 * h / w;
    Canvas c(p, {0, 0, w, h}, 100, units);
    const Shape plate = Plate(units);
    const uint32_t colour = kFootColours[foot];
    c.Fill(plate, Mix(colour, 0xFFFFFF, 1, 3), Mix(colour, 0, 1, 3), 0, units);
    const uint32_t ink = 0xFAFAF4;
    const double s = units / 140.0;
    if (foot == kBoth) {
        c.Fill(FootPrint(6, 10 * s, 0.42, 0.8 * s, true), ink);
        c.Fill(FootPrint(52, 22 * s, 0.42, 0.8 * s, false), ink);
    } else {
        c.Fill(FootPrint(9, 4 * s, 0.82, 0.9 * s, foot == kLeft), ink);
    }
    c.Outline(plate, Mix(colour, 0, 1, 2), 1.0);
    return p;
}

inline std::vector<uint32_t> FootMask(int w, int h)
{
    const double units = 100.0 * h / w;
    const std::vector<uint8_t> cover = sketch::Coverage(w, h, {0, 0, w, h}, 100, units, Plate(units));
    return std::vector<uint32_t>(cover.begin(), cover.end());
}

// The legend's marks, 6 x 10, just before each caption: left, right and
// both feet at the captions' places less the picture's.
struct LegendMark {
    int foot, x;
};
inline constexpr LegendMark kLegendMarks[] = {{kLeft, 0}, {kRight, 54}, {kBoth, 119}};
inline constexpr int kLegendMarkWidth = 6, kLegendMarkHeight = 10;

// The legend picture and its mask: the three marks, clear between them so
// that the captions read on the screen behind.
inline std::pair<Picture, std::vector<uint32_t>> Legend()
{
    Picture p(kLegendWidth, kLegendHeight, 0);
    std::vector<uint32_t> mask(static_cast<size_t>(kLegendWidth * kLegendHeight), 0);
    const std::vector<uint32_t> cover = FootMask(kLegendMarkWidth, kLegendMarkHeight);
    for (const LegendMark& m : kLegendMarks) {
        const Picture mark = FootMark(m.foot, kLegendMarkWidth, kLegendMarkHeight);
        for (int y = 0; y < kLegendMarkHeight; ++y)
            for (int x = 0; x < kLegendMarkWidth; ++x) {
                p.At(m.x + x, y + 1) = mark.pixels[static_cast<size_t>(y * kLegendMarkWidth + x)];
                mask[static_cast<size_t>((y + 1) * kLegendWidth + m.x + x)] =
                    cover[static_cast<size_t>(y * kLegendMarkWidth + x)];
            }
    }
    return {p, mask};
}

// The delete button's ball: red, lit from above, with a white cross; at
// rest darker and its cross greyed.
inline Picture DeleteBall(bool lit)
{
    Picture p(kBallSide, kBallSide, 0);
    Canvas c(p, {0, 0, kBallSide, kBallSide});
    const uint32_t red = lit ? 0xE84040 : 0x983030;
    const Shape ball = sketch::Circle(50, 50, 49);
    c.Fill(ball, Mix(red, 0xFFFFFF, 1, 3), Mix(red, 0, 1, 2), 0, 100);
    c.Fill(sketch::Ellipse(50, 27, 30, 15), 0xFFFFFF, lit ? 110 : 70);
    const auto cross = [](double d) {
        return sketch::Union(sketch::Capsule({31 + d, 31 + d}, {69 + d, 69 + d}, 8),
                             sketch::Capsule({69 + d, 31 + d}, {31 + d, 69 + d}, 8));
    };
    c.Fill(cross(3), Mix(red, 0, 1, 2), 170);
    c.Fill(cross(0), lit ? 0xFFFFFF : 0xD8C8C8);
    c.Outline(ball, Mix(red, 0, 1, 2), 1.0);
    return p;
}

inline bool WriteMarkPictures()
{
    using frame::WriteBmp;
    bool ok = true;
    const char* const footFiles[3] = {"Graficos\\botones\\Otros\\diestro", "Graficos\\botones\\Otros\\zurdo",
                                      "Graficos\\botones\\Otros\\ambi"};
    const std::vector<uint32_t> footMask = FootMask(kFootWidth, kFootHeight);
    for (int foot = 0; foot < 3; ++foot) {
        ok = WriteBmp(std::string(footFiles[foot]) + ".bmp", FootMark(foot, kFootWidth, kFootHeight)) && ok;
        ok = frame::Write(std::string(footFiles[foot]) + "_alpha.bmp",
                          pic::Bmp(kFootWidth, kFootHeight, 8, footMask, staff::Greys())) &&
             ok;
    }
    const auto [legend, legendMask] = Legend();
    ok = WriteBmp("Graficos\\botones\\Otros\\leyenda.bmp", legend) && ok;
    ok = frame::Write("Graficos\\botones\\Otros\\leyenda_alpha.bmp",
                      pic::Bmp(kLegendWidth, kLegendHeight, 8, legendMask, staff::Greys())) &&
         ok;
    ok = WriteBmp("graficos\\MenuManager\\bola_cerrar_off.bmp", DeleteBall(false)) && ok;
    ok = WriteBmp("graficos\\MenuManager\\bola_cerrar_on.bmp", DeleteBall(true)) && ok;
    return ok;
}

} // namespace world::marks
