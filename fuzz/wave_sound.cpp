// A wave sound made from a file on the headless device, then mixed: a bad
// file fails Create, and nothing is read or written outside a buffer.
#include <cstdint>
#include <string>

#include "fuzz/TempInput.h"
#include "platform/audio/HeadlessAudio.h"
#include "sonvik/device/Device.h"
#include "sonvik/device/ServiceThread.h"
#include "sonvik/playables/WaveSound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        Sonvik_SetManualThreads(true);
        return Sonvik_Init(nullptr, 0);
    }();
    if (!ready)
        return 0;
    const std::string path = WriteFuzzInput("input.snd", data, size);
    if (path.empty())
        return 0;
    CSonvikWaveSound sound;
    if (!sound.Create(CSonvikFile(path.c_str()), CSonvikSampleInfo()))
        return 0;
    sound.SetVol(static_cast<int>(size % 101));
    sound.Play(size % 2 == 0);
    plat::audio::headless::Mix(4096);
    // The device keeps every mixed frame for the tests: an input's frames
    // are not wanted after it.
    plat::audio::headless::ClearCapture();
    return 0;
}
