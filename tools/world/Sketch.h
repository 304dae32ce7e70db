#pragma once
// A small painter of smooth shapes for the sample world's pictograms and
// product pictures: each shape is a signed distance (negative inside) in
// design units, drawn anti-aliased at any size by its distance at the pixel's
// centre, in painter's order. Deterministic: no random draw is used.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "tools/world/GameArt.h"

namespace world::sketch {

using frame::Mix;
using frame::Picture;

struct Pt {
    double x, y;
};

// A shape: its distance and the box (in design units) outside which it
// has no pixel.
struct Shape {
    std::function<double(double, double)> distance;
    double left, top, right, bottom;
};

// sqrt rather than std::hypot: design units never come near overflow, and
// hypot's care for it is slow.
inline double Length(double x, double y) { return std::sqrt(x * x + y * y); }

inline Shape Circle(double cx, double cy, double r)
{
    return {[=](double x, double y) { return Length(x - cx, y - cy) - r; }, cx - r, cy - r, cx + r, cy + r};
}

// An ellipse by its first-order distance, exact enough for its rim.
inline Shape Ellipse(double cx, double cy, double rx, double ry)
{
    return {[=](double x, double y) {
                const double u = (x - cx) / rx, v = (y - cy) / ry;
                const double f = Length(u, v);
                const double g = Length(u / rx, v / ry);
                return g > 1e-9 ? (f - 1.0) * f / g : -std::min(rx, ry);
            },
            cx - rx, cy - ry, cx + rx, cy + ry};
}

// A stroke from a to b with round ends, r thick either side.
inline Shape Capsule(Pt a, Pt b, double r)
{
    return {[=](double x, double y) {
                const double bx = b.x - a.x, by = b.y - a.y, px = x - a.x, py = y - a.y;
                const double len2 = bx * bx + by * by;
                const double t = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0, 1.0) : 0.0;
                return Length(px - t * bx, py - t * by) - r;
            },
            std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
}

// A box with corners rounded by `radius`.
inline Shape RoundBox(double left, double top, double right, double bottom, double radius)
{
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    return {[=](double x, double y) {
                const double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
                return Length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
            },
            left, top, right, bottom};
}

// A polygon by its corners in order (even-odd inside).
inline Shape Polygon(std::vector<Pt> points)
{
    double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
    for (const Pt& p : points) {
        l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
    }
    return {[points = std::move(points)](double x, double y) {
                double best = 1e18;
                bool inside = false;
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const Pt a = points[j], c = points[i];
                    const double ex = c.x - a.x, ey = c.y - a.y, px = x - a.x, py = y - a.y;
                    const double len2 = ex * ex + ey * ey;
                    const double t = len2 > 0 ? std::clamp((px * ex + py * ey) / len2, 0.0, 1.0) : 0.0;
                    const double dx = px - t * ex, dy = py - t * ey;
                    best = std::min(best, dx * dx + dy * dy);
                    if ((a.y > y) != (c.y > y) && x < a.x + (y - a.y) * ex / ey)
                        inside = !inside;
                }
                return inside ? -std::sqrt(best) : std::sqrt(best);
            },
            l, t, r, b};
}

inline Shape Union(Shape a, Shape b)
{
    const double l = std::min(a.left, b.left), t = std::min(a.top, b.top), r = std::max(a.right, b.right),
                 bo = std::max(a.bottom, b.bottom);
    return {[a = std::move(a.distance), b = std::move(b.distance)](double x, double y) { return std::min(a(x, y), b(x, y)); },
            l, t, r, bo};
}

inline Shape Intersect(Shape a, Shape b)
{
    const double l = std::max(a.left, b.left), t = std::max(a.top, b.top), r = std::min(a.right, b.right),
                 bo = std::min(a.bottom, b.bottom);
    return {[a = std::move(a.distance), b = std::move(b.distance)](double x, double y) { return std::max(a(x, y), b(x, y)); },
            l, t, r, bo};
}

// The first shape less the second.
inline Shape Subtract(Shape a, Shape b)
{
    const double l = a.left, t = a.top, r = a.right, bo = a.bottom;
    return {[a = std::move(a.distance), b = std::move(b.distance)](double x, double y) { return std::max(a(x, y), -b(x, y)); },
            l, t, r, bo};
}

// The shape's rim, `half` units either side of its edge.
inline Shape Rim(Shape s, double half)
{
    const double l = s.left - half, t = s.top - half, r = s.right + half, b = s.bottom + half;
    return {[d = std::move(s.distance), half](double x, double y) { return std::abs(d(x, y)) - half; }, l, t, r, b};
}

// A picture seen through a design box of `wide` x `high` units (a square
// when `high` is 0) laid, centred and as large as it fits, over a box of the
// picture; `mirror` draws it flipped left to right.
class Canvas {
public:
    Canvas(Picture& p, art::Box area, double wide = 100, double high = 0, bool mirror = false)
        : p_(p), mirror_(mirror)
    {
        if (high <= 0)
            high = wide;
        scale_ = std::min(area.Width() / wide, area.Height() / high);
        ox_ = area.left + (area.Width() - wide * scale_) / 2;
        oy_ = area.top + (area.Height() - high * scale_) / 2;
        units_ = wide;
    }

    double Scale() const { return scale_; }

    // The shape filled with a vertical gradient from `top` (at design y0) to
    // `bottom` (at y1), `opacity` of 256 strong.
    void Fill(const Shape& s, uint32_t top, uint32_t bottom, double y0, double y1, int opacity = 256)
    {
        Paint(s, 0.0, [&](double, double y) { return Gradient(top, bottom, y, y0, y1); }, opacity);
    }
    void Fill(const Shape& s, uint32_t colour, int opacity = 256)
    {
        Paint(s, 0.0, [colour](double, double) { return colour; }, opacity);
    }
    // The shape's gradient fill and a dark outline `line` pixels wide.
    void Ink(const Shape& s, uint32_t top, uint32_t bottom, double y0, double y1, double line = 1.0)
    {
        Fill(s, top, bottom, y0, y1);
        Outline(s, Mix(bottom, 0, 3, 5), line);
    }
    // The shape's edge, `line` pixels wide, inside and outside alike.
    void Outline(const Shape& s, uint32_t colour, double line = 1.0)
    {
        Paint(s, line / 2, [colour](double, double) { return colour; }, 256, true);
    }

private:
    static uint32_t Gradient(uint32_t top, uint32_t bottom, double y, double y0, double y1)
    {
        const double t = y1 > y0 ? std::clamp((y - y0) / (y1 - y0), 0.0, 1.0) : 0.0;
        return Mix(top, bottom, static_cast<int>(t * 256), 256);
    }

    // Covers each pixel by the shape's distance at its centre (or by its
    // edge's, `half` pixels either side, for an outline).
    template <class Colour>
    void Paint(const Shape& s, double half, Colour colour, int opacity, bool edge = false)
    {
        const double margin = half / scale_ + 1.0 / scale_;
        const double l = mirror_ ? units_ - s.right : s.left, r = mirror_ ? units_ - s.left : s.right;
        const int x0 = std::max(0, static_cast<int>(std::floor(ox_ + (l - margin) * scale_)));
        const int x1 = std::min(p_.width, static_cast<int>(std::ceil(ox_ + (r + margin) * scale_)) + 1);
        const int y0 = std::max(0, static_cast<int>(std::floor(oy_ + (s.top - margin) * scale_)));
        const int y1 = std::min(p_.height, static_cast<int>(std::ceil(oy_ + (s.bottom + margin) * scale_)) + 1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                double u = (x + 0.5 - ox_) / scale_;
                const double v = (y + 0.5 - oy_) / scale_;
                if (mirror_)
                    u = units_ - u;
                const double d = s.distance(u, v) * scale_;
                const double cover = edge ? std::clamp(half + 0.5 - std::abs(d), 0.0, 1.0) : std::clamp(0.5 - d, 0.0, 1.0);
                if (cover <= 0)
                    continue;
                const int level = static_cast<int>(cover * opacity);
                p_.At(x, y) = Mix(p_.At(x, y), colour(u, v), level, 256);
            }
    }

    Picture& p_;
    double scale_ = 1, ox_ = 0, oy_ = 0, units_ = 100;
    bool mirror_;
};

// The coverage (0-255) of a shape drawn through a canvas of the same
// placing: the mask of a pictogram.
inline std::vector<uint8_t> Coverage(int w, int h, art::Box area, double wide, double high, const Shape& s)
{
    Picture p(w, h, 0);
    Canvas(p, area, wide, high).Fill(s, 0xFFFFFF);
    std::vector<uint8_t> out(static_cast<size_t>(w * h));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<uint8_t>(p.pixels[i] & 0xFF);
    return out;
}

} // namespace world::sketch
