// The software mixer: one second of 22050 Hz stereo 16-bit output with n
// voices playing (mono voices at several rates with volume and pan, or 3D
// voices around the listener). Items are voice-seconds mixed. Then the
// limiter alone on one device buffer (1024 frames) of sums under and over
// full scale, against the plain clip it replaced; items are frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/audio/Mixer.h"

using namespace plat::audio;

namespace {

// Times two layers of the mixer. The first benchmarks build a stage with a device, a primary
// buffer and n looping voices, then ask the headless output for one second per iteration. The
// others skip the device and feed the same prepared sums to the limiter and to a plain clip, so
// the two costs can be compared. Setting up voices and sums stays outside the timed loops.
constexpr uint32_t kOutputRate = 22050;

struct SoundMixerStage {
    std::shared_ptr<Device> device;
    std::shared_ptr<Buffer> primary;
    std::vector<std::shared_ptr<Buffer>> voices;

    SoundMixerStage()
    {
        headless::Reset();
        // The accepted rate is set before the device is created, and the primary buffer's format
        // below asks for the same rate.
        headless::SetAcceptedRate(kOutputRate);
        Load();
        device = CreateDevice(nullptr);
        BufferDesc desc;
        desc.flags = kDescPrimary | kDesc3D;
        primary = device->CreateBuffer(desc);
        WaveFormat f{1, 2, kOutputRate, kOutputRate * 4, 4, 16, 0};
        primary->SetFormat(f);
    }
    ~SoundMixerStage()
    {
        // Buffers go before the device that made them, and the device before Unload; the members'
        // own destruction would come too late, after this body.
        voices.clear();
        primary.reset();
        device.reset();
        Unload();
    }

    void Add(int index, bool placed)
    {
        static constexpr uint32_t kRates[] = {11025, 22050, 44100, 16000};
        // Rates repeat every four voices and sample sizes every three, so twelve voices cover each
        // pairing: voice 0 is 11025 Hz in 8 bits, voice 1 is 22050 Hz in 16 bits.
        const uint32_t rate = kRates[index % 4];
        const uint16_t bits = index % 3 == 0 ? 8 : 16;
        WaveFormat f{1, 1, rate, rate * bits / 8, static_cast<uint16_t>(bits / 8), bits, 0};
        BufferDesc desc;
        // A voice gets either 3D placement or pan, and the branch below sets only the one asked
        // for here.
        desc.flags = kDescFrequency | kDescVolume | (placed ? kDesc3D | kDescMuteAtMax : kDescPan);
        desc.bytes = rate * f.blockAlign;   // a second, looping
        desc.format = &f;
        auto b = device->CreateBuffer(desc);
        uint8_t *p1, *p2;
        uint32_t n1, n2;
        b->Lock(0, desc.bytes, p1, n1, p2, n2);
        for (uint32_t i = 0; i < n1; ++i)
            p1[i] = static_cast<uint8_t>(i * 37 + index);
        b->Unlock(p1, n1, p2, n2);
        b->SetVolume(-300 * (index % 5));
        if (placed) {
            Buffer3DParams p;
            b->Get3D(p);
            // x runs from -3 to 3 and z from 0.5 to 4.5, so no voice sits on the origin. Voice 10,
            // at (0, 0, 0.5), is inside the minimum distance of 1; voice 3, at (0, 0, 3.5), is
            // outside it.
            p.position = {static_cast<float>(index % 7) - 3.0f, 0.0f, static_cast<float>(index % 5) + 0.5f};
            p.minDistance = 1.0f;
            p.maxDistance = 50.0f;
            b->Set3D(p);
        } else {
            // Pan runs from -4000 for voice 0 through 0 for voice 4 to 4000 for voice 8, then
            // repeats.
            b->SetPan((index % 9 - 4) * 1000);
        }
        b->Play(kPlayLooping);
        voices.push_back(b);
    }
};

void Mix(benchmark::State& state, bool placed)
{
    SoundMixerStage stage;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        stage.Add(i, placed);
    for (auto _ : state) {
        auto out = headless::Mix(kOutputRate);
        benchmark::DoNotOptimize(out.data());
        // Drops the captured output so that it does not pile up over the iterations.
        headless::ClearCapture();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_MixPlainVoices(benchmark::State& state) { Mix(state, false); }
void BM_Mix3DVoices(benchmark::State& state) { Mix(state, true); }

BENCHMARK(BM_MixPlainVoices)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix3DVoices)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

constexpr uint32_t kBufferFrames = 1024;

// A sum of tones peaking at `peak`.
std::vector<int32_t> Sums(int32_t peak)
{
    std::vector<int32_t> acc(2 * kBufferFrames);
    for (uint32_t i = 0; i < kBufferFrames; ++i) {
        // The subtraction wraps in unsigned arithmetic and the cast brings back the sign: i = 0
        // gives -1000, hence -peak. Even at a peak of 65000 the product stays within 65,000,000,
        // which fits 32 bits.
        const int32_t v = static_cast<int32_t>((i * 97 % 2001) - 1000) * peak / 1000;
        acc[2 * i] = v;
        acc[2 * i + 1] = -v;
    }
    return acc;
}

// Arg 0: a sum within 16 bits at unity; 1: sums twice full scale, limited.
void BM_LimitBuffer(benchmark::State& state)
{
    const std::vector<int32_t> acc = Sums(state.range(0) ? 65000 : 20000);
    std::vector<int16_t> out(2 * kBufferFrames);
    Limiter limiter;
    // At this rate, not kOutputRate, one buffer of 1024 frames lasts about 23 ms.
    limiter.SetRate(44100);
    for (auto _ : state) {
        LimitRows(out.data(), acc.data(), kBufferFrames, limiter);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBufferFrames);
}

void BM_ClipBuffer(benchmark::State& state)
{
    const std::vector<int32_t> acc = Sums(state.range(0) ? 65000 : 20000);
    std::vector<int16_t> out(2 * kBufferFrames);
    for (auto _ : state) {
        // Walks both channels, 2048 samples; 65000 becomes 32767 and -65000 becomes -32768.
        for (size_t i = 0; i < acc.size(); ++i)
            out[i] = static_cast<int16_t>(std::clamp(acc[i], -32768, 32767));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBufferFrames);
}

// Both take the same arguments, so rows with equal arguments compare like with like.
BENCHMARK(BM_LimitBuffer)->Arg(0)->Arg(1);
BENCHMARK(BM_ClipBuffer)->Arg(0)->Arg(1);

} // namespace
