/*
 * Checks the arithmetic of C3DBox by comparing results with boxes written out corner by corner.
 * The tests share no state and use small values a float holds exactly, so plain equality is
 * enough.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "pxlkit/core/Box3D.h"

namespace {

// Copies the representation, so the limits are compared bit for bit.
uint32_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}

TEST(Box3D, EmptyBoxIsNeutralForUnion) {
  C3DBox e;
  // 0x46E00000 is 28672.0 and 0xC6E00000 is -28672.0: min starts above max, so the first box or
  // point joined replaces both.
  EXPECT_EQ(Bits(e.min.x), 0x46E00000u);
  EXPECT_EQ(Bits(e.max.z), 0xC6E00000u);
  EXPECT_FALSE(e);
  C3DBox b(1, 2, 3, 4, 5, 6);
  EXPECT_EQ(e | b, b);
  C3DBox p = e | C3DPoint(7, 8, 9);
  EXPECT_EQ(p, C3DBox(7, 8, 9, 7, 8, 9));
  EXPECT_FALSE(p); // a single point has no volume
  p |= C3DPoint(10, 8, 12);
  EXPECT_EQ(p, C3DBox(7, 8, 9, 10, 8, 12));
}

TEST(Box3D, TwoPointConstructorNormalisesEachAxis) {
  EXPECT_EQ(C3DBox(C3DPoint(5, 0, -1), C3DPoint(1, 2, -3)), C3DBox(1, 0, -3, 5, 2, -1));
  EXPECT_EQ(C3DBox(C3DPoint(1, 1, 1), 2.0f), C3DBox(-1, -1, -1, 3, 3, 3));
  EXPECT_EQ(C3DBox(2.0f), C3DBox(-2, -2, -2, 2, 2, 2));
}

TEST(Box3D, OverlapNeedsVolumeOnEveryAxis) {
  C3DBox a(0, 0, 0, 10, 10, 10);
  EXPECT_TRUE(a & C3DBox(9, 9, 9, 20, 20, 20));
  EXPECT_FALSE(a & C3DBox(10, 0, 0, 20, 10, 10)); // touching faces only
  C3DBox i = a;
  // Takes the larger min and the smaller max per axis: y runs from max(0, -5) = 0 to min(10, 3) =
  // 3.
  i &= C3DBox(5, -5, 2, 20, 3, 8);
  EXPECT_EQ(i, C3DBox(5, 0, 2, 10, 3, 8));
}

TEST(Box3D, InsideComparisons) {
  C3DBox outer(0, 0, 0, 10, 10, 10);
  C3DBox touching(0, 1, 1, 9, 9, 9);
  EXPECT_TRUE(touching <= outer);
  EXPECT_FALSE(touching < outer);
  EXPECT_TRUE(outer > C3DBox(1, 1, 1, 9, 9, 9));
  EXPECT_TRUE(outer >= outer);
}

TEST(Box3D, IntegerArgumentsAreWholeUnitsOrFixedPoint) {
  C3DBox b(0, 0, 0, 4, 4, 4);
  EXPECT_EQ(b + 1, C3DBox(-1, -1, -1, 5, 5, 5));
  EXPECT_EQ(b - 0.5f, C3DBox(0.5f, 0.5f, 0.5f, 3.5f, 3.5f, 3.5f));
  // 65536 / 65536 = 1.0, so each face moves in by one unit.
  EXPECT_EQ(b - 65536L, C3DBox(1, 1, 1, 3, 3, 3)); // a long is 16.16
  EXPECT_EQ(b * 0x20000, C3DBox(0, 0, 0, 8, 8, 8));
  EXPECT_EQ(b / 0x20000, C3DBox(0, 0, 0, 2, 2, 2));
  EXPECT_EQ(b.MulDiv(0x30000, 0x10000), C3DBox(0, 0, 0, 12, 12, 12));
}

TEST(Box3D, CornersAndMeasures) {
  C3DBox b(1, 2, 3, 4, 6, 8);
  // True picks max and false picks min, in x, y, z order.
  EXPECT_EQ(b(true, false, true), C3DPoint(4, 2, 8));
  EXPECT_EQ(b.Centro(), C3DPoint(2.5f, 4, 5.5f));
  EXPECT_EQ(b.WidthY(), 4.0f);
  EXPECT_EQ(b + C3DPoint(1, 1, 1), C3DBox(2, 3, 4, 5, 7, 9));
}

} // namespace
