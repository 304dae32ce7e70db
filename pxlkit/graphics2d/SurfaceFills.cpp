/*
 * Draws solid and blended rectangles, lines, frames, shadows and brightness changes on a surface.
 * Shapes come down to rectangles handed to IdxFillRect, which writes one opaque pixel value, or to
 * MaskFillRect, which mixes a colour in at a level. Lines become thin rectangles through Span, and
 * frames are tables of edges that DrawShape walks. Where a method takes a mode, a value below 256
 * is the blend level and anything from 256 up means opaque. The blended and recolouring calls lock
 * the surface, work on its memory and unlock it again.
 */
#include <initializer_list>

#include "platform/rastrel/Blend.h"
#include "platform/rastrel/BlendRows.h"
#include "pxlkit/graphics2d/ColorTables.h"
#include "pxlkit/graphics2d/DrawSupport.h"
#include "pxlkit/graphics2d/PxlPaleta.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Device.h"

namespace rastrel = plat::rastrel;
using pxldraw::Span;

namespace {

// Edges of the frames as data: each corner coordinate is one edge of the
// rectangle (L, T, R, B), plus a multiple of the width, plus a constant. The
// two corners are ordered when the edge is filled, so a negative width
// turns a band outwards.
enum Base : int8_t { L, T, R, B };
// One corner coordinate before the rectangle is known; Resolve turns it into a number. The
// defaults of 0 let a plain edge be written as its base alone.
struct Coord {
    Base base;
    int8_t perWidth = 0;
    int8_t add = 0;
};
struct Edge {
    Coord x1, y1, x2, y2;
};
// The array always has four slots, but a corner frame fills just two, so count decides how many
// are read.
struct Shape {
    int count;
    Edge edges[4];
};

constexpr Coord kL{L}, kT{T}, kR{R}, kB{B};
// One pixel inside each edge. Right and bottom are exclusive, so R - 1 is the last column and B -
// 1 the last row that belong to the rectangle.
constexpr Coord kL1{L, 0, 1}, kT1{T, 0, 1}, kR1{R, 0, -1}, kB1{B, 0, -1};
// A band's inner limit: w pixels inward from each edge, hence the minus sign on the right and
// bottom.
constexpr Coord kLw{L, 1, 0}, kTw{T, 1, 0}, kRw{R, -1, 0}, kBw{B, -1, 0};

// Each of these edges runs the full side, so two neighbours both contain the corner pixel where
// they meet.
constexpr Edge kTop{kL, kT, kR, kT1}, kLeft{kL, kT, kL1, kB}, kBottom{kL, kB1, kR, kB}, kRight{kR1, kT, kR, kB};
constexpr Edge kTopW{kL, kT, kR, kTw}, kLeftW{kL, kT, kLw, kB}, kBottomW{kL, kBw, kR, kB}, kRightW{kRw, kT, kR, kB};

// Colour frames: full-length edges sharing their corners.
constexpr Shape kFrame{4, {kTop, kLeft, kBottom, kRight}};
constexpr Shape kFrameTL{2, {kTop, kLeft}};
constexpr Shape kFrameTR{2, {kTop, kRight}};
constexpr Shape kFrameBL{2, {kBottom, kLeft}};
constexpr Shape kFrameBR{2, {kBottom, kRight}};
// Index and mask frames: later edges stop short of pixels already filled.
constexpr Shape kOnceFrame{4, {kTop, {kL, kT1, kL1, kB}, {kL1, kB1, kR, kB}, {kR1, kT1, kR, kB1}}};
// The left edge starts one row down because the top edge already holds the corner. A blended fill
// that touched that pixel twice would mix the colour in twice and make the corner stand out.
constexpr Shape kOnceTL{2, {kTop, {kL, kT1, kL1, kB}}};
constexpr Shape kOnceTR{2, {kTop, {kR1, kT1, kR, kB}}};
// Here the bottom edge owns the corner, so the left edge stops one row above it.
constexpr Shape kOnceBL{2, {kBottom, {kL, kT, kL1, kB1}}};
constexpr Shape kOnceBR{2, {kBottom, {kR1, kT, kR, kB1}}};
// Bands of a width: full length, corners covered twice.
constexpr Shape kFrameW{4, {kTopW, kLeftW, kBottomW, kRightW}};
// Two w-wide bands overlap in a w by w corner square. An opaque fill hides that, while a blended
// one mixes the square twice.
constexpr Shape kFrameTLW{2, {kTopW, kLeftW}};
constexpr Shape kFrameTRW{2, {kTopW, kRightW}};
constexpr Shape kFrameBLW{2, {kBottomW, kLeftW}};
constexpr Shape kFrameBRW{2, {kBottomW, kRightW}};

// The array order must match the enumerators of Base, which index it. With right = 50 and w = 3,
// kRw gives 50 - 3 = 47 and kR1 gives 50 - 1 = 49.
int32_t Resolve(const Coord& c, const CRectangulo& r, int w) {
    const int32_t edges[4] = {r.left, r.top, r.right, r.bottom};
    return edges[c.base] + c.perWidth * w + c.add;
}

// The corners can come out reversed. For kTopW with top = 10 and w = -3 the rows run from 10 to 7,
// which is the band of rows 7 to 9 once ordered, just above the rectangle.
CRectangulo EdgeRect(const Edge& e, const CRectangulo& r, int w) {
    return CRectangulo(CPunto(Resolve(e.x1, r, w), Resolve(e.y1, r, w)),
                       CPunto(Resolve(e.x2, r, w), Resolve(e.y2, r, w)));
}

// Fills the shape's edges in order, stopping at the first failure.
template <class FillOne>
bool DrawShape(const Shape& shape, const CRectangulo& r, int w, FillOne fill) {
    // Edges filled before a failure stay on the surface; nothing is rolled back.
    for (int i = 0; i < shape.count; ++i)
        if (!fill(EdgeRect(shape.edges[i], r, w))) return false;
    return true;
}

} // namespace

// ---- fills ---------------------------------------------------------------

bool CPxlSurface::IdxFillRect(CRectangulo r, uint32_t value) {
    // A rectangle with nothing left to draw counts as success. Tr changes its argument, which is
    // why r is taken by value.
    if (!Tr(r)) return true;
    // The pixel is made once for the surface's depth and serves both the device fill and the row
    // loop below.
    const uint32_t pixel = FillValue(value, Depth());
    if (handle_ && owner_) return owner_->FillSurfaceRect(handle_, &r, pixel);
    // A view of the caller's memory has no device: fill its rows here.
    if (!Locked()) return false;
    // This path writes memory directly and does not lock by itself, so the caller must hold the
    // lock already. Columns are turned into bytes with bpp, and right and bottom are exclusive.
    const int bpp = rastrel::BytesPerPixel(Depth());
    for (int y = r.top; y < r.bottom; ++y) rastrel::FillPixels(rastrel::RowOf(desc_, y) + r.left * bpp, bpp, r.right - r.left, pixel);
    return true;
}

// The raw form: no translation or clipping through Tr and no conversion through FillValue. The
// rectangle must be in the surface's own coordinates and the value already in its pixel format; a
// surface without an owner answers false.
bool CPxlSurface::IdxFillRectEx(CRectangulo r, uint32_t value) {
    return owner_ && owner_->FillSurfaceRect(handle_, &r, value);
}

// Mode 255 is the strongest blend and 256 the first opaque mode; the value is then no longer used
// as a level.
bool CPxlSurface::FillRect(const CRectangulo& r, CColor c, uint16_t mode) {
    return mode < 256 ? MaskFillRect(r, c, mode) : IdxFillRect(r, c.Value());
}

// The inner rectangle, then the four edges without the corner pixels.
// The edges stop one pixel short of the inner fill at the right and bottom,
// as the game's own boxes are drawn.
bool CPxlSurface::IdxFillRectRed(CRectangulo r, uint32_t value) {
    // For a box from 0,0 to 10,10 the inner fill covers columns and rows 1 to 8, the top and
    // bottom edges columns 1 to 7, and the side edges rows 1 to 7.
    const int32_t l = r.left, t = r.top, rt = r.right, b = r.bottom;
    for (const CRectangulo& part : {CRectangulo(l + 1, t + 1, rt - 1, b - 1), CRectangulo(l + 1, t, rt - 2, t + 1),
                                    CRectangulo(l + 1, b - 1, rt - 2, b), CRectangulo(l, t + 1, l + 1, b - 2),
                                    CRectangulo(rt - 1, t + 1, rt, b - 2)})
        if (!IdxFillRect(part, value)) return false;
    return true;
}

bool CPxlSurface::FillRectRed(const CRectangulo& r, CColor c, uint16_t mode) {
    return mode < 256 ? MaskFillRectRed(r, c, mode) : IdxFillRectRed(r, c.Value());
}

// The rectangle is copied because Tr moves and cuts it. The lock is needed since the blend reads
// and writes the pixels behind desc_, and an 8-bit surface also needs the index table to turn a
// mixed colour back into a palette index.
bool CPxlSurface::MaskFillRect(const CRectangulo& rect, const CColor& c, uint16_t level) {
    CRectangulo r = rect;
    if (!Tr(r)) return true;
    if (!Lock()) return false;
    const bool drawn = Depth() == kDepth8
                           ? rastrel::MaskFillRect_8Bits(desc_, r, c.Value(), level, pxldraw::IndexTable())
                           : rastrel::MaskFillRect(desc_, r, c.Value(), level);
    // Unlock stands first so that it runs even when the drawing failed; with the operands swapped,
    // a failure would leave the surface locked.
    return Unlock() && drawn;
}

// The same pixels as the opaque rounded fill for boxes of at least 3 x 3; in
// a narrower one the lines turn back and cover a corner.
bool CPxlSurface::MaskFillRectRed(const CRectangulo& r, const CColor& c, uint16_t level) {
    // The length is the width less 3: a box 10 wide gets 7 pixels from l + 1, columns 1 to 7, the
    // same run as in IdxFillRectRed. The parts do not overlap in a large enough box, so no pixel
    // is mixed twice.
    const int32_t l = r.left, t = r.top, rt = r.right, b = r.bottom;
    return MaskFillRect(CRectangulo(l + 1, t + 1, rt - 1, b - 1), c, level) &&
           MaskLineH(CPunto(l + 1, t), rt - l - 3, c, level) && MaskLineH(CPunto(l + 1, b - 1), rt - l - 3, c, level) &&
           MaskLineV(CPunto(l, t + 1), b - t - 3, c, level) && MaskLineV(CPunto(rt - 1, t + 1), b - t - 3, c, level);
}

// ---- lines ---------------------------------------------------------------

bool CPxlSurface::IdxLineH(const CPunto& p, int n, uint32_t v) { return IdxFillRect(Span(p, n, 1), v); }
bool CPxlSurface::IdxLineV(const CPunto& p, int n, uint32_t v) { return IdxFillRect(Span(p, 1, n), v); }
// A negative thickness makes the span reach back from p, so this line lies above p and the
// vertical one below lies to its left. The fill has to accept reversed corners for this to work.
bool CPxlSurface::IdxLineHI(const CPunto& p, int n, uint32_t v) { return IdxFillRect(Span(p, n, -1), v); }
bool CPxlSurface::IdxLineVI(const CPunto& p, int n, uint32_t v) { return IdxFillRect(Span(p, -1, n), v); }
// The width grows down from a horizontal line and to the right of a vertical one; the two HIW and
// VIW forms negate w to grow the other way.
bool CPxlSurface::IdxLineHW(const CPunto& p, int n, int w, uint32_t v) { return IdxFillRect(Span(p, n, w), v); }
bool CPxlSurface::IdxLineVW(const CPunto& p, int n, int w, uint32_t v) { return IdxFillRect(Span(p, w, n), v); }
bool CPxlSurface::IdxLineHIW(const CPunto& p, int n, int w, uint32_t v) { return IdxFillRect(Span(p, n, -w), v); }
bool CPxlSurface::IdxLineVIW(const CPunto& p, int n, int w, uint32_t v) { return IdxFillRect(Span(p, -w, n), v); }

// The blended lines build the same spans as the opaque ones, so both forms of a line cover the
// same pixels.
bool CPxlSurface::MaskLineH(const CPunto& p, int n, CColor c, uint16_t l) { return MaskFillRect(Span(p, n, 1), c, l); }
bool CPxlSurface::MaskLineV(const CPunto& p, int n, CColor c, uint16_t l) { return MaskFillRect(Span(p, 1, n), c, l); }
bool CPxlSurface::MaskLineHI(const CPunto& p, int n, CColor c, uint16_t l) { return MaskFillRect(Span(p, n, -1), c, l); }
bool CPxlSurface::MaskLineVI(const CPunto& p, int n, CColor c, uint16_t l) { return MaskFillRect(Span(p, -1, n), c, l); }
bool CPxlSurface::MaskLineHW(const CPunto& p, int n, int w, CColor c, uint16_t l) {
    return MaskFillRect(Span(p, n, w), c, l);
}
bool CPxlSurface::MaskLineVW(const CPunto& p, int n, int w, CColor c, uint16_t l) {
    return MaskFillRect(Span(p, w, n), c, l);
}
bool CPxlSurface::MaskLineHIW(const CPunto& p, int n, int w, CColor c, uint16_t l) {
    return MaskFillRect(Span(p, n, -w), c, l);
}
bool CPxlSurface::MaskLineVIW(const CPunto& p, int n, int w, CColor c, uint16_t l) {
    return MaskFillRect(Span(p, -w, n), c, l);
}

// From 256 up the call goes to the overload without a mode, so there is no recursion; the line
// methods below choose in the same way.
bool CPxlSurface::LineH(const CPunto& p, int n, CColor c, uint16_t m) {
    return m < 256 ? MaskLineH(p, n, c, m) : LineH(p, n, c);
}
bool CPxlSurface::LineV(const CPunto& p, int n, CColor c, uint16_t m) {
    return m < 256 ? MaskLineV(p, n, c, m) : LineV(p, n, c);
}
bool CPxlSurface::LineHI(const CPunto& p, int n, CColor c, uint16_t m) {
    return m < 256 ? MaskLineHI(p, n, c, m) : LineHI(p, n, c);
}
bool CPxlSurface::LineVI(const CPunto& p, int n, CColor c, uint16_t m) {
    return m < 256 ? MaskLineVI(p, n, c, m) : LineVI(p, n, c);
}
bool CPxlSurface::LineHW(const CPunto& p, int n, int w, CColor c, uint16_t m) {
    return m < 256 ? MaskLineHW(p, n, w, c, m) : LineHW(p, n, w, c);
}
bool CPxlSurface::LineVW(const CPunto& p, int n, int w, CColor c, uint16_t m) {
    return m < 256 ? MaskLineVW(p, n, w, c, m) : LineVW(p, n, w, c);
}
bool CPxlSurface::LineHIW(const CPunto& p, int n, int w, CColor c, uint16_t m) {
    return m < 256 ? MaskLineHIW(p, n, w, c, m) : LineHIW(p, n, w, c);
}
bool CPxlSurface::LineVIW(const CPunto& p, int n, int w, CColor c, uint16_t m) {
    return m < 256 ? MaskLineVIW(p, n, w, c, m) : LineVIW(p, n, w, c);
}

// ---- frames --------------------------------------------------------------

#define PXL_FRAME(Name, MaskName, IdxName, OpaqueShape, OnceShape)                                             \
    bool CPxlSurface::Name(const CRectangulo& r, CColor c) {                                                    \
        return DrawShape(OpaqueShape, r, 0, [&](const CRectangulo& e) { return IdxFillRect(e, c.Value()); });  \
    }                                                                                                           \
    bool CPxlSurface::IdxName(const CRectangulo& r, uint32_t v) {                                               \
        return DrawShape(OnceShape, r, 0, [&](const CRectangulo& e) { return IdxFillRect(e, v); });            \
    }                                                                                                           \
    bool CPxlSurface::MaskName(const CRectangulo& r, CColor c, uint16_t level) {                                \
        return DrawShape(OnceShape, r, 0, [&](const CRectangulo& e) { return MaskFillRect(e, c, level); });    \
    }                                                                                                           \
    bool CPxlSurface::Name(const CRectangulo& r, CColor c, uint16_t mode) {                                     \
        return mode < 256 ? MaskName(r, c, mode) : Name(r, c);                                                  \
    }
// Each use defines four methods: opaque colour, raw value, blended, and the one that picks by
// mode. The opaque colour form may share corners because writing the same pixel twice changes
// nothing. The width passed is 0, as no edge in these shapes depends on it.
PXL_FRAME(Frame, MaskFrame, IdxFrame, kFrame, kOnceFrame)
PXL_FRAME(FrameTL, MaskFrameTL, IdxFrameTL, kFrameTL, kOnceTL)
PXL_FRAME(FrameTR, MaskFrameTR, IdxFrameTR, kFrameTR, kOnceTR)
PXL_FRAME(FrameBL, MaskFrameBL, IdxFrameBL, kFrameBL, kOnceBL)
PXL_FRAME(FrameBR, MaskFrameBR, IdxFrameBR, kFrameBR, kOnceBR)
#undef PXL_FRAME

#define PXL_FRAME_W(Name, MaskName, WShape)                                                                       \
    bool CPxlSurface::Name(const CRectangulo& r, int w, CColor c) {                                               \
        return DrawShape(WShape, r, w, [&](const CRectangulo& e) { return IdxFillRect(e, c.Value()); });         \
    }                                                                                                             \
    bool CPxlSurface::MaskName(const CRectangulo& r, int w, CColor c, uint16_t level) {                           \
        return DrawShape(WShape, r, w, [&](const CRectangulo& e) { return MaskFillRect(e, c, level); });         \
    }                                                                                                             \
    bool CPxlSurface::Name(const CRectangulo& r, int w, CColor c, uint16_t mode) {                                \
        return mode < 256 ? MaskName(r, w, c, mode) : Name(r, w, c);                                              \
    }
PXL_FRAME_W(FrameTLW, MaskFrameTLW, kFrameTLW)
PXL_FRAME_W(FrameTRW, MaskFrameTRW, kFrameTRW)
PXL_FRAME_W(FrameBLW, MaskFrameBLW, kFrameBLW)
PXL_FRAME_W(FrameBRW, MaskFrameBRW, kFrameBRW)
#undef PXL_FRAME_W

bool CPxlSurface::IdxFrameW(const CRectangulo& r, int w, uint32_t v) {
    return DrawShape(kFrameW, r, w, [&](const CRectangulo& e) { return IdxFillRect(e, v); });
}

// Uses the same full-length bands as the opaque form, so the four corner squares receive the
// colour twice.
bool CPxlSurface::MaskFrameW(const CRectangulo& r, int w, CColor c, uint16_t level) {
    return DrawShape(kFrameW, r, w, [&](const CRectangulo& e) { return MaskFillRect(e, c, level); });
}

bool CPxlSurface::FrameW(const CRectangulo& r, int w, CColor c, uint16_t mode) {
    return mode < 256 ? MaskFrameW(r, w, c, mode) : FrameW(r, w, c);
}

// ---- shadows and brightness ----------------------------------------------

bool CPxlSurface::DrawRectShadow(CRectangulo r, uint8_t step, uint8_t startLevel) {
    // A step of 0 would never end; one frame at the start level is drawn.
    for (int level = startLevel; level > 0; level -= step ? step : level) {
        // The frame moves before it is drawn, so the first right and bottom edges fall just
        // outside the original rectangle and each later one a pixel further out.
        r += CPunto(1, 1);
        // Start level 100 with step 40 draws black frames at 100, 60 and 20 and then stops at -20;
        // level is an int so that it can pass below zero. Levels never exceed 255 here, so FrameBR
        // always takes its blended path.
        if (!FrameBR(r, CColor(0, 0, 0), static_cast<uint16_t>(level))) return false;
    }
    // A start level of 0 draws nothing and still succeeds.
    return true;
}

bool CPxlSurface::TranslateRect(const CRectangulo& rect, float factor) {
    CRectangulo r = rect;
    if (!Tr(r)) return true;
    if (!Lock()) return false;
    // The factor form passes no table; the calls that do pass a table give -1 as the factor.
    const bool done = rastrel::TranslateRect(desc_, r, factor, nullptr);
    return Unlock() && done;
}

bool CPxlSurface::TranslateRect(const uint8_t* table) {
    // Recolours the whole clip box, which goes through Tr like any caller's rectangle.
    CRectangulo r = ClipBox();
    if (!Tr(r)) return true;
    if (!Lock()) return false;
    const bool done = rastrel::TranslateRect(desc_, r, -1.0f, table);
    return Unlock() && done;
}

// Level 128 gives a factor of 0.5 and 256 gives 1.0; larger levels go above 1.
bool CPxlSurface::DarkLightRect(const CRectangulo& r, uint16_t level) { return TranslateRect(r, level / 256.0f); }
bool CPxlSurface::DarkenRect(const CRectangulo& r) { return TranslateRect(r, 0.3f); }
bool CPxlSurface::LightenRect(const CRectangulo& r) { return TranslateRect(r, 0.8f); }

// The palette's table is built and applied to the pixels: a palette that
// adapts nothing would leave the surface in its old colours.
bool CPxlSurface::AdaptPalette(const tagPALETTEENTRY* palette) {
    // The caller must supply 256 entries, since the loop reads them all.
    if (!palette) return false;
    uint8_t table[256];
    bool same = true;
    for (int i = 0; i < 256; ++i) {
        const tagPALETTEENTRY& e = palette[i];
        // Maps old index i to the index that the shared 565 lookup holds for that entry's colour.
        table[i] = hiCol565ToInd[0][Pos565(e.peRed, e.peGreen, e.peBlue)];
        const tagPALETTEENTRY& shared = gPaleta.Entry(i);
        // One differing entry keeps this false for good. Only red, green and blue count; the flags
        // byte is ignored.
        same = same && shared.peRed == e.peRed && shared.peGreen == e.peGreen && shared.peBlue == e.peBlue;
    }
    // With equal colours each index already means the right thing, so the pixels need no pass.
    if (same) return true;
    if (!Lock()) return false;
    // Covers the full surface rather than the clip box, because pixels outside the box hold old
    // indices too and would otherwise show wrong colours.
    const bool done = rastrel::TranslateRect(desc_, CRectangulo(0, 0, desc_.width, desc_.height), -1.0f, table);
    return Unlock() && done;
}
