#pragma once
#include <cstdio>

#include "pxlkit/core/Point3D.h"

// The skeleton side's own value types: vectors, rotation quaternions, 3 x 3
// matrices, planes and six-plane boxes. Conventions:
// - A Matriz is row-major; Matriz * Vector is the column product (it rotates
//   the vector), Vector * Matriz the row product. The rows of Quat::mat(q)
//   are the x, y and z axes of a bone whose orientation is q.
// - Every "close to zero" test compares with kEps.
// - Write prints values between bars, which the field readers of
//   Animacion.h take back.

class Quat;
class Matriz;

constexpr float kEps = 0.00001f;
constexpr float kRadToDeg = 57.295776f;

class Vector {
public:
    float x = 0, y = 0, z = 0;

    Vector() = default;
    Vector(float px, float py, float pz) : x(px), y(py), z(pz) {}
    Vector(const C3DPoint& p) : x(p.x), y(p.y), z(p.z) {}

    float X() const { return x; }
    float Y() const { return y; }
    float Z() const { return z; }

    Vector operator=(const Quat& q);

    Vector operator+(const Vector& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vector operator-(const Vector& v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vector operator*(float f) const { return {x * f, y * f, z * f}; }
    Vector operator/(float f) const { return {x / f, y / f, z / f}; }
    Vector& operator+=(const Vector& v) { x += v.x; y += v.y; z += v.z; return *this; }
    Vector& operator-=(const Vector& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    Vector& operator+=(float f) { x += f; y += f; z += f; return *this; }
    Vector& operator-=(float f) { x -= f; y -= f; z -= f; return *this; }
    Vector& operator*=(float f) { x *= f; y *= f; z *= f; return *this; }
    Vector& operator/=(float f) { x /= f; y /= f; z /= f; return *this; }

    float operator*(const Vector& v) const { return x * v.x + y * v.y + z * v.z; }
    Vector operator^(const Vector& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    Vector operator*(const Matriz& m) const;

    float norm() const;
    bool operator==(const Vector& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const Vector& v) const { return !(*this == v); }
    // Not strict: equal vectors are both > and <.
    bool operator>(const Vector& v) const { return x >= v.x && y >= v.y && z >= v.z; }
    bool operator<(const Vector& v) const { return x <= v.x && y <= v.y && z <= v.z; }

    float angle(const Vector& v) const;
    float Signo(const Vector& v) const;
    Vector rot(const Vector& v, float t) const;
    Vector RotQuat(const Quat& q) const;
    // The vector scaled to length 1; a vector shorter than kEps stays as it is,
    // so that a zero direction never turns into NaNs.
    Vector Unit() const;

    void Write(FILE* f) const;
    Vector Read(FILE* f) const;
};

class Quat {
public:
    float x = 0, y = 0, z = 0, w = 0;

    Quat() = default;
    Quat(float pw, float px, float py, float pz) : x(px), y(py), z(pz), w(pw) {}
    explicit Quat(const Vector& v) : x(v.x), y(v.y), z(v.z), w(0) {}
    Quat(float pw, const Vector& v) : x(v.x), y(v.y), z(v.z), w(pw) {}
    explicit Quat(const Matriz& m);

    float real() const { return w; }
    float& X() { return x; }
    float& Y() { return y; }
    float& Z() { return z; }
    float& W() { return w; }

    float norm() const { return x * x + y * y + z * z + w * w; }
    Quat operator+(const Quat& r) const { return {w + r.w, x + r.x, y + r.y, z + r.z}; }
    Quat operator-(const Quat& r) const { return {w - r.w, x - r.x, y - r.y, z - r.z}; }
    Quat& operator+=(const Quat& r) { return *this = *this + r; }
    Quat& operator-=(const Quat& r) { return *this = *this - r; }
    Quat operator*(float f) const { return {w * f, x * f, y * f, z * f}; }
    Quat& operator*=(float f) { return *this = *this * f; }
    Quat operator/(float f) const { return *this * (1.0f / f); }
    Quat& operator/=(float f) { return *this = *this / f; }
    Quat operator*(const Quat& r) const;
    Quat& operator*=(const Quat& r) { return *this = *this * r; }
    Quat operator*(const Vector& v) const { return *this * Quat(0.0f, v); }
    Quat conj() const { return {w, -x, -y, -z}; }
    Quat qinv() const { return conj() / norm(); }
    Quat operator/(const Quat& r) const { return *this * r.qinv(); }
    Quat& operator/=(const Quat& r) { return *this = *this / r; }
    bool operator==(const Quat& r) const { return x == r.x && y == r.y && z == r.z && w == r.w; }
    Quat perp() const { return {-x, w, -z, y}; }

    void mat(float* out) const;
    Matriz& mat(Matriz& m) const;
    Matriz mat() const;

    // Sets the object from three angles in degrees (z, then y, then x) and returns it.
    Quat rot(const Vector& e);
    Quat ejerot() const;
    void CalcRot(const Vector& a, const Vector& b);
    Quat slerp(Quat& r, float t) const;

    void Write(FILE* f) const;
    Quat Read(FILE* f) const;
};

class Matriz {
public:
    float m[9] = {};

    Matriz() = default;
    Matriz(const Vector& a, const Vector& b, const Vector& c)
        : m{a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z} {}

    float Set(int i, int j) const { return m[3 * i + j]; }
    Vector Row(int i) const { return {m[3 * i], m[3 * i + 1], m[3 * i + 2]}; }
    Vector operator*(const Vector& v) const;
    Matriz operator*(const Matriz& b) const;
    Matriz& operator*(float f);
    void Trans();
    float Det() const;
    Matriz CalcMatriz(const Quat& q) const;
    Matriz AlinX(const Vector& v, Quat* q) const;

    void Write(FILE* f) const;
    Matriz Read(FILE* f) const;
};

// The plane a·x + b·y + c·z + d = 0.
class CPlano {
public:
    float a = 0, b = 0, c = 0, d = 0;

    void Create(const C3DPoint& normal, const C3DPoint& point);
    int Sn(const C3DPoint& p) const { return a * p.x + b * p.y + c * p.z + d > 0 ? 1 : -1; }
};

// A box as three pairs of opposite faces, with a segment test.
class CBoundingBox {
public:
    CPlano planes[6];

    void Create(const C3DPoint& p, const C3DPoint& q);
    bool Impacta(const C3DPoint& s, const C3DPoint& e) const;

private:
    bool Between(int pair, const C3DPoint& p) const;
    bool Crossed(int pair, const C3DPoint& s, const C3DPoint& e) const;
};
