#pragma once
#include "pxlkit/core/Point3D.h"

class CRectangulo;
struct _D3DTLVERTEX;

// 4 x 3 transformation applied to row vectors: p' = p x M, rows 0-2 the 3 x 3
// block and row 3 the translation. A x B applies A first, then B. The building
// operations are inline so that the rendering device compiles its own copy.
class C3DMatrix {
public:
  float m[12];

  C3DMatrix() { SetIdentity(); }

  float& operator()(int row, int col) { return m[row * 3 + col]; }
  float operator()(int row, int col) const { return m[row * 3 + col]; }

  bool operator==(const C3DMatrix& o) const {
    for (int i = 0; i < 12; ++i)
      if (m[i] != o.m[i]) return false;
    return true;
  }
  bool operator!=(const C3DMatrix& o) const { return !(*this == o); }

  C3DMatrix operator*(const C3DMatrix& b) const {
    C3DMatrix r;
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 3; ++col) {
        float v = m[row * 3] * b.m[col] + m[row * 3 + 1] * b.m[3 + col] + m[row * 3 + 2] * b.m[6 + col];
        r.m[row * 3 + col] = row == 3 ? v + b.m[9 + col] : v;
      }
    return r;
  }
  C3DMatrix& operator*=(const C3DMatrix& b) { return *this = *this * b; }

  C3DPoint Transform(const C3DPoint& p) const {
    return {p.x * m[0] + p.y * m[3] + p.z * m[6] + m[9],
            p.x * m[1] + p.y * m[4] + p.z * m[7] + m[10],
            p.x * m[2] + p.y * m[5] + p.z * m[8] + m[11]};
  }

  C3DMatrix& SetIdentity() { return SetScaling(1.0f); }
  C3DMatrix& SetTranslation(const C3DPoint& v) {
    SetIdentity();
    m[9] = v.x;
    m[10] = v.y;
    m[11] = v.z;
    return *this;
  }
  C3DMatrix& SetScaling(float s) { return SetScaling(s, s, s); }
  C3DMatrix& SetScaling(float sx, float sy, float sz) {
    for (float& v : m) v = 0.0f;
    m[0] = sx;
    m[4] = sy;
    m[8] = sz;
    return *this;
  }
  C3DMatrix& SetRotationXY(ANGLE a) { return SetRotation(0, 1, a); }
  C3DMatrix& SetRotationXZ(ANGLE a) { return SetRotation(0, 2, a); }
  C3DMatrix& SetRotationYZ(ANGLE a) { return SetRotation(1, 2, a); }
  C3DMatrix& SetRotationYX(ANGLE a) { return SetRotationXY(-a); }
  C3DMatrix& SetRotationZX(ANGLE a) { return SetRotationXZ(-a); }
  C3DMatrix& SetRotationZY(ANGLE a) { return SetRotationYZ(-a); }

  // World to camera space: move by -position, then turn by -a, -b and -c.
  C3DMatrix& SetCameraTransformation(const C3DPoint& position, ANGLE a, ANGLE b, ANGLE c) {
    C3DMatrix t, rxy, rxz, ryz;
    t.SetTranslation(-position);
    rxy.SetRotationXY(-a);
    rxz.SetRotationXZ(-b);
    ryz.SetRotationYZ(-c);
    return *this = t * rxy * rxz * ryz;
  }

  void Project3D(long count, const C3DPoint* in, C3DPoint* out) const;

  // Screen points about the centre in 16.16 fixed point; returns how many
  // points lie too near (depth 0.5 or less) or beyond +-8191 pixels.
  long Project(const CPunto& centre, const C3DPoint* in, CPunto* out, long count) const;
  template <int N>
  long Project(const CPunto& centre, const C3DPoint (&in)[N], CPunto (&out)[N]) const {
    static_assert(N >= 1 && N <= 8);
    return Project(centre, in, out, N);
  }
  void Project(const C3DBox& view, long count, const C3DPoint* in, _D3DTLVERTEX* out) const;
  void Project(const C3DBox& view, long count, const C3DPoint* in, C3DPoint* out) const;
  // Cuts the segment a (behind the near plane) - b at the near plane.
  bool CorteZProject(const C3DBox& view, const C3DPoint* a, const C3DPoint* b, C3DPoint* out,
                     CPunto* sa, const CPunto* sb) const;
  // 0 hidden, 1 inside the viewport, 2 partly inside, 3 crossing the near or far plane.
  int Visible(const C3DBox& view, long count, const C3DPoint* points, CRectangulo* rect) const;

private:
  C3DMatrix& SetRotation(int u, int v, ANGLE a) {
    SetIdentity();
    float c = PxlCos(a), s = PxlSin(a);
    m[u * 3 + u] = c;
    m[v * 3 + v] = c;
    m[u * 3 + v] = s;
    m[v * 3 + u] = -s;
    return *this;
  }
};

inline C3DPoint C3DPoint::operator*(const C3DMatrix& mat) const { return mat.Transform(*this); }
inline C3DPoint& C3DPoint::operator*=(const C3DMatrix& mat) { return *this = mat.Transform(*this); }
