// The statistics table (943) as the TRAINER tab opens it for a squad of 30,
// over the started program on the headless backend: the screen built by the
// factory, its first frame presented, then deleted.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/CareerScreens.h"
#include "manager/app/ManagerMainWindow.h"
#include "manager/app/ManagerScreen.h"
#include "manager/club/HumanManager.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "tools/world/Load.h"

namespace {

constexpr uint32_t kClub = 301, kOther = 302;
constexpr int kSquad = 30;
benchmark::State* gState = nullptr;

class StatisticsApp : public CManagerApp {
public:
    class Window : public CManagerMainWindow {
    public:
        int Go() override
        {
            StartUp();
            world::LoadTables();
            gHumanManagers.Resize(1);
            gHumanManagers.entries.items[0].teamId = kClub;
            CTeam* club = gTeamTable.FindById(kClub);
            CTeam* other = gTeamTable.FindById(kOther);
            club->SetHumanManaged(0);
            while (club->squad.count < kSquad && other->squad.count > 0)
                club->AddPlayer(other->RemovePlayer(other->squad.items[0]->id));
            // Figures in every column.
            for (int i = 0; i < club->squad.count; ++i)
                for (int k = 0; k < 17; ++k)
                    club->squad.items[i]->seasonStats.counters[k] = static_cast<uint32_t>(i + k);
            club->matchMinutes = 900;
            gInManagerTurn = true;
            for (auto _ : *gState) {
                CManagerScreen* screen = CreateScreen(943, club, 0);
                DoUpdate();
                benchmark::DoNotOptimize(screen);
                delete screen;
            }
            gInManagerTurn = false;
            club->SetHumanManaged(kComputerManaged);
            gHumanManagers.Clear();
            world::FreeTables();
            ShutDown();
            return 1;
        }
    };
    CPxlMainWindow* CreateMainWindow() override { return new Window; }
};

void OpenStatistics(benchmark::State& state)
{
    gState = &state;
    CPxlWindow::EnableOpenModes(false);
    StatisticsApp app;
    RunHeadlessProgram(state, "bench_statistics_screen", app);
    CPxlWindow::EnableOpenModes(true);
    gState = nullptr;
}

BENCHMARK(OpenStatistics)->Unit(benchmark::kMillisecond);

} // namespace
