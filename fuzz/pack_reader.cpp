// A pack's directory and entries as the file manager reads and lends them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "pxlkit/core/FileManager.h"

namespace {

const std::string& Root()
{
    static std::string root = [] {
        char tmpl[] = "/dev/shm/fuzzpak.XXXXXX";   // memory-backed: a file is written per input
        char fallback[] = "/tmp/fuzzpak.XXXXXX";
        const char* made = mkdtemp(tmpl);
        return std::string(made ? made : mkdtemp(fallback)) + "/";
    }();
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string pack = Root() + "D.PAK";
    FILE* f = std::fopen(pack.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    Tmx_FileManager m;
    m.SetExtraPath(Root().c_str(), 0);
    std::vector<std::string> names;
    if (m.UnPakFile("D.PAK", "", false, false))
        for (const stFileInfo& e : m.GetFileList())
            names.push_back(e.name);
    names.push_back("D\\X.BIN");
    for (const std::string& name : names) {
        uint32_t length = 0;
        if (Tmx_MemHandle* h = m.GetFilePtrEx(name.c_str(), &length)) {
            volatile uint8_t sink = 0;
            for (uint32_t i = 0; i < length; i += 97)
                sink = sink + h->data[i];
            m.FreeFilePtr(h);
        }
    }
    char found[256];
    for (bool more = m.FindFirst("D", "*.*", found); more; more = m.FindNext(found)) {
    }
    return 0;
}
