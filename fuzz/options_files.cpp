// Feeds arbitrary bytes as each of the three options files to its reader.
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "TempInput.h"
#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/app/program/OptionsFiles.h"
#include "platform/Time.h"
#include "pxlkit/core/Punto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        // The sound switch waits half a second; the virtual clock makes that instant.
        plat::UseVirtualClock(0);
        return chdir(FuzzFolder().c_str()) == 0;
    }();
    if (!ready) return 0;
    for (const char* name : {"manager.ini", "sip.ini", "sound.ini"})
        WriteFuzzInput(name, data, size);
    CPunto position(0, 0);
    ReadDisplayOptions(position);
    ReadInfoOptions();
    CMenuSoundDirector director;
    ReadSoundOptions(director);
    return 0;
}
