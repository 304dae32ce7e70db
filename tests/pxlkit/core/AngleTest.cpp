/*
 * Checks that angles in radians are wrapped into the range from minus pi to pi, and where they are
 * not. The constructor and the additions wrap; the scaling assignments store the raw product until
 * Normalizar is called. Expected values repeat the double arithmetic, so most comparisons can be
 * exact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "pxlkit/core/Angle.h"

namespace {

struct WrapCase {
  float in;
  float out;
};

// The wrap works in double against the float constants, then rounds once.
const WrapCase kWrapCases[] = {
    {4.0f, float(4.0 - double(kPxlTwoPi))},
    {-4.0f, float(-4.0 + double(kPxlTwoPi))},
    {7.0f, float(std::fmod(7.0, double(kPxlTwoPi)))},
    {-kPxlPi, -kPxlPi},
    {kPxlPi, kPxlPi},
    {20.0f, float(std::fmod(20.0, double(kPxlTwoPi)))},
    {0.5f, 0.5f},
};

TEST(Angle, ConstructorWrapsIntoMinusPiToPi) {
  for (const WrapCase& c : kWrapCases) EXPECT_EQ(ANGLE(c.in).Radianes(), c.out) << c.in;
}

TEST(Angle, FourIsFourMinusTwoPi) {
  EXPECT_FLOAT_EQ(ANGLE(4).Radianes(), -2.2831853f);
  EXPECT_NEAR(ANGLE(7).Radianes(), 0.7168147f, 1e-6f);
}

TEST(Angle, GradosTruncatesTowardZero) {
  EXPECT_EQ(ANGLE(kPxlPi).Grados(), 179);
  EXPECT_EQ(ANGLE(-kPxlPi).Grados(), -179);
  // One radian is about 57.3 degrees, so the fraction is dropped.
  EXPECT_EQ(ANGLE(1.0f).Grados(), 57);
  EXPECT_EQ(ANGLE(0.0f).Grados(), 0);
}

TEST(Angle, OperatorsWrapTheirResults) {
  ANGLE a(3.0f);
  EXPECT_EQ((a + ANGLE(1.0f)).Radianes(), float(double(4.0f) - double(kPxlTwoPi)));
  EXPECT_EQ((a + 1.0f).Radianes(), float(double(4.0f) - double(kPxlTwoPi)));
  ANGLE b(3.0f);
  ANGLE r = (b += 1.0f);
  EXPECT_EQ(b.Radianes(), r.Radianes());
  EXPECT_LT(b.Radianes(), 0.0f);
}

TEST(Angle, MultiplyAssignKeepsStoredValueUnwrapped) {
  ANGLE a(2.0f);
  // The stored value stays at 4.0, while the returned angle is wrapped to about -2.28. Code that
  // reads the variable afterwards sees the unwrapped number.
  ANGLE r = (a *= 2.0f);
  EXPECT_EQ(a.Radianes(), 4.0f);
  EXPECT_EQ(r.Radianes(), float(4.0 - double(kPxlTwoPi)));
  a.Normalizar();
  EXPECT_EQ(a.Radianes(), r.Radianes());
  ANGLE d(3.0f);
  d /= 0.5f;
  EXPECT_EQ(d.Radianes(), 6.0f);
}

} // namespace
