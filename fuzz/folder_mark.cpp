// Feeds arbitrary bytes as a world's mark to the start-up check, with a few
// files beside it for the mark's lines to name.
#include <cstddef>
#include <cstdint>

#include "TempInput.h"
#include "platform/FolderMark.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        const uint8_t some[] = "table";
        return !WriteFuzzInput("SFX.pak", some, 5).empty() && !WriteFuzzInput("a b.gif", some, 0).empty();
    }();
    if (!ready) return 0;
    WriteFuzzInput(plat::kWorldMark, data, size);
    plat::FolderFault fault;
    plat::FolderMatchesMark(FuzzFolder(), plat::kWorldMark, fault);
    return 0;
}
