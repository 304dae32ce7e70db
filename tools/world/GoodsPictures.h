/*
 * Paints twelve kinds of shop goods as layered shapes on a canvas that the caller passes in. Draw
 * turns a picture number into a painter through a table, and the painter adds its shapes from back
 * to front, so a later call covers what an earlier one put in the same place. Positions are fixed
 * numbers in the design square, with y growing downwards. The painters share the colour pairs at
 * the top, and several add the common badge. Nothing but the canvas changes.
 */
#pragma once
// The club shop's products drawn as small pictures, by the number of their
// pictures ("mer_NN"): 1 keyrings, 2 gloves, 3 caps, 4 tracksuits, 5 shirts,
// 6 CD-ROMs, 7 scarves, 8 mugs, 9 flags, 10 footballs, 11 posters, 12
// photos. All in one club's colours, drawn in a 100 x 100 design square at
// any size (tools/world/Sketch.h).
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "tools/world/Sketch.h"

namespace world::goods {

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

inline constexpr uint32_t kClub = 0x2456C8, kClubShade = 0x10286C;
inline constexpr uint32_t kTrim = 0xF8F8F8, kTrimShade = 0xB8C4D0;
inline constexpr uint32_t kGold = 0xF8C838, kGoldShade = 0xA87410;
inline constexpr uint32_t kSteel = 0xE0E6EC, kSteelShade = 0x7A8694;

// The club's badge: a shield in its colours with a gold rim.
inline void Badge(Canvas& c, double cx, double cy, double s)
{
    // The shield is not centred on cy: it reaches s above it and 1.2 s below. The keyring's badge
    // at (40, 66) with s = 16 runs from y 50 to 85.2 and from x 24 to 56.
    const Shape shield = Polygon({{cx - s, cy - s}, {cx + s, cy - s}, {cx + s, cy + 0.2 * s}, {cx, cy + s * 1.2},
                                  {cx - s, cy + 0.2 * s}});
    c.Fill(shield, kClub, kClubShade, cy - s, cy + s);
    // The box ends at cx, so the light colour covers the left half. Its foot at cy + 2 s lies
    // below the shield's point and cuts nothing there.
    c.Fill(Intersect(Polygon({{cx - s, cy - s}, {cx + s, cy - s}, {cx + s, cy + 0.2 * s}, {cx, cy + s * 1.2},
                              {cx - s, cy + 0.2 * s}}),
                     RoundBox(cx - s, cy - s, cx, cy + 2 * s, 0)),
           kTrim, 200);
    // The rim is painted last, over both halves. Its width follows the canvas's scale but stays at
    // 1 or more: s = 5 at scale 1 gives 0.83, so 1 is used.
    c.Outline(shield, kGold, std::max(1.0, s / 6 * c.Scale()));
}

inline void Keyrings(Canvas& c)
{
    c.Ink(sketch::Rim(Circle(40, 30, 14), 2.6), kSteel, kSteelShade, 14, 46);
    c.Fill(Capsule({40, 44}, {48, 52}, 2.4), kSteel);
    // Head and shaft are joined before painting, so one run of colour from y 30 to 86 crosses
    // both.
    c.Ink(Union(Circle(70, 40, 9), RoundBox(66, 44, 74, 86, 2)), kGold, kGoldShade, 30, 86);
    c.Fill(Circle(70, 38, 3.5), 0x404040);
    c.Fill(Polygon({{74, 68}, {82, 68}, {82, 74}, {74, 74}}), kGold);
    c.Fill(Polygon({{74, 78}, {80, 78}, {80, 84}, {74, 84}}), kGold);
    // The badge's top edge at y 50 covers the end of the link at (48, 52), so the badge seems to
    // hang from it.
    Badge(c, 40, 66, 16);
}

inline void Gloves(Canvas& c)
{
    const auto glove = [&c](double dx, bool dark) {
        const uint32_t top = dark ? 0xE0E4EA : 0xFFFFFF, bottom = dark ? 0x98A2B0 : 0xC4CCD6;
        const Shape palm = RoundBox(dx + 14, 40, dx + 48, 78, 8);
        Shape fingers = palm;
        // Fingers stand 9 apart and start inside the palm. The tips lie at y 20.5, 17.5, 17.5 and
        // 20.5, which makes the middle two longest.
        for (int k = 0; k < 4; ++k)
            fingers = Union(fingers, Capsule({dx + 18 + 9.0 * k, 44}, {dx + 18 + 9.0 * k, 16 + 3.0 * std::abs(k - 1.5)}, 4.2));
        fingers = Union(fingers, Capsule({dx + 14, 58}, {dx + 4, 42}, 4.6));
        c.Ink(fingers, top, bottom, 12, 80);
        c.Ink(RoundBox(dx + 12, 74, dx + 50, 90, 3), kClub, kClubShade, 74, 90);
        c.Fill(RoundBox(dx + 14, 80, dx + 48, 83, 1), kTrim);
    };
    // The darker glove goes first because the two overlap: its cuff ends at x 50, while the
    // other's thumb reaches left to about 37.
    glove(0, true);
    glove(38, false);
}

inline void Caps(Canvas& c)
{
    c.Ink(Intersect(Ellipse(46, 62, 34, 34), RoundBox(0, 0, 100, 62, 0)), kClub, kClubShade, 28, 62);
    // The seams spread towards the brim: the one from x 32 ends at 20.8, the one from 60 at 71.2.
    // They start at y 30, a little outside the dome at the sides, hence the cut to its ellipse.
    for (const double x : {32.0, 46.0, 60.0})
        c.Fill(Intersect(Capsule({x, 30}, {x + (x - 46) * 0.8, 62}, 0.8), Ellipse(46, 62, 34, 34)), kClubShade, 160);
    c.Ink(Circle(46, 29, 3.5), kTrim, kTrimShade, 26, 33);
    c.Ink(Polygon({{12, 58}, {80, 58}, {96, 66}, {80, 74}, {14, 70}}), kClub, kClubShade, 58, 74);
    c.Fill(RoundBox(12, 58, 80, 62, 1), kTrim, 220);
    Badge(c, 40, 44, 8);
}

inline void Tracksuits(Canvas& c)
{
    const Shape body = Polygon({{30, 16}, {70, 16}, {92, 30}, {88, 66}, {76, 64}, {76, 90}, {24, 90}, {24, 64},
                                {12, 66}, {8, 30}});
    c.Ink(body, kClub, kClubShade, 16, 90);
    // The side's sign mirrors both sleeve stripes about x 50: the outer one runs from x 76 to 90
    // on the right and from 24 to 10 on the left.
    for (const double side : {-1.0, 1.0}) {
        c.Fill(Capsule({50 + side * 26, 20}, {50 + side * 40, 62}, 1.6), kTrim);
        c.Fill(Capsule({50 + side * 22, 20}, {50 + side * 36, 62}, 1.6), kTrim);
    }
    c.Fill(Polygon({{38, 16}, {62, 16}, {50, 30}}), kClubShade);
    c.Fill(Capsule({50, 28}, {50, 88}, 1.2), kSteel);
    c.Fill(Capsule({50, 32}, {50, 40}, 2.2), kSteel);
    // Painted after the zip, so the hem hides its lower end from y 84 down.
    c.Fill(RoundBox(24, 84, 76, 90, 2), kClubShade);
    Badge(c, 64, 42, 6);
}

inline void Shirts(Canvas& c)
{
    const std::vector<Pt> outline{{32, 14}, {42, 18}, {58, 18}, {68, 14}, {92, 28}, {84, 46}, {74, 42}, {74, 90},
                                  {26, 90}, {26, 42}, {16, 46}, {8, 28}};
    c.Ink(Polygon(outline), kTrim, kTrimShade, 14, 90);
    // Stripes 10 wide, the first from x 27 to 37. The boxes run past the shirt at top and bottom,
    // and the outline trims them.
    for (const double x : {32.0, 50.0, 68.0})
        c.Fill(Intersect(Polygon(outline), RoundBox(x - 5, 10, x + 5, 92, 0)), kClub, kClubShade, 14, 90);
    c.Outline(Polygon(outline), kClubShade, 1.0);
    c.Ink(Intersect(Ellipse(50, 16, 10, 7), RoundBox(0, 16, 100, 30, 0)), kClub, kClubShade, 16, 24);
    Badge(c, 62, 32, 5);
}

inline void CdRoms(Canvas& c)
{
    c.Ink(RoundBox(8, 20, 62, 82, 3), 0x303A48, 0x141A22, 20, 82);
    c.Fill(RoundBox(12, 24, 58, 78, 2), kClub, kClubShade, 24, 78);
    Badge(c, 35, 46, 11);
    // The disc is centred on the case's right edge and painted over the badge, so it looks half
    // drawn out of the case.
    c.Fill(Circle(62, 54, 31), 0xE8ECF4, 0xA8B4C4, 23, 85);
    for (int k = 0; k < 3; ++k) {
        const uint32_t tint[3] = {0xF8A0C0, 0xA0E8F0, 0xF8F0A0};
        c.Fill(Intersect(sketch::Rim(Circle(62, 54, 20 + 4.0 * k), 1.8), RoundBox(30, 23, 70, 54, 0)), tint[k], 150);
    }
    c.Fill(Circle(62, 54, 9), 0xC8D0DC);
    c.Fill(Circle(62, 54, 4.5), 0x1A2838);
    c.Outline(Circle(62, 54, 31), 0x707C8C, 1.0);
}

inline void Scarves(Canvas& c)
{
    // Corners must come in the order top left, top right, bottom right, bottom left, since the
    // stripes join edge 0-3 to edge 1-2. Odd sixths are light: the stripe at t 3/6 starts at (19,
    // 57) on the first band's left edge.
    const auto band = [&c](const std::vector<Pt>& corners, double y0, double y1) {
        c.Ink(Polygon(corners), kClub, kClubShade, y0, y1);
        for (int k = 1; k < 6; k += 2) {
            const double t0 = k / 6.0, t1 = (k + 1) / 6.0;
            const auto at = [&](double t, int i, int j) {
                return Pt{corners[i].x + (corners[j].x - corners[i].x) * t, corners[i].y + (corners[j].y - corners[i].y) * t};
            };
            c.Fill(Polygon({at(t0, 0, 3), at(t1, 0, 3), at(t1, 1, 2), at(t0, 1, 2)}), kTrim);
        }
    };
    band({{14, 20}, {34, 14}, {44, 90}, {24, 94}}, 14, 94);
    band({{52, 14}, {74, 18}, {86, 90}, {64, 92}}, 14, 92);
    c.Ink(RoundBox(12, 10, 78, 26, 6), kClub, kClubShade, 10, 26);
    c.Fill(RoundBox(12, 15, 78, 20, 0), kTrim);
    // Five threads hang 4 apart from each band. The first band's foot rises 4 over a width of 20,
    // so its threads rise 0.8 a step.
    for (int k = 0; k < 5; ++k) {
        c.Fill(Capsule({26.0 + 4 * k, 93.0 - k * 0.8}, {25.0 + 4 * k, 99.0 - k * 0.8}, 0.9), kTrim);
        c.Fill(Capsule({66.0 + 4 * k, 91.0 - k * 0.2}, {67.0 + 4 * k, 97.0 - k * 0.2}, 0.9), kTrim);
    }
}

inline void Mugs(Canvas& c)
{
    // The handle comes before the body, which then covers its inner side up to x 78.
    c.Ink(sketch::Rim(Ellipse(76, 56, 12, 17), 4), kTrim, kTrimShade, 38, 74);
    c.Ink(Union(RoundBox(18, 24, 78, 88, 6), Ellipse(48, 88, 30, 6)), kTrim, kTrimShade, 24, 94);
    c.Fill(RoundBox(18, 34, 78, 42, 0), kClub);
    c.Fill(RoundBox(18, 74, 78, 80, 0), kClub);
    c.Fill(Ellipse(48, 24, 30, 6), 0x6A3A18);
    c.Outline(Ellipse(48, 24, 30, 6), 0x98A4B4, 1.2);
    Badge(c, 48, 56, 10);
    c.Fill(RoundBox(24, 30, 29, 84, 2.5), 0xFFFFFF, 140);
}

inline void Flags(Canvas& c)
{
    c.Ink(Capsule({16, 10}, {16, 96}, 2.4), 0xC89A58, 0x7A5420, 10, 96);
    c.Ink(Circle(16, 9, 3.6), kGold, kGoldShade, 5, 13);
    std::vector<Pt> top, bottom;
    // Both edges take the same wave, so the cloth stays 46 high along its length. At k = 3, x is
    // 40.2 and the top lies at about 20.3.
    for (int k = 0; k <= 10; ++k) {
        const double x = 18 + 7.4 * k, wave = 5 * std::sin(k * 0.7);
        top.push_back({x, 16 + wave});
        bottom.push_back({x, 62 + wave});
    }
    std::vector<Pt> cloth = top;
    // The lower edge is added backwards so that the points go round the cloth; in forward order
    // the outline would cross itself.
    cloth.insert(cloth.end(), bottom.rbegin(), bottom.rend());
    c.Ink(Polygon(cloth), kClub, kClubShade, 14, 66);
    std::vector<Pt> stripe;
    for (const Pt& p : top)
        stripe.push_back({p.x, p.y + 17});
    for (auto it = bottom.rbegin(); it != bottom.rend(); ++it)
        stripe.push_back({it->x, it->y - 17});
    c.Fill(Polygon(stripe), kTrim);
    // The badge rides the wave at its own x: (52 - 18) / 7.4 steps times 0.7. The 7.4, 0.7 and 5
    // must match the loop above.
    Badge(c, 52, 39 + 5 * std::sin(34 / 7.4 * 0.7), 8);
}

inline void Footballs(Canvas& c)
{
    c.Fill(Ellipse(52, 90, 34, 6), 0x000000, 80);
    c.Ink(Circle(50, 50, 38), 0xFFFFFF, 0xB4BECC, 12, 88);
    const auto patch = [&c](double cx, double cy, double r, double turn) {
        std::vector<Pt> corners;
        for (int k = 0; k < 5; ++k) {
            const double a = turn + k * 2 * std::numbers::pi / 5;
            corners.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
        }
        c.Fill(Intersect(Polygon(corners), Circle(50, 50, 38)), 0x202830);
    };
    patch(50, 50, 11, 0);
    // The outer patches are turned so that one corner points at the middle. Their outer corners
    // lie about 38.6 from the centre, past the ball's radius of 38, so patch cuts them to the
    // ball.
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * std::numbers::pi / 5;
        patch(50 + 31 * std::sin(a), 50 - 31 * std::cos(a), 9, std::numbers::pi / 5 + a);
    }
    c.Fill(Ellipse(38, 30, 12, 7), 0xFFFFFF, 120);
    c.Outline(Circle(50, 50, 38), 0x505A66, 1.2);
}

inline void Posters(Canvas& c)
{
    c.Fill(RoundBox(16, 12, 88, 94, 1), 0x000000, 70);
    c.Ink(RoundBox(12, 8, 84, 90, 1), 0xF4F0E4, 0xC8C0A8, 8, 90);
    c.Fill(RoundBox(18, 14, 78, 66, 0), 0x4AA050, 0x2E7030, 14, 66);
    // The back row is painted first, and the front row, 16 lower and shifted by 7, overlaps it
    // with its heads.
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 4; ++k) {
            const double x = 27 + 14.0 * k + row * 7, y = 34 + 16.0 * row;
            c.Fill(Circle(x, y - 7, 3.4), 0xF2C8A0);
            c.Fill(Capsule({x, y - 2}, {x, y + 5}, 4.4), kClub);
        }
    Badge(c, 48, 77, 6);
    c.Fill(RoundBox(22, 72, 38, 74, 1), 0x5A6470);
    c.Fill(RoundBox(58, 72, 74, 74, 1), 0x5A6470);
    c.Fill(RoundBox(22, 78, 74, 80, 1), 0x8A94A0);
    for (const Pt& pin : {Pt{16, 12}, Pt{80, 12}})
        c.Ink(Circle(pin.x, pin.y, 3.4), 0xF04040, 0x981818, pin.y - 3.4, pin.y + 3.4);
}

inline void Photos(Canvas& c)
{
    c.Ink(Polygon({{20, 22}, {86, 12}, {92, 78}, {26, 88}}), 0xFFFFFF, 0xD0D4DA, 12, 88);
    c.Ink(Polygon({{8, 30}, {74, 24}, {78, 90}, {12, 96}}), 0xFFFFFF, 0xD0D4DA, 24, 96);
    // The same four corners are written again for the grass and the grey ellipse below; move all
    // three together, or the scene will no longer fit its frame.
    const Shape view = Polygon({{14, 35}, {69, 30}, {71, 74}, {16, 79}});
    c.Fill(view, 0x6AA8E8, 0x3A78C0, 30, 56);
    c.Fill(Intersect(Polygon({{14, 35}, {69, 30}, {71, 74}, {16, 79}}), RoundBox(0, 56, 100, 100, 0)), 0x4AA050,
           0x2E7030, 56, 79);
    c.Fill(Intersect(Polygon({{14, 35}, {69, 30}, {71, 74}, {16, 79}}), Ellipse(42, 56, 34, 9)), 0x8A94A0, 0x4A5460,
           47, 65);
    c.Ink(Circle(50, 48, 4), 0xFFF2A0, 0xF8C838, 44, 52);
    // Each figure stands 1 higher than the one to its left, roughly following the photo's tilt.
    for (int k = 0; k < 3; ++k) {
        const double x = 28 + 14.0 * k, y = 66 - k;
        c.Fill(Circle(x, y - 7, 3), 0xF2C8A0);
        c.Fill(Capsule({x, y - 2}, {x, y + 5}, 3.8), kClub);
    }
}

// Product picture n (1-12) in the design square of the canvas.
inline void Draw(Canvas& c, int n)
{
    using Painter = void (*)(Canvas&);
    // The order is the picture numbering, entry 0 being picture 1.
    static constexpr Painter kPainters[12] = {Keyrings, Gloves,  Caps,      Tracksuits, Shirts,  CdRoms,
                                              Scarves,  Mugs,    Flags,     Footballs,  Posters, Photos};
    // Numbers past the ends wrap round: 13 gives the keyrings and 0 the photos. This holds for n
    // from -11 up, where the sum before the remainder is not negative.
    kPainters[(n - 1 + 12) % 12](c);
}

} // namespace world::goods
