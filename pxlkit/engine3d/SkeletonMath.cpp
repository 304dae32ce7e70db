/*
 * Builds, combines and applies the rotations of the skeleton side: a turn comes from angles, from
 * two directions or from a matrix, is chained as a quaternion product, and reaches a vector
 * through RotQuat or through the matrix of Quat::mat. In a product the right factor acts first,
 * for quaternions and matrices alike. Several methods catch a nearly zero length before dividing
 * by it and then give a fixed result or leave the object as it was. The box test at the end needs
 * only the signs that six planes give for the two ends of a segment.
 */
#include "pxlkit/engine3d/SkeletonMath.h"

#include <cmath>

#include "pxlkit/engine3d/Animacion.h"

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kDegToRad = 0.017453292f;

float Sqrt(float v) { return std::sqrt(v); }

// acos with its argument kept in [-1, 1]: rounding can push a cosine just past
// either end, which would give NaN.
float SafeAcos(float h)
{
    if (h > 1.0f)
        h = 1.0f;
    if (h < -1.0f)
        h = -1.0f;
    return std::acos(h);
}

} // namespace

// --- Vector -------------------------------------------------------------------

Vector Vector::operator=(const Quat& q)
{
    x = q.x;
    y = q.y;
    z = q.z;
    return *this;
}

Vector Vector::operator*(const Matriz& m) const
{
    return {x * m.m[0] + y * m.m[3] + z * m.m[6], x * m.m[1] + y * m.m[4] + z * m.m[7],
            x * m.m[2] + y * m.m[5] + z * m.m[8]};
}

float Vector::norm() const { return Sqrt(x * x + y * y + z * z); }

// The unsigned angle in radians, from 0 to pi. A vector of nearly zero length gives 0, and so does
// a cosine within kEps of 1, which takes in angles up to about 0.0045.
float Vector::angle(const Vector& v) const
{
    const float g = v.norm() * norm();
    if (g < kEps)
        return 0.0f;
    const float h = (*this * v) / g;
    if (std::fabs(h - 1.0f) < kEps)
        return 0.0f;
    return SafeAcos(h);
}

// Tells on which side of v this vector lies in the x-y plane. Both are flattened to z = 0, so
// their cross product has only a z part, and dividing by its length leaves +1 or -1: v = (1, 0, 0)
// and this = (0, 1, 0) give +1. Parallel, opposite or vertical vectors give 0.
float Vector::Signo(const Vector& v) const
{
    const float la = Sqrt(x * x + y * y);
    const float lb = Sqrt(v.x * v.x + v.y * v.y);
    if (la < kEps || lb < kEps)
        return 0.0f;
    const Vector a(x / la, y / la, 0.0f);
    const Vector b(v.x / lb, v.y / lb, 0.0f);
    const Vector c = b ^ a;
    const float lc = c.norm();
    if (lc < kEps)
        return 0.0f;
    return c.z / lc;
}

// A straight blend rescaled to the length of v, whatever the own length is: from (2, 0, 0) to (0,
// 1, 0) at t = 0 the factor is sqrt(1 / 4), and the result is (1, 0, 0).
Vector Vector::rot(const Vector& v, float t) const
{
    const Vector l = *this * (1.0f - t) + v * t;
    const float ll = l * l;
    // Opposite vectors blend through zero halfway; the target direction is the
    // only one that keeps the length.
    if (ll == 0.0f)
        return v;
    return l * Sqrt((v * v) / ll);
}

// q must have length 1: conj stands in for the inverse, so any other length would also scale the
// vector by q.norm().
Vector Vector::RotQuat(const Quat& q) const
{
    Vector out;
    out = q * *this * q.conj();
    return out;
}

Vector Vector::Unit() const
{
    const float n = norm();
    return n < kEps ? *this : *this / n;
}

void Vector::Write(FILE* f) const { std::fprintf(f, "\n|%g||%g||%g|\n", x, y, z); }

Vector Vector::Read(FILE* f) const
{
    Vector v;
    v.x = Readfloat(f);
    v.y = Readfloat(f);
    v.z = Readfloat(f);
    return v;
}

// --- Quat ---------------------------------------------------------------------

Quat Quat::operator*(const Quat& r) const
{
    Quat o;
    o.w = w * r.w - x * r.x - y * r.y - z * r.z;
    o.x = w * r.x + x * r.w + y * r.z - z * r.y;
    o.y = w * r.y - x * r.z + y * r.w + z * r.x;
    o.z = w * r.z + x * r.y - y * r.x + z * r.w;
    return o;
}

// For a q of length 1, Matriz * Vector with the result turns a vector as RotQuat does. A quarter
// turn about z has w = z = 0.7071, so out[1] is -1, out[3] is 1, and (1, 0, 0) becomes (0, 1, 0).
void Quat::mat(float* out) const
{
    const float ww = w * w, xx = x * x, yy = y * y, zz = z * z;
    out[0] = ww + xx - yy - zz;
    out[1] = 2 * (x * y - w * z);
    out[2] = 2 * (w * y + x * z);
    out[3] = 2 * (x * y + w * z);
    out[4] = ww + yy - xx - zz;
    out[5] = 2 * (y * z - w * x);
    out[6] = 2 * (x * z - w * y);
    out[7] = 2 * (y * z + w * x);
    out[8] = ww + zz - xx - yy;
}

Matriz& Quat::mat(Matriz& m) const
{
    mat(m.m);
    return m;
}

Matriz Quat::mat() const
{
    Matriz m;
    mat(m.m);
    return m;
}

Quat::Quat(const Matriz& mm)
{
    const float* m = mm.m;
    // For a rotation matrix these are the squares of w, x, y and z, which add up to 1, so the
    // largest is at least 1/4 and its root can be divided by. A half turn about z (diagonal -1,
    // -1, 1) gives 0, 0, 0, 1: z wins, where dividing by w would fail.
    const float cand[4] = {(m[0] + m[4] + m[8] + 1) / 4, (m[0] - m[4] - m[8] + 1) / 4,
                           (m[4] - m[0] - m[8] + 1) / 4, (m[8] - m[0] - m[4] + 1) / 4};
    int win = 0;
    for (int i = 1; i < 4; ++i)
        if (cand[i] > cand[win])
            win = i;
    const float s = Sqrt(cand[win]);
    const float k = 0.25f / s;
    switch (win) {
    case 0:
        *this = Quat(s, (m[7] - m[5]) * k, (m[2] - m[6]) * k, (m[3] - m[1]) * k);
        break;
    case 1:
        *this = Quat((m[7] - m[5]) * k, s, (m[3] + m[1]) * k, (m[6] + m[2]) * k);
        break;
    case 2:
        *this = Quat((m[2] - m[6]) * k, (m[3] + m[1]) * k, s, (m[7] + m[5]) * k);
        break;
    default:
        *this = Quat((m[3] - m[1]) * k, (m[6] + m[2]) * k, (m[7] + m[5]) * k, s);
        break;
    }
}

Quat Quat::rot(const Vector& e)
{
    const float hx = e.x * kDegToRad * 0.5f, hy = e.y * kDegToRad * 0.5f, hz = e.z * kDegToRad * 0.5f;
    const float cX = std::cos(hx), sX = std::sin(hx);
    const float cY = std::cos(hy), sY = std::sin(hy);
    const float cZ = std::cos(hz), sZ = std::sin(hz);
    w = cX * cY * cZ + sX * sY * sZ;
    x = sX * cY * cZ - cX * sY * sZ;
    y = cX * sY * cZ + sX * cY * sZ;
    z = cX * cY * sZ - sX * sY * cZ;
    return *this;
}

// The result is an axis and an angle packed into a Quat, not a rotation: w holds degrees, and x,
// y, z the axis. From w = z = 0.7071 come 90 and (0, 0, 1).
Quat Quat::ejerot() const
{
    const float theta = 2.0f * SafeAcos(w);
    const float s = std::sin(theta / 2.0f);
    // No rotation has no axis: the zero axis with the angle 0.
    if (std::fabs(s) < kEps)
        return Quat(theta * 180.0f * 0.31830987f, 0.0f, 0.0f, 0.0f);
    return Quat(theta * 180.0f * 0.31830987f, x / s, y / s, z / s);
}

// Sets the turn that takes the direction of a to that of b. If either is nearly zero, or the cross
// product vanishes because they are parallel or opposite, the object keeps its old value, so the
// caller has to give it one first.
void Quat::CalcRot(const Vector& a, const Vector& b)
{
    if (a.norm() < kEps || b.norm() < kEps)
        return;
    const Vector c = a ^ b;
    const float lc = c.norm();
    if (lc < kEps)
        return;
    const float half = a.angle(b) / 2.0f;
    const Vector n = c / lc;
    *this = Quat(std::cos(half), n * std::sin(half));
}

Quat Quat::slerp(Quat& r, float t) const
{
    float d = x * r.x + y * r.y + z * r.z + w * r.w;
    if (std::fabs(d - 1.0f) < kEps)
        return r;
    if (d + 1.0f > kEps) {
        // q and -q are the same rotation, and the sign with the positive dot product gives the
        // shorter arc. The flip is made in the caller's r.
        if (d < 0) {
            r = r * -1.0f;
            d = -d;
        }
        float c0, c1;
        // With d = 0.5 the arc is 60 degrees, and t = 0.5 gives both weights sin 30 / sin 60 =
        // 0.577. On a tiny arc sa nears zero, so linear weights take over.
        if (1.0f - d > kEps) {
            const float a = std::acos(d);
            const float sa = std::sin(a);
            c0 = std::sin((1.0f - t) * a) / sa;
            c1 = std::sin(t * a) / sa;
        } else {
            c0 = 1.0f - t;
            c1 = t;
        }
        return *this * c0 + r * c1;
    }
    const Quat p = r.perp();
    return *this * std::sin((1.0f - t) * kHalfPi) + p * std::sin(t * kHalfPi);
}

void Quat::Write(FILE* f) const { std::fprintf(f, "\n(|%g|,|%g|,|%g|,|%g|)\n", x, y, z, w); }

// The order in the file is x, y, z, w, while the constructor takes w first.
Quat Quat::Read(FILE* f) const
{
    Quat q;
    q.x = Readfloat(f);
    q.y = Readfloat(f);
    q.z = Readfloat(f);
    q.w = Readfloat(f);
    return q;
}

// --- Matriz -------------------------------------------------------------------

Vector Matriz::operator*(const Vector& v) const
{
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z};
}

Matriz Matriz::operator*(const Matriz& b) const
{
    Matriz r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[3 * i + j] = m[3 * i] * b.m[j] + m[3 * i + 1] * b.m[3 + j] + m[3 * i + 2] * b.m[6 + j];
    return r;
}

// Unlike the other products this one changes its own operand: m * 2 doubles m itself.
Matriz& Matriz::operator*(float f)
{
    for (float& v : m)
        v *= f;
    return *this;
}

void Matriz::Trans()
{
    std::swap(m[1], m[3]);
    std::swap(m[2], m[6]);
    std::swap(m[5], m[7]);
}

float Matriz::Det() const
{
    return m[0] * (m[4] * m[8] - m[7] * m[5]) - m[1] * (m[8] * m[3] - m[5] * m[6]) +
           m[2] * (m[7] * m[3] - m[4] * m[6]);
}

// Row 0 is not read but rebuilt from the two turned rows, so the result is right-handed whatever
// row 0 held.
Matriz Matriz::CalcMatriz(const Quat& q) const
{
    const Vector r1 = Row(1).RotQuat(q);
    const Vector r2 = Row(2).RotQuat(q);
    return Matriz(r1 ^ r2, r1, r2);
}

Matriz Matriz::AlinX(const Vector& v, Quat* q) const
{
    Vector r0 = Row(0), r1 = Row(1);
    // From the identity: a rotation that CalcRot leaves (parallel or zero
    // vectors) must keep the rows, not collapse them.
    Quat q1(1, 0, 0, 0), q2(1, 0, 0, 0);
    // Both turns are measured from the unturned row 0, q1 towards v without its z and q2 towards v
    // without its y. q2 acts first, as in the product handed back. From the identity with v = (1,
    // 1, 0), q2 stays the identity and q1 turns 45 degrees about z, so row 0 becomes (0.707,
    // 0.707, 0).
    q1.CalcRot(r0, Vector(v.x, v.y, 0.0f));
    q2.CalcRot(r0, Vector(v.x, 0.0f, v.z));
    r0 = r0.RotQuat(q2).RotQuat(q1);
    r1 = r1.RotQuat(q2).RotQuat(q1);
    if (q)
        *q = q1 * q2;
    return Matriz(r0, r1, r0 ^ r1);
}

void Matriz::Write(FILE* f) const
{
    for (int i = 0; i < 3; ++i)
        std::fprintf(f, "|%g||%g||%g|\n", m[3 * i], m[3 * i + 1], m[3 * i + 2]);
}

Matriz Matriz::Read(FILE* f) const
{
    Matriz r;
    for (float& v : r.m)
        v = Readfloat(f);
    return r;
}

// --- CPlano and CBoundingBox --------------------------------------------------

void CPlano::Create(const C3DPoint& n, const C3DPoint& p)
{
    a = n.x;
    b = n.y;
    c = n.z;
    d = -(p * n);
}

namespace {

// The normalised cross product of two box edges; a flat box (zero edge) gives
// the axis normal that a box with positive extents would have, so its faces
// still bound it instead of turning into NaN planes.
C3DPoint FaceNormal(const C3DPoint& u, const C3DPoint& v, const C3DPoint& axis)
{
    const C3DPoint n = u ^ v;
    const float l = n.Norma();
    return l < kEps ? axis : n / l;
}

} // namespace

void CBoundingBox::Create(const C3DPoint& p, const C3DPoint& q)
{
    const C3DPoint ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
    // The pairs 0, 1 and 2 bound x, z and y. Between relies on the two normals of a pair being
    // opposite.
    const C3DPoint n1 = FaceNormal(ez * (q.z - p.z), ey * (q.y - p.y), C3DPoint(-1, 0, 0));
    planes[0].Create(n1, q);
    planes[1].Create(-n1, p);
    const C3DPoint n2 = FaceNormal(ey * (q.y - p.y), ex * (q.x - p.x), C3DPoint(0, 0, -1));
    planes[2].Create(n2, C3DPoint(q.x, p.y, p.z));
    planes[3].Create(-n2, q);
    const C3DPoint n3 = FaceNormal(ez * (q.z - p.z), ex * (q.x - p.x), C3DPoint(0, 1, 0));
    planes[4].Create(n3, p);
    planes[5].Create(-n3, q);
}

// Between two planes that face opposite ways both signs agree, and outside they differ. For a box
// from 0 to 1, x = 0.5 gives +1 twice, and x = 2 gives -1 and +1.
bool CBoundingBox::Between(int pair, const C3DPoint& p) const
{
    return planes[2 * pair].Sn(p) == planes[2 * pair + 1].Sn(p);
}

bool CBoundingBox::Crossed(int pair, const C3DPoint& s, const C3DPoint& e) const
{
    for (int k = 2 * pair; k < 2 * pair + 2; ++k)
        if (planes[k].Sn(s) * planes[k].Sn(e) == -1)
            return true;
    return false;
}

bool CBoundingBox::Impacta(const C3DPoint& s, const C3DPoint& e) const
{
    auto inside = [&](const C3DPoint& p) { return Between(0, p) && Between(1, p) && Between(2, p); };
    if (inside(s) || inside(e))
        return true;
    // Neither end is inside, so the answer comes from the sides alone and no crossing point is
    // computed. The fewer pairs are crossed, the more the ends must lie between the remaining
    // planes: from (-1, 0.5, 0.5) to (2, 0.5, 0.5) through a unit box only pair 0 is crossed, and
    // both ends lie within the other two.
    const bool c1 = Crossed(0, s, e), c2 = Crossed(1, s, e), c3 = Crossed(2, s, e);
    auto either = [&](int pair) { return Between(pair, s) || Between(pair, e); };
    auto both = [&](int pair) { return Between(pair, s) && Between(pair, e); };
    if (!c1 && !c2 && !c3)
        return false;
    if (c1 && c2 && c3)
        return true;
    if (c1 && c2 && either(2))
        return true;
    if (c1 && c3 && either(1))
        return true;
    if (c2 && c3 && either(0))
        return true;
    if (c1 && both(2) && both(1))
        return true;
    if (c2 && both(2) && both(0))
        return true;
    if (c3 && both(0) && both(1))
        return true;
    return false;
}
