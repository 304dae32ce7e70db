/*
 * Paints one training exercise onto a canvas the caller supplies. Draw lays the grass, picks the
 * shirt colour and calls one painter from two tables indexed by kind; the painter then places
 * shared parts such as figures, balls, goals and arrows at fixed design coordinates, with y
 * growing downwards. Later shapes cover earlier ones, so the order of calls inside a painter
 * decides what lies in front. Several painters serve both tables, and the shirt colour is all they
 * are told about whose drill it is.
 */
#pragma once
// The training exercises drawn as small pictures, by exercise kind: 0 and 28
// rest, 1-15 the outfield drills, 16-27 the goalkeepers' (in amber shirts).
// Each is drawn in a 100 x 100 design square at any size
// (tools/world/Sketch.h), on grass, with players as figures, cones, goals,
// the ball and the runs and passes as dashed arrows.
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "tools/world/Sketch.h"

namespace world::drill {

using sketch::Canvas;
using sketch::Capsule;
using sketch::Circle;
using sketch::Polygon;
using sketch::Pt;
using sketch::RoundBox;

inline constexpr uint32_t kGrass = 0x3C9A40, kGrassDark = 0x2E7D32, kLine = 0xF4FFF4;
// kAmber is more than a colour: Penalty compares the shirt with it to recognise a goalkeeper's
// drill, so outfield shirts must keep a different value.
inline constexpr uint32_t kBlue = 0x2A7CE8, kRed = 0xE04030, kAmber = 0xFFB020, kPath = 0xFFE838;
inline constexpr uint32_t kSkin = 0xF2C8A0, kLegs = 0x22303A;

// The shirt of the drill's players: amber for goalkeepers.
struct Side {
    uint32_t shirt;
};

inline void Grass(Canvas& c, bool dim)
{
    // Six stripes, each 17 wide and starting where the last one ended: k = 0 covers -2 to 15, k =
    // 5 covers 83 to 100. They start outside the square so that no bare edge shows at the top or
    // left.
    for (int k = 0; k < 6; ++k)
        c.Fill(RoundBox(-2 + 17.0 * k, -2, 15.0 + 17.0 * k, 102, 0), k % 2 ? kGrassDark : kGrass);
    if (dim)
        c.Fill(RoundBox(-2, -2, 102, 102, 0), 0x607080, 150);
}

// A player standing at (x, y), his feet at y + 13.
inline void Figure(Canvas& c, double x, double y, uint32_t shirt)
{
    c.Fill(Capsule({x - 2.2, y + 5}, {x - 3.2, y + 13}, 1.9), kLegs);
    c.Fill(Capsule({x + 2.2, y + 5}, {x + 3.2, y + 13}, 1.9), kLegs);
    // The body reaches from y - 7 to y + 9 (its ends at y - 2 and y + 4, plus the radius 5), and
    // those are the two last arguments; change them together with the shape. Drawn after the legs,
    // it hides their tops at y + 5.
    c.Ink(Capsule({x, y - 2}, {x, y + 4}, 5), shirt, sketch::Mix(shirt, 0, 1, 2), y - 7, y + 9);
    c.Ink(Circle(x, y - 10, 4), kSkin, 0xC08860, y - 14, y - 6);
}

inline void Ball(Canvas& c, double x, double y, double r = 3.6)
{
    c.Fill(Circle(x, y, r), 0xFFFFFF);
    c.Fill(Circle(x + r * 0.2, y + r * 0.2, r * 0.4), 0x303030);
    // The rim comes last so that it closes the edge over both fills.
    c.Outline(Circle(x, y, r), 0x202020, 1.0);
}

inline void Cone(Canvas& c, double x, double y)
{
    c.Ink(Polygon({{x - 4.5, y + 4}, {x + 4.5, y + 4}, {x, y - 6}}), 0xFF9A30, 0xD05A00, y - 6, y + 4);
}

// A goal seen from behind the play, its crossbar at y, w wide.
inline void Goal(Canvas& c, double cx, double y, double w)
{
    // The net and posts rise from y to y - 9, so a goal placed at y 30 fills rows 21 to 30. The
    // frame is painted after the net to cover the strands' ends.
    c.Fill(RoundBox(cx - w / 2, y - 9, cx + w / 2, y, 0), 0xFFFFFF, 70);
    for (double x = cx - w / 2 + 6; x < cx + w / 2; x += 6)
        c.Fill(Capsule({x, y - 9}, {x, y}, 0.5), 0xFFFFFF, 140);
    c.Fill(Capsule({cx - w / 2, y}, {cx + w / 2, y}, 1.6), 0xFFFFFF);
    c.Fill(Capsule({cx - w / 2, y}, {cx - w / 2, y - 9}, 1.6), 0xFFFFFF);
    c.Fill(Capsule({cx + w / 2, y}, {cx + w / 2, y - 9}, 1.6), 0xFFFFFF);
}

// A run or a pass along the points: dashes, and a head at the last point.
inline void Path(Canvas& c, const std::vector<Pt>& points, uint32_t colour = kPath)
{
    // Distance into the next segment at which its first dash starts. Dashes are 5.5 long and begin
    // every 9: on a segment of 40 they start at 0, 9, 18, 27 and 36, the last is cut at 40, and 36
    // + 9 - 40 = 5 is carried on.
    double carried = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Pt a = points[i - 1], b = points[i];
        const double len = sketch::Length(b.x - a.x, b.y - a.y);
        for (double t = carried; t < len; t += 9) {
            const double t1 = std::min(t + 5.5, len);
            c.Fill(Capsule({a.x + (b.x - a.x) * t / len, a.y + (b.y - a.y) * t / len},
                           {a.x + (b.x - a.x) * t1 / len, a.y + (b.y - a.y) * t1 / len}, 1.9),
                   colour);
            carried = t + 9 - len;
        }
    }
    // The head takes its direction from the last two points, so the list needs at least two and
    // the last two must differ, or the division by len has no meaning. Its tip lies 4 beyond the
    // end point and its base 7 behind it, 6 to each side; leave that room before a target.
    const Pt a = points[points.size() - 2], b = points.back();
    const double len = sketch::Length(b.x - a.x, b.y - a.y);
    const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
    c.Fill(Polygon({{b.x + ux * 4, b.y + uy * 4}, {b.x - ux * 7 - uy * 6, b.y - uy * 7 + ux * 6},
                    {b.x - ux * 7 + uy * 6, b.y - uy * 7 - ux * 6}}),
           colour);
}

// A curve from a over the control point to b, as points.
inline std::vector<Pt> Curve(Pt a, Pt control, Pt b)
{
    std::vector<Pt> out;
    // Thirteen points of a quadratic Bezier curve. It starts exactly at a and ends exactly at b,
    // while the control point only pulls it: Passing's curve from (32, 60) over (50, 56) to (70,
    // 48) has its middle at (50.5, 55).
    for (int k = 0; k <= 12; ++k) {
        const double t = k / 12.0, u = 1 - t;
        out.push_back({u * u * a.x + 2 * u * t * control.x + t * t * b.x, u * u * a.y + 2 * u * t * control.y + t * t * b.y});
    }
    return out;
}

// The shirt is ignored because nobody is drawn, which lets the same painter stand for both rest
// kinds.
inline void Rest(Canvas& c, Side)
{
    c.Ink(RoundBox(14, 58, 86, 66, 2), 0xB07A48, 0x6A4020, 58, 66);
    c.Fill(RoundBox(20, 66, 25, 80, 1), 0x5A3418);
    c.Fill(RoundBox(75, 66, 80, 80, 1), 0x5A3418);
    c.Ink(RoundBox(14, 44, 86, 52, 2), 0xB07A48, 0x6A4020, 44, 52);
    // Two letters Z as ten-point outlines, the larger one higher and further right.
    for (const auto& [x, y, s] : {std::tuple{50.0, 36.0, 6.0}, std::tuple{62.0, 26.0, 8.0}})
        c.Fill(Polygon({{x, y}, {x + s, y}, {x + s, y + 1.6}, {x + 1.8, y + s - 1.6}, {x + s, y + s - 1.6}, {x + s, y + s},
                        {x, y + s}, {x, y + s - 1.6}, {x + s - 1.8, y + 1.6}, {x, y + 1.6}}),
               0xFFFFFF);
}

inline void Passing(Canvas& c, Side s)
{
    Figure(c, 20, 52, s.shirt);
    Figure(c, 80, 40, s.shirt);
    Ball(c, 29, 63);
    Path(c, Curve({32, 60}, {50, 56}, {70, 48}));
}

inline void Control(Canvas& c, Side s)
{
    Figure(c, 46, 56, s.shirt);
    Ball(c, 62, 32);
    Path(c, Curve({52, 68}, {70, 60}, {63, 39}));
}

inline void Tackling(Canvas& c, Side s)
{
    Figure(c, 34, 46, s.shirt);
    // The sliding opponent is built from single shapes, since Figure can only draw someone
    // upright.
    c.Fill(Capsule({48, 68}, {66, 62}, 2.2), kLegs);
    c.Ink(Capsule({66, 60}, {78, 52}, 5), kRed, 0x801810, 48, 66);
    c.Ink(Circle(82, 46, 4), kSkin, 0xC08860, 42, 50);
    Ball(c, 46, 66);
}

inline void Crossing(Canvas& c, Side s)
{
    Goal(c, 50, 26, 34);
    Figure(c, 14, 64, s.shirt);
    Figure(c, 56, 44, s.shirt);
    Ball(c, 22, 76);
    Path(c, Curve({24, 70}, {22, 34}, {50, 36}));
}

inline void Sprints(Canvas& c, Side s)
{
    c.Fill(Capsule({10, 30}, {10, 82}, 1.2), kLine);
    c.Fill(Capsule({90, 30}, {90, 82}, 1.2), kLine);
    Figure(c, 34, 50, s.shirt);
    for (int k = 0; k < 3; ++k)
        c.Fill(Capsule({14.0, 44.0 + 6 * k}, {24.0, 44.0 + 6 * k}, 1.0), 0xFFFFFF, 160);
    Path(c, {{44, 64}, {86, 64}});
}

inline void Shuttle(Canvas& c, Side s)
{
    for (const double y : {34.0, 78.0}) {
        Cone(c, 16, y);
        Cone(c, 84, y);
    }
    Figure(c, 30, 50, s.shirt);
    Path(c, {{40, 42}, {80, 42}});
    Path(c, {{80, 56}, {42, 56}});
}

inline void Slalom(Canvas& c, Side s)
{
    // Cones stand at x 30, 47, 64 and 81. The path's low points share the x of the first three and
    // its high points at y 44 fall between cones, so moving the cones means moving the path too.
    for (int k = 0; k < 4; ++k)
        Cone(c, 30 + 17.0 * k, 52);
    Figure(c, 12, 44, s.shirt);
    Path(c, {{20, 62}, {30, 64}, {38, 44}, {47, 62}, {56, 44}, {64, 62}, {74, 44}, {88, 50}});
}

inline void Shots(Canvas& c, Side s)
{
    Goal(c, 50, 30, 44);
    Figure(c, 34, 66, s.shirt);
    Ball(c, 44, 74);
    Path(c, {{48, 68}, {62, 30}});
}

inline void OneTwos(Canvas& c, Side s)
{
    Figure(c, 18, 64, s.shirt);
    Figure(c, 50, 36, s.shirt);
    Path(c, {{26, 64}, {44, 44}});
    Path(c, {{56, 46}, {76, 66}});
    Path(c, Curve({24, 78}, {50, 86}, {70, 74}), 0xFFFFFF);
}

// The wall is red for either side, so the shirt is not needed. The curve passes to its left:
// halfway it is at (24.5, 51.5), while the nearest body begins at x 35.
inline void FreeKick(Canvas& c, Side)
{
    Goal(c, 50, 34, 44);
    for (int k = 0; k < 3; ++k)
        Figure(c, 40 + 10.0 * k, 56, kRed);
    Ball(c, 34, 84);
    Path(c, Curve({32, 78}, {14, 48}, {38, 32}));
}

inline void Penalty(Canvas& c, Side s)
{
    Goal(c, 50, 34, 56);
    // In a goalkeeper's drill the man in goal wears amber; in an outfield drill he is grey, as the
    // blue shirt would make him one of the trainees.
    Figure(c, 50, 30, s.shirt == kAmber ? kAmber : 0x9AA4AE);
    Ball(c, 50, 76, 4);
    c.Fill(Capsule({18, 86}, {82, 86}, 1.0), kLine);
}

inline void Match(Canvas& c, Side s)
{
    c.Fill(Capsule({50, 22}, {50, 98}, 1.0), kLine);
    c.Outline(Circle(50, 58, 14), kLine, 1.4);
    Figure(c, 28, 40, s.shirt);
    Figure(c, 30, 72, s.shirt);
    Figure(c, 72, 40, kRed);
    Figure(c, 74, 68, kRed);
    Ball(c, 50, 58);
}

inline void Strength(Canvas& c, Side s)
{
    c.Fill(Capsule({16, 56}, {84, 56}, 2.4), 0xB0B8C0);
    for (const double x : {20.0, 80.0}) {
        c.Ink(RoundBox(x - 5, 38, x + 5, 74, 2), 0x505860, 0x202428, 38, 74);
        // The smaller plates sit on the inner side of the large ones, mirrored about the middle: x
        // 27 to 33 on the left and 67 to 73 on the right.
        c.Ink(RoundBox(x + (x < 50 ? 7 : -13), 44, x + (x < 50 ? 13 : -7), 68, 2), 0x68707A, 0x30363C, 44, 68);
    }
    c.Fill(RoundBox(40, 53, 60, 59, 1), s.shirt);
}

inline void Flexibility(Canvas& c, Side s)
{
    c.Ink(RoundBox(10, 76, 90, 82, 2), 0x5090D0, 0x2A5C90, 76, 82);
    c.Fill(Capsule({34, 74}, {56, 62}, 2.2), kLegs);
    c.Fill(Capsule({56, 62}, {80, 74}, 2.2), kLegs);
    // The torso goes over the hips where both legs meet at (56, 62), and the arms then start on
    // top of it.
    c.Ink(Capsule({56, 58}, {56, 38}, 5), s.shirt, sketch::Mix(s.shirt, 0, 1, 2), 34, 62);
    c.Fill(Capsule({56, 40}, {36, 26}, 1.8), kSkin);
    c.Fill(Capsule({56, 40}, {76, 26}, 1.8), kSkin);
    c.Ink(Circle(56, 28, 4), kSkin, 0xC08860, 24, 32);
}

inline void Relaxation(Canvas& c, Side s)
{
    c.Ink(RoundBox(10, 60, 90, 68, 2), 0xF0F0F0, 0xB0B8C0, 60, 68);
    c.Fill(RoundBox(16, 68, 20, 82, 1), 0x707880);
    c.Fill(RoundBox(80, 68, 84, 82, 1), 0x707880);
    c.Ink(Capsule({26, 54}, {62, 54}, 5.5), s.shirt, sketch::Mix(s.shirt, 0, 1, 2), 48, 60);
    c.Fill(Capsule({62, 55}, {84, 56}, 2.4), kLegs);
    c.Ink(Circle(19, 52, 4.4), kSkin, 0xC08860, 48, 56);
    // Warmth rising off him.
    for (int k = 0; k < 3; ++k) {
        // Start and end share their x, so each wave bows 4 to the right at its middle. Its points
        // are joined directly because Path would add dashes and an arrowhead.
        const std::vector<Pt> wave = Curve({32.0 + 12 * k, 46}, {40.0 + 12 * k, 36}, {32.0 + 12 * k, 26});
        for (size_t i = 1; i < wave.size(); ++i)
            c.Fill(Capsule(wave[i - 1], wave[i], 1.5), 0xFFFFFF, 170);
    }
}

// The goalkeeper against a striker: the keeper comes out, arms wide.
inline void OneOnOne(Canvas& c, Side s)
{
    Goal(c, 50, 26, 44);
    // One bar of skin colour makes both arms; Figure must follow so that the body covers its
    // middle.
    c.Fill(Capsule({36, 44}, {64, 44}, 1.8), kSkin);
    Figure(c, 50, 50, s.shirt);
    Figure(c, 60, 78, kBlue);
    Ball(c, 50, 84);
}

inline void Jumping(Canvas& c, Side s)
{
    Goal(c, 50, 78, 60);
    c.Fill(Capsule({44, 46}, {38, 30}, 1.8), kSkin);
    c.Fill(Capsule({56, 46}, {62, 30}, 1.8), kSkin);
    Figure(c, 50, 52, s.shirt);
    Ball(c, 64, 24);
    // Only 6 long, so it gives a single dash and a head whose tip is at y 64, by the feet.
    Path(c, {{50, 74}, {50, 68}}, 0xFFFFFF);
}

// Painter of each kind, from 0 (outfield rest) to 28 (goalkeeper rest).
inline void Draw(Canvas& c, int kind)
{
    using Painter = void (*)(Canvas&, Side);
    // The position in each table is the kind's number, so inserting a painter renumbers those
    // after it. Keepers' entries count from 16: kind 20 is entry 4, Shots.
    static constexpr Painter kOutfield[16] = {Rest,   Passing, Control, Tackling, Crossing, Sprints,
                                              Shuttle, Slalom,  Shots,   OneTwos,  FreeKick, Penalty,
                                              Match,  Strength, Flexibility, Relaxation};
    static constexpr Painter kKeepers[13] = {OneOnOne, Jumping, Sprints, Shuttle,  Shots,       OneTwos, FreeKick,
                                             Penalty,  Match,   Strength, Flexibility, Relaxation, Rest};
    const bool keeper = kind >= 16;
    // This test only dims the grass; it must agree with the places of Rest in the two tables.
    const bool rest = kind == 0 || kind == 28;
    Grass(c, rest);
    const Side side{keeper ? kAmber : kBlue};
    // The remainders wrap kinds past the end, so 29 draws the same as 16. A kind must not be
    // negative, as its remainder would index before the table.
    if (keeper)
        kKeepers[(kind - 16) % 13](c, side);
    else
        kOutfield[kind % 16](c, side);
}

} // namespace world::drill
