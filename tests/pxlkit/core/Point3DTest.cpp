/*
 * Checks C3DPoint arithmetic, turns, projection and clamping, then the fixed-point helpers, with
 * small inputs whose results can be worked by hand. Exact comparison is used where the float
 * results are exact, and ExpectNear where sines and cosines leave rounding noise. The 16.16 format
 * links several tests: 65536 stands for 1.0 in the constructor, in the plane lengths and in
 * MulDesplaza.
 */
#include <gtest/gtest.h>

#include "PointNear.h"
#include "platform/Direct3D.h"
#include "pxlkit/core/Point3D.h"

namespace {

TEST(Point3D, CrossProductFollowsRightHand) {
  C3DPoint p = C3DPoint(1, 0, 0) ^ C3DPoint(0, 1, 0);
  EXPECT_EQ(p, C3DPoint(0, 0, 1));
  EXPECT_EQ(C3DPoint(2, 3, 4) ^ C3DPoint(5, 6, 7), C3DPoint(-3, 6, -3));
  EXPECT_EQ(C3DPoint(2, 3, 4) * C3DPoint(5, 6, 7), 56.0f);
}

TEST(Point3D, FixedPointConstructorReads16Dot16) {
  C3DPoint p(CPunto(0x18000, -0x8000), 3.0f);
  // 0x18000 / 65536 = 1.5 and -0x8000 / 65536 = -0.5; the depth argument is a plain float and is
  // not scaled.
  EXPECT_EQ(p, C3DPoint(1.5f, -0.5f, 3.0f));
}

TEST(Point3D, RoundDivMovesAwayFromZeroBeforeDividing) {
  C3DPoint p(5, -5, 0);
  p.RoundDiv(2);
  // Half the divisor is added with the coordinate's sign: (5 + 1) / 2 = 3 and (-5 - 1) / 2 = -3.
  // Zero takes the negative branch, (0 - 1) / 2 = -0.5, and no truncation follows the division.
  EXPECT_EQ(p, C3DPoint(3.0f, -3.0f, -0.5f));
}

TEST(Point3D, QuarterTurnsPerPlane) {
  struct Case {
    C3DPoint (C3DPoint::*turn)() const;
    C3DPoint expected;
  };
  const C3DPoint p(1, 2, 3);
  const Case cases[] = {
      {&C3DPoint::RotatedXY90, {-2, 1, 3}}, {&C3DPoint::RotatedXZ90, {-3, 2, 1}},
      {&C3DPoint::RotatedYZ90, {1, -3, 2}}, {&C3DPoint::RotatedYX90, {2, -1, 3}},
      {&C3DPoint::RotatedZX90, {3, 2, -1}}, {&C3DPoint::RotatedZY90, {1, 3, -2}},
  };
  for (const Case& c : cases) EXPECT_EQ((p.*c.turn)(), c.expected);
}

TEST(Point3D, RotationsTurnInTheSameSenseAsTheirNames) {
  ExpectNear(C3DPoint(1, 0, 0).RotatedXY(kPxlPi / 2), 0, 1, 0);
  ExpectNear(C3DPoint(1, 0, 0).RotatedYX(kPxlPi / 2), 0, -1, 0);
  ExpectNear(C3DPoint(1, 0, 0).RotatedXZ(kPxlPi / 2), 0, 0, 1);
  ExpectNear(C3DPoint(0, 1, 0).RotatedYZ(kPxlPi / 2), 0, 0, 1);
  // About the vertical axis the general rotation matches the XY turn.
  ExpectNear(C3DPoint(1, 0, 0).Rotated(C3DPoint(0, 0, 1), kPxlPi / 2), 0, 1, 0);
  // About the x axis it turns y towards z.
  ExpectNear(C3DPoint(0, 1, 0).Rotated(C3DPoint(1, 0, 0), kPxlPi / 2), 0, 0, 1);
}

TEST(Point3D, RotateZTiltsInItsOwnVerticalPlane) {
  C3DPoint p = C3DPoint(0, 2, 0).RotatedZ(kPxlPi / 2);
  ExpectNear(p, 0, 0, 2);
  // The horizontal length of (3, 3) is 3 * sqrt(2), equal to the height, so the elevation is 45
  // degrees.
  EXPECT_NEAR(C3DPoint(3, 3, 3 * std::sqrt(2.0f)).AngleZ().Radianes(), kPxlPi / 4, 1e-6f);
}

TEST(Point3D, PlaneLengthUsesTruncatedFixedPointDirection) {
  // cos(pi/4) cut to 16.16 is 46340 / 65536.
  const float k = 46340.0f / 65536.0f;
  // The length is x * cos + y * sin with the cut values, about 1414.18 instead of the true
  // 1414.21. The coordinate outside the plane, 7, plays no part.
  EXPECT_EQ(C3DPoint(1000, 1000, 7).ModXY(), k * 1000 + k * 1000);
  EXPECT_EQ(C3DPoint(-3, 9, 0).ModXZ(), 3.0f);
}

TEST(Point3D, ProjectionDividesByMinusDepthOver256) {
  C3DPoint p(256, 10, -5);
  EXPECT_EQ(p.Projection(), C3DPoint(256, -10, 5));
  EXPECT_EQ(p.ProjectionPt(), CPunto(-10, 5));
  // Zero depth divides by -1 instead of failing.
  EXPECT_EQ(C3DPoint(0, 4, 6).Projection(), C3DPoint(0, -4, -6));
  // At zero depth the integer form differs from the float form: it scales by -65536, so 4 gives
  // -262144.
  EXPECT_EQ(C3DPoint(0, 4, 6).ProjectionPt(), CPunto(-262144, -393216));
}

TEST(Point3D, PutAwayFromPushesToTheDistance) {
  const C3DPoint c(10, 10, 10);
  EXPECT_EQ(C3DPoint(11, 10, 10).DoPutAwayFrom(c, 4), C3DPoint(14, 10, 10));
  // A point lying on the centre has no direction of its own and is pushed along +x.
  EXPECT_EQ(C3DPoint(10, 10, 10).DoPutAwayFrom(c, 4), C3DPoint(14, 10, 10));
  EXPECT_EQ(C3DPoint(13, 13, 10).DoPutAwayFrom(c, 4), C3DPoint(13, 13, 10)); // 4.24 away
  EXPECT_EQ(C3DPoint(12, 10, 10).DoPutAwayFrom(c, 4, C3DPoint(0, 0, 1)), C3DPoint(11, 10, 11));
}

TEST(Point3D, BoxClampAndInsideTests) {
  C3DBox b(0, 0, 0, 10, 10, 10);
  EXPECT_EQ(C3DPoint(-5, 5, 15) >> b, C3DPoint(0, 5, 10));
  // The upper faces belong to the box for <= but not for <.
  EXPECT_TRUE(C3DPoint(10, 5, 5) <= b);
  EXPECT_FALSE(C3DPoint(10, 5, 5) < b);
}

TEST(Point3D, CopiesIntoLitVertices) {
  C3DPoint pts[2] = {{1, 2, 3}, {4, 5, 6}};
  _D3DLVERTEX v[2] = {};
  v[1].color = 0xFF00FF00u;
  C3DPoint::FxPToFloat(2, pts, v);
  EXPECT_EQ(v[1].x, 4.0f);
  EXPECT_EQ(v[1].z, 6.0f);
  EXPECT_EQ(v[0].y, 2.0f);
  // Only the position is copied; the colour set beforehand survives.
  EXPECT_EQ(v[1].color, 0xFF00FF00u);
}

TEST(FixedPoint, ProductsAndQuotients) {
  EXPECT_EQ(MulDesplaza(0x30000, 0x8000), 0x18000u);
  // Multiplying by 0x10000, which is 1.0, returns the largest unsigned value unchanged, so the
  // intermediate product must be wider than 32 bits.
  EXPECT_EQ(MulDesplaza(0xFFFFFFFFu, 0x10000), 0xFFFFFFFFu);
  // The quotient is scaled by 2^27: 1.5 * 2^27 = 3 * 2^26. A zero divisor, or a result too large
  // such as 64 * 2^27, gives the largest unsigned value.
  EXPECT_EQ(DivDesplaza(3, 2), 3u << 26);
  EXPECT_EQ(DivDesplaza(1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(DivDesplaza(64, 1), 0xFFFFFFFFu);
  EXPECT_EQ(MulDivAsm(60000, 60000, 7200), 500000); // the product leaves 32 bits
  EXPECT_EQ(MulDivAsm(5, 5, 0), 0);
  // -63 / 2 = -31.5 is truncated toward zero; a zero divisor above gives 0.
  EXPECT_EQ(MulDivAsm(7, -9, 2), -31);
}

} // namespace
