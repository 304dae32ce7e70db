// The skeleton and animation readers over arbitrary bytes. The first byte
// picks the reader (skeleton text, animation text, animation binary) and the
// bone count the animation readers are given; what loads is then prepared
// and blended as the game does.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/TempInput.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/engine3d/EsqHum.h"
#include "pxlkit/engine3d/Head.h"

namespace {

class FuzzFile : public CPxlFile {
public:
    FuzzFile(const uint8_t* bytes, size_t size)
    {
        data = cursor = bytes;
        length = int32_t(size);
    }
    ~FuzzFile() { CloseNot(); }
};

void Prepare(CAnimacion& a)
{
    // The preparation steps size a list by the frame count.
    if (a.GetNumFrames() > 4096)
        return;
    a.CentraHook();
    a.OffSetCero();
    a.CalcSpeed();
    a.CalcDesp();
    a.CentraTrayectoria();
    a.AnguloCalibracion();
}

void Skeleton(const std::string& path)
{
    CEsqHum s;
    if (!s.Create(path.c_str(), 2, 2, 2))
        return;
    s.CalcVdif();
    for (int step = 0; step < 3; ++step)
        s.Interpola();
    s.GetBoundingBox();
    s.GetAngPelvis();
    if (s.GetNumNodos() < 27)
        return;
    Vector front(30, 40, 140);
    for (CEsqMiembro* limb : {static_cast<CEsqMiembro*>(s.GetRightArm()), static_cast<CEsqMiembro*>(s.GetLeftLeg())}) {
        limb->ReachItRequest(&front);
        for (int frame = 0; frame < 12; ++frame)
            limb->ReachIt();
    }
    s.GetHead()->LookAtRequest(&front);
    for (int frame = 0; frame < 12; ++frame)
        s.GetHead()->LookAt();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size == 0 || size > (1 << 16))
        return 0;
    const uint8_t plan = bytes[0];
    const int bones = plan >> 2;
    // The data gets its own allocation so that reading past it is caught.
    const std::string copy(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    switch (plan & 3) {
    case 0:
        Skeleton(WriteFuzzInput("input.esq", bytes + 1, size - 1));
        break;
    case 1: {
        const std::string path = WriteFuzzInput("input.ant", bytes + 1, size - 1);
        FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "r");
        if (!f)
            break;
        CAnimacion a;
        a.SetNumHuesos(bones);
        const bool ok = a.Load(f);
        std::fclose(f);
        if (ok && a.Tracks() > 0) {
            a.SetNumFrames(a.GetLfr(0)->Tam());
            Prepare(a);
        }
        break;
    }
    default: {
        FuzzFile file(reinterpret_cast<const uint8_t*>(copy.data()), copy.size());
        CAnimacion a;
        a.SetNumHuesos(bones);
        if (a.LoadBinary(file))
            Prepare(a);
        break;
    }
    }
    return 0;
}
