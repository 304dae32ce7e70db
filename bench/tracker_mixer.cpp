// The tracker's mixer: one part (11025 frames, a quarter second of 44.1 kHz
// stereo) of a module whose channels all play looping samples at different
// pitches with interpolation. Items are parts mixed.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/audio/HeadlessAudio.h"
#include "sonvik/device/Device.h"
#include "sonvik/device/ServiceThread.h"
#include "sonvik/music/ModSong.h"
#include "tests/support/ModuleFiles.h"

namespace {

void MixParts(benchmark::State& state)
{
    const int channels = static_cast<int>(state.range(0));
    plat::audio::UseHeadlessAudio();
    // The loop below calls Tracker() itself, one part at a time.
    Sonvik_SetManualThreads(true);
    if (!Sonvik_Init(nullptr, 0)) {
        state.SkipWithError("no sound device");
        return;
    }
    modfiles::S3MSong s;
    s.samples.push_back({});
    // Byte values run from 28 to 227, around the unsigned midpoint 128: i = 0 gives 28, i = 1
    // gives 147.
    for (int i = 0; i < 4000; ++i)
        s.samples[0].data += static_cast<char>(128 + (i * 7919 % 200) - 100);
    // Looping from 1000 to 4000 keeps the channels sounding however many parts are mixed.
    s.samples[0].loop = true;
    s.samples[0].loopStart = 1000;
    s.samples[0].loopEnd = 4000;
    modfiles::Row row;
    // The high nibble is the octave and the low one the semitone: channel 0 gets 0x30, channel 13
    // gets 0x41. Pitches repeat after 24 channels.
    for (int c = 0; c < channels; ++c)
        row.push_back(modfiles::Event{c, 0x30 + c % 24 / 12 * 16 + c % 12, 1, 40});
    s.patterns[0].filled = {{0, row}};
    const char* path = "/tmp/bench_tracker_mixer.s3m";
    {
        FILE* f = std::fopen(path, "wb");
        const std::string bytes = s.Bytes();
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        // Closing flushes the bytes, which Create reads next.
        std::fclose(f);
    }
    {
        // The inner scope destroys the song before its file is removed and the library ended.
        CSonvikMODSong song;
        if (!song.Create(CSonvikFile(path)) || !song.Play(true)) {
            state.SkipWithError("module not loaded");
        } else {
            for (auto _ : state) {
                song.Tracker();
                benchmark::DoNotOptimize(song.WorkBuffer().data());
            }
            // One item is a quarter second of sound, so 4 items per second would be real time.
            state.SetItemsProcessed(state.iterations());
        }
    }
    std::remove(path);
    Sonvik_End();
}

} // namespace

BENCHMARK(MixParts)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);
