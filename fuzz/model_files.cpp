// Model files of arbitrary bytes read through a model as the 3D engine reads
// them: a container (or a plain item file), then a level-of-detail file. What
// was read is selected, buffered, hit by a sphere, then saved, and the saved
// file must read back. The first byte places the cut between the two files.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/Device3D.h"
#include "fuzz/TempInput.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/engine3d/Model.h"
#include "pxlkit/engine3d/Texture3D.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    if (!FuzzDevice3D()) std::abort();
    const size_t cut = 1 + (size - 1) * data[0] / 255;
    const std::string model = WriteFuzzInput("input.mdl", data + 1, cut - 1);
    const std::string detail = WriteFuzzInput("input.lod", data + cut, size - cut);
    if (model.empty() || detail.empty()) return 0;
    {
        CPxl3DModel m;
        try {
            m.Add(model.c_str());
        } catch (const CPxlException&) {
        }
        try {
            m.AddDetail(detail.c_str());
        } catch (const CPxlException&) {
        }
        m.SetState(0);
        m.SetFrame(0, 0);
        m.SetDetail(0);
        C3DPoint p(0.1f, 0.2f, 1.0f), v(0, -0.1f, -2.0f);
        m.CheckCrash(p, 0.1f, v, 0.5f);
        m.AddTextureMap(0, 0, 2.0f, 1.0f);
        for (int i = 0; i < m.items.count; ++i) m.items[i].AddVertexBuffer(nullptr);
        m.SetTextureMapVertexBuffer(1);
        if (m.Created() && m.items[0].HasFrame(0, 0)) {
            m.PtHook(false);
            m.BoundsRel();
        }
        const std::string saved = FuzzFolder() + "saved.mdl";
        m.Save(saved.c_str());
        CPxl3DModel back;
        try {
            back.Create(saved.c_str());
        } catch (const CPxlException&) {
            std::abort();  // whatever was read must save in a form that reads back
        }
        if (back.GetNumSubModels() != m.GetNumSubModels()) std::abort();
    }
    pxlTextureList.RemoveAll();
    return 0;
}
