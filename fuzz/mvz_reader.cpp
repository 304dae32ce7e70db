// Packed files and the binary reader's field reads over whatever a file holds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "pxlkit/core/BinaryFile.h"

namespace {

std::string TempFile()
{
    static std::string path = [] {
        char tmpl[] = "/dev/shm/fuzzmvz.XXXXXX";   // memory-backed: a file is written per input
        char fallback[] = "/tmp/fuzzmvz.XXXXXX";
        const char* made = mkdtemp(tmpl);
        std::string dir = made ? made : mkdtemp(fallback);
        return dir + "/input.mvz";
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& path = TempFile();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    CMvReadBinaryFile r(static_cast<Tmx_FileManager*>(nullptr));
    if (!r.OpenEx(path.c_str(), kMvDefaultRead))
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
