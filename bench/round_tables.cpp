// The league table screen (921) over the started program on the headless
// backend, showing the 22-club Segunda Division with every match played: a
// change of the round shown, with the frame presented after it.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivision.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/leagues/SpanishItalianTables.h"
#include "manager/screens/competitions/season/LeagueTableScreen.h"
#include "pxlkit/gui/Window.h"

namespace {

// A Segunda Division with its whole season played, registered while it lives.
struct PlayedSegunda {
    PlayedSegunda()
    {
        // Kept so that the destructor can put the program's own registry back.
        previous = gRegistry;
        league = new CSegundaDivision;
        registry.Adopt(league);
        league->SwapIn();
        int i = 0;
        for (auto& round : league->matches)
            for (CMatchRecord& m : round) {
                // i runs on across the rounds, so home goals cycle through 0, 3, 2, 1 and the
                // table is the same on every run.
                m.homeGoals = static_cast<uint8_t>((i * 7) % 4);
                m.awayGoals = static_cast<uint8_t>((i * 3) % 3);
                m.played = true;
                ++i;
            }
        // Switched last, once the league is adopted and its matches are filled in.
        gRegistry = &registry;
    }
    // This body runs before the members are destroyed, so the global no longer points at registry
    // when that goes.
    ~PlayedSegunda() { gRegistry = previous; }
    CCompetitionRegistry registry;
    CCompetitionRegistry* previous;
    CSegundaDivision* league;
};

void ChangeRoundTablesRound(benchmark::State& state)
{
    RunInStartedProgram(state, "bench_round_tables", [](CManagerMainWindow& main, benchmark::State& s) {
        // Declared before the screen is made and destroyed after it is deleted, so the league
        // outlives the tables that show it.
        PlayedSegunda segunda;
        CTeam* team = gTeamTable.FindById(segunda.league->GetTeam(0));
        CPxlWindow::EnableOpenModes(false);
        auto* screen = static_cast<CLeagueTableScreen*>(FindScreenCreator(CLeagueTableScreen::kScreenId)());
        const bool shown = screen->Setup(&main, team, 0) && screen->ShowTables(segunda.league->GetId(), 0);
        auto* tables = shown ? dynamic_cast<CSpanishItalianTables*>(screen->tables) : nullptr;
        // Needs at least two rounds, because the loop also shows last - 1. A failed Setup or
        // ShowTables, or tables of another type, leaves the pointer null and ends here too.
        if (tables && tables->GetShownRound() > 1) {
            screen->OnShow();
            main.DoUpdate();
            const uint32_t last = tables->GetShownRound();
            for (auto _ : s) {
                // Switches between the last two rounds, so that each pass asks for a round other
                // than the one shown: with last at 42 it goes 41, 42, 41.
                tables->FillTableAt(tables->GetShownRound() == last ? last - 1 : last);
                main.DoUpdate();
            }
        } else {
            s.SkipWithError("no table");
        }
        // Reached from both branches, so a skipped run also frees the screen and turns the open
        // modes back on.
        delete screen;
        CPxlWindow::EnableOpenModes(true);
    });
}
BENCHMARK(ChangeRoundTablesRound)->Unit(benchmark::kMillisecond);

} // namespace
