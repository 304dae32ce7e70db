// The match day's screens opened over the started program on the headless
// backend, in a career with every country's full leagues run to November:
// the match report of the club's last match at full time, and VIEW MATCHES
// with the four weeks of every competition; each built, shown and its first
// frame presented, then deleted; without and with the opening transition.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/ManagerMainWindow.h"
#include "manager/app/ManagerScreen.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "tools/world/HeadlessCareer.h"

namespace {

constexpr uint32_t kClub = 301;
benchmark::State* gState = nullptr;

class MatchDayApp : public CManagerApp {
public:
    class Window : public CManagerMainWindow {
    public:
        int Go() override
        {
            StartUp();
            {
                // The days run without screens; the club's matches are kept
                // for the report.
                const CMatchPlayHooks hooks = gMatchPlayHooks;
                gMatchPlayHooks.runMatchDay = nullptr;
                gMatchPlayHooks.runMatchScreens = nullptr;
                world::CHeadlessCareer run;
                if (!run.Start(1999, kClub, [] { optFullLeagues = 1; })) {
                    gState->SkipWithError("the career did not start");
                    ShutDown();
                    return 1;
                }
                CMatchRecord last;
                while (gCurrentDate < CGameDate(10, 11, 1999))
                    run.RunDay();
                gMatchPlayHooks = hooks;
                last.homeTeam = kClub;
                last.awayTeam = kClub + 1;
                last.capacity = 40000;
                last.occupancy = 75;
                gCurrentMatch = &last;
                CTeam* team = gTeamTable.FindById(kClub);
                const uint32_t id = static_cast<uint32_t>(gState->range(0));
                const bool transitions = CPxlWindow::OpenModesEnabled();
                CPxlWindow::EnableOpenModes(gState->range(1) != 0);
                for (auto _ : *gState) {
                    CManagerScreen* screen = CreateScreen(id, team, 6);
                    DoUpdate();
                    benchmark::DoNotOptimize(screen);
                    delete screen;
                }
                CPxlWindow::EnableOpenModes(transitions);
                gCurrentMatch = nullptr;
            }
            ShutDown();
            return 1;
        }
    };
    CPxlMainWindow* CreateMainWindow() override { return new Window; }
};

void OpenMatchDayScreen(benchmark::State& state)
{
    gState = &state;
    MatchDayApp app;
    RunHeadlessProgram(state, "bench_match_day", app);
    gState = nullptr;
}
BENCHMARK(OpenMatchDayScreen)
    ->ArgsProduct({{942, 961}, {0, 1}})
    ->ArgNames({"screen", "transition"})
    ->Unit(benchmark::kMillisecond);

} // namespace
