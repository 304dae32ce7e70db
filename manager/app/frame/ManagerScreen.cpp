/*
 * Builds, paints and runs the common frame of the manager's 800 x 600 screens. CreateFrame looks
 * up the screen's profile, adjusts its switches to the state of the game, and creates the title,
 * navigation buttons, tabs, flag and tooltip line from them. The pictures live in one set shared
 * by the screens, so LoadFrameImages has to run before a frame is created and FreeFrameImages
 * after the last one is gone. Clicks come in through the message map, and most handlers answer by
 * ending the modal run with an id that tells the caller what to do next.
 */
#include "manager/app/frame/ManagerScreen.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

#include "manager/competitions/engine/CareerScreens.h"
#include "manager/app/menus/GameOptionsDialog.h"
#include "manager/app/frame/HelpWindow.h"
#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/menus/OptionsDialog.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Animation2D.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "platform/RunLog.h"
#include "pxlkit/core/NewOrThrow.h"

// Control ids 920 to 1000, and 911, double as screen ids, so one handler serves them all. The ids
// 900 and 915 lie outside that range and have handlers of their own. The zero entry closes the
// table, and the map below it chains to the dialog's own.
const PXLW_MSGENTRY CManagerScreen::pxlwMsgEntry[] = {
    {kNcClick, 900, 900, PxlwOn(&CManagerScreen::OnReturn)},
    {kNcClick, 915, 915, PxlwOn(&CManagerScreen::OnContinue)},
    {kNcClick, 920, 1000, PxlwOn(&CManagerScreen::OnScreenEntry)},
    {kNcClick, 911, 911, PxlwOn(&CManagerScreen::OnScreenEntry)},
    {kNcMouseIn, 10004, 10007, PxlwOn(&CManagerScreen::OnTabIn)},
    {kNcMouseOut, 10004, 10007, PxlwOn(&CManagerScreen::OnTabOut)},
    {kNcClick, 10004, 10007, PxlwOn(&CManagerScreen::OnTabClick)},
    {kNcClick, 10000, 10000, PxlwOn(&CManagerScreen::OnConfiguration)},
    {kNcClick, 10001, 10001, PxlwOn(&CManagerScreen::OnHelp)},
    {kNcClick, 10002, 10002, PxlwOn(&CManagerScreen::OnGameOptions)},
    {kNcClick, 20030, 20030, PxlwOn(&CManagerScreen::OnConfirmedButton)},
    {kNcClick, 99, 99, PxlwOn(&CManagerScreen::OnConfirmedButton)},
    {kNcClick, 20027, 20027, PxlwOn(&CManagerScreen::OnConfirmedButton)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CManagerScreen::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CManagerScreen::pxlwMsgEntry};

// The tab group shown last, kept from one screen to the next; -1 until a framed screen has been
// created. A screen that belongs to no group reuses it.
int32_t lastTabGroup = -1;
// Called through a pointer so that it can be replaced; null makes the game options button do
// nothing.
void (*gRunGameOptions)(CManagerScreen* screen) = &RunGameOptions;

namespace {

// The number is padded to two digits: background 2 is read from "fondo02.jpg".
constexpr const char* kBackgroundFormat = "graficos\\fondos\\fondo%02u.jpg";

// The round buttons that ask first: the question, the box's style and what a
// yes ends the screen with (resigning also leaves the career).
struct Confirmation {
    uint32_t id;
    const char* question;
    uint32_t style;
    uint32_t result;
};
constexpr Confirmation kConfirmations[] = {
    {CManagerScreen::kQuitId, "Do you want to quit the game?", 4102, CManagerScreen::kQuitId},
    {CManagerScreen::kResignId, "Do you want to leave the championship?", 6, CManagerScreen::kContinueId},
    {CManagerScreen::kExitId, "Do you want to return to windows?", 4102, CManagerScreen::kExitId},
};

// ---- frame profiles ---------------------------------------------------------

constexpr uint16_t F = kFrameFlag, T = kFrameTabs, R = kFrameReturn, C = kFrameContinue, Q = kFrameQuit,
                   O = kFrameOptions, H = kFrameHelp, K = kFrameKeys;

struct ProfileEntry {
    uint32_t screenId;
    // Number of the background file; 0 means that CreateFrame loads no picture.
    uint8_t background;
    // The kFrame bits the screen asks for; CreateFrame may still add or drop some according to the
    // state of the game.
    uint16_t switches;
};

// Every screen id with a frame of its own; any other gets kDefaultProfile.
constexpr ProfileEntry kProfiles[] = {
    {922, 33, F | T | R | Q | O | H | K}, {923, 2, F | T | R | Q | O | H | K}, {924, 6, F | T | R | Q | O | H | K},
    {925, 8, F | T | R | Q | O | H | K},  {926, 14, F | T | R | Q | O | H | K}, {927, 25, F | T | R | Q | O | H | K},
    {928, 43, F | T | R | Q | O | H | K}, {931, 47, F | T | R | Q | O | H | K}, {932, 17, F | T | R | Q | O | H | K},
    {933, 7, F | T | R | Q | O | H | K},  {934, 9, F | T | R | Q | O | H | K},  {935, 26, F | T | R | Q | O | H | K},
    {938, 45, F | T | R | Q | O | H | K}, {939, 40, F | T | R | Q | O | H | K}, {940, 23, F | T | R | Q | O | H | K},
    {941, 36, F | T | R | Q | O | H | K}, {943, 5, F | T | R | Q | O | H | K},  {944, 11, F | T | R | Q | O | H | K},
    {950, 15, F | T | R | Q | O | H | K}, {955, 24, F | T | R | Q | O | H | K}, {956, 20, F | T | R | Q | O | H | K},
    {957, 30, F | T | R | Q | O | H | K}, {958, 34, F | T | R | Q | O | H | K}, {959, 19, F | T | R | Q | O | H | K},
    {960, 42, F | T | R | Q | O | H | K}, {962, 10, F | T | R | Q | O | H | K}, {965, 39, F | T | R | Q | O | H | K},
    {967, 4, F | T | R | Q | O | H | K},  {968, 37, F | T | R | Q | O | H | K}, {969, 38, F | T | R | Q | O | H | K},
    {979, 3, F | T | R | Q | O | H | K},  {985, 12, F | T | R | Q | O | H | K}, {987, 22, F | T | R | Q | O | H | K},
    {990, 42, F | T | R | Q | O | H | K}, {996, 45, F | T | R | Q | O | H | K}, {920, 0, F | T | R | Q | O | H | K},
    {921, 0, F | T | R | Q | O | H | K},  {929, 0, F | T | R | Q | O | H | K},  {961, 0, F | T | R | Q | O | H | K},
    {992, 0, F | T | R | Q | O | H | K},
    {911, 48, F | T | C | Q | O | H | K}, {954, 16, F | T | C | Q | O | H | K}, {963, 1, F | T | C | Q | O | H | K},
    {964, 1, F | T | C | Q | O | H | K},
    {914, 44, F | T | R | Q | O | K},
    {936, 0, F | C | Q | H | K},
    {937, 0, C | Q | H | K}, {945, 0, C | Q | H | K}, {946, 0, C | Q | H | K}, {947, 1, C | Q | H | K},
    {948, 31, C | Q | H | K}, {949, 1, C | Q | H | K}, {953, 1, C | Q | H | K},
    {942, 18, F | C | Q | O | K}, {991, 51, F | C | Q | O | K},
    {951, 46, C | Q | K},
    {952, 1, R | C | Q | H | K},
    {966, 0, F | T | C | K},
    {970, 32, C | Q | H}, {971, 35, C | Q | H}, {975, 41, C | Q | H},
    {972, 29, F | T | R | H | K},
    {973, 1, R | C | Q | O | H | K},
    {974, 1, R | C | Q | H},
    {976, 49, R | C | H | K},
    {977, 0, C | Q | O | K},
    {978, 0, C | Q | O | H | K},
    {984, 0, F | T | R | C | H},
    {986, 0, T | R | kFrameQuitInTurn | O | H | K},
    {988, 0, T | R | Q | O | H | K},
    {998, 0, F | R | C | Q | H},
    {999, 0, F | R | Q | H},
    {2000, 1, T | Q | O | H | K},
};
// The message screens (912, 913, 915, 917-919, 930, 980-983, 989, 993, 994,
// 997) have this frame too.
constexpr CFrameProfile kDefaultProfile = {EFrameKind::Framed, 1, F | Q | H | K};
// The credits get their background and nothing else of the frame.
constexpr uint32_t kCreditsScreen = 995;
constexpr uint8_t kCreditsBackground = 50;
constexpr uint32_t kUnframedScreens[] = {916, 20030};

// ---- the shared pictures ----------------------------------------------------

struct NavigationPicture {
    const char* off;
    const char* on;
};
// In the order of CManagerScreen's navigation buttons.
constexpr NavigationPicture kNavigationPictures[] = {
    {"graficos\\navegacion\\bot_config_off.bmp", "graficos\\navegacion\\bot_config_on.bmp"},
    {"graficos\\navegacion\\bot_ayuda_off.bmp", "graficos\\navegacion\\bot_ayuda_on.bmp"},
    {"graficos\\navegacion\\bot_partido_off.bmp", "graficos\\navegacion\\bot_partido_on.bmp"},
    {"graficos\\navegacion\\bot_salirmen_off.bmp", "graficos\\navegacion\\bot_salirmen_on.bmp"},
    {"graficos\\navegacion\\bot_salir_off.bmp", "graficos\\navegacion\\bot_salir_on.bmp"},
    {"graficos\\navegacion\\bot_salirwin_off.bmp", "graficos\\navegacion\\bot_salirwin_on.bmp"},
    {"graficos\\navegacion\\volver_off.bmp", "graficos\\navegacion\\volver_on.bmp"},
    {"graficos\\navegacion\\seguir_off.bmp", "graficos\\navegacion\\seguir_on.bmp"},
};
// TRAINER, FINANCES, MARKET, FOLLOW-UP.
constexpr NavigationPicture kTabPictures[] = {
    {"graficos\\navegacion\\bot_entrenador_off.bmp", "graficos\\navegacion\\bot_entrenador_on.bmp"},
    {"graficos\\navegacion\\bot_finanzas_off.bmp", "graficos\\navegacion\\bot_finanzas_on.bmp"},
    {"graficos\\navegacion\\bot_mercado_off.bmp", "graficos\\navegacion\\bot_mercado_on.bmp"},
    {"graficos\\navegacion\\bot_seguimiento_off.bmp", "graficos\\navegacion\\bot_seguimiento_on.bmp"},
};
// One mask serves the four tabs, in both their off and on pictures.
constexpr const char* kTabMask = "graficos\\navegacion\\bot_bolabig_alpha.bmp";
// In tab order, because the hovered tab's number is used directly as the index here.
constexpr const char* kCaptions[] = {
    "Graficos\\ingles\\Navegacion\\textos\\trainer.flc",
    "Graficos\\ingles\\Navegacion\\textos\\finance.flc",
    "Graficos\\ingles\\Navegacion\\textos\\market.flc",
    "Graficos\\ingles\\Navegacion\\textos\\followup.flc",
};
constexpr const char* kFlagMask = "graficos\\navegacion\\banderas\\banderas_alpha.bmp";
// These values index both kFlags and the loaded flag surfaces, so the enum and the file list have
// to keep the same order.
enum { kFlagSpain, kFlagItaly, kFlagFrance, kFlagGermany, kFlagEngland, kFlagEurope, kFlagWorld, kFlagCount };
constexpr const char* kFlags[kFlagCount] = {
    "graficos\\navegacion\\banderas\\espana.jpg",  "graficos\\navegacion\\banderas\\italia.jpg",
    "graficos\\navegacion\\banderas\\francia.jpg", "graficos\\navegacion\\banderas\\alemania.jpg",
    "graficos\\navegacion\\banderas\\inglaterra.jpg", "graficos\\navegacion\\banderas\\europa.jpg",
    "graficos\\navegacion\\banderas\\mundo.jpg",
};
struct CountryFlag {
    uint32_t country;
    int flag;
};
// Only these five countries have a flag of their own; ChooseFlag falls back to Europe or the world
// for the rest.
constexpr CountryFlag kCountryFlags[] = {{22, kFlagSpain}, {36, kFlagItaly}, {24, kFlagFrance}, {2, kFlagGermany}, {30, kFlagEngland}};

struct Bar {
    const char* picture;
    const char* mask; // null: the decorated bars use the plain bars' masks
};
// Indexes kBars and the loaded bars and masks. The decorated bars come after the plain ones and
// have no mask slot filled.
enum { kBottomBar, kRightBar, kTopBar, kDecoratedRight, kDecoratedTop, kBarCount };
constexpr Bar kBars[kBarCount] = {
    {"Graficos\\Navegacion\\barra_down.jpg", "Graficos\\Navegacion\\barr_down_alpha.bmp"},
    {"Graficos\\Navegacion\\barra_der.jpg", "Graficos\\Navegacion\\barra_der_alpha.bmp"},
    {"Graficos\\Navegacion\\barra_up.jpg", "Graficos\\Navegacion\\barra_up_alpha.bmp"},
    {"Graficos\\Navegacion\\Barra_decorada_der.jpg", nullptr},
    {"Graficos\\Navegacion\\Barra_decorada_up.jpg", nullptr},
};

// The parts are filled at different times: the bars with the first framed screen, each flag when a
// screen first needs it, and the rest by LoadFrameImages. A surface that is not loaded yet counts
// as not created, which the paint checks before drawing it.
struct FramePictures {
    CPxlSurface bars[kBarCount];
    CPxlSurface barMasks[kBarCount];
    CPxlSurface navigationOff[8], navigationOn[8];
    CPxlSurface tabMask;
    CPxlSurface tabOff[CManagerScreen::kTabs], tabOn[CManagerScreen::kTabs];
    CPxl2DAnimation captions[CManagerScreen::kTabs];
    CPxlSurface flagMask;
    CPxlSurface flags[kFlagCount];
};

// Owned here: made by the first call of Pictures and deleted by FreeFrameImages.
FramePictures* gFramePictures = nullptr;

FramePictures& Pictures()
{
    if (!gFramePictures)
        gFramePictures = NewOrThrow<FramePictures>();
    return *gFramePictures;
}

void LoadScreenPicture(CPxlSurface& surface, const char* name) { surface.Create(name, 0, kNoColorKey, PxlGetDepth()); }
void LoadScreenMask(CPxlSurface& surface, const char* name) { surface.CreateAlpha(name, 0, kNoColorKey); }

void LoadNavigationBars()
{
    // The bottom bar stands for the whole group: once it is loaded, later screens skip the work.
    // If it could not be read, the next framed screen tries all the bars again.
    FramePictures& p = Pictures();
    if (p.bars[kBottomBar].Created())
        return;
    for (int i = 0; i < kBarCount; ++i) {
        LoadScreenPicture(p.bars[i], kBars[i].picture);
        if (kBars[i].mask)
            LoadScreenMask(p.barMasks[i], kBars[i].mask);
    }
}

// ---- the frame's buttons ----------------------------------------------------

struct NavigationSpec {
    // Needed because the table below is not in enum order; the member also picks the button's
    // pictures.
    int member; // index of CManagerScreen::NavigationButton
    uint32_t id;
    CRectangulo rect;
    uint32_t style;
    const char* tooltip;
};
// Has to follow the order of kNavigationPictures, since the same number indexes the loaded off and
// on pictures.
enum { kConfiguration, kHelp, kGameOptions, kQuit, kResign, kExit, kReturn, kContinue };
const NavigationSpec kNavigationButtons[] = {
    {kQuit, 20030, CRectangulo(605, 549, 633, 577), 0x4000, "QUIT"},
    {kResign, 99, CRectangulo(574, 563, 602, 591), 0x4000, "RESIGN"},
    {kExit, 20027, CRectangulo(634, 533, 662, 561), 0x4000, "EXIT TO WINDOWS"},
    {kHelp, 10001, CRectangulo(679, 501, 707, 529), 0x4000, "HELP"},
    {kConfiguration, 10000, CRectangulo(705, 479, 733, 507), 0x4000, "CONFIGURATION"},
    {kGameOptions, 10002, CRectangulo(728, 452, 756, 480), 0x4000, "GAME OPTIONS"},
    {kReturn, 900, CRectangulo(694, 566, 740, 592), 0x800, "RETURN"},
    {kContinue, 915, CRectangulo(745, 566, 791, 592), 0x800, "CONTINUE"},
};

struct TabSpec {
    uint32_t id;
    CRectangulo rect;
    uint32_t style;
    const char* tooltip;
};
// The position in this table is the tab's number, and the ids run in step with it from 10004.
const TabSpec kTabButtons[CManagerScreen::kTabs] = {
    {10004, CRectangulo(715, 110, 743, 138), 0x30800, "TRAINER"},
    {10005, CRectangulo(755, 164, 783, 192), 0x20800, "FINANCES"},
    {10006, CRectangulo(737, 136, 765, 164), 0x20800, "MARKET"},
    {10007, CRectangulo(689, 87, 717, 115), 0x20800, "FOLLOW-UP"},
};

} // namespace

// ---- program-wide -------------------------------------------------------------

CFrameProfile FrameProfileOf(uint32_t screenId)
{
    // The special screens are tested before the table, and a screen found nowhere gets the default
    // frame, so every id has a profile.
    for (uint32_t id : kUnframedScreens)
        if (id == screenId)
            return {EFrameKind::None, 0, 0};
    if (screenId == kCreditsScreen)
        return {EFrameKind::BackgroundOnly, kCreditsBackground, 0};
    for (const ProfileEntry& e : kProfiles)
        if (e.screenId == screenId)
            return {EFrameKind::Framed, e.background, e.switches};
    return kDefaultProfile;
}

void LoadFrameImages()
{
    FramePictures& p = Pictures();
    for (size_t i = 0; i < std::size(kNavigationPictures); ++i) {
        LoadScreenPicture(p.navigationOff[i], kNavigationPictures[i].off);
        LoadScreenPicture(p.navigationOn[i], kNavigationPictures[i].on);
    }
    LoadScreenMask(p.tabMask, kTabMask);
    for (int i = 0; i < CManagerScreen::kTabs; ++i) {
        LoadScreenPicture(p.tabOff[i], kTabPictures[i].off);
        LoadScreenPicture(p.tabOn[i], kTabPictures[i].on);
        // The animation reader throws on a missing file; a missing caption
        // only stays empty, as any missing frame picture does.
        if (CMvFile::AskedFileExists(kCaptions[i]))
            p.captions[i].Add(kCaptions[i], 0, kNoColour, true);
    }
    LoadScreenMask(p.flagMask, kFlagMask);
}

void FreeFrameImages()
{
    // Screens keep pointers into this set, such as their flag picture, so none may be alive here.
    // A later use of Pictures would start a new, empty set.
    delete gFramePictures;
    gFramePictures = nullptr;
}

CPxl2DAnimation* TabCaption(int tab)
{
    // Tests the pointer itself instead of calling Pictures, so that asking for a caption never
    // creates the set. A tab number out of range or a caption that was not loaded gives null.
    if (!gFramePictures || tab < 0 || tab >= CManagerScreen::kTabs || !gFramePictures->captions[tab].Created())
        return nullptr;
    return &gFramePictures->captions[tab];
}

// ---- the title ------------------------------------------------------------------

int CTitleWindow::Create(CPxlWindow* parent, const CRectangulo& r)
{
    const int created = CPxlWindow::Create(parent, r, "", 0x800, 0, kWhite, CColor(kNoColour));
    if (!created)
        return created;
    blurLevel = kRestLevel;
    SetFont("helber16");
    // The title starts at rest, and the first tick of this timer begins a blur sweep.
    SetTimer(kTimer, kRestPeriod);
    return created;
}

void CTitleWindow::PxlEvTimer(uint32_t id, long count)
{
    if (id != kTimer) {
        CPxlWindow::PxlEvTimer(id, count);
        return;
    }
    // The title moves only while its own screen is the modal window. A dialog opened over it holds
    // the blur at its current level until the screen is modal again.
    if (!Parent() || ModalWindow() != Parent())
        return;
    // A step of 0 means at rest. The sweep then runs at the blur period: the level climbs by 1 a
    // tick to kTopLevel, turns, and falls by 1 a tick to kRestLevel, where the slow timer takes
    // over again.
    if (titleBlurStep == 0) {
        SetTimer(kTimer, kBlurPeriod);
        titleBlurStep = 1;
        // Posted once per sweep, on the tick that starts it.
        PlayMenuEffect(70);
    } else if (blurLevel >= kTopLevel) {
        titleBlurStep = -1;
    } else if (blurLevel <= kRestLevel) {
        SetTimer(kTimer, kRestPeriod);
        blurLevel = kRestLevel;
        titleBlurStep = 0;
    }
    // Added after the step is chosen, so the first tick already shows kRestLevel + 1 and the tick
    // that ends the sweep, with step 0, stays exactly at kRestLevel.
    blurLevel += titleBlurStep;
    Invalidate(false);
}

void CTitleWindow::PaintWindow(CPxlDrawContext& ctx)
{
    // There is nothing to draw until SetTitle has rendered a caption that is not empty.
    if (!titleSurface.Created())
        return;
    CRectangulo client = CliRect();
    // At rest the caption is drawn as a plain mask in the window's text colour; the blur filter
    // runs only during a sweep.
    if (blurLevel <= kRestLevel)
        ctx.CPxlSurface::DrawMask(client, titleSurface, CPunto(0, 0), ColorFG());
    else
        ctx.FiltroMotionBlur(titleSurface, client, CPunto(0, 0), ColorFG().Value(), blurLevel, 0.0f);
}

// ---- the screen -------------------------------------------------------------------

CManagerScreen::~CManagerScreen()
{
    // The screen owns the menu array, which is null when no menu was built.
    delete[] tabMenu;
    tabMenu = nullptr;
    tabMenuCount = 0;
    ChangeCursor("Wait");
    // The library would otherwise keep a pointer to a line that is destroyed with this screen. The
    // test leaves alone a line that another screen has set in the meantime.
    if (toolTipCtrl == &tooltipLine)
        SetToolTipFijo(nullptr);
}

// The base screen has no contents to set up and answers false.
bool CManagerScreen::Setup(CManagerMainWindow*, CTeam*, uint32_t) { return false; }

void CManagerScreen::OnShow()
{
    plat::RunLogLine("screen " + std::to_string(CtlId()));
    // The host window keeps the system's keyboard focus; the library hands
    // keys to the modal screen when no window holds its focus.
    if (CMenuSoundDirector* director = MainSoundDirector())
        director->OnScreenChange(CtlId());
}

int CManagerScreen::CreateFrame(CPxlWindow* parent, uint32_t screenId, CTeam* screenTeam)
{
    const int created = CPxlDialog::Create(parent, CRectangulo(0, 0, 800, 600), "", 0x4008, screenId, kWhite,
                                           CColor(0, 0, 0));
    if (!created)
        return 0;
    // What the screen lays into its own pictures while it sets up is told
    // under its id, before it shows.
    plat::RunLogLine("setup " + std::to_string(screenId));
    // May be null: the flag then comes from the competition or falls back to the world, and
    // resigning has no effect.
    team = screenTeam;
    nextScreenParam = 0;
    framed = true;
    // No tab is under the pointer yet, so no caption is painted.
    hoveredTab = -1;
    tabMenuCount = 0;

    const CFrameProfile profile = FrameProfileOf(screenId);
    if (profile.kind != EFrameKind::None && profile.background) {
        char name[64];
        std::snprintf(name, sizeof name, kBackgroundFormat, static_cast<unsigned>(profile.background));
        LoadScreenPicture(background, name);
    }
    // Unframed screens stop here, without title, buttons or tooltip line. Clearing the framed mark
    // makes the paint draw the background alone, from the top left corner.
    if (profile.kind != EFrameKind::Framed) {
        framed = false;
        SetOpenMode(13);
        return created;
    }
    LoadNavigationBars();
    title.Create(this, CRectangulo(534, 6, 800, 27));

    uint16_t switches = profile.switches;
    // Some screens, such as 986, offer quitting only while a manager is taking his turn.
    if ((switches & kFrameQuitInTurn) && gInManagerTurn)
        switches |= kFrameQuit;
    // Browsing competitions takes precedence over the other rules: tabs are added even where the
    // profile has none, and the options and quit buttons go. Otherwise a simulation drops options
    // and tabs, and a screen outside a manager's turn drops its tabs. Screen 922 in a simulation
    // therefore keeps its flag, return, help and, through its profile, quit.
    if (gCompetitionBrowse) {
        switches = static_cast<uint16_t>((switches & ~(kFrameOptions | kFrameQuit)) | kFrameTabs);
    } else {
        if (gInSimulation)
            switches &= static_cast<uint16_t>(~kFrameOptions);
        if (gInSimulation || !gInManagerTurn)
            switches &= static_cast<uint16_t>(~kFrameTabs);
    }
    // Only defaults: the help button reads both when it is clicked, so a screen can put its own
    // page here after the frame is created.
    helpPage = "ayuda\\GENERAL.HTM";
    helpTitle = "HELP";
    CreateNavigationButtons(switches);
    // A screen without tabs resets the remembered group to 0, so the next tabbed screen that has
    // no group of its own starts from TRAINER.
    if (switches & kFrameTabs)
        CreateTabs();
    else
        lastTabGroup = 0;
    if (switches & kFrameFlag)
        ChooseFlag();

    tooltipLine.Create(this, CRectangulo(32, 583, 350, 599), "", 0x820, 0, kWhite, CColor(kNoColour));
    tooltipLine.SetMargin(0);
    tooltipLine.SetFont("helncb10");
    // Tooltips are shown in this line at the bottom of the frame; the destructor has to take the
    // pointer back.
    SetToolTipFijo(&tooltipLine);
    SetOpenMode(13);
    return created;
}

void CManagerScreen::CreateNavigationButtons(uint16_t switches)
{
    FramePictures& p = Pictures();
    for (const NavigationSpec& b : kNavigationButtons) {
        bool wanted = true;
        switch (b.member) {
        case kQuit: wanted = (switches & kFrameQuit) != 0; break;
        // Needs the quit switch, a manager's turn and more than one human manager, so the last one
        // left is not offered the button.
        case kResign:
            wanted = (switches & kFrameQuit) && gInManagerTurn && gHumanManagers.Count() > 1;
            break;
        case kHelp: wanted = (switches & kFrameHelp) != 0; break;
        // The game options also need a current match, whatever the profile says.
        case kGameOptions: wanted = (switches & kFrameOptions) && gCurrentMatch; break;
        case kReturn: wanted = (switches & kFrameReturn) != 0; break;
        case kContinue: wanted = (switches & kFrameContinue) != 0; break;
        // Configuration and exit to Windows have no switch and appear on every framed screen.
        default: break;
        }
        if (!wanted)
            continue;
        CFrameButton& button = NavigationButton(b.member);
        button.Create(this, b.rect, "", b.style, b.id, CColor(kNoColour), CColor(kNoColour));
        button.SetImage(p.navigationOff[b.member], 0, 0, 50, 0);
        button.SetImage(p.navigationOn[b.member], 1, 0, 50, 0);
        button.SetToolTipText(b.tooltip);
        if (b.member == kReturn || b.member == kContinue) {
            button.SetTranspFactor(0, 4);
            // The key is the tooltip's first letter, R for RETURN and C for CONTINUE. It is added
            // only for a button that was created, because unwanted ones are skipped above.
            if (switches & kFrameKeys)
                AddAccelerator(static_cast<unsigned char>(b.tooltip[0]), b.id);
        }
    }
}

void CManagerScreen::CreateTabs()
{
    FramePictures& p = Pictures();
    // TRAINER needs only that no competition is being browsed. The market assistant option hides
    // FINANCES and MARKET, and the extra teams option hides FOLLOW-UP. While browsing outside a
    // simulation, FOLLOW-UP is the only tab that can remain.
    bool wanted[kTabs] = {!gCompetitionBrowse, false, false, false};
    if (!gInSimulation) {
        wanted[1] = wanted[2] = !gCompetitionBrowse && !optAssistMarket;
        wanted[3] = !optExtraTeams;
    }
    for (int i = 0; i < kTabs; ++i) {
        if (!wanted[i])
            continue;
        const TabSpec& t = kTabButtons[i];
        CFrameButton& tab = Tab(i);
        tab.Create(this, t.rect, "", t.style, t.id, CColor(kNoColour), CColor(kNoColour));
        tab.SetImage(p.tabOff[i], p.tabMask, 0, 0, 50, 0);
        tab.SetImage(p.tabOn[i], p.tabMask, 1, 0, 50, 0);
        tab.SetToolTipText(t.tooltip);
    }
    // The screen's own group comes first, then the group shown last, then 0. With lastTabGroup
    // still -1 and a screen of no group, the result is 0.
    int group = TabGroupOfScreen(CtlId());
    if (group < 0)
        group = lastTabGroup;
    if (group < 0)
        group = 0;
    lastTabGroup = group;
    BuildMenuOfGroup(group);
    // The chosen group's tab may not exist, for example group 0 while browsing, so only a created
    // tab is checked. Its menu is built either way.
    if (Tab(group).Created())
        Tab(group).SetCheck(true);
}

void CManagerScreen::ChooseFlag()
{
    uint32_t country = 0;
    bool known = false;
    // The current competition decides before the team does. With neither, the country stays 0,
    // which is not in the table, and the world flag is kept.
    const CCompetition* competition = gCurrentCompetition;
    if (competition)
        country = competition->GetTypeRecord()->country;
    else if (team)
        country = team->leagueCountry;
    int flag = kFlagWorld;
    for (const CountryFlag& c : kCountryFlags)
        if (c.country == country) {
            flag = c.flag;
            known = true;
        }
    // A competition of no listed country is worldwide only when both bits of 0x0A are set: flags
    // 0x0B give the world, flags 0x08 give Europe. A team from an unlisted country skips this and
    // keeps the world flag.
    if (!known && competition) {
        const uint16_t worldBits = 0x0A;
        flag = (competition->GetTypeRecord()->flags & worldBits) == worldBits ? kFlagWorld : kFlagEurope;
    }
    // Each flag is read the first time a screen needs it and then stays in the shared set. The
    // screen keeps only a pointer to it.
    CPxlSurface& picture = Pictures().flags[flag];
    if (!picture.Created())
        LoadScreenPicture(picture, kFlags[flag]);
    flagPicture = &picture;
}

void CManagerScreen::PaintWindow(CPxlDrawContext& ctx)
{
    if (!framed) {
        if (background.Created())
            ctx.DrawBitmap(CRectangulo(0, 0, background.Width(), background.Height()), background, CPunto(0, 0));
        return;
    }
    FramePictures& p = Pictures();
    // In a framed screen the background starts 52 pixels down, below the solid part of the top
    // bar. Its size decides where the right and bottom bars turn from blended to solid.
    const int bgW = background.Width(), bgH = background.Height();
    CPxlSurface& bottom = p.bars[kBottomBar];
    const int downTop = 600 - bottom.Height();
    const int rightLeft = 800 - p.bars[kRightBar].Width();
    const int upH = p.bars[kTopBar].Height();
    if (background.Created())
        ctx.DrawBitmap(CRectangulo(0, 52, bgW, 52 + bgH), background, CPunto(0, 0));
    // An update that lies wholly inside the bars needs only the background. The return also skips
    // the tab caption and the flag.
    const CRectangulo clip = ctx.ClipBox();
    if (clip.left >= 0 && clip.top >= upH && clip.right <= rightLeft && clip.bottom <= downTop)
        return;

    // The decorated bars are shown while the screen has no tab menu. They reuse the plain bars'
    // masks and measurements, so their pictures have to match the plain ones in size.
    const bool plain = tabMenuCount != 0;
    CPxlSurface& right = plain ? p.bars[kRightBar] : p.bars[kDecoratedRight];
    CPxlSurface& top = plain ? p.bars[kTopBar] : p.bars[kDecoratedTop];
    const int bottomW = bottom.Width(), topW = p.bars[kTopBar].Width();
    // Each bar is drawn in two parts: solid beyond the background's edge, and blended through its
    // mask where it overlaps the background. With a background 480 high and a bottom bar 100 high,
    // the bar starts at 500; rows 532 to 600 are copied from its row 32 on, and rows 500 to 532
    // are mixed in below.
    if (bottom.Created())
        ctx.DrawBitmap(CRectangulo(0, bgH + 52, bottomW, 600), bottom, CPunto(0, bgH + 52 - downTop));
    if (right.Created())
        ctx.DrawBitmap(CRectangulo(bgW, 0, 800, 600), right, CPunto(bgW - rightLeft, 0));
    if (top.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, top.Width(), 52), top, CPunto(0, 0));
    // The blended parts come after the background, because the mask mixes the bar with what is
    // already drawn there.
    if (bottom.Created() && p.barMasks[kBottomBar].Created())
        ctx.DrawMix(CRectangulo(0, downTop, bottomW, bgH + 52), p.barMasks[kBottomBar], CPunto(0, 0), bottom,
                    CPunto(0, 0));
    if (right.Created() && p.barMasks[kRightBar].Created())
        ctx.DrawMix(CRectangulo(rightLeft, 0, bgW, 600), p.barMasks[kRightBar], CPunto(0, 0), right, CPunto(0, 0));
    if (top.Created() && p.barMasks[kTopBar].Created())
        ctx.DrawMix(CRectangulo(0, 52, topW, upH), p.barMasks[kTopBar], CPunto(0, 52), top, CPunto(0, 52));

    // The caption and the flag go on last, since both lie over the bars.
    if (hoveredTab >= 0 && p.captions[hoveredTab].Created())
        ctx.DoSuperponer(CaptionRect(), kWhite.Value(), p.captions[hoveredTab], CPunto(0, 0));
    if (flagPicture && flagPicture->Created() && p.flagMask.Created())
        ctx.DrawMix(CRectangulo(550, 0, 800, 190), p.flagMask, CPunto(0, 0), *flagPicture, CPunto(0, 0));
}

namespace {

// Some titles come broken in two ("MANAGER\nHISTORY"); two lines of the
// title font stand taller than the top bar's caption strip and touch the
// window's top edge. Such a title goes on one line when that line ends at
// the frame's right margin without reaching the manager's plate.
constexpr int kTitleLeftmost = 400;

std::string TitleLine(const CTitleWindow& title, const char* text)
{
    std::string line = text ? text : "";
    // A caption without a line break is returned as it is, whatever its width.
    if (line.find('\n') == std::string::npos)
        return line;
    std::string joined = line;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    // The joined line may be at most 380 pixels wide, so that ending at 780 it starts no further
    // left than 400. A wider one keeps its two lines.
    return title.TextWidth(joined.c_str()) <= 780 - kTitleLeftmost ? joined : line;
}

} // namespace

void CManagerScreen::SetTitle(const char* caption)
{
    const std::string line = TitleLine(title, caption);
    const char* text = line.c_str();
    // Measured with the title window's font, so the title has to be created, as CreateFrame does,
    // before a caption is set.
    const plat::SIZE size = title.TextSize(text);
    const int w = size.cx, h = size.cy;
    // The old caption goes first. An empty text then leaves no surface, and the title paints
    // nothing.
    title.titleSurface.Destroy();
    // The caption is rendered once into an 8-bit surface that serves as a mask, so the paint can
    // colour or blur it without writing the text again.
    if (w > 0 && h > 0 && title.titleSurface.Create(w, h, kDepth8, 0, kNoColorKey))
        title.titleSurface.Text(title.FontInfo(), text, CRectangulo(0, 0, w, h), kWhite, 256, 0, 0, 0, 0, 0);
    const CRectangulo r = title.rect;
    // Keeps the title centred on its old middle but never above the window: between 6 and 27, a
    // caption 40 high would start at -3 and is put at 0.
    const int newTop = std::max((r.top + r.bottom - h) / 2, 0);
    // A caption too wide for the window gets a new rectangle that ends at the screen's edge with a
    // 20 pixel margin: 300 wide gives 480 to 800.
    if (w + 20 > r.right - r.left) {
        title.Move(CRectangulo(780 - w, newTop, 800, newTop + h), 1);
    } else {
        // A narrower caption shifts the window, since the text is drawn from its left edge. In a
        // window from 534 to 800, a width of 146 gives a shift of 50, so the text covers 584 to
        // 730.
        const int d = (r.right - r.left - w - 20) / 2;
        title.Move(CRectangulo(r.left + d, newTop, r.right + d, newTop + h), 1);
    }
}

// ---- the frame's buttons ------------------------------------------------------------

int CManagerScreen::OnReturn(CPxlWindow&)
{
    EndModal(kReturnId);
    return 1;
}

int CManagerScreen::OnContinue(CPxlWindow&)
{
    EndModal(kContinueId);
    return 1;
}

int CManagerScreen::OnScreenEntry(CPxlWindow& control)
{
    // Choosing the entry of the screen already shown does nothing. Any other entry ends this
    // screen with its id, which names the screen to open next.
    if (control.CtlId() != CtlId())
        EndModal(control.CtlId());
    return 1;
}

int CManagerScreen::OnConfiguration(CPxlWindow&)
{
    // Owned here: a flow code or the system's quit may leave the modal run.
    const auto dialog = NewOwned<COptionsDialog>();
    // A dialog that cannot be created is simply not run, and the screen goes on.
    if (dialog->Create(this)) {
        // A scripted run clicks into the dialog only once it shows, and goes
        // on once it has closed.
        plat::RunLogLine("sound options open");
        dialog->RunModal(0);
        plat::RunLogLine("sound options closed");
    }
    return 1;
}

void CManagerScreen::ShowHelp(const char* pageTitle, const char* page)
{
    const auto help = NewOwned<CHelpWindow>();
    // Create answers 0 for a page that is missing or cannot be read; the help window is then
    // released without being shown.
    if (help->Create(this, pageTitle, page))
        help->RunModal(0);
}

int CManagerScreen::OnHelp(CPxlWindow&)
{
    ShowHelp(helpTitle, helpPage);
    return 1;
}

int CManagerScreen::OnGameOptions(CPxlWindow&)
{
    if (gRunGameOptions)
        gRunGameOptions(this);
    return 1;
}

int CManagerScreen::OnConfirmedButton(CPxlWindow& control)
{
    const uint32_t id = control.CtlId();
    // The button's id picks the question and the result; an id that is not in the table does
    // nothing.
    for (const Confirmation& c : kConfirmations) {
        if (c.id != id)
            continue;
        // Leaving for Windows asks through a function of its own; the other two questions use the
        // ordinary message box.
        const uint32_t answer = id == kExitId ? AskBeforeLeaving(kGameTitle, c.question, c.style)
                                              : ShowMessage(kGameTitle, c.question, c.style, 0, 0);
        // Any answer but yes keeps the screen open and changes nothing.
        if (answer != kMessageYes)
            return 1;
        // Resigning removes the team's manager from the list before the screen ends, so whoever
        // receives the continue result already finds the list without him. Without a team there is
        // no manager to remove, and the screen stays open.
        if (id == kResignId) {
            if (!team)
                return 1;
            gHumanManagers.Remove(team->GetManagerIndex());
        }
        EndModal(c.result);
        return 1;
    }
    return 1;
}
