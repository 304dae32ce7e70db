/*
 * Exercises CPxl3DModelo with small objects built in memory. The o3d structs describe an object,
 * Bytes lays it out as file bytes, and Load writes those under objetos and hands the path to
 * Create, so tests go through the real reader. Results are then read back from locked vertex
 * buffers, from pixels of the presented target or from the bytes that Save wrote. Square gives
 * positions, boxes and bounces that can be worked out by hand; Line gives the wave test a chain
 * where a vertex's index is its ring distance. Pixel checks need Look to open the scene, then
 * EndScene and Present.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "platform/FileSystem.h"
#include "pxlkit/engine3d/DeviceBuffers.h"
#include "pxlkit/engine3d/Object3D.h"

namespace {

// ".o3d" files as the format lays them out.
namespace o3d {

// Indices go through two steps: a triangle names mesh vertices, and each of those names a level
// vertex. In Square's second mesh, triangle index 2 leads to vertices[2], which is level vertex 3.
// uv must hold two floats for every entry of vertices, because the file stores no separate count
// for it.
struct Mesh {
    std::vector<float> uv;           // u, v a mesh vertex
    std::vector<uint16_t> triangles;  // three mesh vertices a triangle
    std::vector<uint16_t> vertices;   // the level vertex of each mesh vertex
};
struct Texture {
    std::string name;
    bool transparent = false;
};
// Needs as many meshes as textures, since Bytes writes no mesh count, and as many vertices in
// every frame as in the first, since one count serves them all. If neighbours is not empty it
// needs one list a vertex, though a list itself may be empty.
struct Object {
    std::vector<Texture> textures;
    std::vector<std::vector<uint16_t>> neighbours;  // empty: the file has none
    std::vector<Mesh> meshes;
    std::vector<std::vector<TVerticeModelo>> frames;
    int frameCount() const { return int(frames.size()); }
};

// Low byte first, and bits above the sixteenth are dropped: 258 becomes 02 01, and -1 becomes FF
// FF.
inline void PutShort(std::string& out, int v) { out += char(v & 0xFF), out += char((v >> 8) & 0xFF); }

inline std::string Bytes(const Object& o) {
    // The length 8 takes in the terminating zero of the seven letters, which puts the next field
    // at offset 8.
    std::string out("Objet3d", 8);
    PutLong(out, 1);
    out += char(o.neighbours.empty() ? 0 : 1);
    PutShort(out, o.frameCount());
    PutShort(out, int(o.textures.size()));
    for (const Texture& t : o.textures) {
        PutShort(out, int(t.name.size()));
        out += t.name;
        PutLong(out, t.transparent ? 1 : 0);
    }
    // The level count; the rest of the function writes that single level.
    PutShort(out, 1);
    PutShort(out, int(o.frames.empty() ? 0 : o.frames[0].size()));
    for (const auto& list : o.neighbours) {
        // The list's length takes one byte, so a vertex can have at most 255 neighbours here.
        out += char(list.size());
        for (uint16_t n : list) PutShort(out, n);
    }
    for (const Mesh& m : o.meshes) {
        PutShort(out, int(m.vertices.size()));
        for (float c : m.uv) PutFloat(out, c);
        // The file counts triangles while the vector holds indices, three to each; a remainder
        // would leave stray indices behind the count.
        PutShort(out, int(m.triangles.size() / 3));
        for (uint16_t t : m.triangles) PutShort(out, t);
        for (uint16_t v : m.vertices) PutShort(out, v);
    }
    for (const auto& frame : o.frames)
        for (const TVerticeModelo& v : frame)
            for (float c : {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z})
                PutFloat(out, c);
    return out;
}

// A 2 m square facing +z at height z, as two triangles of two textures;
// every corner neighbours the two next to it.
inline Object Square(int frames = 1, std::vector<Texture> textures = {{"rojo.bmp", false}, {"azul.bmp", true}}) {
    Object o;
    o.textures = textures;
    o.neighbours = {{1, 3}, {0, 2}, {1, 3}, {2, 0}};
    if (textures.size() >= 1) o.meshes.push_back({{0, 0, 1, 0, 1, 1}, {0, 1, 2}, {0, 1, 2}});
    if (textures.size() >= 2) o.meshes.push_back({{0, 0, 1, 1, 0, 1}, {0, 1, 2}, {0, 2, 3}});
    for (int f = 0; f < frames; ++f) {
        // Each frame lies half a metre higher than the one before, so a frame can be told by its
        // z: frame 2 is at z = 1.
        const float z = 0.5f * float(f);
        o.frames.push_back({{{-1, -1, z}, {0, 0, 1}}, {{1, -1, z}, {0, 0, 1}}, {{1, 1, z}, {0, 0, 1}},
                            {{-1, 1, z}, {0, 0, 1}}});
    }
    return o;
}

} // namespace o3d

// Writes the two pictures that Square names before any object is loaded, and holds the helpers
// that load objects and read their buffers.
class Objects : public Device3DTest {
protected:
    void SetUp() override {
        Device3DTest::SetUp();
        plat::CreateDirectory("objetos");
        WritePicture("objetos/rojo.bmp", 0xFF0000);
        WritePicture("objetos/azul.bmp", 0x0000FF);
    }
    // The file is written under a path with forward slashes, while Create gets the backslashed
    // name as callers pass it; both must lead to the same file.
    bool Load(CPxl3DModelo& obj, const o3d::Object& o, const char* file = "objetos\\cosa.o3d") {
        std::string path(file);
        std::replace(path.begin(), path.end(), '\\', '/');
        TempWorkDir::Write(path, o3d::Bytes(o));
        return obj.Create(file);
    }
    // Copies the vertices out while the lock is held, since the pointer is of no use once the lock
    // ends. A buffer that gives no data yields an empty vector, which a size check then catches.
    static std::vector<TVerticeModelo> Vertices(const TFrameModelo& fr) {
        const CVertexBufferLock lock(fr.device, fr.vertexBuffer);
        const auto* v = reinterpret_cast<const TVerticeModelo*>(lock.Data());
        return v ? std::vector<TVerticeModelo>(v, v + lock.Count()) : std::vector<TVerticeModelo>();
    }
    // Reads the frame that obj.frame selects, in the first state of the first level.
    static std::vector<C3DPoint> Positions(CPxl3DModelo& obj) {
        std::vector<C3DPoint> out;
        for (const TVerticeModelo& v : Vertices(obj.levels[0].states[0].frames[obj.frame])) out.push_back(v.position);
        return out;
    }
    // The camera 4 m before the plane x = 0, looking along +x.
    void Look(const C3DPoint& eye = C3DPoint(-4, 0, 0)) {
        ASSERT_TRUE(device->BeginScene());
        device->SetCamera(&eye, ANGLE(), ANGLE(), ANGLE(), 1.0f);
    }
};

TEST_F(Objects, SavedObjectsReadBackAsWritten) {
    o3d::Object o = o3d::Square(3, {{"rojo.bmp", false}, {"", true}});
    // One normal unlike the rest, with values a float holds exactly, so that a mixed-up frame,
    // vertex or component would show in the exact comparison below.
    o.frames[2][1].normal = C3DPoint(0.5f, 0.25f, 0.125f);
    CPxl3DModelo obj;
    ASSERT_TRUE(Load(obj, o));
    EXPECT_EQ(obj.Name(), CStr<128>("OBJETOS\\COSA.O3D"));
    EXPECT_EQ(obj.NDetalles(), 1);
    EXPECT_EQ(obj.NFrames(), 3);
    EXPECT_NE(obj.textures[0].texture, nullptr);
    EXPECT_EQ(obj.textures[1].texture, nullptr);  // no name: no texture and no hold
    EXPECT_EQ(pxlTextureList.count, 1);
    obj.Save("objetos\\copia.o3d");

    CPxl3DModelo back;
    ASSERT_TRUE(back.Create("objetos\\copia.o3d"));
    ASSERT_EQ(back.textures.count, 2);
    EXPECT_STREQ(back.textures[0].name, "rojo.bmp");
    EXPECT_FALSE(back.textures[0].transparent);
    EXPECT_STREQ(back.textures[1].name, "");
    EXPECT_TRUE(back.textures[1].transparent);
    const TNivelModelo& level = back.levels[0];
    ASSERT_EQ(level.neighbours.count, 4);
    EXPECT_EQ(level.neighbours[3].indices[1], 0);
    ASSERT_EQ(level.meshes.count, 2);
    EXPECT_EQ(level.meshes[1].vertexIndex[2], 3);
    EXPECT_EQ(level.meshes[1].uv[1].u, 1.0f);
    // Counts indices, not triangles: one triangle gives 3.
    EXPECT_EQ(level.meshes[0].triangles.count, 3);
    ASSERT_EQ(level.states[0].frames.count, 3);
    const std::vector<TVerticeModelo> last = Vertices(level.states[0].frames[2]);
    ASSERT_EQ(last.size(), 4u);
    EXPECT_EQ(last[1].normal, C3DPoint(0.5f, 0.25f, 0.125f));
    EXPECT_EQ(last[2].position, C3DPoint(1, 1, 1));
    // The box belongs to the single frame, not to the whole object: frame 2 is flat at z = 1, so
    // min and max z are equal.
    EXPECT_EQ(level.states[0].frames[2].box, C3DBox(-1, -1, 1, 1, 1, 1));
    // Comparing all bytes also covers the fields that the checks above leave out.
    EXPECT_EQ(TempWorkDir::Read("objetos/copia.o3d"), o3d::Bytes(o));
}

TEST_F(Objects, BadFilesAnswerFalseAndLeaveTheObjectEmpty) {
    const std::string good = o3d::Bytes(o3d::Square());
    // Overwrites bytes in place, so the file keeps its length and only the named field is wrong.
    auto with = [&](size_t at, std::initializer_list<uint8_t> bytes) {
        std::string b = good;
        for (uint8_t v : bytes) b[at++] = char(v);
        return b;
    };
    // Offsets: 13 frames, 15 textures, 17 the first name's length, then the level count and the level.
    const size_t levelAt = 17 + 2 + 8 + 4 + 2 + 8 + 4 + 2;
    // The name of 128 bytes would itself still fit in the 245 bytes of the good file, so its
    // length has to be refused for its own sake. Neighbour 4 is the first index past the four
    // vertices. The wrong magic differs only in the case of its last letter. The level count
    // becomes 0x7FFF, or 32767.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a wrong magic", with(0, {'O', 'b', 'j', 'e', 't', '3', 'D'})},
        {"a negative frame count", with(13, {0xFF, 0xFF})},
        {"a name of 128 bytes", with(17, {128, 0})},
        {"a neighbour past the vertices", with(levelAt + 2 + 1, {4, 0})},
        {"a negative vertex count", with(levelAt, {0xFF, 0xFF})},
        {"frames without vertices", with(levelAt, {0, 0})},
        {"a cut file", good.substr(0, good.size() - 1)},
        {"a level count beyond the file", with(levelAt - 2, {0xFF, 0x7F})},
    };
    for (const auto& c : cases) {
        CPxl3DModelo obj;
        // The object is filled first; an empty one could not show that a failed Create drops what
        // was there before.
        ASSERT_TRUE(Load(obj, o3d::Square()));
        TempWorkDir::Write("objetos/roto.o3d", c.bytes);
        EXPECT_FALSE(obj.Create("objetos\\roto.o3d")) << c.what;
        // For a wrong magic only the false answer is checked, not what the object holds
        // afterwards.
        if (std::string(c.what) != "a wrong magic") {
            EXPECT_EQ(obj.NDetalles(), 0) << c.what;
            EXPECT_EQ(obj.textures.count, 0) << c.what;
        }
    }
    CPxl3DModelo obj;
    // A missing file is told apart from a bad one: Create throws instead of answering false.
    try {
        obj.Create("objetos\\nada.o3d");
        ADD_FAILURE() << "a missing file";
    } catch (const CPxlException& e) {
        EXPECT_EQ(e.code, -65535);
    }
    // Meshes of faces past their vertices.
    o3d::Object bad = o3d::Square();
    // Index 3 is one past the mesh's own three vertices, though level vertex 3 exists; the limit
    // is the mesh's count.
    bad.meshes[0].triangles[2] = 3;
    EXPECT_FALSE(Load(obj, bad));
    bad = o3d::Square();
    // Here the mesh vertex itself points past the level's vertices 0 to 3.
    bad.meshes[1].vertices[2] = 4;
    EXPECT_FALSE(Load(obj, bad));
}

TEST_F(Objects, PlacementAndTheTurnedBox) {
    CPxl3DModelo obj;
    ASSERT_TRUE(Load(obj, o3d::Square()));
    obj.SetPosition(C3DPoint(1, 2, 3));
    C3DMatrix moved;
    moved.SetTranslation(C3DPoint(1, 2, 3));
    EXPECT_EQ(obj.WorldMatrix(), moved);
    // Turned an eighth of a turn, the two corners meet on x = 1: narrower than the turned square.
    obj.SetDirection(0.7853982f, 0, 0);
    // Only the box's min and max corners are turned. (-1, -1) and (1, 1) end at x = 0 and y =
    // -1.414 and 1.414, and the position (1, 2) then moves them to x = 1 and y = 0.586 and 3.414.
    const C3DBox box = obj.GetActualBoundBox();
    EXPECT_NEAR(box.min.x, 1, 1e-5f);
    EXPECT_NEAR(box.max.x, 1, 1e-5f);
    EXPECT_NEAR(box.min.y, 2 - std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(box.max.y, 2 + std::sqrt(2.0f), 1e-5f);
    C3DMatrix half;
    half.SetRotationXZ(1.0f);
    // A matrix replaces the direction given as angles before; the position set above stays in
    // force.
    obj.SetDirection(half);
    obj.SetScaling(2, 2, 2);
    const C3DPoint p(1, 0, 0);
    // Translation comes last: the point is scaled to (2, 0, 0), turned, then moved. Were the scale
    // applied after the move, the position would be doubled too.
    C3DPoint want = C3DPoint(2, 0, 0).DoRotateXZ(1.0f) + C3DPoint(1, 2, 3);
    const C3DPoint got = obj.WorldMatrix().Transform(p);
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST_F(Objects, DrawingShowsEachTextureWhereItsTrianglesFall) {
    // The square stood up in the plane x = 0, facing the camera.
    o3d::Object o = o3d::Square();
    // The old x becomes y and the old y becomes z, so the first triangle covers the half where y >
    // z and the second the half where z > y.
    for (TVerticeModelo& v : o.frames[0]) v.position = C3DPoint(0, v.position.x, v.position.y);
    CPxl3DModelo obj;
    ASSERT_TRUE(Load(obj, o));
    Look();
    obj.Draw();
    ASSERT_TRUE(device->EndScene());
    ASSERT_TRUE(device->Present());
    // y = +-1 and z = +-1 project 160 pixels either side of (320, 240).
    EXPECT_EQ(target.PixelAt(400, 330), 0xF800u);  // first triangle, red
    // This texture is marked transparent, yet its blue must arrive at full strength.
    EXPECT_EQ(target.PixelAt(240, 150), 0x001Fu);  // second triangle, blue
    // Left of the square's edge at 160; the next check is above its edge at 80.
    EXPECT_EQ(target.PixelAt(100, 240), 0u);
    EXPECT_EQ(target.PixelAt(320, 60), 0u);

    // No textures: no meshes, nothing drawn.
    CPxl3DModelo bare;
    ASSERT_TRUE(Load(bare, o3d::Square(1, {}), "objetos\\bare.o3d"));
    EXPECT_EQ(bare.levels[0].meshes.count, 0);
    const CRectangulo all(0, 0, 640, 480);
    // Wipes the first drawing, whose red and blue would otherwise still be in the back buffer and
    // hide whether bare drew anything.
    device->FillSurfaceRect(device->GetBackBuffer(), &all, 0);
    Look();
    bare.Draw();
    ASSERT_TRUE(device->EndScene());
    ASSERT_TRUE(device->Present());
    EXPECT_EQ(target.PixelAt(400, 330), 0u);
    EXPECT_EQ(target.PixelAt(240, 150), 0u);
}

TEST_F(Objects, ShadowBuffersFollowTheColourAndTheLight) {
    // The square lies on the ground, seen from a metre above it.
    CPxl3DModelo obj;
    ASSERT_TRUE(Load(obj, o3d::Square()));
    Look(C3DPoint(-4, 0, 1));
    // The shear is the sideways way from a to b over the drop in height: from (0, 0, 2) to (1, 2,
    // 0) it is 1/2 and 2/2. With both points at one height the drop is 0 and there is nothing to
    // divide by, so the shear must be 0.
    const struct {
        C3DPoint a, b;
        float shearX, shearY;
    } lights[] = {{{0, 0, 2}, {5, 5, 2}, 0, 0}, {{0, 0, 2}, {1, 2, 0}, 0.5f, 1}};
    for (const auto& l : lights) {
        obj.CalculaSombraModelo(l.a, l.b);
        obj.DrawShadow(0x80);
        C3DMatrix world;
        // Read after DrawShadow, which leaves its world matrix set on the device. m[8] squashes
        // heights to a thousandth, so the shadow is almost flat.
        device->GetTransformation(&world, 1);
        EXPECT_EQ(world.m[6], l.shearX);
        EXPECT_EQ(world.m[7], l.shearY);
        EXPECT_EQ(world.m[8], 0.001f);
    }
    // The lock ends with each call, so the buffer is free again when DrawShadow refills it. If
    // locking fails the 0 returned matches neither expected colour.
    auto diffuse = [&] {
        const CVertexBufferLock lock(device, obj.shadowBuffers[0]);
        return lock.Data() ? reinterpret_cast<const _D3DLVERTEX*>(lock.Data())[1].color : 0u;
    };
    EXPECT_EQ(diffuse(), 0x80000000u);
    // Only the low byte counts, as the alpha of a black shadow: 0x1240 gives 0x40. The change of
    // shade must also reach a buffer that was already filled.
    obj.DrawShadow(0x1240);
    EXPECT_EQ(diffuse(), 0x40000000u);
    EXPECT_TRUE(device->GetTransparency() == false);
    EXPECT_FALSE(device->GetTranslucency());
    ASSERT_TRUE(device->EndScene());
}

// A line of vertices 0 - 1 - ... - 10 along x, each joined to the next.
o3d::Object Line() {
    o3d::Object o;
    o.textures = {{"", false}};
    o.meshes.push_back({{0, 0, 1, 0, 1, 1}, {0, 1, 2}, {0, 1, 2}});
    o.frames.resize(1);
    for (int i = 0; i <= 10; ++i) {
        o.frames[0].push_back({{float(i), 0, 0}, {0, 0, 1}});
        std::vector<uint16_t> list;
        if (i > 0) list.push_back(uint16_t(i - 1));
        if (i < 10) list.push_back(uint16_t(i + 1));
        o.neighbours.push_back(list);
    }
    return o;
}

TEST_F(Objects, WaveRingsFadeWithDistanceAndDoNotAddUp) {
    CPxl3DModelo obj;
    ASSERT_TRUE(Load(obj, Line()));
    std::vector<float> wave(40);
    // A rising ramp makes every sample different, so a ring that read the wrong moment would give
    // a wrong height.
    for (size_t i = 0; i < wave.size(); ++i) wave[i] = 0.01f * float(i + 1);
    const int t = 27;
    // A direction of 0.7 along the normal meets the curve at 1.1.
    obj.AplicarFuncionOnda(0, wave.data(), t, 40, C3DPoint(0, 0, 0.7f));
    const std::vector<C3DPoint> once = Positions(obj);
    // Ring k reads the wave 3k steps earlier and divides it by 1 + 0.4k. Vertex 0 rises 1.1 x 0.28
    // = 0.308; vertex 8 reads wave[3] = 0.04 and rises 1.1 x 0.04 / 4.2, about 0.0105.
    EXPECT_NEAR(once[0].z, 1.1f * wave[t], 1e-6f);
    EXPECT_NEAR(once[1].z, 1.1f * wave[t - 3] / 1.4f, 1e-6f);
    EXPECT_NEAR(once[8].z, 1.1f * wave[t - 24] / 4.2f, 1e-6f);
    EXPECT_EQ(once[9].z, 0.0f);  // queued by the last ring, never given a value
    EXPECT_TRUE(obj.deformed);
    // The same call again must give the same positions, which holds only if offsets start from the
    // vertices at rest and not from the moved ones.
    obj.AplicarFuncionOnda(0, wave.data(), t, 40, C3DPoint(0, 0, 0.7f));
    EXPECT_EQ(Positions(obj), once);

    // The strength curve: 0.7 at 0.2, 1.1 at 0.7, 0 across the normal; with
    // time below 0 nothing moves.
    const struct {
        C3DPoint direction;
        int time;
        float struck;
    } cases[] = {{{0, 0, 0.2f}, 0, 0.7f}, {{0, 0, -0.7f}, 0, -1.1f}, {{1, 0, 0}, 0, 0}, {{0, 0, 1}, -1, 0}};
    const float flat[1] = {1.0f};
    for (const auto& c : cases) {
        obj.AplicarFuncionOnda(0, const_cast<float*>(flat), c.time, 1, c.direction);
        EXPECT_NEAR(Positions(obj)[0].z, c.struck, 1e-6f) << c.direction.x << "," << c.direction.z;
        // At time 0 the wave has not reached the first ring. The previous wave had lifted this
        // vertex, so the zero also shows that each call clears the last one.
        EXPECT_EQ(Positions(obj)[1].z, 0.0f);
    }
    // The last case left the line flat, so a wave is applied again to give the restoring something
    // to undo.
    obj.AplicarFuncionOnda(0, wave.data(), t, 40, C3DPoint(0, 0, 0.7f));
    obj.RestaurarVertices();
    EXPECT_FALSE(obj.deformed);
    for (const C3DPoint& p : Positions(obj)) EXPECT_EQ(p.z, 0.0f);
}

TEST_F(Objects, SpheresBounceOffTheMesh) {
    CPxl3DModelo obj;
    ASSERT_TRUE(Load(obj, o3d::Square()));
    // The sphere strikes when its step brings it within its radius: from z = -0.5 with 0.4 it
    // would reach -0.1, nearer than 0.2. It is set back to -0.2 and its speed reversed and halved
    // by the 0.5 passed in. The scaled case is the same one in the object's own space: -1 / 2, 0.8
    // / 2 and 0.4 / 2, with results doubled again.
    const struct {
        const char* what;
        float sx, sy, sz;
        C3DPoint p, v;
        float r;
        int flags, result;
        C3DPoint pAfter, vAfter;
    } cases[] = {
        {"head-on from below", 1, 1, 1, {0.5f, -0.5f, -0.5f}, {0, 0, 0.4f}, 0.2f, 0, 1, {0.5f, -0.5f, -0.2f}, {0, 0, -0.2f}},
        {"from above, positive side asked", 1, 1, 1, {0.5f, -0.5f, 0.5f}, {0, 0, -0.4f}, 0.2f, 1, 2, {0.5f, -0.5f, 0.2f}, {0, 0, 0.2f}},
        {"from above, negative side asked", 1, 1, 1, {0.5f, -0.5f, 0.5f}, {0, 0, -0.4f}, 0.2f, 0, 0, {0.5f, -0.5f, 0.5f}, {0, 0, -0.4f}},
        {"along the plane", 1, 1, 1, {0.5f, -0.5f, 0}, {0.4f, 0, 0}, 0.2f, 2, 0, {0.5f, -0.5f, 0}, {0.4f, 0, 0}},
        {"scaled: radius over the smallest scale", 2, 4, 2, {1, -2, -1}, {0, 0, 0.8f}, 0.4f, 0, 1, {1, -2, -0.4f}, {0, 0, -0.4f}},
    };
    for (const auto& c : cases) {
        obj.SetScaling(c.sx, c.sy, c.sz);
        // CheckCrash changes both in place, and on a miss must leave them as they came.
        C3DPoint p = c.p, v = c.v;
        float distance = -1;
        int vertex = -1;
        EXPECT_EQ(obj.CheckCrash(p, c.r, v, 0.5f, distance, vertex, c.flags), c.result) << c.what;
        EXPECT_NEAR(p.z, c.pAfter.z, 1e-5f) << c.what;
        EXPECT_NEAR(p.x, c.pAfter.x, 1e-5f) << c.what;
        EXPECT_NEAR(v.z, c.vAfter.z, 1e-5f) << c.what;
        EXPECT_NEAR(v.x, c.vAfter.x, 1e-5f) << c.what;
    }
}

TEST_F(Objects, TheStruckVertexIsTheNearestCornerThatCanStartAWave) {
    // All these points lie over the triangle of corners 0, 1 and 2, so corner 3 is not a
    // candidate. Without corner 0, corner 2 is taken before 1, although 1 is nearer (1.90 against
    // 2.72): the fallback does not go by distance. With no list at any of the three the answer is
    // still a corner, 1, and a tie between 0 and 1 goes to 0.
    const struct {
        float x, y;                 // where the sphere comes up
        std::set<int> withoutLists;  // corners with empty neighbour lists
        int vertex;
    } cases[] = {{-0.9f, -0.95f, {}, 0},     {-0.9f, -0.95f, {0}, 2}, {-0.9f, -0.95f, {0, 2}, 1},
                 {-0.9f, -0.95f, {0, 1, 2}, 1}, {0.9f, -0.95f, {}, 1},   {0.9f, -0.95f, {1}, 2},
                 {0.9f, -0.95f, {1, 2}, 0},  {0, -0.95f, {}, 0},       {0.95f, 0.9f, {2}, 1}};
    for (const auto& c : cases) {
        o3d::Object o = o3d::Square();
        // The corner keeps its place with a list of length 0, so the file still has one list a
        // vertex.
        for (int k : c.withoutLists) o.neighbours[size_t(k)].clear();
        CPxl3DModelo obj;
        ASSERT_TRUE(Load(obj, o));
        C3DPoint p(c.x, c.y, -0.5f), v(0, 0, 0.4f);
        float distance;
        int vertex = -1;
        ASSERT_EQ(obj.CheckCrash(p, 0.2f, v, 0.5f, distance, vertex, 0), 1) << c.x << "," << c.y;
        EXPECT_EQ(vertex, c.vertex) << c.x << "," << c.y << " without " << c.withoutLists.size();
    }
}

TEST_F(Objects, CopiesHoldTheirOwnTexturesAndBuffers) {
    CPxl3DModelo obj;
    ASSERT_TRUE(Load(obj, o3d::Square(2)));
    std::vector<TVertexBufferHandle> handles;
    {
        const CPxl3DModelo copy(obj);
        const TVertexBufferHandle mine = obj.levels[0].states[0].frames[1].vertexBuffer;
        const TVertexBufferHandle its = copy.levels[0].states[0].frames[1].vertexBuffer;
        EXPECT_NE(mine, its);
        EXPECT_EQ(Vertices(copy.levels[0].states[0].frames[1])[2].position, C3DPoint(1, 1, 0.5f));
        // The handle is kept past the copy's life, to ask the device whether its buffer went with
        // it.
        handles = {its};
    }
    EXPECT_EQ(LiveBuffers(device, handles), 0);
    // The copy released only its own holds; the original still keeps both textures loaded.
    EXPECT_EQ(pxlTextureList.count, 2);
    // Set again with a texture that only it holds, the texture stays.
    CPxl3DTexture& red = *obj.textures[0].texture;
    // The object's hold may be the last one on red, so the new hold must be taken before the old
    // ones are released. Both slots then share red, and the blue texture, held by no one, leaves
    // the list.
    obj.SetTexture(red);
    EXPECT_EQ(obj.textures[1].texture, &red);
    EXPECT_EQ(pxlTextureList.count, 1);
    EXPECT_STREQ(obj.textures[1].name, static_cast<const char*>(red.Name()));
    EXPECT_TRUE(red.Created());
    obj.Destroy();
    // The second call finds nothing left and must not release anything twice.
    obj.Destroy();
}

} // namespace
