// Sounds as the any-format stream reads them: KW1 first (header, block file,
// delta and transform decoding), WAVE second.
#include <cstdint>
#include <string>

#include "fuzz/TempInput.h"
#include "sonvik/data/SoundStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInput("input.kw1", data, size);
    if (path.empty())
        return 0;
    CSonvikSoundStream sound;
    if (!sound.Open(CSonvikFile(path.c_str()), CSonvikSampleInfo()))
        return 0;
    sound.GetDataLength();
    char buf[7001];
    while (sound.Stream(buf, sizeof buf) > 0) {
    }
    return 0;
}
