/*
 * Combines and scales rectangles edge by edge. The two constructors here sort their corners, but
 * the operators and MulDiv keep the edges as computed, so a result may be reversed and then tests
 * as false.
 */
#include "pxlkit/core/Rectangulo.h"

#include <algorithm>

#include "platform/Text.h"

CRectangulo::CRectangulo(const plat::POINT& a, const plat::POINT& b)
    : plat::RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}
{
}

CRectangulo::CRectangulo(const plat::POINT& origin, const plat::SIZE& size)
    : CRectangulo(origin, plat::POINT{origin.x + size.cx, origin.y + size.cy})
{
}

CRectangulo CRectangulo::operator&(const plat::RECT& r) const
{
    // Disjoint inputs show as reversed edges: x ranges 0..10 and 20..30 give left 20 and right 10.
    return CRectangulo(std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
                       std::min(bottom, r.bottom));
}

CRectangulo CRectangulo::operator|(const plat::RECT& r) const
{
    return CRectangulo(std::min(left, r.left), std::min(top, r.top), std::max(right, r.right),
                       std::max(bottom, r.bottom));
}

CRectangulo CRectangulo::operator|(const plat::POINT& p) const
{
    return CRectangulo(std::min(left, p.x), std::min(top, p.y), std::max(right, p.x), std::max(bottom, p.y));
}

bool CRectangulo::operator||(const plat::RECT& r) const
{
    // The test is not symmetric: x range 0..10 touches 10..20 (10 >= 10), but 10..20 does not
    // touch 0..10 (9 >= 10 fails). The 64-bit subtraction cannot overflow at the lowest
    // coordinate.
    return std::min<int64_t>(right, int64_t(r.right) - 1) >= std::max(left, r.left) &&
           std::min<int64_t>(bottom, int64_t(r.bottom) - 1) >= std::max(top, r.top);
}

CRectangulo CRectangulo::MulDiv(const plat::POINT& n, const plat::POINT& d) const
{
    return CRectangulo(plat::MulDiv(left, n.x, d.x), plat::MulDiv(top, n.y, d.y), plat::MulDiv(right, n.x, d.x),
                       plat::MulDiv(bottom, n.y, d.y));
}

CRectangulo CRectangulo::MulDiv(int32_t n, int32_t d) const
{
    return CRectangulo(plat::MulDiv(left, n, d), plat::MulDiv(top, n, d), plat::MulDiv(right, n, d),
                       plat::MulDiv(bottom, n, d));
}
