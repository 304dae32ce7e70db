#include "manager/app/program/ManagerMainWindow.h"

#include <cstdio>
#include <strings.h>
#include <vector>
#include <new>
#include <string>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/program/MatchDisplaySettings.h"
#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/app/program/OptionsFiles.h"
#include "manager/app/menus/SaveSlotDialog.h"
#include "manager/app/savegame/SavedGame.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/LoadResult.h"
#include "manager/database/Team.h"
#include "platform/Display.h"
#include "platform/FileSystem.h"
#include "platform/FolderMark.h"
#include "platform/HostWindow.h"
#include "platform/Random.h"
#include "platform/RunLog.h"
#include "platform/Time.h"
#include "pxlkit/core/CpuId.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/ScreenDepth.h"

int32_t gExitCode = 0;
void* gLoaderEvent1 = nullptr;
void* gLoaderEvent2 = nullptr;

namespace {

constexpr const char* kSplash = "graficos\\Demo\\valdoria_demo.jpg";
constexpr uint32_t kGameMode = 20022;
constexpr uint32_t kLoad = 913;

CManagerMainWindow* gManagerWindow = nullptr;

bool HumanClub(uint16_t id)
{
    const CTeam* team = gTeamTable.FindById(id);
    return team && team->IsHumanManaged();
}

// The display went away under the game: what EXIT does that needs none.
void EndWithoutDisplay()
{
    if (gManagerWindow)
        gManagerWindow->SaveSettingsAndSilence();
}

void ShowProgressHook(uint16_t home, uint16_t away, int homeGoals, int awayGoals)
{
    // A scripted run's log keeps the managers' own results, with the
    // competition they were played in.
    if (plat::RunLogOpen() && (HumanClub(home) || HumanClub(away)))
        RunLogToday("match", std::to_string(home) + " " + std::to_string(away) + " " + std::to_string(homeGoals) +
                                 "-" + std::to_string(awayGoals) + " " +
                                 std::to_string(gCurrentCompetitionId ? *gCurrentCompetitionId : kNoCompetition));
    if (gManagerWindow)
        gManagerWindow->ShowProgress(home, away, static_cast<uint32_t>(homeGoals), static_cast<uint32_t>(awayGoals));
}

// A table the program cannot start without: a missing file shows the
// library's "File not found" box with its name, any other fault its message.
void RequireLoaded(const CLoadResult& result)
{
    if (result)
        return;
    if (result.FileMissing())
        throw CPxlException(result.FileName().c_str(), kPxlErrorFileNotFound);
    result.ThrowIfFailed();
}

// Every bitmap font the fonts' mark lists, loaded at the start: a file of its
// size that describes no font stops the start with the box that names it,
// as the first font asked for does, rather than a screen met a season later.
// A folder without the mark (a test's) finds its fonts as they are asked for.
void RequireMarkedFonts()
{
    constexpr const char kFolder[] = "WinFonts/";
    constexpr const char kEnd[] = ".fnt";
    const size_t folder = sizeof kFolder - 1, end = sizeof kEnd - 1;
    plat::FolderFault fault;
    std::vector<plat::MarkedFile> files;
    if (!plat::FolderMatchesMark(".", plat::kFontsMark, fault, &files))
        return;
    for (const plat::MarkedFile& file : files) {
        const std::string& path = file.path;
        if (path.size() > folder + end && path.compare(0, folder, kFolder) == 0 &&
            strcasecmp(path.c_str() + path.size() - end, kEnd) == 0)
            PxlGetFontInfo(path.substr(folder, path.size() - folder - end).c_str());
    }
}

} // namespace

void RunLogToday(const char* word, const std::string& rest)
{
    if (!plat::RunLogOpen())
        return;
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", gCurrentDate.year, gCurrentDate.month, gCurrentDate.day);
    plat::RunLogLine(std::string(word) + " " + date + " " + rest);
}

CManagerMainWindow::CManagerMainWindow(CMenuSoundLibrary* soundLibrary)
    : career(*this), soundLibrary_(soundLibrary ? soundLibrary : &GameSoundLibrary())
{
    gManagerWindow = this;
    // A game saved during a turn is the start of that turn's day.
    career.keepDayStartSave = true;
}

CManagerMainWindow::~CManagerMainWindow()
{
    if (gMatchPlayHooks.showProgress == &ShowProgressHook)
        gMatchPlayHooks.showProgress = nullptr;
    delete matchSettings;
    delete soundDirector;
    if (gManagerWindow == this) {
        gManagerWindow = nullptr;
        plat::SetDisplayLostHandler(nullptr);
    }
}

int CManagerMainWindow::Initialize()
{
    ReadOptions();
    SetText(kGameTitle, false);
    const int result = CPxlMainWindow::Initialize();
    CPxlWindow::LoadPal("MANAGER", nullptr, false, false);
    SetCursor("Wait");
    SetToolTipFont("helncb10");
    SetFont("Helneb9");
    return result;
}

void CManagerMainWindow::ShowSplash()
{
    CPxlWindow* splash = NewOrThrow<CPxlWindow>();
    splash->Create(this, CliRect(), "", 0, 0, CColor(0xFFFFFFFFu), CColor(0xFFFFFFFFu));
    splash->SetImage(kSplash, 0, 0, 50, 0);
    DoUpdate();
    delete splash;
}

int CManagerMainWindow::Go()
{
    // The outside loader has no counterpart here: its events are never there.
    gLoaderEvent1 = gLoaderEvent2 = nullptr;
    ShowSplash();
    try {
        ValidDevices();
        StartUp();
        uint32_t result = 0;
        for (;;) {
            result = RunMainMenu();
            gExitCode = static_cast<int32_t>(result);
            // Each career shows a failed weekly save once.
            ForgetWeeklySaveFailure();
            // The main menu ends with LOAD only once a career has loaded.
            if (result == kLoad) {
                career.RunLoadedCareer();
                continue;
            }
            if (result != kGameMode)
                break;
            optVirtualMode = 0;
            optExtraTeams = 0;
            RunCareer();
        }
        gExitCode = result == kFlowExit ? 1 : static_cast<int32_t>(result) - 19998;
        ShutDown();
        return 1;
    } catch (CPxlException e) {
        if (e.code == static_cast<int32_t>(kFlowExit)) {
            gExitCode = 1;
            ShutDown();
            return 1;
        }
        gExitCode = 0;
        ShutDown();
        throw;
    } catch (CPxlModalQuit&) {
        // The system asked the program to end: a normal end.
        gExitCode = 1;
        ShutDown();
        return 1;
    }
}

void CManagerMainWindow::StartUp()
{
    soundDirector = NewOrThrow<CMenuSoundDirector>(*soundLibrary_);
    soundDirector->Start(this, -1, -1);
    plat::SetDisplayLostHandler(&EndWithoutDisplay);
    ReadSoundOptions();
    plat::SRand(plat::StartSeed());
    RequireLoaded(gCountryTable.Load());
    RequireLoaded(gMessageTemplates.Load());
    // What saves killed in an earlier run left beside the slots goes.
    RemoveStraySavesOfEverySlot();
    RequireMarkedFonts();
    LoadFrameImages();
    LoadSharedPictures();
    progressWindow.Create(this);
    gMatchPlayHooks.showProgress = &ShowProgressHook;

    matchSettings = NewOrThrow<CMatchDisplaySettings>();
    ReadMatchSettings(*matchSettings, soundDirector);
}

void CManagerMainWindow::ShutDown()
{
    ++shutDowns;
    // The window goes at once; the files are written and the sound winds
    // down behind it.
    if (MFCWnd())
        plat::ShowHostWindow(MFCWnd(), false);
    SaveSettingsAndSilence();
    // Written and silent: a display lost from here on has nothing left to end.
    plat::SetDisplayLostHandler(nullptr);
    // The loader hand-off: no loader event is ever open, so nothing is started.
    if (gMatchPlayHooks.showProgress == &ShowProgressHook)
        gMatchPlayHooks.showProgress = nullptr;
    progressWindow.Close();
    FreeStartUpTables();
    FreeFrameImages();
    FreeSharedPictures();
    Invalidate(true);
    Close();
    delete soundDirector;
    soundDirector = nullptr;
}

void CManagerMainWindow::SaveSettingsAndSilence()
{
    WriteOptions();
    WriteSoundOptions();
    soundDirector->Stop();
}

bool CManagerMainWindow::LoadSavedGame(CPxlWindow* over)
{
    if (!AnySavedGame()) {
        ShowMessage(kGameTitle, "There are no saved games.", 1, 0, 0);
        return false;
    }
    const int slot = RunSaveSlotDialog(over, false);
    if (slot < 0)
        return false;
    std::string error;
    if (!LoadCareer(career, SaveSlotFileName(slot).c_str(), error)) {
        ShowMessage(kGameTitle, ("The game could not be loaded.\n" + error).c_str(), 1, 0, 0);
        return false;
    }
    // A scripted run's log: the loaded career's date and its file.
    RunLogToday("loaded", plat::ShownPath(SaveSlotFileName(slot).c_str()));
    return true;
}

void CManagerMainWindow::ShowNotice(const char* text) { ShowMessage(kGameTitle, text, 1, 0, 1); }

void CManagerMainWindow::ShowStatus(const char* text)
{
    if (optProgressTexts)
        progressWindow.SetStatus(text);
}

void CManagerMainWindow::ShowProgress(uint32_t homeTeamId, uint32_t awayTeamId, uint32_t homeGoals,
                                      uint32_t awayGoals)
{
    if (optProgressTexts)
        progressWindow.AddResult(homeTeamId, awayTeamId, homeGoals, awayGoals);
}

void CManagerMainWindow::ReadOptions()
{
    ReadDisplayOptions(windowedOrigin);
    ReadInfoOptions();
}

void CManagerMainWindow::ReadSoundOptions()
{
    if (soundDirector)
        ::ReadSoundOptions(*soundDirector);
}

void CManagerMainWindow::WriteOptions()
{
    WriteDisplayOptions(windowedOrigin);
    WriteInfoOptions(soundDirector);
    if (!matchSettings)
        return;
    WriteMatchSettings(*matchSettings);
    delete matchSettings;
    matchSettings = nullptr;
}

void CManagerMainWindow::WriteSoundOptions()
{
    // Without a director the player's "sound.ini" stays as it was.
    if (soundDirector)
        ::WriteSoundOptions(*soundDirector);
}

// ---- the application object ---------------------------------------------------

CPxlMainWindow* CManagerApp::CreateMainWindow() { return NewOrThrow<CManagerMainWindow>(soundLibrary); }

int CManagerApp::PxlBeginApplication()
{
    gLoaderEvent1 = gLoaderEvent2 = nullptr;
    gExitCode = 0;
    PxlSetWidth(800);
    PxlSetHeight(600);
    PxlSetDepth(cpuID.family < 6 ? 34 : 33);
    CPxlWindow::SetLanguage(1);
    CPxlWindow::SetProgId(2);
    CPxlWindow::SetWant3D(false);
    return 1;
}

int CManagerApp::PxlEndApplication()
{
    // Loader event 2 is never open: nothing to pulse or close.
    return 0;
}
