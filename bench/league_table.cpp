// The league table screen (921) over the started program on the headless
// backend, showing a 24-club English division whose every match is played:
// the screen built by the factory, shown and its first frame presented; a
// change of the day shown, with the frame presented after it; and a press on
// the first row's played figure up to the match list's first presented frame
// (its 46 matches listed), the list's run then ended by a timer.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/england_italy/EnglishDivision.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/leagues/EnglishTables.h"
#include "manager/screens/competitions/leagues/MatchListWindow.h"
#include "manager/screens/competitions/season/LeagueTableScreen.h"
#include "pxlkit/gui/Window.h"

namespace {

// A First Division with its whole season played, registered while it lives.
struct PlayedDivision {
    PlayedDivision()
    {
        previous = gRegistry;
        league = new CFirstDivision;
        registry.Adopt(league);
        for (int i = 0; i < league->matches.count; ++i) {
            CMatchRecord& m = league->matches.items[i];
            m.homeGoals = static_cast<uint8_t>((i * 7) % 4);
            m.awayGoals = static_cast<uint8_t>((i * 3) % 3);
            m.played = true;
        }
        gRegistry = &registry;
    }
    ~PlayedDivision() { gRegistry = previous; }
    CCompetitionRegistry registry;
    CCompetitionRegistry* previous;
    CFirstDivision* league;
};

void OpenLeagueTable(benchmark::State& state)
{
    RunInStartedProgram(state, "bench_league_table", [](CManagerMainWindow& main, benchmark::State& s) {
        PlayedDivision division;
        CTeam* team = gTeamTable.FindById(division.league->GetTeam(0));
        CPxlWindow::EnableOpenModes(false);
        for (auto _ : s) {
            CManagerScreen* screen = FindScreenCreator(CLeagueTableScreen::kScreenId)();
            if (screen->Setup(&main, team, 0)) {
                screen->OnShow();
                main.DoUpdate();
            }
            delete screen;
        }
        CPxlWindow::EnableOpenModes(true);
    });
}
BENCHMARK(OpenLeagueTable)->Unit(benchmark::kMillisecond);

void ChangeLeagueTableDay(benchmark::State& state)
{
    RunInStartedProgram(state, "bench_league_table", [](CManagerMainWindow& main, benchmark::State& s) {
        PlayedDivision division;
        CTeam* team = gTeamTable.FindById(division.league->GetTeam(0));
        CPxlWindow::EnableOpenModes(false);
        auto* screen = static_cast<CLeagueTableScreen*>(FindScreenCreator(CLeagueTableScreen::kScreenId)());
        auto* tables = screen->Setup(&main, team, 0) ? dynamic_cast<CDayTablesScreen*>(screen->tables) : nullptr;
        if (tables) {
            screen->OnShow();
            main.DoUpdate();
            const uint32_t last = tables->GetShownDay();
            for (auto _ : s) {
                tables->FillTableAt(tables->GetShownDay() == last ? last - 1 : last);
                main.DoUpdate();
            }
        } else {
            s.SkipWithError("no table");
        }
        delete screen;
        CPxlWindow::EnableOpenModes(true);
    });
}
BENCHMARK(ChangeLeagueTableDay)->Unit(benchmark::kMillisecond);

// Ends the match list's run at its first timer step, after its first frame.
class ListCloser : public CPxlWindow {
public:
    void PxlEvTimer(uint32_t, long) override
    {
        if (auto* list = dynamic_cast<CMatchListWindow*>(CPxlWindow::ModalWindow())) {
            ++closed;
            list->EndModal(0);
        }
    }
    int closed = 0;
};

void OpenMatchList(benchmark::State& state)
{
    RunInStartedProgram(state, "bench_league_table", [](CManagerMainWindow& main, benchmark::State& s) {
        PlayedDivision division;
        CTeam* team = gTeamTable.FindById(division.league->GetTeam(0));
        CPxlWindow::EnableOpenModes(false);
        auto* screen = static_cast<CLeagueTableScreen*>(FindScreenCreator(CLeagueTableScreen::kScreenId)());
        auto* tables = screen->Setup(&main, team, 0) ? dynamic_cast<CDayTablesScreen*>(screen->tables) : nullptr;
        ListCloser closer;
        closer.Create(&main, CRectangulo(0, 0, 1, 1), "", 0, 0, CColor(0u), CColor(0u));
        closer.SetTimer(1, 1);
        if (tables && tables->rows[0] && tables->rows[0]->record.played > 0) {
            screen->OnShow();
            main.DoUpdate();
            CStandingsRow& row = *tables->rows[0];
            const int y = row.Height() / 2;
            int x = 0;
            row.PxlEvMouseIn(CPunto(1, y), 0);
            while (x < row.Width() && row.FigureAt(x, y) != 0)
                ++x;
            for (auto _ : s) {
                row.PxlEvMouseIn(CPunto(x, y), 0);
                row.PxlEvMouseLDown(CPunto(x, y), kMkLButton);
            }
            if (closer.closed != static_cast<int>(s.iterations()))
                s.SkipWithError("the list did not open at every press");
        } else {
            s.SkipWithError("no table");
        }
        closer.Close();
        delete screen;
        CPxlWindow::EnableOpenModes(true);
    });
}
BENCHMARK(OpenMatchList)->Unit(benchmark::kMillisecond);

} // namespace
