/*
 * Checks the integer point CPunto, from its memory layout to comparison, arithmetic, rotation and
 * segment crossing, then the float points that go with it. ExpectPoint compares both coordinates
 * in most integer tests. Much of what is pinned down is rounding: plain integer and floating
 * operations truncate toward zero, while the 32-bit MulDiv rounds to nearest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "pxlkit/core/Punto.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/Rectangulo.h"

namespace {

void ExpectPoint(const CPunto& p, int32_t x, int32_t y)
{
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

TEST(Punto, HasThePointLayout)
{
    static_assert(sizeof(CPunto) == 2 * sizeof(int32_t));
    static_assert(offsetof(plat::POINT, y) == 4);
    CPunto pts[2] = {CPunto(1, 2), CPunto(3, 4)};
    // Reading an array of points as plain integers works only while CPunto adds no data or virtual
    // functions to the two coordinates.
    auto* raw = reinterpret_cast<const int32_t*>(pts);
    EXPECT_EQ(raw[0], 1);
    EXPECT_EQ(raw[3], 4);
}

TEST(Punto, ComparisonsHoldOnBothAxes)
{
    CPunto p(3, 5);
    EXPECT_TRUE(p < CPunto(4, 6));
    // Both axes must satisfy the comparison, so a false < does not imply >=: here x is smaller but
    // y is equal.
    EXPECT_FALSE(p < CPunto(4, 5));
    EXPECT_TRUE(p <= CPunto(3, 5));
    EXPECT_TRUE(p > 2);
    EXPECT_FALSE(p > 3);
    // superior orders by y first and by x on equal y, as in reading order; equal points give
    // false.
    EXPECT_TRUE(p.superior(CPunto(0, 6)));
    EXPECT_TRUE(p.superior(CPunto(4, 5)));
    EXPECT_FALSE(p.superior(CPunto(3, 5)));
}

TEST(Punto, InsideARectangleExcludesRightAndBottom)
{
    CRectangulo r(10, 20, 30, 40);
    EXPECT_TRUE(CPunto(10, 20) <= r);
    EXPECT_FALSE(CPunto(10, 20) < r);   // strictly inside excludes the left edge too
    EXPECT_FALSE(CPunto(30, 40) <= r);
    EXPECT_FALSE(CPunto(29, 40) <= r);
    EXPECT_TRUE(CPunto(29, 39) < r);
    // Clamping stops at the right and bottom edges themselves, so the result (30, 40) is not
    // inside the rectangle by the <= test above.
    ExpectPoint(CPunto(50, 50) >> r, 30, 40);
    ExpectPoint(CPunto(-5, 25) >> r, 10, 25);
}

TEST(Punto, Arithmetic)
{
    CPunto p(7, -9);
    ExpectPoint(-p, -7, 9);
    ExpectPoint(p + CPunto(1, 1), 8, -8);
    ExpectPoint(p + plat::SIZE{2, 3}, 9, -6);
    ExpectPoint(p + 1, 8, -8);
    ExpectPoint(p / 2, 3, -4);   // truncates toward zero
    ExpectPoint(p * int16_t(-2), -14, 18);
    // 10.5 and -13.5 both lose their fraction toward zero.
    ExpectPoint(p * 1.5, 10, -13);
    ExpectPoint(p / 2.0, 3, -4);
    EXPECT_EQ(CPunto(2, 3) * CPunto(4, 5), 23);    // dot
    EXPECT_EQ(CPunto(2, 3) / CPunto(4, 5), -2);    // cross
    // Left turns (x, y) into (-y, x) and Right into (y, -x).
    ExpectPoint(p.Left(), 9, 7);
    ExpectPoint(p.Right(), -9, -7);
    EXPECT_EQ(CPunto(3, 4).ModuloI(), 5);
    EXPECT_EQ(*CPunto(2, 2), 2);   // sqrt 8 truncated
    EXPECT_EQ(CPunto(-3, 0).AbsSize().cx, 3);
    CPunto neg(-3, -4);
    // MkAbsSize also changes the point itself, as the next check on neg shows.
    plat::SIZE size = neg.MkAbsSize();
    EXPECT_EQ(size.cx, 3);
    ExpectPoint(neg, 3, 4);
    // Integer division by zero is reported as an exception.
    EXPECT_THROW(p / 0, CPxlException);
}

TEST(Punto, RotationTruncates)
{
    ExpectPoint(CPunto(10, 0) << (M_PI / 2), 0, 10);
    ExpectPoint(CPunto(10, 0) >> (M_PI / 2), 0, -10);
    CPunto q(0, 10);
    q <<= M_PI;
    ExpectPoint(q, 0, -10);
}

TEST(Punto, MulDivRoundsThroughThePlatformAndTruncatesIn16Bit)
{
    ExpectPoint(CPunto(10, 7).MulDiv(1, 3), 3, 2);            // 3.33 and 2.33
    ExpectPoint(CPunto(5, 7).MulDiv(1, 2), 3, 4);             // 2.5 and 3.5 round away
    // The casts select the 16-bit overload, which cuts 2.5 to 2 and 3.5 to 3.
    ExpectPoint(CPunto(5, 7).MulDiv(int16_t(1), int16_t(2)), 2, 3);
    // Each axis has its own factor and divisor: 10 * 1 / 4 = 2.5 gives 3, and 10 * 3 / 4 = 7.5
    // gives 8.
    ExpectPoint(CPunto(10, 10).MulDiv(CPunto(1, 3), CPunto(4, 4)), 3, 8);
}

TEST(Punto, AlineaMovesOntoTheSegmentByDistance)
{
    CPunto p(3, 4);
    p.Alinea(CPunto(0, 0), CPunto(10, 0));
    // d1 = 5, d2 = |(-7, 4)| = 8: 10 * 5 / 13 = 3
    ExpectPoint(p, 3, 0);
    CPunto same(1, 1);
    // A segment of zero length makes both distances 0; the point must stay put instead of dividing
    // by their sum.
    same.Alinea(CPunto(1, 1), CPunto(1, 1));
    ExpectPoint(same, 1, 1);
}

TEST(Punto, GetCorteFindsTheCrossingOnTheFirstSegment)
{
    CPunto p(0, 0);
    // The crossing comes back as a fraction in millionths, so half way is 500000, and the point
    // receives its position. When the result is -1 the point is left as it was, which q checks
    // below.
    EXPECT_EQ(p.GetCorte(CPunto(0, 0), CPunto(10, 0), CPunto(5, -5), CPunto(5, 5)), 500000);
    ExpectPoint(p, 5, 0);
    CPunto q(9, 9);
    EXPECT_EQ(q.GetCorte(CPunto(0, 0), CPunto(10, 0), CPunto(0, 5), CPunto(10, 5)), -1);    // parallel
    EXPECT_EQ(q.GetCorte(CPunto(0, 0), CPunto(10, 0), CPunto(15, -5), CPunto(15, 5)), -1);  // beyond A's end
    EXPECT_EQ(q.GetCorte(CPunto(0, 0), CPunto(10, 0), CPunto(5, 1), CPunto(5, 5)), -1);     // beyond B's end
    ExpectPoint(q, 9, 9);
    EXPECT_EQ(q.GetCorte(CPunto(0, 0), CPunto(4, 4), CPunto(0, 4), CPunto(4, 0)), 500000);
    ExpectPoint(q, 2, 2);
}

TEST(PuntoFloat, KeepsTheFixedFormTruncated)
{
    CPuntoFloat f(1.5f, -0.25f);
    EXPECT_EQ(f.fx, 0x18000);
    EXPECT_EQ(f.fy, -0x4000);
    EXPECT_FLOAT_EQ(f.x, 1.5f);
    CSizeFloat g(1.0f / 3.0f, 0);
    EXPECT_EQ(g.fx, 21845);   // 0.3333 * 65536 = 21845.33
}

TEST(Pxl2DPoint, Arithmetic)
{
    CPxl2DPoint p(1.5f, -2.0f);
    EXPECT_TRUE(p * 2.0f == CPxl2DPoint(3.0f, -4.0f));
    EXPECT_TRUE(p / CPxl2DPoint(0.5f, 2.0f) == CPxl2DPoint(3.0f, -1.0f));
    // Assigning one number sets both coordinates, and the one-argument constructor does the same.
    p = 4.0f;
    EXPECT_TRUE(p == 4.0f);
    EXPECT_TRUE(-p == CPxl2DPoint(-4.0f));
}

} // namespace
