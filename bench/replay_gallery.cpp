// VIEW REPLAYS (986) over the started program on the headless backend with
// 100 goal files in "goles\": the screen built by the factory (every file
// listed, read and its picture converted), its first frame presented, then
// deleted; and the league and season graphs (968, 969) of a club in a career
// with every country's full leagues run to November, opened the same way.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "bench/HeadlessProgram.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/screens/matchday/ReplayGalleryScreen.h"
#include "tests/support/GoalFiles.h"

namespace {

constexpr int kGoalFiles = 100;

void OpenAndPresent(CManagerMainWindow& main, CTeam* club, uint32_t id, benchmark::State& s)
{
    const bool transitions = CPxlWindow::OpenModesEnabled();
    CPxlWindow::EnableOpenModes(false);
    for (auto _ : s) {
        CManagerScreen* screen = main.CreateScreen(id, club, 0);
        if (!screen) {
            s.SkipWithError("no screen");
            break;
        }
        main.DoUpdate();
        delete screen;
    }
    CPxlWindow::EnableOpenModes(transitions);
}

void ReplayGallery(benchmark::State& state)
{
    RunInStartedProgram(state, "bench_replay_gallery", [](CManagerMainWindow& main, benchmark::State& s) {
        if (!goalfiles::MakeFolder()) {
            s.SkipWithError("no goles folder");
            return;
        }
        for (int i = 0; i < kGoalFiles; ++i) {
            goalfiles::Goal goal;
            goal.shade = static_cast<uint8_t>(i);
            char name[32];
            std::snprintf(name, sizeof name, "goles\\goal%03d.gol", i);
            goalfiles::Write(name, goalfiles::File(goal));
        }
        OpenAndPresent(main, nullptr, CReplayGalleryScreen::kScreenId, s);
        if (auto* shown = static_cast<CReplayGalleryScreen*>(main.CreateScreen(CReplayGalleryScreen::kScreenId, nullptr, 0))) {
            s.counters["listed"] = shown->goals.count;
            delete shown;
        }
        std::filesystem::remove_all("goles");
    });
}
BENCHMARK(ReplayGallery)->Unit(benchmark::kMillisecond);

// 968 the league graph, 969 the season graph.
void Graph(benchmark::State& state)
{
    RunInNovemberCareer(state, "bench_graphs", kClub, [](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
        OpenAndPresent(main, &club, static_cast<uint32_t>(s.range(0)), s);
    });
}
BENCHMARK(Graph)->Arg(968)->Arg(969)->ArgNames({"screen"})->Unit(benchmark::kMillisecond);

} // namespace
