// RESULTS (920), SCORERS (938), KEEPERS (996) and EURO RESULTS (988) over the
// started program on the headless backend, in a career with every country's
// full leagues run to the end of May, when the leagues have played their
// matchdays (the scorer tables of 38 pages and more): each screen built by
// the factory up to its first presented frame, and on RESULTS the click on
// another country's flag up to the next presented frame.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/screens/competitions/results/ResultsScreen.h"
#include "manager/screens/competitions/scorers/ScorersScreen.h"

namespace {

const CGameDate kLate(25, 5, 2000);

void InLateSeason(benchmark::State& state, const CareerBody& body)
{
    RunInCareerTurnUntil(state, "bench_results_screens", kClub, kLate, body);
}

void Open(benchmark::State& state, uint32_t id)
{
    InLateSeason(state, [id](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
        int32_t pages = -1;
        OpenEveryIteration(main, club, id, s, [&pages](CManagerScreen& screen) {
            if (auto* scorers = dynamic_cast<CScorersScreen*>(&screen))
                pages = scorers->tables.PageCount();
        });
        if (pages >= 0)
            s.counters["pages"] = pages;
    });
}

void PickCountry(benchmark::State& state)
{
    InLateSeason(state, [](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
        StepEveryIteration<CResultsScreen>(main, club, CResultsScreen::kScreenId, s, [&s](CResultsScreen& screen, size_t n) {
            if (screen.selector.flags.empty()) {
                s.SkipWithError("no flags to pick");
                return;
            }
            PressMiddle(*screen.selector.flags[n % screen.selector.flags.size()]);
        });
    });
}

// Each runs the career once: a fixed count of iterations.
const bool kRegistered = [] {
    const auto add = [](const char* name, auto run) {
        benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond)->Iterations(30);
    };
    add("OpenResults", [](benchmark::State& s) { Open(s, CResultsScreen::kScreenId); });
    add("PickCountry", PickCountry);
    add("OpenScorers", [](benchmark::State& s) { Open(s, CScorersScreen::kScreenId); });
    add("OpenKeepers", [](benchmark::State& s) { Open(s, 996); });
    add("OpenEuroResults", [](benchmark::State& s) { Open(s, 988); });
    return true;
}();

} // namespace
