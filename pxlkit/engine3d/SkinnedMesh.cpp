// The skinned mesh: its "Malla  " file, placement, piece matrices, rebuilds,
// drawing and shadow.
#include "pxlkit/engine3d/SkinnedMesh.h"

#include <cmath>
#include <cstring>

#include "pxlkit/core/PxlFile.h"
#include "pxlkit/engine3d/Animacion.h"
#include "pxlkit/engine3d/Camera.h"
#include "pxlkit/engine3d/Esqueleto.h"
#include "pxlkit/engine3d/PieceAnimation.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/gui/Device.h"

// These two belong together and are shared by all meshes: the device asked last, and whether it
// can light.
CDevice* CPxl3DMallaElastica::m_DispHabitual = nullptr;
bool CPxl3DMallaElastica::m_bDeviceIlumina = false;

namespace {

constexpr int kWorldTransform = 1;
constexpr int kShadowStart = 2, kShadowEnd = 3;
// Below this height difference the light counts as straight above the ground.
constexpr float kLightOverhead = 0.001f;

// Smallest sizes, in bytes, of a submodel section and of a piece record and
// a level section without their variable parts.
constexpr int64_t kSubmodelBytes = 8 + 4 + 4 + 1 + 4 + 1;
// Read adds 4 bytes per level to this, so with 3 levels a piece takes at least 9 + 12 = 21 bytes.
constexpr int64_t kPieceBytes = 4 + 4 + 1;
constexpr int64_t kLevelBytes = 8 + 4 * 6;

// The piece matrices already contain the mesh's placement, so a world transform left on the
// device, such as the one Visible sets, would place the vertices twice.
void SetIdentityWorld(CDevice* device) {
    const C3DMatrix identity;
    device->SetTransformation(&identity, kWorldTransform);
}

} // namespace

// ---- life -------------------------------------------------------------------------------

CPxl3DMallaElastica& CPxl3DMallaElastica::operator=(const CPxl3DMallaElastica& other) {
    // Without this test Destroy would empty the very mesh that is to be copied.
    if (this == &other) return *this;
    Destroy();
    std::copy(other.corners, other.corners + 8, corners);
    shadowHeight = other.shadowHeight;
    shadowTransparency = other.shadowTransparency;
    meshAnimation = other.meshAnimation, shadowAnimation = other.shadowAnimation;
    meshFrame = other.meshFrame, shadowFrame = other.shadowFrame;
    matrixDirty = other.matrixDirty, meshDirty = other.meshDirty, shadowDirty = other.shadowDirty;
    world = other.world;
    shadowMatrix = other.shadowMatrix;
    position = other.position;
    orientX = other.orientX, orientY = other.orientY, orientZ = other.orientZ;
    scaleX = other.scaleX, scaleY = other.scaleY, scaleZ = other.scaleZ;
    invisible = other.invisible;
    meshCamera = other.meshCamera, shadowCamera = other.shadowCamera;
    drawable = other.drawable;
    created = other.created;
    computeNormals = other.computeNormals;
    tableSize = other.tableSize;
    levels = other.levels;
    level = other.level, shadowLevel = other.shadowLevel;
    // The submodel list is shared, not copied; Destroy gives up only this mesh's hold on it.
    submodels = other.submodels;
    rigid = other.rigid;
    elastic = other.elastic;
    selected = other.selected;
    textures = other.textures;
    // The copied pointers carry no hold of their own. Asking the list for each texture by name
    // matches the release by name that ReleaseTextures makes later for this mesh.
    for (CPxl3DTexture*& t : textures)
        if (t) t = pxlTextureList.GetTexture(t->Name(), nullptr, kNoColorKey);
    skeleton = other.skeleton;
    pieceMatrices = other.pieceMatrices;
    matrixChanged = other.matrixChanged;
    visible = other.visible;
    device = other.device;
    // The levels must work with this mesh's pieces, not with those of the mesh they were copied
    // from.
    GivePieces();
    return *this;
}

// Passes the addresses of the piece arrays, which hold only as long as the vectors are not
// resized, so it has to run after both have their final size.
void CPxl3DMallaElastica::GivePieces() {
    for (CPxl3DNivelDetalle& l : levels)
        l.PonPiezas(rigid.data(), elastic.data(), uint32_t(rigid.size()), uint32_t(elastic.size()));
}

void CPxl3DMallaElastica::ReleaseTextures() {
    for (CPxl3DTexture* t : textures)
        if (t) pxlTextureList.ReleaseTexture(t->Name());
    textures.clear();
}

// Returns the mesh to its empty state, which both Create methods and the assignment start from.
// The skeleton is only forgotten, not deleted. The dirty flags are raised so that the first use
// computes the matrix and the vertices anew.
void CPxl3DMallaElastica::Destroy() {
    ReleaseTextures();
    levels.clear();
    submodels.reset();
    rigid.clear();
    elastic.clear();
    pieceMatrices.clear();
    shadowHeight = shadowTransparency = 0;
    meshAnimation = shadowAnimation = meshFrame = shadowFrame = 0;
    position = C3DPoint();
    orientX = orientY = orientZ = ANGLE();
    scaleX = scaleY = scaleZ = 1;
    matrixDirty = meshDirty = shadowDirty = true;
    matrixChanged = visible = true;
    invisible = false;
    level = 0;
    selected = 0;
    // A shadow level has to be chosen with NivelDetalleSombra first; the shadow methods return
    // early when Level finds none.
    shadowLevel = 0xFFFF;
    meshCamera = shadowCamera = 0xFFFFFFFF;
    tableSize = 0;
    skeleton = nullptr;
    device = nullptr;
    drawable = created = computeNormals = false;
}

bool CPxl3DMallaElastica::Create(const char* fileName, bool makeDrawable) {
    CPxlFile file(fileName);
    Destroy();
    // Set after Destroy, which clears it, and before Read, which passes it on to the levels.
    drawable = makeDrawable;
    device = gDeviceActual;
    // A damaged file can leave the mesh half filled, so a failure empties it again.
    if (!ReadUndamaged(file, [this](CModelFileReader& in) { Read(in); })) {
        Destroy();
        return false;
    }
    GivePieces();
    textures.assign(NumeroSubmodelos(), nullptr);
    // Read has refused a file without levels, so back() exists. The boxes of the pieces are taken
    // from the last level.
    levels.back().CalculaBBoxPiezas(rigid.data(), elastic.data(), uint32_t(rigid.size()), uint32_t(elastic.size()));
    if (drawable) pieceMatrices.assign(NumeroPiezas(), C3DMatrix());
    created = computeNormals = true;
    return true;
}

void CPxl3DMallaElastica::Read(CModelFileReader& in) {
    in.Skip(8);
    if (uint32_t(in.Long()) != kMeshFileVersion) throw CModelFileDamage{};
    const int32_t table = in.Count(in.Long(), 4);
    // Not checked at once, because the smallest size of a level depends on the table and submodel
    // counts, and the latter comes after it.
    const int32_t levelCount = in.Long();
    const int32_t submodelCount = in.Count(in.Long(), kSubmodelBytes);
    // A mesh draws from its current level: it needs at least one.
    if (levelCount < 1) throw CModelFileDamage{};
    // Called for its check alone. With a table of 10 and 5 submodels a level needs at least 32 +
    // 40 + 20 = 92 bytes.
    in.Count(levelCount, kLevelBytes + 4 * int64_t(table) + 4 * int64_t(submodelCount));
    tableSize = uint32_t(table);

    auto names = std::make_shared<std::vector<CPxl3DSubmodelo>>(size_t(submodelCount));
    for (CPxl3DSubmodelo& s : *names) s.Read(in);
    submodels = names;
    // The pieces come before the levels in the file, and the levels are read with the number of
    // pieces, so this order is fixed.
    rigid.resize(size_t(in.Count(in.Long(), kPieceBytes + 4 * int64_t(levelCount))));
    for (CPxl3DPieza& p : rigid) p.Read(in, uint32_t(levelCount));
    elastic.resize(size_t(in.Count(in.Long(), kPieceBytes + 4 * int64_t(levelCount))));
    for (CPxl3DPieza& p : elastic) p.Read(in, uint32_t(levelCount));

    levels.resize(size_t(levelCount));
    for (CPxl3DNivelDetalle& l : levels)
        l.Read(in, tableSize, uint32_t(submodelCount), drawable, uint32_t(NumeroPiezas()));
    // A piece's vertex lists name vertices of each level.
    for (uint32_t n = 0; n < NumeroPiezas(); ++n)
        for (uint32_t l = 0; l < levels.size(); ++l)
            for (uint32_t v : Pieza(n).Vertices(l))
                if (v >= levels[l].NumeroVertices()) throw CModelFileDamage{};
}

// Builds a drawable mesh from the source's geometry only: placement, skeleton and textures keep
// the defaults of Destroy, whereas the assignment takes them over. A source that was never created
// leaves this mesh empty.
bool CPxl3DMallaElastica::Create(const CPxl3DMallaElastica& source) {
    if (this == &source) return created;
    Destroy();
    if (!source.created) return false;
    drawable = true;
    tableSize = source.tableSize;
    device = source.device;
    submodels = source.submodels;
    const int levelCount = int(source.levels.size());
    rigid.resize(source.rigid.size());
    for (size_t k = 0; k < rigid.size(); ++k) rigid[k].Create(source.rigid[k], levelCount);
    elastic.resize(source.elastic.size());
    for (size_t k = 0; k < elastic.size(); ++k) elastic[k].Create(source.elastic[k], levelCount);
    levels.resize(source.levels.size());
    for (size_t k = 0; k < levels.size(); ++k) levels[k].Create(source.levels[k], source.device);
    GivePieces();
    textures.assign(NumeroSubmodelos(), nullptr);
    pieceMatrices.assign(NumeroPiezas(), C3DMatrix());
    created = computeNormals = true;
    return true;
}

// ---- skeleton and pieces ----------------------------------------------------------------

CPxl3DPieza& CPxl3DMallaElastica::Pieza(unsigned long n) {
    // One numbering runs through both arrays, the rigid pieces first: with 3 rigid pieces, n = 4
    // is elastic[1]. n must be below NumeroPiezas().
    if (n < rigid.size()) return rigid[n];
    return elastic[n - rigid.size()];
}

// The mesh keeps the pointer without owning it, so the skeleton has to live as long as it is set
// here.
void CPxl3DMallaElastica::Esqueleto(CEsqueleto* s) {
    for (CPxl3DPiezaRigida& p : rigid) p.Esqueleto(s);
    for (CPxl3DPiezaElastica& p : elastic) p.Esqueleto(s);
    skeleton = s;
}

// Combines each piece's matrix with the world matrix. The rebuilds and draws read the stored
// results, so this has to run after the skeleton or the placement has changed and before them, or
// they work with the old pose.
void CPxl3DMallaElastica::CapturaTransformHuesos() {
    if (!drawable) return;
    if (matrixDirty) CalculaMatriz();
    const C3DMatrix& w = world;
    C3DMatrix t;
    for (uint32_t n = 0; n < NumeroPiezas(); ++n) {
        Pieza(n).DaMatriz(t);
        C3DMatrix& out = pieceMatrices[n];
        for (int r = 0; r < 4; ++r) {
            // The products with w(0, 2), w(1, 2), w(2, 0) and w(2, 1) are left out. They are zero
            // as long as the mesh is turned about z only.
            out(r, 0) = t(r, 0) * w(0, 0) + t(r, 1) * w(1, 0);
            out(r, 1) = t(r, 0) * w(0, 1) + t(r, 1) * w(1, 1);
            out(r, 2) = t(r, 2) * w(2, 2);
        }
        // The row of the position also takes the world translation: with no turn and scale 1, a
        // piece at (1, 2, 3) in a mesh at (10, 0, 0) ends up at (11, 2, 3).
        out(3, 0) += w(3, 0);
        out(3, 1) += w(3, 1);
        out(3, 2) += w(3, 2);
    }
}

// Sets the model-space corners that Visible tests, centred on the root bone's position in frame 0,
// or on the origin if there is none. The bits of c choose the signs: c = 5 gives (-hx, +hy, -hz).
void CPxl3DMallaElastica::PonCaja(float sizeX, float sizeY, float sizeZ) {
    C3DPoint root;
    if (skeleton && skeleton->GetRoot() && skeleton->GetRoot()->GetLfr()) {
        const Vector& p = skeleton->GetRoot()->GetLfr()->GetFrame(0).pos;
        root = C3DPoint(p.x, p.y, p.z);
    }
    const float hx = sizeX / 2, hy = sizeY / 2, hz = sizeZ / 2;
    for (int c = 0; c < 8; ++c)
        corners[c] = root + C3DPoint(c & 4 ? -hx : hx, c & 2 ? -hy : hy, c & 1 ? -hz : hz);
}

// Without a skeleton the state stays -1 and the frame 0, so Changed sees no animation.
int CPxl3DMallaElastica::Estado() const { return skeleton ? skeleton->GetState() : -1; }

int CPxl3DMallaElastica::Frame() const { return skeleton ? skeleton->GetFrameCnt() : 0; }

// ---- placement --------------------------------------------------------------------------

void CPxl3DMallaElastica::Posicion(const C3DPoint& p) {
    // An unchanged position raises no flag, which spares a resting mesh the rebuild. A real change
    // touches all three, since the vertices of mesh and shadow are built in world space;
    // Orientacion and Escalado follow the same rule.
    if (p == position) return;
    position = p;
    matrixDirty = meshDirty = shadowDirty = true;
}

void CPxl3DMallaElastica::Orientacion(ANGLE x, ANGLE y, ANGLE z) {
    if (x.value == orientX.value && y.value == orientY.value && z.value == orientZ.value) return;
    orientX = x, orientY = y, orientZ = z;
    matrixDirty = meshDirty = shadowDirty = true;
}

void CPxl3DMallaElastica::Escalado(float x, float y, float z) {
    if (x == scaleX && y == scaleY && z == scaleZ) return;
    scaleX = x, scaleY = y, scaleZ = z;
    matrixDirty = meshDirty = shadowDirty = true;
}

void CPxl3DMallaElastica::NivelDetalle(unsigned long v) {
    // Levels are kept in 16 bits, so 65536 counts as 0. The shadow has its own level, and its flag
    // stays as it is.
    if (uint16_t(v) == level) return;
    level = uint16_t(v);
    matrixDirty = meshDirty = true;
}

void CPxl3DMallaElastica::NivelDetalleSombra(unsigned long v) {
    if (uint16_t(v) == shadowLevel) return;
    shadowLevel = uint16_t(v);
    matrixDirty = shadowDirty = true;
}

// Each turn works on the rows, that is, before what is already in the matrix. A point is therefore
// scaled first, then turned about x, y and z, and moved last. For 90 degrees about z, row 0
// becomes (0, 1, 0) and row 1 (-1, 0, 0).
void CPxl3DMallaElastica::CalculaMatriz() {
    world.SetTranslation(position);
    float* m = world.m;
    const auto turn = [m](int a, int b, float c, float s) {
        // Rows a and b become (c a + s b) and (c b - s a).
        for (int k = 0; k < 3; ++k) {
            const float ra = m[3 * a + k], rb = m[3 * b + k];
            m[3 * a + k] = s * rb + c * ra;
            m[3 * b + k] = c * rb - s * ra;
        }
    };
    if (orientZ.value != 0) turn(0, 1, PxlCos(orientZ), PxlSin(orientZ));
    if (orientY.value != 0) turn(0, 2, PxlCos(orientY), PxlSin(orientY));
    if (orientX.value != 0) turn(1, 2, PxlCos(orientX), PxlSin(orientX));
    if (scaleX != 1 || scaleY != 1 || scaleZ != 1) {
        const float scale[3] = {scaleX, scaleY, scaleZ};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) m[3 * r + k] *= scale[r];
    }
    matrixDirty = false;
    // Tells Dibuja about the new matrix even when another method, such as Visible, had it computed
    // and matrixDirty is already down.
    matrixChanged = true;
}

C3DPoint CPxl3DMallaElastica::ModeloAMundo(const C3DPoint& p) {
    if (matrixDirty) CalculaMatriz();
    return world.Transform(p);
}

// Uses the mesh's scale with a placement of the caller's, in the same order as CalculaMatriz, and
// leaves the stored matrix alone.
C3DPoint CPxl3DMallaElastica::ModeloAMundo(const C3DPoint& p, const C3DPoint& at, ANGLE x, ANGLE y, ANGLE z) const {
    C3DMatrix m, step;
    m.SetScaling(scaleX, scaleY, scaleZ);
    if (x.value != 0) m *= step.SetRotationYZ(x);
    if (y.value != 0) m *= step.SetRotationXZ(y);
    if (z.value != 0) m *= step.SetRotationXY(z);
    m *= step.SetTranslation(at);
    return m.Transform(p);
}

// Undoes the steps of CalculaMatriz backwards: position, z, y, x, then scale. It reads the
// placement directly, so a dirty matrix does not matter, but no scale may be 0.
C3DPoint CPxl3DMallaElastica::MundoAModelo(const C3DPoint& p) const {
    C3DPoint q = p - position;
    q.DoRotateXY(ANGLE(-orientZ.value)).DoRotateXZ(ANGLE(-orientY.value)).DoRotateYZ(ANGLE(-orientX.value));
    return C3DPoint(q.x / scaleX, q.y / scaleY, q.z / scaleZ);
}

// ---- submodels and textures -------------------------------------------------------------

const char* CPxl3DMallaElastica::NombreSubmodelo(int i) const {
    return i >= 0 && unsigned(i) < NumeroSubmodelos() ? (*submodels)[size_t(i)].Nombre() : "";
}

// The first of several equal names wins. An unknown or null name gives 0xFFFFFFFF, which
// SustituyePieza tests for.
unsigned long CPxl3DMallaElastica::NumeroSubmodelo(const char* name) const {
    for (unsigned long i = 0; name && i < NumeroSubmodelos(); ++i)
        if (std::strcmp((*submodels)[i].Nombre(), name) == 0) return i;
    return 0xFFFFFFFF;
}

void CPxl3DMallaElastica::PonTexturaSubmodelo(const char* name) {
    if (selected < 0 || size_t(selected) >= textures.size()) return;
    CPxl3DTexture*& t = textures[size_t(selected)];
    if (t) pxlTextureList.ReleaseTexture(t->Name());
    t = name ? pxlTextureList.GetTexture(name, name, kNoColorKey) : nullptr;
}

void CPxl3DMallaElastica::PonTexturaSubmodelo(CPxl3DTexture* texture) {
    if (selected < 0 || size_t(selected) >= textures.size()) return;
    CPxl3DTexture*& t = textures[size_t(selected)];
    // The new texture is taken before the old one is released: if both are the same, releasing
    // first could give up the last hold on it.
    CPxl3DTexture* taken = texture ? pxlTextureList.GetTexture(texture->Name(), nullptr, kNoColorKey) : nullptr;
    if (t) pxlTextureList.ReleaseTexture(t->Name());
    t = taken;
}

CPxl3DTexture* CPxl3DMallaElastica::DaTexturaSubmodelo() const {
    return selected >= 0 && size_t(selected) < textures.size() ? textures[size_t(selected)] : nullptr;
}

void CPxl3DMallaElastica::SustituyePieza(CPxl3DAnimacionPieza& piece) {
    const unsigned long sub = NumeroSubmodelo(piece.nombreSubmodelo());
    if (sub == 0xFFFFFFFF) return;
    for (unsigned long k = 0; k < piece.numDetalles(); ++k)
        if (CPxl3DNivelDetalle* l = Level(uint32_t(piece.DetSustituido(k)))) l->SustituyePieza(uint32_t(sub), &piece);
}

void CPxl3DMallaElastica::SelectTexture(CDevice* on, uint32_t i) const {
    CPxl3DTexture* t = i < textures.size() ? textures[i] : nullptr;
    // A submodel without a texture must select 0, or it would be drawn with the one of the
    // submodel before it.
    if (t) t->SetTo();
    else on->SetTexture(0);
}

// ---- per frame --------------------------------------------------------------------------

int CPxl3DMallaElastica::Visible(CDevice* on) {
    if (!on) return 0;
    if (matrixDirty) CalculaMatriz();
    // The corners are in model space, so the world matrix has to be on the device before the
    // combined matrix is asked for. It stays there until a rebuild or draw sets the identity.
    on->SetTransformation(&world, kWorldTransform);
    TViewPort vp;
    vp.nearDistance = vp.farDistance = 0;  // nothing is visible through a viewport the device did not give
    on->GetViewport(&vp);
    const C3DBox view(float(vp.left), float(vp.top), vp.nearDistance, float(vp.left + vp.width),
                      float(vp.top + vp.height), vp.farDistance);
    const int result = on->GetWorldViewMatrix()->Visible(view, 8, corners, nullptr);
    // Dibuja and DibujaSombra skip the mesh by this stored answer. It starts as true, so a mesh
    // that was never tested is drawn.
    visible = result != 0;
    return result;
}

bool CPxl3DMallaElastica::Changed(uint32_t& camera, int32_t& animation, int32_t& frame) const {
    const uint32_t nowCamera = CPxl3DCamera::CambioActual();
    const int32_t nowAnimation = Estado(), nowFrame = Frame();
    const bool changed = nowCamera != camera || nowAnimation != animation || nowFrame != frame;
    // The new values are stored on every call, so a change is reported once. Mesh and shadow pass
    // their own records, and neither uses up the other's change.
    camera = nowCamera, animation = nowAnimation, frame = nowFrame;
    return changed;
}

bool CPxl3DMallaElastica::DeboModificar() {
    // Changed runs before the flag is looked at, because behind a true meshDirty it would be
    // skipped: the record would stay at frame 6 while frame 7 is built, and the next call would
    // rebuild again.
    const bool changed = Changed(meshCamera, meshAnimation, meshFrame);
    return meshDirty || changed;
}

bool CPxl3DMallaElastica::DeboModificarSombra() {
    const bool changed = Changed(shadowCamera, shadowAnimation, shadowFrame);
    return shadowDirty || changed;
}

void CPxl3DMallaElastica::CompruebaSiDeviceIlumina(CDevice* on) {
    // The lights are asked only when the device differs from the last one; Dibuja relies on the
    // stored answer.
    if (!on || on == m_DispHabitual) return;
    m_bDeviceIlumina = on->CanLight(0) || on->CanLight(1) || on->CanLight(2) || on->CanLight(3);
    m_DispHabitual = on;
}

void CPxl3DMallaElastica::ModificaMalla(CDevice* on) {
    CPxl3DNivelDetalle* l = Level(level);
    if (!on || !drawable || !l) return;
    CompruebaSiDeviceIlumina(on);
    if (matrixDirty) CalculaMatriz();
    if (DeboModificar()) {
        l->ModificaMalla(on, pieceMatrices.data(), m_bDeviceIlumina && computeNormals);
        meshDirty = false;
    }
    SetIdentityWorld(on);
}

void CPxl3DMallaElastica::Dibuja(CDevice* on) {
    CPxl3DNivelDetalle* l = Level(level);
    if (invisible || !on || !drawable || !l) return;
    bool refresh = false;
    if (matrixDirty) {
        CalculaMatriz();
        refresh = true;
    }
    const uint32_t camera = CPxl3DCamera::CambioActual();
    // matrixChanged covers a matrix that was recomputed outside this method since the last draw.
    if (matrixChanged || camera != meshCamera) {
        matrixChanged = false;
        meshCamera = camera;
        refresh = true;
    }
    if (!visible) return;
    if (!refresh) {
        // The camera has been compared and recorded above, so a copy goes in, and only animation
        // and frame can still differ. Changed stands left of meshDirty so that it records in
        // either case.
        uint32_t sameCamera = meshCamera;
        refresh = Changed(sameCamera, meshAnimation, meshFrame) || meshDirty;
    }
    const bool lighting = m_bDeviceIlumina && computeNormals;
    if (refresh) {
        l->ModificaMalla(on, pieceMatrices.data(), lighting);
        meshDirty = false;
    }
    // The vertices are in world space already.
    SetIdentityWorld(on);
    for (uint32_t i = 0; i < l->NumeroSubmodelos(); ++i) {
        SelectTexture(on, i);
        l->DibujaSubmodelo(on, i, pieceMatrices.data(), lighting);
    }
}

// Draws one submodel from the vertices as last built, without a rebuild or a visibility test.
// Transparency is switched off for it and restored afterwards.
void CPxl3DMallaElastica::DibujaSubmodeloSeleccionado(CDevice* on) {
    CPxl3DNivelDetalle* l = Level(level);
    if (invisible || !on || !drawable || !l || selected < 0) return;
    const bool transparency = on->GetTransparency();
    if (transparency) on->SetTransparency(false);
    SetIdentityWorld(on);
    SelectTexture(on, uint32_t(selected));
    l->DibujaSubmodelo(on, uint32_t(selected), pieceMatrices.data(), m_bDeviceIlumina);
    if (transparency) on->SetTransparency(true);
}

// Both values reach the shadow when ModificaMallaSombra next rebuilds it; no flag is raised here.
void CPxl3DMallaElastica::ConfiguraSombra(float heightFactor, float transparency) {
    shadowHeight = heightFactor;
    shadowTransparency = transparency;
}

void CPxl3DMallaElastica::ModificaMallaSombra(const C3DPoint& light, CDevice* on, float groundZ) {
    CPxl3DNivelDetalle* l = Level(shadowLevel);
    if (!on || !drawable || !l) return;
    if (matrixDirty) CalculaMatriz();
    const float d = light.z - groundZ;
    float kx = 0, ky = 0;
    if (std::fabs(d) >= kLightOverhead) {
        // The shift in x and y per unit of height, one direction for the whole mesh: with the
        // light at (0, 0, 10), the ground at 0 and the mesh at x = 5, kx is 0.5, and a point at
        // height 2 moves by 1. A light almost level with the ground keeps 0, which avoids dividing
        // by nearly nothing.
        kx = (position.x - light.x) / d;
        ky = (position.y - light.y) / d;
    }
    // Flattens z and then fills row 2, so a point's height turns into the sideways shift and,
    // times shadowHeight, into what is left of its z.
    shadowMatrix.SetScaling(1, 1, 0);
    shadowMatrix(2, 0) = kx;
    shadowMatrix(2, 1) = ky;
    shadowMatrix(2, 2) = shadowHeight;
    if (DeboModificarSombra()) {
        l->ModificaMallaSombra(on, shadowTransparency, pieceMatrices.data(), shadowMatrix);
        shadowDirty = false;
    }
    SetIdentityWorld(on);
}

// Draws what ModificaMallaSombra built, so that has to run first. The start and end of the shadow
// pass enclose the draw, and translucency goes back to what it was.
void CPxl3DMallaElastica::DibujaSombra(CDevice* on) {
    CPxl3DNivelDetalle* l = Level(shadowLevel);
    if (invisible || !visible || !on || !drawable || !l) return;
    const bool translucency = on->GetTranslucency();
    if (!translucency) on->SetTranslucency(true);
    SetIdentityWorld(on);
    on->SetTexture(0);
    on->SetShadowPass(kShadowStart);
    l->DibujaSombra(on);
    on->SetShadowPass(kShadowEnd);
    if (!translucency) on->SetTranslucency(false);
}
