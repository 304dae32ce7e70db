#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CManagerMainWindow;
class CTeam;

// The frame's picture buttons.
using CFrameButton = CIconButton;

// The caption at the top right of a framed screen: the title rendered once
// into an 8-bit surface; every 10 s it blurs up to level 20 and back to 3.
class CTitleWindow : public CPxlWindow {
    // Made only through its own Create below.
    using CPxlWindow::Create;

public:
    static constexpr int32_t kRestLevel = 3;
    static constexpr int32_t kTopLevel = 20;
    static constexpr uint32_t kTimer = 100;
    static constexpr uint32_t kRestPeriod = 10000;
    static constexpr uint32_t kBlurPeriod = 25;

    int Create(CPxlWindow* parent, const CRectangulo& rect);
    void PxlEvTimer(uint32_t id, long count) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface titleSurface;
    int32_t blurLevel = kRestLevel;
    // Shared by every title: 0 at rest, +1 rising, -1 falling.
    static inline int32_t titleBlurStep = 0;
};

// One entry of a tab menu: its text painted at its own opacity (0 hides it).
class CTabMenuEntry : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    uint32_t level = 256;
};

// Switches of a frame profile.
enum : uint16_t {
    kFrameFlag = 0x01,
    kFrameTabs = 0x02,
    kFrameReturn = 0x04,
    kFrameContinue = 0x08,
    kFrameQuit = 0x10,
    kFrameOptions = 0x20,
    kFrameHelp = 0x40,
    kFrameKeys = 0x80,
    kFrameQuitInTurn = 0x100, // QUIT only while a manager's turn runs
};

enum class EFrameKind : uint8_t { Framed, BackgroundOnly, None };

// What the frame of a screen id holds: background number 0 for none.
struct CFrameProfile {
    EFrameKind kind;
    uint8_t background;
    uint16_t switches;
};
CFrameProfile FrameProfileOf(uint32_t screenId);

// The tab group (0 team, 1 club, 2 transfers, 3 competitions) of a screen,
// -1 for none.
int32_t TabGroupOfScreen(uint32_t screenId);

// The tab group whose menu was shown last (-1 before any); kept across
// screens and careers.
extern int32_t lastTabGroup;

// The pictures every framed screen shares, from start-up to shutdown. The
// navigation bars load with the first frame, the flags on first use.
void LoadFrameImages();
void FreeFrameImages();
// The caption animation of tab 0-3 (TRAINER, FINANCES, MARKET, FOLLOW-UP);
// null when it is not loaded.
class CPxl2DAnimation;
CPxl2DAnimation* TabCaption(int tab);

// The base of every manager screen: an 800 x 600 dialog with the frame its
// screen id chooses (background, navigation bars, round buttons, tabs with
// their menu, flag, title and tooltip line). The screen factory builds it for
// one visit (Setup, then OnShow), runs it modally and deletes it; its modal
// result is the next screen id or a flow code.
class CManagerScreen : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kConfigurationId = 10000;
    static constexpr uint32_t kHelpId = 10001;
    static constexpr uint32_t kGameOptionsId = 10002;
    static constexpr uint32_t kFirstTabId = 10004;
    static constexpr uint32_t kReturnId = 900;
    static constexpr uint32_t kContinueId = 915;
    static constexpr uint32_t kResignId = 99;
    static constexpr uint32_t kQuitId = 20030;
    static constexpr uint32_t kExitId = 20027;
    static constexpr uint32_t kTabTimer = 101;
    static constexpr int kTabs = 4;
    static constexpr int kMenuRows = 19;

    CManagerScreen() = default;
    ~CManagerScreen() override;

    void PxlEvTimer(uint32_t id, long count) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    // Builds the screen; the base builds nothing and answers false (the
    // factory then deletes the screen).
    virtual bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param);
    virtual void OnShow();
    // A screen with selectable content shows the content of the two keys a
    // country tab carries; false when the screen has none.
    virtual bool Refresh(uint16_t* key1, uint16_t key2)
    {
        (void)key1, (void)key2;
        return false;
    }
    // Redraws what depends on the screen's selectable content (its player
    // lists after every sort, scroll or refresh); nothing in the base.
    virtual void Refresh() {}

    // The dialog and the frame of the screen id; 0 when the dialog cannot be
    // made (nothing else is then made).
    int CreateFrame(CPxlWindow* parent, uint32_t screenId, CTeam* screenTeam);
    void SetTitle(const char* text);
    void SetNextScreenParam(uint32_t value) { nextScreenParam = value; }
    // The help window over the screen, run modally; the screen stays.
    void ShowHelp(const char* pageTitle, const char* page);

    // The tab menus; each replaces the menu shown.
    void BuildTeamMenu();
    void BuildClubMenu();
    void BuildTransfersMenu();
    void BuildCompetitionsMenu();
    void SetTabMenuLevel(uint32_t level, bool invalidate);

    // Message-map handlers.
    int OnReturn(CPxlWindow& control);
    int OnContinue(CPxlWindow& control);
    int OnScreenEntry(CPxlWindow& control);
    int OnTabIn(CPxlWindow& control);
    int OnTabOut(CPxlWindow& control);
    int OnTabClick(CPxlWindow& control);
    int OnConfiguration(CPxlWindow& control);
    int OnHelp(CPxlWindow& control);
    int OnGameOptions(CPxlWindow& control);
    // QUIT, RESIGN and EXIT TO WINDOWS: each asks before it acts.
    int OnConfirmedButton(CPxlWindow& control);

    CFrameButton& NavigationButton(int index) { return (&configurationButton)[index]; }
    CFrameButton& Tab(int index) { return (&trainerTab)[index]; }

    CPxlSurface background;
    CTeam* team = nullptr;
    CTitleWindow title;
    CPxlSurface* flagPicture = nullptr;
    CPxlStaticControl tooltipLine;
    bool framed = false;
    const char* helpPage = "ayuda\\GENERAL.HTM";
    const char* helpTitle = "HELP";
    // In this order: NavigationButton and Tab count on it.
    CFrameButton configurationButton, helpButton, gameOptionsButton, quitButton, resignButton, exitButton,
        returnButton, continueButton;
    CFrameButton trainerTab, financesTab, marketTab, followUpTab;
    uint32_t tabMenuCount = 0;
    CTabMenuEntry* tabMenu = nullptr;
    int32_t hoveredTab = -1;
    uint32_t nextScreenParam = 0;

private:
    void CreateNavigationButtons(uint16_t switches);
    void CreateTabs();
    void ChooseFlag();
    void BuildMenuOfGroup(int group);
    // Empties the menu and makes room for n entries.
    void StartMenu(uint32_t n);
    void AddTabMenuEntry(uint32_t& index, int& row, const char* text, uint32_t screenId, bool main);
    void CloseMenu(uint32_t& index, int& row);
    void EndTabHover();
    CRectangulo CaptionRect() const;
};

// What the frame's GAME OPTIONS button opens: the game options dialog.
extern void (*gRunGameOptions)(CManagerScreen* screen);
