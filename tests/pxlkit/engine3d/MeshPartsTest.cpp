/*
 * Tests the parts of a skinned mesh: submodels cut out of a level's vertices, levels with their
 * shadow meshes, rigid and elastic pieces, and replacement pieces with their own base meshes and
 * animations. Input is either arrays passed straight to a class or a mesh description turned into
 * bytes, written to the working folder and loaded from there. Matrices then pose the parts, and
 * the tests read back the device buffers, the pose or the submissions a recording device has kept.
 * The three suite names stand for one fixture, which loads the device and holds the skeleton in
 * its rest pose.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "MeshFixture.h"
#include "RecordingDevice3D.h"
#include "pxlkit/engine3d/PieceAnimation.h"

namespace {

using Submodel = MeshTest;
using MeshLevel = MeshTest;
using ReplacementPiece = MeshTest;

// x is the vertex's own number, so a vertex can still be recognised after it has been copied or
// reordered. The normals point along z, and the texture coordinates are the same for all.
std::vector<VerticeConNormal> Numbered(int n) {
    std::vector<VerticeConNormal> v;
    for (int i = 0; i < n; ++i) v.push_back({float(i), 0, 0, 0, 0, 1, 0.5f, 0.25f});
    return v;
}

TEST_F(Submodel, KeepsTheUsedVerticesInTheLevelsOrderWithTheListAndRunsRenumbered) {
    const std::vector<VerticeConNormal> level = Numbered(10);
    // Used are 2, 5 and 9. In level order they become 0, 1 and 2, so the list 5, 2, 9 turns into
    // 1, 0, 2.
    const uint16_t list[] = {5, 2, 9};
    // Vertices 6 and 7 (third run) are not used: that run is not kept.
    const EspecTransformacion runs[] = {{0, 0, 3}, {1, 3, 3}, {2, 6, 2}, {3, 8, 2}};
    CPxl3DSubmodelo s;
    ASSERT_TRUE(s.ConstruyeGeometria(level.data(), 10, list, 3, runs, 4));
    std::vector<float> xs;
    for (const VerticeConNormal& v : Records<VerticeConNormal>(s.BufferVertices())) xs.push_back(v.x);
    EXPECT_EQ(xs, (std::vector<float>{2, 5, 9}));
    EXPECT_EQ(s.Indices(), (std::vector<uint16_t>{1, 0, 2}));
    ASSERT_EQ(s.Especificaciones().size(), 3u);
    // A run is piece, first vertex and count. Of vertices 0 to 2 just 2 is used, of 3 to 5 just 5,
    // and of 8 and 9 just 9, so each kept run shrinks to one vertex. The piece numbers are not
    // renumbered: the last run still names piece 3.
    const uint32_t kept[3][3] = {{0, 0, 1}, {1, 1, 1}, {3, 2, 1}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(s.Especificaciones()[k].pieza, kept[k][0]);
        EXPECT_EQ(s.Especificaciones()[k].primero, kept[k][1]);
        EXPECT_EQ(s.Especificaciones()[k].cuenta, kept[k][2]);
    }
    // Base normals are kept at a length of 100.
    EXPECT_TRUE(Near(s.NormalesBase()[0], C3DPoint(0, 0, 100)));
}

TEST_F(Submodel, RefusesAnIndexOrRunsBeyondTheVertices) {
    const std::vector<VerticeConNormal> level = Numbered(4);
    // Four vertices are numbered 0 to 3, so index 4 is the first one out of range. In the same way
    // a run of 5 reaches one vertex too far.
    const uint16_t bad[] = {0, 1, 4};
    const uint16_t good[] = {0, 1, 3};
    const EspecTransformacion fit[] = {{0, 0, 4}};
    const EspecTransformacion over[] = {{0, 0, 5}};
    CPxl3DSubmodelo s;
    EXPECT_FALSE(s.ConstruyeGeometria(level.data(), 4, bad, 3, fit, 1));
    EXPECT_FALSE(s.ConstruyeGeometria(level.data(), 4, good, 3, over, 1));
    // A refused build leaves no vertex buffer behind, and the same object can still be built
    // afterwards.
    EXPECT_EQ(s.BufferVertices(), 0u);
    EXPECT_TRUE(s.ConstruyeGeometria(level.data(), 4, good, 3, fit, 1));
}

TEST_F(Submodel, RewritesPositionsThroughTheRunsMatrixAndNormalsOnlyWithLighting) {
    const std::vector<VerticeConNormal> level = Numbered(2);
    const uint16_t list[] = {0, 1, 1};
    // One vertex for each matrix: vertex 0 goes through m[0], left as constructed, and vertex 1
    // through m[1].
    const EspecTransformacion runs[] = {{0, 0, 1}, {1, 1, 1}};
    CPxl3DSubmodelo s;
    ASSERT_TRUE(s.ConstruyeGeometria(level.data(), 2, list, 3, runs, 2));
    C3DMatrix m[2];
    m[1].SetRotationXZ(ANGLE(1.5707964f));  // turns x towards z, z towards -x
    // Row 3 holds the translation, here 7 along y.
    m[1](3, 1) = 7;
    // The pass without lighting has to come first: the other one rewrites the normals in the
    // buffer, and they would no longer be the (0, 0, 1) it expects. Both passes give the same
    // positions, since they start from the base vertices and not from the last result.
    for (const bool lighting : {false, true}) {
        s.ModificaSubmodelo(m, lighting);
        const std::vector<VerticeConNormal> out = Records<VerticeConNormal>(s.BufferVertices());
        ASSERT_EQ(out.size(), 2u);
        EXPECT_TRUE(Near(At(out[0]), C3DPoint(0, 0, 0)));
        EXPECT_TRUE(Near(At(out[1]), C3DPoint(0, 7, 1)));  // (1, 0, 0) turned, then moved
        const C3DPoint n0(out[0].nx, out[0].ny, out[0].nz), n1(out[1].nx, out[1].ny, out[1].nz);
        EXPECT_TRUE(Near(n0, lighting ? C3DPoint(0, 0, 100) : C3DPoint(0, 0, 1))) << lighting;
        // The base normal (0, 0, 100) is turned to (-100, 0, 0). The translation does not touch
        // it, and the tolerance is wider because of its length.
        EXPECT_TRUE(Near(n1, lighting ? C3DPoint(-100, 0, 0) : C3DPoint(0, 0, 1), 1e-3f)) << lighting;
        EXPECT_EQ(out[1].u, 0.5f);
        EXPECT_EQ(out[1].v, 0.25f);
    }
}

// ---- levels and pieces ------------------------------------------------------------------

// A mesh of one submodel and two pieces on the pelvis: the first with its
// shadow vertices, the second with none.
world::mesh::MeshFile TwoPieces() {
    world::mesh::MeshFile f;
    f.submodels = {{"a", "a.bmp"}};
    f.rigid = {{0, "pelvis", {{0, 1, 2}}}, {0, "pelvis", {{}}}};
    world::mesh::Level& l = f.levels.emplace_back();
    // The three vertices share out the extremes: x runs from -1 to 4, y from -5 to 2 and z from -7
    // to 6. A box that missed one of them, or mixed up two axes, would differ.
    l.shadow = {{-1, 2, 3, 0, 0}, {4, -5, 6, 0, 0}, {0, 0, -7, 0, 0}};
    l.groups = {{0, 0, 3}};
    l.shadowIndices = {0, 1, 2};
    l.vertices = Numbered(3);
    // Vertices 0 and 1 follow piece 0, and vertex 2 follows piece 1.
    l.runs = {{0, 0, 2}, {1, 2, 1}};
    l.lists = {{0, 1, 2}};
    return f;
}

TEST_F(MeshLevel, APieceWithoutShadowVerticesHasTheWholeFloatRangeAsItsBox) {
    CPxl3DMallaElastica m;
    ASSERT_TRUE(m.Create(Write("dos.msh", world::mesh::Bytes(TwoPieces())).c_str(), true));
    EXPECT_EQ(m.Pieza(0).BBox(), C3DBox(-1, -5, -7, 4, 2, 6));
    // With no vertex to bound it, the piece gets a box that holds every finite point.
    const C3DBox whole = m.Pieza(1).BBox();
    EXPECT_EQ(whole, C3DBox(-FLT_MAX, -FLT_MAX, -FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX));
    EXPECT_EQ(whole.max.x, 3.4028235e38f);
}

TEST_F(MeshLevel, ShadowColoursAreRewrittenOnlyWhenTheClampedTransparencyChanges) {
    CPxl3DMallaElastica m;
    ASSERT_TRUE(m.Create(Write("dos.msh", world::mesh::Bytes(TwoPieces())).c_str(), true));
    CPxl3DNivelDetalle& level = m.Detalle(0);
    const C3DMatrix pieces[2];
    C3DMatrix flat;
    // Scaling z by 0 flattens the shadow.
    flat.SetScaling(1, 1, 0);
    struct Case {
        float transparency;
        uint32_t alpha;
    };
    // The transparency is clamped to 0 to 1, and alpha is 255 * (1 - t) with the fraction cut off:
    // 0.5 gives 127.5, so 127, and 0.25 gives 191.25, so 191. 1.5 counts as 1, and -1 as 0.
    for (const Case c : {Case{0.5f, 127}, Case{1.5f, 0}, Case{-1, 255}, Case{0, 255}, Case{0.25f, 191}}) {
        level.ModificaMallaSombra(device, c.transparency, pieces, flat);
        for (const VerticeSombra& v : Records<VerticeSombra>(level.BufferSombra())) {
            EXPECT_EQ(v.diffuse, c.alpha << 24) << c.transparency;
            EXPECT_EQ(v.specular, 0u);
        }
    }
    // The same value again leaves the colours as they are.
    {
        // Plants a colour the level would not write itself, so a rewrite can be told from no
        // rewrite. The block ends the lock before the level works on the buffer again.
        const CVertexBufferLock lock(device, level.BufferSombra());
        reinterpret_cast<VerticeSombra*>(lock.Data())[0].diffuse = 0x12345678;
    }
    level.ModificaMallaSombra(device, 0.25f, pieces, flat);
    EXPECT_EQ(Records<VerticeSombra>(level.BufferSombra())[0].diffuse, 0x12345678u);
    // A different value rewrites the planted colour too.
    level.ModificaMallaSombra(device, 0.5f, pieces, flat);
    EXPECT_EQ(Records<VerticeSombra>(level.BufferSombra())[0].diffuse, 127u << 24);
}

TEST_F(MeshLevel, ShadowPositionsGoThroughThePieceMatrixThenTheShadowMatrix) {
    CPxl3DMallaElastica m;
    ASSERT_TRUE(m.Create(Write("dos.msh", world::mesh::Bytes(TwoPieces())).c_str(), true));
    C3DMatrix pieces[2];
    pieces[0].SetTranslation(C3DPoint(10, 20, 1));
    C3DMatrix shadow;
    shadow.SetScaling(1, 1, 0);
    // Row 2 says what one unit of height adds to x, y and z.
    shadow(2, 0) = 0.5f;
    shadow(2, 1) = -0.25f;
    shadow(2, 2) = 0.01f;
    shadow(3, 0) = 100;  // only the entries of a shadow matrix count
    m.Detalle(0).ModificaMallaSombra(device, 0, pieces, shadow);
    const std::vector<VerticeSombra> out = Records<VerticeSombra>(m.Detalle(0).BufferSombra());
    // (-1, 2, 3) moved to (9, 22, 4), then x + 0.5 z, y - 0.25 z, 0.01 z.
    EXPECT_TRUE(Near(C3DPoint(out[0].x, out[0].y, out[0].z), C3DPoint(11, 21, 0.04f)));
}

TEST_F(MeshLevel, ACopyDrawsItsOwnShadowBufferOverTheFileLevelsData) {
    CPxl3DMallaElastica templ;
    ASSERT_TRUE(templ.Create(world::mesh::kSampleMesh, true));
    CPxl3DNivelDetalle copy;
    copy.Create(templ.Detalle(0), device);
    // The copy shares the level's vertex buffer but has its own shadow and submodel buffers, so
    // posing one figure leaves another's vertices alone.
    EXPECT_EQ(copy.BufferVertices(), templ.Detalle(0).BufferVertices());
    EXPECT_EQ(copy.NumeroVerticesSombra(), templ.Detalle(0).NumeroVerticesSombra());
    ASSERT_NE(copy.BufferSombra(), 0u);
    EXPECT_NE(copy.BufferSombra(), templ.Detalle(0).BufferSombra());
    EXPECT_NE(copy.Submodelo(0).BufferVertices(), templ.Detalle(0).Submodelo(0).BufferVertices());
    RecordingDevice3D rec(device);
    copy.DibujaSombra(&rec);
    ASSERT_EQ(rec.indexed.size(), 1u);
    EXPECT_EQ(rec.indexed[0].buffer, copy.BufferSombra());
    // The copy keeps the shared data when the file level goes.
    const TVertexBufferHandle shared = copy.BufferVertices();
    templ.Destroy();
    EXPECT_EQ(LiveBuffers(device, {shared}), 1);
    // The last holder of the shared buffer releases it: one is live before this call and none
    // after.
    copy.Destroy();
    EXPECT_EQ(LiveBuffers(device, {shared}), 0);
}

TEST_F(MeshLevel, RigidPiecesFollowTheirBoneAndElasticOnesTheMeanWithTheParent) {
    CPxl3DMallaElastica m;
    ASSERT_TRUE(m.Create(world::mesh::kSampleMesh, true));
    world::SamplePose pose = world::RestPose();
    // The pelvis stays unturned, so the mean below is between a quarter turn and no turn: the
    // cosine entry is (0 + 1) / 2 = 0.5 and the sine entries are half of 1 and -1.
    pose[17].q = Quat(0.70710677f, 0.70710677f, 0, 0);  // left hip a quarter turn about x
    Hold(pose);
    m.Esqueleto(&skeleton);
    C3DMatrix hip, pelvis;
    m.Pieza(5).DaMatriz(hip);     // elastic, bone 17 under the pelvis
    m.Pieza(0).DaMatriz(pelvis);  // rigid, the pelvis
    EXPECT_EQ(pelvis, C3DMatrix().SetTranslation(C3DPoint(0, 0, 100)));
    // Each rotation entry is the mean of the turned bone's and the pelvis's.
    EXPECT_NEAR(hip(0, 0), 1, 1e-6f);
    EXPECT_NEAR(hip(1, 1), 0.5f, 1e-6f);
    EXPECT_NEAR(hip(1, 2), -0.5f, 1e-6f);
    EXPECT_NEAR(hip(2, 1), 0.5f, 1e-6f);
    EXPECT_EQ(C3DPoint(hip(3, 0), hip(3, 1), hip(3, 2)), C3DPoint(-10, 0, 95));
    // Frames are read live.
    SInfo* p = CEsqueleto::Poses(skeleton.GetHueso(0));
    // Writes just the first of the bone's three slots, after the mesh was given the skeleton. The
    // next DaMatriz call already returns the new position.
    p[0].pos = Vector(1, 2, 3);
    m.Pieza(0).DaMatriz(pelvis);
    EXPECT_EQ(pelvis(3, 2), 3);
}

// ---- replacement pieces -------------------------------------------------------------------

TEST_F(ReplacementPiece, WithoutAnimationsThePoseIsTheBaseMeshMovedByThePieceMatrix) {
    // The sample piece without its animations, so that nothing but the matrix can move the
    // vertices.
    world::mesh::PieceFile f = world::mesh::SamplePiece();
    f.animations.clear();
    CPxl3DAnimacionPieza piece;
    piece.Create(Write("sin.anp", world::mesh::Bytes(f)).c_str());
    ASSERT_TRUE(piece.Creada());
    piece.PonMallaBaseActual(1);
    C3DMatrix m[3];
    // The sample piece hangs on bone 2, so m[2] is the matrix that poses it.
    m[2].SetRotationXY(ANGLE(0.5f));
    m[2](3, 2) = 160;
    piece.Modifica(m, 3, false);
    ASSERT_EQ(piece.Pose().size(), 8u);
    for (size_t k = 0; k < 8; ++k) {
        const VerticeConNormal& base = f.meshes[1].vertices[k];
        EXPECT_TRUE(Near(At(piece.Pose()[k]), m[2].Transform(At(base)), 1e-3f)) << k;
        // Without lighting the normals stay those of the base mesh, although the matrix turns the
        // positions.
        EXPECT_EQ(piece.Pose()[k].nx, base.nx);
    }
}

TEST_F(ReplacementPiece, TheCurrentFramesOffsetsMoveTheAnimatedVertices) {
    CPxl3DAnimacionPieza piece;
    piece.Create(world::mesh::kSamplePiece);
    ASSERT_TRUE(piece.Creada());
    EXPECT_EQ(piece.NumeroMallasBase(), 2u);
    EXPECT_STREQ(piece.nombreAnimacionActual(), "boca");
    EXPECT_EQ(piece.NumeroFramesAnimActual(), 4u);
    // Frame 2 of "boca" moves vertex 3 down by 3. Vertex 1 is not among the animation's vertices
    // and keeps its base position.
    piece.PonFrameActual(2);
    // Matrices left as constructed do not move anything, so the pose differs from the base mesh by
    // the offsets alone.
    const C3DMatrix m[3];
    piece.Modifica(m, 3, false);
    const world::mesh::PieceFile f = world::mesh::SamplePiece();
    EXPECT_TRUE(Near(At(piece.Pose()[3]), At(f.meshes[0].vertices[3]) + C3DPoint(0, 0, -3)));
    EXPECT_TRUE(Near(At(piece.Pose()[1]), At(f.meshes[0].vertices[1])));
    // A frame number naming no frame adds nothing.
    piece.PonFrameActual(9);
    piece.Modifica(m, 3, false);
    EXPECT_TRUE(Near(At(piece.Pose()[3]), At(f.meshes[0].vertices[3])));
}

TEST_F(ReplacementPiece, OnlyAPieceOfOneRunWhoseBoneIsAMatrixIsPosedAndDrawn) {
    struct Case {
        std::vector<EspecTransformacion> runs;
        unsigned long mesh;
        bool drawn;
    };
    // To be drawn, a piece needs exactly one run, a bone number below the count of matrices passed
    // in, here 3, and a current mesh among its two. Each refused row breaks one of these rules.
    const Case cases[] = {
        {{{2, 0, 8}}, 0, true},
        {{{2, 0, 4}, {2, 4, 4}}, 0, false},
        {{}, 0, false},
        {{{3, 0, 8}}, 0, false},  // three matrices only
        {{{2, 0, 8}}, 2, false},  // no third base mesh
    };
    for (const Case& c : cases) {
        world::mesh::PieceFile f = world::mesh::SamplePiece();
        f.runs = c.runs;
        CPxl3DAnimacionPieza piece;
        piece.Create(Write("p.anp", world::mesh::Bytes(f)).c_str());
        // The file loads in every row; it is posing and drawing that leave the piece out.
        ASSERT_TRUE(piece.Creada());
        piece.PonMallaBaseActual(c.mesh);
        const C3DMatrix m[3];
        piece.Modifica(m, 3, true);
        RecordingDevice3D rec(device);
        piece.Dibuja(&rec);
        EXPECT_EQ(rec.plain.size(), c.drawn ? 1u : 0u) << c.runs.size() << " " << c.mesh;
        // There is no submission to look at in the rows that draw nothing.
        if (!c.drawn) continue;
        EXPECT_EQ(rec.plain[0].format, 261u);
        EXPECT_EQ(rec.plain[0].vertexCount, 8);
        EXPECT_EQ(rec.plain[0].indexCount, 36);
        // Eight floats per vertex: position, normal and texture coordinates.
        EXPECT_EQ(rec.plain[0].stride, 32);
    }
}

TEST_F(ReplacementPiece, AppendingToAPieceNotCreatedLoadsTheFileAsThePiece) {
    CPxl3DAnimacionPieza piece;
    // Nothing has been created yet, so this call brings in the whole file, base meshes included,
    // and not just its animation.
    piece.AnyadeAnimacion(world::mesh::kSamplePiece);
    ASSERT_TRUE(piece.Creada());
    EXPECT_EQ(piece.NumeroMallasBase(), 2u);
    EXPECT_EQ(piece.NumeroAnimaciones(), 1u);
    EXPECT_STREQ(piece.nombreSubmodelo(), "cabeza");
    // Once created, the file's animations and base meshes are appended.
    piece.AnyadeAnimacion(world::mesh::kSamplePiece);
    piece.AnyadeMallaBase(world::mesh::kSamplePiece);
    EXPECT_EQ(piece.NumeroAnimaciones(), 2u);
    EXPECT_EQ(piece.NumeroMallasBase(), 4u);
    // Meshes 2 and 3 are the appended ones, in file order, so 3 is the file's second mesh.
    piece.PonMallaBaseActual(3);
    EXPECT_STREQ(piece.nombreMallaBaseActual(), "ancha");
}

TEST_F(ReplacementPiece, ThreeAnimationsAppendedToNoneAreCopiesInOrder) {
    world::mesh::PieceFile three = world::mesh::SamplePiece();
    three.animations.clear();
    for (int k = 0; k < 3; ++k) {
        world::mesh::Animation& a = three.animations.emplace_back();
        a.name = "a" + std::to_string(k);
        a.vertices = {uint32_t(k)};
        // Animation k has k + 1 frames, and frame f moves its one vertex by (k, f, 0). Number,
        // length and content thus differ between the three, and a copy in the wrong place would be
        // noticed.
        for (int f = 0; f <= k; ++f) a.frames.push_back({C3DPoint(float(k), float(f), 0)});
    }
    world::mesh::PieceFile none = world::mesh::SamplePiece();
    none.animations.clear();
    CPxl3DAnimacionPieza piece;
    piece.Create(Write("none.anp", world::mesh::Bytes(none)).c_str());
    {
        CPxl3DAnimacionPieza source;
        source.Create(Write("three.anp", world::mesh::Bytes(three)).c_str());
        piece.AnyadeAnimaciones(source);
    }  // the copies outlive their source
    ASSERT_EQ(piece.NumeroAnimaciones(), 3u);
    for (unsigned long k = 0; k < 3; ++k) {
        piece.PonAnimacionActual(k);
        EXPECT_EQ(piece.nombreAnimacionActual(), "a" + std::to_string(k));
        EXPECT_EQ(piece.NumeroFramesAnim(k), k + 1);
        EXPECT_EQ(piece.Anim(k).vertices, std::vector<uint32_t>{uint32_t(k)});
        // The offsets lie frame after frame, so the last one belongs to frame k: for animation 2
        // it is (2, 2, 0).
        EXPECT_EQ(piece.Anim(k).offsets.back(), C3DPoint(float(k), float(k), 0));
    }
}

TEST_F(ReplacementPiece, AppendedShapesThatDoNotFitTheVertexCountAreLeftOut) {
    world::mesh::PieceFile small = world::mesh::SamplePiece();
    // Everything in the file has to shrink with the vertex count: the meshes are cut to 4 vertices
    // and the list to indices below 4.
    small.vertexCount = 4;
    for (world::mesh::BaseMesh& m : small.meshes) m.vertices.resize(4);
    small.indices = {0, 1, 2};
    // Two entries stay, as in the sample's animation, so that the frames still have one offset for
    // each vertex named.
    small.animations[0].vertices = {3, 3};  // fits 4 vertices
    CPxl3DAnimacionPieza piece, other;
    piece.Create(world::mesh::kSamplePiece);
    other.Create(Write("small.anp", world::mesh::Bytes(small)).c_str());
    ASSERT_TRUE(other.Creada());
    piece.AnyadeMallasBase(other);
    // The small meshes have 4 vertices and the piece 8, so neither is taken.
    EXPECT_EQ(piece.NumeroMallasBase(), 2u);
    // For an animation it is the vertex numbers that count, not the size of the piece it comes
    // from.
    other.AnyadeAnimaciones(piece);  // names vertices 2 and 3: fits
    EXPECT_EQ(other.NumeroAnimaciones(), 2u);
    world::mesh::PieceFile far = world::mesh::SamplePiece();
    // Valid in its own piece of 8 vertices, so the file loads, but out of range in the small one.
    far.animations[0].vertices = {7, 6};
    CPxl3DAnimacionPieza wide;
    wide.Create(Write("far.anp", world::mesh::Bytes(far)).c_str());
    other.AnyadeAnimaciones(wide);  // vertex 7 is beyond the 4
    EXPECT_EQ(other.NumeroAnimaciones(), 2u);
}

} // namespace
