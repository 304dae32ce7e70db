#pragma once
#include <cmath>
#include <cstdint>

#include "pxlkit/core/Angle.h"
#include "pxlkit/core/Punto.h"

// Float 3D vector. The arithmetic is inline so that the rendering device
// compiles its own copy without linking the library.

class C3DBox;
class C3DMatrix;
struct _D3DLVERTEX;

// Float to 32-bit integer, truncating toward zero; out of range and NaN give
// 0x80000000 as the processor's conversion does, instead of undefined behaviour.
inline int32_t PxlTrunc(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;
  return int32_t(v);
}

// 16.16 fixed point of a float, truncated.
inline int32_t PxlToFixed(float v) { return PxlTrunc(double(v) * 65536.0); }

inline float PxlCos(ANGLE a) { return float(std::cos(double(a.value))); }
inline float PxlSin(ANGLE a) { return float(std::sin(double(a.value))); }
inline ANGLE PxlAtan2(float y, float x) { return ANGLE(float(std::atan2(double(y), double(x)))); }

// Unsigned 16.16 product.
inline uint32_t MulDesplaza(uint32_t a, uint32_t b) { return uint32_t((uint64_t(a) * b) >> 16); }
// Unsigned (a << 27) / b. A zero divisor or a quotient beyond 32 bits saturates
// instead of trapping.
inline uint32_t DivDesplaza(uint32_t a, uint32_t b) {
  if (b == 0) return UINT32_MAX;
  uint64_t q = (uint64_t(a) << 27) / b;
  return q > UINT32_MAX ? UINT32_MAX : uint32_t(q);
}
// a * b / c in floating point; a zero divisor gives 0.
inline int32_t MulDivAsm(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return 0;
  return PxlTrunc(double(a) * double(b) / double(c));
}

class C3DPoint {
public:
  float x, y, z;

  C3DPoint() : x(0), y(0), z(0) {}
  C3DPoint(float px, float py, float pz) : x(px), y(py), z(pz) {}
  C3DPoint(float r, ANGLE a) : x(r * PxlCos(a)), y(r * PxlSin(a)), z(0) {}
  // The point is read as 16.16 fixed point.
  C3DPoint(const CPunto& p, float pz) : x(float(p.x) / 65536.0f), y(float(p.y) / 65536.0f), z(pz) {}

  // --- componentwise arithmetic
  C3DPoint operator+(const C3DPoint& o) const { return {x + o.x, y + o.y, z + o.z}; }
  C3DPoint operator-(const C3DPoint& o) const { return {x - o.x, y - o.y, z - o.z}; }
  C3DPoint operator+(float f) const { return {x + f, y + f, z + f}; }
  C3DPoint operator-(float f) const { return {x - f, y - f, z - f}; }
  C3DPoint operator-() const { return {-x, -y, -z}; }
  C3DPoint operator*(float f) const { return {x * f, y * f, z * f}; }
  C3DPoint operator/(float f) const { return {x / f, y / f, z / f}; }
  C3DPoint IntProd(float f) const { return *this * f; }
  C3DPoint IntDiv(float f) const { return *this / f; }

  C3DPoint& operator+=(const C3DPoint& o) { x += o.x; y += o.y; z += o.z; return *this; }
  C3DPoint& operator-=(const C3DPoint& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  C3DPoint& operator+=(float f) { x += f; y += f; z += f; return *this; }
  C3DPoint& operator-=(float f) { x -= f; y -= f; z -= f; return *this; }
  C3DPoint& operator*=(float f) { x *= f; y *= f; z *= f; return *this; }
  C3DPoint& operator/=(float f) { x /= f; y /= f; z /= f; return *this; }
  C3DPoint& DoIntProd(float f) { return *this *= f; }
  C3DPoint& DoIntDiv(float f) { return *this /= f; }
  C3DPoint& Scale(float f) { return *this *= f; }
  C3DPoint& Scale(float sx, float sy, float sz) { x *= sx; y *= sy; z *= sz; return *this; }

  C3DPoint MulDiv(float a, float b) const { return *this * (a / b); }
  C3DPoint& DoMulDiv(float a, float b) { return *this *= (a / b); }
  C3DPoint& RoundDiv(float d) {
    x = RoundDiv1(x, d); y = RoundDiv1(y, d); z = RoundDiv1(z, d);
    return *this;
  }

  float operator*(const C3DPoint& o) const { return x * o.x + y * o.y + z * o.z; }
  C3DPoint operator^(const C3DPoint& o) const {
    return {y * o.z - o.y * z, z * o.x - o.z * x, x * o.y - o.x * y};
  }
  C3DPoint& operator^=(const C3DPoint& o) { return *this = *this ^ o; }

  C3DPoint operator*(const C3DMatrix& m) const;
  C3DPoint& operator*=(const C3DMatrix& m);

  float Norma2() const { return x * x + y * y + z * z; }
  float Norma() const { return std::sqrt(Norma2()); }

  // --- comparisons
  bool operator==(const C3DPoint& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const C3DPoint& o) const { return !(*this == o); }
  bool operator<(float v) const { return std::fabs(x) < v && std::fabs(y) < v && std::fabs(z) < v; }
  bool operator<=(float v) const { return std::fabs(x) <= v && std::fabs(y) <= v && std::fabs(z) <= v; }
  bool CloseTo(const C3DPoint& p, float d) const { return CloseTo(p, d, d, d); }
  bool CloseTo(const C3DPoint& p, float dx, float dy, float dz) const {
    return std::fabs(x - p.x) < dx && std::fabs(y - p.y) < dy && std::fabs(z - p.z) < dz;
  }
  bool operator<(const C3DBox& b) const;   // strictly inside
  bool operator<=(const C3DBox& b) const;  // inside or on a face
  C3DPoint operator>>(const C3DBox& b) const;
  C3DPoint& operator>>=(const C3DBox& b);

  // --- single components
  bool IsZero() const { return x == 0 && y == 0 && z == 0; }
  C3DPoint& SetZero() { x = y = z = 0; return *this; }
  C3DPoint& SetY(float v) { y = v; return *this; }
  C3DPoint& SetZ(float v) { z = v; return *this; }
  C3DPoint XSet(float v) const { return {v, y, z}; }
  C3DPoint YSet(float v) const { return {x, v, z}; }
  C3DPoint ZSet(float v) const { return {x, y, v}; }
  C3DPoint& AddX(float v) { x += v; return *this; }
  C3DPoint& AddY(float v) { y += v; return *this; }
  C3DPoint& AddZ(float v) { z += v; return *this; }
  C3DPoint XAdded(float v) const { return {x + v, y, z}; }
  C3DPoint YAdded(float v) const { return {x, y + v, z}; }
  C3DPoint ZAdded(float v) const { return {x, y, z + v}; }
  C3DPoint& ToPlaneXY() { z = 0; return *this; }
  C3DPoint& ToPlaneXZ() { y = 0; return *this; }
  C3DPoint& ToPlaneYZ() { x = 0; return *this; }
  C3DPoint& ToPlane(const C3DPoint& u, const C3DPoint& v) {
    float a = u * *this, b = v * *this;
    return *this = u * a + v * b;
  }
  C3DPoint GridPt(const C3DPoint& q, float a, float b) const { return *this + (q - *this) * a / b; }

  // --- plane angles: atan2 of the second axis over the first
  ANGLE AngleXY() const { return PxlAtan2(y, x); }
  ANGLE AngleXZ() const { return PxlAtan2(z, x); }
  ANGLE AngleYZ() const { return PxlAtan2(z, y); }
  ANGLE AngleYX() const { return PxlAtan2(x, y); }
  ANGLE AngleZX() const { return PxlAtan2(x, z); }
  ANGLE AngleZY() const { return PxlAtan2(y, z); }
  ANGLE AngleZ() const { return RotatedXY(-AngleXY()).AngleXZ(); }

  // --- plane lengths, with the direction cut to 16.16 fixed point
  float ModXY() const { return PlaneMod(x, y); }
  float ModXZ() const { return PlaneMod(x, z); }
  float ModYZ() const { return PlaneMod(y, z); }

  // --- plane rotations
  C3DPoint& DoRotateXY(ANGLE a) { Rotate(x, y, a); return *this; }
  C3DPoint& DoRotateXZ(ANGLE a) { Rotate(x, z, a); return *this; }
  C3DPoint& DoRotateYZ(ANGLE a) { Rotate(y, z, a); return *this; }
  C3DPoint& DoRotateYX(ANGLE a) { return DoRotateXY(-a); }
  C3DPoint& DoRotateZX(ANGLE a) { return DoRotateXZ(-a); }
  C3DPoint& DoRotateZY(ANGLE a) { return DoRotateYZ(-a); }
  C3DPoint& DoRotateXY90() { Turn90(x, y); return *this; }
  C3DPoint& DoRotateXZ90() { Turn90(x, z); return *this; }
  C3DPoint& DoRotateYZ90() { Turn90(y, z); return *this; }
  C3DPoint& DoRotateYX90() { Turn90(y, x); return *this; }
  C3DPoint& DoRotateZX90() { Turn90(z, x); return *this; }
  C3DPoint& DoRotateZY90() { Turn90(z, y); return *this; }
  C3DPoint& DoRotateZ(ANGLE a) {
    ANGLE h = AngleXY();
    return DoRotateXY(-h).DoRotateXZ(a).DoRotateXY(h);
  }
  C3DPoint& DoRotate(const C3DPoint& axis, ANGLE a) {
    ANGLE h = axis.AngleXY();
    ANGLE e = axis.RotatedXY(-h).AngleXZ();
    return DoRotateXY(-h).DoRotateXZ(-e).DoRotateYZ(a).DoRotateXZ(e).DoRotateXY(h);
  }

  C3DPoint RotatedXY(ANGLE a) const { return C3DPoint(*this).DoRotateXY(a); }
  C3DPoint RotatedXZ(ANGLE a) const { return C3DPoint(*this).DoRotateXZ(a); }
  C3DPoint RotatedYZ(ANGLE a) const { return C3DPoint(*this).DoRotateYZ(a); }
  C3DPoint RotatedYX(ANGLE a) const { return C3DPoint(*this).DoRotateYX(a); }
  C3DPoint RotatedZX(ANGLE a) const { return C3DPoint(*this).DoRotateZX(a); }
  C3DPoint RotatedZY(ANGLE a) const { return C3DPoint(*this).DoRotateZY(a); }
  C3DPoint RotatedZ(ANGLE a) const { return C3DPoint(*this).DoRotateZ(a); }
  C3DPoint Rotated(const C3DPoint& axis, ANGLE a) const { return C3DPoint(*this).DoRotate(axis, a); }
  C3DPoint RotatedXY90() const { return C3DPoint(*this).DoRotateXY90(); }
  C3DPoint RotatedXZ90() const { return C3DPoint(*this).DoRotateXZ90(); }
  C3DPoint RotatedYZ90() const { return C3DPoint(*this).DoRotateYZ90(); }
  C3DPoint RotatedYX90() const { return C3DPoint(*this).DoRotateYX90(); }
  C3DPoint RotatedZX90() const { return C3DPoint(*this).DoRotateZX90(); }
  C3DPoint RotatedZY90() const { return C3DPoint(*this).DoRotateZY90(); }

  // --- keeping clear of a centre
  C3DPoint& DoPutAwayFrom(const C3DPoint& c, float d);
  C3DPoint& DoPutAwayFrom(const C3DPoint& c, float d, const C3DPoint& offset);

  // --- camera space onto the screen plane (x is the depth)
  C3DPoint& Project() {
    float k = x / 256.0f;
    float den = k == 0.0f ? -1.0f : -k;
    y /= den;
    z /= den;
    return *this;
  }
  C3DPoint Projection() const { return C3DPoint(*this).Project(); }
  CPunto ProjectionPt() const;

  void FxPToFloat(float& fx, float& fy, float& fz) const { fx = x; fy = y; fz = z; }
  static void FxPToFloat(long count, const C3DPoint* points, _D3DLVERTEX* vertices);

private:
  static float RoundDiv1(float c, float d) { return c > 0 ? (c + d / 2) / d : (c - d / 2) / d; }
  static void Rotate(float& u, float& v, ANGLE a) {
    float c = PxlCos(a), s = PxlSin(a);
    float nu = u * c - v * s;
    float nv = v * c + u * s;
    u = nu;
    v = nv;
  }
  static void Turn90(float& u, float& v) {
    float t = u;
    u = -v;
    v = t;
  }
  static float PlaneMod(float u, float v) {
    ANGLE h = PxlAtan2(v, u);
    float c = float(PxlToFixed(PxlCos(h))) / 65536.0f;
    float s = float(PxlToFixed(PxlSin(h))) / 65536.0f;
    return c * u + s * v;
  }
};

#include "pxlkit/core/Box3D.h"
#include "pxlkit/core/Matrix3D.h"
