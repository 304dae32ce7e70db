#pragma once
#include <algorithm>

#include "pxlkit/core/Point3D.h"

// The largest float: a bounding box starts at +/- this before its first point.
inline constexpr float kFloatMax = 3.4028235e38f;

// Axis-aligned box. The empty value is neutral for union and for extension by
// points: its minimum is huge and its maximum very negative.
class C3DBox {
public:
  static constexpr float kEmpty = 28672.0f; // bits 0x46E00000

  C3DPoint min, max;

  C3DBox() { Vacia(); }
  C3DBox(float x0, float y0, float z0, float x1, float y1, float z1) : min(x0, y0, z0), max(x1, y1, z1) {}
  C3DBox(const C3DPoint& a, const C3DPoint& b)
      : min(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)),
        max(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)) {}
  C3DBox(const C3DPoint& c, float r) : C3DBox(c, r, r, r) {}
  C3DBox(const C3DPoint& c, float rx, float ry, float rz)
      : min(c.x - rx, c.y - ry, c.z - rz), max(c.x + rx, c.y + ry, c.z + rz) {}
  explicit C3DBox(float r) : min(-r, -r, -r), max(r, r, r) {}

  C3DBox& Vacia() {
    min = C3DPoint(kEmpty, kEmpty, kEmpty);
    max = C3DPoint(-kEmpty, -kEmpty, -kEmpty);
    return *this;
  }

  bool NoVacia() const { return min.x < max.x && min.y < max.y && min.z < max.z; }
  explicit operator bool() const { return NoVacia(); }
  bool operator()() const { return NoVacia(); }
  C3DPoint operator()(bool ix, bool iy, bool iz) const {
    return {ix ? max.x : min.x, iy ? max.y : min.y, iz ? max.z : min.z};
  }

  bool operator==(const C3DBox& o) const { return min == o.min && max == o.max; }
  bool operator!=(const C3DBox& o) const { return !(*this == o); }
  // Inside the other box (strictly, or touching its faces).
  bool operator<(const C3DBox& o) const {
    return min.x > o.min.x && min.y > o.min.y && min.z > o.min.z &&
           max.x < o.max.x && max.y < o.max.y && max.z < o.max.z;
  }
  bool operator<=(const C3DBox& o) const {
    return min.x >= o.min.x && min.y >= o.min.y && min.z >= o.min.z &&
           max.x <= o.max.x && max.y <= o.max.y && max.z <= o.max.z;
  }
  bool operator>(const C3DBox& o) const { return o < *this; }
  bool operator>=(const C3DBox& o) const { return o <= *this; }

  // Overlap test. The intersection is only offered in place, as a second
  // operator& differing by its result alone cannot be declared.
  bool operator&(const C3DBox& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y &&
           min.z < o.max.z && o.min.z < max.z;
  }
  C3DBox& operator&=(const C3DBox& o) {
    min = C3DPoint(std::max(min.x, o.min.x), std::max(min.y, o.min.y), std::max(min.z, o.min.z));
    max = C3DPoint(std::min(max.x, o.max.x), std::min(max.y, o.max.y), std::min(max.z, o.max.z));
    return *this;
  }

  C3DBox operator|(const C3DBox& o) const { return C3DBox(*this) |= o; }
  C3DBox& operator|=(const C3DBox& o) {
    min = C3DPoint(std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z));
    max = C3DPoint(std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z));
    return *this;
  }
  C3DBox operator|(const C3DPoint& p) const { return C3DBox(*this) |= p; }
  C3DBox& operator|=(const C3DPoint& p) {
    if (min.x > p.x) min.x = p.x;
    if (min.y > p.y) min.y = p.y;
    if (min.z > p.z) min.z = p.z;
    if (max.x < p.x) max.x = p.x;
    if (max.y < p.y) max.y = p.y;
    if (max.z < p.z) max.z = p.z;
    return *this;
  }

  // Grown or shrunk on every face.
  C3DBox operator+(float d) const { return C3DBox(*this) += d; }
  C3DBox operator+(int d) const { return C3DBox(*this) += d; }
  C3DBox& operator+=(float d) { min -= d; max += d; return *this; }
  C3DBox& operator+=(int d) { return *this += float(d); }
  C3DBox operator-(float d) const { return C3DBox(*this) -= d; }
  C3DBox& operator-=(float d) { min += d; max -= d; return *this; }
  C3DBox& operator-=(int d) { return *this -= float(d); }
  // A 32-bit long is read as 16.16 fixed point.
  C3DBox operator-(long d) const { return *this - float(int32_t(d)) / 65536.0f; }

  C3DBox operator+(const C3DPoint& p) const { return C3DBox(*this) += p; }
  C3DBox operator-(const C3DPoint& p) const { return C3DBox(*this) -= p; }
  C3DBox& operator+=(const C3DPoint& p) { min += p; max += p; return *this; }
  C3DBox& operator-=(const C3DPoint& p) { min -= p; max -= p; return *this; }

  // Integers scale as 16.16 fixed point, floats as they are.
  C3DBox operator*(int f) const { return Scaled(float(f) / 65536.0f); }
  C3DBox operator/(int f) const { return Scaled(1.0f / (float(f) / 65536.0f)); }
  C3DBox& operator*=(float f) { min *= f; max *= f; return *this; }
  C3DBox& operator/=(float f) { min /= f; max /= f; return *this; }
  C3DBox MulDiv(long a, long b) const { return Scaled((float(a) / 65536.0f) / (float(b) / 65536.0f)); }
  C3DBox& DoMulDiv(float a, float b) { return *this *= a / b; }

  C3DPoint Centro() const { return (min + max) / 2.0f; }
  float WidthX() const { return max.x - min.x; }
  float WidthY() const { return max.y - min.y; }
  float WidthZ() const { return max.z - min.z; }

private:
  C3DBox Scaled(float f) const { return C3DBox(*this) *= f; }
};

inline bool C3DPoint::operator<(const C3DBox& b) const {
  return x > b.min.x && x < b.max.x && y > b.min.y && y < b.max.y && z > b.min.z && z < b.max.z;
}
inline bool C3DPoint::operator<=(const C3DBox& b) const {
  return x >= b.min.x && x <= b.max.x && y >= b.min.y && y <= b.max.y && z >= b.min.z && z <= b.max.z;
}
inline C3DPoint C3DPoint::operator>>(const C3DBox& b) const { return C3DPoint(*this) >>= b; }
inline C3DPoint& C3DPoint::operator>>=(const C3DBox& b) {
  x = std::min(std::max(x, b.min.x), b.max.x);
  y = std::min(std::max(y, b.min.y), b.max.y);
  z = std::min(std::max(z, b.min.z), b.max.z);
  return *this;
}
