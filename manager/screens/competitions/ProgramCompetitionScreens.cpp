/*
 * Connects the competition engine's requests to the program's screens, message boxes and club
 * messages. Most methods pass straight on to one function; the three notice methods share
 * PostNotice, which picks a message template, and ShowSeasonScreen chooses between the season and
 * the award screens. The class code here holds no state of its own, but notices depend on the
 * global current competition and team table.
 */
#include "manager/screens/competitions/ProgramCompetitionScreens.h"

#include "manager/competitions/engine/CareerScreens.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/ScreenObjectCreators.h"
#include "manager/screens/competitions/awards/AwardScreenRun.h"
#include "manager/screens/competitions/awards/PreseasonScreen.h"
#include "manager/screens/competitions/draw/DrawScreen.h"
#include "manager/screens/competitions/season/CompetitionHomeScreen.h"
#include "manager/screens/competitions/season/SeasonEndChecks.h"
#include "manager/screens/competitions/season/SeasonScreenRun.h"
#include "pxlkit/gui/MainWindow.h"

namespace {

// The order matters: PostNotice turns the value into a number that indexes kGeneralTemplates and
// picks the column of NoticeTemplates.
enum class ENotice { Eliminated, Qualified, Finalist };

// The template of a notice by competition; the first column that names the
// competition wins. 0: the general template with the competition's name.
struct NoticeTemplates {
    uint32_t competition;
    uint32_t eliminated, qualified, finalist;
};
// For 5001 an elimination has 0 and falls back to general template 1081 with the competition's
// name, while qualified and finalist share 1520.
constexpr NoticeTemplates kNoticeTemplates[] = {
    {5002, 1183, 1190, 1194},
    {5001, 0, 1520, 1520},
    {5000, 1185, 1192, 1196},
    {3001, 1181, 1189, 1193},
};
constexpr uint32_t kGeneralTemplates[] = {1081, 1082, 1083};

// Posted to the club while its competition's day is driven; a computer club
// drops it.
void PostNotice(uint32_t competition, uint16_t team, ENotice notice)
{
    // The current competition is required because the general template takes its name from there,
    // not from the competition argument; the caller must have the two agree.
    if (team == 0 || competition == kNoCompetition || !gCurrentCompetition)
        return;
    CTeam* club = gTeamTable.FindById(team);
    if (!club)
        return;
    const int kind = static_cast<int>(notice);
    uint32_t special = 0;
    for (const NoticeTemplates& t : kNoticeTemplates)
        if (t.competition == competition) {
            special = kind == 0 ? t.eliminated : kind == 1 ? t.qualified : t.finalist;
            break;
        }
    CManagerMessage message;
    if (special)
        message.Set(special);
    else
        message.Set(kGeneralTemplates[kind], 0, gCurrentCompetition->GetNameText(), nullptr);
    club->PostMessage(message);
}

} // namespace

// Registering in the constructor makes sure the screen objects are known before any method here
// can run a screen.
CProgramCompetitionScreens::CProgramCompetitionScreens() { RegisterCompetitionScreenObjects(); }

uint32_t CProgramCompetitionScreens::RunDrawScreen(const CDrawScreenRequest& request)
{
    return ShowDrawScreen(request);
}

void CProgramCompetitionScreens::ShowCompetitionHome(uint32_t competition, uint16_t team)
{
    RunCompetitionHome(competition, team);
}

void CProgramCompetitionScreens::PostQualifiedNotice(uint32_t competition, uint16_t team)
{
    PostNotice(competition, team, ENotice::Qualified);
}

void CProgramCompetitionScreens::PostEliminatedNotice(uint32_t competition, uint16_t team)
{
    PostNotice(competition, team, ENotice::Eliminated);
}

void CProgramCompetitionScreens::PostFinalistNotice(uint32_t competition, uint16_t team)
{
    PostNotice(competition, team, ENotice::Finalist);
}

uint32_t CProgramCompetitionScreens::RunPreseasonPlanner(CPreseasonPlan& plan) { return RunPreseasonScreen(plan); }

bool CProgramCompetitionScreens::ShowSeasonScreen(ESeasonScreen screen, int month, int year, bool run,
                                                  uint32_t& endCode)
{
    // Season screens take no date; month and year matter only to the award screens. Either way
    // endCode is handed on for the screen run to fill.
    if (HasSeasonScreen(screen))
        return RunSeasonScreen(screen, run, endCode);
    return RunAwardScreen(screen, month, year, run, endCode);
}

bool CProgramCompetitionScreens::IsSeasonScreenDue(ESeasonScreenDue screen)
{
    switch (screen) {
    case ESeasonScreenDue::Championships: return AllCupsEnded();
    case ESeasonScreenDue::EndOfSeason: return AllLeagueTablesDecided();
    case ESeasonScreenDue::EuroClassifications: return TopLeaguesEnded();
    }
    // Reached only by a value outside the three listed, which counts as not due.
    return false;
}

// The call needs its leading ::, since inside the class the plain name finds this three-argument
// method and hides the free function.
void CProgramCompetitionScreens::ShowMessage(const char* title, const char* text, uint32_t style)
{
    ::ShowMessage(title, text, style, 0, 0);
}

// Does nothing while there is no main window. The mode is narrowed to eight bits, so only 0 to 255
// arrive unchanged.
void CProgramCompetitionScreens::SetMainWindowOpenMode(int mode)
{
    if (CPxlMainWindow::MainWnd())
        CPxlMainWindow::MainWnd()->SetOpenMode(static_cast<uint8_t>(mode));
}
