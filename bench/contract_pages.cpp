// The card's RENEW and OFFER: from the click to the page's first presented
// frame, over the started program on the headless backend. The card is
// built once; each round opens the page again (closing the last one).
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"

namespace {

// This club must be in the team table with at least one player, as its first player is the one the
// offer is for.
constexpr uint32_t kSeller = 302;

// Without transfer the card shows a player of the human club, with it one of the seller's; the
// rest of the run is the same.
void OpenPage(benchmark::State& state, bool transfer)
{
    RunInHumanClubTurn(state, "bench_contract_pages", kClub,
                       [transfer](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
                           CTeam* seller = gTeamTable.FindById(kSeller);
                           // Both squads get the same contracts in both benchmarks, so player
                           // choice and flag are the only differences between them.
                           for (CTeam* t : {&club, seller})
                               for (int i = 0; i < t->squad.count; ++i) {
                                   CPlayer* p = t->squad.items[i];
                                   // Ties each player to the club whose squad holds him, with one
                                   // year left of three.
                                   p->contract.teamId = static_cast<uint16_t>(t->id);
                                   p->contract.years = 3;
                                   p->contract.yearsLeft = 1;
                               }
                           // Must be filled before CreateScreen, which is passed the club but no
                           // player.
                           gPlayerInfoHandOver.player = transfer ? seller->squad.items[0] : club.squad.items[0];
                           gPlayerInfoHandOver.flags[0] = 1;
                           // Set for the club's own player, cleared for the seller's.
                           gPlayerInfoHandOver.flags[1] = transfer ? 0 : 1;
                           auto* card =
                               static_cast<CPlayerInfoScreen*>(main.CreateScreen(CPlayerInfoScreen::kScreenId, &club, 0));
                           // Presents the card itself first, so the loop times only the contract
                           // page.
                           main.UpdateAll();
                           for (auto _ : st) {
                               card->OpenContractPage(card->marketMenu);
                               main.UpdateAll();
                           }
                           // The page opened by the last iteration is still up when the card goes.
                           delete card;
                       });
}

void OpenRenewalPage(benchmark::State& state) { OpenPage(state, false); }
void OpenTransferOfferPage(benchmark::State& state) { OpenPage(state, true); }
BENCHMARK(OpenRenewalPage)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTransferOfferPage)->Unit(benchmark::kMillisecond);

} // namespace
