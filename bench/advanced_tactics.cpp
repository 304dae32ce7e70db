// The advanced tactics screen (967) of a human-managed club over the started
// program on the headless backend: opened (built, shown, its first frame
// presented, deleted), and one tick of a simulated play (the ball moved, 22
// markers blended from the zones round it, the pitch presented).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/HeadlessProgram.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/club/HumanManager.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "manager/screens/team/advanced/AdvancedTacticsScreen.h"
#include "tools/world/Load.h"

namespace {


// The benchmark's state reaches Go through this pointer, because CreateMainWindow takes no
// arguments. It is set only while AdvancedTactics runs.
benchmark::State* gState = nullptr;

// The values are the benchmark's arguments, read back in Go through range(0).
enum Case : int64_t { kOpen = 0, kTick = 1 };

class AdvancedTacticsApp : public CManagerApp {
public:
    class Window : public CManagerMainWindow {
    public:
        // Takes the place of the main window's own Go, so the measured case runs between StartUp
        // and ShutDown. The tables are loaded first because the club is looked up in them.
        int Go() override
        {
            StartUp();
            world::LoadTables();
            gCurrentDate = CGameDate(4, 9, 1999);
            // The list is sized before entry 0 is written. That index is the one given to
            // SetHumanManaged below, which ties the club to this manager.
            gHumanManagers.Resize(1);
            gHumanManagers.entries.items[0].teamId = kClub;
            gInManagerTurn = true;
            CPxlWindow::EnableOpenModes(false);
            if (CTeam* team = gTeamTable.FindById(kClub)) {
                team->SetHumanManaged(0);
                if (gState->range(0) == kOpen)
                    Open(*team);
                else
                    Tick(*team);
                // The club came from gTeamTable, so its mark is taken back before FreeTables runs.
                team->SetHumanManaged(kComputerManaged);
            } else {
                gState->SkipWithError("no club");
            }
            CPxlWindow::EnableOpenModes(true);
            gInManagerTurn = false;
            gHumanManagers.Clear();
            world::FreeTables();
            ShutDown();
            return 1;
        }

        void Open(CTeam& team)
        {
            // Creation, setup, first frame and deletion all fall inside the timed pass. The delete
            // stands outside the test, so a screen whose Setup fails is freed too.
            for (auto _ : *gState) {
                CManagerScreen* screen = FindScreenCreator(CAdvancedTacticsScreen::kScreenId)();
                if (screen->Setup(this, &team, 0)) {
                    screen->OnShow();
                    DoUpdate();
                }
                delete screen;
            }
        }

        void Tick(CTeam& team)
        {
            // The owner frees the screen on the early return as well as at the end, in both cases
            // before Go frees the tables.
            std::unique_ptr<CManagerScreen> made(FindScreenCreator(CAdvancedTacticsScreen::kScreenId)());
            // The factory hands back the base class, while the loop needs this screen's own path,
            // ball and pitch. A null from the cast skips the benchmark.
            auto* screen = dynamic_cast<CAdvancedTacticsScreen*>(made.get());
            if (!screen || !screen->Setup(this, &team, 0)) {
                gState->SkipWithError("no screen");
                return;
            }
            screen->OnShow();
            DoUpdate();
            // The longest play, started again whenever it ends.
            screen->simulationPath = std::make_unique<CSimulationPath>(6);
            screen->ball.Enable(true, false);
            for (auto _ : *gState) {
                // A copy is stepped to learn whether the play has a move left, and the screen's
                // own path stays where it was. When the copy reports the end, a new play takes its
                // place before OnTick, so the tick does not land on a finished one. The copying is
                // part of the measured time.
                CSimulationPath probe = *screen->simulationPath;
                if (!probe.Step())
                    screen->simulationPath = std::make_unique<CSimulationPath>(6);
                screen->simulationPath->OnTick(*screen);
                screen->pitch.Invalidate(false);
                DoUpdate();
            }
        }
    };
    CPxlMainWindow* CreateMainWindow() override { return new Window; }
};

void AdvancedTactics(benchmark::State& state)
{
    // Must be set before the program starts, since Go reads it without a test for null.
    gState = &state;
    AdvancedTacticsApp app;
    RunHeadlessProgram(state, "bench_advanced_tactics", app);
    gState = nullptr;
}
BENCHMARK(AdvancedTactics)->Arg(kOpen)->Arg(kTick)->ArgNames({"open0_tick1"})->Unit(benchmark::kMicrosecond);

} // namespace
