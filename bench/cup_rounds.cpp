// The cup round screens over the started program on the headless backend:
// from the choice of a cup to the first presented frame of its view (the
// screen object made and shown, the host painted and presented), for the
// League Trophy's tie list of 32 ties, its last-sixteen bracket and its final,
// and the Valdoria Trophy's first-round list of 48 ties.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

#include "bench/HeadlessProgram.h"
#include "manager/app/frame/CompetitionScreen.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/competitions/england_italy/EnglishLeagueTrophy.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/cups/EnglishCupScreens.h"
#include "manager/screens/competitions/cups/ValdoriaTrophyScreen.h"

namespace {

// A trophy whose round `round` is drawn with `ties` ties, every match played.
void FillRound(CEnglishLeagueTrophy& cup, int round, int ties)
{
    cup.firstMatches[round].SetSize(ties);
    cup.secondMatches[round].SetSize(ties);
    for (int i = 0; i < ties; ++i) {
        CMatchRecord& m = cup.firstMatches[round].items[i];
        m.homeTeam = static_cast<uint16_t>(gTeamTable.records[(2 * i) % 60].id);
        m.awayTeam = static_cast<uint16_t>(gTeamTable.records[(2 * i + 1) % 60].id);
        m.homeGoals = static_cast<uint8_t>(i % 4);
        m.awayGoals = 1;
        m.played = true;
    }
}

// The Valdoria Trophy's first round drawn with its 48 ties, both legs played.
void FillTrophyFirstRound(CValdoriaTrophy& cup)
{
    constexpr int ties = 48;
    cup.stageMatches[0].SetSize(2 * ties);
    for (int i = 0; i < 2 * ties; ++i) {
        CMatchRecord& m = cup.stageMatches[0].items[i];
        const int tie = i % ties;
        m.homeTeam = static_cast<uint16_t>(gTeamTable.records[(2 * tie + (i >= ties)) % 60].id);
        m.awayTeam = static_cast<uint16_t>(gTeamTable.records[(2 * tie + (i < ties)) % 60].id);
        m.homeGoals = static_cast<uint8_t>(i % 4);
        m.awayGoals = 1;
        m.played = true;
    }
    cup.stage = 0;
}

// The cup filled once the world is loaded; each iteration chooses it.
template <class Cup>
void ChooseScreen(benchmark::State& state, const std::function<void(Cup&)>& fill,
                  CCompetitionScreen* (*create)(CCompetition&, uint32_t))
{
    RunInStartedProgram(state, "bench_cup_rounds", [&fill, create](CManagerMainWindow& main, benchmark::State& st) {
        CManagerScreen host;
        host.Create(&main, CRectangulo(0, 0, 800, 600), "", 0, 0, CColor(0u), CColor(0u));
        Cup cup;
        fill(cup);
        main.UpdateAll();
        for (auto _ : st) {
            CCompetitionScreen* screen = create(cup, 0);
            screen->Show(&host, &cup, 1, static_cast<uint16_t>(gTeamTable.records[0].id));
            main.UpdateAll();
            CCompetitionScreen::Release(screen);
        }
        host.Close();
        for (int i = 0; i < 60; ++i)
            gTeamTable.records[i].FreeBadges();
    });
}

void ChooseCup(benchmark::State& state, int round, int ties)
{
    const std::function<void(CEnglishLeagueTrophy&)> fill = [round, ties](CEnglishLeagueTrophy& cup) {
        FillRound(cup, round, ties);
        cup.currentRound = round;
    };
    ChooseScreen(state, fill, &CreateLeagueTrophyScreen);
}

void ChooseCupTieList(benchmark::State& state) { ChooseCup(state, 0, 32); }
void ChooseCupBracket(benchmark::State& state) { ChooseCup(state, 3, 8); }
void ChooseCupFinal(benchmark::State& state) { ChooseCup(state, 6, 1); }
BENCHMARK(ChooseCupTieList)->Unit(benchmark::kMillisecond);
BENCHMARK(ChooseCupBracket)->Unit(benchmark::kMillisecond);
BENCHMARK(ChooseCupFinal)->Unit(benchmark::kMillisecond);

void ChooseTrophyFirstRound(benchmark::State& state)
{
    ChooseScreen(state, std::function<void(CValdoriaTrophy&)>(&FillTrophyFirstRound), &CreateValdoriaTrophyScreen);
}
BENCHMARK(ChooseTrophyFirstRound)->Unit(benchmark::kMillisecond);

} // namespace
