#pragma once
#include "manager/competitions/engine/CompetitionScreens.h"

// The program's competition screens. The draws run on the draw screen and a
// winner on the competition home's loop; until the planner and season screens
// are built each of those entries answers as a player who lets them run
// would: the planner books home friendlies, a season screen counts as shown when it is
// due (the monthly awards are not built), and the notices that a club is
// through, in the final or out reach its manager's inbox. Tools and tests
// script their answers on top of it.
class CProgramCompetitionScreens : public CCompetitionScreens {
public:
    uint32_t RunDrawScreen(const CDrawScreenRequest& request) override;
    void ShowCompetitionHome(uint32_t competition, uint16_t team) override;
    void PostQualifiedNotice(uint32_t competition, uint16_t team) override;
    void PostEliminatedNotice(uint32_t competition, uint16_t team) override;
    void PostFinalistNotice(uint32_t competition, uint16_t team) override;
    uint32_t RunPreseasonPlanner(CPreseasonPlan& plan) override;
    bool ShowSeasonScreen(ESeasonScreen screen, int month, int year, bool run, uint32_t& endCode) override;
    bool IsSeasonScreenDue(ESeasonScreenDue screen) override;
    // The game's message box over the main window, and the effect with which
    // the main window opens its next screen.
    void ShowMessage(const char* title, const char* text, uint32_t style) override;
    void SetMainWindowOpenMode(int mode) override;
};
