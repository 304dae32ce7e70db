#include <algorithm>
#include <cstdint>
#include <cstring>

#include "pxlkit/graphics2d/ColorTables.h"
#include "pxlkit/graphics2d/Raster8.h"
#include "pxlkit/graphics2d/Surface.h"

unsigned char* tabTrnPC = nullptr;

int FixedDiv16(int a, int b) {
    if (b == 0) return 0;
    return static_cast<int>(static_cast<uint32_t>((int64_t{a} * 65536) / b));
}

namespace {

constexpr int kMaxPoints = 16;
constexpr int32_t kMaxVStepUp = 0x3FFFE;
constexpr int32_t kMaxVStepDown = -0x3FFFF;
constexpr int kDarkenRow = 84;
constexpr int kLightenRow = 176;

// 32-bit arithmetic with the wrap-around of the hardware; the divisions
// truncate toward zero.
inline int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
inline int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
inline int32_t Mul(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
inline int32_t Div(int32_t a, int32_t b) {
    return b == 0 ? 0 : static_cast<int32_t>(static_cast<uint32_t>(int64_t{a} / b));
}

inline uint8_t Texel(const uint8_t* tex, int32_t u, int32_t v) {
    return tex[(static_cast<uint32_t>(v) >> 16 & 0xFF) << 8 | (static_cast<uint32_t>(u) >> 16 & 0xFF)];
}

// One chain of polygon edges walked downwards from the top point.
struct Chain {
    int cur = 0, next = 0, dir = 0;
    int32_t remaining = 0;
    int32_t x = 0, dx = 0, u = 0, du = 0, v = 0, dv = 0;

    void Step(int32_t n) {
        x = Add(x, Mul(dx, n));
        u = Add(u, Mul(du, n));
        v = Add(v, Mul(dv, n));
        remaining -= n;
    }
};

struct Polygon {
    CPunto p[kMaxPoints];
    CPunto uv[kMaxPoints];
    int n = 0;
    int Wrap(int i) const { return ((i % n) + n) % n; }
};

// Takes the chain's next edge with a height; false when none is left.
bool NextEdge(const Polygon& poly, Chain& c) {
    for (int tries = 0; tries < poly.n; ++tries) {
        const int32_t h = Sub(poly.p[c.next].y, poly.p[c.cur].y);
        if (h < 0) return false;  // not convex: the chain turns upwards
        if (h > 0) {
            c.x = Mul(poly.p[c.cur].x, 65536);
            c.dx = Div(Mul(Sub(poly.p[c.next].x, poly.p[c.cur].x), 65536), h);
            c.u = poly.uv[c.cur].x;
            c.du = Div(Sub(poly.uv[c.next].x, c.u), h);
            c.v = poly.uv[c.cur].y;
            c.dv = Div(Sub(poly.uv[c.next].y, c.v), h);
            c.remaining = h;
        }
        c.cur = c.next;
        c.next = poly.Wrap(c.next + c.dir);
        if (h > 0) return true;
    }
    return false;
}

// Finds the top point and the left and right chains leaving it; false when
// the polygon is degenerate and the caller refuses those.
bool StartChains(const Polygon& poly, Chain& left, Chain& right, bool refuseDegenerate = true) {
    const int n = poly.n;
    int top = 0;
    for (int i = 1; i < n; ++i)
        if (poly.p[i].y < poly.p[top].y) top = i;
    const int topY = poly.p[top].y;
    int l = top, r = top;
    for (int i = 0; i < n - 1; ++i) {
        if (poly.p[poly.Wrap(l - 1)].y == topY) l = poly.Wrap(l - 1);
        if (poly.p[poly.Wrap(r + 1)].y == topY) r = poly.Wrap(r + 1);
    }
    left = Chain{l, poly.Wrap(l - 1), -1};
    right = Chain{r, poly.Wrap(r + 1), +1};
    const CPunto& L = poly.p[l];
    const CPunto& R = poly.p[r];
    const CPunto& NL = poly.p[left.next];
    const CPunto& NR = poly.p[right.next];
    if (refuseDegenerate && L.x == R.x && NL == NR) return false;
    const int64_t cross = (int64_t{L.x} - NL.x) * (int64_t{NR.y} - R.y) - (int64_t{NR.x} - R.x) * (int64_t{L.y} - NL.y);
    if (R.x < L.x || (R.x == L.x && cross < 0)) std::swap(left, right);
    return true;
}

// Passes over rows above the clip box, at most to the end of either edge.
void SkipRows(Chain& left, Chain& right, int64_t& row, int64_t& y) {
    const int32_t skip = static_cast<int32_t>(std::min<int64_t>({-y, left.remaining, right.remaining}));
    left.Step(skip);
    right.Step(skip);
    row += skip;
    y += skip;
}

// Where a row of a polygon goes: its surface row, the clip box's left edge
// and its usable width.
struct RowPlace {
    int64_t row;
    int clipLeft;
    int width;
};

// Set-up, chains and rows shared by the polygon fills: the points (plus the
// origin when asked), the box against the clip box, the two chains from the
// top point, and one call of drawRow for every row from the top point's down
// to the one above the lowest point, inside the clip box. The caller locks.
template <class DrawRow>
void WalkPolygon(CPxlSurface& surface, int n, const CPunto* pts, const CPunto* uv, bool addOrigin,
                 bool refuseDegenerate, DrawRow&& drawRow) {
    Polygon poly;
    poly.n = n;
    const CPunto origin = addOrigin ? surface.Offs() : CPunto(0, 0);
    int minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
    for (int i = 0; i < n; ++i) {
        poly.p[i] = CPunto(Add(pts[i].x, origin.x), Add(pts[i].y, origin.y));
        poly.uv[i] = uv ? uv[i] : CPunto(0, 0);
        minX = std::min(minX, poly.p[i].x);
        maxX = std::max(maxX, poly.p[i].x);
        minY = std::min(minY, poly.p[i].y);
        maxY = std::max(maxY, poly.p[i].y);
    }
    const CRectangulo& clip = surface.RelClipBox();
    if (minX >= maxX || minY >= maxY) return;
    if (std::max(minX, clip.left) >= std::min(maxX, clip.right)) return;
    if (std::max(minY, clip.top) >= std::min(maxY, clip.bottom)) return;
    const int width = clip.right - clip.left;
    for (int i = 0; i < n; ++i) poly.p[i].x = Sub(poly.p[i].x, clip.left);

    Chain left, right;
    if (!StartChains(poly, left, right, refuseDegenerate)) return;
    const int64_t topY = poly.p[left.cur].y;
    const int64_t end = int64_t{std::min(maxY, clip.bottom)} - clip.top;
    int64_t row = topY;
    for (int64_t y = topY - clip.top; y < end;) {
        if (left.remaining == 0 && !NextEdge(poly, left)) break;
        if (right.remaining == 0 && !NextEdge(poly, right)) break;
        if (y < 0) {
            SkipRows(left, right, row, y);
            continue;
        }
        drawRow(RowPlace{row, clip.left, width}, left, right);
        left.Step(1);
        right.Step(1);
        ++row;
        ++y;
    }
}

// One span: the first pixel (from the clip box's left edge), its pixel count
// and the texture coordinates and steps at its first pixel.
struct TexelSpan {
    int first, count;
    int32_t u, v, du, dv;
};

// The per-pixel steps of a span of `count` pixels from xa to xb, its v step
// held under four texels, and the span cut to the clip box's width; a span
// cut on the left starts where it would have been at that pixel. False when
// nothing is left.
bool ClipSpan(const Chain& left, const Chain& right, int32_t xa, int32_t xb, int32_t count, int width, TexelSpan& s) {
    const int32_t du = Div(Sub(right.u, left.u), count);
    const int32_t dvRaw = Div(Sub(right.v, left.v), count);
    const int32_t dv = std::clamp(dvRaw, kMaxVStepDown, kMaxVStepUp);
    s = TexelSpan{0, count, left.u, left.v, du, dv};
    if (xa < 0) {
        s.count = count + xa;
        s.u = Sub(left.u, Mul(du, xa));
        s.v = Sub(left.v, Mul(dvRaw, xa));
    } else {
        s.first = xa;
    }
    if (xb >= width) s.count -= xb - width;
    return s.count > 0;
}

struct Mode {
    int mode;
    const uint8_t* tex;
    const uint8_t* extra;
    uint8_t colour = 0;
};
// The one-colour fill of the polygon operations, on the same walker.
constexpr int kSolidMode = 100;

// One span of a mode of DrawTextureGen; `row` is pixel 0 of the surface row.
void DrawSpan(uint8_t* row, const TexelSpan& s, const Mode& m) {
    uint8_t* p = row + s.first;
    int32_t u = s.u, v = s.v;
    switch (m.mode) {
    case 0:
        for (int k = 0; k < s.count; ++k) {
            u = Add(u, s.du);
            v = Add(v, s.dv);
            p[k] = Texel(m.tex, u, v);
        }
        return;
    case 1:
        for (int k = 0; k < s.count; ++k) p[k] = m.tex[p[k]];
        return;
    case kSolidMode:
        std::memset(p, m.colour, static_cast<size_t>(s.count));
        return;
    case 2:
        for (int k = 0; k < s.count; ++k) {
            u = Add(u, s.du);
            v = Add(v, s.dv);
            p[k] = m.extra[Texel(m.tex, u, v) << 8 | p[k]];
        }
        return;
    default:
        break;
    }
    // Modes 3 to 7 work on whole groups of four pixels starting on a 4-byte
    // boundary, stepping the texture into the pixels beside the span.
    const int back = s.first & 3;
    int32_t du = s.du, dv = s.dv;
    u = Sub(u, Mul(du, back));
    v = Sub(v, Mul(dv, back));
    const int groups = (s.count + back + 3) / 4;
    uint8_t* g = row + (s.first - back);
    const int mode = m.mode;
    if (mode == 3 || mode == 6 || mode == 7) {
        du = Mul(du, 2);
        dv = Mul(dv, 2);
    }
    if (mode == 5) {
        u &= ~0xFF;
        du &= ~0xFF;
    }
    for (int i = 0; i < groups; ++i, g += 4) {
        if (mode == 4 || mode == 5) {
            uint8_t t[4];
            for (int k = 0; k < 4; ++k) {
                u = Add(u, du);
                v = Add(v, dv);
                t[k] = Texel(m.tex, u, v);
            }
            if ((t[0] | t[1] | t[2] | t[3]) == 0) continue;
            for (int k = 0; k < 4; ++k) {
                if (mode == 4 && t[k] != 0) g[k] = t[k];
                if (mode == 5 && t[k] >= 128) g[k] = tabTrnPC ? tabTrnPC[255 - t[k]] : g[k];
            }
            continue;
        }
        uint8_t t[2];
        for (int k = 0; k < 2; ++k) {
            u = Add(u, du);
            v = Add(v, dv);
            t[k] = Texel(m.tex, u, v);
        }
        if (mode == 3) {
            g[0] = g[1] = t[0];
            g[2] = g[3] = t[1];
            continue;
        }
        const uint8_t* shade = tabBrights[mode == 6 ? kDarkenRow : kLightenRow];
        for (int k = 0; k < 2; ++k)
            if (t[k] != 0) g[2 * k] = g[2 * k + 1] = shade[g[2 * k]];
    }
}

// Walks the convex polygon row by row and hands each clipped span to DrawSpan.
bool FillPolygon(CPxlSurface& surface, int n, const CPunto* pts, const CPunto* uv, const Mode& m) {
    if (!surface.Lock()) return false;
    // Inputs the walker cannot handle draw nothing: more than 16 points, a
    // surface that is not 8-bit or whose rows are not 4-byte aligned.
    if (n < 1 || n > kMaxPoints || !pts || surface.Depth() != kDepth8) return true;
    if (surface.ScanWidth() % 4 != 0 || reinterpret_cast<uintptr_t>(surface.Bytes()) % 4 != 0) return true;
    uint8_t* const bytes = surface.Bytes();
    const int pitch = surface.ScanWidth();
    WalkPolygon(surface, n, pts, uv, true, true, [&](const RowPlace& at, const Chain& left, const Chain& right) {
        const int32_t xb = right.x >> 16, xa = left.x >> 16;
        if (xb <= 0 || xa >= at.width || xb - xa <= 0) return;
        TexelSpan s;
        if (!ClipSpan(left, right, xa, xb, xb - xa, at.width, s)) return;
        s.first += at.clipLeft;
        DrawSpan(bytes + at.row * pitch, s, m);
    });
    return true;
}

// ---- depth-tested polygons ---------------------------------------------------

// The depth of a polygon at distance z: 65535 / z, larger is nearer. Below
// z = 1 the quotient would wrap behind far polygons, so it stays at 65535.
uint16_t DepthOf(float z) {
    if (!(z >= 1.0f)) return 0xFFFF;
    return static_cast<uint16_t>(static_cast<int32_t>(double{65535.0f} / double{z}));
}

// The depth buffer may sit at any byte address.
inline uint16_t LoadDepth(const uint8_t* at) {
    uint16_t e;
    std::memcpy(&e, at, 2);
    return e;
}
inline void StoreDepth(uint8_t* at, uint16_t e) { std::memcpy(at, &e, 2); }

// One row of a depth-tested polygon: its pixels and depth elements from the
// clip box's left edge.
struct DepthRow {
    uint8_t* pixels;
    uint8_t* depths;  // two bytes a pixel
    const uint8_t* tex;
    bool every;  // texels of 0 drawn too
    uint16_t depth;

    void Plot(int x, uint8_t texel) const {
        if (!every && texel == 0) return;
        uint8_t* e = depths + 2 * static_cast<ptrdiff_t>(x);
        if (depth < LoadDepth(e)) return;
        pixels[x] = texel;
        StoreDepth(e, depth);
    }
    void Plot(int x, int32_t u, int32_t v) const { Plot(x, Texel(tex, u, v)); }
};

} // namespace

bool CPxlSurface::DrawTextureGen(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv, int mode,
                                 void* extra) {
    if (mode < 0 || mode > 6) mode = 7;
    if (mode == 2 && !extra) return Lock();
    if (!tex) return Lock();
    return FillPolygon(*this, n, pts, uv, Mode{mode, tex, static_cast<const uint8_t*>(extra)});
}

bool CPxlSurface::DrawTextureGen(const CPunto* pts, unsigned char* tex, CRectangulo r, int mode, void* extra) {
    const CPunto uv[4] = {CPunto(Mul(r.left, 65536), Mul(r.top, 65536)), CPunto(Mul(r.right, 65536), Mul(r.top, 65536)),
                          CPunto(Mul(r.right, 65536), Mul(r.bottom, 65536)),
                          CPunto(Mul(r.left, 65536), Mul(r.bottom, 65536))};
    return DrawTextureGen(4, pts, tex, uv, mode, extra);
}

bool CPxlSurface::DrawTextureZBuffer(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv, int mode,
                                     unsigned char* depthBuffer, float z) {
    if (!Lock()) return false;
    // As for DrawTextureGen, inputs the walker cannot handle draw nothing.
    if (n < 1 || n > kMaxPoints || !pts || !tex || !depthBuffer || Depth() != kDepth8) return true;
    const int pitch = ScanWidth();
    const bool every = mode == 10;
    const uint16_t depth = DepthOf(z);
    WalkPolygon(*this, n, pts, uv, false, false, [&](const RowPlace& at, const Chain& left, const Chain& right) {
        const int32_t xb = right.x >> 16, xa = left.x >> 16;
        if (xb <= 0 || xa >= at.width || xb - xa < 0) return;
        const int32_t count = std::max(xb - xa, 1);  // edges that meet draw one pixel
        const int64_t first = at.row * pitch + at.clipLeft;
        const DepthRow r{Bytes() + first, depthBuffer + 2 * first, tex, every, depth};
        if (every && count <= 2) {
            // Short spans take the edges' own texels.
            if (count == 1) {
                r.Plot(xa, left.u, left.v);
            } else if (xa == -1) {
                r.Plot(0, right.u, right.v);
            } else {
                r.Plot(xa, left.u, left.v);
                if (xa + 1 < at.width) r.Plot(xa + 1, right.u, right.v);
            }
            return;
        }
        TexelSpan s;
        if (!ClipSpan(left, right, xa, xa + count, count, at.width, s)) return;
        int32_t u = s.u, v = s.v;
        for (int k = 0; k < s.count; ++k) {
            u = Add(u, s.du);
            v = Add(v, s.dv);
            r.Plot(s.first + k, u, v);
        }
    });
    return true;
}

namespace {
const CRectangulo kWholeTexture(0, 0, 256, 256);
// Mode 1 reads no texture point; the walker still steps some.
const CPunto kNoTexturePoints[16] = {};
} // namespace

bool CPxlSurface::DrawDarkenPoly(int n, const CPunto* pts) { return DrawBrightnessPoly(n, pts, 84); }
bool CPxlSurface::DrawDarkenLPoly(int n, const CPunto* pts) { return DrawBrightnessPoly(n, pts, 95); }
bool CPxlSurface::DrawLightenPoly(int n, const CPunto* pts) { return DrawBrightnessPoly(n, pts, 192); }
bool CPxlSurface::DrawLightenLPoly(int n, const CPunto* pts) { return DrawBrightnessPoly(n, pts, 176); }
bool CPxlSurface::DrawBrightnessPoly(int n, const CPunto* pts, unsigned short level) {
    return DrawTextureGen(n, pts, tabBrights[level & 0xFF], kNoTexturePoints, 1, nullptr);
}
bool CPxlSurface::DrawBlendTexture(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv) {
    return DrawTextureGen(n, pts, tex, uv, 2, &tabBlend[0][0]);
}
bool CPxlSurface::DrawLightMapTexture(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv) {
    return DrawTextureGen(n, pts, tex, uv, 2, &tabBrights[0][0]);
}
bool CPxlSurface::DrawTranspTexture(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv) {
    return DrawTextureGen(n, pts, tex, uv, 4, nullptr);
}
bool CPxlSurface::DrawDarkenTexture(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv) {
    return DrawTextureGen(n, pts, tex, uv, 6, nullptr);
}
bool CPxlSurface::DrawLightenTexture(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv) {
    return DrawTextureGen(n, pts, tex, uv, 7, nullptr);
}
bool CPxlSurface::DrawTexture(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv) {
    return DrawTextureGen(n, pts, tex, uv, 0, nullptr);
}
bool CPxlSurface::DrawTextureFast(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv) {
    return DrawTextureGen(n, pts, tex, uv, 3, nullptr);
}
bool CPxlSurface::DrawTrnPCTexture(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv,
                                   unsigned char* table) {
    tabTrnPC = table;
    return DrawTextureGen(n, pts, tex, uv, 5, nullptr);
}

bool CPxlSurface::DrawTexture(const CPunto* pts, unsigned char* tex, const CRectangulo& r) {
    return DrawTextureGen(pts, tex, r, 0, nullptr);
}
bool CPxlSurface::DrawTexture(const CPunto* pts, unsigned char* tex) { return DrawTexture(pts, tex, kWholeTexture); }
bool CPxlSurface::DrawTextureFast(const CPunto* pts, unsigned char* tex, const CRectangulo& r) {
    return DrawTextureGen(pts, tex, r, 3, nullptr);
}
bool CPxlSurface::DrawTextureFast(const CPunto* pts, unsigned char* tex) {
    return DrawTextureFast(pts, tex, kWholeTexture);
}
bool CPxlSurface::DrawTranspTexture(const CPunto* pts, unsigned char* tex, CRectangulo r) {
    return DrawTextureGen(pts, tex, r, 4, nullptr);
}
bool CPxlSurface::DrawTranspTexture(const CPunto* pts, unsigned char* tex) {
    return DrawTranspTexture(pts, tex, kWholeTexture);
}
bool CPxlSurface::DrawTrnPCTexture(const CPunto* pts, unsigned char* tex, unsigned char* table) {
    return DrawTrnPCTexture(pts, tex, kWholeTexture, table);
}
bool CPxlSurface::DrawTrnPCTexture(const CPunto* pts, unsigned char* tex, CRectangulo r, unsigned char* table) {
    tabTrnPC = table;
    return DrawTextureGen(pts, tex, r, 5, nullptr);
}
bool CPxlSurface::DrawDarkenTexture(const CPunto* pts, unsigned char* tex, CRectangulo r) {
    return DrawTextureGen(pts, tex, r, 6, nullptr);
}
bool CPxlSurface::DrawDarkenTexture(const CPunto* pts, unsigned char* tex) {
    return DrawDarkenTexture(pts, tex, kWholeTexture);
}
bool CPxlSurface::DrawLightenTexture(const CPunto* pts, unsigned char* tex, CRectangulo r) {
    return DrawTextureGen(pts, tex, r, 7, nullptr);
}
bool CPxlSurface::DrawLightenTexture(const CPunto* pts, unsigned char* tex) {
    return DrawLightenTexture(pts, tex, kWholeTexture);
}
bool CPxlSurface::DrawBlendTexture(const CPunto* pts, unsigned char* tex, CRectangulo r) {
    return DrawTextureGen(pts, tex, r, 2, &tabBlend[0][0]);
}
bool CPxlSurface::DrawBlendTexture(const CPunto* pts, unsigned char* tex) {
    return DrawBlendTexture(pts, tex, kWholeTexture);
}
bool CPxlSurface::DrawLightMapTexture(const CPunto* pts, unsigned char* tex, CRectangulo r) {
    return DrawTextureGen(pts, tex, r, 2, &tabBrights[0][0]);
}
bool CPxlSurface::DrawLightMapTexture(const CPunto* pts, unsigned char* tex) {
    return DrawLightMapTexture(pts, tex, kWholeTexture);
}

bool CPxlSurface::DrawSolidPoly(int n, const CPunto* pts, unsigned char colour) {
    Mode m{kSolidMode, nullptr, nullptr};
    m.colour = colour;
    return FillPolygon(*this, n, pts, nullptr, m);
}

bool CPxlSurface::DrawTranspPoly(int n, const CPunto* pts, unsigned char* table) {
    if (!table) return Lock();
    return FillPolygon(*this, n, pts, nullptr, Mode{1, table, nullptr});
}

// ---- anti-aliased thick line -------------------------------------------------

namespace {

int lineColour = 41;  // c of the ramp c .. c + 6, shared by every surface

struct LineEdge {
    bool shaded = false;
    int run = 1;  // ramp mode: pixels of the edge's run
};

// Takes the chain's next edge; an outer-leaning edge starts one step further
// so each row's span reaches the edge's outer extent on that row.
bool NextLineEdge(const Polygon& poly, Chain& c, LineEdge& e, bool isLeft) {
    if (!NextEdge(poly, c)) return false;
    if (isLeft ? c.dx < 0 : c.dx > 0) c.x = Add(c.x, c.dx);
    const int target = c.cur;  // NextEdge has moved on to the edge's lower point
    e.shaded = isLeft ? (target & 1) != 0 : (target & 1) == 0;
    const int32_t whole = static_cast<int32_t>(std::min<int64_t>(std::abs(int64_t{c.dx}) >> 16, INT32_MAX));
    e.run = whole >= 2 ? whole : 1;
    return true;
}

} // namespace

void CPxlSurface::SetLineTextureColorIndex(int index) { lineColour = index & 0xFF; }

bool CPxlSurface::DrawLineTexture(const CPunto* pts) {
    if (!Lock()) return false;
    if (!pts || Depth() != kDepth8) return true;
    Polygon poly;
    poly.n = 4;
    int minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
    for (int i = 0; i < 4; ++i) {
        poly.p[i] = CPunto(pts[i].x + Offs().x, pts[i].y + Offs().y);
        minX = std::min(minX, poly.p[i].x);
        maxX = std::max(maxX, poly.p[i].x);
        minY = std::min(minY, poly.p[i].y);
        maxY = std::max(maxY, poly.p[i].y);
    }
    const CRectangulo& clip = RelClipBox();
    if (std::max(minX, clip.left) > std::min(maxX, clip.right - 1)) return true;
    if (std::max(minY, clip.top) > std::min(maxY, clip.bottom - 1)) return true;
    const int width = clip.right - clip.left;
    for (int i = 0; i < 4; ++i) poly.p[i].x -= clip.left;

    const int c = lineColour;
    const int full = (c + 6) & 0xFF;
    const bool ramp = std::abs(pts[0].x - pts[3].x) > (5 * std::abs(pts[0].y - pts[3].y)) / 3;
    const int rampIncrement = (full - c) * 256;  // divided by each edge's run

    Chain left, right;
    if (!StartChains(poly, left, right)) return true;
    LineEdge le, re;
    const int64_t topY = poly.p[left.cur].y;
    const int64_t end = int64_t{std::min(maxY, clip.bottom)} - clip.top;
    int64_t row = topY;
    for (int64_t y = topY - clip.top; y < end;) {
        if (left.remaining == 0 && !NextLineEdge(poly, left, le, true)) break;
        if (right.remaining == 0 && !NextLineEdge(poly, right, re, false)) break;
        if (y < 0) {
            SkipRows(left, right, row, y);
            continue;
        }
        const int32_t xa = left.x >> 16, xb = right.x >> 16;
        const bool leftCut = xa < 0;
        uint8_t* line = Bytes() + row * ScanWidth() + clip.left;
        if (!ramp) {
            const bool rightCut = xb >= width;
            const int32_t first = std::max(xa, 0), last = std::min(xb, width - 1);
            const int32_t n = last - first + 1;
            if (n > 0 && last >= 0 && first < width) {
                const int L = (!le.shaded || leftCut) ? full : (c + 4 - ((left.x >> 14) & 3)) & 0xFF;
                const int R = (!re.shaded || rightCut) ? full : (c + 1 + ((right.x >> 14) & 3)) & 0xFF;
                uint8_t* p = line + first;
                if (n == 1) {
                    p[0] = static_cast<uint8_t>((L + R) / 2);
                } else if (n == 2) {
                    p[0] = static_cast<uint8_t>(L);
                    p[1] = static_cast<uint8_t>(R);
                } else if (n == 3) {
                    p[0] = static_cast<uint8_t>(L);
                    p[1] = static_cast<uint8_t>(((L + R) / 2 + full) / 2);
                    p[2] = static_cast<uint8_t>(R);
                } else {
                    p[0] = static_cast<uint8_t>(L);
                    p[1] = static_cast<uint8_t>((L + full) / 2);
                    std::memset(p + 2, full, static_cast<size_t>(n - 4));
                    p[n - 2] = static_cast<uint8_t>((full + R) / 2);
                    p[n - 1] = static_cast<uint8_t>(R);
                }
            }
        } else {
            const bool rightCut = xb > width;
            const int32_t first = std::max(xa, 0), stop = std::min(xb, width);
            const int32_t n = stop - first;
            if (n > 0) {
                int32_t lr = le.run, rr = re.run;
                if (lr + rr > n) {
                    const int32_t half = (lr + rr - n) / 2;
                    lr -= half;
                    rr -= half;
                }
                const bool leftShade = le.shaded && !leftCut, rightShade = re.shaded && !rightCut;
                const int li = leftShade ? std::min(rampIncrement / le.run, 0xFFFF) : 0;
                const int ri = rightShade ? std::min(rampIncrement / re.run, 0xFFFF) : 0;
                uint8_t* p = line + first;
                int32_t k = 0;
                int acc = leftShade ? c << 8 : full << 8;
                for (int32_t j = 0; j < lr && k < n; ++j) {
                    acc += li;
                    p[k++] = static_cast<uint8_t>(acc >> 8);
                }
                while (k < n && k < n - rr) p[k++] = static_cast<uint8_t>(full);
                acc = full << 8;
                while (k < n) {
                    acc -= ri;
                    p[k++] = static_cast<uint8_t>(acc >> 8);
                }
            }
        }
        left.Step(1);
        right.Step(1);
        ++row;
        ++y;
    }
    return true;
}
