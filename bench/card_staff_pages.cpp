// The card's staff pages: from the TRAINER item to the page's first
// presented frame, over the started program on the headless backend. The
// card is built once; each round opens the page again (closing the last
// one). The training page reloads its 29 exercise pictures every time.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"

namespace {


using Opener = int (CPlayerInfoScreen::*)(CPxlWindow&);

void OpenPage(benchmark::State& state, Opener open)
{
    RunInHumanClubTurn(state, "bench_card_staff_pages", kClub,
                       [open](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
                           for (int i = 0; i < club.squad.count; ++i)
                               club.squad.items[i]->contract.teamId = static_cast<uint16_t>(kClub);
                           CPlayer* player = club.squad.items[0];
                           player->injury.weeksLeft = player->injury.weeksTotal = 4;
                           gPlayerInfoHandOver.player = player;
                           gPlayerInfoHandOver.flags[0] = gPlayerInfoHandOver.flags[1] = 1;
                           auto* card =
                               static_cast<CPlayerInfoScreen*>(main.CreateScreen(CPlayerInfoScreen::kScreenId, &club, 0));
                           main.UpdateAll();
                           for (auto _ : st) {
                               (card->*open)(card->trainerMenu);
                               main.UpdateAll();
                           }
                           delete card;
                       });
}

void OpenTrainingPage(benchmark::State& state) { OpenPage(state, &CPlayerInfoScreen::OpenTrainingPage); }
void OpenPhysioPage(benchmark::State& state) { OpenPage(state, &CPlayerInfoScreen::OpenPhysioPage); }
void OpenTacticsPage(benchmark::State& state) { OpenPage(state, &CPlayerInfoScreen::OpenTacticsPage); }
void OpenPersonalInfoPage(benchmark::State& state) { OpenPage(state, &CPlayerInfoScreen::OpenPersonalInfoPage); }
BENCHMARK(OpenTrainingPage)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPhysioPage)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTacticsPage)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPersonalInfoPage)->Unit(benchmark::kMillisecond);

} // namespace
