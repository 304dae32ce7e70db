// The league table screen (921) over the started program on the headless
// backend, showing Division 2 (20 clubs, 38 matchdays) with every match
// played: a change of the matchday shown, with the frame presented after it.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/spain_france_germany/france_germany/SecondLevelLeague.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/leagues/MatchdayTables.h"
#include "manager/screens/competitions/season/LeagueTableScreen.h"
#include "pxlkit/gui/Window.h"

namespace {

// Division 2 with its whole season played and over, registered while it lives.
struct PlayedDivision2 {
    // The current registry and date are saved before anything replaces them, because the
    // destructor can only put back what was read here.
    PlayedDivision2()
    {
        previous = gRegistry;
        previousDate = gCurrentDate;
        // The league is handed over through Adopt on the next line; this struct keeps a plain
        // pointer and does not delete it.
        league = new CDivision2;
        registry.Adopt(league);
        gRegistry = &registry;
        league->SwapIn();
        int i = 0;
        for (auto& matchday : league->matches)
            for (CMatchRecord& m : matchday) {
                // Home goals follow the running match number, so every run gets the same results:
                // matches 0 to 3 give 0, 3, 2 and 1, then the cycle repeats.
                m.homeGoals = static_cast<uint8_t>((i * 7) % 4);
                m.awayGoals = static_cast<uint8_t>((i * 3) % 3);
                m.played = true;
                ++i;
            }
        gCurrentDate = CGameDate(1, 7, 2000);
    }
    // The body runs before the members are destroyed, so gRegistry stops pointing at the registry
    // below while that object still exists.
    ~PlayedDivision2()
    {
        gRegistry = previous;
        gCurrentDate = previousDate;
    }
    // gRegistry holds this member's address while the struct lives, so an instance must not be
    // copied or moved.
    CCompetitionRegistry registry;
    CCompetitionRegistry* previous;
    CGameDate previousDate;
    CDivision2* league;
};

void ChangeMatchday(benchmark::State& state)
{
    RunInStartedProgram(state, "bench_matchday_tables", [](CManagerMainWindow& main, benchmark::State& s) {
        // Declared before the screen, and therefore still alive when the screen is deleted at the
        // end of the lambda.
        PlayedDivision2 division;
        CTeam* team = gTeamTable.FindById(division.league->GetTeam(0));
        CPxlWindow::EnableOpenModes(false);
        auto* screen = static_cast<CLeagueTableScreen*>(FindScreenCreator(CLeagueTableScreen::kScreenId)());
        // ShowTables runs only if Setup succeeded; a failure of either leaves tables null and
        // leads to the skip below.
        const bool built = screen->Setup(&main, team, 0) && screen->ShowTables(division.league->GetId(), 0);
        auto* tables = built ? dynamic_cast<CMatchdayTablesScreen*>(screen->tables) : nullptr;
        // The loop steps back to the matchday before the last, so at least two are needed.
        if (tables && tables->GetMatchday() > 1) {
            screen->OnShow();
            main.DoUpdate();
            const uint32_t last = tables->GetMatchday();
            for (auto _ : s) {
                // Flips between two neighbouring matchdays so that no iteration asks for the one
                // already shown: starting at 38 it asks for 37, then 38, then 37 again. This
                // relies on GetMatchday following each FillTableAt.
                tables->FillTableAt(tables->GetMatchday() == last ? last - 1 : last);
                main.DoUpdate();
            }
        } else {
            // SkipWithError does not leave the function, so the screen is still deleted and the
            // open modes are switched on again below.
            s.SkipWithError("no table");
        }
        delete screen;
        CPxlWindow::EnableOpenModes(true);
    });
}
BENCHMARK(ChangeMatchday)->Unit(benchmark::kMillisecond);

} // namespace
