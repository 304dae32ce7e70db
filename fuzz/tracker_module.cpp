// A tracker module loaded from a file on the headless device (S3M, then XM),
// then a few parts mixed: a bad file fails Create, and nothing is read or
// written outside the image, the samples or the work buffer.
#include <cstdint>
#include <string>

#include "fuzz/TempInput.h"
#include "sonvik/device/Device.h"
#include "sonvik/device/ServiceThread.h"
#include "sonvik/music/ModSong.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        Sonvik_SetManualThreads(true);
        return Sonvik_Init(nullptr, 0);
    }();
    if (!ready)
        return 0;
    const std::string path = WriteFuzzInput("input.mod", data, size);
    if (path.empty())
        return 0;
    CSonvikMODSong song;
    if (!song.Create(CSonvikFile(path.c_str())))
        return 0;
    if (!song.Play(size % 2 == 0))
        return 0;
    for (int part = 0; part < 3; ++part)
        song.Tracker();
    return 0;
}
