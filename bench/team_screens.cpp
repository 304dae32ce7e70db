// The line-up (923) and the tactics screen (924) of a human-managed club on
// its match day, opened over the started program on the headless backend:
// built by the factory, shown, their first frame presented, then deleted.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/CareerScreens.h"
#include "manager/app/ManagerMainWindow.h"
#include "manager/app/ManagerScreen.h"
#include "manager/app/ScreenFactory.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "tools/world/Load.h"

namespace {

constexpr uint32_t kClub = 301;

benchmark::State* gState = nullptr;

class TeamScreensApp : public CManagerApp {
public:
    class Window : public CManagerMainWindow {
    public:
        int Go() override
        {
            StartUp();
            world::LoadTables();
            gCurrentDate = CGameDate(4, 9, 1999);
            gHumanManagers.Resize(1);
            gHumanManagers.entries.items[0].teamId = kClub;
            CTeam* team = gTeamTable.FindById(kClub);
            CMatchRecord match;
            match.homeTeam = static_cast<uint16_t>(kClub);
            gCurrentMatch = &match;
            gInManagerTurn = true;
            CPxlWindow::EnableOpenModes(false);
            const uint32_t id = static_cast<uint32_t>(gState->range(0));
            if (team) {
                team->SetHumanManaged(0);
                for (auto _ : *gState) {
                    CManagerScreen* screen = FindScreenCreator(id)();
                    if (screen->Setup(this, team, 0)) {
                        screen->OnShow();
                        DoUpdate();
                    }
                    delete screen;
                }
                team->SetHumanManaged(kComputerManaged);
            } else {
                gState->SkipWithError("no club");
            }
            CPxlWindow::EnableOpenModes(true);
            gInManagerTurn = false;
            gCurrentMatch = nullptr;
            gHumanManagers.Clear();
            world::FreeTables();
            ShutDown();
            return 1;
        }
    };
    CPxlMainWindow* CreateMainWindow() override { return new Window; }
};

void OpenTeamScreen(benchmark::State& state)
{
    gState = &state;
    TeamScreensApp app;
    RunHeadlessProgram(state, "bench_team_screens", app);
    gState = nullptr;
}
BENCHMARK(OpenTeamScreen)->Arg(923)->Arg(924)->ArgNames({"screen"})->Unit(benchmark::kMillisecond);

} // namespace
