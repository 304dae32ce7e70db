#pragma once
#include <concepts>
#include <cstdint>

#include "platform/Geometry.h"
#include "pxlkit/core/Punto.h"

// The integer rectangle, in the layout of the platform's RECT; right and bottom
// are exclusive. The default value is the empty rectangle, neutral for union
// and absorbing for intersection, so bounding boxes start from it.
class CRectangulo : public plat::RECT {
public:
    static constexpr int32_t kEmptyLow = 0x70000000;
    static constexpr int32_t kEmptyHigh = -0x70000000;

    constexpr CRectangulo() : plat::RECT{kEmptyLow, kEmptyLow, kEmptyHigh, kEmptyHigh} {}
    constexpr CRectangulo(int32_t l, int32_t t, int32_t r, int32_t b) : plat::RECT{l, t, r, b} {}
    constexpr CRectangulo(const plat::RECT& r) : plat::RECT(r) {}
    // Two corners in any order.
    CRectangulo(const plat::POINT& a, const plat::POINT& b);
    // Origin and size; a negative size extends left or up.
    CRectangulo(const plat::POINT& origin, const plat::SIZE& size);
    // The square from c - r to c + r.
    CRectangulo(const plat::POINT& c, int32_t r) : CRectangulo(c, r, r) {}
    CRectangulo(const plat::POINT& c, int32_t a, int32_t b) : plat::RECT{c.x - a, c.y - b, c.x + a, c.y + b} {}
    constexpr explicit CRectangulo(int32_t r) : plat::RECT{-r, -r, r, r} {}

    CRectangulo& Vacia() { return *this = CRectangulo(); }
    explicit operator bool() const { return left < right && top < bottom; }
    bool operator()() const { return left < right && top < bottom; }

    bool operator==(const plat::RECT& r) const
    {
        return left == r.left && top == r.top && right == r.right && bottom == r.bottom;
    }
    bool operator!=(const plat::RECT& r) const { return !(*this == r); }
    // Two rectangles compare through the record's form, with no reversed candidate to choose from.
    bool operator==(const CRectangulo& r) const { return *this == static_cast<const plat::RECT&>(r); }
    bool operator!=(const CRectangulo& r) const { return !(*this == r); }
    bool operator<(const plat::RECT& r) const
    {
        return r.left < left && right < r.right && r.top < top && bottom < r.bottom;
    }
    bool operator<=(const plat::RECT& r) const
    {
        return r.left <= left && right <= r.right && r.top <= top && bottom <= r.bottom;
    }

    // Intersection, not normalised; as a truth value it tells whether the two overlap.
    CRectangulo operator&(const plat::RECT& r) const;
    CRectangulo& operator&=(const plat::RECT& r) { return *this = *this & r; }
    CRectangulo operator|(const plat::RECT& r) const;
    CRectangulo& operator|=(const plat::RECT& r) { return *this = *this | r; }
    // Extended to take the point's coordinates as edges.
    CRectangulo operator|(const plat::POINT& p) const;
    CRectangulo& operator|=(const plat::POINT& p) { return *this = *this | p; }
    // Touch or overlap, this rectangle counted with its right and bottom edges.
    bool operator||(const plat::RECT& r) const;

    template <std::integral T>
    CRectangulo operator+(T n) const { return Inflated(int32_t(n)); }
    template <std::integral T>
    CRectangulo operator-(T n) const { return Inflated(-int32_t(n)); }
    template <std::integral T>
    CRectangulo& operator+=(T n) { return *this = Inflated(int32_t(n)); }
    template <std::integral T>
    CRectangulo& operator-=(T n) { return *this = Inflated(-int32_t(n)); }
    // Moves wrap around at 32 bits: the empty rectangle's sentinels sit near the limits.
    CRectangulo operator+(const plat::POINT& p) const {
        return CRectangulo(Wrap(left, p.x), Wrap(top, p.y), Wrap(right, p.x), Wrap(bottom, p.y));
    }
    CRectangulo operator-(const plat::POINT& p) const {
        return CRectangulo(Wrap(left, -int64_t{p.x}), Wrap(top, -int64_t{p.y}), Wrap(right, -int64_t{p.x}),
                           Wrap(bottom, -int64_t{p.y}));
    }
    static int32_t Wrap(int32_t a, int64_t d) {
        return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(d));
    }
    CRectangulo& operator+=(const plat::POINT& p) { return *this = *this + p; }
    CRectangulo& operator-=(const plat::POINT& p) { return *this = *this - p; }

    template <std::integral T>
    CRectangulo operator*(T n) const { return CRectangulo(TopLeft() * n, BottomRight() * n, 0); }
    template <std::integral T>
    CRectangulo operator/(T n) const { return CRectangulo(TopLeft() / n, BottomRight() / n, 0); }
    template <std::integral T>
    CRectangulo& operator*=(T n) { return *this = *this * n; }
    template <std::integral T>
    CRectangulo& operator/=(T n) { return *this = *this / n; }
    CRectangulo operator*(double f) const { return CRectangulo(TopLeft() * f, BottomRight() * f, 0); }
    CRectangulo operator/(double f) const { return CRectangulo(TopLeft() / f, BottomRight() / f, 0); }
    CRectangulo& operator*=(double f) { return *this = *this * f; }
    CRectangulo& operator/=(double f) { return *this = *this / f; }

    CRectangulo MulDiv(const plat::POINT& n, const plat::POINT& d) const;
    CRectangulo MulDiv(int32_t n, int32_t d) const;
    CRectangulo& DoMulDiv(const plat::POINT& n, const plat::POINT& d) { return *this = MulDiv(n, d); }
    CRectangulo& DoMulDiv(int32_t n, int32_t d) { return *this = MulDiv(n, d); }

    CPunto& TopLeft() { return *reinterpret_cast<CPunto*>(&left); }
    CPunto& BottomRight() { return *reinterpret_cast<CPunto*>(&right); }
    CPunto TopLeft() const { return CPunto(left, top); }
    CPunto BottomRight() const { return CPunto(right, bottom); }
    CPunto TopRight() const { return CPunto(right, top); }
    CPunto BottomLeft() const { return CPunto(left, bottom); }
    CPunto Centro() const { return CPunto(MidX(), MidY()); }
    CPunto TopMid() const { return CPunto(MidX(), top); }
    CPunto RightMid() const { return CPunto(right, MidY()); }
    CPunto BottomMid() const { return CPunto(MidX(), bottom); }
    CPunto LeftMid() const { return CPunto(left, MidY()); }
    CRectangulo DivisionTL() const { return CRectangulo(TopLeft(), Centro()); }
    CRectangulo DivisionTR() const { return CRectangulo(TopRight(), Centro()); }
    CRectangulo DivisionBR() const { return CRectangulo(BottomRight(), Centro()); }
    CRectangulo DivisionBL() const { return CRectangulo(BottomLeft(), Centro()); }

private:
    // Two corners taken as they are (the scaled forms keep their order).
    constexpr CRectangulo(const CPunto& tl, const CPunto& br, int) : plat::RECT{tl.x, tl.y, br.x, br.y} {}
    CRectangulo Inflated(int32_t n) const { return CRectangulo(left - n, top - n, right + n, bottom + n); }
    int32_t MidX() const { return static_cast<int32_t>((int64_t(left) + right) / 2); }
    int32_t MidY() const { return static_cast<int32_t>((int64_t(top) + bottom) / 2); }
};

static_assert(sizeof(CRectangulo) == 16, "a CRectangulo is a RECT");

// The rectangle of that size whose top left corner is (x, y).
inline CRectangulo SizedRect(int32_t x, int32_t y, int32_t w, int32_t h) { return CRectangulo(x, y, x + w, y + h); }
inline CRectangulo SizedRect(const CPunto& p, int32_t w, int32_t h) { return SizedRect(p.x, p.y, w, h); }

// The rectangle spanned by two corners given in either order.
inline CRectangulo NormalisedRect(int32_t l, int32_t t, int32_t r, int32_t b)
{
    return CRectangulo(l < r ? l : r, t < b ? t : b, l < r ? r : l, t < b ? b : t);
}
