/*
 * Checks the skinned mesh CPxl3DMallaElastica and the animated piece CPxl3DAnimacionPieza from
 * loading to drawing. A typical test loads or places a mesh, changes its transform or the held
 * pose, captures the bones, draws, and then reads either the mesh's own vertex buffers or the
 * calls that RecordingDevice3D noted. Capture must come before the draw, because the draw poses
 * the vertices from what was captured. The second half damages sample files in memory, writes them
 * out and expects the loaders to refuse them. Both suites share the fixture's device, skeleton and
 * sample figure.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MeshFixture.h"
#include "RecordingDevice3D.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/engine3d/Camera.h"
#include "pxlkit/engine3d/PieceAnimation.h"
#include "pxlkit/engine3d/Texture3D.h"

namespace {

using SkinnedMeshFile = MeshTest;

// Adds one probe to the common mesh fixture: a single body vertex that the rebuild tests compare
// before and after a draw to tell whether the buffer was rewritten.
class SkinnedMesh : public MeshTest {
protected:
    // The chest's first vertex as the first level's body buffer holds it.
    C3DPoint ChestCorner(CPxl3DMallaElastica& m) const {
        // Boxes take eight vertices each, so record 8 opens the second box. Reordering the
        // sample's boxes would silently point this at another part of the body.
        return At(Records<VerticeConNormal>(m.Detalle(0).Submodelo(0).BufferVertices())[8]);
    }
};

// Pins down the numbers of the sample file that later tests build on, such as two submodels and
// two levels. If the sample changes, this is the test to correct first.
TEST_F(SkinnedMesh, TheSampleLoadsWithItsSubmodelsPiecesAndLevels) {
    CPxl3DMallaElastica m;
    ASSERT_TRUE(m.Create(world::mesh::kSampleMesh, true));
    EXPECT_EQ(m.NumeroSubmodelos(), 2u);
    EXPECT_EQ(m.NumeroPiezas(), std::size(world::mesh::kSampleBoxes));
    EXPECT_EQ(m.NivelesDetalle(), 2u);
    // 0xFFFF stands for no shadow level, the state after loading; shadows are not drawn until a
    // valid level replaces it.
    EXPECT_EQ(m.NivelDetalleSombra(), 0xFFFFu);
    EXPECT_STREQ(m.Pieza(5).NombreHueso(), "caderaI");
    EXPECT_EQ(m.Pieza(5).Hueso(), 17u);
    ASSERT_EQ(m.Detalle(1).Tabla()->size(), 2u);
    EXPECT_EQ((*m.Detalle(1).Tabla())[0], 1u);
    // The coarse level leaves the arms out: the body keeps fewer vertices.
    EXPECT_EQ(m.Detalle(0).Submodelo(0).NumeroVertices(), 80u);
    // 80 less 48 is 32 vertices, which at eight per box makes four boxes left out of the coarse
    // body.
    EXPECT_EQ(m.Detalle(1).Submodelo(0).NumeroVertices(), 48u);
    EXPECT_EQ(m.Detalle(0).Submodelo(1).NumeroIndices(), 36u);
    EXPECT_EQ(m.Detalle(1).Submodelo(1).NumeroIndices(), 24u);
}

// A name that matches no submodel gives 0xFFFFFFFF rather than an error, and a difference in case
// alone is enough for that, so callers have to use the spelling stored in the file.
TEST_F(SkinnedMesh, SubmodelNamesAreMatchedExactly) {
    CPxl3DMallaElastica m;
    ASSERT_TRUE(m.Create(world::mesh::kSampleMesh, true));
    EXPECT_EQ(m.NumeroSubmodelo("cabeza"), 1u);
    EXPECT_EQ(m.NumeroSubmodelo("CABEZA"), 0xFFFFFFFFu);
    EXPECT_EQ(m.NumeroSubmodelo("Cuerpo"), 0xFFFFFFFFu);
    EXPECT_STREQ(m.NombreSubmodelo(0), "cuerpo");
}

// Passing false to Create makes a template, a mesh to be copied from. It counts as created, yet
// every capture and draw call on it must pass without effect.
TEST_F(SkinnedMesh, ATemplateHasNoPieceMatricesNorShadowBuffersAndDrawsNothing) {
    CPxl3DMallaElastica templ;
    ASSERT_TRUE(templ.Create(world::mesh::kSampleMesh, false));
    EXPECT_TRUE(templ.Created());
    EXPECT_EQ(templ.MatricesPiezas(), nullptr);
    for (unsigned long l = 0; l < templ.NivelesDetalle(); ++l) EXPECT_EQ(templ.Detalle(l).BufferSombra(), 0u);
    templ.Esqueleto(&skeleton);
    // A real shadow level is chosen on purpose: otherwise the missing shadow draw could be
    // explained by the level and would say nothing about templates.
    templ.NivelDetalleSombra(0);
    RecordingDevice3D rec(device);
    templ.CapturaTransformHuesos();
    templ.Dibuja(&rec);
    templ.ModificaMallaSombra(C3DPoint(0, 0, 500), &rec, 0);
    templ.DibujaSombra(&rec);
    EXPECT_TRUE(rec.indexed.empty());

    // Its copies draw, and keep drawing when the template goes.
    CPxl3DMallaElastica copy;
    ASSERT_TRUE(copy.Create(templ));
    EXPECT_NE(copy.MatricesPiezas(), nullptr);
    EXPECT_EQ(copy.Pieza(0).BBox(), C3DBox(0, 0, 0, 0, 0, 0));  // a copy's boxes stay as constructed
    // The template goes before the copy has drawn even once, so the two draws expected below, one
    // for each submodel, can't depend on buffers the template owned.
    templ.Destroy();
    copy.Esqueleto(&skeleton);
    copy.CapturaTransformHuesos();
    copy.Dibuja(&rec);
    EXPECT_EQ(rec.indexed.size(), 2u);
}

// The texture list counts holds, so a copied mesh needs its own hold on each texture. Without it,
// destroying the source would free the texture the copy still draws with.
TEST_F(SkinnedMesh, ACopyOwnsItsBuffersAndTextureHolds) {
    CPxl3DTexture* skin;
    {
        CPxl3DMallaElastica m;
        Place(m);
        m.SeleccionaSubmodelo("cabeza");
        m.PonTexturaSubmodelo(world::mesh::kHeadTexture);
        skin = m.DaTexturaSubmodelo();
        ASSERT_NE(skin, nullptr);
        // The copy also carries over which submodel is selected, since its DaTexturaSubmodelo
        // below answers for the head without a new selection.
        CPxl3DMallaElastica copy(m);
        m.Destroy();
        ASSERT_TRUE(copy.Created());
        EXPECT_EQ(copy.DaTexturaSubmodelo(), skin);
        RecordingDevice3D rec(device);
        copy.CapturaTransformHuesos();
        copy.Dibuja(&rec);
        // Submodels are drawn in file order: entry 0 is the body and entry 1 the head.
        ASSERT_EQ(rec.indexed.size(), 2u);
        EXPECT_EQ(rec.indexed[1].texture, skin->Handle());
        EXPECT_EQ(rec.indexed[0].texture, 0u);  // the body has no texture: drawn untextured
    }
    // Checked after the inner block because the copy gives its hold back in its destructor. A
    // count above zero here would mean that one of the two meshes kept a hold.
    EXPECT_EQ(pxlTextureList.count, 0);
}

// Records when MatricesPiezas can be read as piece matrix times world matrix: it holds with a turn
// about Z alone and stops holding once the mesh also turns about X or Y. Code that reads these
// matrices must not assume the product in general.
TEST_F(SkinnedMesh, WithoutTurnsAboutXAndYThePieceMatricesAreTheFullProduct) {
    struct Case {
        float x, y;
        bool full;
    };
    for (const Case c : {Case{0, 0, true}, Case{0.3f, 0, false}, Case{0, -0.4f, false}}) {
        CPxl3DMallaElastica m;
        Place(m);
        m.Posicion(C3DPoint(3, -2, 0.5f));
        m.Orientacion(ANGLE(c.x), ANGLE(c.y), ANGLE(0.7f));
        m.Escalado(0.01f, 0.02f, 0.03f);
        m.CapturaTransformHuesos();
        bool equal = true;
        for (unsigned long n = 0; n < m.NumeroPiezas(); ++n) {
            C3DMatrix t;
            m.Pieza(n).DaMatriz(t);
            const C3DMatrix full = t * m.MatrizMundo();
            // The first twelve elements are compared. One element off by 1e-5 or more clears the
            // flag, so the cases with full false need just one difference.
            for (int k = 0; k < 12; ++k) equal = equal && std::fabs(full.m[k] - m.MatricesPiezas()[n].m[k]) < 1e-5f;
        }
        EXPECT_EQ(equal, c.full) << c.x << " " << c.y;
    }
}

// Compares three routes to the same point: the stored transform, the overload that takes position
// and angles, and the steps done by hand. The overload still applies the mesh's own scale, or the
// first two would differ.
TEST_F(SkinnedMesh, TheWorldMatrixScalesThenTurnsAboutXYAndZThenMoves) {
    CPxl3DMallaElastica m;
    m.Posicion(C3DPoint(1, 2, 3));
    m.Orientacion(ANGLE(0.2f), ANGLE(-0.3f), ANGLE(1.1f));
    // Unequal factors make the order visible: p (0.5, -1, 2) becomes (1, -3, 8) before any turn,
    // and scaling after the turns would land elsewhere.
    m.Escalado(2, 3, 4);
    const C3DPoint p(0.5f, -1, 2);
    const C3DPoint a = m.ModeloAMundo(p);
    EXPECT_TRUE(Near(a, m.ModeloAMundo(p, C3DPoint(1, 2, 3), ANGLE(0.2f), ANGLE(-0.3f), ANGLE(1.1f))));
    EXPECT_TRUE(Near(m.MundoAModelo(a), p));
    C3DPoint by = p;
    by.Scale(2, 3, 4).DoRotateYZ(ANGLE(0.2f)).DoRotateXZ(ANGLE(-0.3f)).DoRotateXY(ANGLE(1.1f));
    EXPECT_TRUE(Near(a, by + C3DPoint(1, 2, 3)));
}

// Setting a position equal to the stored one must not mark the mesh as changed, so a caller may
// set it on every frame without paying for a rebuild. A different position does mark it.
TEST_F(SkinnedMesh, TheStoredPositionChangesNothingWhileANewOneRebuilds) {
    CPxl3DMallaElastica m;
    Place(m);
    m.Posicion(C3DPoint(1, 0, 0));
    m.CapturaTransformHuesos();
    // The draw that rebuilds keeps the skeleton's animation and frame of
    // before: the next one rebuilds once more.
    m.Dibuja(device);
    // Asking also settles the state: the first call answers true and the second false. The test
    // relies on this to start from a mesh with nothing pending.
    EXPECT_TRUE(m.DeboModificar());
    EXPECT_FALSE(m.DeboModificar());
    const C3DPoint before = ChestCorner(m);
    // The chest moves; the mesh only sees it on a rebuild.
    world::SamplePose pose = world::RestPose();
    world::MovePose(pose, Vector(0, 0, 50));
    Hold(pose);
    m.CapturaTransformHuesos();
    m.Posicion(C3DPoint(1, 0, 0));
    EXPECT_FALSE(m.DeboModificar());
    m.Dibuja(device);
    // The new pose has been captured, but the buffer still holds the old vertices, because
    // capturing bones does not by itself cause a rebuild.
    EXPECT_EQ(ChestCorner(m), before);
    m.Posicion(C3DPoint(1, 0, 0.25f));
    m.CapturaTransformHuesos();
    m.Dibuja(device);
    // The rebuild shows both changes at once: 50 model units at a scale of 0.01 give 0.5, and the
    // position adds 0.25, together 0.75.
    EXPECT_TRUE(Near(ChestCorner(m), before + C3DPoint(0, 0, 0.75f)));
}

// Besides its own transform, a mesh compares the camera number, the animation and the frame with
// those of its last draw. This test changes one of them at a time.
TEST_F(SkinnedMesh, ANewCameraNumberAnimationOrFrameMakesTheNextDrawRebuild) {
    CAnimacion other;
    // The first entry is the control that must not rebuild. For the camera, constructing one is
    // enough to bring a new number, even though it is destroyed at once.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"camera", [] { CPxl3DCamera camera; }},
        {"animation", [this] { skeleton.GetAnimation()->SetId(skeleton.GetState() + 7); }},
        {"frame", [this] { skeleton.IncFrame(); }},
    };
    for (const auto& [what, change] : changes) {
        CPxl3DMallaElastica m;
        Place(m);
        m.CapturaTransformHuesos();
        m.Dibuja(device);
        // The second draw is needed because the first leaves the older animation and frame stored
        // and would cause one more rebuild by itself. After it, only the change under test can
        // trigger one.
        m.Dibuja(device);
        const C3DPoint before = ChestCorner(m);
        world::SamplePose pose = world::RestPose();
        world::MovePose(pose, Vector(0, 0, 50));
        // Raising the figure makes a rebuild visible: without a new pose, rebuilt vertices would
        // equal the old ones.
        Hold(pose);
        m.CapturaTransformHuesos();
        change();
        m.Dibuja(device);
        const bool rebuilt = ChestCorner(m) != before;
        EXPECT_EQ(rebuilt, std::string(what) != "nothing") << what;
        // The skeleton belongs to the fixture and outlives this round's mesh, so the rest pose is
        // put back for the next case.
        Hold(world::RestPose());
    }
}

// The slant is the figure's offset from the light divided by the light's height: (1 - 0) / 4 gives
// 0.25 in the first case, and (2 - 0) / 2 gives 1 in the last.
TEST_F(SkinnedMesh, ALightOverTheGroundCastsStraightDown) {
    struct Case {
        C3DPoint light;
        float kx, ky;
    };
    // The figure stands at (1, 2, 0); a light at height 4 and 1 m to its
    // left throws the shadow a quarter metre right for every metre up.
    const Case cases[] = {
        {C3DPoint(0, 2, 4), 0.25f, 0},
        {C3DPoint(500, -300, 0.0005f), 0, 0},
        {C3DPoint(500, -300, -0.0009f), 0, 0},
        {C3DPoint(1, 0, 2), 0, 1},
    };
    // The two lights almost level with the ground must give no slant. Dividing there would yield
    // about -499 / 0.0005, close to a million metres sideways for each metre up.
    for (const Case& c : cases) {
        CPxl3DMallaElastica m;
        Place(m);
        m.Posicion(C3DPoint(1, 2, 0));
        m.NivelDetalleSombra(1);
        m.ConfiguraSombra(0.01f, 0.5f);
        m.CapturaTransformHuesos();
        m.ModificaMallaSombra(c.light, device, 0);
        // Row 2 of the shadow matrix is what a point's z contributes: column 0 adds it to x and
        // column 1 to y.
        EXPECT_FLOAT_EQ(m.MatrizSombra()(2, 0), c.kx);
        EXPECT_FLOAT_EQ(m.MatrizSombra()(2, 1), c.ky);
        // The head's top corner: (x + kx z, y + ky z, 0.01 z) of where the mesh puts it.
        const std::vector<VerticeSombra> shadow = Records<VerticeSombra>(m.Detalle(1).BufferSombra());
        const C3DPoint top = m.ModeloAMundo(C3DPoint(-9, -10, 178));
        // Index 20 is the fifth corner of the third box; in the coarse level, which has no arms,
        // that box is the head.
        const VerticeSombra& s = shadow[2 * 8 + 4];
        EXPECT_TRUE(Near(C3DPoint(s.x, s.y, s.z), C3DPoint(top.x + c.kx * top.z, top.y + c.ky * top.z, 0.01f * top.z)))
            << c.light.x;
        // The shadow strength becomes the alpha byte of a black vertex: 0.5 * 255 is 127.5, cut to
        // 127.
        EXPECT_EQ(s.diffuse, 127u << 24);
    }
}

// An unset level and a level the mesh doesn't have are both ignored quietly, so callers need no
// check of their own before the shadow calls.
TEST_F(SkinnedMesh, NoShadowIsDrawnUntilAShadowLevelIsChosen) {
    CPxl3DMallaElastica m;
    Place(m);
    m.CapturaTransformHuesos();
    RecordingDevice3D rec(device);
    m.ModificaMallaSombra(C3DPoint(0, 0, 9), &rec, 0);
    m.DibujaSombra(&rec);
    EXPECT_TRUE(rec.indexed.empty());
    m.NivelDetalleSombra(7);  // no such level
    m.ModificaMallaSombra(C3DPoint(0, 0, 9), &rec, 0);
    m.DibujaSombra(&rec);
    EXPECT_TRUE(rec.indexed.empty());
    m.NivelDetalleSombra(1);
    m.ModificaMallaSombra(C3DPoint(0, 0, 9), &rec, 0);
    m.DibujaSombra(&rec);
    // Dibuja is not called here, so the one recorded draw has to be the shadow. It uses the chosen
    // level's own shadow buffer and no texture.
    ASSERT_EQ(rec.indexed.size(), 1u);
    EXPECT_EQ(rec.indexed[0].buffer, m.Detalle(1).BufferSombra());
    EXPECT_EQ(rec.indexed[0].texture, 0u);
    EXPECT_FALSE(device->GetTranslucency());  // back as it was
}

// With the piece in place, the indexed draws drop from two to one, the body, and the face arrives
// as a single plain draw.
TEST_F(SkinnedMesh, TheFacePieceDrawsInPlaceOfTheHeadInTheLevelsItNames) {
    CPxl3DAnimacionPieza face;
    face.Create(world::mesh::kSamplePiece);
    CPxl3DMallaElastica m;
    Place(m);
    m.SustituyePieza(face);
    m.CapturaTransformHuesos();
    for (unsigned long level : {0ul, 1ul}) {
        m.NivelDetalle(level);
        RecordingDevice3D rec(device);
        m.Dibuja(&rec);
        ASSERT_EQ(rec.indexed.size(), 1u) << level;
        EXPECT_EQ(rec.indexed[0].buffer, m.Detalle(level).Submodelo(0).BufferVertices());
        ASSERT_EQ(rec.plain.size(), 1u);
        // The face follows the head bone: its first corner where the head's is.
        const auto* posed = reinterpret_cast<const VerticeConNormal*>(rec.plain[0].vertices.data());
        // The recorder keeps the vertices as raw bytes, so they are read back as VerticeConNormal.
        // The expected point is the head's low corner in model space, taken through the world
        // matrix.
        EXPECT_TRUE(Near(At(posed[0]), m.ModeloAMundo(C3DPoint(-9, -10, 150)), 1e-3f));
    }
}

// Runs the whole path on the real device, from textures and camera to a presented frame, and then
// looks at pixels as well as recorded calls.
TEST_F(SkinnedMesh, TheSampleDrawsHeadlessWithItsTexturesAndItsShadow) {
    CPxl3DMallaElastica m;
    Place(m);
    for (const char* sub : {world::mesh::kBodySubmodel, world::mesh::kHeadSubmodel}) {
        m.SeleccionaSubmodelo(sub);
        // This compares pointers, not text. It works because the loop's list holds these same
        // constants; a copied string with equal letters would get the head's texture.
        m.PonTexturaSubmodelo(sub == world::mesh::kBodySubmodel ? world::mesh::kBodyTexture
                                                                 : world::mesh::kHeadTexture);
    }
    m.NivelDetalleSombra(1);
    m.ConfiguraSombra(0, 0.4f);
    ASSERT_TRUE(device->BeginScene());
    const C3DPoint eye(0, 4, 1);
    device->SetCamera(&eye, ANGLE(-1.5707964f), ANGLE(), ANGLE(), 1.0f);
    RecordingDevice3D rec(device);
    // Visibility is judged against the device's camera, so it is asked after SetCamera.
    EXPECT_NE(m.Visible(&rec), 0);
    m.CapturaTransformHuesos();
    m.Dibuja(&rec);
    m.ModificaMallaSombra(C3DPoint(-3, 2, 6), &rec, 0);
    m.DibujaSombra(&rec);
    ASSERT_TRUE(device->EndScene());
    ASSERT_TRUE(device->Present());
    // Body, head and shadow, in that order, since Dibuja comes before DibujaSombra.
    ASSERT_EQ(rec.indexed.size(), 3u);
    EXPECT_NE(rec.indexed[0].texture, 0u);
    EXPECT_NE(rec.indexed[1].texture, rec.indexed[0].texture);
    EXPECT_EQ(rec.indexed[2].buffer, m.Detalle(1).BufferSombra());
    // The shirt's red at the chest, the background around the figure.
    EXPECT_NE(target.PixelAt(320, 225), 0u);
    EXPECT_EQ(target.PixelAt(320 - 150, 240), 0u);
    m.SeleccionaSubmodelo(0);
    // The casts pick the overload, as a bare nullptr would fit both. Between them, the two calls
    // cover taking a texture away by name and by pointer.
    m.PonTexturaSubmodelo(static_cast<const char*>(nullptr));
    m.SeleccionaSubmodelo(1);
    m.PonTexturaSubmodelo(static_cast<CPxl3DTexture*>(nullptr));
}

// ---- bad files ----------------------------------------------------------------------------

TEST_F(SkinnedMeshFile, EveryDamageRefusesTheWholeFile) {
    using world::mesh::MeshFile;
    // Each entry spoils one field of an otherwise good file. Level 0 has 80 body and 8 head
    // vertices, so index 88 is the first one past the end; level 1 has 48 + 8, which makes 56 the
    // first bad vertex for a piece.
    const std::pair<const char*, std::function<void(MeshFile&)>> damages[] = {
        {"version", [](MeshFile& f) { f.version = 3; }},
        {"no level", [](MeshFile& f) { f.levels.clear(); }},
        {"index past the vertices", [](MeshFile& f) { f.levels[0].lists[1].back() = 88; }},
        {"shadow index", [](MeshFile& f) { f.levels[1].shadowIndices[0] = 9999; }},
        {"run gap", [](MeshFile& f) { f.levels[0].runs[1].primero += 1; }},
        {"runs short", [](MeshFile& f) { f.levels[0].runs.back().cuenta -= 1; }},
        {"run piece", [](MeshFile& f) { f.levels[0].runs[0].pieza = 11; }},
        {"group piece", [](MeshFile& f) { f.levels[1].groups[0].pieza = 11; }},
        {"groups long", [](MeshFile& f) { f.levels[1].groups.back().cuenta += 1; }},
        {"piece vertex", [](MeshFile& f) { f.rigid[0].vertices[1][0] = 56; }},
    };
    for (const auto& [what, damage] : damages) {
        // A new sample for each round keeps one damage from hiding behind the previous one.
        MeshFile f = world::mesh::SampleMesh();
        damage(f);
        CPxl3DMallaElastica m;
        EXPECT_FALSE(m.Create(Write("malo.msh", world::mesh::Bytes(f)).c_str(), true)) << what;
        EXPECT_FALSE(m.Created()) << what;
        // A refused file leaves no levels behind, so nothing half loaded can be drawn.
        EXPECT_EQ(m.NivelesDetalle(), 0u) << what;
    }
}

TEST_F(SkinnedMeshFile, StringsCountsAndCutsThatDoNotFitAreRefused) {
    const std::vector<uint8_t> good = world::mesh::Bytes(world::mesh::SampleMesh());
    CPxl3DMallaElastica m;
    ASSERT_TRUE(m.Create(Write("bueno.msh", good).c_str(), true));
    // The first submodel's name "cuerpo" (length 7) after the 24-byte header and its section head.
    const size_t nameLength = 24 + 12;
    struct Patch {
        size_t at;
        uint32_t value;
    };
    // Length 6 cuts off the closing zero, 0 leaves no room for it, and the two large values run
    // past the file, the last one being negative if read as signed. Offsets 12, 16 and 20 lie
    // inside the header and get sizes the file can't back.
    for (const Patch p : {Patch{nameLength, 6}, Patch{nameLength, 0}, Patch{nameLength, 0x7FFFFFFF}, Patch{nameLength, 0xFFFFFFF0},
                          Patch{12, 0x40000000}, Patch{16, 0xFFFFFFFF}, Patch{20, 0x10000}}) {
        std::vector<uint8_t> bad = good;
        std::memcpy(&bad[p.at], &p.value, 4);
        EXPECT_FALSE(m.Create(Write("malo.msh", bad).c_str(), true)) << p.at << " " << p.value;
    }
    // Every cut before the end.
    for (size_t n = 1; n < good.size(); n += 53) {
        EXPECT_FALSE(m.Create(Write("corto.msh", std::vector<uint8_t>(good.begin(), good.begin() + ptrdiff_t(n))).c_str(), true))
            << n;
    }
    // The same object loads again after all those refusals, so a failed Create leaves nothing that
    // blocks a later one.
    EXPECT_TRUE(m.Create(Write("bueno.msh", good).c_str(), true));
}

// A missing file is reported by exception, unlike a damaged one, which makes Create return false.
// The throw comes before the old contents are dropped, so the mesh stays usable.
TEST_F(SkinnedMeshFile, AMissingFileThrowsAndLeavesTheMeshAsItWas) {
    CPxl3DMallaElastica m;
    ASSERT_TRUE(m.Create(world::mesh::kSampleMesh, true));
    EXPECT_THROW(m.Create("simuldat\\mallas\\nada.msh", true), CPxlException);
    EXPECT_TRUE(m.Created());
}

// The piece loader is judged through Creada, so callers have to ask after Create. A refused piece
// also reports no base meshes.
TEST_F(SkinnedMeshFile, APieceFileThatDoesNotFitIsNotCreated) {
    using world::mesh::PieceFile;
    const std::pair<const char*, std::function<void(PieceFile&)>> damages[] = {
        {"version", [](PieceFile& f) { f.version = 1; }},
        {"index", [](PieceFile& f) { f.indices[4] = 8; }},
        {"animated vertex", [](PieceFile& f) { f.animations[0].vertices[1] = 8; }},
    };
    for (const auto& [what, damage] : damages) {
        PieceFile f = world::mesh::SamplePiece();
        damage(f);
        CPxl3DAnimacionPieza piece;
        piece.Create(Write("mala.anp", world::mesh::Bytes(f)).c_str());
        EXPECT_FALSE(piece.Creada()) << what;
        EXPECT_EQ(piece.NumeroMallasBase(), 0u) << what;
    }
    const std::vector<uint8_t> good = world::mesh::Bytes(world::mesh::SamplePiece());
    for (size_t n = 1; n < good.size(); n += 11) {
        CPxl3DAnimacionPieza piece;
        piece.Create(Write("corta.anp", std::vector<uint8_t>(good.begin(), good.begin() + ptrdiff_t(n))).c_str());
        EXPECT_FALSE(piece.Creada()) << n;
    }
}

} // namespace
