// A pack's directory and entries as the file manager reads and lends them.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/TempInput.h"
#include "pxlkit/core/FileManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (WriteFuzzInput("D.PAK", data, size).empty())
        return 0;
    Tmx_FileManager m;
    m.SetExtraPath(FuzzFolder().c_str(), 0);
    std::vector<std::string> names;
    if (m.UnPakFile("D.PAK", "", false, false))
        for (const stFileInfo& e : m.GetFileList())
            names.push_back(e.name);
    // Asked for even when the pack is refused, so at least one lookup runs for every input that
    // was written.
    names.push_back("D\\X.BIN");
    for (const std::string& name : names) {
        uint32_t length = 0;
        if (Tmx_MemHandle* h = m.GetFilePtrEx(name.c_str(), &length)) {
            volatile uint8_t sink = 0;
            // Samples every 97th byte: a length of 200 reads offsets 0, 97 and 194, and an empty
            // entry reads none. The volatile sink keeps the compiler from dropping these reads.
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
