/*
 * Checks the model as a whole: its named parts, placement, hooks, texture sets, vertex buffers,
 * alternative textures and the bounce of a sphere. Parts come from item files built in memory, or
 * from the working folder where a texture has to be found beside the file. Most expected values
 * are worked out by hand from the 2 x 2 square. Models own device buffers and texture holds, so
 * they are local to a test and gone before the fixture unloads the device.
 */
#include <gtest/gtest.h>

#include <string>

#include "ModelFixture.h"
#include "platform/FileSystem.h"
#include "pxlkit/engine3d/DeviceBuffers.h"

namespace {

using namespace itemfile;

constexpr float kModelNear = 1e-5f;

// Compares within kModelNear for each axis, for results that went through rotations or divisions.
// Values that stay exact are compared with EXPECT_EQ instead.
void ExpectNear(const C3DPoint& got, const C3DPoint& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, kModelNear) << what;
    EXPECT_NEAR(got.y, want.y, kModelNear) << what;
    EXPECT_NEAR(got.z, want.z, kModelNear) << what;
}

class Models : public Device3DTest {
protected:
    static void AddPart(CPxl3DModel& m, const char* name, const std::string& bytes) {
        MemFile f(bytes);
        // Calling the model with a name finds the part or makes it, so a second call with the same
        // name adds to the same part.
        m(name).Add(f);
    }
    // The part of a file in "modelos" with the texture "piel.bmp" beside it.
    void AddTexturedPart(CPxl3DModel& m, const std::vector<Frame>& frames, int version = 8) {
        plat::CreateDirectory("modelos");
        // The picture must exist before the part is added, since the part has its texture right
        // after Add.
        WritePicture("modelos/piel.bmp", 0xFF0000);
        TempWorkDir::Write("modelos/parte.itm", Bytes(version, {Square()}, {frames}, "piel.bmp"));
        m("parte").Add("modelos\\parte.itm");
    }
    static std::vector<_D3DLVERTEX> Records(CDevice* d, TVertexBufferHandle buffer) {
        // The lock lasts only while the records are copied. If it yields no data the result is
        // empty, so check the size before indexing when the buffer may be missing.
        const CVertexBufferLock lock(d, buffer);
        const auto* v = reinterpret_cast<const _D3DLVERTEX*>(lock.Data());
        return v ? std::vector<_D3DLVERTEX>(v, v + lock.Count()) : std::vector<_D3DLVERTEX>();
    }
};

TEST_F(Models, PartsStayInNameOrderAndUnknownNamesSelectNoPart) {
    CPxl3DModel m;
    // "b" finds the part made for "B", as names are kept in upper case; four calls therefore make
    // three parts.
    for (const char* name : {"B", "a", "C", "b"}) m(name);
    ASSERT_EQ(m.GetNumSubModels(), 3);
    EXPECT_STREQ(m.GetSubModelName(0), "A");
    EXPECT_STREQ(m.GetSubModelName(1), "B");
    EXPECT_STREQ(m.GetSubModelName(2), "C");
    EXPECT_EQ(m.GetSubModelNumber("c"), 2);
    EXPECT_EQ(m.GetSubModelNumber("zz"), -1);
    m.SelectSubModel("zz");
    // An unknown name selects one past the last part, while GetSubModelNumber answers -1 for it.
    // Setters for the selected part then change nothing.
    EXPECT_EQ(m.SelectedSubModelIndex(), 3);
    EXPECT_STREQ(m.SelectedSubModelName(), "");
    CPxl3DTexture loose("suelta");
    m.SetSelectedSubModelTexture(&loose);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m.items[i].texture, nullptr);
}

TEST_F(Models, PlacementScalesThenTurnsThenMoves) {
    CPxl3DModel m;
    AddPart(m, "p", Bytes(8, {Square()}, {{SquareFrame(0, C3DPoint(1, 0.5f, 0.25f))}}));
    m.SetPosition(C3DPoint(1, 2, 3));
    C3DMatrix moved;
    moved.SetTranslation(C3DPoint(1, 2, 3));
    // Exact comparison works because the model is neither turned nor scaled yet.
    EXPECT_EQ(m.WorldMatrix(), moved);

    const struct {
        float a, b, c, sx, sy, sz;
    } cases[] = {{1.5707964f, 0, 0, 2, 1, 1}, {0, 0.5f, 0, 1, 3, 1}, {0.3f, -0.7f, 2.0f, 1, 2, 0.5f}};
    for (const auto& c : cases) {
        m.SetDirection(c.a, c.b, c.c);
        m.SetScaling(c.sx, c.sy, c.sz);
        const C3DPoint hook(1, 0.5f, 0.25f);
        ExpectNear(m.WorldMatrix().Transform(hook), m.PtHook(false), "matrix and hook agree");
        // The expected point is built by hand: scale first, then turn by the third angle, the
        // second and the first, then move. The turns run against the argument order of
        // SetDirection, and swapping any of these steps gives another point in the last case.
        C3DPoint by = C3DPoint(hook.x * c.sx, hook.y * c.sy, hook.z * c.sz);
        by.DoRotateYZ(c.c).DoRotateXZ(c.b).DoRotateXY(c.a);
        ExpectNear(m.PtHook(false), by + C3DPoint(1, 2, 3), "hook placed");
    }
}

TEST_F(Models, InitialPositionMovesTheModelByTheFrameOffset) {
    Frame f = SquareFrame();
    f.offset = C3DPoint(1, 2, 3);
    CPxl3DModel m;
    AddPart(m, "p", Bytes(8, {Square()}, {{f}}));
    m.SetInitialPosition(C3DPoint(10, 0, 0));
    // Elements 9 to 11 of the matrix are the translation. The offset (1, 2, 3) moves all three,
    // but GetPosition reports x and y moved and z still 0.
    EXPECT_EQ(C3DPoint(m.WorldMatrix().m[9], m.WorldMatrix().m[10], m.WorldMatrix().m[11]), C3DPoint(11, 2, 3));
    EXPECT_EQ(m.GetPosition(), C3DPoint(11, 2, 0));
    // SetPosition takes the place as given: the frame offset is gone from the position and from
    // the matrix.
    m.SetPosition(C3DPoint(10, 0, 0));
    EXPECT_EQ(m.GetPosition(), C3DPoint(10, 0, 0));
    EXPECT_EQ(m.WorldMatrix().m[9], 10.0f);
}

TEST_F(Models, HookTravelNeedsAHookAtBothEnds) {
    CPxl3DModel m;
    AddPart(m, "p", Bytes(8, {Square()},
                          {{SquareFrame(0, C3DPoint(0, 0, 1)), SquareFrame(0, C3DPoint(0.5f, 0, 1)), SquareFrame()}}));
    m.SetScaling(2, 2, 2);
    // The hook goes from x = 0 to x = 0.5 between frames 0 and 1, and the scale of 2 makes that 1.
    EXPECT_EQ(m.VHook(0), C3DPoint(1, 0, 0));
    // Frame 2 has no hook. Without that check the travel would lead to its (200, 200, 200);
    // instead it is zero, both forward from frame 1 and back from frame 2.
    EXPECT_EQ(m.VHook(1), C3DPoint(0, 0, 0));
    m.SetFrame(2);
    EXPECT_EQ(m.VHookPrev(), C3DPoint(0, 0, 0));
}

TEST_F(Models, TextureMapsDeriveFromTheFirstSet) {
    const struct {
        float su, sv;
        CPunto a, b;
        float u, v;  // of the pair (0.5, 0.25)
    } cases[] = {{0, 0, {131072, 131072}, {65536, 65536}, 1.0f, 0.5f},
                 {0, 0, {65536, 65536}, {131072, 131072}, 0.25f, 0.125f},
                 {128, 0, {1, 1}, {1, 1}, 1.0f, 0.25f},
                 {0, 64, {3, 1}, {1, 2}, 1.5f, 0.25f}};
    for (const auto& c : cases) {
        Level l = Square();
        // These two floats are the pair of render vertex 1, which is why set[1] is read below.
        l.uv[2] = 0.5f, l.uv[3] = 0.25f;
        CPxl3DModel m;
        AddPart(m, "p", Bytes(8, {l, l}, {{SquareFrame()}}));
        // The result is the index of the new set, and every level of the part gets one, not only
        // the first.
        EXPECT_EQ(m.AddTextureMap(c.su, c.sv, c.a, c.b), 1);
        for (int d = 0; d < 2; ++d) {
            const CLista<TTexCoord>& set = m.items[0].details[d].texMaps[1];
            ASSERT_EQ(set.count, 5);
            EXPECT_FLOAT_EQ(set[1].u, c.u) << c.a.x << "/" << c.b.x;
            EXPECT_FLOAT_EQ(set[1].v, c.v) << c.a.y << "/" << c.b.y;
        }
    }
    CPxl3DModel m;
    AddPart(m, "p", Bytes(8, {Square()}, {{SquareFrame()}}));
    EXPECT_EQ(m.AddTextureMap(0, 0, 2.0f, 1.0f), 1);
    EXPECT_EQ(m.items[0].details[0].texMaps[1][2].u, 2.0f);
    // Derived from set 0 and not from the set added last: u = 1 there gives 1 * 1 / 2 = 0.5, while
    // starting from set 1 would give 1.
    EXPECT_EQ(m.AddTextureMap(0, 0, 1.0f, 2.0f), 2);
    EXPECT_EQ(m.items[0].details[0].texMaps[2][2].u, 0.5f);
}

TEST_F(Models, VertexBufferSeamsTakeTheirSourceColourWithoutAlpha) {
    Frame f = SquareFrame(0.5f);
    f.colours = {0x80112233, 0x80445566, 0x80778899, 0x80AABBCC};
    CPxl3DModel m;
    AddPart(m, "p", Bytes(10, {Square()}, {{f}}));
    m.items[0].AddVertexBuffer(nullptr);
    ASSERT_NE(m.items[0].vertexBuffer, 0u);
    const std::vector<_D3DLVERTEX> r = Records(device, m.items[0].vertexBuffer);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].color, 0x80112233u);
    EXPECT_EQ(r[3].color, 0x80AABBCCu);
    // The seam vertex takes colour and position from vertex 0 but keeps its own texture pair. Its
    // alpha is cleared, so 0x80112233 becomes 0x00112233.
    EXPECT_EQ(r[4].color, 0x00112233u);  // the seam vertex duplicates vertex 0
    EXPECT_EQ(r[4].specular, 0xFF000000u);
    EXPECT_EQ(C3DPoint(r[4].x, r[4].y, r[4].z), C3DPoint(-1, -1, 0.5f));
    EXPECT_EQ(r[4].tu, 0.5f);

    // Without colours every record is white; a set past the last does nothing.
    CPxl3DModel plain;
    AddPart(plain, "p", Bytes(8, {Square()}, {{SquareFrame()}}));
    plain.items[0].AddVertexBuffer(nullptr);
    EXPECT_EQ(Records(device, plain.items[0].vertexBuffer)[4].color, 0xFFFFFFFFu);
    EXPECT_EQ(plain.AddTextureMap(0, 0, 2.0f, 1.0f), 1);
    // Only sets 0 and 1 exist, so the buffer keeps the coordinates of set 0, where u is 1.
    // Choosing set 1 then rewrites them to 2.
    plain.SetTextureMapVertexBuffer(2);
    EXPECT_EQ(Records(device, plain.items[0].vertexBuffer)[1].tu, 1.0f);
    plain.SetTextureMapVertexBuffer(1);
    EXPECT_EQ(Records(device, plain.items[0].vertexBuffer)[1].tu, 2.0f);
}

TEST_F(Models, AlternativeTexturesCycleAndGiveEveryHoldBack) {
    WritePicture("verde.bmp", 0x00FF00);
    WritePicture("azul.bmp", 0x0000FF);
    {
        CPxl3DModel m;
        AddTexturedPart(m, {SquareFrame()});
        CPxl3DModelItem& part = m.items[0];
        ASSERT_NE(part.texture, nullptr);
        m.AddTextureVertexBuffer("piel.bmp", "verde.bmp");  // no buffer yet: nothing
        EXPECT_EQ(part.textureNames.count, 0);
        part.AddVertexBuffer(nullptr);
        m.AddTextureVertexBuffer("piel.bmp", "verde.bmp");
        m.AddTextureVertexBuffer("piel.bmp", "azul.bmp");
        // The first call with a buffer stores the original name and the alternative, the second
        // adds just its alternative: "piel", "verde", "azul".
        ASSERT_EQ(part.textureNames.count, 3);
        // The index wraps round the three names: 5 % 3 = 2 selects "azul.bmp" and 3 % 3 = 0 the
        // original.
        m.SetTextureVertexBuffer(5);
        EXPECT_STREQ(part.textureName, "azul.bmp");
        EXPECT_EQ(part.texture, part.textures[2]);
        m.SetTextureVertexBuffer(3);
        EXPECT_STREQ(part.textureName, "piel.bmp");
        m.SetTextureVertexBuffer(1);
        // A copy holds its own textures and its own buffer.
        const CPxl3DModel copy(m);
        EXPECT_NE(copy.items[0].vertexBuffer, part.vertexBuffer);
        EXPECT_EQ(Records(device, copy.items[0].vertexBuffer)[2].x, 1.0f);
        const TVertexBufferHandle first = part.vertexBuffer, second = copy.items[0].vertexBuffer;
        m.Destroy();
        // Destroying the source frees its buffer alone. The copy keeps its own, and the three
        // textures stay listed through its holds.
        EXPECT_EQ(LiveBuffers(device, {first, second}), 1);
        EXPECT_EQ(pxlTextureList.count, 3);
    }
    // Every hold went back: the list is empty (checked when the test ends).
}

TEST_F(Models, SphereBouncesOffTheFirstPartItMeets) {
    CPxl3DModel m;
    AddPart(m, "a", Bytes(8, {Square()}, {{SquareFrame(0)}}));
    AddPart(m, "b", Bytes(8, {Square()}, {{SquareFrame(0.5f)}}));  // nearer, but second in the list
    const struct {
        const char* what;
        C3DPoint p, v;
        float r, k;
        bool hit;
        C3DPoint vAfter;
        float endZ;  // of p + v after the bounce
    } cases[] = {
        {"straight down", {0.2f, -0.3f, 1}, {0, 0, -1.5f}, 0.1f, 0.5f, true, {0, 0, 0.75f}, 0.4f},
        {"stopping dead", {0.2f, -0.3f, 1}, {0, 0, -1.5f}, 0.1f, 0, true, {0, 0, 0}, 0.1f},
        {"already touching", {0.2f, -0.3f, 0.05f}, {0, 0, -0.01f}, 0.1f, 0.5f, true, {0, 0, 0.005f}, 0.13f},
        {"along the plane", {0.2f, -0.3f, 0.05f}, {1, 0, 0}, 0.1f, 0.5f, false, {1, 0, 0}, 0.05f},
        {"past the plane", {0.2f, -0.3f, -0.3f}, {0, 0, -1}, 0.1f, 0.5f, false, {0, 0, -1}, -1.3f},
        {"beside the part", {3, 0, 1}, {0, 0, -1.5f}, 0.1f, 0.5f, false, {0, 0, -1.5f}, -0.5f},
    };
    for (const auto& c : cases) {
        C3DPoint p = c.p, v = c.v;
        // On a hit both p and v change, and p is set so that p + v is the end of the move. In the
        // first case v is 0.75 and p.z becomes 0.4 - 0.75 = -0.35, so p alone is not the point of
        // contact.
        EXPECT_EQ(m.CheckCrash(p, c.r, v, c.k), c.hit) << c.what;
        ExpectNear(v, c.vAfter, c.what);
        EXPECT_NEAR((p + v).z, c.endZ, kModelNear) << c.what;
    }
    // Placed twice as large five metres away, the same bounce at twice the size.
    m.SetPosition(C3DPoint(5, 0, 0));
    m.SetScaling(2, 2, 2);
    // The first case carried over: x = 5 + 2 * 0.2 = 5.4, and radius, height and speed are
    // doubled. The speed after the bounce and the end height double as well, to 1.5 and 0.8.
    C3DPoint p(5.4f, -0.6f, 2), v(0, 0, -3);
    EXPECT_TRUE(m.CheckCrash(p, 0.2f, v, 0.5f));
    ExpectNear(v, C3DPoint(0, 0, 1.5f), "scaled");
    EXPECT_NEAR((p + v).z, 0.8f, kModelNear);
}

} // namespace
