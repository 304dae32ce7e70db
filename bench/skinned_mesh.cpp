// Rebuilding a skinned mesh: a 5,500-vertex player (the sample skeleton's
// eleven pieces, 500 vertices each, rigid and elastic) whose vertices are
// rewritten through the piece matrices into its submodel buffers on the
// device plug-in, headless; without lighting (the plug-in's case) and with
// the normals rewritten too. Reported as vertices per second.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/Device3DRig.h"
#include "pxlkit/engine3d/Esqueleto.h"
#include "pxlkit/engine3d/SkinnedMesh.h"
#include "tools/world/SkinnedMeshes.h"

namespace {

constexpr uint32_t kPerPiece = 500;
constexpr const char* kFile = "denso.msh";

// The sample mesh with every piece's box replaced by a band of vertices
// around its bone, drawn as a strip of triangles by the body.
world::mesh::MeshFile DenseMesh() {
    world::mesh::MeshFile m = world::mesh::SampleMesh();
    m.levels.resize(1);
    world::mesh::Level& l = m.levels[0];
    l = world::mesh::Level();
    l.lists.resize(2);
    const uint32_t pieces = uint32_t(std::size(world::mesh::kSampleBoxes));
    for (uint32_t p = 0; p < pieces; ++p) {
        const uint32_t first = uint32_t(l.vertices.size());
        for (uint32_t k = 0; k < kPerPiece; ++k) {
            const float a = 0.1f * float(k), z = float(k % 50);
            l.vertices.push_back({8 * std::cos(a), 8 * std::sin(a), z, std::cos(a), std::sin(a), 0, 0.5f, 0.5f});
            if (k >= 2) {
                const uint16_t i = uint16_t(first + k);
                l.lists[0].insert(l.lists[0].end(), {uint16_t(i - 2), uint16_t(i - 1), i});
            }
        }
        l.runs.push_back({p, first, kPerPiece});
        l.shadow.push_back({0, 0, 0, 0, 0});
        l.groups.push_back({p, p, 1});
    }
    l.table.assign(m.tableSize, 0);
    for (std::vector<world::mesh::Piece>* list : {&m.rigid, &m.elastic})
        for (world::mesh::Piece& piece : *list) piece.vertices.resize(1);
    return m;
}

struct SkinnedMeshRig : Device3DRig {
    CEsqueleto skeleton;
    CPxl3DMallaElastica mesh;

    SkinnedMeshRig() : Device3DRig("bench_skinned_mesh") {
        if (!device) return;
        if (!world::WriteSampleSkeletons() || !world::mesh::WriteBytes(kFile, world::mesh::Bytes(DenseMesh())) ||
            !skeleton.Create(world::kSkeletonFile, 2, 2, 2) || !mesh.Create(kFile, true)) {
            device = nullptr;
            return;
        }
        const world::SamplePose pose = world::WaveFrame(3);
        for (int i = 0; i < skeleton.GetNumNodos(); ++i) {
            SInfo* p = CEsqueleto::Poses(skeleton.GetHueso(i));
            p[0] = p[1] = p[2] = pose[size_t(i)];
        }
        mesh.Esqueleto(&skeleton);
        mesh.Orientacion(ANGLE(), ANGLE(), ANGLE(0.5f));
        mesh.Escalado(0.01f, 0.01f, 0.01f);
    }
    ~SkinnedMeshRig() { mesh.Destroy(); }
};

void Rebuild(benchmark::State& state, bool lighting) {
    SkinnedMeshRig rig;
    if (!rig.device) {
        state.SkipWithError("no device or no mesh");
        return;
    }
    CPxl3DNivelDetalle& level = rig.mesh.Detalle(0);
    for (auto _ : state) {
        rig.mesh.CapturaTransformHuesos();
        level.ModificaMalla(rig.device, rig.mesh.MatricesPiezas(), lighting);
    }
    const double vertices = double(level.Submodelo(0).NumeroVertices());
    state.counters["vertices/s"] =
        benchmark::Counter(vertices * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SkinnedMeshRebuild(benchmark::State& state) { Rebuild(state, false); }
void BM_SkinnedMeshRebuildWithNormals(benchmark::State& state) { Rebuild(state, true); }

BENCHMARK(BM_SkinnedMeshRebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkinnedMeshRebuildWithNormals)->Unit(benchmark::kMicrosecond);

} // namespace
