#pragma once
#include "manager/competitions/engine/CompetitionScreens.h"

// The program's competition screens. The draws run on the draw screen, a
// winner on the competition home's loop, the season and award screens as the
// awards competition runs them and the pre-season planner for each human
// manager; the notices that a club is through, in the final or out reach its
// manager's inbox. The league
// views are registered with it: the season-end checks need the legends. Tools
// and tests script their answers on top of it.
class CProgramCompetitionScreens : public CCompetitionScreens {
public:
    CProgramCompetitionScreens();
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
