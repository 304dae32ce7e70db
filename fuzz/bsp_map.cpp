// "BspMapa" maps of arbitrary bytes read on the device plug-in, with the glow
// files of the sample world beside them, then drawn, searched and struck as
// the 3D engine does.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/Device3D.h"
#include "fuzz/TempInput.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/engine3d/BspModel.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "tools/world/BspWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CDevice* device = FuzzDevice3D();
    if (!device) std::abort();
    static const bool written = [] {
        // The glow files are looked up in the working folder.
        const std::string folder = FuzzFolder();
        return plat::SetCurrentDirectory(folder.c_str()) && world::bsp::WriteSampleBsp();
    }();
    if (!written) std::abort();
    const std::string path = WriteFuzzInput("input.bsp", data, size);
    if (path.empty()) return 0;
    {
        CPxl_BspModelo map;
        if (map.Create(path.c_str(), true)) {
            device->BeginScene();
            const C3DPoint eye(-8, -3, 4);
            device->SetCamera(&eye, ANGLE(0.36f), ANGLE(-0.3f), ANGLE(), 1.0f);
            map.Draw(eye);
            device->EndScene();
            for (const C3DPoint& p : {C3DPoint(0, 0, 0), C3DPoint(5, 2, 0), C3DPoint(-3, 7, 1)}) {
                map.PuntoDentroPoligono(p);
                C3DPoint at = p + C3DPoint(0, 0, 0.5f), v(0.3f, 0.1f, -0.6f);
                map.CheckCrash(at, 0.2f, v, 0.5f);
            }
            for (int i = 0; i < map.NumeroDatosCamara(); ++i) map.DatosCamara(i);
            CPxl_BspModelo copy(map);
            copy.Draw();
        }
    }
    if (pxlTextureList.count != 0) std::abort();
    return 0;
}
