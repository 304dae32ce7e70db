#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "pxlkit/engine3d/SkeletonMath.h"

namespace {

constexpr float kSkeletonPi = 3.1415927f;

Quat AxisAngle(const Vector& axis, float radians)
{
    return Quat(std::cos(radians / 2), axis * std::sin(radians / 2));
}

void ExpectQuat(const Quat& a, const Quat& b, float tol = 1e-5f)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
    EXPECT_NEAR(a.w, b.w, tol);
}

void ExpectVector(const Vector& a, const Vector& b, float tol = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

std::string Written(void (*write)(FILE*, const void*), const void* value)
{
    FILE* f = std::tmpfile();
    write(f, value);
    std::string out(size_t(std::ftell(f)), '\0');
    std::rewind(f);
    out.resize(std::fread(out.data(), 1, out.size(), f));
    std::fclose(f);
    return out;
}

} // namespace

TEST(SkeletonMath, DefaultsAreZeroAndTheUnitQuaternionGivesTheUnitMatrix)
{
    const Quat q;
    EXPECT_TRUE(q == Quat(0, 0, 0, 0));
    const Matriz m;
    for (float v : m.m)
        EXPECT_EQ(v, 0.0f);
    const Matriz unit = Quat(1, 0, 0, 0).mat();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(unit.Set(i, j), i == j ? 1.0f : 0.0f);
}

TEST(SkeletonMath, QuaternionOfItsMatrixIsItselfUpToSign)
{
    // Half turns make each of the four candidates of the matrix reading win.
    const Quat cases[] = {AxisAngle(Vector(0, 0, 1), 0.7f), AxisAngle(Vector(1, 0, 0), kSkeletonPi),
                          AxisAngle(Vector(0, 1, 0), kSkeletonPi), AxisAngle(Vector(0, 0, 1), kSkeletonPi),
                          AxisAngle(Vector(1, 2, 2) / 3.0f, -2.1f)};
    for (const Quat& q : cases) {
        Quat back(q.mat());
        if (back.w * q.w + back.x * q.x + back.y * q.y + back.z * q.z < 0)
            back = back * -1.0f;
        ExpectQuat(back, q);
    }
}

TEST(SkeletonMath, MatrixColumnProductRotatesAndRowsAreTheBoneAxes)
{
    const Quat q = AxisAngle(Vector(0, 0, 1), kSkeletonPi / 2);
    const Matriz m = q.mat();
    // Column product: x turns onto y, as RotQuat does.
    ExpectVector(m * Vector(1, 0, 0), Vector(0, 1, 0));
    ExpectVector(Vector(1, 0, 0).RotQuat(q), Vector(0, 1, 0));
    // Row product of a unit vector is a row: the bone's own x axis.
    ExpectVector(Vector(1, 0, 0) * m, m.Row(0));
    ExpectVector(m.Row(0), Vector(0, -1, 0));
    EXPECT_NEAR(m.Det(), 1.0f, 1e-6f);
}

TEST(SkeletonMath, SlerpCases)
{
    const Quat q = AxisAngle(Vector(0, 0, 1), 0.4f);
    Quat same = q;
    ExpectQuat(q.slerp(same, 0.3f), q);

    // Opposite quaternion: the blend goes through perp(r).
    Quat opposite = q * -1.0f;
    const Quat viaPerp = q.slerp(opposite, 0.5f);
    const Quat p = (q * -1.0f).perp();
    ExpectQuat(viaPerp, q * std::sin(0.5f * kSkeletonPi / 2) + p * std::sin(0.5f * kSkeletonPi / 2));

    // A negative dot negates the caller's quaternion and takes the short way.
    const Quat identity(1, 0, 0, 0);
    Quat far = AxisAngle(Vector(0, 0, 1), kSkeletonPi / 2) * -1.0f;
    const Quat half = identity.slerp(far, 0.5f);
    ExpectQuat(far, AxisAngle(Vector(0, 0, 1), kSkeletonPi / 2));
    ExpectQuat(half, AxisAngle(Vector(0, 0, 1), kSkeletonPi / 4));
}

TEST(SkeletonMath, CalcRotTurnsAOntoBAndLeavesParallelVectors)
{
    Quat q(0.5f, 0.5f, 0.5f, 0.5f);
    q.CalcRot(Vector(1, 0, 0), Vector(3, 0, 0));
    EXPECT_TRUE(q == Quat(0.5f, 0.5f, 0.5f, 0.5f));
    q.CalcRot(Vector(1, 0, 0), Vector(0, 2, 0));
    ExpectQuat(q, AxisAngle(Vector(0, 0, 1), kSkeletonPi / 2));
    ExpectVector(Vector(1, 0, 0).RotQuat(q), Vector(0, 1, 0));
}

TEST(SkeletonMath, SignoAndAngle)
{
    struct Case {
        Vector a, b;
        float signo;
    };
    const Case cases[] = {
        {Vector(0, 0, 1), Vector(0, 0, -3), 0.0f},  // both vertical
        {Vector(1, 0, 5), Vector(-2, 0, 1), 0.0f},  // opposite in the ground plane
        {Vector(0, 1, 0), Vector(1, 0, 0), 1.0f},   // a counter-clockwise of b
        {Vector(1, 0, 0), Vector(0, 1, 0), -1.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a.Signo(c.b), c.signo);
    EXPECT_NEAR(Vector(1, 0, 0).angle(Vector(0, 5, 0)), kSkeletonPi / 2, 1e-6f);
    EXPECT_EQ(Vector(0, 0, 0).angle(Vector(1, 0, 0)), 0.0f);
    EXPECT_NEAR(Vector(1, 0, 0).angle(Vector(-1, 0, 0)), kSkeletonPi, 1e-6f);
}

TEST(SkeletonMath, ComparisonsAreNotStrictAndRotKeepsTheTargetLength)
{
    const Vector v(1, 2, 3);
    EXPECT_TRUE(v > v);
    EXPECT_TRUE(v < v);
    EXPECT_FALSE(Vector(1, 2, 4) < v);
    const Vector r = Vector(2, 0, 0).rot(Vector(0, 5, 0), 0.5f);
    EXPECT_NEAR(r.norm(), 5.0f, 1e-5f);
    ExpectVector(r.Unit(), Vector(2, 5, 0).Unit());  // the straight blend (1, 2.5, 0)
    // Opposite vectors halfway would be a zero blend: the target comes back.
    ExpectVector(Vector(1, 0, 0).rot(Vector(-1, 0, 0), 0.5f), Vector(-1, 0, 0));
}

TEST(SkeletonMath, ImpactaFollowsTheFacePairs)
{
    CBoundingBox box;
    box.Create(C3DPoint(0, 0, 0), C3DPoint(10, 10, 10));
    struct Case {
        C3DPoint s, e;
        bool hit;
    };
    const Case cases[] = {
        {{5, 5, 5}, {50, 50, 50}, true},      // one end inside
        {{11, 1, 1}, {15, 5, 5}, false},      // both beyond the same face
        {{-5, 5, 5}, {15, 5, 5}, true},       // through across x, between the others
        {{-5, 5, 15}, {15, 5, 15}, false},    // across x but above the box
        {{-5, -5, 5}, {15, 15, 5}, true},     // across x and y, between the z faces
        {{-5, -5, -5}, {15, 15, 15}, true},   // across all three pairs
    };
    for (const Case& c : cases)
        EXPECT_EQ(box.Impacta(c.s, c.e), c.hit) << c.s.x << "," << c.s.y << "," << c.s.z;
    // Corners given the other way round bound the same box.
    CBoundingBox flipped;
    flipped.Create(C3DPoint(10, 10, 10), C3DPoint(0, 0, 0));
    for (const Case& c : cases)
        EXPECT_EQ(flipped.Impacta(c.s, c.e), c.hit);
    // A flat box still bounds its face.
    CBoundingBox flat;
    flat.Create(C3DPoint(0, 0, 0), C3DPoint(10, 10, 0));
    EXPECT_TRUE(flat.Impacta(C3DPoint(5, 5, -1), C3DPoint(5, 5, 1)));
    EXPECT_FALSE(flat.Impacta(C3DPoint(5, 5, 1), C3DPoint(5, 5, 2)));
}

TEST(SkeletonMath, TextFormsAreWrittenBetweenBarsAndReadBack)
{
    const Vector v(1, 2.5f, -3);
    EXPECT_EQ(Written([](FILE* f, const void* p) { static_cast<const Vector*>(p)->Write(f); }, &v),
              "\n|1||2.5||-3|\n");
    const Quat q(0.5f, 0.25f, -1, 2);
    EXPECT_EQ(Written([](FILE* f, const void* p) { static_cast<const Quat*>(p)->Write(f); }, &q),
              "\n(|0.25|,|-1|,|2|,|0.5|)\n");
    Matriz m;
    for (int i = 0; i < 9; ++i)
        m.m[i] = float(i) - 4;

    FILE* f = std::tmpfile();
    v.Write(f);
    q.Write(f);
    m.Write(f);
    std::rewind(f);
    const Vector v2 = Vector().Read(f);
    const Quat q2 = Quat().Read(f);
    const Matriz m2 = Matriz().Read(f);
    std::fclose(f);
    EXPECT_TRUE(v2 == v);
    EXPECT_TRUE(q2 == q);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(m2.m[i], m.m[i]);
}

TEST(SkeletonMath, CalcMatrizAndAlinX)
{
    const Quat turn = AxisAngle(Vector(0, 0, 1), kSkeletonPi / 2);
    const Matriz unit = Quat(1, 0, 0, 0).mat();
    const Matriz turned = unit.CalcMatriz(turn);
    // Rows 1 and 2 turned, row 0 rebuilt from them.
    ExpectVector(turned.Row(1), Vector(-1, 0, 0));
    ExpectVector(turned.Row(2), Vector(0, 0, 1));
    ExpectVector(turned.Row(0), Vector(0, 1, 0));
    Quat q;
    const Matriz aligned = unit.AlinX(Vector(0, 3, 0), &q);
    ExpectVector(aligned.Row(0), Vector(0, 1, 0));
    ExpectVector(aligned.Row(2), Vector(0, 0, 1));
}
