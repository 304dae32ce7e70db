#include "pxlkit/core/Point3D.h"

#include "platform/Direct3D.h"

namespace {
bool Within(const C3DPoint& p, const C3DPoint& c, float d) {
  C3DPoint v = p - c;
  return v < d && v.Norma2() < d * d;
}
} // namespace

C3DPoint& C3DPoint::DoPutAwayFrom(const C3DPoint& c, float d) {
  if (!Within(*this, c, d)) return *this;
  C3DPoint v = *this - c;
  if (v.IsZero()) return AddX(d);
  return *this = c + v * (d / v.Norma());
}

C3DPoint& C3DPoint::DoPutAwayFrom(const C3DPoint& c, float d, const C3DPoint& offset) {
  if (!Within(*this, c, d)) return *this;
  return *this = c + (*this - c) / 2.0f + offset;
}

CPunto C3DPoint::ProjectionPt() const {
  int32_t depth = PxlToFixed(x) >> 8;
  int64_t den = depth == 0 ? -1 : -int64_t(depth);
  return CPunto(int32_t(PxlToFixed(y) / den), int32_t(PxlToFixed(z) / den));
}

void C3DPoint::FxPToFloat(long count, const C3DPoint* points, _D3DLVERTEX* vertices) {
  for (long i = count - 1; i >= 0; --i) {
    vertices[i].x = points[i].x;
    vertices[i].y = points[i].y;
    vertices[i].z = points[i].z;
  }
}
