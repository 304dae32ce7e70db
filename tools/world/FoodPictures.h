/*
 * Draws sixteen pictures as stacks of flat shapes, painted from back to front on a Canvas that the
 * caller owns. Draw turns a product number into a table index and calls that product's painter,
 * which works in fixed design coordinates with y growing downward. Since later shapes cover
 * earlier ones, the order of the calls inside a painter is part of the picture. The painters keep
 * nothing between calls and share only the colours and a few helpers for plates, steam, wavy lines
 * and cuts at a height.
 */
#pragma once
// The catering products drawn as small pictures, by the number of their
// pictures ("cat_NN", "ico_catNN_center"): 1 refreshments, 2 coffee,
// 3 sandwiches, 4 fish and chips, 5 fries, 6 pizza, 7 salads, 8 meat dishes,
// 9 water, 10 tea, 11 hot dogs, 12 snacks, 13 burgers, 14 pies, 15 fish
// dishes, 16 pasta dishes. Each is drawn in a 100 x 100 design square at any
// size (tools/world/Sketch.h).
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/world/Sketch.h"

namespace world::food {

using sketch::Canvas;
using sketch::Capsule;
using sketch::Circle;
using sketch::Ellipse;
using sketch::Intersect;
using sketch::Polygon;
using sketch::Pt;
using sketch::RoundBox;
using sketch::Shape;
using sketch::Union;

// Colours are 0xRRGGBB and mostly go in pairs, the plain tone first and its darker shade second,
// in the order the painters hand them to Ink and Fill.
inline constexpr uint32_t kWhite = 0xFFFFFF, kPlateShade = 0xC4CCD6;
inline constexpr uint32_t kBun = 0xF0B860, kBunShade = 0xB87428;
inline constexpr uint32_t kGolden = 0xF4C050, kGoldenShade = 0xB8741C;
inline constexpr uint32_t kLeaf = 0x74C040, kLeafShade = 0x2E7A18;
inline constexpr uint32_t kTomato = 0xF04830, kTomatoShade = 0xA01810;
inline constexpr uint32_t kBrown = 0x9A5428, kBrownShade = 0x4A2210;

// Everything below the line y (a band `below` the shape's part over it).
inline Shape Below(double y) { return RoundBox(-50, y, 150, 150, 0); }
// The counterpart of Below. Both boxes reach 50 units past the design square on the outer sides,
// so intersecting a shape with one cuts it at y only and leaves its left and right edges alone.
inline Shape Above(double y) { return RoundBox(-50, -50, 150, y, 0); }

// A white plate seen from the front, with its shadow.
inline void Plate(Canvas& c, double cy = 70)
{
    // The shadow comes first, 2 units to the right of the plate and 5 lower, so that only a
    // crescent of it shows once the plate covers the rest.
    c.Fill(Ellipse(52, cy + 5, 46, 18), 0x000000, 90);
    c.Ink(Ellipse(50, cy, 47, 18), kWhite, kPlateShade, cy - 18, cy + 18);
    // The well spans cy - 13 to cy + 11, the same range its two colours are given. It runs from
    // grey to white, against the rim's white to shade, which makes it look sunken.
    c.Fill(Ellipse(50, cy - 1, 35, 12), 0xE4E8EE, 0xFFFFFF, cy - 13, cy + 11);
}

// A wavy line of strokes through the points, r thick.
inline void Strokes(Canvas& c, const std::vector<Pt>& points, double r, uint32_t colour, int opacity = 256)
{
    // Joins each point to the one before it, so n points give n - 1 capsules, and an empty list or
    // a single point draws nothing.
    for (size_t i = 1; i < points.size(); ++i)
        c.Fill(Capsule(points[i - 1], points[i], r), colour, opacity);
}

// Steam rising from x over y0 to y1.
inline void Steam(Canvas& c, double x, double y0, double y1)
{
    // Climbs from y0 in steps of 3, so y0 must be the larger value; otherwise there are no points
    // and no steam. The sine starts at 0, which puts the foot exactly at x, and sways 3.5 units to
    // either side. From 30 to 4 the points lie at 30, 27, down to 6: nine points, eight strokes,
    // ending a little short of y1.
    std::vector<Pt> points;
    for (double y = y0; y >= y1; y -= 3)
        points.push_back({x + 3.5 * std::sin((y0 - y) / 5.0), y});
    Strokes(c, points, 1.8, kWhite, 120);
}

inline void Refreshments(Canvas& c)
{
    const Shape straw = Capsule({56, 26}, {70, 3}, 3.5);
    c.Ink(straw, kWhite, 0xD8D8D8, 3, 26);
    // Three red bands at y 6 to 9.5, 13 to 16.5 and 20 to 23.5, each cut to the straw's own
    // capsule so that they follow its slant.
    for (int k = 0; k < 3; ++k)
        c.Fill(Intersect(Capsule({56, 26}, {70, 3}, 3.5), RoundBox(0, 6 + 7 * k, 100, 9.5 + 7 * k, 0)), 0xE02828);
    const Shape cup = Polygon({{27, 30}, {73, 30}, {65, 94}, {35, 94}});
    c.Ink(cup, 0xF04040, 0x981818, 30, 94);
    // The label is a plain box cut with the cup's outline, since the sides taper; a change to the
    // cup's corners has to be made here too.
    c.Fill(Intersect(Polygon({{27, 30}, {73, 30}, {65, 94}, {35, 94}}), RoundBox(0, 50, 100, 68, 0)), 0xFFFFFF,
           0xD8DCE0, 50, 68);
    c.Ink(Circle(50, 59, 6), 0xF8D040, 0xD09010, 53, 65);
    c.Fill(Polygon({{33, 32}, {38, 32}, {40, 90}, {37, 90}}), kWhite, 70);
    // The lid stands 3 units out from the cup on each side. It and its raised middle are drawn
    // after the straw, so the straw's lower end at y 26 disappears behind them.
    c.Ink(RoundBox(24, 24, 76, 33, 4), 0xF4F4F4, 0xB8C0C8, 24, 33);
    c.Ink(Ellipse(50, 25, 19, 4), kWhite, 0xC8D0D8, 21, 29);
}

inline void Coffee(Canvas& c)
{
    Steam(c, 40, 30, 4);
    Steam(c, 54, 28, 2);
    c.Ink(Ellipse(50, 84, 45, 11), kWhite, kPlateShade, 73, 95);
    // The handle is a whole ring drawn before the cup, whose body then hides the ring's left side.
    c.Ink(sketch::Rim(Ellipse(78, 56, 10, 11), 3.2), kWhite, kPlateShade, 44, 68);
    c.Ink(Union(Polygon({{22, 42}, {78, 42}, {72, 76}, {28, 76}}), Ellipse(50, 76, 22, 7)), kWhite, kPlateShade, 42,
          83);
    // The coffee's surface is as wide as the cup's mouth, x 22 to 78. The rim's outline is drawn
    // last because these fills would cover its inner half.
    c.Fill(Ellipse(50, 42, 28, 7), 0x6A3A18);
    c.Fill(Ellipse(50, 42.5, 23, 5.2), 0xB07A40, 0x8A5426, 37, 48);
    c.Fill(Ellipse(50, 43, 15, 3.2), 0x7A4620);
    c.Outline(Ellipse(50, 42, 28, 7), 0x8890A0);
}

inline void Sandwiches(Canvas& c)
{
    // Two halves cut corner to corner, each a slice over its filling over a slice.
    const auto half = [&c](double dx, double dy, bool flip) {
        // One triangle moved down by oy. The flipped one mirrors x to 56 - x within the half, so 4
        // and 52 change places and the tip goes from 22 to 34.
        const auto tri = [=](double oy) {
            return flip ? Polygon({{dx + 52, dy + 80 + oy}, {dx + 4, dy + 80 + oy}, {dx + 34, dy + 22 + oy}})
                        : Polygon({{dx + 4, dy + 80 + oy}, {dx + 52, dy + 80 + oy}, {dx + 22, dy + 22 + oy}});
        };
        // Layers go from the lowest, at 13, up to the top slice at 0. Each covers the one before
        // except for a strip 3 or 4 units high along the bottom, and these strips are what shows
        // as the filling.
        c.Ink(tri(13), 0xF4E4C0, 0xC89A58, dy + 30, dy + 93);
        c.Fill(tri(10), kTomato, kTomatoShade, dy + 30, dy + 90);
        // The leaf sticking out follows the same mirroring as the triangle: 48 becomes 8.
        c.Ink(Union(tri(6), Circle(dx + (flip ? 8 : 48), dy + 86, 4.5)), kLeaf, kLeafShade, dy + 26, dy + 88);
        c.Fill(tri(3), 0xF8D450);
        c.Ink(tri(0), 0xFBF0D8, 0xE0C898, dy + 22, dy + 80);
        c.Outline(tri(0), 0xC08838, 2.0);
    };
    // The halves cover x 6 to 54 and 48 to 96, so the second one, drawn later and 14 units lower,
    // overlaps the first in front.
    half(2, -10, false);
    half(44, 4, true);
}

inline void FishAndChips(Canvas& c)
{
    for (int k = 0; k < 6; ++k) {
        const double x = 30.0 + 8 * k;
        // Odd chips lean 5 to the right and even ones 4 to the left, while the tops cycle through
        // y 18, 22 and 26. The first goes from (30, 50) to (26, 18), the second from (38, 50) to
        // (43, 22).
        c.Ink(Capsule({x, 50}, {x + (k % 2 ? 5 : -4), 18.0 + 4 * (k % 3)}, 3.6), 0xFCE070, 0xE0A030, 14, 50);
    }
    // The tail starts at x 64, inside the body's right end at 70, so the body drawn next hides the
    // joint.
    c.Ink(Polygon({{64, 44}, {92, 30}, {86, 44}, {92, 58}}), 0xE0A040, 0x8A5014, 30, 58);
    c.Ink(Ellipse(40, 44, 30, 9.5), 0xF4BC58, 0xA0601C, 34, 54);
    for (int k = 0; k < 4; ++k)
        c.Fill(Capsule({22 + 11.0 * k, 41}, {27 + 11.0 * k, 47}, 1.2), 0xFFE8B0, 170);
    const Shape cone = Polygon({{14, 52}, {86, 52}, {62, 96}, {38, 96}});
    c.Ink(cone, 0xF4F2EA, 0xBCB8AC, 52, 96);
    // Four printed lines from y 60 down to 86. The lower ones are wider than the cone at their
    // height and are trimmed by its outline.
    for (int k = 0; k < 4; ++k)
        c.Fill(Intersect(Polygon({{14, 52}, {86, 52}, {62, 96}, {38, 96}}), RoundBox(24, 60 + 8 * k, 76, 62 + 8 * k, 1)),
               0x8C8C94, 150);
    c.Ink(Intersect(Circle(80, 66, 11), Above(66)), 0xFFF060, 0xE0B010, 55, 66);
}

inline void Fries(Canvas& c)
{
    const double tips[9][2] = {{26, 22}, {33, 12}, {40, 20}, {47, 8},  {53, 16},
                               {60, 6},  {66, 18}, {72, 12}, {76, 24}};
    for (const auto& t : tips) {
        // Pulls the feet closer together than the tips, from x 26 to 76 down to 28 to 73, so that
        // the fries fan out of the narrowing box.
        const double base = 28 + (t[0] - 26) * 0.9;
        c.Ink(Capsule({base, 62}, {t[0], t[1]}, 4.2), 0xFCE27A, 0xE0A432, t[1], 62);
    }
    // The ellipse taken out of the top edge leaves a notch down to y 52, through which the fries
    // behind remain visible.
    const Shape box = sketch::Subtract(Polygon({{20, 42}, {80, 42}, {70, 96}, {30, 96}}), Ellipse(50, 42, 22, 10));
    c.Ink(box, 0xF04038, 0xA01814, 42, 96);
    c.Fill(Intersect(sketch::Subtract(Polygon({{20, 42}, {80, 42}, {70, 96}, {30, 96}}), Ellipse(50, 42, 22, 10)),
                     RoundBox(0, 70, 100, 76, 0)),
           0xFFD040);
}

inline void Pizza(Canvas& c)
{
    c.Fill(Ellipse(52, 60, 47, 33), 0x000000, 80);
    c.Ink(Ellipse(50, 56, 47, 33), 0xF0C070, 0xB07030, 23, 89);
    c.Fill(Ellipse(50, 55, 40, 27), 0xE04828, 0xB02818, 28, 82);
    // Each row is a centre x and y, then the two radii; the colour range is taken from y less and
    // plus the second radius.
    const double cheese[7][4] = {{34, 46, 13, 8}, {58, 44, 14, 8}, {46, 60, 15, 9}, {68, 60, 11, 8},
                                 {30, 64, 10, 7}, {52, 72, 12, 6}, {46, 38, 9, 5}};
    for (const auto& b : cheese)
        c.Fill(Ellipse(b[0], b[1], b[2], b[3]), 0xFCE07A, 0xF0C040, b[1] - b[3], b[1] + b[3]);
    const double pepperoni[6][2] = {{40, 44}, {62, 50}, {50, 64}, {30, 58}, {70, 66}, {56, 38}};
    for (const auto& p : pepperoni)
        c.Ink(Ellipse(p[0], p[1], 5.5, 4), 0xC83020, 0x801810, p[1] - 4, p[1] + 4);
    for (const auto& p : {Pt{46, 50}, Pt{62, 70}, Pt{36, 70}})
        c.Fill(Ellipse(p.x, p.y, 3, 1.8), 0x3A8A28);
    // The cuts run from the pizza's centre towards its rim and come last, so that they cross the
    // toppings as well.
    for (const auto& end : {Pt{50, 23}, Pt{93, 66}, Pt{12, 72}})
        c.Fill(Capsule({50, 56}, end, 0.8), 0x7A3010, 180);
}

inline void Salads(Canvas& c)
{
    c.Fill(Ellipse(50, 54, 44, 12), 0x2A5A18);
    // The fifth number picks a row of greens. It is stored as a double with the rest, hence the
    // casts, and must stay within 0 to 2.
    const double leaves[8][5] = {{28, 48, 15, 9, 0}, {72, 48, 15, 9, 1}, {50, 42, 17, 10, 2}, {38, 38, 11, 7, 1},
                                 {62, 38, 12, 7, 0}, {50, 52, 18, 8, 1}, {24, 54, 10, 5, 2}, {76, 54, 10, 5, 0}};
    const uint32_t greens[3][2] = {{0x9AD858, 0x4A9A28}, {0x6CC040, 0x2E7A18}, {0xB8E070, 0x6AA838}};
    for (const auto& l : leaves)
        c.Ink(Ellipse(l[0], l[1], l[2], l[3]), greens[static_cast<int>(l[4])][0], greens[static_cast<int>(l[4])][1],
              l[1] - l[3], l[1] + l[3]);
    for (const auto& t : {Pt{36, 44}, Pt{62, 46}, Pt{48, 34}}) {
        c.Ink(Circle(t.x, t.y, 6), kTomato, kTomatoShade, t.y - 6, t.y + 6);
        c.Fill(Circle(t.x - 2, t.y - 2, 1.6), kWhite, 160);
    }
    for (const auto& s : {Pt{54, 50}, Pt{28, 52}, Pt{72, 52}}) {
        c.Fill(Ellipse(s.x, s.y, 5, 3.5), 0x3A8A28);
        c.Fill(Ellipse(s.x, s.y, 3.6, 2.4), 0xD8F0A8);
    }
    // The front of the bowl is the lower half of an ellipse, from y 54 to 92. It comes after the
    // leaves and hides whatever hangs below y 54 within it.
    const Shape bowl = Intersect(Ellipse(50, 54, 44, 38), Below(54));
    c.Ink(bowl, 0xE8F0F8, 0x7898C0, 54, 92);
    c.Fill(Intersect(Ellipse(50, 54, 44, 38), RoundBox(0, 64, 100, 68, 0)), 0x3A78C0, 200);
    c.Outline(Ellipse(50, 54, 44, 12), 0x5878A0, 1.2);
}

inline void MeatDish(Canvas& c)
{
    Plate(c, 68);
    const Shape steak = Union(Ellipse(42, 62, 25, 14), Ellipse(30, 68, 12, 9));
    // The steak's own outline enlarged by 2 or 3 units, which leaves a pale edge of fat around the
    // meat drawn over it.
    c.Fill(Union(Ellipse(42, 62, 28, 16), Ellipse(30, 68, 14, 11)), 0xF4E2C8);
    c.Ink(steak, 0xA85A2C, 0x5A2810, 48, 78);
    // The grill marks are cut to a steak 2 units smaller all round, so they stop short of its
    // edge.
    for (int k = 0; k < 3; ++k)
        c.Fill(Intersect(Capsule({24 + 12.0 * k, 72}, {36 + 12.0 * k, 52}, 1.6),
                         Union(Ellipse(42, 62, 23, 12), Ellipse(30, 68, 10, 7))),
               0x3A1808);
    for (const auto& p : {Pt{72, 60}, Pt{80, 67}, Pt{70, 70}})
        c.Ink(Ellipse(p.x, p.y, 7, 5.5), 0xF8D878, 0xC89030, p.y - 5, p.y + 5);
    for (const auto& p : {Pt{60, 76}, Pt{64, 79}, Pt{57, 80}, Pt{61, 83}})
        c.Ink(Circle(p.x, p.y, 2.6), 0x8CD050, 0x3A8A20, p.y - 3, p.y + 3);
    c.Fill(Ellipse(50, 52, 4, 2), 0x3A8A28);
}

inline void Water(Canvas& c)
{
    const uint32_t glass = 0xD8F0FC, glassShade = 0x7CB8E0;
    c.Ink(Union(RoundBox(33, 34, 67, 96, 8), Polygon({{33, 40}, {67, 40}, {58, 22}, {42, 22}})), glass, glassShade, 22,
          96);
    c.Ink(RoundBox(43, 12, 57, 25, 2), glass, glassShade, 12, 25);
    c.Ink(RoundBox(40, 4, 60, 14, 2.5), 0x3C7CE0, 0x10408C, 4, 14);
    c.Fill(RoundBox(33, 54, 67, 76, 0), kWhite, 0xDCE8F0, 54, 76);
    // The wave and the drop lie on the label, so they follow it; the long highlight comes after
    // them and runs across glass and label alike.
    Strokes(c, {{36, 68}, {42, 64}, {48, 68}, {54, 64}, {60, 68}, {64, 65}}, 1.6, 0x2878D8);
    c.Fill(Union(Circle(50, 60, 3.4), Polygon({{47, 59}, {53, 59}, {50, 53}})), 0x2878D8);
    c.Fill(RoundBox(37, 36, 42, 92, 2.5), kWhite, 120);
}

inline void Tea(Canvas& c)
{
    const uint32_t china = 0xFFFFFF, chinaShade = 0xB8C4D4;
    // Spout and handle are drawn before the pot, which covers their inner ends.
    c.Ink(Polygon({{70, 66}, {90, 38}, {96, 42}, {78, 78}}), china, chinaShade, 38, 78);
    c.Ink(sketch::Rim(Ellipse(18, 60, 10, 13), 3.5), china, chinaShade, 44, 76);
    c.Ink(Union(Ellipse(48, 64, 32, 26), Ellipse(48, 86, 20, 5)), china, chinaShade, 38, 90);
    c.Fill(Intersect(Ellipse(48, 64, 32, 26), RoundBox(0, 58, 100, 64, 0)), 0x3A6AC0);
    for (const auto& p : {Pt{34, 74}, Pt{48, 78}, Pt{62, 74}}) {
        c.Fill(Circle(p.x, p.y, 3.6), 0x5A8AD8);
        c.Fill(Circle(p.x, p.y, 1.4), 0xF8D050);
    }
    c.Ink(Ellipse(48, 40, 20, 6), china, chinaShade, 34, 46);
    c.Ink(Circle(48, 32, 4.5), 0x3A6AC0, 0x1A3A80, 27, 37);
    Steam(c, 92, 34, 10);
    c.Fill(Ellipse(36, 52, 6, 10), kWhite, 140);
}

inline void HotDog(Canvas& c)
{
    c.Ink(Capsule({16, 52}, {84, 52}, 12), 0xF8C878, kBunShade, 40, 64);
    c.Ink(Capsule({6, 58}, {94, 58}, 8.5), 0xD0603A, 0x7A2A14, 50, 67);
    c.Fill(Capsule({14, 54}, {86, 54}, 2), 0xF09070, 150);
    std::vector<Pt> zigzag;
    // Ten points from x 14 to 86, alternating between y 60 and 52, give nine strokes of mustard.
    for (int k = 0; k <= 9; ++k)
        zigzag.push_back({14 + 8.0 * k, k % 2 ? 52.0 : 60.0});
    Strokes(c, zigzag, 1.8, 0xF8D020);
    // The front half of the bun is cut flat at y 61 and drawn last, over the lower edge of the
    // sausage and the lowest tips of the mustard.
    c.Ink(Intersect(Capsule({16, 68}, {84, 68}, 14), Below(61)), kBun, kBunShade, 61, 82);
}

inline void Snacks(Canvas& c)
{
    const Shape bag = RoundBox(24, 14, 76, 90, 6);
    c.Ink(bag, 0xFCD040, 0xD08810, 14, 90);
    // Six pairs of teeth 8.7 units apart make the crimped seams: light ones point down from the
    // top edge, dark ones up from the bottom. The last pair ends at 76.5, about the bag's right
    // edge at 76.
    for (int k = 0; k < 6; ++k) {
        c.Fill(Polygon({{24 + 8.7 * k, 14}, {28.3 + 8.7 * k, 20}, {33 + 8.7 * k, 14}}), 0xF8E8A0);
        c.Fill(Polygon({{24 + 8.7 * k, 90}, {28.3 + 8.7 * k, 84}, {33 + 8.7 * k, 90}}), 0xC07808);
    }
    c.Fill(RoundBox(24, 22, 76, 24, 0), 0xE02828);
    c.Ink(Ellipse(50, 52, 21, 15), 0xF04040, 0xA01818, 37, 67);
    c.Ink(Ellipse(50, 52, 12, 8), 0xFCE490, 0xE0A838, 44, 60);
    c.Fill(RoundBox(30, 18, 35, 86, 2.5), kWhite, 90);
    for (const auto& p : {Pt{16, 90}, Pt{84, 86}, Pt{76, 94}})
        c.Ink(Ellipse(p.x, p.y, 9, 5), 0xFCE490, 0xD89830, p.y - 5, p.y + 5);
}

inline void Burger(Canvas& c)
{
    c.Ink(RoundBox(18, 70, 82, 86, 7), kBun, kBunShade, 70, 86);
    c.Ink(RoundBox(14, 58, 86, 72, 7), 0x8A4A22, 0x3A1A08, 58, 72);
    c.Fill(Polygon({{16, 56}, {84, 56}, {84, 61}, {72, 61}, {68, 68}, {62, 61}, {38, 61}, {32, 70}, {27, 61}, {16, 61}}),
           0xFCD23A);
    // The circles are 8 apart with a radius of 5.2, so they overlap into a frilled leaf; the
    // tomato drawn next covers their upper part.
    for (int k = 0; k < 9; ++k)
        c.Ink(Circle(18 + 8.0 * k, 54, 5.2), kLeaf, kLeafShade, 49, 59);
    c.Ink(RoundBox(18, 47, 82, 54, 3), kTomato, kTomatoShade, 47, 54);
    c.Ink(Intersect(Ellipse(50, 48, 35, 32), Above(49)), 0xF8C468, 0xC07C2C, 16, 49);
    for (const auto& p : {Pt{36, 28}, Pt{50, 24}, Pt{64, 30}, Pt{44, 36}, Pt{58, 38}, Pt{30, 40}, Pt{70, 40}})
        c.Fill(Ellipse(p.x, p.y, 2.4, 1.4), 0xFFF4D8);
    c.Fill(Ellipse(40, 26, 10, 4), kWhite, 70);
}

inline void Pie(Canvas& c)
{
    Steam(c, 44, 30, 6);
    Steam(c, 58, 32, 8);
    c.Ink(Polygon({{10, 62}, {90, 62}, {80, 88}, {20, 88}}), 0xE0E4EC, 0x80889A, 62, 88);
    c.Ink(Intersect(Ellipse(50, 64, 40, 30), Above(65)), 0xF8C868, 0xB87028, 34, 65);
    // Eleven overlapping circles from x 12 to 88 form the crimped edge and hide the seam between
    // the tin, which starts at y 62, and the crust, which ends at 65.
    for (int k = 0; k < 11; ++k)
        c.Ink(Circle(12 + 7.6 * k, 64, 4.4), 0xF4BC58, 0xA86420, 60, 68);
    for (const auto& s : {std::pair{Pt{38, 46}, Pt{42, 54}}, std::pair{Pt{50, 43}, Pt{50, 52}},
                          std::pair{Pt{62, 46}, Pt{58, 54}}})
        c.Fill(Capsule(s.first, s.second, 1.5), 0x7A3A10);
    c.Fill(Ellipse(40, 44, 12, 4), kWhite, 70);
}

inline void FishDish(Canvas& c)
{
    Plate(c, 68);
    const Shape fish = Union(Ellipse(44, 64, 29, 11), Polygon({{68, 64}, {88, 52}, {83, 64}, {88, 76}}));
    c.Ink(fish, 0xD8E4F0, 0x5A7898, 53, 75);
    c.Fill(Intersect(Ellipse(44, 64, 29, 11), Below(66)), 0xF0F4F8, 140);
    c.Fill(Circle(24, 61, 2.6), kWhite);
    c.Fill(Circle(24, 61, 1.4), 0x101820);
    // The gill is a thin ring cut off at y 70, which leaves it open at the bottom.
    c.Fill(Intersect(sketch::Rim(Circle(38, 64, 9), 0.8), Above(70)), 0x40607C);
    for (int k = 0; k < 3; ++k)
        c.Fill(Intersect(Capsule({44 + 8.0 * k, 56}, {50 + 8.0 * k, 72}, 1.4), Ellipse(44, 64, 27, 9)), 0x6A5038,
               180);
    c.Ink(Circle(76, 78, 7), 0xFFF070, 0xE0B818, 71, 85);
    c.Fill(Circle(76, 78, 4.8), 0xFFFAB0);
    for (const auto& p : {Pt{20, 76}, Pt{24, 79}, Pt{18, 80}})
        c.Fill(Circle(p.x, p.y, 2.4), 0x3A9A28);
}

inline void PastaDish(Canvas& c)
{
    Plate(c, 70);
    c.Ink(Ellipse(50, 62, 31, 15), 0xF8E4A0, 0xD8B050, 47, 77);
    // Seven shrinking rings shifted left, centre and right in turn look like coiled strands. The
    // radii fall from 27 by 12 to 9 by 3.6; at k = 9 the first would reach 0, so the loop cannot
    // simply be made longer.
    for (int k = 0; k < 7; ++k)
        c.Outline(Ellipse(50 + (k % 3 - 1) * 5.0, 62 + (k % 2) * 2.0, 27 - 3.0 * k, 12 - 1.4 * k), 0xC8A040, 1.0);
    c.Ink(Ellipse(50, 58, 17, 8), 0xE04828, 0x9A1C10, 50, 66);
    c.Ink(Circle(43, 56, 5), 0x8A4A22, 0x3A1A08, 51, 61);
    c.Ink(Circle(56, 58, 5), 0x8A4A22, 0x3A1A08, 53, 63);
    c.Fill(Ellipse(52, 50, 4.5, 2.4), 0x3A9A28);
    for (const auto& p : {Pt{47, 61}, Pt{60, 54}, Pt{40, 59}})
        c.Fill(Circle(p.x, p.y, 1.2), 0xFFF8E0);
}

// Product picture n (1-16) in the design square of the canvas.
inline void Draw(Canvas& c, int n)
{
    using Painter = void (*)(Canvas&);
    // The order is the product numbering, with product n at index n - 1, so an entry moved here
    // changes which picture a number gets.
    static constexpr Painter kPainters[16] = {Refreshments, Coffee,  Sandwiches, FishAndChips, Fries,  Pizza,
                                              Salads,       MeatDish, Water,      Tea,          HotDog, Snacks,
                                              Burger,       Pie,     FishDish,   PastaDish};
    // Numbers past the list wrap around: 17 gives index 0, refreshments, and 0 gives index 15, the
    // pasta dish. Adding 16 before the remainder keeps the index from going negative for n down to
    // -15.
    kPainters[(n - 1 + 16) % 16](c);
}

} // namespace world::food
