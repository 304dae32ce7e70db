#pragma once
#include <cstdint>

class CTeam;

// Flow codes that screens end with and that travel as exceptions.
constexpr uint32_t kFlowContinue = 915;
constexpr uint32_t kFlowQuit = 20030;
constexpr uint32_t kFlowExit = 20027;
// A code that leaves the career altogether.
inline bool IsFlowOut(uint32_t code) { return code == kFlowQuit || code == kFlowExit; }

// Screen ids the career loops open.
constexpr uint32_t kScreenManagerMenu = 900;
constexpr uint32_t kScreenMatchMenu = 911;
constexpr uint32_t kScreenNewGame = 975;
constexpr uint32_t kScreenCredits = 995;
constexpr uint32_t kScreenMainMenu = 20030;

// What the career loops ask of the screens. The program plugs its screens in;
// tests and tools plug in scripted answers.
class CCareerScreens {
public:
    virtual ~CCareerScreens() = default;

    // Creates the screen of the id (no team, parameter 0), runs it modally and
    // deletes it; false when it could not be created.
    virtual bool RunScreen(uint32_t screenId, uint32_t& result) = 0;
    // One manager's turn for a human-managed team from a start screen. Ends
    // quietly or throws CPxlException 20030 / 20027.
    virtual void RunManagerTurn(CTeam* team, uint32_t startScreenId, uint32_t param) = 0;
    // A line of the progress window.
    virtual void ShowStatus(const char* text) { (void)text; }
    // Whether the shell asks for the managers' season change although their
    // careers do not go on across clubs.
    virtual bool AsksSeasonChange() { return false; }
    // The season-change screen, shown before the managers' season change.
    virtual void RunSeasonChange() {}
    // A notice the player confirms (the career ends after it).
    virtual void ShowNotice(const char* text) { (void)text; }
};

// The screens of the running career; null when none are plugged in.
extern CCareerScreens* gCareerScreens;
// True while a manager's turn runs.
extern bool gInManagerTurn;

// A manager's turn through the plugged-in screens (none: the turn ends at once).
void RunManagerTurn(CTeam* team, uint32_t startScreenId, uint32_t param);
