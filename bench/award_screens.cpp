// The award screens and the pre-season planner over the started program on
// the headless backend, in a career with every country's full leagues run to
// November: each screen built as the awards competition (or the Preseason)
// builds it, shown and its first frame presented. TEAM OF THE MONTH computes
// the best eleven of the league it opens on.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/HeadlessProgram.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/screens/competitions/awards/AwardBoxesScreen.h"
#include "manager/screens/competitions/awards/PlayerAwardScreens.h"
#include "manager/screens/competitions/awards/PreseasonScreen.h"
#include "manager/screens/competitions/awards/TeamOfTheMonthScreen.h"

namespace {


template <class Screen> void FirstFrame(benchmark::State& state, const std::function<bool(Screen&, CManagerMainWindow&)>& build)
{
    RunInNovemberCareer(state, "bench_award_screens", kClub, [&build](CManagerMainWindow& main, CTeam&, benchmark::State& s) {
        TimeFirstFrames<Screen>(main, s, build);
    });
}

void ManagerOfTheMonth(benchmark::State& s)
{
    FirstFrame<CManagerAwardScreen>(s, [](CManagerAwardScreen& a, CManagerMainWindow& m) { return a.Create(&m, 10, 1999, 0); });
}
void ManagerOfTheYear(benchmark::State& s)
{
    FirstFrame<CManagerAwardScreen>(s, [](CManagerAwardScreen& a, CManagerMainWindow& m) { return a.Create(&m, 0, 0, 0); });
}
void GoalscorerOfTheYear(benchmark::State& s)
{
    FirstFrame<CGoalscorerOfTheYearScreen>(
        s, [](CGoalscorerOfTheYearScreen& a, CManagerMainWindow& m) { return a.Create(&m, 0, 0, 0); });
}
void GoalkeeperOfTheYear(benchmark::State& s)
{
    FirstFrame<CGoalkeeperOfTheYearScreen>(
        s, [](CGoalkeeperOfTheYearScreen& a, CManagerMainWindow& m) { return a.Create(&m, 0, 0, 0); });
}
void TeamOfTheMonth(benchmark::State& s)
{
    FirstFrame<CTeamOfTheMonthScreen>(s, [](CTeamOfTheMonthScreen& a, CManagerMainWindow& m) { return a.Create(&m, 0, 0); });
}
void PlayerOfTheMonth(benchmark::State& s)
{
    FirstFrame<CPlayerOfTheMonthScreen>(s, [](CPlayerOfTheMonthScreen& a, CManagerMainWindow&) { return a.Create(10, 1999); });
}
void PlayerOfTheYear(benchmark::State& s)
{
    FirstFrame<CPlayerOfTheYearScreen>(
        s, [](CPlayerOfTheYearScreen& a, CManagerMainWindow& m) { return a.Setup(&m, nullptr, 0); });
}
void PreSeason(benchmark::State& s)
{
    FirstFrame<CPreseasonScreen>(s, [](CPreseasonScreen& a, CManagerMainWindow& m) { return a.Create(&m, kClub, 0); });
}

BENCHMARK(ManagerOfTheMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(ManagerOfTheYear)->Unit(benchmark::kMillisecond);
BENCHMARK(GoalscorerOfTheYear)->Unit(benchmark::kMillisecond);
BENCHMARK(GoalkeeperOfTheYear)->Unit(benchmark::kMillisecond);
BENCHMARK(TeamOfTheMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayerOfTheMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayerOfTheYear)->Unit(benchmark::kMillisecond);
BENCHMARK(PreSeason)->Unit(benchmark::kMillisecond);

} // namespace
