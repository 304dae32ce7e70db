// The merchandising (957), catering (965) and catering info (990) screens
// over the started program on the headless backend, in the human club's
// career run to spring with every country's full leagues (some forty weeks
// of sales behind the charts): each built by the factory up to its first
// presented frame, and a click on each of the two main ones up to the next
// presented frame.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/screens/club/CateringScreen.h"
#include "manager/screens/club/MerchandisingScreen.h"

namespace {

const CGameDate kSpring(6, 4, 2000);

void InTurn(benchmark::State& state, const CareerBody& body)
{
    RunInCareerTurnUntil(state, "bench_catering_screens", kClub, kSpring, body);
}

void Open(benchmark::State& state, uint32_t id)
{
    InTurn(state, [id](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
        OpenEveryIteration(main, club, id, s);
    });
}

void ChooseMerchandise(benchmark::State& state)
{
    InTurn(state, [](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
        StepEveryIteration<CMerchandisingScreen>(main, club, CMerchandisingScreen::kScreenId, s,
                                                 [](CMerchandisingScreen& screen, size_t n) {
                                                     PressMiddle(screen.products[(n + 1) % kMerchandiseProducts]);
                                                 });
    });
}

void SwitchOutletKind(benchmark::State& state)
{
    InTurn(state, [](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
        StepEveryIteration<CCateringScreen>(main, club, CCateringScreen::kScreenId, s,
                                            [](CCateringScreen& screen, size_t n) {
                                                PressMiddle(screen.tabs[(n + 2) % 3]);
                                            });
    });
}

// Each runs the career once: a fixed count of iterations.
const bool kRegistered = [] {
    const auto add = [](const char* name, auto run) {
        benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond)->Iterations(40);
    };
    add("OpenMerchandising", [](benchmark::State& s) { Open(s, CMerchandisingScreen::kScreenId); });
    add("ChooseMerchandise", ChooseMerchandise);
    add("OpenCatering", [](benchmark::State& s) { Open(s, CCateringScreen::kScreenId); });
    add("SwitchOutletKind", SwitchOutletKind);
    add("OpenCateringInfo", [](benchmark::State& s) { Open(s, 990); });
    return true;
}();

} // namespace
