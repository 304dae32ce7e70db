#pragma once
#include <cstdint>

class CTeam;
class CMatchViewer;

// What match play calls of subsystems that come after the engine: the clubs'
// match preparation and after-match steps, the press, the progress texts and
// the match-day flow. An empty entry is skipped; the match-day flow defaults
// to the quick simulation alone.
struct CMatchPlayHooks {
    void (*prepareMatch)(CTeam* team) = nullptr;
    void (*afterMatch)(CTeam* team) = nullptr;
    void (*pressEvent)(uint32_t competition, int kind, uint16_t home, uint16_t away, int a, int b, int homeTotal,
                       int awayTotal) = nullptr;
    // After every match, whatever PROGRESS TEXTS says (the run log keeps the
    // managers' results; the progress window shows them only with the option).
    void (*showProgress)(uint16_t home, uint16_t away, int homeGoals, int awayGoals) = nullptr;
    void (*runMatchDay)() = nullptr;
    // The screens of a watched match at a break (1 half time, 6 full time).
    void (*runMatchScreens)(uint32_t phase) = nullptr;
};

extern CMatchPlayHooks gMatchPlayHooks;

// True while the match engine plays a match, but for the pre-match dialog.
extern bool gInSimulation;

// The match state of the match being played; null outside Play.
extern CMatchViewer* gMatchViewer;

// The match-day flow without screens: the quick simulation of the current
// match state.
void RunMatchDay();

int PriceBand(int32_t price);
