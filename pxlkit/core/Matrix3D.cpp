/*
 * Transforms points by the matrix and projects them in perspective. After Transform, x is the
 * depth, and y and z times -256 over the depth are the screen offsets from the centre. A view box
 * holds screen edges in x and y, but the near and far depths in z. One projection divides in fixed
 * point, the others in floats.
 */
#include "pxlkit/core/Matrix3D.h"

#include <algorithm>

#include "platform/Direct3D.h"
#include "pxlkit/core/Rectangulo.h"

namespace {

constexpr int32_t kScreenLimit = 8192;

// Screen sums wrap like the 32-bit registers they were computed in.
int32_t Wrap32(int64_t v) { return int32_t(uint32_t(uint64_t(v))); }

// The perspective divisor in 16.16: minus the depth over 256, never 0.
int64_t FixedDivisor(float depth) {
  int32_t d = PxlToFixed(depth) >> 8;
  // A depth from 0 to just under 1/256 shifts down to 0 and takes the -1. Depth 1 is 65536 >> 8 =
  // 256 and gives -256.
  return d == 0 ? -1 : -int64_t(d);
}

struct ViewCentre {
  float cx, cy;
  explicit ViewCentre(const C3DBox& view)
      : cx((view.min.x + view.max.x) / 2.0f), cy((view.min.y + view.max.y) / 2.0f) {}
};

} // namespace

void C3DMatrix::Project3D(long count, const C3DPoint* in, C3DPoint* out) const {
  // Each result is complete before it is stored, so in and out may be the same array.
  for (long i = 0; i < count; ++i) out[i] = Transform(in[i]);
}

long C3DMatrix::Project(const CPunto& centre, const C3DPoint* in, CPunto* out, long count) const {
  long rejected = 0;
  for (long i = 0; i < count; ++i) {
    C3DPoint t = Transform(in[i]);
    int64_t den = FixedDivisor(t.x);
    // With depth 4 and t.y 2, den is -1024 and 131072 / -1024 puts the point 128 pixels left of
    // the centre.
    int32_t sx = Wrap32(int64_t(centre.x) + PxlToFixed(t.y) / den);
    int32_t sy = Wrap32(int64_t(centre.y) + PxlToFixed(t.z) / den);
    out[i] = CPunto(sx, sy);
    // A rejected point is still written to out; only the count tells the caller.
    if (t.x <= 0.5f || sx >= kScreenLimit || sx <= -kScreenLimit || sy >= kScreenLimit ||
        sy <= -kScreenLimit)
      ++rejected;
  }
  return rejected;
}

void C3DMatrix::Project(const C3DBox& view, long count, const C3DPoint* in, _D3DTLVERTEX* out) const {
  ViewCentre c(view);
  float nearZ = view.min.z, farZ = view.max.z;
  for (long i = 0; i < count; ++i) {
    C3DPoint t = Transform(in[i]);
    out[i].sx = c.cx - 256.0f * t.y / t.x;
    out[i].sy = c.cy - 256.0f * t.z / t.x;
    // 0 at the near depth, 1 at the far one: with 1 and 101, depth 51 gives 0.5.
    out[i].sz = (t.x - nearZ) / (farZ - nearZ);
    // The same for every vertex, so Direct3D interpolates textures without perspective correction.
    out[i].rhw = 0.25f;
  }
}

void C3DMatrix::Project(const C3DBox& view, long count, const C3DPoint* in, C3DPoint* out) const {
  ViewCentre c(view);
  for (long i = 0; i < count; ++i) {
    C3DPoint t = Transform(in[i]);
    // A point before the near plane gets only z = 0 as its mark; its x and y in out keep their old
    // values.
    if (t.x >= view.min.z)
      out[i] = C3DPoint(c.cx - 256.0f * t.y / t.x, c.cy - 256.0f * t.z / t.x, t.x);
    else
      out[i].z = 0.0f;
  }
}

bool C3DMatrix::CorteZProject(const C3DBox& view, const C3DPoint* a, const C3DPoint* b, C3DPoint* out,
                              CPunto* sa, const CPunto* sb) const {
  float nearZ = view.min.z;
  C3DPoint t2 = Transform(*b);
  // On false, neither out nor sa has been changed.
  if (t2.x < nearZ) return false;
  C3DPoint t1 = Transform(*a);
  // The share of the way from a to b where the plane lies: depths 0 and 4 with near 1 give 0.25.
  // With a before the plane and b on or beyond it, the divisor is positive.
  float u = (nearZ - t1.x) / (t2.x - t1.x);
  float y = t1.y + u * (t2.y - t1.y);
  float z = t1.z + u * (t2.z - t1.z);
  // sa moves towards sb by the same share, so 0 and 100 give 25, and its old value is lost.
  sa->x = PxlTrunc(sa->x + double(u) * (double(sb->x) - sa->x));
  sa->y = PxlTrunc(sa->y + double(u) * (double(sb->y) - sa->y));
  ViewCentre c(view);
  *out = C3DPoint(c.cx - 256.0f * y / nearZ, c.cy - 256.0f * z / nearZ, nearZ);
  return true;
}

int C3DMatrix::Visible(const C3DBox& view, long count, const C3DPoint* points, CRectangulo* rect) const {
  C3DBox hull; // empty: starts from 28672 and -28672
  for (long i = 0; i < count; ++i) hull |= Transform(points[i]);

  float nearZ = view.min.z, farZ = view.max.z;
  // This return leaves rect untouched, while a 0 decided further down still writes it. An empty
  // point list ends here too for ordinary depths, as its hull is inverted.
  if (hull.max.x < nearZ || hull.min.x > farZ) return 0;

  int32_t vl = PxlTrunc(view.min.x), vt = PxlTrunc(view.min.y);
  int32_t vr = PxlTrunc(view.max.x), vb = PxlTrunc(view.max.y);
  int64_t cx = (int64_t(vl) + vr) / 2, cy = (int64_t(vt) + vb) / 2;

  float dn = std::max(hull.min.x, nearZ), df = std::min(hull.max.x, farZ);
  // Each edge at both depths, the wider kept, in 16.16 and then over 256.
  auto edge = [](float v) { return int64_t(PxlToFixed(v) / 256); };
  // The sign of y decides which depth reaches further out. For max.y 10 at depths 2 and 5 the
  // quotients are -5 and -2, and the near one puts the edge 1280 pixels left of the centre; for
  // -10 they are 5 and 2, and the far one wins.
  int32_t l = Wrap32(cx + edge(std::min(-hull.max.y / dn, -hull.max.y / df)));
  int32_t t = Wrap32(cy + edge(std::min(-hull.max.z / dn, -hull.max.z / df)));
  int32_t r = Wrap32(cx + edge(std::max(-hull.min.y / dn, -hull.min.y / df)));
  int32_t b = Wrap32(cy + edge(std::max(-hull.min.z / dn, -hull.min.z / df)));

  int result;
  if (hull.min.x < nearZ || hull.max.x > farZ) {
    bool overlap = std::max(l, vl) < std::min(r, vr) && std::max(t, vt) < std::min(b, vb);
    // Here rect receives the rectangle unclipped, unlike in the partly inside case below.
    result = overlap ? 3 : 0;
  } else if (l > vl && r < vr && t > vt && b < vb) {
    result = 1;
  } else {
    l = std::max(l, vl);
    t = std::max(t, vt);
    r = std::min(r, vr);
    b = std::min(b, vb);
    result = l < r && t < b ? 2 : 0;
  }
  if (rect) *rect = CRectangulo(l, t, r, b);
  return result;
}
