// The squad table (927) and a player's card (955) as the turn opens them,
// over the started program on the headless backend: the screen built by the
// factory, its first frame presented, then deleted.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/CareerScreens.h"
#include "manager/app/ManagerMainWindow.h"
#include "manager/app/ManagerScreen.h"
#include "manager/app/PlayerInfoHandOver.h"
#include "manager/club/HumanManager.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "tools/world/Load.h"

namespace {

constexpr uint32_t kClub = 301;
benchmark::State* gState = nullptr;
uint32_t gScreen = 0;

class CardApp : public CManagerApp {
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
            club->SetHumanManaged(0);
            for (int i = 0; i < club->squad.count; ++i)
                club->squad.items[i]->contract.teamId = static_cast<uint16_t>(kClub);
            gInManagerTurn = true;
            for (auto _ : *gState) {
                // A row hands the player over as the list screens do.
                gPlayerInfoHandOver.player = club->squad.items[0];
                gPlayerInfoHandOver.flags[0] = gPlayerInfoHandOver.flags[1] = 1;
                CManagerScreen* screen = CreateScreen(gScreen, club, 0);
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

void OpenScreen(benchmark::State& state, uint32_t id)
{
    gState = &state;
    gScreen = id;
    CPxlWindow::EnableOpenModes(false);
    CardApp app;
    RunHeadlessProgram(state, "bench_player_card", app);
    CPxlWindow::EnableOpenModes(true);
    gState = nullptr;
}

void OpenSquadTable(benchmark::State& state) { OpenScreen(state, 927); }
void OpenPlayerCard(benchmark::State& state) { OpenScreen(state, 955); }
BENCHMARK(OpenSquadTable)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPlayerCard)->Unit(benchmark::kMillisecond);

} // namespace
