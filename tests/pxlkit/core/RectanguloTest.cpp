/*
 * Checks CRectangulo: its empty value, constructors, set operations, containment, scaling and
 * subdivision. Rectangles are half-open, so right and bottom lie outside and a rectangle tests
 * true only with positive width and height. ExpectRect compares the four edges in the order left,
 * top, right, bottom.
 */
#include <gtest/gtest.h>

#include "pxlkit/core/Rectangulo.h"

namespace {

void ExpectRect(const CRectangulo& r, int32_t l, int32_t t, int32_t rr, int32_t b)
{
    EXPECT_EQ(r.left, l);
    EXPECT_EQ(r.top, t);
    EXPECT_EQ(r.right, rr);
    EXPECT_EQ(r.bottom, b);
}

TEST(Rectangulo, EmptyValueIsNeutralForUnionAndAbsorbingForIntersection)
{
    CRectangulo e;
    // The edges are inverted extremes, so taking minima and maxima in a union yields the other
    // operand with no special case.
    ExpectRect(e, 0x70000000, 0x70000000, -0x70000000, -0x70000000);
    EXPECT_FALSE(e);
    CRectangulo r(10, 20, 30, 40);
    ExpectRect(e | r, 10, 20, 30, 40);
    EXPECT_FALSE(e & r);
    CRectangulo p = e | CPunto(5, 7);
    ExpectRect(p, 5, 7, 5, 7);
    // A single point gives a rectangle of zero area. It tests false, yet it is not the empty
    // value: the next union still grows from (5, 7).
    EXPECT_FALSE(p);
    p |= CPunto(9, 3);
    ExpectRect(p, 5, 3, 9, 7);
    CRectangulo v(1, 1, 2, 2);
    v.Vacia();
    EXPECT_EQ(v, e);
}

TEST(Rectangulo, Constructors)
{
    // A negative width extends to the left, and the edges are put in order: 10 - 4 = 6 becomes
    // left.
    ExpectRect(CRectangulo(CPunto(10, 10), plat::SIZE{-4, 6}), 6, 10, 10, 16);
    ExpectRect(CRectangulo(CPunto(10, 10), plat::SIZE{4, 6}), 10, 10, 14, 16);
    ExpectRect(CRectangulo(CPunto(8, 1), CPunto(2, 5)), 2, 1, 8, 5);
    ExpectRect(CRectangulo(CPunto(10, 10), 3), 7, 7, 13, 13);
    ExpectRect(CRectangulo(CPunto(10, 10), 3, 1), 7, 9, 13, 11);
    ExpectRect(CRectangulo(4), -4, -4, 4, 4);
}

TEST(Rectangulo, IntersectionAndOverlap)
{
    CRectangulo a(0, 0, 10, 10);
    ExpectRect(a & CRectangulo(5, -5, 20, 5), 5, 0, 10, 5);
    EXPECT_TRUE(a & CRectangulo(9, 9, 20, 20));
    EXPECT_FALSE(a & CRectangulo(10, 0, 20, 10));    // sharing an edge is no overlap
    // The larger left and top and the smaller right and bottom are kept even when the rectangles
    // are apart. Test the result for truth before using its edges.
    ExpectRect(a & CRectangulo(20, 20, 30, 30), 20, 20, 10, 10);   // not normalised
    a &= CRectangulo(2, 3, 4, 5);
    ExpectRect(a, 2, 3, 4, 5);
}

TEST(Rectangulo, TouchCountsOwnRightAndBottomEdges)
{
    CRectangulo a(0, 0, 10, 10);
    EXPECT_TRUE(a || CRectangulo(10, 0, 20, 10));    // starts on a's right edge
    EXPECT_FALSE(a || CRectangulo(11, 0, 20, 10));
    // The || operator is not symmetric: it depends on which rectangle stands on the left.
    EXPECT_FALSE(CRectangulo(10, 0, 20, 10) || a);   // the other's right edge is not counted
}

TEST(Rectangulo, Containment)
{
    CRectangulo outer(0, 0, 10, 10);
    EXPECT_TRUE(CRectangulo(1, 1, 9, 9) < outer);
    EXPECT_FALSE(CRectangulo(0, 1, 9, 9) < outer);
    EXPECT_TRUE(CRectangulo(0, 1, 10, 9) <= outer);
    EXPECT_FALSE(CRectangulo(0, 1, 11, 9) <= outer);
}

TEST(Rectangulo, MovedScaledAndInflated)
{
    CRectangulo r(10, 20, 30, 40);
    // A plain number grows or shrinks all four sides, while a point shifts the rectangle.
    ExpectRect(r + 2, 8, 18, 32, 42);
    ExpectRect(r - 2, 12, 22, 28, 38);
    ExpectRect(r + CPunto(1, -1), 11, 19, 31, 39);
    ExpectRect(r - CPunto(1, -1), 9, 21, 29, 41);
    ExpectRect(r / 3, 3, 6, 10, 13);
    ExpectRect(r * 0.5, 5, 10, 15, 20);
    ExpectRect(r.MulDiv(1, 4), 3, 5, 8, 10);   // 2.5 rounds to 3, 7.5 to 8
    // The first point holds the x and y factors, the second the divisors: x becomes 10 * 1 / 10 =
    // 1 and y becomes 20 * 2 / 1 = 40.
    ExpectRect(r.MulDiv(CPunto(1, 2), CPunto(10, 1)), 1, 40, 3, 80);
    // TopLeft gives access to the stored corner, so assigning to it moves only left and top.
    r.TopLeft() = CPunto(0, 0);
    ExpectRect(r, 0, 0, 30, 40);
}

TEST(Rectangulo, CentreAndParts)
{
    // -3 / 2 is truncated toward zero, giving -1.
    EXPECT_EQ(CRectangulo(-3, -3, 0, 0).Centro(), CPunto(-1, -1));
    CRectangulo r(0, 0, 10, 20);
    EXPECT_EQ(r.TopMid(), CPunto(5, 0));
    EXPECT_EQ(r.RightMid(), CPunto(10, 10));
    EXPECT_EQ(r.BottomLeft(), CPunto(0, 20));
    // The quarters share the centre lines, x = 5 and y = 10. With right and bottom excluded they
    // cover the rectangle without overlapping.
    ExpectRect(r.DivisionTL(), 0, 0, 5, 10);
    ExpectRect(r.DivisionTR(), 5, 0, 10, 10);
    ExpectRect(r.DivisionBR(), 5, 10, 10, 20);
    ExpectRect(r.DivisionBL(), 0, 10, 5, 20);
}

} // namespace
