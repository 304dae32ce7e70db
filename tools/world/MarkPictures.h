#pragma once
// The small marks painted as pictograms: the foot marks of the player rows
// (a footprint on a plate of the foot's colour: right, left or both feet),
// the list legend that shows the three beside their captions, and the
// messages window's glossy balls (the delete button with a white cross, the
// message numbers' and the answers' bullet) and its answer pane.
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

// The rows write the shirt number on the foot mark (centred in x 4 to 29,
// or from x 8 on the market's rows): a pale plate as wide as the number's
// place, the foot's print faint at its left.
inline constexpr int kFootWidth = 26, kFootHeight = 16;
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
    // Lit from above, the plate's lower part in the foot's own colour.
    c.Fill(plate, Mix(colour, 0xFFFFFF, 1, 3), colour, 0, units * 0.6);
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

// A row's foot mark: the pale plate, its print in the foot's colour
// two fifths of the way to white, so that the dark number written over
// both reads.
inline Picture RowFootMark(int foot)
{
    constexpr int w = kFootWidth, h = kFootHeight;
    Picture p(w, h, 0);
    const double units = 100.0 * h / w;
    Canvas c(p, {0, 0, w, h}, 100, units);
    const Shape plate = Plate(units);
    const uint32_t colour = kFootColours[foot];
    c.Fill(plate, Mix(colour, 0xFFFFFF, 7, 8), Mix(colour, 0xFFFFFF, 3, 4), 0, units);
    const uint32_t ink = Mix(colour, 0xFFFFFF, 2, 5);
    if (foot == kBoth) {
        c.Fill(FootPrint(3, 3, 0.24, 0.4, true), ink);
        c.Fill(FootPrint(24, 6, 0.24, 0.4, false), ink);
    } else {
        c.Fill(FootPrint(4, 2, 0.4, 0.42, foot == kLeft), ink);
    }
    c.Outline(plate, Mix(colour, 0xFFFFFF, 1, 3), 1.0);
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

// A glossy ball of the colour filling a side x side picture, lit from above.
inline Picture Ball(int side, uint32_t colour, int gloss = 110)
{
    Picture p(side, side, 0);
    Canvas c(p, {0, 0, side, side});
    const Shape ball = sketch::Circle(50, 50, 49);
    c.Fill(ball, Mix(colour, 0xFFFFFF, 1, 3), Mix(colour, 0, 1, 4), 0, 100);
    c.Fill(sketch::Ellipse(50, 27, 30, 15), 0xFFFFFF, gloss);
    c.Outline(ball, Mix(colour, 0, 1, 2), 1.0);
    return p;
}

// The delete button's ball: red with a white cross; at rest darker and its
// cross greyed.
inline Picture DeleteBall(bool lit)
{
    const uint32_t red = lit ? 0xE84040 : 0x983030;
    Picture p = Ball(kBallSide, red, lit ? 110 : 70);
    Canvas c(p, {0, 0, kBallSide, kBallSide});
    const auto cross = [](double d) {
        return sketch::Union(sketch::Capsule({31 + d, 31 + d}, {69 + d, 69 + d}, 8),
                             sketch::Capsule({69 + d, 31 + d}, {31 + d, 69 + d}, 8));
    };
    c.Fill(cross(3), Mix(red, 0, 1, 2), 170);
    c.Fill(cross(0), lit ? 0xFFFFFF : 0xD8C8C8);
    return p;
}

// The messages window's answer pane: dark glass with rounded corners and a
// light rim, its mask a little translucent inside.
inline constexpr int kPaneWidth = 270, kPaneHeight = 120;
inline sketch::Shape PaneShape() { return sketch::RoundBox(0.5, 0.5, kPaneWidth - 0.5, kPaneHeight - 0.5, 8); }

inline Picture AnswerPane()
{
    Picture p(kPaneWidth, kPaneHeight, 0);
    Canvas c(p, {0, 0, kPaneWidth, kPaneHeight}, kPaneWidth, kPaneHeight);
    c.Fill(PaneShape(), 0x24385A, 0x0A1424, 0, kPaneHeight);
    c.Fill(sketch::RoundBox(4, 3, kPaneWidth - 4, 18, 6), 0xFFFFFF, 24);
    c.Outline(PaneShape(), 0x7FA8D8, 1.0);
    return p;
}

inline std::vector<uint32_t> AnswerPaneMask()
{
    const std::vector<uint8_t> cover =
        sketch::Coverage(kPaneWidth, kPaneHeight, {0, 0, kPaneWidth, kPaneHeight}, kPaneWidth, kPaneHeight, PaneShape());
    std::vector<uint32_t> mask;
    for (size_t i = 0; i < cover.size(); ++i) {
        const int x = static_cast<int>(i) % kPaneWidth, y = static_cast<int>(i) / kPaneWidth;
        const bool rim = x < 2 || y < 2 || x >= kPaneWidth - 2 || y >= kPaneHeight - 2;
        mask.push_back(rim ? cover[i] : cover[i] * 232u / 255u);
    }
    return mask;
}

// The message-number balls (15 x 15: lit, at rest, read, urgent) and the
// answers' bullet (8 x 8). A number ball carries its white digit: dark
// enough under it for 4.5:1, its gloss faint; the lit one (the message
// shown) a dark face in a yellow ring.
struct NamedBall {
    const char* name;
    int side;
    uint32_t colour;
    int gloss = 110;
    uint32_t ring = 0;  // none when 0
};
inline constexpr NamedBall kMessageBalls[] = {
    {"graficos\\MenuManager\\bola_mensa_on.bmp", 15, 0x24385A, 40, 0xFFDF00},
    {"graficos\\MenuManager\\bola_mensa_off.bmp", 15, 0x48525F, 40},
    {"graficos\\MenuManager\\bola_mensa_leido.bmp", 15, 0x1B5768, 40},
    {"graficos\\MenuManager\\bola_mensa_urgente.bmp", 15, 0x9A3928, 40},
    {"graficos\\MenuManager\\bolita_mensa.bmp", 8, 0x94F3EE},
};

inline Picture NumberBall(const NamedBall& b)
{
    Picture p = Ball(b.side, b.colour, b.gloss);
    if (b.ring) {
        Canvas c(p, {0, 0, b.side, b.side});
        c.Outline(sketch::Circle(50, 50, 43), b.ring, 2.0);
    }
    return p;
}

// The three foot marks with their masks (the shared widgets' family).
inline bool WriteFootMarks()
{
    bool ok = true;
    const char* const footFiles[3] = {"Graficos\\botones\\Otros\\diestro", "Graficos\\botones\\Otros\\zurdo",
                                      "Graficos\\botones\\Otros\\ambi"};
    const std::vector<uint32_t> footMask = FootMask(kFootWidth, kFootHeight);
    for (int foot = 0; foot < 3; ++foot) {
        ok = frame::WriteBmp(std::string(footFiles[foot]) + ".bmp", RowFootMark(foot)) && ok;
        ok = frame::Write(std::string(footFiles[foot]) + "_alpha.bmp",
                          pic::Bmp(kFootWidth, kFootHeight, 8, footMask, staff::Greys())) &&
             ok;
    }
    return ok;
}

// The list legend with its mask (the player lists' family).
inline bool WriteLegend()
{
    const auto [legend, legendMask] = Legend();
    bool ok = frame::WriteBmp("Graficos\\botones\\Otros\\leyenda.bmp", legend);
    ok = frame::Write("Graficos\\botones\\Otros\\leyenda_alpha.bmp",
                      pic::Bmp(kLegendWidth, kLegendHeight, 8, legendMask, staff::Greys())) &&
         ok;
    return ok;
}

// The messages window's balls and answer pane (its masks are the messages
// family's).
inline bool WriteMessageBalls()
{
    bool ok = true;
    for (const NamedBall& b : kMessageBalls)
        ok = frame::WriteBmp(b.name, NumberBall(b)) && ok;
    ok = frame::WriteBmp("graficos\\MenuManager\\venta_mensa.bmp", AnswerPane()) && ok;
    ok = frame::Write("graficos\\MenuManager\\venta_mensa_alpha.bmp",
                      pic::Bmp(kPaneWidth, kPaneHeight, 8, AnswerPaneMask(), staff::Greys())) &&
         ok;
    ok = frame::WriteBmp("graficos\\MenuManager\\bola_cerrar_off.bmp", DeleteBall(false)) && ok;
    ok = frame::WriteBmp("graficos\\MenuManager\\bola_cerrar_on.bmp", DeleteBall(true)) && ok;
    return ok;
}

} // namespace world::marks
