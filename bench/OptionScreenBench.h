#pragma once
// What the match options' benchmarks share: the started program on the
// first day of a career of a club of the sample world, with a current match
// of the two clubs after it, and an option screen opened over it.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/HeadlessProgram.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "tools/world/HeadlessCareer.h"

using MatchDayBody = std::function<void(CManagerMainWindow& main, CMatchRecord& match, benchmark::State& state)>;

// The body with gCurrentMatch set to the match of clubs clubId + 1 and
// clubId + 2 (put back to none after it).
inline void RunOnCareerMatchDay(benchmark::State& state, const char* folderName, uint32_t clubId,
                                const MatchDayBody& body)
{
    RunInProgram(state, folderName, [&](CManagerMainWindow& main) {
        world::CHeadlessCareer career;
        if (!career.Start(1999, clubId, [] {})) {
            state.SkipWithError("the career did not start");
            return;
        }
        CMatchRecord match;
        match.homeTeam = static_cast<uint16_t>(clubId + 1);
        match.awayTeam = static_cast<uint16_t>(clubId + 2);
        gCurrentMatch = &match;
        body(main, match, state);
        gCurrentMatch = nullptr;
    });
}

// An option screen built on the main window's settings and shown (paint:0),
// or shown with its first frame painted and presented (paint:1), then
// deleted, as the options flow does; once an iteration.
template <class Screen> void OpenOptionScreens(CManagerMainWindow& main, benchmark::State& state)
{
    for (auto _ : state) {
        Screen screen;
        screen.SetSettings(main.matchSettings);
        screen.Create(&main);
        screen.OnShow();
        if (state.range(0))
            main.DoUpdate();
        benchmark::DoNotOptimize(screen.working);
    }
}
