#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"

class CMatchRecord;
class CGameDate;
class CCompetition;
class CCompetitionScreen;
class CLeagueTablesScreen;
class CTableLegendWindow;

// A round's draw as the draw screen shows it: the clubs of the round and
// either the two legs' records (a knock-out round) or the group table's ids.
struct CDrawScreenRequest {
    uint32_t competition;
    int clubs;
    CMatchRecord* firstLegs;
    CMatchRecord* secondLegs;
    const uint16_t* groupIds;
    const char* title;   // upper-cased
    const char* caption; // upper-cased
    bool singleLeg;      // each tie one match: the draw shows one ground
};

// The end code of a screen that could not be built.
inline constexpr uint32_t kDrawScreenNotShown = 915;

// The pre-season planner of one human club: the Preseason's dates and what
// the managers before him booked; it hands back, per date, the chosen
// opponent (0 none) and venue (the club whose ground hosts the match).
inline constexpr int kPreseasonDates = 5;
struct CPreseasonPlan {
    uint16_t club = 0;
    const CGameDate* dates = nullptr;
    const CLista<uint16_t>* takenOpponents = nullptr;
    const CLista<uint32_t>* takenDates = nullptr;
    int firstDate = 0; // dates below it are not offered and not read
    uint16_t opponents[kPreseasonDates] = {};
    uint16_t venues[kPreseasonDates] = {};
};

// The award and season screens that the Prizes build and run.
enum class ESeasonScreen {
    TeamsInChampionships,
    StartOfSeason,
    ManagerOfMonth,
    PlayerOfMonth,
    TeamOfMonth,
    GoalscorerOfYear,
    GoalkeeperOfYear,
    PlayerOfYear,
    ManagerOfYear,
    Championships,
    EndOfSeason,
    EuroClassifications,
};

// The three season screens that fall due by the state of the competitions.
enum class ESeasonScreenDue { Championships, EndOfSeason, EuroClassifications };

// What the competitions show and post through the program's screens: draw
// screens, the competition home screen and the notices that a club is through
// or out. The program plugs its screens in; tests and tools plug in scripted
// answers. With none plugged in no screen runs and no notice is posted.
class CCompetitionScreens {
public:
    virtual ~CCompetitionScreens() = default;
    // Runs the draw screen modally and answers its end code.
    virtual uint32_t RunDrawScreen(const CDrawScreenRequest& request) = 0;
    virtual void ShowCompetitionHome(uint32_t competition, uint16_t team) = 0;
    virtual void PostQualifiedNotice(uint32_t competition, uint16_t team) = 0;
    virtual void PostEliminatedNotice(uint32_t competition, uint16_t team) = 0;
    // A place in the final; a program without a notice of its own for it
    // posts the one that the club is through.
    virtual void PostFinalistNotice(uint32_t competition, uint16_t team) { PostQualifiedNotice(competition, team); }
    // The game's message box over the main window, and the effect with which
    // the main window opens its next screen.
    virtual void ShowMessage(const char*, const char*, uint32_t) {}
    virtual void SetMainWindowOpenMode(int) {}

    // Builds the planner for plan.club and runs it modally; answers its end
    // code with the choices in plan.
    virtual uint32_t RunPreseasonPlanner(CPreseasonPlan& plan)
    {
        (void)plan;
        return kDrawScreenNotShown;
    }
    // Builds an award or season screen (month and year for the monthly
    // awards); false when it cannot be built. A built screen runs modally
    // when run is set, and its end code goes to endCode.
    virtual bool ShowSeasonScreen(ESeasonScreen screen, int month, int year, bool run, uint32_t& endCode)
    {
        (void)screen, (void)month, (void)year, (void)run, (void)endCode;
        return false;
    }
    virtual bool IsSeasonScreenDue(ESeasonScreenDue screen)
    {
        (void)screen;
        return false;
    }
};

extern CCompetitionScreens* gCompetitionScreens;
// True while a competition's home is browsed after a round.
extern bool gCompetitionBrowse;

uint32_t RunDrawScreen(const CDrawScreenRequest& request);
// Through the plugged-in screens: with none, no planner or screen is built
// and no season screen is due.
uint32_t RunPreseasonPlanner(CPreseasonPlan& plan);
bool ShowSeasonScreen(ESeasonScreen screen, int month, int year, bool run, uint32_t& endCode);
bool IsSeasonScreenDue(ESeasonScreenDue screen);
void ShowCompetitionHome(uint32_t competition, uint16_t team);
// For the competition being driven (the current competition id).
void PostQualifiedNotice(uint16_t team);
void PostEliminatedNotice(uint16_t team);
void PostFinalistNotice(uint16_t team);
void ShowCompetitionMessage(const char* title, const char* text, uint32_t style);
void SetMainWindowOpenMode(int mode);

// The views through which competitions show themselves inside a host screen
// live with the screens: the program installs one creator per competition id,
// and a competition without one has no view.
using CompetitionScreenCreator = CCompetitionScreen* (*)(CCompetition& competition, uint32_t index);
// A null creator removes the id's.
void SetCompetitionScreenCreator(uint32_t competitionId, CompetitionScreenCreator create);
// The view of the competition's id for the group index; null without a creator.
CCompetitionScreen* CreateCompetitionScreen(CCompetition& competition, uint32_t index);

// A league's tables object and its season-end legend come the same way, by
// competition id; a creator answers null while it has nothing to show.
using LeagueTablesCreator = CLeagueTablesScreen* (*)(CCompetition& competition, uint32_t index);
using TableLegendCreator = CTableLegendWindow* (*)(CCompetition& competition, uint32_t index);
void SetLeagueTablesCreator(uint32_t competitionId, LeagueTablesCreator create);
void SetTableLegendCreator(uint32_t competitionId, TableLegendCreator create);
CLeagueTablesScreen* CreateLeagueTables(CCompetition& competition, uint32_t index);
CTableLegendWindow* CreateTableLegend(CCompetition& competition, uint32_t index);
