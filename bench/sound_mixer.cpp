// The software mixer: one second of 22050 Hz stereo 16-bit output with n
// voices playing (mono voices at several rates with volume and pan, or 3D
// voices around the listener). Items are voice-seconds mixed.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/HeadlessAudio.h"

using namespace plat::audio;

namespace {

constexpr uint32_t kOutputRate = 22050;

struct Stage {
    std::shared_ptr<Device> device;
    std::shared_ptr<Buffer> primary;
    std::vector<std::shared_ptr<Buffer>> voices;

    Stage()
    {
        headless::Reset();
        headless::SetAcceptedRate(kOutputRate);
        Load();
        device = CreateDevice(nullptr);
        BufferDesc desc;
        desc.flags = kDescPrimary | kDesc3D;
        primary = device->CreateBuffer(desc);
        WaveFormat f{1, 2, kOutputRate, kOutputRate * 4, 4, 16, 0};
        primary->SetFormat(f);
    }
    ~Stage()
    {
        voices.clear();
        primary.reset();
        device.reset();
        Unload();
    }

    void Add(int index, bool placed)
    {
        static constexpr uint32_t kRates[] = {11025, 22050, 44100, 16000};
        const uint32_t rate = kRates[index % 4];
        const uint16_t bits = index % 3 == 0 ? 8 : 16;
        WaveFormat f{1, 1, rate, rate * bits / 8, static_cast<uint16_t>(bits / 8), bits, 0};
        BufferDesc desc;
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
            p.position = {static_cast<float>(index % 7) - 3.0f, 0.0f, static_cast<float>(index % 5) + 0.5f};
            p.minDistance = 1.0f;
            p.maxDistance = 50.0f;
            b->Set3D(p);
        } else {
            b->SetPan((index % 9 - 4) * 1000);
        }
        b->Play(kPlayLooping);
        voices.push_back(b);
    }
};

void Mix(benchmark::State& state, bool placed)
{
    Stage stage;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        stage.Add(i, placed);
    for (auto _ : state) {
        auto out = headless::Mix(kOutputRate);
        benchmark::DoNotOptimize(out.data());
        headless::ClearCapture();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_MixPlainVoices(benchmark::State& state) { Mix(state, false); }
void BM_Mix3DVoices(benchmark::State& state) { Mix(state, true); }

BENCHMARK(BM_MixPlainVoices)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix3DVoices)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

} // namespace
