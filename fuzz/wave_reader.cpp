// RIFF WAVE headers and their sample data as the WAVE stream reads them.
#include <cstdint>
#include <string>

#include "fuzz/TempInput.h"
#include "sonvik/data/SoundStreams.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInput("input.wav", data, size);
    if (path.empty())
        return 0;
    CSonvikPCMWAVStream wave;
    if (!wave.Open(CSonvikFile(path.c_str()), false, CSonvikSampleInfo()))
        return 0;
    CSonvikSampleInfo info;
    wave.GetSampleInfo(info);
    char buf[5000];
    while (wave.Stream(buf, sizeof buf) > 0) {
    }
    return 0;
}
