// The card's RENEW and OFFER: from the click to the page's first presented
// frame, over the started program on the headless backend. The card is
// built once; each round opens the page again (closing the last one).
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/CareerScreens.h"
#include "manager/app/ManagerMainWindow.h"
#include "manager/app/PlayerInfoHandOver.h"
#include "manager/club/HumanManager.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"
#include "tools/world/Load.h"

namespace {

constexpr uint32_t kClub = 301;
constexpr uint32_t kSeller = 302;
benchmark::State* gState = nullptr;
bool gTransfer = false;

class PagesApp : public CManagerApp {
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
            for (uint32_t id : {kClub, kSeller}) {
                CTeam* t = gTeamTable.FindById(id);
                for (int i = 0; i < t->squad.count; ++i) {
                    t->squad.items[i]->contract.teamId = static_cast<uint16_t>(id);
                    t->squad.items[i]->contract.years = 3;
                    t->squad.items[i]->contract.yearsLeft = 1;
                }
            }
            gInManagerTurn = true;
            CTeam* seller = gTeamTable.FindById(kSeller);
            gPlayerInfoHandOver.player = gTransfer ? seller->squad.items[0] : club->squad.items[0];
            gPlayerInfoHandOver.flags[0] = 1;
            gPlayerInfoHandOver.flags[1] = gTransfer ? 0 : 1;
            auto* card = static_cast<CPlayerInfoScreen*>(CreateScreen(CPlayerInfoScreen::kScreenId, club, 0));
            DoUpdate();
            for (auto _ : *gState) {
                card->OpenContractPage(card->marketMenu);
                DoUpdate();
            }
            delete card;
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

void OpenPage(benchmark::State& state, bool transfer)
{
    gState = &state;
    gTransfer = transfer;
    CPxlWindow::EnableOpenModes(false);
    PagesApp app;
    RunHeadlessProgram(state, "bench_contract_pages", app);
    CPxlWindow::EnableOpenModes(true);
    gState = nullptr;
}

void OpenRenewalPage(benchmark::State& state) { OpenPage(state, false); }
void OpenTransferOfferPage(benchmark::State& state) { OpenPage(state, true); }
BENCHMARK(OpenRenewalPage)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTransferOfferPage)->Unit(benchmark::kMillisecond);

} // namespace
