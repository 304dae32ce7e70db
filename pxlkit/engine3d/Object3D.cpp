// The 3D object: its data, its ".o3d" file, its textures and its placement.
#include "pxlkit/engine3d/Object3D.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/FileSystem.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/engine3d/DeviceBuffers.h"
#include "pxlkit/engine3d/ModelFileReader.h"
#include "pxlkit/engine3d/ModelFileWriter.h"
#include "pxlkit/engine3d/Placement.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/gui/Device.h"

namespace {

// Seven letters and the closing zero fill the eight bytes, and Create compares all of them.
constexpr char kMagic[8] = "Objet3d";
constexpr uint32_t kFileVersion = 1;
constexpr uint8_t kHasNeighbours = 1;  // flag bit: the levels carry neighbour lists
constexpr uint32_t kFrameFormat = VF_XYZ | VF_NORMAL;  // 0x5
constexpr int kVertexBytes = sizeof(TVerticeModelo);
// Frames move as raw bytes between the file and the device buffers, so the struct must be exactly
// six packed floats; padding would shift each vertex after the first.
static_assert(kVertexBytes == 24);

} // namespace

// ---- frames ---------------------------------------------------------------------

TFrameModelo::TFrameModelo(const TFrameModelo& other)
    : device(other.device),
      vertexBuffer(CopyVertexBuffer(other.device, other.vertexBuffer, kVertexBytes)),
      vertexCount(other.vertexCount),
      box(other.box) {
    std::copy(other.corners, other.corners + 8, corners);
}

TFrameModelo& TFrameModelo::operator=(const TFrameModelo& other) {
    // Self-assignment would otherwise destroy the buffer that is about to be copied.
    if (this == &other) return *this;
    // The old buffer must go back through the old device, so this comes before device is
    // overwritten.
    if (device && vertexBuffer) device->DestroyVertexBuffer(vertexBuffer);
    device = other.device;
    vertexBuffer = CopyVertexBuffer(other.device, other.vertexBuffer, kVertexBytes);
    vertexCount = other.vertexCount;
    box = other.box;
    std::copy(other.corners, other.corners + 8, corners);
    return *this;
}

TFrameModelo::~TFrameModelo() {
    // The frame owns its buffer, so dropping a frame from a list also gives back its device
    // memory; a frame without a device or handle has nothing to free.
    if (device && vertexBuffer) device->DestroyVertexBuffer(vertexBuffer);
}

void TFrameModelo::CalcBox() {
    // The box starts empty so that it grows from the vertices alone. If the buffer cannot be
    // locked it stays empty, and the corners are taken from that empty box.
    box.Vacia();
    const CVertexBufferLock lock(device, vertexBuffer);
    const auto* v = reinterpret_cast<const TVerticeModelo*>(lock.Data());
    for (int i = 0; v && i < std::min(vertexCount, lock.Count()); ++i) box |= v[i].position;
    // The three low bits of c pick a side on each axis: corner 5, binary 101, passes true, false,
    // true.
    for (int c = 0; c < 8; ++c) corners[c] = box(c & 1, c & 2, c & 4);
}

// ---- life -----------------------------------------------------------------------

CPxl3DModelo::CPxl3DModelo() = default;

CPxl3DModelo::CPxl3DModelo(const CPxl3DModelo& other) { CopyFrom(other); }

CPxl3DModelo& CPxl3DModelo::operator=(const CPxl3DModelo& other) {
    // Destroy would empty the source if an object were assigned to itself.
    if (this != &other) {
        Destroy();
        CopyFrom(other);
    }
    return *this;
}

CPxl3DModelo::~CPxl3DModelo() { Destroy(); }

// Expects a target that holds no textures or buffers, since it overwrites the lists without
// releasing anything: a new object, or one just put through Destroy.
void CPxl3DModelo::CopyFrom(const CPxl3DModelo& other) {
    flag = other.flag;
    textures = other.textures;
    for (int i = 0; i < textures.count; ++i) {
        TTexturaModelo& t = textures.items[i];
        // The copied flag tells of the original's hold. The copy takes its own, so that each
        // object can release independently; if the list returns nothing, the flag drops to false.
        if (t.held) t.held = pxlTextureList.GetTexture(t.name, nullptr, kNoColorKey) != nullptr;
    }
    levels = other.levels;
    name = other.name;
    frame = other.frame;
    detail = other.detail;
    state = other.state;
    textureCount = other.textureCount;
    forceInvisible = other.forceInvisible;
    fileFlags = other.fileFlags;
    frameCount = other.frameCount;
    std::copy(other.scaling, other.scaling + 3, scaling);
    std::copy(other.shadowShear, other.shadowShear + 2, shadowShear);
    // The flag travels with the cached matrix, so a matrix that is up to date need not be rebuilt
    // in the copy.
    matrixDirty = other.matrixDirty;
    directionIsMatrix = other.directionIsMatrix;
    matrix = other.matrix;
    directionMatrix = other.directionMatrix;
    position = other.position;
    std::copy(other.angles, other.angles + 3, angles);
    // The drawing buffers are the original's: the copy makes its own when drawn.
    drawBuffers.SetSize(other.drawBuffers.count);
    shadowBuffers.SetSize(other.shadowBuffers.count);
    // Zero marks a buffer that does not exist, which FreeBuffers skips.
    std::fill(drawBuffers.items, drawBuffers.items + drawBuffers.count, 0u);
    std::fill(shadowBuffers.items, shadowBuffers.items + shadowBuffers.count, 0u);
    rebuildDraw = rebuildShadow = true;
    deformed = other.deformed;
    displacement = other.displacement;
    waveQueue = other.waveQueue;
    shadowColour = other.shadowColour;
    visibleFlag = other.visibleFlag;
    device = other.device;
}

// Needs the device that is still stored in the object, so it must run before device is cleared or
// changed.
void CPxl3DModelo::FreeBuffers(CLista<TVertexBufferHandle>& buffers) {
    for (int i = 0; i < buffers.count; ++i)
        if (buffers.items[i] && device) device->DestroyVertexBuffer(buffers.items[i]);
    buffers.RemoveAll();
}

// Empties the contents but keeps the name, the flag and the placement. Create depends on this, as
// it sets the name before calling here.
void CPxl3DModelo::Destroy() {
    levels.RemoveAll();
    // Must precede the RemoveAll below, because the names and held flags in the list say what to
    // release.
    LiberarTexturas();
    textures.RemoveAll();
    FreeBuffers(drawBuffers);
    FreeBuffers(shadowBuffers);
    device = nullptr;
    // -1 selects nothing, so CurrentLevel and CurrentFrame return null until something is loaded.
    frame = detail = state = -1;
    textureCount = frameCount = 0;
    fileFlags = 0;
    deformed = false;
    displacement.RemoveAll();
    waveQueue.RemoveAll();
    rebuildDraw = rebuildShadow = true;
}

void CPxl3DModelo::SetName(const char* text) {
    name = text;
    name.ToUpper();
}

// ---- the file ---------------------------------------------------------------------

bool CPxl3DModelo::Create(const char* fileName, bool keep) {
    CPxlFile file(fileName);
    // The name is set before the contents are checked, so it changes even when the file turns out
    // not to be an object.
    SetName(fileName);
    // Zeroed so that a file shorter than eight bytes is not compared against leftover memory.
    char magic[8] = {};
    file.Read(magic, sizeof magic);
    if (!device) device = gDeviceActual;
    // Returns before Destroy, so a file of another kind leaves the loaded levels and textures in
    // place.
    if (std::memcmp(magic, kMagic, sizeof magic) != 0) return false;
    Destroy();
    // Destroy has just cleared device, so it is set again before anything is read.
    device = gDeviceActual;
    flag = keep;
    CModelFileReader in(file);
    try {
        ReadObject(in, file.FilePath());
    } catch (const CModelFileDamage&) {
        // Damage may show up halfway, with some textures held and some frame buffers made; Destroy
        // gives back whatever was loaded by then.
        Destroy();
        return false;
    }
    frame = detail = state = 0;
    // One entry per texture, matching the one mesh per texture in each level.
    drawBuffers.SetSize(textureCount);
    shadowBuffers.SetSize(textureCount);
    return true;
}

namespace {

// A level's mesh for one texture; indices past their counts are damage.
void ReadMesh(CModelFileReader& in, int vertexCount, TMallaModelo& mesh) {
    const int16_t points = in.Short();
    // The second argument is the size of one item in the file: 8 bytes for a pair of floats here,
    // 6 for a triangle's three 16-bit indices below.
    mesh.uv.SetSize(in.Count(points, 8));
    for (int k = 0; k < points; ++k) {
        mesh.uv.items[k].u = in.Float();
        mesh.uv.items[k].v = in.Float();
    }
    const int16_t triangles = in.Short();
    mesh.triangles.SetSize(in.Count(triangles, 6) * 3);
    for (int k = 0; k < mesh.triangles.count; ++k) {
        mesh.triangles.items[k] = in.Word();
        // Triangles index the mesh's own vertices, not the level's. A value of 4 means uv[4] for
        // the coordinates and vertexIndex[4] for the level vertex, which may be, say, 17.
        if (mesh.triangles.items[k] >= points) throw CModelFileDamage{};
    }
    // This list has no count of its own in the file; it has one 2-byte entry for each uv pair.
    in.Need(int64_t(points) * 2);
    mesh.vertexIndex.SetSize(points);
    for (int k = 0; k < points; ++k) {
        mesh.vertexIndex.items[k] = in.Word();
        if (mesh.vertexIndex.items[k] >= vertexCount) throw CModelFileDamage{};
    }
}

} // namespace

// Reads the fields in the order Save writes them. Damage is thrown from wherever it is found, with
// the object half filled, so the caller must clean up as Create does.
void CPxl3DModelo::ReadObject(CModelFileReader& in, const char* folder) {
    in.Skip(4);  // the version: every reader takes what follows the same way
    fileFlags = in.Byte();
    frameCount = in.Short();
    textureCount = in.Short();
    if (frameCount < 0 || textureCount < 0) throw CModelFileDamage{};
    // 6 bytes is the smallest entry: a 2-byte length, no name and the 4-byte transparency value.
    textures.SetSize(in.Count(textureCount, 6));
    for (int i = 0; i < textureCount; ++i) {
        TTexturaModelo& t = textures.items[i];
        const int16_t length = in.Short();
        // 127 is the longest name that leaves room for the closing zero in the 128-byte field.
        if (length < 0 || length > 127) throw CModelFileDamage{};
        in.Bytes(t.name, length);
        t.transparent = in.Long() != 0;
        // A nameless entry keeps its place in the list, because mesh m of each level belongs to
        // texture m.
        if (!t.name[0]) continue;
        // The bare name is what the texture is held and later released under; the folder is added
        // only for the path to load from.
        t.texture = pxlTextureList.GetTexture(t.name, (std::string(folder) + t.name).c_str(),
                                              t.transparent ? 0 : kNoColorKey);
        t.held = t.texture != nullptr;
    }
    const int16_t levelCount = in.Short();
    levels.SetSize(in.Count(levelCount, 2));
    for (int l = 0; l < levelCount; ++l) {
        TNivelModelo& level = levels.items[l];
        if (!level.device) level.device = gDeviceActual;
        const int16_t vertices = in.Short();
        if (vertices < 0) throw CModelFileDamage{};
        level.vertexCount = vertices;
        if (fileFlags & kHasNeighbours) {
            level.neighbours.SetSize(in.Count(vertices, 1));
            for (int v = 0; v < vertices; ++v) {
                CLista<uint16_t>& list = level.neighbours.items[v].indices;
                // The count is a single byte, so a vertex has at most 255 neighbours.
                list.SetSize(in.Count(in.Byte(), 2));
                for (int k = 0; k < list.count; ++k) {
                    list.items[k] = in.Word();
                    if (list.items[k] >= vertices) throw CModelFileDamage{};
                }
            }
        }
        // An empty mesh still takes 4 bytes, its two zero counts, so each texture has a mesh entry
        // in each level.
        level.meshes.SetSize(in.Count(textureCount, 4));
        for (int m = 0; m < textureCount; ++m) ReadMesh(in, vertices, level.meshes.items[m]);
        // Every frame fills a device buffer of the level's vertices; one
        // that cannot be made leaves nothing to draw from.
        in.Need(int64_t(frameCount) * vertices * kVertexBytes);
        if (frameCount > 0 && (vertices == 0 || !level.device)) throw CModelFileDamage{};
        // The file carries a single state, so after loading 0 is the only state with frames.
        level.states.SetSize(1);
        CLista<TFrameModelo>& frames = level.states.items[0].frames;
        frames.SetSize(frameCount);
        for (int f = 0; f < frameCount; ++f) {
            TFrameModelo& fr = frames.items[f];
            TVertexBufferDesc desc;
            desc.usage = 2;
            desc.count = uint32_t(vertices);
            desc.format = kFrameFormat;
            // The device is stored ahead of the handle, so that if the checks below throw, the
            // frame's destructor can free the buffer.
            fr.device = level.device;
            fr.vertexBuffer = level.device->CreateVertexBuffer(&desc);
            fr.vertexCount = vertices;
            const CVertexBufferLock lock(fr.device, fr.vertexBuffer);
            if (!lock.Data() || lock.Count() < vertices) throw CModelFileDamage{};
            in.Bytes(lock.Data(), int64_t(vertices) * kVertexBytes);
        }
        // A separate pass, since CalcBox locks the buffer itself and the lock used for filling
        // lasts to the end of its own loop pass.
        for (int f = 0; f < frameCount; ++f) frames.items[f].CalcBox();
    }
}

void CPxl3DModelo::Save(const char* fileName) const {
    FILE* f = plat::OpenStream(fileName, "wb");
    if (!f) return;
    Save(f);
    std::fclose(f);
}

void CPxl3DModelo::Save(FILE* file) const {
    // The whole image is gathered here first and reaches the stream in one go at the end. Its
    // layout must stay in step with ReadObject and ReadMesh.
    CModelFileWriter out;
    out.Bytes(kMagic, sizeof kMagic);
    out.Long(int32_t(kFileVersion));
    out.Byte(fileFlags);
    out.Word(uint16_t(frameCount));
    out.Word(uint16_t(textures.count));
    for (int i = 0; i < textures.count; ++i) {
        const TTexturaModelo& t = textures.items[i];
        // Limited to 127, the longest name ReadObject accepts, even if the field has no closing
        // zero.
        const size_t length = strnlen(t.name, sizeof t.name - 1);
        out.Word(uint16_t(length));
        out.Bytes(t.name, length);
        out.Long(t.transparent ? 1 : 0);
    }
    out.Word(uint16_t(levels.count));
    // Stands in for a mesh the level lacks and writes two zero counts, so the reader still finds
    // one mesh per texture.
    static const TMallaModelo noMesh;
    for (int l = 0; l < levels.count; ++l) {
        const TNivelModelo& level = levels.items[l];
        out.Word(uint16_t(level.vertexCount));
        if (fileFlags & kHasNeighbours)
            for (int v = 0; v < level.vertexCount; ++v) {
                // Clipped to 255 because the count is written as one byte; a vertex past the end
                // of the neighbour list gets a count of 0.
                const int k = v < level.neighbours.count ? std::min(level.neighbours.items[v].indices.count, 255) : 0;
                out.Byte(uint8_t(k));
                for (int j = 0; j < k; ++j) out.Word(level.neighbours.items[v].indices.items[j]);
            }
        for (int m = 0; m < textures.count; ++m) {
            const TMallaModelo& mesh = m < level.meshes.count ? level.meshes.items[m] : noMesh;
            out.Word(uint16_t(mesh.uv.count));
            for (int k = 0; k < mesh.uv.count; ++k) {
                out.Float(mesh.uv.items[k].u);
                out.Float(mesh.uv.items[k].v);
            }
            out.Word(uint16_t(mesh.triangles.count / 3));
            // Only whole triangles are written: 32 indices give a count of 10 and 30 indices.
            out.List(mesh.triangles, mesh.triangles.count / 3 * 3, [&](uint16_t i) { out.Word(i); });
            // The length is that of uv, because the reader uses the one count for both lists.
            out.List(mesh.vertexIndex, mesh.uv.count, [&](uint16_t i) { out.Word(i); });
        }
        // The frames of the first state, as many as the header says.
        const CLista<TFrameModelo>* frames = level.states.count ? &level.states.items[0].frames : nullptr;
        // One frame of zeros, which also supplies the byte size for real frames: 10 vertices make
        // 240 bytes.
        const std::vector<uint8_t> none(size_t(level.vertexCount) * kVertexBytes, 0);
        for (int f = 0; f < frameCount; ++f) {
            const TFrameModelo* fr = frames && f < frames->count ? &frames->items[f] : nullptr;
            const CVertexBufferLock lock(fr ? fr->device : nullptr, fr ? fr->vertexBuffer : 0);
            // A frame that is absent, cannot be locked or is too short is written as zeros, since
            // the reader expects exactly frameCount frames of full size.
            if (lock.Data() && lock.Count() >= level.vertexCount)
                out.Bytes(lock.Data(), none.size());
            else
                out.Bytes(none.data(), none.size());
        }
    }
    out.WriteTo(file);
}

// ---- textures ----------------------------------------------------------------------

void CPxl3DModelo::LiberarTexturas() {
    for (int i = 0; i < textures.count; ++i) {
        TTexturaModelo& t = textures.items[i];
        // The name is cleared after release, so a second call finds nothing to give back.
        if (!t.name[0]) continue;
        if (t.held) pxlTextureList.ReleaseTexture(t.name);
        t.held = false;
        std::memset(t.name, 0, sizeof t.name);
    }
}

// The new holds are taken before the old ones go back, so that a texture
// only this object held survives being set again.
void CPxl3DModelo::SetTexture(CPxl3DTexture& texture) {
    // Keeps the old names and held flags, which the loop below overwrites in textures.
    CLista<TTexturaModelo> old = textures;
    for (int i = 0; i < textures.count; ++i) {
        TTexturaModelo& t = textures.items[i];
        t.texture = &texture;
        PxlCopyName(t.name, texture.Name(), false);
        // Each entry takes its own hold, even though all share one texture: three entries mean
        // three holds, released one by one later.
        t.held = pxlTextureList.GetTexture(t.name, nullptr, kNoColorKey) != nullptr;
    }
    for (int i = 0; i < old.count; ++i)
        if (old.items[i].held) pxlTextureList.ReleaseTexture(old.items[i].name);
}

void CPxl3DModelo::AjustarEnPaleta(tagPALETTEENTRY* palette, int first, int count) {
    for (int i = 0; i < textures.count; ++i)
        if (textures.items[i].texture) textures.items[i].texture->AjustarEnPaleta(palette, first, count);
}

// The arguments are ignored and no set is added, so the overload below, which ends here, also
// returns 0.
int CPxl3DModelo::AddTextureMap(float, float, CPunto, CPunto) { return 0; }

int CPxl3DModelo::AddTextureMap(float su, float sv, float c, float d) {
    const int32_t cf = PxlTrunc(double(c) * 65536.0), df = PxlTrunc(double(d) * 65536.0);
    return AddTextureMap(su, sv, CPunto(cf, cf), CPunto(df, df));
}

// ---- selection and placement ----------------------------------------------------------

void CPxl3DModelo::SetFrame(int f) {
    // Selecting the same frame again keeps the drawing buffers. The number is not checked here;
    // CurrentFrame turns one out of range into null.
    if (f == frame) return;
    frame = f;
    rebuildDraw = rebuildShadow = true;
}

void CPxl3DModelo::SetDetail(int d) {
    if (d == detail) return;
    detail = d;
    // The state and frame numbers are kept, and the new level may not have them; both sets of
    // buffers must be filled again from its vertices.
    rebuildDraw = rebuildShadow = true;
}

void CPxl3DModelo::SetState(int s) {
    if (s == state) return;
    state = s;
    rebuildDraw = rebuildShadow = true;
}

TNivelModelo* CPxl3DModelo::CurrentLevel() {
    return detail >= 0 && detail < levels.count ? &levels.items[detail] : nullptr;
}

TFrameModelo* CPxl3DModelo::CurrentFrame() {
    TNivelModelo* level = CurrentLevel();
    // The state is checked against this level's own list, as levels may differ in their number of
    // states.
    if (!level || state < 0 || state >= level->states.count) return nullptr;
    CLista<TFrameModelo>& frames = level->states.items[state].frames;
    return frame >= 0 && frame < frames.count ? &frames.items[frame] : nullptr;
}

int CPxl3DModelo::NFrames() const {
    if (detail < 0 || detail >= levels.count) return 0;
    const TNivelModelo& level = levels.items[detail];
    // Counts the frames of the selected state at the selected level, not the frameCount from the
    // file header; 0 when the selection names nothing.
    return state >= 0 && state < level.states.count ? level.states.items[state].frames.count : 0;
}

int CPxl3DModelo::NStates() const {
    return detail >= 0 && detail < levels.count ? levels.items[detail].states.count : 0;
}

void CPxl3DModelo::SetDirection(ANGLE xy, ANGLE xz, ANGLE yz) {
    angles[0] = xy;
    angles[1] = xz;
    angles[2] = yz;
    // Angles and matrix exclude each other and the last one set wins; the stored directionMatrix
    // stays but is no longer used.
    directionIsMatrix = false;
    matrixDirty = true;
}

void CPxl3DModelo::SetDirection(const C3DMatrix& direction) {
    directionMatrix = direction;
    directionIsMatrix = true;
    matrixDirty = true;
}

void CPxl3DModelo::SetScaling(float x, float y, float z) {
    scaling[0] = x;
    scaling[1] = y;
    scaling[2] = z;
    matrixDirty = true;
}

void CPxl3DModelo::SetPosition(const C3DPoint& p) {
    position = p;
    matrixDirty = true;
}

// The reference is to the object's own member, so its values change when the matrix is next
// rebuilt after a move.
const C3DMatrix& CPxl3DModelo::WorldMatrix() {
    CalcMatrix();
    return matrix;
}

void CPxl3DModelo::CalcMatrix() {
    // The setters only mark the matrix as out of date, so several changes in a row cost one
    // rebuild, at the next use.
    if (!matrixDirty) return;
    matrixDirty = false;
    matrix = PxlPlacementMatrix(position, angles, scaling, directionIsMatrix ? &directionMatrix : nullptr);
}

C3DBox CPxl3DModelo::GetActualBoundBox() {
    CalcMatrix();
    const TFrameModelo* fr = CurrentFrame();
    if (!fr) return C3DBox();
    // Only the two opposite corners min and max are transformed, not the eight in corners. A turn
    // can swap them along an axis: x from 1 to 3 becomes -1 to -3 after a half turn about the
    // origin.
    return C3DBox(matrix.Transform(fr->box.min), matrix.Transform(fr->box.max));
}
