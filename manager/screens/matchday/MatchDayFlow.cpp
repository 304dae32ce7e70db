/*
 * Carries one match from the pre-match dialog to its end, through two functions hooked into the
 * match engine. PlayMatch decides whether the match is shown, runs the dialog, hands the display
 * settings to the viewer and simulates; RunMatchScreens loops over the report and the team screens
 * when a phase ends. Both work on the globals gMatchViewer and gCurrentMatch. The quit and exit
 * codes leave as exceptions, so state that must be put back is held by local objects whose
 * destructors also run on that way out.
 */
#include "manager/screens/matchday/MatchDayFlow.h"

#include <memory>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/program/MatchDisplaySettings.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/QuickSimulation.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/matchday/MatchDayDialog.h"
#include "manager/screens/matchday/MatchReportScreen.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/PxlException.h"

namespace {

constexpr uint32_t kBack = 900;
constexpr uint32_t kContinue = 915;
constexpr uint32_t kQuit = 20030;
constexpr uint32_t kExit = 20027;
constexpr uint32_t kMatchOptions = 998;
constexpr uint32_t kResultsOnly = 4;
constexpr uint32_t kInteractive = 0;
constexpr uint32_t kView = 3;

// The team screens the loop opens with the chosen club.
constexpr uint32_t kTeamScreens[] = {923, 924, 925, 943, 955, 967, 979};

// Null when the main window is absent or of another class; RunMatchScreens then shows nothing and
// PlayMatch goes on without settings.
CManagerMainWindow* MainWindow() { return dynamic_cast<CManagerMainWindow*>(CPxlMainWindow::MainWnd()); }

bool IsTeamScreen(uint32_t id)
{
    for (uint32_t s : kTeamScreens)
        if (s == id)
            return true;
    return false;
}

// Returns normally for every other result, so the callers go on to test for CONTINUE or a screen
// id.
void ThrowFlowCode(uint32_t result)
{
    if (result == kQuit || result == kExit)
        throw CPxlException("", static_cast<int32_t>(result));
}

// Keeps the type when 3D works and falls back to results only when it does not.
uint32_t TypeWithout3D(uint32_t type) { return CPxlMainWindow::Is3DOK() ? type : kResultsOnly; }

} // namespace

bool IsHumanClub(uint16_t teamId)
{
    const CTeam* team = teamId ? gTeamTable.FindById(teamId) : nullptr;
    return team && team->humanClub;
}

void RunMatchDayDialog(CManagerMainWindow* main)
{
    CMatchRecord* match = gCurrentMatch;
    if (!match || !match->viewing || IsHumanClub(match->homeTeam) || IsHumanClub(match->awayTeam))
        return;
    CMatchDisplaySettings* settings = main ? main->matchSettings : nullptr;
    // This changes the shared settings record, not a copy; PlayMatch puts the saved type back when
    // it ends.
    if (settings && settings->matchType == kInteractive)
        settings->matchType = TypeWithout3D(kView);
    // A loaded game's day shows nothing the player saw before he saved.
    if (turnlog::ReplayingKeptTurns())
        return;
    // The match is not under way yet: the frame offers the game options.
    struct Suspend {
        // The option screens read this flag when they are shown, so those opened from this dialog
        // get 0 as their parameter. The destructor restores it on a return and on a flow exception
        // alike.
        bool was = gInSimulation;
        Suspend() { gInSimulation = false; }
        ~Suspend() { gInSimulation = was; }
    } suspend;
    for (;;) {
        std::unique_ptr<CMatchDayDialog> dialog(NewOrThrow<CMatchDayDialog>());
        // A dialog that cannot be built lets the match go on.
        if (!dialog->Create(main, match))
            return;
        dialog->OnShow();
        const uint32_t result = dialog->RunModal(0);
        // The dialog is destroyed before the options run, so the two never exist together.
        dialog.reset();
        if (result == kMatchOptions) {
            // Whatever the options end with but a flow code, the dialog shows again.
            ThrowFlowCode(settings && gRunMatchOptions ? gRunMatchOptions(main, settings) : kBack);
            continue;
        }
        // A result that is neither a flow code nor CONTINUE builds the dialog again.
        ThrowFlowCode(result);
        if (result == kContinue)
            return;
    }
}

void RunMatchScreens(uint32_t phase)
{
    CMatchViewer* viewer = gMatchViewer;
    CManagerMainWindow* main = MainWindow();
    if (!viewer || !main || turnlog::ReplayingKeptTurns())
        return;
    // Full time always stops for the screens; half time does so only when the match type is
    // results only.
    if (!(phase == 6 || (phase == 1 && viewer->settings.matchType == kResultsOnly)))
        return;
    uint32_t id = CMatchReportScreen::kScreenId;
    CTeam* team = nullptr;
    uint32_t param = phase;
    for (;;) {
        // RETURN from a team screen (900) leads back to the report, just like the report's own id.
        // An id outside kTeamScreens creates no screen and ends up there too.
        const bool report = id == kBack || id == CMatchReportScreen::kScreenId;
        CManagerScreen* screen = nullptr;
        if (report)
            screen = main->CreateScreen(CMatchReportScreen::kScreenId, team, phase);
        else if (IsTeamScreen(id))
            screen = main->CreateScreen(id, team, param);
        if (!screen) {
            // A report that cannot be built ends the loop; another screen
            // that cannot be built goes back to the report.
            if (report)
                return;
            id = CMatchReportScreen::kScreenId;
            continue;
        }
        std::unique_ptr<CManagerScreen> owned(screen);
        const uint32_t result = screen->RunModal(0);
        // The parameter must be read before the screen is destroyed below.
        param = screen->nextScreenParam;
        // Only the report chooses the club: side 2 with result 924 takes teams[1] and opens screen
        // 924 for it. Later team screens keep that club until the report is left again.
        if (report) {
            if (param == 0)
                team = nullptr;
            else if (param == 1 || param == 2)
                team = gTeamTable.FindById(viewer->teams[param - 1].id);
        }
        owned.reset();
        ThrowFlowCode(result);
        if (result == kContinue)
            return;
        id = result;
    }
}

void PlayMatch()
{
    CMatchViewer* viewer = gMatchViewer;
    CMatchRecord* match = gCurrentMatch;
    if (!viewer || !match)
        return;
    CManagerMainWindow* main = MainWindow();
    CMatchDisplaySettings* settings = main ? main->matchSettings : nullptr;
    const uint32_t saved = settings ? settings->matchType : kResultsOnly;
    gMatchSettingsInUse = nullptr;
    // Every way out drops the settings copy and gives the match type back.
    struct Restore {
        CMatchDisplaySettings* settings;
        uint32_t saved;
        ~Restore()
        {
            gMatchSettingsInUse = nullptr;
            // Without 3D the type that comes back is results only, whatever was saved.
            if (settings)
                settings->matchType = TypeWithout3D(saved);
        }
    } restore{settings, saved};

    const bool shown =
        IsHumanClub(match->homeTeam) || IsHumanClub(match->awayTeam) || (match->viewing && gScreenInformation);
    // A match that is not shown is simulated only: no dialog, no settings copy and no OnMatchEnd
    // call.
    if (!shown) {
        viewer->QuickSimulate();
        return;
    }
    RunMatchDayDialog(main);
    // The copy is taken after the dialog, because the match options opened from it may have
    // changed the settings.
    if (settings)
        viewer->CopyDisplaySettings(settings->ForSimulation());
    viewer->QuickSimulate();
    viewer->OnMatchEnd();
}

void InstallMatchDayFlow()
{
    gMatchPlayHooks.runMatchDay = &PlayMatch;
    gMatchPlayHooks.runMatchScreens = &RunMatchScreens;
}
