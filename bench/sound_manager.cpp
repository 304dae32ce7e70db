// The sound manager's service pass over 64 channels: starting a queued
// prepared sound on each (a shared copy of the prepared buffer), the steady
// pass over 64 playing channels, and the steady pass after thousands of
// effects played out. Items are channels passed over. Then the manager's exit
// after a career's worth of effects.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Time.h"
#include "platform/audio/Audio.h"
#include "platform/audio/HeadlessAudio.h"
#include "sonvik/device/Device.h"
#include "sonvik/device/ServiceThread.h"
#include "sonvik/manager/SoundManager.h"
#include "sonvik/playables/StreamedWaveSound.h"
#include "sonvik/playables/WaveBox.h"

namespace {

constexpr int kChannels = 64;
constexpr char kTag[16] = {};

std::string Le(uint32_t v, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>(v >> (8 * i));
    return s;
}

// A 22050 Hz 8-bit mono WAVE of n bytes.
std::string Wave(uint32_t bytes)
{
    const std::string data(bytes, '\x90');
    const std::string body = "WAVEfmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) + Le(22050, 4) + Le(22050, 4) + Le(1, 2) +
                             Le(8, 2) + "data" + Le(bytes, 4) + data;
    return "RIFF" + Le(static_cast<uint32_t>(body.size()), 4) + body;
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

class BenchManager : public CSonvikSoundManager {
protected:
    // The repository's names come with a leading blank and their line's end.
    CSonvikFile GetSoundFile(const char* name) override
    {
        std::string n = name;
        n.erase(0, n.find_first_not_of(" "));
        n.erase(n.find_last_not_of(" \r\n") + 1);
        return CSonvikFile((folder + "/" + n).c_str());
    }

public:
    std::string folder;
};

struct SoundManagerStage {
    BenchManager manager;
    std::vector<uint32_t> handles;
    std::string dir;

    bool destroyed = false;

    // With `prepare` the sound is prepared in memory; without, it streams
    // through a wave box.
    explicit SoundManagerStage(bool prepare = true)
    {
        plat::audio::UseHeadlessAudio();
        plat::audio::headless::Reset();
        Sonvik_SetManualThreads(true);
        plat::UseVirtualClock(0);
        char tmpl[] = "/tmp/soundbench.XXXXXX";
        dir = mkdtemp(tmpl);
        // A second of 22050 Hz 8-bit mono; three streamed, to outlast the
        // second a channel rests before its play list moves on.
        const uint32_t bytes = prepare ? 22050 : 3 * 22050;
        manager.folder = dir;
        WriteFile(dir + "/a.wav", Wave(bytes));
        // Sound 2, an effect of 100 ms; sound 3, half a second streamed.
        WriteFile(dir + "/b.wav", Wave(2205));
        WriteFile(dir + "/c.wav", Wave(11025));
        WriteFile(dir + "/repo.txt", std::string("0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ") +
                                         "\n3\n1 0 ffffffff a.wav\n0 0 ffff 1 2 0 0 0 100 0\n"
                                         "2 0 ffffffff b.wav\n0 0 ffff 1 2 0 0 0 100 0\n"
                                         "3 0 ffffffff c.wav\n0 0 ffff 1 2 0 0 0 100 0\n");
        manager.Create();
        manager.Init(CSonvikFile((dir + "/repo.txt").c_str()), nullptr, 0, 1, 1, kTag);
        if (!prepare)
            return;
        uint32_t key = 0;
        manager.PushPrepared(key);
        manager.Prepare(CSonvikSoundManager::TSoundSource(1, 0, 0));
        manager.Prepare(CSonvikSoundManager::TSoundSource(2, 0, 0));
        for (int i = 0; i < kChannels; ++i)
            handles.push_back(manager.ChannelAlloc());
    }
    ~SoundManagerStage()
    {
        if (!destroyed)
            manager.Destroy();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // One cycle of the manager's thread and the playables' own, then 100 ms.
    void Pass()
    {
        manager.ServicePass();
        CSonvikWaveBox::ServicePass();
        CSonvikStreamedWaveSound::ServicePass();
        plat::audio::headless::Advance(100);
    }
    void Queue(bool loop)
    {
        for (uint32_t h : handles)
            manager.Play(CSonvikSoundManager::TSoundSource(1, 0, 0), h, loop, 0xFFFFFFFF);
    }
};

void BM_ServicePassStartingSounds(benchmark::State& state)
{
    SoundManagerStage stage;
    for (auto _ : state) {
        state.PauseTiming();
        stage.manager.StopAll();
        stage.Queue(false);
        plat::AdvanceVirtualClock(2000);
        state.ResumeTiming();
        stage.manager.ServicePass();
    }
    state.SetItemsProcessed(state.iterations() * kChannels);
}
BENCHMARK(BM_ServicePassStartingSounds)->Unit(benchmark::kMicrosecond);

void BM_ServicePassOverPlayingChannels(benchmark::State& state)
{
    SoundManagerStage stage;
    stage.Queue(true);
    stage.manager.ServicePass();
    for (auto _ : state) {
        stage.manager.ServicePass();
        plat::AdvanceVirtualClock(100);
    }
    state.SetItemsProcessed(state.iterations() * kChannels);
}
BENCHMARK(BM_ServicePassOverPlayingChannels)->Unit(benchmark::kMicrosecond);

// The steady pass after a long career's sounds: n effects (prepared, 100 ms)
// and one streamed half-second sound for every 100 of them, played on
// automatic channels in bursts as a season's menus play them, each played out
// and let go, with the program's 64 channels of its own beside them, one
// looping the menu music's second. The pass walks the table: after 8,000
// plays it costs what it costs after none.
void BM_ServicePassAfterManyPlays(benchmark::State& state)
{
    const int plays = static_cast<int>(state.range(0));
    SoundManagerStage stage;
    stage.manager.Play(CSonvikSoundManager::TSoundSource(1, 0, 0), stage.handles[0], true, 0xFFFFFFFF);
    constexpr int kBurst = 100;
    for (int played = 0; played < plays; played += kBurst) {
        for (int i = 0; i < kBurst; ++i)
            stage.manager.Play(CSonvikSoundManager::TSoundSource(2, 0, 0), 0xFFFFFFFF, false, 0xFFFFFFFF);
        stage.manager.Play(CSonvikSoundManager::TSoundSource(3, 0, 0), 0xFFFFFFFF, false, 0xFFFFFFFF);
        // A channel rests a second after its sound starts, then goes.
        for (int pass = 0; pass < 13; ++pass)
            stage.Pass();
    }
    state.counters["channels"] = stage.manager.NChannels();
    for (auto _ : state) {
        stage.manager.ServicePass();
        plat::AdvanceVirtualClock(100);
    }
    state.SetItemsProcessed(state.iterations() * stage.manager.NChannels());
}
BENCHMARK(BM_ServicePassAfterManyPlays)->Arg(0)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

} // namespace

// The exit after a long career's menu sounds: two seasons played by mouse
// queue about 1,200 effects on automatic channels, some of which outlive
// their play lists (a streamed sound chains on its box). Destroy then walks
// whatever channel records are left, 50 ms each; the counter is the exit's
// time on the virtual clock, about 1.2 s with every finished channel gone.
void BM_ExitAfterTwoSeasonsOfEffects(benchmark::State& state)
{
    constexpr int kEffects = 1225;
    for (auto _ : state) {
        state.PauseTiming();
        auto* stage = new SoundManagerStage(false);
        // Play lists of one sound, each on a channel of its own, in bursts
        // of three a second apart, as clicks through the menus make them.
        CLista<CSonvikSoundManager::TSoundSource> list;
        list.Add(CSonvikSoundManager::TSoundSource(1, 0, 0));
        for (int i = 0; i < kEffects; ++i) {
            stage->manager.Play(list, 0xFFFFFFFF, false, false, 0xFFFFFFFF);
            if (i % 3 == 2)
                for (int pass = 0; pass < 10; ++pass)
                    stage->Pass();
        }
        for (int pass = 0; pass < 50; ++pass)
            stage->Pass();
        state.counters["channels"] = stage->manager.NChannels();
        const uint32_t start = plat::TimeGetTime();
        state.ResumeTiming();
        stage->manager.Destroy();
        state.PauseTiming();
        state.counters["exit_ms"] = plat::TimeGetTime() - start;
        stage->destroyed = true;
        delete stage;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ExitAfterTwoSeasonsOfEffects)->Unit(benchmark::kMillisecond)->Iterations(1);
