/*
 * Compares a point with three expected coordinates, each within 1e-5, for results that carry
 * trigonometric rounding.
 */
#pragma once
#include <gtest/gtest.h>

#include "pxlkit/core/Point3D.h"

inline void ExpectNear(const C3DPoint& p, float x, float y, float z) {
  EXPECT_NEAR(p.x, x, 1e-5f);
  EXPECT_NEAR(p.y, y, 1e-5f);
  EXPECT_NEAR(p.z, z, 1e-5f);
}
