// Packed files and the binary reader's field reads over whatever a file holds.
#include <cstdint>
#include <string>

#include "fuzz/TempInput.h"
#include "pxlkit/core/BinaryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = WriteFuzzInput("input.mvz", data, size);
    CMvReadBinaryFile r(static_cast<Tmx_FileManager*>(nullptr));
    if (path.empty() || !r.OpenEx(path.c_str(), kMvDefaultRead))
        return 0;
    // Walk the block as the data loaders do, trusting the stored lengths.
    char text[64];
    while (!r.Error()) {
        switch (r.ReadByte() % 5) {
        case 0: r.Decode(text); break;
        case 1: r.DecodeShort(text); break;
        case 2: r.DecodeEx(text); break;
        case 3: r.ReadString(text, sizeof text); break;
        default: r.SaltaDecode(); break;
        }
    }
    return 0;
}
