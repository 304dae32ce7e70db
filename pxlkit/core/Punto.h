#pragma once
#include <concepts>
#include <cstdint>

#include "platform/Geometry.h"

namespace pxl_detail {
// Floating to integer conversions truncate toward zero; values beyond 32 bits
// saturate instead of being undefined.
int32_t TruncToInt(double v);
// Integer division that refuses a zero divisor (throws CPxlException -65536).
int32_t CheckedDiv(int64_t a, int64_t b);
// 32-bit product with the wrap-around of 32-bit hardware.
inline int32_t WrapMul(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
} // namespace pxl_detail

// The integer point, in the layout of the platform's POINT. A rectangle hands
// out its two corners as points, so the type may alias the rectangle's fields.
class __attribute__((may_alias)) CPunto : public plat::POINT {
public:
    CPunto() = default;   // uninitialised, like the platform record
    constexpr CPunto(int32_t px, int32_t py) : plat::POINT{px, py} {}
    constexpr CPunto(const plat::POINT& p) : plat::POINT{p.x, p.y} {}
    constexpr CPunto(const plat::SIZE& s) : plat::POINT{s.cx, s.cy} {}
    CPunto& operator=(const plat::POINT& p)
    {
        x = p.x;
        y = p.y;
        return *this;
    }

    bool operator==(const plat::POINT& p) const { return x == p.x && y == p.y; }
    bool operator!=(const plat::POINT& p) const { return !(*this == p); }
    // Two points compare through the record's form, with no reversed candidate to choose from.
    bool operator==(const CPunto& p) const { return *this == static_cast<const plat::POINT&>(p); }
    bool operator!=(const CPunto& p) const { return !(*this == p); }
    // Order against a point or a number: holds for x and for y.
    bool operator<(const plat::POINT& p) const { return x < p.x && y < p.y; }
    bool operator<=(const plat::POINT& p) const { return x <= p.x && y <= p.y; }
    bool operator>(const plat::POINT& p) const { return x > p.x && y > p.y; }
    bool operator>=(const plat::POINT& p) const { return x >= p.x && y >= p.y; }
    bool operator<(int32_t n) const { return x < n && y < n; }
    bool operator<=(int32_t n) const { return x <= n && y <= n; }
    bool operator>(int32_t n) const { return x > n && y > n; }
    bool operator>=(int32_t n) const { return x >= n && y >= n; }
    // Strictly inside / inside (right and bottom exclusive).
    bool operator<(const plat::RECT& r) const { return r.left < x && x < r.right && r.top < y && y < r.bottom; }
    bool operator<=(const plat::RECT& r) const { return r.left <= x && x < r.right && r.top <= y && y < r.bottom; }
    // Earlier in reading order.
    bool superior(const plat::POINT& p) const { return y < p.y || (y == p.y && x < p.x); }

    CPunto operator-() const { return CPunto(-x, -y); }
    CPunto operator+(const plat::POINT& p) const { return CPunto(x + p.x, y + p.y); }
    CPunto operator-(const plat::POINT& p) const { return CPunto(x - p.x, y - p.y); }
    CPunto operator+(const plat::SIZE& s) const { return CPunto(x + s.cx, y + s.cy); }
    CPunto operator-(const plat::SIZE& s) const { return CPunto(x - s.cx, y - s.cy); }
    CPunto& operator+=(const plat::POINT& p) { return *this = *this + p; }
    CPunto& operator-=(const plat::POINT& p) { return *this = *this - p; }
    CPunto& operator+=(const plat::SIZE& s) { return *this = *this + s; }
    CPunto& operator-=(const plat::SIZE& s) { return *this = *this - s; }
    template <std::integral T>
    CPunto operator+(T n) const { return CPunto(x + int32_t(n), y + int32_t(n)); }
    template <std::integral T>
    CPunto& operator+=(T n) { return *this = *this + n; }

    int32_t operator*(const plat::POINT& p) const   // dot product
    {
        return static_cast<int32_t>(static_cast<uint32_t>(pxl_detail::WrapMul(x, p.x)) +
                                    static_cast<uint32_t>(pxl_detail::WrapMul(y, p.y)));
    }
    int32_t operator/(const plat::POINT& p) const   // cross product
    {
        return static_cast<int32_t>(static_cast<uint32_t>(pxl_detail::WrapMul(x, p.y)) -
                                    static_cast<uint32_t>(pxl_detail::WrapMul(y, p.x)));
    }

    template <std::integral T>
    CPunto operator*(T n) const { return CPunto(pxl_detail::WrapMul(x, int32_t(n)), pxl_detail::WrapMul(y, int32_t(n))); }
    template <std::integral T>
    CPunto operator/(T n) const { return CPunto(pxl_detail::CheckedDiv(x, int32_t(n)), pxl_detail::CheckedDiv(y, int32_t(n))); }
    template <std::integral T>
    CPunto& operator*=(T n) { return *this = *this * n; }
    template <std::integral T>
    CPunto& operator/=(T n) { return *this = *this / n; }
    CPunto operator*(double f) const;
    CPunto operator/(double f) const;
    CPunto& operator*=(double f) { return *this = *this * f; }
    CPunto& operator/=(double f) { return *this = *this / f; }

    // Rotation by an angle in radians (>> turns the other way).
    CPunto operator<<(double a) const;
    CPunto operator>>(double a) const { return *this << -a; }
    CPunto& operator<<=(double a) { return *this = *this << a; }
    CPunto& operator>>=(double a) { return *this = *this >> a; }
    // Clamped into the rectangle; its right and bottom edges are reachable.
    CPunto operator>>(const plat::RECT& r) const;
    CPunto& operator>>=(const plat::RECT& r) { return *this = *this >> r; }

    int32_t ModuloI() const;
    int32_t operator*() const { return ModuloI(); }
    double ModuloD() const;
    CPunto Left() const { return CPunto(-y, x); }
    CPunto Right() const { return CPunto(y, -x); }
    double Angulo() const;

    plat::SIZE Size() const { return plat::SIZE{x, y}; }
    // In place: the point itself, read as a size wherever one is expected.
    CPunto& MkSize() { return *this; }
    plat::SIZE AbsSize() const;
    CPunto& MkAbsSize();
    operator plat::SIZE() const { return Size(); }

    // Scaled by n / d through the platform MulDiv (rounded), per axis or both.
    CPunto MulDiv(const plat::POINT& n, const plat::POINT& d) const;
    CPunto MulDiv(int32_t n, int32_t d) const;
    // 16-bit form: (c * n) / d in 32-bit integers, truncated.
    CPunto MulDiv(int16_t n, int16_t d) const;
    CPunto& DoMulDiv(const plat::POINT& n, const plat::POINT& d) { return *this = MulDiv(n, d); }
    CPunto& DoMulDiv(int32_t n, int32_t d) { return *this = MulDiv(n, d); }
    CPunto& DoMulDiv(int16_t n, int16_t d) { return *this = MulDiv(n, d); }

    // Moves the point onto the segment p1-p2 in proportion to its distances
    // from the two ends; unchanged when it coincides with both.
    CPunto& Alinea(const plat::POINT& p1, const plat::POINT& p2);
    // Crossing of segment a0-a1 with b0-b1: the point becomes the crossing and
    // the result is its position on A in millionths; -1 when they do not cross
    // (the point is then unchanged).
    int32_t GetCorte(const plat::POINT& a0, const plat::POINT& a1, const plat::POINT& b0, const plat::POINT& b1);
};

static_assert(sizeof(CPunto) == 8, "a CPunto is a POINT");

// Float point for screen-position arithmetic.
class CPxl2DPoint {
public:
    float x;
    float y;

    CPxl2DPoint() = default;
    constexpr explicit CPxl2DPoint(float v) : x(v), y(v) {}
    constexpr CPxl2DPoint(float px, float py) : x(px), y(py) {}
    CPxl2DPoint& operator=(float v)
    {
        x = y = v;
        return *this;
    }

    CPxl2DPoint operator-() const { return CPxl2DPoint(-x, -y); }
    CPxl2DPoint operator+(float v) const { return CPxl2DPoint(x + v, y + v); }
    CPxl2DPoint operator-(float v) const { return CPxl2DPoint(x - v, y - v); }
    CPxl2DPoint operator*(float v) const { return CPxl2DPoint(x * v, y * v); }
    CPxl2DPoint operator/(float v) const { return CPxl2DPoint(x / v, y / v); }
    CPxl2DPoint operator+(const CPxl2DPoint& p) const { return CPxl2DPoint(x + p.x, y + p.y); }
    CPxl2DPoint operator-(const CPxl2DPoint& p) const { return CPxl2DPoint(x - p.x, y - p.y); }
    CPxl2DPoint operator*(const CPxl2DPoint& p) const { return CPxl2DPoint(x * p.x, y * p.y); }
    CPxl2DPoint operator/(const CPxl2DPoint& p) const { return CPxl2DPoint(x / p.x, y / p.y); }
    CPxl2DPoint& operator+=(float v) { return *this = *this + v; }
    CPxl2DPoint& operator-=(float v) { return *this = *this - v; }
    CPxl2DPoint& operator*=(float v) { return *this = *this * v; }
    CPxl2DPoint& operator/=(float v) { return *this = *this / v; }
    CPxl2DPoint& operator+=(const CPxl2DPoint& p) { return *this = *this + p; }
    CPxl2DPoint& operator-=(const CPxl2DPoint& p) { return *this = *this - p; }
    CPxl2DPoint& operator*=(const CPxl2DPoint& p) { return *this = *this * p; }
    CPxl2DPoint& operator/=(const CPxl2DPoint& p) { return *this = *this / p; }
    bool operator==(float v) const { return x == v && y == v; }
    bool operator==(const CPxl2DPoint& p) const { return x == p.x && y == p.y; }
};

// A float pair that also keeps its 16.16 fixed-point form.
class CPuntoFloat {
public:
    int32_t fx;   // 16.16
    int32_t fy;
    float x;
    float y;

    CPuntoFloat() : fx(0), fy(0), x(0), y(0) {}
    CPuntoFloat(float px, float py);
};
using CSizeFloat = CPuntoFloat;
