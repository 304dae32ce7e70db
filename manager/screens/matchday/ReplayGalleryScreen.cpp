/*
 * Shows the saved goals either as a column of monitors or as a list of rows with one monitor
 * below. Setup reads the goal folder into goals, then Layout builds the controls of the current
 * view and Redisplay hands them goals from the scroll position onwards. The goals list owns its
 * CGoalReplay objects; monitors and rows hold borrowed pointers, which must be replaced before a
 * goal is deleted or painted again. A monitor's buttons call back into the screen to play, delete
 * or locate its goal, and a delete runs Layout again while that button's click is still being
 * handled.
 */
#include "manager/screens/matchday/ReplayGalleryScreen.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/database/Team.h"
#include "platform/FileSystem.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/FontRegistry.h"

namespace {

constexpr uint32_t kYesOrNo = 6;
constexpr uint32_t kOk = 1;
constexpr uint32_t kViewButtonStyle = 0x20000 | 0x800;
constexpr uint32_t kReplayGalleryFirstOfGroup = 0x10000;
constexpr uint32_t kReplayGalleryScreenRowStyle = 0x200000 | 0x40000 | 0x20000 | 0x800;
const char* const kGallery = "Graficos\\Galeria_Goles\\";
const char* const kReplayGalleryOthers = "Graficos\\botones\\Otros\\";

// The views' places: the monitors stand 152 apart, 146 high.
constexpr int kMonitorLeft = 12, kMonitorRight = 505, kMonitorTop = 85, kMonitorStep = 152, kMonitorHeight = 146;
// The list view's monitor takes the place of the third one in the photo view: 85 + 2 * 152 = 389.
constexpr int kListMonitorTop = 389;
constexpr int kRowLeft = 19, kRowTop = 123, kReplayGalleryRowStep = 18, kRowWidth = 483, kReplayGalleryRowHeight = 17;
const CRectangulo kPhotoScroll(510, 85, 524, 541);
const CRectangulo kListScroll(509, 120, 523, 378);

// Where a monitor writes each text of its goal.
const CRectangulo kDetailBox(177, 79, 342, 92);
const CRectangulo kFirstTeamBox(113, 55, 206, 68);
const CRectangulo kScoreBox(231, 55, 286, 68);
const CRectangulo kSecondTeamBox(310, 55, 406, 68);
const CRectangulo kFirstHeadingBox(111, 30, 255, 43);
const CRectangulo kSecondHeadingBox(260, 30, 376, 43);
const CRectangulo kFooterBox(150, 103, 370, 116);
const CPunto kPictureAt(8, 30);

std::string Picture(const char* folder, const char* name) { return std::string(folder) + name; }

struct NamedPicture {
    CPxlSurface& picture;
    const char* name;
};

void LoadNamedPictures(const char* folder, std::initializer_list<NamedPicture> pictures)
{
    for (const NamedPicture& p : pictures)
        LoadPicture(p.picture, Picture(folder, p.name).c_str());
}

CRectangulo MonitorRect(int top) { return CRectangulo(kMonitorLeft, top, kMonitorRight, top + kMonitorHeight); }

} // namespace

// ---- the monitor ------------------------------------------------------------------------

const PXLW_MSGENTRY CGoalMonitor::pxlwMsgEntry[] = {
    {kNcClick, kPlayId, kPlayId, PxlwOn(&CGoalMonitor::OnPlay)},
    {kNcClick, kDeleteId, kDeleteId, PxlwOn(&CGoalMonitor::OnDelete)},
    {kNcClick, kLocateId, kLocateId, PxlwOn(&CGoalMonitor::OnLocate)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CGoalMonitor::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CGoalMonitor::pxlwMsgEntry};

// The screen must have loaded its window pictures and grid mask before this runs, since the
// monitor takes its frame from them here and reads the mask through gallery while painting. Only a
// failure to create the dialog itself returns 0; the results of creating the buttons are not
// looked at.
int CGoalMonitor::Create(CReplayGalleryScreen* screen, const CRectangulo& rect)
{
    gallery = screen;
    goal = nullptr;
    if (!CPxlDialog::Create(screen, rect, "", 0x800, 0, CColor(kNoColour), CColor(kNoColour)))
        return 0;
    SetImage(screen->window, screen->windowMask, 0, 0, 0, 0);
    LoadNamedPictures(kReplayGalleryOthers, {{deleteOff, "bot_ne_salir.bmp"},
                                {deleteOn, "bot_ne_salir_on.bmp"},
                                {playOff, "bot_ne_play.bmp"},
                                {playOn, "bot_ne_play_on.bmp"},
                                {locateOff, "bot_ne_grabar.bmp"},
                                {locateOn, "bot_ne_grabar_on.bmp"}});
    LoadMask(buttonMask, Picture(kReplayGalleryOthers, "bot_ne_alpha.bmp").c_str());
    const struct {
        CPxlButtonControl& button;
        CPxlSurface &off, &on;
        uint32_t id;
        CPunto at;
    } buttons[] = {
        {deleteButton, deleteOff, deleteOn, kDeleteId, CPunto(415, 37)},
        {playButton, playOff, playOn, kPlayId, CPunto(447, 63)},
        {locateButton, locateOff, locateOn, kLocateId, CPunto(415, 89)},
    };
    for (const auto& b : buttons) {
        b.button.Create(this, CRectangulo(b.at.x, b.at.y, b.at.x + 20, b.at.y + 20), "", 0x800, b.id,
                        CColor(kNoColour), CColor(kNoColour));
        b.button.SetImage(b.off, buttonMask, 0, 0, 0, 0);
        b.button.SetImage(b.on, buttonMask, 2, 0, 0, 0);
    }
    // A new monitor starts empty with its buttons disabled; Redisplay or a click on a row gives it
    // a goal later.
    Show(nullptr);
    return 1;
}

void CGoalMonitor::Show(CGoalReplay* shown)
{
    goal = shown;
    // The enabled state follows the goal, so an empty monitor offers nothing to play, delete or
    // locate. The handlers test goal again before they use it.
    for (CPxlButtonControl* b : {&deleteButton, &playButton, &locateButton})
        b->EnableIfNecessary(goal != nullptr);
    Invalidate(false);
}

void CGoalMonitor::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlDialog::PaintWindow(ctx);
    if (!goal)
        return;
    CPxlSurface& mask = gallery->gridMask;
    CPxlSurface& picture = goal->picture;
    if (mask.Created() && picture.Created()) {
        // Aligned at the top and centred on the mask.
        const int from = (picture.Width() - mask.Width()) / 2;
        // Exactly one of from and -from can be positive. With a mask 360 wide, a picture 400 wide
        // gives from 20: inset is 0 and 360 columns are read starting at picture column 20. A
        // picture 300 wide gives from -30: inset is 30 and 300 columns are drawn from x 8 + 30 =
        // 38, with the mask also read from column 30. Taking the smaller width and height keeps
        // the copy inside both surfaces.
        const int inset = std::max(-from, 0);
        const int width = std::min(mask.Width() - inset, picture.Width());
        const int height = std::min(mask.Height(), picture.Height());
        const CPunto at(kPictureAt.x + inset, kPictureAt.y);
        ctx.DrawMix(CRectangulo(at.x, at.y, at.x + width, at.y + height), mask, CPunto(inset, 0), picture,
                    CPunto(std::max(from, 0), 0));
    }
    ctx.SetColorFG(kWhite);
    ctx.SetFont("helneb9");
    ctx.Text(goal->detail, kDetailBox, 256, 0);
    ctx.SetFont("helncb12");
    ctx.Text(goal->firstTeam, kFirstTeamBox, 256, 0);
    ctx.Text(goal->Score().c_str(), kScoreBox, 256, 0);
    ctx.Text(goal->secondTeam, kSecondTeamBox, 256, 0);
    ctx.SetColorFG(kBlack);
    ctx.Text(goal->firstHeading, kFirstHeadingBox, 256, 0);
    ctx.Text(goal->secondHeading, kSecondHeadingBox, 256, 0);
    ctx.Text(goal->Footer().c_str(), kFooterBox, 256, 0);
}

int CGoalMonitor::OnPlay(CPxlWindow&)
{
    if (goal)
        gallery->Play(*goal);
    return 1;
}

// The screen rebuilds its layout during this call, with this monitor's own button still handling
// the click. That works because PlaceMonitor leaves a monitor alone when its rectangle is
// unchanged. After the call goal may be null or another goal, so nothing here uses it again.
int CGoalMonitor::OnDelete(CPxlWindow&)
{
    if (goal)
        gallery->Delete(*this);
    return 1;
}

int CGoalMonitor::OnLocate(CPxlWindow&)
{
    if (goal)
        gallery->Locate(*goal);
    return 1;
}

// ---- the list rows ----------------------------------------------------------------------

void CGoalListRow::PaintWindow(CPxlDrawContext& ctx)
{
    // The row paints its own bar in place of the base button painting, lit while the pointer is
    // over it or it is pressed. A row past the end of the list still gets its bar, without any
    // text.
    PaintListBar(ctx, *this, State(kOver) || Pressed());
    if (!goal)
        return;
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kBlack);
    ctx.Text(goal->firstHeading, CRectangulo(2, 2, 236, 15), 256, 0);
    ctx.Text(goal->secondHeading, CRectangulo(244, 2, 474, 15), 256, 0);
}

// ---- the screen -------------------------------------------------------------------------

const PXLW_MSGENTRY CReplayGalleryScreen::pxlwMsgEntry[] = {
    {kNcClick, kListId, kListId, PxlwOn(&CReplayGalleryScreen::OnList)},
    {kNcClick, kPhotosId, kPhotosId, PxlwOn(&CReplayGalleryScreen::OnPhotos)},
    {kNcClick, kRowId, kRowId + kRows, PxlwOn(&CReplayGalleryScreen::OnRow)},
    {kNcScrollBack, kScrollId, kScrollId, PxlwOn(&CReplayGalleryScreen::OnScroll)},
    {kNcScrollForward, kScrollId, kScrollId, PxlwOn(&CReplayGalleryScreen::OnScroll)},
    {kNcPageBack, kScrollId, kScrollId, PxlwOn(&CReplayGalleryScreen::OnScroll)},
    {kNcPageForward, kScrollId, kScrollId, PxlwOn(&CReplayGalleryScreen::OnScroll)},
    {kNcScrollDrag, kScrollId, kScrollId, PxlwOn(&CReplayGalleryScreen::OnScroll)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CReplayGalleryScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap,
                                                      CReplayGalleryScreen::pxlwMsgEntry};

CManagerScreen* CreateReplayGalleryScreen() { return NewOrThrow<CReplayGalleryScreen>(); }

// The screen owns the goals, so they are freed here. Monitors and rows point to the same objects
// and must not delete them.
CReplayGalleryScreen::~CReplayGalleryScreen()
{
    for (int i = 0; i < goals.count; ++i)
        delete goals.items[i];
    goals.RemoveAll();
}

bool CReplayGalleryScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    if (!CreateFrame(main, kScreenId, screenTeam))
        return false;
    SetTitle("VIEW REPLAYS");
    // Without a team the screen still opens, but leaves out the manager plate and both captions.
    if (screenTeam) {
        CManagerPlate::Create(managerPlate, this, screenTeam->id);
        competitionCaption.Create(this, screenTeam->id);
        CDateCaption::Create(dateCaption, this);
    }
    // The pictures must be there before the view buttons take their images and before Layout
    // creates monitors, which use the window picture and its mask.
    LoadPictures();
    const struct {
        CToggleButton& button;
        const char* text;
        CRectangulo rect;
        uint32_t style, id;
    } views[] = {
        {photosButton, "PHOTOS", CRectangulo(269, 547, 372, 581), kViewButtonStyle | kReplayGalleryFirstOfGroup, kPhotosId},
        {listButton, "LIST", CRectangulo(128, 547, 231, 581), kViewButtonStyle, kListId},
    };
    for (const auto& v : views) {
        v.button.Create(this, v.rect, v.text, v.style, v.id, kWhite, kBlack);
        v.button.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
        v.button.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
    }
    // Agrees with the initial value of view, which is kPhotos, so the pressed button and the first
    // Layout match.
    photosButton.SetCheck(true);
    helpPage = "ayuda\\view_replays.html";
    ChangeCursor("Wait");
    ReadGoalFolder(kFolder, goals);
    Layout();
    ChangeCursor("");
    return true;
}

void CReplayGalleryScreen::LoadPictures()
{
    LoadPicture(buttonOn, "Graficos\\botones\\General\\bot02_on.bmp");
    LoadPicture(buttonOff, "Graficos\\botones\\General\\bot02_off.bmp");
    LoadMask(buttonOnMask, "Graficos\\botones\\General\\bot02_on_alpha.bmp");
    LoadMask(buttonOffMask, "Graficos\\botones\\General\\bot02_off_alpha.bmp");
    LoadMask(gridMask, Picture(kGallery, "rejilla_monitor_imagen_alpha.bmp").c_str());
    LoadNamedPictures(kGallery, {{window, "ventana.bmp"}});
    bars.Load(kGallery);
    LoadMask(windowMask, Picture(kGallery, "ventana_alpha.bmp").c_str());
}

void CReplayGalleryScreen::Layout()
{
    if (view == EView::kPhotos)
        LayOutPhotos();
    else
        LayOutList();
    Redisplay();
}

// A monitor already standing at its place stays: a delete lays the screen out
// from inside the monitor's own button.
void CReplayGalleryScreen::PlaceMonitor(int i, const CRectangulo& rect)
{
    CGoalMonitor& m = monitors[i];
    // Switching to the list moves monitor 0 from top 85 to 389, so the rectangles differ and it is
    // created again; a delete in either view finds the rectangles equal and returns here.
    if (m.Created() && m.rect == rect)
        return;
    m.Create(this, rect);
}

void CReplayGalleryScreen::PlaceScrollBar(int page, const CRectangulo& rect)
{
    // The old bar goes first in every case, because the number of goals or the page size may have
    // changed. When all goals fit on one page no bar is made, and FirstShown then answers 0. With
    // three monitors, three goals need no bar and four do.
    scrollBar.Close();
    if (goals.count <= page)
        return;
    scrollBar.Create(this, rect, kScrollId);
    scrollBar.SetRangeStep(goals.count, page, 1, page);
    scrollBar.SetPos(0);
}

void CReplayGalleryScreen::LayOutPhotos()
{
    LoadPicture(background, Picture(kGallery, "fondo_fotos.jpg").c_str());
    for (CGoalListRow& row : rows)
        row.Close();
    selected = nullptr;
    for (int i = 0; i < kMonitors; ++i)
        PlaceMonitor(i, MonitorRect(kMonitorTop + kMonitorStep * i));
    PlaceScrollBar(kMonitors, kPhotoScroll);
    Invalidate(false);
}

void CReplayGalleryScreen::LayOutList()
{
    LoadPicture(background, Picture(kGallery, "fondo_lista.jpg").c_str());
    SetFont("helneb9");
    // The heading is written into the background picture itself, so it has to follow the loading
    // of that picture on each layout.
    background.Text(PxlGetFontInfo("helneb9"), "SELECT A GOAL", CRectangulo(165, 45, 165 + 198, 45 + 13), kWhite, 256, 0, 0, 0, 0,
                    0);
    PlaceMonitor(0, MonitorRect(kListMonitorTop));
    for (int i = 1; i < kMonitors; ++i)
        monitors[i].Close();
    for (int i = 0; i < kRows; ++i) {
        CGoalListRow& row = rows[i];
        const int top = kRowTop + kReplayGalleryRowStep * i;
        // Every row gets the same id, so OnRow tells rows apart by the control it is handed and
        // not by number. The first row alone carries the group style.
        row.Create(this, CRectangulo(kRowLeft, top, kRowLeft + kRowWidth, top + kReplayGalleryRowHeight), "",
                   kReplayGalleryScreenRowStyle | (i == 0 ? kReplayGalleryFirstOfGroup : 0), kRowId, CColor(kNoColour), CColor(kNoColour));
        bars.Dress(row, i == 0, i == kRows - 1);
    }
    PlaceScrollBar(kRows, kListScroll);
    // The rows have just been created anew, so the old selection is dropped without unchecking
    // anything.
    selected = nullptr;
    Invalidate(false);
}

int CReplayGalleryScreen::FirstShown() const { return scrollBar.Created() ? static_cast<int>(scrollBar.Pos()) : 0; }

void CReplayGalleryScreen::Redisplay()
{
    const int first = FirstShown();
    // Positions past the end give null, which empties a monitor or disables a row. With five goals
    // and scroll position 3, the monitors get goals 3 and 4 and the third one stays empty.
    const auto goalAt = [&](int i) { return first + i < goals.count ? goals.items[first + i] : nullptr; };
    if (view == EView::kPhotos) {
        for (int i = 0; i < kMonitors; ++i)
            monitors[i].Show(goalAt(i));
        return;
    }
    // The rows now show other goals: a selection would point at another one.
    ClearSelection();
    for (int i = 0; i < kRows; ++i) {
        CGoalListRow& row = rows[i];
        row.goal = goalAt(i);
        row.EnableIfNecessary(row.goal != nullptr);
        row.Invalidate(false);
    }
    // The monitor showed the selected goal, and that selection has just been cleared, so it stays
    // empty until a row is clicked.
    monitors[0].Show(nullptr);
}

void CReplayGalleryScreen::ClearSelection()
{
    if (selected)
        selected->SetCheck(false);
    selected = nullptr;
}

void CReplayGalleryScreen::Play(const CGoalReplay& goal)
{
    // The path is copied into the screen's own buffer, cut to its size if longer, so it does not
    // depend on the goal object once the screen has ended.
    std::snprintf(chosenReplay, sizeof chosenReplay, "%s", goal.path);
    EndModal(kPlayed);
}

// Needs a monitor that holds a goal, as the pointer is used at once; OnDelete checks this. The
// file is deleted before the list is touched, so a refused question or a failed deletion leaves
// goals, monitors and rows as they were. A success builds the view again, scrolled to the top.
bool CReplayGalleryScreen::Delete(CGoalMonitor& monitor)
{
    CGoalReplay* goal = monitor.goal;
    if (ShowMessage("Deleting...", DeleteQuestion(*goal).c_str(), kYesOrNo, 0, 0) != kMessageYes)
        return false;
    ChangeCursor("Wait");
    if (!plat::DeleteFile(goal->path)) {
        // The file is still there: so is its goal.
        ChangeCursor("");
        ShowMessage("Deleting...", (std::string("The file could not be deleted:\n") + goal->path).c_str(), kOk, 0, 0);
        return false;
    }
    // Closes the gap while keeping the order: removing the third of five goals moves the fourth
    // and fifth down one place and leaves a size of 4.
    int kept = 0;
    for (int i = 0; i < goals.count; ++i)
        if (goals.items[i] != goal)
            goals.items[kept++] = goals.items[i];
    goals.SetSize(kept);
    // The monitor lets go of the goal before it is freed. The row pointers of the list view are
    // replaced by the Redisplay inside Layout.
    monitor.Show(nullptr);
    delete goal;
    Layout();
    ChangeCursor("");
    return true;
}

void CReplayGalleryScreen::Locate(const CGoalReplay& goal)
{
    ShowMessage("Copying...", LocateNote(goal).c_str(), kMessageYes, 0, 0);
}

int CReplayGalleryScreen::OnList(CPxlWindow&)
{
    // A click on the view already shown changes nothing, which keeps its scroll position and
    // selection; Layout would reset both.
    if (view == EView::kList)
        return 1;
    view = EView::kList;
    Layout();
    return 1;
}

int CReplayGalleryScreen::OnPhotos(CPxlWindow&)
{
    if (view == EView::kPhotos)
        return 1;
    view = EView::kPhotos;
    Layout();
    return 1;
}

int CReplayGalleryScreen::OnRow(CPxlWindow& control)
{
    auto* row = dynamic_cast<CGoalListRow*>(&control);
    if (!row || view != EView::kList)
        return 1;
    // A second click on the selected row takes the selection back and empties the monitor.
    if (row == selected) {
        selected = nullptr;
        monitors[0].Show(nullptr);
        return 1;
    }
    selected = row;
    monitors[0].Show(row->goal);
    return 1;
}

int CReplayGalleryScreen::OnScroll(CPxlWindow&)
{
    Redisplay();
    return 1;
}
