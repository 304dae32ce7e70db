// The competition home (966) over the started program on the headless
// backend: from the winner of the English Supercup handed to the runner to
// the champion screen's first presented frame, the screen then left with
// CONTINUE; with the champion picture and with the title in its place.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/england_italy/EnglishSupercup.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/season/CompetitionHomeScreen.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

constexpr uint16_t kWinner = 303;

// The champion screen that leaves with CONTINUE at its first timer, which the
// modal loop steps right after presenting its first frame.
class FirstFrameHome : public CCompetitionHomeScreen {
public:
    void OnShow() override
    {
        CCompetitionHomeScreen::OnShow();
        SetTimer(kLeaveTimer, 1);
    }
    void PxlEvTimer(uint32_t id, long count) override
    {
        if (id != kLeaveTimer)
            return CCompetitionHomeScreen::PxlEvTimer(id, count);
        KillTimer(kLeaveTimer);
        EndModal(915);
    }
    static constexpr uint32_t kLeaveTimer = 7;
};

CManagerScreen* CreateFirstFrameHome() { return NewOrThrow<FirstFrameHome>(); }

// A Supercup without its picture: its long name stands as the title.
class UntitledSupercup : public CEnglishSupercup {
public:
    const char* GetChampionBackgroundPath(uint32_t) const override { return "graficos\\ingles\\campeon\\none.jpg"; }
};

template <class Supercup>
void ShowChampion(benchmark::State& state)
{
    RunInStartedProgram(state, "bench_competition_home", [](CManagerMainWindow&, benchmark::State& s) {
        CCompetitionRegistry registry;
        CCompetitionRegistry* previous = gRegistry;
        auto* supercup = new Supercup;
        registry.Adopt(supercup);
        gRegistry = &registry;
        optScreenInfo = 1;
        SetScreenCreator(966, &CreateFirstFrameHome);
        CPxlWindow::EnableOpenModes(false);
        for (auto _ : s)
            ShowCompetitionHome(supercup->GetId(), kWinner);
        CPxlWindow::EnableOpenModes(true);
        SetScreenCreator(966, nullptr);
        gRegistry = previous;
    });
}
BENCHMARK(ShowChampion<CEnglishSupercup>)->Name("ChampionScreenWithPicture")->Unit(benchmark::kMillisecond);
BENCHMARK(ShowChampion<UntitledSupercup>)->Name("ChampionScreenWithTitle")->Unit(benchmark::kMillisecond);

} // namespace
