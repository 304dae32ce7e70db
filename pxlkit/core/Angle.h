#pragma once
#include <cmath>
#include <cstdint>

// Float angle in radians kept in -pi..pi. Header-only so that the rendering
// device, which links no other library, compiles its own copy.

constexpr float kPxlPi = 3.14159265358979323846f;        // bits 0x40490FDB
constexpr float kPxlTwoPi = 6.28318530717958647692f;     // bits 0x40C90FDB
constexpr float kPxlDegreesPerRadian = 57.2957763671875f; // bits 0x42652EE0

class ANGLE {
public:
  float value;

  ANGLE() : value(0.0f) {}
  ANGLE(float v) : value(Wrap(v)) {}

  // Wraps in double: the constants are compared and subtracted in extended precision.
  static float Wrap(float v) {
    double a = v;
    if (a >= -double(kPxlPi) && a <= double(kPxlPi)) return v;
    if (std::fabs(a) > double(kPxlTwoPi)) a = std::fmod(a, double(kPxlTwoPi));
    if (std::fabs(a) > double(kPxlPi)) a = a > 0 ? a - double(kPxlTwoPi) : a + double(kPxlTwoPi);
    return float(a);
  }

  ANGLE& Normalizar() { value = Wrap(value); return *this; }

  float Radianes() const { return value; }
  int Grados() const { return int(double(value) * double(kPxlDegreesPerRadian)); }

  ANGLE operator-() const { return ANGLE(-value); }
  ANGLE operator+(ANGLE o) const { return ANGLE(value + o.value); }
  ANGLE operator-(ANGLE o) const { return ANGLE(value - o.value); }
  ANGLE operator*(ANGLE o) const { return ANGLE(value * o.value); }
  ANGLE operator/(ANGLE o) const { return ANGLE(value / o.value); }
  ANGLE operator+(float f) const { return ANGLE(value + f); }
  ANGLE operator-(float f) const { return ANGLE(value - f); }
  ANGLE operator*(float f) const { return ANGLE(value * f); }
  ANGLE operator/(float f) const { return ANGLE(value / f); }

  ANGLE operator+=(ANGLE o) { value = Wrap(value + o.value); return *this; }
  ANGLE operator-=(ANGLE o) { value = Wrap(value - o.value); return *this; }
  ANGLE operator+=(float f) { value = Wrap(value + f); return *this; }
  ANGLE operator-=(float f) { value = Wrap(value - f); return *this; }
  // The product and quotient stay unwrapped in place; only the returned copy is wrapped.
  ANGLE operator*=(ANGLE o) { value *= o.value; return ANGLE(value); }
  ANGLE operator/=(ANGLE o) { value /= o.value; return ANGLE(value); }
  ANGLE operator*=(float f) { value *= f; return ANGLE(value); }
  ANGLE operator/=(float f) { value /= f; return ANGLE(value); }

  bool operator==(ANGLE o) const { return value == o.value; }
  bool operator!=(ANGLE o) const { return value != o.value; }
  bool operator<(ANGLE o) const { return value < o.value; }
  bool operator<=(ANGLE o) const { return value <= o.value; }
  bool operator>(ANGLE o) const { return value > o.value; }
  bool operator>=(ANGLE o) const { return value >= o.value; }
};
