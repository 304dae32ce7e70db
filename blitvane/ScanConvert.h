#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "blitvane/SpanFillers.h"

// The scan converter the span fillers share. Each chain walks the polygon's
// edges from the top vertex, the left one in decreasing index order and the
// right one in increasing order, carrying x in 16.16 and the texture
// quantities of the fillers; rows above the clip rectangle are skipped in bulk.
namespace blitvane::scan {

// What an edge carries. The perspective quantities (zq, uq, vq) are z << 5
// and u and v times z, shifted down by 5.
struct Edge {
    int32_t vertex = 0, dir = 1, rows = 0;
    int64_t x = 0, dx = 0;
    int32_t u = 0, du = 0, v = 0, dv = 0;
    int32_t zq = 0, dzq = 0, uq = 0, duq = 0, vq = 0, dvq = 0;
    bool first = true;

    void Step(int32_t k) {
        x += dx * k;
        u = static_cast<int32_t>(uint32_t(u) + uint32_t(du) * uint32_t(k));
        v = static_cast<int32_t>(uint32_t(v) + uint32_t(dv) * uint32_t(k));
        zq = static_cast<int32_t>(uint32_t(zq) + uint32_t(dzq) * uint32_t(k));
        uq = static_cast<int32_t>(uint32_t(uq) + uint32_t(duq) * uint32_t(k));
        vq = static_cast<int32_t>(uint32_t(vq) + uint32_t(dvq) * uint32_t(k));
        rows -= k;
    }
    int32_t Left() const { return static_cast<int32_t>(x >> 16); }
};

struct Polygon {
    int n;
    const TRasterVertex* v;
    int Wrap(int i) const { return (i % n + n) % n; }
    int32_t Zq(int i) const { return static_cast<int32_t>(uint32_t(v[i].z) << 5); }
    int32_t Uq(int i) const { return MulShift5(v[i].u, v[i].z); }
    int32_t Vq(int i) const { return MulShift5(v[i].v, v[i].z); }
};

// Moves the edge to the chain's next edge that covers rows; false once the
// chain turns upwards (it has reached the bottom).
inline bool Enter(const Polygon& poly, Edge& e) {
    for (int guard = 0; guard < poly.n; ++guard) {
        const int p = e.vertex, q = poly.Wrap(p + e.dir);
        const TRasterVertex& a = poly.v[p];
        const TRasterVertex& b = poly.v[q];
        const int32_t h = b.y - a.y;
        e.vertex = q;
        if (h < 0) return false;
        if (h == 0) continue;
        e.rows = h;
        e.x = int64_t(a.x) << 16;
        e.dx = ((int64_t(b.x) - a.x) * 65536) / h;
        e.u = a.u, e.du = static_cast<int32_t>((int64_t(b.u) - a.u) / h);
        e.v = a.v, e.dv = static_cast<int32_t>((int64_t(b.v) - a.v) / h);
        e.zq = poly.Zq(p), e.dzq = static_cast<int32_t>((int64_t(poly.Zq(q)) - e.zq) / h);
        if (e.first) e.uq = poly.Uq(p), e.vq = poly.Vq(p);
        e.duq = static_cast<int32_t>((int64_t(poly.Uq(q)) - e.uq) / h);
        e.dvq = static_cast<int32_t>((int64_t(poly.Vq(q)) - e.vq) / h);
        e.first = false;
        return true;
    }
    return false;
}

// The set-up of one polygon: where the two chains start after the top's
// orientation test. drawable is false when nothing can show.
struct Setup {
    bool drawable = false;
    bool flatTop = false;
    int top = 0, left = 0, right = 0, leftDir = -1, rightDir = 1;
    bool nextCoincide = false;  // a single top whose two next vertices are one point
    int32_t minY = 0, maxY = 0;
};

inline Setup Prepare(const SpanTarget& t, const Polygon& poly) {
    Setup s;
    if (poly.n < 3) return s;
    int32_t minX = poly.v[0].x, maxX = minX, minY = poly.v[0].y, maxY = minY;
    for (int i = 1; i < poly.n; ++i) {
        minX = std::min(minX, poly.v[i].x), maxX = std::max(maxX, poly.v[i].x);
        minY = std::min(minY, poly.v[i].y), maxY = std::max(maxY, poly.v[i].y);
    }
    if (minX >= maxX || minY >= maxY) return s;
    if (std::max(minX, t.left) >= std::min(maxX, t.right) || std::max(minY, t.top) >= std::min(maxY, t.bottom))
        return s;
    s.minY = minY, s.maxY = maxY;
    while (poly.v[s.top].y != minY) ++s.top;
    s.left = s.right = s.top;
    for (int i = 0; i < poly.n && poly.v[poly.Wrap(s.left - 1)].y == minY; ++i) s.left = poly.Wrap(s.left - 1);
    for (int i = 0; i < poly.n && poly.v[poly.Wrap(s.right + 1)].y == minY; ++i) s.right = poly.Wrap(s.right + 1);
    s.flatTop = s.left != s.right;
    const TRasterVertex& l = poly.v[s.left];
    const TRasterVertex& r = poly.v[s.right];
    if (r.x < l.x) {
        std::swap(s.left, s.right);
        std::swap(s.leftDir, s.rightDir);
    } else if (r.x == l.x) {
        const TRasterVertex& a = poly.v[poly.Wrap(s.left + s.leftDir)];
        const TRasterVertex& b = poly.v[poly.Wrap(s.right + s.rightDir)];
        const int64_t ax = a.x - l.x, ay = a.y - l.y, bx = b.x - l.x, by = b.y - l.y;
        s.nextCoincide = a.x == b.x && a.y == b.y;
        if (bx * ay - by * ax < 0) {
            std::swap(s.left, s.right);
            std::swap(s.leftDir, s.rightDir);
        }
    }
    s.drawable = true;
    return s;
}

// Walks the rows, calling row(y, rowAddress, left, right) for every row inside
// the clip rectangle.
template <class Row>
void Walk(const SpanTarget& t, const Polygon& poly, const Setup& s, Row&& row) {
    Edge left, right;
    left.vertex = s.left, left.dir = s.leftDir;
    right.vertex = s.right, right.dir = s.rightDir;
    if (!Enter(poly, left) || !Enter(poly, right)) return;
    int32_t y = s.minY;
    const int32_t end = std::min(s.maxY, t.bottom);
    while (y < end) {
        if (left.rows == 0 && !Enter(poly, left)) return;
        if (right.rows == 0 && !Enter(poly, right)) return;
        if (y < t.top) {
            const int32_t k = std::min({t.top - y, left.rows, right.rows});
            left.Step(k), right.Step(k);
            y += k;
            continue;
        }
        row(y, t.bits + static_cast<ptrdiff_t>(y) * t.pitch, left, right);
        left.Step(1), right.Step(1);
        ++y;
    }
}

inline void Store16(uint8_t* p, uint16_t value) {
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
}
inline uint16_t Load16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

} // namespace blitvane::scan
