// The ground screen (931) over the started program on the headless backend:
// built by the factory with its first frame presented (the stadium drawn from
// its pieces), a click on a sub-window's button up to the next presented
// frame, the roof switch redrawing the view, and IMPROVE opening the
// remodelling window with its pictures.
#include <benchmark/benchmark.h>

#include <iterator>

#include "bench/HeadlessProgram.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ground/GroundScreen.h"

namespace {

// A ground of three tiers, its top one roofed: every kind of piece is drawn.
constexpr uint32_t kBigGround = 95000;

void Click(CPxlWindow& button)
{
    const CPunto middle(button.Width() / 2, button.Height() / 2);
    button.Pxl_OnLButtonDown(middle, kMkLButton);
    button.Pxl_OnLButtonUp(middle, kMkLButton);
}

// The body in a turn of the club with its big ground.
template <class Body>
void WithBigGround(benchmark::State& state, const Body& body)
{
    RunInHumanClubTurn(state, "bench_ground_screen", kClub, [&](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
        optStadiumWorks = 1;
        club.stadiumWorks->BuildStands(kBigGround);
        body(main, club, st);
    });
}

void OpenGroundScreen(benchmark::State& state)
{
    WithBigGround(state, [](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
        for (auto _ : st) {
            CManagerScreen* screen = main.CreateScreen(CGroundScreen::kScreenId, &club, 0);
            main.UpdateAll();
            benchmark::DoNotOptimize(screen);
            delete screen;
        }
    });
}

// The clicks on the open screen, each up to the next presented frame.
template <class Click>
void ClickOnGroundScreen(benchmark::State& state, const Click& click)
{
    WithBigGround(state, [&](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
        auto* screen = static_cast<CGroundScreen*>(main.CreateScreen(CGroundScreen::kScreenId, &club, 0));
        main.UpdateAll();
        for (auto _ : st) {
            click(*screen);
            main.UpdateAll();
        }
        delete screen;
    });
}

void SwitchGroundWindow(benchmark::State& state)
{
    const int order[] = {CGroundScreen::kWork, CGroundScreen::kGraph, CGroundScreen::kSponsorship,
                         CGroundScreen::kBrief};
    size_t next = 0;
    ClickOnGroundScreen(state, [&](CGroundScreen& screen) {
        Click(screen.buttons[order[next]]);
        next = (next + 1) % std::size(order);
    });
}

void ToggleGroundRoof(benchmark::State& state)
{
    ClickOnGroundScreen(state, [](CGroundScreen& screen) { Click(screen.roofToggle); });
}

// IMPROVE from the summary: the window loads its pictures and builds the
// stands page; the summary is opened again outside the timing.
void OpenImproveWindow(benchmark::State& state)
{
    WithBigGround(state, [](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
        auto* screen = static_cast<CGroundScreen*>(main.CreateScreen(CGroundScreen::kScreenId, &club, 0));
        main.UpdateAll();
        for (auto _ : st) {
            st.PauseTiming();
            Click(screen->buttons[CGroundScreen::kBrief]);
            main.UpdateAll();
            st.ResumeTiming();
            Click(screen->buttons[CGroundScreen::kImprove]);
            main.UpdateAll();
        }
        delete screen;
    });
}

BENCHMARK(OpenGroundScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenImproveWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchGroundWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(ToggleGroundRoof)->Unit(benchmark::kMillisecond);

} // namespace
