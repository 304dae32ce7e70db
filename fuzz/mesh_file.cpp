// Skinned-mesh files ("Malla  ", with their "Submode" and "Detalle" sections
// and piece records) of arbitrary bytes, read as a template and as a
// drawable mesh on the device plug-in, bound to the sample skeleton, then
// copied, posed, drawn at every level and shadowed at every level as the 3D
// engine does.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "fuzz/Device3D.h"
#include "fuzz/TempInput.h"
#include "pxlkit/engine3d/Esqueleto.h"
#include "pxlkit/engine3d/SkinnedMesh.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "tools/world/Skeletons.h"

namespace {

// The sample skeleton in its rest pose, written once into the fuzz folder.
CEsqueleto* SampleSkeleton() {
    static CEsqueleto* skeleton = [] {
        if (chdir(FuzzFolder().c_str()) != 0 || !world::WriteSampleSkeletons()) std::abort();
        auto* s = new CEsqueleto;
        if (!s->Create(world::kSkeletonFile, 2, 2, 2)) std::abort();
        const world::SamplePose rest = world::RestPose();
        for (int i = 0; i < s->GetNumNodos(); ++i) {
            SInfo* p = CEsqueleto::Poses(s->GetHueso(i));
            p[0] = p[1] = p[2] = rest[size_t(i)];
        }
        return s;
    }();
    return skeleton;
}

void Exercise(CPxl3DMallaElastica& m, CDevice* device) {
    m.Esqueleto(SampleSkeleton());
    m.Escalado(0.01f, 0.01f, 0.01f);
    m.PonCaja(80, 40, 190);
    m.ConfiguraSombra(0.01f, 0.5f);
    m.SeleccionaSubmodelo(0);
    for (unsigned long level = 0; level <= m.NivelesDetalle(); ++level) {
        m.NivelDetalle(level);
        m.NivelDetalleSombra(level);
        m.Visible(device);
        m.CapturaTransformHuesos();
        m.ModificaMalla(device);
        m.Dibuja(device);
        m.DibujaSubmodeloSeleccionado(device);
        m.ModificaMallaSombra(C3DPoint(-3, 2, 6), device, 0);
        m.DibujaSombra(device);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CDevice* device = FuzzDevice3D();
    if (!device) std::abort();
    SampleSkeleton();
    const std::string path = WriteFuzzInput("input.msh", data, size);
    if (path.empty()) return 0;
    {
        CPxl3DMallaElastica templ;
        if (templ.Create(path.c_str(), false)) {
            device->BeginScene();
            const C3DPoint eye(0, 4, 1);
            device->SetCamera(&eye, ANGLE(-1.5707964f), ANGLE(), ANGLE(), 1.0f);
            Exercise(templ, device);
            CPxl3DMallaElastica copy;
            if (!copy.Create(templ)) std::abort();
            templ.Destroy();
            Exercise(copy, device);
            CPxl3DMallaElastica drawable;
            if (!drawable.Create(path.c_str(), true)) std::abort();
            Exercise(drawable, device);
            CPxl3DMallaElastica second(drawable);
            drawable.Destroy();
            Exercise(second, device);
            device->EndScene();
        }
    }
    pxlTextureList.RemoveAll();
    return 0;
}
