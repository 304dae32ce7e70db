// Standard MIDI files as our check reads them before the synthesizer does,
// and the segment made of those that pass (its length walk included).
#include <cstddef>
#include <cstdint>

#include "platform/synth/SmfCheck.h"
#include "platform/synth/Synth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    plat::synth::SmfHeader header;
    plat::synth::CheckSmf(data, size, &header);
    plat::synth::Segment::FromMemory(data, size);
    return 0;
}
