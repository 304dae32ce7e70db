// The finance screen (929) over the started program on the headless backend:
// built by the factory with its first frame presented, and a click on a view
// button up to the next presented frame.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/CareerScreens.h"
#include "manager/app/ManagerMainWindow.h"
#include "manager/app/ManagerScreen.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanManager.h"
#include "manager/database/Team.h"
#include "manager/screens/club/FinanceScreen.h"
#include "tools/world/Load.h"

namespace {

constexpr uint32_t kClub = 301;
benchmark::State* gState = nullptr;
bool gSwitchViews = false;

class FinanceApp : public CManagerApp {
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
            gWeekCounter = 20;
            for (uint32_t w = 0; w <= gWeekCounter; ++w) {
                CFinanceWeek& ledger = *club->GetFinanceWeek(w);
                ledger.date = CGameDate(29, 8, 1999).AddDays(static_cast<int>(7 * w));
                ledger.balance = 1e8 + 3e6 * (w % 5) - 2e6 * (w % 3);
                ledger.playerSalaries = 9e6f;
                ledger.merchandisingIncome = 1e5f * static_cast<float>(w);
            }
            gInManagerTurn = true;
            if (gSwitchViews) {
                auto* screen = static_cast<CFinanceScreen*>(CreateScreen(929, club, 0));
                DoUpdate();
                uint32_t view = 1;
                for (auto _ : *gState) {
                    CHotspotWindow& button = screen->buttons[view];
                    button.Pxl_OnLButtonDown(CPunto(40, 15), kMkLButton);
                    button.Pxl_OnLButtonUp(CPunto(40, 15), kMkLButton);
                    DoUpdate();
                    view = (view + 1) % 3;
                }
                delete screen;
            } else {
                for (auto _ : *gState) {
                    CManagerScreen* screen = CreateScreen(929, club, 0);
                    DoUpdate();
                    benchmark::DoNotOptimize(screen);
                    delete screen;
                }
            }
            gInManagerTurn = false;
            gWeekCounter = 0;
            club->SetHumanManaged(kComputerManaged);
            gHumanManagers.Clear();
            world::FreeTables();
            ShutDown();
            return 1;
        }
    };
    CPxlMainWindow* CreateMainWindow() override { return new Window; }
};

void Run(benchmark::State& state, bool switchViews)
{
    gState = &state;
    gSwitchViews = switchViews;
    CPxlWindow::EnableOpenModes(false);
    FinanceApp app;
    RunHeadlessProgram(state, "bench_finance_screen", app);
    CPxlWindow::EnableOpenModes(true);
    gState = nullptr;
}

void OpenFinanceScreen(benchmark::State& state) { Run(state, false); }
void SwitchFinanceView(benchmark::State& state) { Run(state, true); }
BENCHMARK(OpenFinanceScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchFinanceView)->Unit(benchmark::kMillisecond);

} // namespace
