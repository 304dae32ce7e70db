// The board (944), insurance (934), manager history (935), TV offers (956) and
// commercial information (960) screens over the started program on the
// headless backend: each built by the factory with its first frame presented,
// and a click on each of two of them up to the next presented frame.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/club/TvDeal.h"
#include "manager/screens/club/CommercialInfoScreen.h"
#include "manager/screens/club/InsuranceScreen.h"

namespace {


// The body the five Open benchmarks below share: the id picks the screen, and is captured by value
// for use inside the turn.
void OpenClubScreens(benchmark::State& state, uint32_t id)
{
    RunInHumanClubTurn(state, "bench_club_screens", kClub,
                       [id](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
                           // The TV offers screen gets six offers to show, all different: i = 0
                           // gives rights 10 and channel 0, i = 5 gives rights 15 and channel 5.
                           if (id == 956)
                               for (uint32_t i = 0; i < 6; ++i) {
                                   auto* offer = new CTvDeal;
                                   offer->rights = 10 + i;
                                   offer->channel = static_cast<uint8_t>(i);
                                   club.AddTvOffer(offer);
                               }
                           // The timed loop runs inside this call, so the offers above are set up
                           // once and stay out of the measurement.
                           OpenEveryIteration(main, club, id, st);
                           // Runs for every id, and only after the loop, so that each iteration
                           // opens the screen with the same offers.
                           club.ClearTvOffers();
                       });
}

void OpenBoardScreen(benchmark::State& state) { OpenClubScreens(state, 944); }
void OpenInsuranceScreen(benchmark::State& state) { OpenClubScreens(state, 934); }
void OpenManagerHistoryScreen(benchmark::State& state) { OpenClubScreens(state, 935); }
void OpenTvOffersScreen(benchmark::State& state) { OpenClubScreens(state, 956); }
void OpenCommercialInfoScreen(benchmark::State& state) { OpenClubScreens(state, 960); }

// Builds the screen once, so an iteration costs one press and the frame after it, not the opening.
void StepInsuranceGroup(benchmark::State& state)
{
    RunInHumanClubTurn(state, "bench_club_screens", kClub,
                       [](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
                           // The cast is unchecked: the id must be the one the factory maps to
                           // CInsuranceScreen. The screen is deleted by hand after the loop.
                           auto* screen = static_cast<CInsuranceScreen*>(main.CreateScreen(934, &club, 0));
                           // Presents the opening frame before timing, or the first iteration
                           // would also pay for it.
                           main.UpdateAll();
                           // A reference into the screen, usable only until the delete below.
                           CInsuranceIconButton& arrow = screen->rows[0].icon;
                           for (auto _ : st) {
                               arrow.Pxl_OnRButtonDown(CPunto(5, 5), 0x2);
                               main.UpdateAll();
                           }
                           delete screen;
                       });
}

// Like the insurance benchmark, keeps one screen open and times only the click with its repaint.
void ChooseProduct(benchmark::State& state)
{
    RunInHumanClubTurn(state, "bench_club_screens", kClub,
                       [](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
                           auto* screen = static_cast<CCommercialInfoScreen*>(main.CreateScreen(960, &club, 0));
                           main.UpdateAll();
                           // Starts at product 1 and wraps to 0 after the last one, so the click
                           // moves on to the next product each time.
                           int k = 1;
                           for (auto _ : st) {
                               CPxlButtonControl& button = screen->products[k];
                               // Press and release at the same point of the same button form one
                               // whole click.
                               button.Pxl_OnLButtonDown(CPunto(5, 5), kMkLButton);
                               button.Pxl_OnLButtonUp(CPunto(5, 5), kMkLButton);
                               main.UpdateAll();
                               k = (k + 1) % CCommercialInfoScreen::kProducts;
                           }
                           delete screen;
                       });
}

BENCHMARK(OpenBoardScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenInsuranceScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenManagerHistoryScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTvOffersScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenCommercialInfoScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(StepInsuranceGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(ChooseProduct)->Unit(benchmark::kMillisecond);

} // namespace
