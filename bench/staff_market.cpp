// The staff screen (928), the transfer market (926) and the opponent screen
// (925) as the turn opens them, over the started program on the headless
// backend: the screen built by the factory, its first frame presented, then
// deleted; and the market's view of 1,000 listed players filled and sorted.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/club/MarketList.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/transfers/market/TransferMarketScreen.h"

namespace {

constexpr int kListed = 1000;

// With the club in a manager's hands: a chief scout of level 10, today's
// match against the next club and 1,000 players of other clubs on the
// transfer list.
struct StaffMarketStage {
    CMatchRecord match;

    explicit StaffMarketStage(CTeam& club)
    {
        auto* scout = new CEmployee;
        scout->kind = kJobChiefScout;
        scout->level = 10;
        scout->wage = 20;
        scout->SetName("Chief Scout");
        club.SetEmployee(kJobChiefScout, scout);
        match.homeTeam = static_cast<uint16_t>(kClub);
        match.awayTeam = static_cast<uint16_t>(kOpponent);
        gCurrentMatch = &match;
        int listed = 0;
        for (uint32_t id = kOpponent; listed < kListed; ++id) {
            CTeam* t = gTeamTable.FindById(static_cast<uint16_t>(id));
            if (!t)
                break;
            for (int i = 0; i < t->squad.count && listed < kListed; ++i, ++listed)
                t->squad.items[i]->SetTransferListed(true);
        }
    }
    ~StaffMarketStage()
    {
        gTransferList.Clear();
        gCurrentMatch = nullptr;
    }
};

void OpenStaffMarket(benchmark::State& state, uint32_t id)
{
    RunInHumanClubTurn(state, "bench_staff_market", kClub, [id](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
        StaffMarketStage stage(club);
        OpenEveryIteration(main, club, id, st);
        st.counters["listed"] = static_cast<double>(gTransferList.Count());
    });
}

void OpenStaffScreen(benchmark::State& state) { OpenStaffMarket(state, 928); }
void OpenTransferMarket(benchmark::State& state) { OpenStaffMarket(state, 926); }
void OpenOpponentScreen(benchmark::State& state) { OpenStaffMarket(state, 925); }
BENCHMARK(OpenStaffScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTransferMarket)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenOpponentScreen)->Unit(benchmark::kMillisecond);

// The market's view set again: the list emptied, 1,000 players added and
// sorted, the rows handed out.
void MarketViewOfAThousand(benchmark::State& state)
{
    RunInHumanClubTurn(state, "bench_staff_market", kClub, [](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
        StaffMarketStage stage(club);
        auto* screen = dynamic_cast<CTransferMarketScreen*>(main.CreateScreen(926, &club, 0));
        if (!screen) {
            st.SkipWithError("no market screen");
            return;
        }
        for (auto _ : st)
            screen->SetView(0);
        st.counters["rows"] = screen->GetRowCount(0);
        delete screen;
    });
}
BENCHMARK(MarketViewOfAThousand)->Unit(benchmark::kMillisecond);

} // namespace
