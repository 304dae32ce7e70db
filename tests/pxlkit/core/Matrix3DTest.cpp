/*
 * Checks C3DMatrix rotations, products, camera set-up and projection against hand-worked numbers.
 * Points are row vectors: a point stands left of the matrix, so in a product the left factor acts
 * first. After the transform, x is the depth and a point lands at centre x - 256 * y / x, centre y
 * - 256 * z / x. The visibility tests pass boxes through Corners, which fills the shared gCorners
 * array.
 */
#include <gtest/gtest.h>

#include "PointNear.h"
#include "platform/Direct3D.h"
#include "pxlkit/core/Matrix3D.h"
#include "pxlkit/core/Rectangulo.h"

namespace {

// Viewport 640 x 480, near 1, far 1000.
const C3DBox kView(0, 0, 1, 640, 480, 1000);

TEST(Matrix3D, RotationXYTurnsXIntoY) {
  C3DMatrix r;
  r.SetRotationXY(kPxlPi / 2);
  ExpectNear(C3DPoint(1, 0, 0) * r, 0, 1, 0);
  r.SetRotationYX(kPxlPi / 2);
  ExpectNear(C3DPoint(1, 0, 0) * r, 0, -1, 0);
  r.SetRotationXZ(kPxlPi / 2);
  ExpectNear(C3DPoint(1, 0, 0) * r, 0, 0, 1);
  r.SetRotationYZ(kPxlPi / 2);
  ExpectNear(C3DPoint(0, 1, 0) * r, 0, 0, 1);
}

TEST(Matrix3D, ProductAppliesLeftFirst) {
  C3DMatrix move, scale;
  move.SetTranslation(C3DPoint(1, 2, 3));
  scale.SetScaling(2, 3, 4);
  // The point moves to (2, 3, 4) and is then scaled to (4, 9, 16). In the other order it is scaled
  // first, so the translation itself stays unscaled.
  EXPECT_EQ(C3DPoint(1, 1, 1) * (move * scale), C3DPoint(4, 9, 16));
  EXPECT_EQ(C3DPoint(1, 1, 1) * (scale * move), C3DPoint(3, 5, 7));
  C3DMatrix m = move;
  m *= scale;
  EXPECT_EQ(m, move * scale);
  // Row 3 holds the translation; its y part, 2, has been scaled by 3.
  EXPECT_EQ(m(3, 1), 6.0f);
}

TEST(Matrix3D, CameraLooksAlongItsHeading) {
  C3DMatrix cam;
  cam.SetCameraTransformation(C3DPoint(10, 0, 0), kPxlPi / 2, 0.0f, 0.0f);
  // A point 5 ahead along +y is at depth 5, centred.
  ExpectNear(C3DPoint(10, 5, 0) * cam, 5, 0, 0);
  // Pitched up by a quarter turn, the point above is straight ahead.
  cam.SetCameraTransformation(C3DPoint(0, 0, 0), 0.0f, kPxlPi / 2, 0.0f);
  ExpectNear(C3DPoint(0, 0, 3) * cam, 3, 0, 0);
}

// The return value counts rejected points: here depth 0.5, nearer than 1, and the sideways offset
// of 40 * 256 = 10240 pixels. The second kind is still written to the output.
TEST(Matrix3D, ProjectToScreenPointsCountsRejected) {
  C3DMatrix id;
  const C3DPoint in[4] = {{256, 10, -5}, {0.5f, 0, 0}, {1, 40, 0}, {256, -5, 10}};
  CPunto out[4];
  EXPECT_EQ(id.Project(CPunto(400, 300), in, out, 4), 2);
  EXPECT_EQ(out[0], CPunto(390, 305));
  EXPECT_EQ(out[2], CPunto(400 - 10240, 300)); // beyond 8191 pixels
  EXPECT_EQ(out[3], CPunto(405, 290));
  CPunto one[1];
  const C3DPoint single[1] = {{256, 10, -5}};
  EXPECT_EQ(id.Project(CPunto(400, 300), single, one), 0);
  EXPECT_EQ(one[0], CPunto(390, 305));
}

TEST(Matrix3D, ProjectToDeviceVertices) {
  C3DMatrix id;
  const C3DPoint in[1] = {{10, 1, 2}};
  _D3DTLVERTEX v[1] = {};
  v[0].color = 0x12345678u;
  id.Project(kView, 1, in, v);
  // The centre is (320, 240) and the scale 256 / 10 = 25.6, so sx = 320 - 25.6 and sy = 240 - 2 *
  // 25.6. Depth maps linearly from near to far: (10 - 1) / (1000 - 1).
  EXPECT_FLOAT_EQ(v[0].sx, 294.4f);
  EXPECT_FLOAT_EQ(v[0].sy, 188.8f);
  EXPECT_FLOAT_EQ(v[0].sz, 9.0f / 999.0f);
  EXPECT_EQ(v[0].rhw, 0.25f);
  EXPECT_EQ(v[0].color, 0x12345678u);
}

TEST(Matrix3D, ProjectToPointsZeroesDepthBehindNearPlane) {
  C3DMatrix id;
  const C3DPoint in[2] = {{256, 10, -5}, {0.5f, 3, 3}};
  C3DPoint out[2] = {{}, {7, 7, 7}};
  id.Project(kView, 2, in, out);
  EXPECT_EQ(out[0], C3DPoint(310, 245, 256));
  // A rejected point gets only its z zeroed; x and y keep what the caller had there.
  EXPECT_EQ(out[1], C3DPoint(7, 7, 0));
}

TEST(Matrix3D, CorteZProjectCutsAtNearPlane) {
  C3DMatrix id;
  C3DPoint a(0, 2, 0), b(4, 2, 0), out;
  CPunto sa(100, 100), sb(200, 300);
  EXPECT_TRUE(id.CorteZProject(kView, &a, &b, &out, &sa, &sb));
  // The near plane at depth 1 lies a quarter of the way from depth 0 to depth 4, so the hidden
  // end's screen point moves a quarter of the way: (100 + 25, 100 + 50).
  EXPECT_EQ(sa, CPunto(125, 150));
  EXPECT_EQ(out, C3DPoint(320 - 512, 240, 1));
  C3DPoint behind(0.5f, 0, 0);
  EXPECT_FALSE(id.CorteZProject(kView, &a, &behind, &out, &sa, &sb));
  EXPECT_EQ(sa, CPunto(125, 150));
}

C3DPoint gCorners[8];
const C3DPoint* Corners(const C3DBox& b) {
  // Each bit of i picks the low or high side of one axis. The next call overwrites the array, so
  // use the result first.
  for (int i = 0; i < 8; ++i) gCorners[i] = b(i & 1, i & 2, i & 4);
  return gCorners;
}

TEST(Matrix3D, VisibleClassifiesBoxes) {
  struct Case {
    C3DBox object;
    int result;
    CRectangulo rect;
  };
  // Result 1 is wholly in view, 2 partly, 3 crossing the near plane, 0 out of view. Pixel offsets
  // are truncated: 25.6 becomes 25, giving 295 to 345. In the crossing case depth is held at 1, so
  // the offset is 256 and the rectangle is not cut to the viewport.
  const Case cases[] = {
      {C3DBox(10, -1, -1, 12, 1, 1), 1, CRectangulo(295, 215, 345, 265)},
      {C3DBox(-5, -1, -1, 5, 1, 1), 3, CRectangulo(64, -16, 576, 496)},
      {C3DBox(10, -1, -1, 12, 40, 1), 2, CRectangulo(0, 215, 345, 265)},
      {C3DBox(10, 20, -1, 12, 30, 1), 0, CRectangulo(0, 215, -106, 265)},
  };
  C3DMatrix id;
  for (const Case& c : cases) {
    CRectangulo r;
    EXPECT_EQ(id.Visible(kView, 8, Corners(c.object), &r), c.result);
    EXPECT_EQ(r.left, c.rect.left);
    EXPECT_EQ(r.top, c.rect.top);
    EXPECT_EQ(r.right, c.rect.right);
    EXPECT_EQ(r.bottom, c.rect.bottom);
  }
}

TEST(Matrix3D, VisibleBehindViewerLeavesRectangleAlone) {
  C3DMatrix id;
  CRectangulo r(1, 2, 3, 4);
  EXPECT_EQ(id.Visible(kView, 8, Corners(C3DBox(-10, -1, -1, -5, 1, 1)), &r), 0);
  EXPECT_EQ(r.right, 3);
  // A null rectangle is accepted for a box beyond the far plane.
  EXPECT_EQ(id.Visible(kView, 8, Corners(C3DBox(1001, -1, -1, 1005, 1, 1)), nullptr), 0);
}

} // namespace
