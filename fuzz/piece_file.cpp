// Replacement-piece files ("Anpz   ") of arbitrary bytes: read, grown by
// their own animations and base meshes, installed on the sample mesh and
// drawn on the device plug-in through every base mesh, animation and frame,
// as the 3D engine does.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "fuzz/Device3D.h"
#include "fuzz/TempInput.h"
#include "pxlkit/engine3d/PieceAnimation.h"
#include "pxlkit/engine3d/SkinnedMesh.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "tools/world/SkinnedMeshes.h"

namespace {

// The sample mesh, written once into the fuzz folder and kept as a template.
const CPxl3DMallaElastica& SampleMesh() {
    static const CPxl3DMallaElastica* mesh = [] {
        if (chdir(FuzzFolder().c_str()) != 0 || !world::mesh::WriteSampleMeshes()) std::abort();
        auto* m = new CPxl3DMallaElastica;
        if (!m->Create(world::mesh::kSampleMesh, false)) std::abort();
        return m;
    }();
    return *mesh;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CDevice* device = FuzzDevice3D();
    if (!device) std::abort();
    CPxl3DMallaElastica mesh;
    if (!mesh.Create(SampleMesh())) std::abort();
    const std::string path = WriteFuzzInput("input.anp", data, size);
    if (path.empty()) return 0;
    {
        CPxl3DAnimacionPieza piece;
        piece.Create(path.c_str());
        if (piece.Creada()) {
            piece.AnyadeAnimacion(path.c_str());
            piece.AnyadeMallaBase(path.c_str());
            mesh.SustituyePieza(piece);
            mesh.CapturaTransformHuesos();
            device->BeginScene();
            const C3DPoint eye(0, 4, 1);
            device->SetCamera(&eye, ANGLE(-1.5707964f), ANGLE(), ANGLE(), 1.0f);
            for (unsigned long level = 0; level < mesh.NivelesDetalle(); ++level) {
                mesh.NivelDetalle(level);
                mesh.Dibuja(device);
            }
            // Every number one past its count too, which names nothing.
            for (unsigned long b = 0; b <= piece.NumeroMallasBase() && b < 3; ++b)
                for (unsigned long a = 0; a <= piece.NumeroAnimaciones() && a < 3; ++a)
                    for (unsigned long f = 0; f <= piece.NumeroFramesAnim(a) && f < 4; ++f) {
                        piece.PonMallaBaseActual(b);
                        piece.PonAnimacionActual(a);
                        piece.PonFrameActual(f);
                        piece.nombreMallaBaseActual();
                        piece.nombreAnimacionActual();
                        piece.Modifica(mesh.MatricesPiezas(), uint32_t(mesh.NumeroPiezas()), true);
                        piece.Dibuja(device);
                    }
            device->EndScene();
        }
    }
    mesh.Destroy();
    pxlTextureList.RemoveAll();
    return 0;
}
