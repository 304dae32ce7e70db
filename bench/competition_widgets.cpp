// The competition widgets over the started program on the headless backend:
// the pointer moving across a 20-row league table (each move repaints the
// row under it at once, whitening the figure under the pointer), and an
// 11-line matchday results panel built and filled.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/HeadlessProgram.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/widgets/MatchdayResults.h"
#include "manager/screens/competitions/widgets/StandingsRow.h"

namespace {

constexpr int kRows = 20;
// Sizes the match list, the panel and the item count together, so a change here carries through to
// all of them.
constexpr int kLines = 11;

void MovePointerOverTable(benchmark::State& state)
{
    RunInStartedProgram(state, "bench_competition_widgets", [](CManagerMainWindow& main, benchmark::State& st) {
        CManagerScreen screen;
        screen.Create(&main, CRectangulo(0, 0, 800, 600), "", 0, 0, CColor(0u), CColor(0u));
        // Sized once and never grown, so a row keeps its address after it is created on the
        // screen.
        std::vector<CStandingsRow> rows(kRows);
        for (int i = 0; i < kRows; ++i) {
            // Rows are 14 pixels high and 16 apart: row 0 spans y 140 to 154, row 19 spans 444 to
            // 458.
            CRectangulo rect(91, 140 + 16 * i, 402, 154 + 16 * i);
            // Positions count from 1; the last argument is 1 for the top row, 2 for the bottom row
            // and 0 for those between.
            rows[i].Create(&screen, rect, i + 1, 0, i == 0 ? 1 : i == kRows - 1 ? 2 : 0);
            CStandingsRowData data;
            data.team = static_cast<uint16_t>(gTeamTable.records[i].id);
            data.played = 30;
            data.won = 20;
            data.goalsFor = 50;
            data.goalsAgainst = 20;
            data.points = 60;
            rows[i].SetRow(data);
        }
        main.UpdateAll();
        int step = 0;
        for (auto _ : st) {
            // Step 19 takes the last row and step 20 is back at the first, so successive moves
            // land on different rows.
            CStandingsRow& row = rows[step % kRows];
            // Moves x by 7 within 175 to 294, so the pointer meets different columns: step 17
            // gives 294, and step 18 wraps to 181.
            const CPunto at(175 + (step * 7) % 120, 8);
            row.PxlEvMouseIn(at, 0);
            row.PxlEvMouseMove(at, 0);
            ++step;
        }
        // One item is one pointer move.
        st.SetItemsProcessed(st.iterations());
        // The rows are closed before the screen they were created on.
        for (CStandingsRow& row : rows)
            row.Close();
        screen.Close();
        // The team records are global and outlive this benchmark, so the badges of the 20 clubs
        // shown are freed by hand.
        for (int i = 0; i < kRows; ++i)
            gTeamTable.records[i].FreeBadges();
    });
}
BENCHMARK(MovePointerOverTable)->Unit(benchmark::kMicrosecond);

void BuildResultsPanel(benchmark::State& state)
{
    RunInStartedProgram(state, "bench_competition_widgets", [](CManagerMainWindow& main, benchmark::State& st) {
        CManagerScreen screen;
        screen.Create(&main, CRectangulo(0, 0, 800, 600), "", 0, 0, CColor(0u), CColor(0u));
        // Owns the matches at full size from the start; the pointers collected in records would
        // dangle if this vector grew.
        std::vector<CMatchRecord> matches(kLines);
        std::vector<CMatchRecord*> records;
        for (int i = 0; i < kLines; ++i) {
            // Match i takes records 2i and 2i + 1, so match 10 takes 20 and 21 and no club appears
            // twice.
            matches[i].homeTeam = static_cast<uint16_t>(gTeamTable.records[2 * i].id);
            matches[i].awayTeam = static_cast<uint16_t>(gTeamTable.records[2 * i + 1].id);
            matches[i].homeGoals = static_cast<uint8_t>(i % 4);
            matches[i].played = true;
            records.push_back(&matches[i]);
        }
        CResultLineColours colours{};
        for (auto _ : st) {
            // The panel lives for one iteration, so its destruction is timed along with its
            // building.
            CMatchdayResults panel;
            panel.Create(&screen, nullptr, 0, records[0]->homeTeam, &colours, records.data(), kLines, 1);
            benchmark::DoNotOptimize(panel.lines);
        }
        // Counts lines, not panels: 100 iterations report 1,100 items.
        st.SetItemsProcessed(st.iterations() * kLines);
        screen.Close();
        // Two clubs a line, hence 22 records to free.
        for (int i = 0; i < 2 * kLines; ++i)
            gTeamTable.records[i].FreeBadges();
    });
}
BENCHMARK(BuildResultsPanel)->Unit(benchmark::kMicrosecond);

} // namespace
