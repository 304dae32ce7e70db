// Vertex-animated replacement pieces and their "Anpz   " files.
#include "pxlkit/engine3d/PieceAnimation.h"

#include <algorithm>

#include "pxlkit/core/PxlFile.h"
#include "pxlkit/engine3d/ModelFileReader.h"
#include "pxlkit/gui/Device.h"

namespace {

constexpr float kNormalScale = 100.0f;

// The product of two non-negative counts, held at INT64_MAX when it would overflow, so an absurd
// size fails a limit check and cannot wrap round to a small number. The test on a also keeps the
// division away from zero.
int64_t Times(int64_t a, int64_t b) { return a > 0 && b > INT64_MAX / a ? INT64_MAX : a * b; }

} // namespace

void CPxl3DAnimacionPieza::Destroy() {
    vertexCount = 0;
    levels.clear();
    meshes.clear();
    indices.clear();
    submodelName.clear();
    runs.clear();
    animations.clear();
    working.clear();
    currentMesh = currentAnimation = currentFrame = 0;
    created = posed = false;
}

void CPxl3DAnimacionPieza::Create(const char* fileName) {
    Destroy();
    CPxlFile file(fileName);
    // Read fills the vectors as it goes and may stop halfway, so a failed read is followed by a
    // second Destroy that drops the partial contents.
    created = ReadUndamaged(file, [this](CModelFileReader& in) { Read(in); });
    if (!created) Destroy();
}

void CPxl3DAnimacionPieza::Read(CModelFileReader& in) {
    ReadMeshSectionHead(in);
    const int32_t meshCount = in.Long();
    vertexCount = uint32_t(in.Count(in.Long(), sizeof(VerticeConNormal)));
    levels.resize(size_t(in.Count(in.Long(), 4)));
    for (uint32_t& l : levels) l = uint32_t(in.Long());
    // The mesh count comes first in the file, but the size of one mesh depends on the vertex count
    // read after it. The check therefore waits until here, still ahead of the resize that relies
    // on it.
    in.Count(meshCount, Times(vertexCount, sizeof(VerticeConNormal)) + 4);
    meshes.resize(size_t(meshCount));
    for (MallaBase& m : meshes) {
        m.name = ReadMeshString(in, true);
        ReadMeshList(in, m.vertices, int32_t(vertexCount));
    }
    indices.resize(size_t(in.Count(in.Long(), 2)));
    // Every base mesh is read with vertexCount vertices, so one check here makes the index list
    // valid for whichever mesh is current, and Dibuja can pass it on unchecked.
    for (uint16_t& i : indices)
        if ((i = in.Word()) >= vertexCount) throw CModelFileDamage{};
    submodelName = ReadMeshString(in, true);
    ReadMeshList(in, runs, in.Long());
    animations.resize(size_t(in.Count(in.Long(), 12)));
    for (Animacion& a : animations) {
        a.frames = uint32_t(in.Long());
        a.vertices.resize(size_t(in.Count(in.Long(), 4)));
        // Modifica uses these numbers to index the working vertices without a test of its own, so
        // they must be in range from here on.
        for (uint32_t& v : a.vertices)
            if ((v = uint32_t(in.Long())) >= vertexCount) throw CModelFileDamage{};
        a.name = ReadMeshString(in, true);
        // One offset per animated vertex per frame: 10 frames of 30 vertices need 300. The total
        // is limited before it is narrowed to the int32_t the list reader takes.
        const int64_t offsets = Times(a.frames, int64_t(a.vertices.size()));
        if (offsets > INT32_MAX) throw CModelFileDamage{};
        ReadMeshList(in, a.offsets, int32_t(offsets));
    }
}

const char* CPxl3DAnimacionPieza::nombreMallaBaseActual() const {
    return currentMesh < meshes.size() ? meshes[currentMesh].name.c_str() : "";
}

const char* CPxl3DAnimacionPieza::nombreAnimacionActual() const {
    return currentAnimation < animations.size() ? animations[currentAnimation].name.c_str() : "";
}

void CPxl3DAnimacionPieza::Modifica(const C3DMatrix* pieceMatrices, uint32_t matrixCount, bool lighting) {
    // The setters store any number they are given, so the current mesh is range-checked here, as
    // are the animation and frame further down.
    if (runs.size() != 1 || runs[0].pieza >= matrixCount || currentMesh >= meshes.size()) {
        posed = false;
        return;
    }
    const C3DMatrix& m = pieceMatrices[runs[0].pieza];
    // Starting from a fresh copy of the base mesh keeps the offsets and the matrix of earlier
    // calls from piling up.
    working = meshes[currentMesh].vertices;
    if (currentAnimation < animations.size()) {
        const Animacion& a = animations[currentAnimation];
        if (currentFrame < a.frames) {
            // With 30 animated vertices, frame 2 starts at offset 60.
            const C3DPoint* frame = a.offsets.data() + size_t(currentFrame) * a.vertices.size();
            for (size_t i = 0; i < a.vertices.size(); ++i) {
                VerticeConNormal& v = working[a.vertices[i]];
                v.x += frame[i].x, v.y += frame[i].y, v.z += frame[i].z;
            }
        }
    }
    for (VerticeConNormal& v : working) {
        const C3DPoint p = m.Transform(C3DPoint(v.x, v.y, v.z));
        v.x = p.x, v.y = p.y, v.z = p.z;
        if (!lighting) continue;
        // The old normal is copied first because all three results need all three old components.
        // Only the 3x3 part of the matrix is used, as a translation must not bend a direction.
        const float nx = v.nx, ny = v.ny, nz = v.nz;
        v.nx = (nx * m(0, 0) + ny * m(1, 0) + nz * m(2, 0)) * kNormalScale;
        v.ny = (nx * m(0, 1) + ny * m(1, 1) + nz * m(2, 1)) * kNormalScale;
        v.nz = (nx * m(0, 2) + ny * m(1, 2) + nz * m(2, 2)) * kNormalScale;
    }
    posed = true;
}

void CPxl3DAnimacionPieza::Dibuja(CDevice* device) const {
    if (!device || !posed || indices.empty()) return;
    device->DrawPrimitive(0, kVerticeConNormalFormat, working.data(), int(working.size()), indices.data(),
                          int(indices.size()), sizeof(VerticeConNormal));
}

void CPxl3DAnimacionPieza::AnyadeAnimacion(const char* fileName) {
    if (!created) {
        Create(fileName);
        return;
    }
    // The file is loaded into a temporary piece, so one that cannot be used leaves this piece as
    // it was.
    CPxl3DAnimacionPieza other;
    other.Create(fileName);
    if (other.Creada()) AnyadeAnimaciones(other);
}

void CPxl3DAnimacionPieza::AnyadeMallaBase(const char* fileName) {
    CPxl3DAnimacionPieza other;
    other.Create(fileName);
    if (other.Creada()) AnyadeMallasBase(other);
}

// An animation may come from a piece with a different vertex count, provided each vertex it moves
// exists here. Base meshes need an exact match instead, because the index list is shared.
bool CPxl3DAnimacionPieza::Fits(const Animacion& a) const {
    return std::all_of(a.vertices.begin(), a.vertices.end(), [this](uint32_t v) { return v < vertexCount; });
}

void CPxl3DAnimacionPieza::AnyadeAnimaciones(const CPxl3DAnimacionPieza& other) {
    const std::vector<Animacion> theirs = other.animations;  // the other may be this piece
    for (const Animacion& a : theirs)
        if (Fits(a)) animations.push_back(a);
}

void CPxl3DAnimacionPieza::AnyadeMallasBase(const CPxl3DAnimacionPieza& other) {
    // Copied first for the same reason as the animations: appending to a vector while walking it
    // would invalidate the loop.
    const std::vector<MallaBase> theirs = other.meshes;
    for (const MallaBase& m : theirs)
        if (m.vertices.size() == vertexCount) meshes.push_back(m);
}
