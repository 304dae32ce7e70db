// The ground screen (931) over the started program on the headless backend:
// built by the factory with its first frame presented (the stadium drawn from
// its pieces), a click on a sub-window's button up to the next presented
// frame, and the roof switch redrawing the view.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/ManagerScreen.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ground/GroundScreen.h"

namespace {

constexpr uint32_t kClub = 301;
// A ground of three tiers, its top one roofed: every kind of piece is drawn.
constexpr uint32_t kBigGround = 95000;

void Click(CPxlWindow& button)
{
    const CPunto middle(button.Width() / 2, button.Height() / 2);
    button.Pxl_OnLButtonDown(middle, kMkLButton);
    button.Pxl_OnLButtonUp(middle, kMkLButton);
}

void OpenGroundScreen(benchmark::State& state)
{
    RunInHumanClubTurn(state, "bench_ground_screen", kClub, [](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
        optStadiumWorks = 1;
        club.stadiumWorks->BuildStands(kBigGround);
        for (auto _ : st) {
            CManagerScreen* screen = main.CreateScreen(CGroundScreen::kScreenId, &club, 0);
            main.UpdateAll();
            benchmark::DoNotOptimize(screen);
            delete screen;
        }
    });
}

void SwitchGroundWindow(benchmark::State& state)
{
    RunInHumanClubTurn(state, "bench_ground_screen", kClub, [](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
        optStadiumWorks = 1;
        club.stadiumWorks->BuildStands(kBigGround);
        auto* screen = static_cast<CGroundScreen*>(main.CreateScreen(CGroundScreen::kScreenId, &club, 0));
        main.UpdateAll();
        const int order[] = {CGroundScreen::kWork, CGroundScreen::kGraph, CGroundScreen::kSponsorship,
                             CGroundScreen::kBrief};
        size_t next = 0;
        for (auto _ : st) {
            Click(screen->buttons[order[next]]);
            main.UpdateAll();
            next = (next + 1) % std::size(order);
        }
        delete screen;
    });
}

void ToggleGroundRoof(benchmark::State& state)
{
    RunInHumanClubTurn(state, "bench_ground_screen", kClub, [](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
        optStadiumWorks = 1;
        club.stadiumWorks->BuildStands(kBigGround);
        auto* screen = static_cast<CGroundScreen*>(main.CreateScreen(CGroundScreen::kScreenId, &club, 0));
        main.UpdateAll();
        for (auto _ : st) {
            Click(screen->roofToggle);
            main.UpdateAll();
        }
        delete screen;
    });
}

BENCHMARK(OpenGroundScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchGroundWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(ToggleGroundRoof)->Unit(benchmark::kMillisecond);

} // namespace
