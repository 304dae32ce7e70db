#pragma once
#include <cstdint>

#include "manager/app/frame/ManagerScreen.h"
#include "pxlkit/graphics2d/SurfaceList.h"

// The program's version, four numbers compiled in; the main menu shows the
// last two.
struct CProgramVersion {
    uint16_t major, minor, build, revision;
};
extern CProgramVersion gProgramVersion;

// The game-mode button of the main menu: its label picture while lit, and a
// selection mark that plays once (66 ms a frame) when the mouse comes in and
// rests on its last frame.
class CModeButton : public CFrameButton {
    // Made only through its own Create below.
    using CFrameButton::Create;

public:
    static constexpr uint32_t kTimer = 169;
    static constexpr uint32_t kFramePeriod = 66;

    int Create(CPxlWindow* parent, const CRectangulo& hitRect, const CRectangulo& markArea, uint32_t id,
               const char* picture, const char* mask, CPxlSurfaceList* markFrames, CPxlSurfaceList* markMasks);
    void PxlEvMouseIn(CPunto point, uint16_t keys) override;
    void PxlEvMouseOut(CPunto point, uint16_t keys) override;
    void PxlEvTimer(uint32_t id, long count) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface modePicture, modeMask;
    CPxlSurfaceList* frames = nullptr;
    CPxlSurfaceList* frameMasks = nullptr;
    uint32_t frameCount = 0;
    uint32_t frame = 0;
    bool hovering = false;
    CRectangulo pictureRect, markRect;
};

// Screen 20030, the first screen and the one every career returns to: the
// game mode, options, credits, load, replays and exit over a picture, and the
// version in the top right corner.
class CMainMenuScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kGameMode = 20022;
    static constexpr uint32_t kCredits = 995;
    static constexpr uint32_t kLoad = 913;
    static constexpr uint32_t kReplays = 986;
    static constexpr uint32_t kHelpPageId = 20000;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;

    int OnGameMode(CPxlWindow& control);
    int OnExitMenu(CPxlWindow& control);
    int OnLoad(CPxlWindow& control);
    int OnHelpPage(CPxlWindow& control);

    CPxlSurfaceList selectionFrames, selectionMasks;
    CPxlSurface loadPicture, replaysPicture, creditsPicture, optionsPicture, exitPicture;
    CModeButton modeButtons[6];
    CFrameButton loadButton, replaysButton, creditsButton;
    CPxlStaticControl versionLabel;
};

CManagerScreen* CreateMainMenuScreen();
