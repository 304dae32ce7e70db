// The scout screen (939) and the youth team screen (941) as the turn opens
// them, over the started program on the headless backend: the screen built
// by the factory, its first frame presented, then deleted. Both show the
// results of a finished search; the youth team has twelve youngsters.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/club/HumanClub.h"
#include "manager/club/PlayerSearch.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"

namespace {

constexpr uint32_t kOther = 302;
constexpr int kFound = 60; // the most a scout of level 10 finds
constexpr int kYoungsters = 12;

void Hire(CTeam& club, uint32_t job)
{
    auto* e = new CEmployee;
    e->kind = static_cast<uint8_t>(job);
    e->level = 10;
    e->wage = 20;
    e->SetName("Staff Member");
    club.SetEmployee(job, e);
}

// A scout, a youth team scout and a youth team manager of level 10; finished
// searches, the scout's with 60 players of other clubs; twelve youngsters.
void ScoutYouthStage(CTeam& club)
{
    for (uint32_t job : {kJobScout, kJobYouthScout, kJobYouthManager})
        Hire(club, job);
    auto* scout = new CScoutSearch;
    auto* youth = new CYouthSearch;
    for (CPlayerSearch* s : {static_cast<CPlayerSearch*>(scout), static_cast<CPlayerSearch*>(youth)}) {
        s->teamId = static_cast<uint16_t>(kClub);
        s->weeksLeft = 0;
    }
    CLista<CPlayer*> all;
    gPlayerTable.CollectAll(all);
    for (int i = 0; i < all.count && scout->found.count < kFound; ++i)
        if (all.items[i]->teamId != kClub && all.items[i]->contract.teamId != kClub)
            scout->found.Add(static_cast<uint16_t>(all.items[i]->id));
    for (int i = 0; i < 2; ++i)
        youth->found.Add(scout->found.items[i]);
    club.humanClub->SetScoutSearch(scout);
    club.humanClub->SetYouthSearch(youth);
    CTeam* other = gTeamTable.FindById(kOther);
    for (int i = 0; i < kYoungsters && other->squad.count > 0; ++i)
        club.AddYouthPlayer(other->RemovePlayer(other->squad.items[0]->id));
}

void OpenScoutYouth(benchmark::State& state, uint32_t id)
{
    RunInHumanClubTurn(state, "bench_scout_youth", kClub, [id](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
        ScoutYouthStage(club);
        OpenEveryIteration(main, club, id, st);
        st.counters["found"] = club.humanClub->scoutSearch->found.count;
        st.counters["youngsters"] = club.youthTeam.count;
    });
}

void OpenScoutScreen(benchmark::State& state) { OpenScoutYouth(state, 939); }
void OpenYouthTeamScreen(benchmark::State& state) { OpenScoutYouth(state, 941); }
BENCHMARK(OpenScoutScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenYouthTeamScreen)->Unit(benchmark::kMillisecond);

} // namespace
