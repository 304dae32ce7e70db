#pragma once
#include <cstdint>
#include <string>

#include "manager/app/program/Career.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/app/program/ProgressWindow.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/WinApp.h"

class CManagerScreen;
class CMatchDisplaySettings;
class CMenuSoundDirector;
class CMenuSoundLibrary;
class CTeam;

// The code handed to the outside loader at exit: 1 after a normal exit, 0
// after an error, otherwise the main-menu result less 19998.
extern int32_t gExitCode;
// The outside loader's two events: never present here.
extern void* gLoaderEvent1;
extern void* gLoaderEvent2;

// A line of a scripted run's log: the word, today's date, the rest.
void RunLogToday(const char* word, const std::string& rest);

// The main window owns the whole run: start-up, the main-menu loop with its
// careers, the managers' turns through the screen factory and the back
// stack, and the shutdown on every way out.
class CManagerMainWindow : public CPxlMainWindow, public CCareerScreens {
public:
    static constexpr int kBackStack = 5;

    explicit CManagerMainWindow(CMenuSoundLibrary* soundLibrary = nullptr);
    ~CManagerMainWindow() override;

    int Initialize() override;
    int Go() override;
    void StartUp();
    void ShutDown();
    // The options files and match settings written, the sound stopped: what
    // ending does that needs no display.
    void SaveSettingsAndSilence();

    void ShowStatus(const char* text) override;
    void ShowProgress(uint32_t homeTeamId, uint32_t awayTeamId, uint32_t homeGoals, uint32_t awayGoals);

    uint32_t RunMainMenu() { return career.RunMainMenu(); }
    void RunCareer() { career.RunCareer(); }
    // LOAD: the slot list over the window given, then the chosen game into
    // the career. True when a career has loaded; otherwise the box said why
    // (no saved game, a file that does not read) or the list was cancelled,
    // and nothing changed.
    bool LoadSavedGame(CPxlWindow* over);

    // A screen set up and shown, ready for its modal run, or null.
    CManagerScreen* CreateScreen(uint32_t screenId, CTeam* team, uint32_t param);
    bool RunScreen(uint32_t screenId, uint32_t& result) override;
    void RunManagerTurn(CTeam* team, uint32_t startScreenId, uint32_t param) override;
    void ShowNotice(const char* text) override;

    void ReadOptions();
    void ReadSoundOptions();
    void WriteOptions();
    void WriteSoundOptions();

    CMatchDisplaySettings* matchSettings = nullptr;
    CProgressWindow progressWindow;
    CMenuSoundDirector* soundDirector = nullptr;
    CCareer career;
    // How many shutdowns ran in this process (one on every way out of Go).
    static inline int shutDowns = 0;

private:
    void ShowSplash();
    CMenuSoundLibrary* soundLibrary_;
};

// The application object: screen mode, language and the main window.
class CManagerApp : public CPxlWinApp {
public:
    CPxlMainWindow* CreateMainWindow() override;
    int PxlBeginApplication() override;
    int PxlEndApplication() override;

    // The sound library the main window's director uses (tests plug a double).
    CMenuSoundLibrary* soundLibrary = nullptr;
};
