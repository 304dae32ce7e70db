// The current offers (958), players briefcase (959) and latest transfers
// (987) screens as the turn opens them, over the started program on the
// headless backend: the screen built by the factory, its first frame
// presented, then deleted. Each with everything it can show: four threads of
// eight messages, a level-10 scout watching fifteen reported players, and 400
// transfers of the club's division.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/club/Correspondence.h"
#include "manager/club/HumanClub.h"
#include "manager/club/TransferLog.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"

namespace {

constexpr int kTransfers = 400;

struct NegotiationScreensStage {
    explicit NegotiationScreensStage(CTeam& club)
    {
        auto* scout = new CEmployee;
        scout->kind = kJobScout;
        scout->level = 10;
        scout->wage = 20;
        scout->SetName("Scout");
        club.SetEmployee(kJobScout, scout);
        CTeam* seller = gTeamTable.FindById(kClub + 1);
        CTeam* buyer = gTeamTable.FindById(kClub + 2);
        for (int i = 0; i < 4 && i < seller->squad.count; ++i) {
            CPlayer& p = *seller->squad.items[i];
            CContractTerms terms;
            terms.Reset();
            terms.yearlyWage = 3000000.0f;
            terms.years = 3;
            club.MakeOffer(p, &terms, nullptr, 1);
            for (int m = 0; m < 8; ++m) {
                CManagerMessage message;
                message.Set(1103, p.id, 0);
                club.correspondence[i]->AddMessage(message);
            }
        }
        CLista<CScoutEntry>& list = club.humanClub->scoutList;
        for (int e = 0; e < list.count && e < buyer->squad.count; ++e)
            list.items[e].Init(buyer->squad.items[e]);
        for (int i = 0; i < kTransfers; ++i)
            gTransferLog.Add(*seller->squad.items[i % seller->squad.count], club, *seller, 1000000.0f + i, 3);
    }
    ~NegotiationScreensStage() { gTransferLog.Clear(); }
};

void OpenNegotiationScreens(benchmark::State& state, uint32_t id)
{
    RunInHumanClubTurn(state, "bench_negotiation_screens", kClub,
                       [id](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
                           NegotiationScreensStage stage(club);
                           OpenEveryIteration(main, club, id, st);
                       });
}

void OpenCurrentOffers(benchmark::State& state) { OpenNegotiationScreens(state, 958); }
void OpenBriefcase(benchmark::State& state) { OpenNegotiationScreens(state, 959); }
void OpenLatestTransfers(benchmark::State& state) { OpenNegotiationScreens(state, 987); }
BENCHMARK(OpenCurrentOffers)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenBriefcase)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLatestTransfers)->Unit(benchmark::kMillisecond);

} // namespace
