// The compressed sound format: decoding and encoding 16-bit 44100 Hz stereo
// KW1, and the block file's inflate rate.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "sonvik/data/MorvaneSoundStream.h"
#include "sonvik/data/SoundStream.h"
#include "sonvik/data/ZCompress.h"
#include "tests/support/TempDir.h"

namespace {

// Synthesises one PCM clip, encodes it once to music.kw1, and times decoding that file, encoding
// the clip again and inflating the file's blocks alone. The clip and its folder sit in a function
// static, so the first benchmark to run builds them before its timing loop starts. The two codec
// benchmarks report against the clip's fixed size, while the inflate one counts the bytes it
// received.
constexpr int kRate = 44100;
constexpr int kSeconds = 10;
// Four bytes a frame, two channels of 16 bits: 1,764,000 bytes in all.
constexpr int kPcmBytes = kRate * kSeconds * 4;

// Ten seconds of a chord with a little noise, interleaved stereo.
std::string Music()
{
    std::string pcm(kPcmBytes, '\0');
    uint32_t seed = 99;
    for (int i = 0; i < kRate * kSeconds; ++i) {
        const double t = static_cast<double>(i) / kRate;
        for (int c = 0; c < 2; ++c) {
            // The fixed seed and the wrapping unsigned arithmetic give the same noise on each run.
            seed = seed * 1103515245u + 12345u;
            // The peak is at most 6000 + 3000 + 1500 + 128 = 10628, so the cast to 16 bits cannot
            // overflow.
            const double v = 6000 * std::sin(2 * M_PI * 220 * t + c) + 3000 * std::sin(2 * M_PI * 330 * t) +
                             1500 * std::sin(2 * M_PI * 1320 * t * (1 + c * 0.01)) + static_cast<int>(seed >> 24) - 128;
            const auto s = static_cast<uint16_t>(static_cast<int16_t>(v));
            pcm[4 * i + 2 * c] = static_cast<char>(s & 0xFF);
            pcm[4 * i + 2 * c + 1] = static_cast<char>(s >> 8);
        }
    }
    return pcm;
}

void Encode(const std::string& pcm, const char* path)
{
    std::filesystem::remove(path);
    CSonvikMorvaneSoundStream w;
    w.Open(CSonvikFile(path, 0, 0), true, CSonvikSampleInfo(kRate, 2, 16), CSonvikMorvaneSoundStream::kLevel1);
    // The last chunk is short: 107 full chunks leave 10,912 bytes.
    for (size_t at = 0; at < pcm.size(); at += 16384)
        w.Stream(const_cast<char*>(pcm.data() + at), static_cast<int>(std::min<size_t>(16384, pcm.size() - at)));
    w.Close();
}

class Folder {
public:
    Folder() : pcm(Music()) { Encode(pcm, "music.kw1"); }
    // Declared before pcm, so the folder exists before the constructor's body writes music.kw1.
    TempWorkDir dir;
    std::string pcm;
};

Folder& Shared()
{
    static Folder folder;
    return folder;
}

void Report(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kPcmBytes);
    // Each iteration stands for ten seconds of sound: 100 iterations in 2 s show as 500.
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSeconds, benchmark::Counter::kIsRate);
}

void BM_Kw1Decode(benchmark::State& state)
{
    Shared();
    static char buf[16384];
    for (auto _ : state) {
        CSonvikSoundStream s;
        s.Open(CSonvikFile("music.kw1"), CSonvikSampleInfo());
        int total = 0;
        // A return of 0 ends the sound and the loop.
        while (int got = s.Stream(buf, sizeof buf))
            total += got;
        benchmark::DoNotOptimize(total);
    }
    Report(state);
}
BENCHMARK(BM_Kw1Decode)->Unit(benchmark::kMillisecond);

void BM_Kw1Encode(benchmark::State& state)
{
    const std::string& pcm = Shared().pcm;
    for (auto _ : state)
        Encode(pcm, "encoded.kw1");
    Report(state);
}
BENCHMARK(BM_Kw1Encode)->Unit(benchmark::kMillisecond);

// The frames of the music file as the block file holds them: inflate alone.
void BM_BlockFileInflate(benchmark::State& state)
{
    Shared();
    static char buf[16384];
    int64_t bytes = 0;
    for (auto _ : state) {
        CZCompress z;
        z.Open("music.kw1", false, CSonvikMorvaneSoundStream::kHeaderBytes, 4096);
        while (int got = z.Stream(buf, sizeof buf))
            bytes += got;
    }
    // The total already spans all iterations, so it is not multiplied by their count.
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_BlockFileInflate)->Unit(benchmark::kMillisecond);

} // namespace
