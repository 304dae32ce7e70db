// The sound manager's service pass over 64 channels: starting a queued
// prepared sound on each (a shared copy of the prepared buffer), and the
// steady pass over 64 playing channels. Items are channels passed over.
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

void WriteFile(const std::string& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

class BenchManager : public CSonvikSoundManager {
protected:
    CSonvikFile GetSoundFile(const char*) override { return CSonvikFile(folder.c_str()); }

public:
    std::string folder;
};

struct Stage {
    BenchManager manager;
    std::vector<uint32_t> handles;
    std::string dir;

    Stage()
    {
        plat::audio::UseHeadlessAudio();
        plat::audio::headless::Reset();
        Sonvik_SetManualThreads(true);
        plat::UseVirtualClock(0);
        char tmpl[] = "/tmp/soundbench.XXXXXX";
        dir = mkdtemp(tmpl);
        // A second of 22050 Hz 8-bit mono.
        const std::string data(22050, '\x90');
        const std::string body = "WAVEfmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) + Le(22050, 4) + Le(22050, 4) +
                                 Le(1, 2) + Le(8, 2) + "data" + Le(22050, 4) + data;
        manager.folder = dir + "/a.wav";
        WriteFile(manager.folder, "RIFF" + Le(static_cast<uint32_t>(body.size()), 4) + body);
        WriteFile(dir + "/repo.txt", std::string("0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ") +
                                         "\n1\n1 0 ffffffff a.wav\n0 0 ffff 1 2 0 0 0 100 0\n");
        manager.Create();
        manager.Init(CSonvikFile((dir + "/repo.txt").c_str()), nullptr, 0, 1, 1, kTag);
        uint32_t key = 0;
        manager.PushPrepared(key);
        manager.Prepare(CSonvikSoundManager::TSoundSource(1, 0, 0));
        for (int i = 0; i < kChannels; ++i)
            handles.push_back(manager.ChannelAlloc());
    }
    ~Stage()
    {
        manager.Destroy();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Queue(bool loop)
    {
        for (uint32_t h : handles)
            manager.Play(CSonvikSoundManager::TSoundSource(1, 0, 0), h, loop, 0xFFFFFFFF);
    }
};

void BM_ServicePassStartingSounds(benchmark::State& state)
{
    Stage stage;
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
    Stage stage;
    stage.Queue(true);
    stage.manager.ServicePass();
    for (auto _ : state) {
        stage.manager.ServicePass();
        plat::AdvanceVirtualClock(100);
    }
    state.SetItemsProcessed(state.iterations() * kChannels);
}
BENCHMARK(BM_ServicePassOverPlayingChannels)->Unit(benchmark::kMicrosecond);

} // namespace
