// The line-up (923), tactics (924), training (932), injuries (933), man-to-man
// marking (940), squad numbers (962), set pieces (979) and manager statistics
// (985) screens of a human-managed club on its match
// day, opened over the started program on the headless backend: built by
// the factory, shown, their first frame presented, then deleted.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/club/TrainingPlan.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "tools/world/Load.h"

namespace {


// Go() takes no arguments, so the running benchmark's state reaches it through this pointer, which
// is set only around RunHeadlessProgram.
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
            // A local of Go(), so gCurrentMatch may point at it only until Go() returns and is
            // cleared below.
            CMatchRecord match;
            match.homeTeam = static_cast<uint16_t>(kClub);
            match.awayTeam = static_cast<uint16_t>(kOpponent);
            gCurrentMatch = &match;
            gInManagerTurn = true;
            // With open modes on, a screen could slide in and its first frame would not show the
            // whole of it.
            CPxlWindow::EnableOpenModes(false);
            const uint32_t id = static_cast<uint32_t>(gState->range(0));
            if (team) {
                // Comes before the training plan, because humanClub is dereferenced on the next
                // lines.
                team->SetHumanManaged(0);
                // The season start gives a human club its training plan.
                if (!team->humanClub->trainingPlan)
                    team->humanClub->trainingPlan = new CTrainingPlan(*team);
                for (auto _ : *gState) {
                    CManagerScreen* screen = FindScreenCreator(id)();
                    // The screen is set up by hand here, not through CreateScreen. One that
                    // refuses its set-up is neither shown nor drawn, yet it is still deleted and
                    // its iteration counted.
                    if (screen->Setup(this, team, 0)) {
                        screen->OnShow();
                        DoUpdate();
                    }
                    // Deleted inside the timed loop, so the figure covers building, first frame
                    // and teardown together.
                    delete screen;
                }
                // The team belongs to gTeamTable, so it goes back to the computer while the tables
                // are still loaded.
                team->SetHumanManaged(kComputerManaged);
            } else {
                gState->SkipWithError("no club");
            }
            // The globals are put back before FreeTables and ShutDown, so neither runs with a turn
            // or a match still set.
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
    // Go() reads gState during this call, so the pointer is cleared only afterwards.
    RunHeadlessProgram(state, "bench_team_screens", app);
    gState = nullptr;
}
// Each Arg is a screen id read by range(0). Start-up and table loading are repeated for every run
// but stay outside the timed loop.
BENCHMARK(OpenTeamScreen)->Arg(923)->Arg(924)->Arg(932)->Arg(933)->Arg(940)->Arg(962)->Arg(979)->Arg(985)->ArgNames({"screen"})->Unit(benchmark::kMillisecond);

} // namespace
