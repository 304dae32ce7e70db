/*
 * Builds the main menu and turns its clicks into results of the modal loop. Setup makes the frame
 * first, then loads the pictures, then creates the buttons that use them. The buttons draw nothing
 * until lit, so the labels seen at rest belong to the background. The mode button adds a short
 * animation, driven by its own timer between mouse-in and mouse-out. The click handlers end the
 * menu with the id of the choice, except for help and for a load that did not succeed.
 */
#include "manager/app/menus/MainMenuScreen.h"

#include <cstdio>
#include <new>

#include "manager/app/program/ManagerMainWindow.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

// With these values the menu's label reads "F1.0", made from build 1 and revision 0.
CProgramVersion gProgramVersion = {1, 0, 1, 0};

const PXLW_MSGENTRY CMainMenuScreen::pxlwMsgEntry[] = {
    {kNcClick, kGameMode, kGameMode, PxlwOn(&CMainMenuScreen::OnGameMode)},
    {kNcClick, kExitId, kExitId, PxlwOn(&CMainMenuScreen::OnExitMenu)},
    {kNcClick, kLoad, kLoad, PxlwOn(&CMainMenuScreen::OnLoad)},
    {kNcClick, kHelpPageId, kHelpPageId, PxlwOn(&CMainMenuScreen::OnHelpPage)},
    {0, 0, 0, nullptr},
};
// Options, credits and replays have no entry in the table above, so their clicks are left to the
// CManagerScreen map named here as the parent.
const PXLW_MSGMAP CMainMenuScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CMainMenuScreen::pxlwMsgEntry};

namespace {

constexpr uint32_t kMainMenu = 20030;
constexpr const char* kBackground = "graficos\\Demo\\fondomenu_demo.jpg";
constexpr const char* kSelection = "graficos\\inicio\\selec.gif";
constexpr const char* kSelectionMasks = "graficos\\inicio\\selec_alpha.gif";
constexpr const char* kModePicture = "graficos\\ingles\\inicio\\tessaline.bmp";
constexpr const char* kModeMask = "graficos\\ingles\\inicio\\tessaline_alpha.bmp";
constexpr uint32_t kButtonStyle = 0x200800;
constexpr uint32_t kLit = 0x02;

} // namespace

// ---- the game-mode button -------------------------------------------------------

int CModeButton::Create(CPxlWindow* parent, const CRectangulo& hitRect, const CRectangulo& markArea, uint32_t id,
                        const char* picture, const char* mask, CPxlSurfaceList* markFrames,
                        CPxlSurfaceList* markMasks)
{
    // The window must cover both the label and the mark, which reaches beyond it. For the menu's
    // button, (378, 467, 625, 510) and (569, 454, 638, 523) join to (378, 454, 638, 523). Relative
    // to that corner the label starts at (0, 13) and the mark at (191, 0).
    const CRectangulo area = hitRect | markArea;
    if (!CFrameButton::Create(parent, area, "", kButtonStyle, id, CColor(kNoColour), CColor(kNoColour)))
        return 0;
    const CPunto origin(area.left, area.top);
    SetHotBox(hitRect - origin);
    modePicture.Create(picture, 0, kNoColorKey, PxlGetDepth());
    modeMask.CreateAlpha(mask, 0, kNoColorKey);
    // Only the pointers are kept, so both lists must outlive the button and already be filled,
    // since the count and the mark's size are read here.
    frames = markFrames;
    frameMasks = markMasks;
    frameCount = frames ? static_cast<uint32_t>(frames->count) : 0;
    frame = 0;
    hovering = false;
    const CRectangulo hit = hitRect - origin, mark = markArea - origin;
    // The label's size comes from its mask, and the mark's from the first frame; the rectangles
    // passed in supply only the top left corners.
    pictureRect = CRectangulo(hit.left, hit.top, hit.left + modeMask.Width(), hit.top + modeMask.Height());
    const int markW = frameCount ? frames->items[0]->Width() : 0, markH = frameCount ? frames->items[0]->Height() : 0;
    markRect = CRectangulo(mark.left, mark.top, mark.left + markW, mark.top + markH);
    SetSoundCodes(74, 73);
    return 1;
}

// Each entry starts the animation again from frame 0, even if the last one was cut short.
void CModeButton::PxlEvMouseIn(CPunto point, uint16_t keys)
{
    hovering = true;
    frame = 0;
    SetTimer(kTimer, kFramePeriod);
    Invalidate(markRect, false);
    CFrameButton::PxlEvMouseIn(point, keys);
}

void CModeButton::PxlEvTimer(uint32_t id, long count)
{
    if (id != kTimer) {
        CFrameButton::PxlEvTimer(id, count);
        return;
    }
    // The test keeps an empty list from wrapping 0 - 1 round to a huge unsigned number.
    const uint32_t last = frameCount ? frameCount - 1 : 0;
    if (hovering) {
        // With 5 frames, ticks 1 to 4 show frames 1 to 4. The fifth tick reaches 5, steps back to
        // 4 and stops the timer, so the mark then rests there.
        if (++frame >= frameCount) {
            frame = last;
            hovering = false;
            KillTimer(kTimer);
        }
    } else {
        // A tick that comes when the mouse is no longer over the button settles on the last frame
        // and stops the timer.
        frame = last;
        KillTimer(kTimer);
    }
    Invalidate(markRect, false);
}

void CModeButton::PxlEvMouseOut(CPunto point, uint16_t keys)
{
    hovering = false;
    frame = frameCount ? frameCount - 1 : 0;
    KillTimer(kTimer);
    // Invalidates the whole button, not just the mark, because the label has to disappear as well.
    Invalidate(false);
    CFrameButton::PxlEvMouseOut(point, keys);
}

void CModeButton::PaintWindow(CPxlDrawContext& ctx)
{
    if (!State(kLit))
        return;
    if (modePicture.Created() && modeMask.Created())
        ctx.DrawMix(pictureRect, modeMask, CPunto(0, 0), modePicture, CPunto(0, 0));
    // Drawn after the label so that the mark lies over it. The mask list is checked separately
    // because it may hold fewer entries than the frame list.
    if (frame < frameCount && frameMasks && static_cast<int>(frame) < frameMasks->count)
        ctx.DrawMix(markRect, *frameMasks->items[frame], CPunto(0, 0), *frames->items[frame], CPunto(0, 0));
}

// ---- the screen ---------------------------------------------------------------------

CManagerScreen* CreateMainMenuScreen()
{
    // The nothrow form returns null on failure, which is turned into the toolkit's own exception,
    // so a caller never receives a null screen.
    CManagerScreen* screen = new (std::nothrow) CMainMenuScreen;
    if (!screen)
        throw CPxlException("", kPxlErrorOutOfMemory);
    return screen;
}

bool CMainMenuScreen::Setup(CManagerMainWindow* main, CTeam*, uint32_t)
{
    if (!CreateFrame(main, kMainMenu, nullptr))
        return false;
    helpPage = "ayuda\\menu_manager.htm";
    background.Create(kBackground, 0, kNoColorKey, PxlGetDepth());

    char version[32];
    std::snprintf(version, sizeof version, "F%u.%u", static_cast<unsigned>(gProgramVersion.build),
                  static_cast<unsigned>(gProgramVersion.revision));
    versionLabel.Create(this, CRectangulo(770, 0, 800, 20), version, 0x820, 0, CColor(255, 255, 255),
                        CColor(kNoColour));
    versionLabel.SetFont("Micro8");

    // Must come before the mode button is created, because its Create counts the frames and
    // measures the first one.
    selectionFrames.Add(kSelection, 0, kNoColorKey);
    selectionMasks.AddAlpha(kSelectionMasks, 0, kNoColorKey);
    // Holds references, so the loops below load and create the screen's own members, not copies.
    struct Button {
        CFrameButton& button;
        CPxlSurface& picture;
        const char* file;
        uint32_t id;
        CRectangulo rect;
    };
    const Button buttons[] = {
        {configurationButton, optionsPicture, "graficos\\ingles\\inicio\\opciones_on.bmp", kConfigurationId,
         CRectangulo(688, 468, 793, 526)},
        {creditsButton, creditsPicture, "graficos\\ingles\\inicio\\creditos_on.bmp", kCredits,
         CRectangulo(652, 491, 756, 548)},
        {loadButton, loadPicture, "graficos\\ingles\\inicio\\cargar_on.bmp", kLoad, CRectangulo(623, 513, 717, 567)},
        {replaysButton, replaysPicture, "graficos\\ingles\\inicio\\goles_on.bmp", kReplays,
         CRectangulo(592, 533, 676, 583)},
        {quitButton, exitPicture, "graficos\\ingles\\inicio\\salir_on.bmp", kExitId, CRectangulo(555, 552, 634, 596)},
    };
    for (const Button& b : buttons)
        b.picture.Create(b.file, 0, kNoColorKey, PxlGetDepth());
    modeButtons[5].Create(this, CRectangulo(378, 467, 625, 510), CRectangulo(569, 454, 638, 523), kGameMode,
                          kModePicture, kModeMask, &selectionFrames, &selectionMasks);
    // Row 0 stays empty: the background shows until the mouse comes over.
    for (const Button& b : buttons) {
        b.button.Create(this, b.rect, "", kButtonStyle, b.id, CColor(kNoColour), CColor(kNoColour));
        // Rows 2 and 1 get the same picture, so the button looks alike in both states.
        b.button.SetImage(b.picture, 2, 16, 50, 0);
        b.button.SetImage(b.picture, 1, 16, 50, 0);
        b.button.SetSoundCodes(74, 73);
    }
    return true;
}

int CMainMenuScreen::OnGameMode(CPxlWindow&)
{
    EndModal(kGameMode);
    return 1;
}

int CMainMenuScreen::OnExitMenu(CPxlWindow&)
{
    PlayMenuEffect(50);
    EndModal(kExitId);
    return 1;
}

// The slot list over the menu; the menu ends only when a career has loaded,
// and stays after a refused file or a cancel.
int CMainMenuScreen::OnLoad(CPxlWindow&)
{
    // If the main window is missing or of another class, the cast gives null and the click leaves
    // the menu as it was.
    auto* main = dynamic_cast<CManagerMainWindow*>(CPxlMainWindow::MainWnd());
    if (main && main->LoadSavedGame(this))
        EndModal(kLoad);
    return 1;
}

int CMainMenuScreen::OnHelpPage(CPxlWindow&)
{
    // Shows the general guide, a different page from the menu's own helpPage, and does not end the
    // menu.
    ShowHelp("HELP", "ayuda\\guia.htm");
    return 1;
}
