// ".o3d" objects of arbitrary bytes created on the device plug-in, then
// drawn, shadowed, rippled and struck as the 3D engine does; what was read
// is saved, and the saved file must read back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/Device3D.h"
#include "fuzz/TempInput.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/engine3d/Object3D.h"
#include "pxlkit/engine3d/Texture3D.h"

namespace {

// Appends the file in pieces of up to 4096 bytes until fread returns 0; a file that cannot be
// opened gives an empty string.
std::string ReadAll(const std::string& path) {
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
        std::fclose(f);
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CDevice* device = FuzzDevice3D();
    if (!device) std::abort();
    const std::string path = WriteFuzzInput("input.o3d", data, size);
    if (path.empty()) return 0;
    {
        CPxl3DModelo obj;
        if (obj.Create(path.c_str())) {
            device->BeginScene();
            const C3DPoint eye(-4, 0, 1);
            device->SetCamera(&eye, ANGLE(), ANGLE(), ANGLE(), 1.0f);
            obj.Draw();
            obj.CalculaSombraModelo(C3DPoint(0, 0, 2), C3DPoint(1, 2, 0));
            obj.DrawShadow(0x80);
            float wave[30];
            for (int i = 0; i < 30; ++i) wave[i] = 0.01f * float(i);
            // The input's first byte doubles as the first argument, so the fuzzer can vary it from
            // 0 to 255; wave holds 30 values, 0 to 0.29, and 30 is passed along with it.
            obj.AplicarFuncionOnda(size > 0 ? data[0] : 0, wave, 12, 30, C3DPoint(0, 0, 1));
            C3DPoint p(0.1f, -0.2f, -1.0f), v(0, 0.1f, 1.5f);
            float distance = 0;
            int vertex = -1;
            obj.CheckCrash(p, 0.2f, v, 0.5f, distance, vertex, 2);
            obj.RestaurarVertices();
            obj.GetActualBoundBox();
            obj.DrawExt();
            device->EndScene();
            const std::string saved = FuzzFolder() + "saved.o3d";
            obj.Save(saved.c_str());
            CPxl3DModelo back;
            if (!back.Create(saved.c_str())) std::abort();
            const std::string again = FuzzFolder() + "again.o3d";
            back.Save(again.c_str());
            // The two saves are compared with each other, not with the input, so accepted bytes
            // that Save writes differently are no failure; a second load and save must then change
            // nothing.
            if (ReadAll(saved) != ReadAll(again)) std::abort();
        }
    }
    // The block has ended, so obj and back are already destroyed when the shared list is emptied
    // for the next input.
    pxlTextureList.RemoveAll();
    return 0;
}
