#include "pxlkit/core/Punto.h"

#include <cmath>
#include <cstdlib>

#include "platform/Text.h"
#include "pxlkit/core/PxlException.h"

namespace pxl_detail {

int32_t TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return INT32_MAX;
    if (v <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

int32_t CheckedDiv(int64_t a, int64_t b)
{
    if (b == 0)
        throw CPxlException("", kPxlErrorGeneral);
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(a / b)));
}

} // namespace pxl_detail

using pxl_detail::CheckedDiv;
using pxl_detail::TruncToInt;

CPunto CPunto::operator*(double f) const
{
    return CPunto(TruncToInt(x * f), TruncToInt(y * f));
}

CPunto CPunto::operator/(double f) const
{
    return CPunto(TruncToInt(x / f), TruncToInt(y / f));
}

CPunto CPunto::operator<<(double a) const
{
    double c = std::cos(a);
    double s = std::sin(a);
    return CPunto(TruncToInt(x * c - y * s), TruncToInt(y * c + x * s));
}

CPunto CPunto::operator>>(const plat::RECT& r) const
{
    int32_t cx = x < r.left ? r.left : x;
    int32_t cy = y < r.top ? r.top : y;
    return CPunto(cx > r.right ? r.right : cx, cy > r.bottom ? r.bottom : cy);
}

int32_t CPunto::ModuloI() const
{
    // The square sum in 64 bits: the length of any 32-bit point is exact.
    return TruncToInt(ModuloD());
}

double CPunto::ModuloD() const
{
    double sq = static_cast<double>(static_cast<int64_t>(x) * x + static_cast<int64_t>(y) * y);
    return std::sqrt(sq);
}

double CPunto::Angulo() const
{
    return std::atan2(static_cast<double>(y), static_cast<double>(x));
}

plat::SIZE CPunto::AbsSize() const
{
    return plat::SIZE{x < 0 ? -x : x, y < 0 ? -y : y};
}

CPunto& CPunto::MkAbsSize()
{
    return *this = CPunto(AbsSize());
}

CPunto CPunto::MulDiv(const plat::POINT& n, const plat::POINT& d) const
{
    return CPunto(plat::MulDiv(x, n.x, d.x), plat::MulDiv(y, n.y, d.y));
}

CPunto CPunto::MulDiv(int32_t n, int32_t d) const
{
    return CPunto(plat::MulDiv(x, n, d), plat::MulDiv(y, n, d));
}

CPunto CPunto::MulDiv(int16_t n, int16_t d) const
{
    return CPunto(CheckedDiv(pxl_detail::WrapMul(x, n), d), CheckedDiv(pxl_detail::WrapMul(y, n), d));
}

CPunto& CPunto::Alinea(const plat::POINT& p1, const plat::POINT& p2)
{
    int64_t d1 = (*this - p1).ModuloI();
    int64_t d2 = (*this - p2).ModuloI();
    if (d1 + d2 == 0)
        return *this;
    CPunto a(p1);
    CPunto span = CPunto(p2) - p1;
    x = a.x + static_cast<int32_t>(span.x * d1 / (d1 + d2));
    y = a.y + static_cast<int32_t>(span.y * d1 / (d1 + d2));
    return *this;
}

int32_t CPunto::GetCorte(const plat::POINT& a0, const plat::POINT& a1, const plat::POINT& b0, const plat::POINT& b1)
{
    // 64-bit products: the same results within screen coordinates, no overflow beyond.
    int64_t dax = int64_t(a1.x) - a0.x, day = int64_t(a1.y) - a0.y;
    int64_t dbx = int64_t(b1.x) - b0.x, dby = int64_t(b1.y) - b0.y;
    int64_t den = dbx * day - dax * dby;
    if (den == 0)
        return -1;
    int64_t sign = den < 0 ? -1 : 1;
    int64_t absDen = den * sign;
    int64_t ox = int64_t(b0.x) - a0.x, oy = int64_t(b0.y) - a0.y;
    int64_t t = (dbx * oy - ox * dby) * sign;
    if (t < 0 || t > absDen)
        return -1;
    int64_t u = (oy * dax - ox * day) * sign;
    if (u < 0 || u > absDen)
        return -1;
    double f = static_cast<double>(t) / static_cast<double>(absDen);
    x = TruncToInt(a0.x + dax * f);
    y = TruncToInt(a0.y + day * f);
    return TruncToInt(f * 1000000.0);
}

CPuntoFloat::CPuntoFloat(float px, float py)
    : fx(TruncToInt(px * 65536.0)), fy(TruncToInt(py * 65536.0)), x(px), y(py)
{
}
