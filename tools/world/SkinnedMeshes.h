#pragma once
// Writes skinned-mesh files ("Malla  ") and replacement-piece files
// ("Anpz   ") from their parts, and the sample set built on the sample
// skeleton: a player of boxes around its bones (a body and a head, rigid and
// elastic pieces, two levels with shadow meshes), a face piece of two base
// meshes and one animation that stands in for the head, and their textures.
// Header-only so that the tools and the tests share it.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "pxlkit/engine3d/MeshLevel.h"
#include "pxlkit/engine3d/ModelFileWriter.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/Skeletons.h"

namespace world::mesh {

// ---- the file writers -----------------------------------------------------------------

struct Submodel {
    std::string name, texture;
};

struct Piece {
    uint32_t bone = 0;
    std::string name;
    std::vector<std::vector<uint32_t>> vertices;  // one list a level
};

struct Level {
    std::vector<VerticeSombra> shadow;
    std::vector<EspecTransformacion> groups;
    std::vector<uint16_t> shadowIndices;
    std::vector<VerticeConNormal> vertices;
    std::vector<EspecTransformacion> runs;
    std::vector<std::vector<uint16_t>> lists;  // one triangle list a submodel
    std::vector<uint32_t> table;
};

struct MeshFile {
    uint32_t version = 2;
    std::vector<Submodel> submodels;
    std::vector<Piece> rigid, elastic;
    std::vector<Level> levels;
    uint32_t tableSize = 0;
};

inline void PutString(CModelFileWriter& out, const std::string& s, bool emptyAsNone = false) {
    if (emptyAsNone && s.empty()) {
        out.Long(0);
        return;
    }
    out.Long(int32_t(s.size() + 1));
    out.Bytes(s.c_str(), s.size() + 1);
}

template <class T>
void PutRecords(CModelFileWriter& out, const std::vector<T>& list) {
    out.Long(int32_t(list.size()));
    if (!list.empty()) out.Bytes(list.data(), list.size() * sizeof(T));
}

inline void PutHead(CModelFileWriter& out, const char* magic, uint32_t version) {
    out.Bytes(magic, 8);
    out.Long(int32_t(version));
}

inline std::vector<uint8_t> Bytes(const MeshFile& m) {
    CModelFileWriter out;
    PutHead(out, "Malla  ", m.version);
    out.Long(int32_t(m.tableSize));
    out.Long(int32_t(m.levels.size()));
    out.Long(int32_t(m.submodels.size()));
    for (const Submodel& s : m.submodels) {
        PutHead(out, "Submode", m.version);
        PutString(out, s.name);
        PutString(out, s.texture);
    }
    for (const std::vector<Piece>* pieces : {&m.rigid, &m.elastic}) {
        out.Long(int32_t(pieces->size()));
        for (const Piece& p : *pieces) {
            out.Long(int32_t(p.bone));
            PutString(out, p.name);
            for (const std::vector<uint32_t>& list : p.vertices) PutRecords(out, list);
        }
    }
    for (const Level& l : m.levels) {
        PutHead(out, "Detalle", m.version);
        PutRecords(out, l.shadow);
        PutRecords(out, l.groups);
        PutRecords(out, l.shadowIndices);
        PutRecords(out, l.vertices);
        PutRecords(out, l.runs);
        for (const std::vector<uint16_t>& list : l.lists) PutRecords(out, list);
        for (uint32_t w : l.table) out.Long(int32_t(w));
    }
    return out.Data();
}

struct BaseMesh {
    std::string name;
    std::vector<VerticeConNormal> vertices;
};

struct Animation {
    std::string name;
    std::vector<uint32_t> vertices;
    std::vector<std::vector<C3DPoint>> frames;  // an offset a vertex
};

struct PieceFile {
    uint32_t version = 2;
    uint32_t vertexCount = 0;
    std::vector<uint32_t> levels;
    std::vector<BaseMesh> meshes;
    std::vector<uint16_t> indices;
    std::string submodel;
    std::vector<EspecTransformacion> runs;
    std::vector<Animation> animations;
};

inline std::vector<uint8_t> Bytes(const PieceFile& p) {
    CModelFileWriter out;
    PutHead(out, "Anpz   ", p.version);
    out.Long(int32_t(p.meshes.size()));
    out.Long(int32_t(p.vertexCount));
    out.Long(int32_t(p.levels.size()));
    for (uint32_t l : p.levels) out.Long(int32_t(l));
    for (const BaseMesh& m : p.meshes) {
        PutString(out, m.name, true);
        out.Bytes(m.vertices.data(), m.vertices.size() * sizeof(VerticeConNormal));
    }
    PutRecords(out, p.indices);
    PutString(out, p.submodel, true);
    PutRecords(out, p.runs);
    out.Long(int32_t(p.animations.size()));
    for (const Animation& a : p.animations) {
        out.Long(int32_t(a.frames.size()));
        out.Long(int32_t(a.vertices.size()));
        for (uint32_t v : a.vertices) out.Long(int32_t(v));
        PutString(out, a.name, true);
        for (const std::vector<C3DPoint>& f : a.frames)
            for (const C3DPoint& o : f) out.Point(o);
    }
    return out.Data();
}

inline bool WriteBytes(const char* name, const std::vector<uint8_t>& bytes) {
    FILE* f = plat::OpenStream(name, "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written && !bytes.empty();
}

// ---- the sample player ------------------------------------------------------------------

constexpr const char* kMeshFolder = "simuldat\\mallas";
constexpr const char* kSampleMesh = "simuldat\\mallas\\jugador.msh";
constexpr const char* kSamplePiece = "simuldat\\mallas\\cara.anp";
constexpr const char* kBodyTexture = "simuldat\\mallas\\camiseta.bmp";
constexpr const char* kHeadTexture = "simuldat\\mallas\\cara.bmp";
constexpr const char* kBodySubmodel = "cuerpo";
constexpr const char* kHeadSubmodel = "cabeza";
constexpr uint32_t kSampleTableSize = 2;

// A box around a bone: from `from` to `to` (world, rest pose, cm) with the
// given half sizes across; drawn by `submodel` (0 body, 1 head), in the
// coarse level too unless `fineOnly`.
struct BoneBox {
    int bone;
    bool elastic;
    int submodel;
    float fromZ, toZ, halfX, halfY;
    float centreX, centreY;
    bool fineOnly;
};

// Rigid pieces first, then elastic ones, in piece order. An elastic piece's
// bone has the same rest orientation as its parent, so that at rest it sits
// as a rigid one would.
constexpr BoneBox kSampleBoxes[] = {
    {0, false, 0, 90, 112, 14, 9, 0, 0, false},     // pelvis
    {3, false, 0, 112, 150, 17, 10, 0, 0, false},   // chest
    {5, false, 1, 150, 178, 9, 10, 0, 0, false},    // head
    {8, false, 0, 139, 151, 0, 5, -31, 0, true},    // upper left arm, across x
    {13, false, 0, 139, 151, 0, 5, 31, 0, true},    // upper right arm
    {17, true, 0, 50, 92, 6, 7, -10, 0, false},     // left thigh
    {18, true, 0, 2, 50, 5, 6, -10, 0, false},      // left shin
    {22, true, 0, 50, 92, 6, 7, 10, 0, false},      // right thigh
    {23, true, 0, 2, 50, 5, 6, 10, 0, false},       // right shin
    {9, true, 0, 140, 150, 0, 4, -57, 0, true},     // left forearm
    {14, true, 0, 140, 150, 0, 4, 57, 0, true},     // right forearm
};
constexpr int kSampleHeadBox = 2;
// Arms lie along x: their boxes reach this far either side of their centre.
constexpr float kArmHalfLength = 13;

// The eight corners of a box, bottom four then top four, counter-clockwise
// seen from above; triangles facing outwards.
inline std::vector<C3DPoint> BoxCorners(const BoneBox& b) {
    const bool arm = b.halfX == 0;
    const float hx = arm ? kArmHalfLength : b.halfX;
    const float midZ = (b.fromZ + b.toZ) / 2, hz = (b.toZ - b.fromZ) / 2;
    std::vector<C3DPoint> c;
    for (int k = 0; k < 8; ++k) {
        const float x = (k % 4 == 1 || k % 4 == 2) ? hx : -hx;
        const float y = k % 4 >= 2 ? b.halfY : -b.halfY;
        c.emplace_back(b.centreX + x, b.centreY + y, k < 4 ? midZ - hz : midZ + hz);
    }
    return c;
}
constexpr uint16_t kBoxSides[] = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
constexpr uint16_t kBoxCaps[] = {4, 5, 6, 4, 6, 7, 0, 2, 1, 0, 3, 2};

// A world point of the rest pose in the frame of a bone (whose rows are its axes).
inline C3DPoint ToBone(const C3DPoint& p, const SInfo& bone) {
    const Matriz r = bone.q.mat();
    const Vector d = Vector(p) - bone.pos;
    return C3DPoint(d * r.Row(0), d * r.Row(1), d * r.Row(2));
}

inline VerticeConNormal BoxVertex(const C3DPoint& corner, const C3DPoint& centre, const SInfo& bone, int k) {
    const C3DPoint local = ToBone(corner, bone);
    C3DPoint n = corner - centre;
    n /= n.Norma();
    const Matriz r = bone.q.mat();
    const Vector nl(Vector(n) * r.Row(0), Vector(n) * r.Row(1), Vector(n) * r.Row(2));
    return {local.x, local.y, local.z, nl.x, nl.y, nl.z, float(k % 4) / 4 + 0.125f, k < 4 ? 0.9f : 0.1f};
}

// One level: every box (or every box not `fineOnly`) with its sides, and its
// caps in the fine level; the shadow mesh takes the same corners.
inline Level SampleLevel(bool fine, std::vector<Piece>& pieces) {
    const SamplePose rest = RestPose();
    Level l;
    l.lists.resize(2);
    uint32_t piece = 0;
    for (const BoneBox& b : kSampleBoxes) {
        std::vector<uint32_t>& mine = pieces[piece].vertices.emplace_back();
        if (fine || !b.fineOnly) {
            const std::vector<C3DPoint> corners = BoxCorners(b);
            const C3DPoint centre = (corners[0] + corners[6]) * 0.5f;
            const uint16_t first = uint16_t(l.vertices.size());
            for (int k = 0; k < 8; ++k) {
                mine.push_back(uint32_t(first + k));
                l.vertices.push_back(BoxVertex(corners[size_t(k)], centre, rest[size_t(b.bone)], k));
                const C3DPoint s = ToBone(corners[size_t(k)], rest[size_t(b.bone)]);
                l.shadow.push_back({s.x, s.y, s.z, 0, 0});
            }
            l.runs.push_back({piece, first, 8});
            l.groups.push_back({piece, first, 8});
            for (uint16_t i : kBoxSides) {
                l.lists[size_t(b.submodel)].push_back(uint16_t(first + i));
                l.shadowIndices.push_back(uint16_t(first + i));
            }
            if (fine)
                for (uint16_t i : kBoxCaps) l.lists[size_t(b.submodel)].push_back(uint16_t(first + i));
        }
        ++piece;
    }
    l.table = {fine ? 0u : 1u, uint32_t(l.vertices.size())};
    return l;
}

inline MeshFile SampleMesh() {
    MeshFile m;
    m.submodels = {{kBodySubmodel, "camiseta.bmp"}, {kHeadSubmodel, "cara.bmp"}};
    m.tableSize = kSampleTableSize;
    std::vector<Piece> pieces;
    for (const BoneBox& b : kSampleBoxes) pieces.push_back({uint32_t(b.bone), kSampleBones[b.bone].name, {}});
    m.levels = {SampleLevel(true, pieces), SampleLevel(false, pieces)};
    for (size_t k = 0; k < pieces.size(); ++k) (kSampleBoxes[k].elastic ? m.elastic : m.rigid).push_back(pieces[k]);
    return m;
}

// The face: the head's box in the head bone's frame, a second, wider base
// mesh, and a mouth that opens over four frames (the front bottom corners drop).
inline PieceFile SamplePiece() {
    const SamplePose rest = RestPose();
    const BoneBox& head = kSampleBoxes[kSampleHeadBox];
    PieceFile p;
    p.vertexCount = 8;
    p.levels = {0, 1};
    for (int shape = 0; shape < 2; ++shape) {
        BoneBox b = head;
        b.halfX += float(shape) * 2;
        const std::vector<C3DPoint> corners = BoxCorners(b);
        const C3DPoint centre = (corners[0] + corners[6]) * 0.5f;
        BaseMesh& m = p.meshes.emplace_back();
        m.name = shape == 0 ? "normal" : "ancha";
        for (int k = 0; k < 8; ++k) m.vertices.push_back(BoxVertex(corners[size_t(k)], centre, rest[5], k));
    }
    p.indices.assign(std::begin(kBoxSides), std::end(kBoxSides));
    p.indices.insert(p.indices.end(), std::begin(kBoxCaps), std::end(kBoxCaps));
    p.submodel = kHeadSubmodel;
    p.runs = {{uint32_t(kSampleHeadBox), 0, 8}};
    Animation& a = p.animations.emplace_back();
    a.name = "boca";
    a.vertices = {2, 3};  // the bottom corners at +y, the face's front
    for (int f = 0; f < 4; ++f) a.frames.push_back({C3DPoint(0, 0, -1.5f * float(f)), C3DPoint(0, 0, -1.5f * float(f))});
    return p;
}

inline bool WriteSampleMeshes() {
    for (const char* folder : {"simuldat", kMeshFolder})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder)) return false;
    bool ok = WriteBytes(kSampleMesh, Bytes(SampleMesh()));
    ok = WriteBytes(kSamplePiece, Bytes(SamplePiece())) && ok;
    struct Check {
        const char* file;
        uint32_t light, dark;
    };
    for (const Check& c : {Check{kBodyTexture, 0xD02020, 0xF0F0F0}, Check{kHeadTexture, 0xE0B090, 0x603020}}) {
        std::vector<uint32_t> pixels(16 * 16);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i / 16 / 4 + i % 16 / 4) % 2 ? c.dark : c.light;
        ok = WriteBytes(c.file, pic::Bmp(16, 16, 24, pixels)) && ok;
    }
    return ok;
}

} // namespace world::mesh
