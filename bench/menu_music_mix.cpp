// One buffer the card pulls, 1,024 frames of 44.1 kHz stereo (23 ms), with
// the menu's music playing and eight effects at once: arg 0 the sample
// world's MIDI song through the synthesizer, arg 1 its tracker module. The
// module is mixed a quarter second at a time by its own thread: each buffer
// carries its share of those parts. Items are buffers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/synth/Synth.h"
#include "sonvik/device/Device.h"
#include "sonvik/device/ServiceThread.h"
#include "sonvik/music/MIDISong.h"
#include "sonvik/music/ModSong.h"
#include "tools/world/SoundEffects.h"

namespace {

constexpr uint32_t kBufferFrames = 1024;
constexpr int kEffects = 8;

bool WriteFile(const char* path, const std::string& bytes)
{
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// Eight of the menu's effects (44.1 kHz 16-bit mono), looping so that all
// eight sound in every buffer.
std::vector<std::shared_ptr<plat::audio::Buffer>> PlayEffects()
{
    std::vector<std::shared_ptr<plat::audio::Buffer>> effects;
    SonvikDevice device;
    if (!_Sonvik_GetDirectSound(device) || !device)
        return {};
    constexpr uint32_t rate = world::sfx::kEffectRate;
    plat::audio::WaveFormat f{1, 1, rate, 2 * rate, 2, 16, 0};
    for (int i = 0; i < kEffects; ++i) {
        const std::vector<int16_t> frames = world::sfx::EffectWave(world::sfx::kFirstEffect + uint32_t(i));
        const std::string pcm(reinterpret_cast<const char*>(frames.data()), 2 * frames.size());
        plat::audio::BufferDesc desc;
        desc.flags = plat::audio::kDescVolume | plat::audio::kDescPan | plat::audio::kDescFrequency;
        desc.bytes = static_cast<uint32_t>(pcm.size());
        desc.format = &f;
        auto buffer = device->CreateBuffer(desc);
        if (!buffer)
            return {};
        uint8_t *a = nullptr, *b = nullptr;
        uint32_t an = 0, bn = 0;
        buffer->Lock(0, desc.bytes, a, an, b, bn);
        std::copy(pcm.begin(), pcm.begin() + an, a);
        buffer->Unlock(a, an, b, 0);
        buffer->SetVolume(-600 * (i % 3));
        buffer->SetPan(-3000 + 800 * i);
        buffer->Play(plat::audio::kPlayLooping);
        effects.push_back(buffer);
    }
    return effects;
}

void MixBuffer(benchmark::State& state)
{
    const bool tracker = state.range(0) == 1;
    plat::audio::UseHeadlessAudio();
    plat::audio::headless::Reset();
    Sonvik_SetManualThreads(true);
    if (!Sonvik_Init(nullptr, 0)) {
        state.SkipWithError("no sound device");
        return;
    }
    const char* path = tracker ? "/tmp/bench_menu_music.s3m" : "/tmp/bench_menu_music.mid";
    WriteFile(path, tracker ? world::sfx::TrackerTune() : world::sfx::MidiSong());
    {
        auto effects = PlayEffects();
        CSonvikMIDISong midi;
        CSonvikMODSong module;
        bool playing = false;
        if (tracker) {
            playing = module.Create(CSonvikFile(path)) && module.Play(true);
        } else if (plat::synth::SynthesizerAvailable() && !plat::synth::DefaultBank().empty()) {
            playing = midi.Create(CSonvikFile(path), CLista<CSonvikFile>(), CLista<void*>(), CLista<long>(), -1) &&
                      midi.Play(true);
        }
        if (effects.size() != kEffects || !playing) {
            state.SkipWithError(tracker ? "module not loaded" : "no synthesizer or no general MIDI bank");
        } else {
            // Frames the module's thread has mixed ahead of the card.
            int64_t ahead = 0;
            for (auto _ : state) {
                if (tracker) {
                    while (ahead < kBufferFrames) {
                        module.Tracker();
                        ahead += CSonvikMODSong::kPartFrames;
                    }
                    ahead -= kBufferFrames;
                }
                const std::vector<int16_t> out = plat::audio::headless::Mix(kBufferFrames);
                benchmark::DoNotOptimize(out.data());
                plat::audio::headless::ClearCapture();
            }
            state.SetItemsProcessed(state.iterations());
        }
    }
    std::remove(path);
    Sonvik_End();
}

} // namespace

BENCHMARK(MixBuffer)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
