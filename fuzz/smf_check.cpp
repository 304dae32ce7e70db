// Standard MIDI files as our check reads them before the synthesizer does.
#include <cstddef>
#include <cstdint>

#include "platform/synth/SmfCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    plat::synth::SmfHeader header;
    plat::synth::CheckSmf(data, size, &header);
    return 0;
}
