/*
 * Runs the ground screen: its frame, its button bar and the one sub-window open beside the stadium
 * view. Setup builds the frame and the bar, opens the summary window and then draws the view, and
 * it has to succeed before the handlers have a club to work on. The message map receives clicks
 * from the bar and from the sub-windows' controls. Bar handlers replace subWindow through
 * OpenSubWindow, while the others cast subWindow to the class they expect and do nothing when a
 * different window is open.
 */
#include "manager/screens/club/ground/GroundScreen.h"

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/StadiumWorks.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ground/GroundStyle.h"
#include "manager/screens/club/ground/GroundWindows.h"
#include "manager/screens/club/ground/ImproveWindow.h"
#include "manager/screens/club/ground/MatchDayWindow.h"
#include "manager/screens/club/ground/SponsorshipWindow.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/gui/Dialog.h"

namespace {


// The button bar under the view, in the order of the screen's buttons.
struct GroundButtonPlace {
    const char* text;
    uint32_t id;
    int x, y;
    uint32_t style;
};
// Setup walks this table and the buttons array with one index, so a row's place must match the
// kImprove to kMatchDay enum. The ids do not follow that order: BRIEF is row 4 with id 106, MATCH
// DAY row 5 with id 105.
constexpr GroundButtonPlace kButtonPlaces[CGroundScreen::kButtons] = {
    {"IMPROVE", CGroundScreen::kImproveId, 417, 446, 0x30800},
    {"WORK", CGroundScreen::kWorkId, 520, 446, 0x20800},
    {"GRAPH", CGroundScreen::kGraphId, 470, 486, 0x20800},
    {"SPONSORSHIP", CGroundScreen::kSponsorshipId, 366, 486, 0x20800},
    {"BRIEF", CGroundScreen::kBriefId, 417, 526, 0x20800},
    {"MATCH DAY", CGroundScreen::kMatchDayId, 316, 446, 0x20800},
};

// The summary has two backgrounds, and OpenBrief picks between them by optStadiumWorks.
constexpr const char* kSummaryBackground = "Graficos\\estadio\\ingles\\estadio_resumen_fondo.jpg";
constexpr const char* kPlainSummaryBackground = "Graficos\\estadio\\ingles\\estadio_resumen_fondo2.jpg";
constexpr const char* kWorksBackground = "Graficos\\estadio\\ingles\\obras_fondo.jpg";
constexpr const char* kGraphBackground = "Graficos\\estadio\\ingles\\grafica_aforo_fondo.jpg";
constexpr const char* kMatchDayBackground = "Graficos\\estadio\\ingles\\dia_partido_fondo.jpg";
constexpr const char* kSponsorshipBackground = "Graficos\\estadio\\ingles\\vallas_fondo.jpg";
// The remodelling window's backgrounds: the stands page with and without
// stadium works, the parking page, and the equipment and services pages.
constexpr const char* kImproveStandsBackground = "Graficos\\estadio\\ingles\\remodelar_fondo.jpg";
constexpr const char* kImprovePlainBackground = "Graficos\\estadio\\ingles\\remodelar_fondo2.jpg";
constexpr const char* kImproveParkingBackground = "Graficos\\estadio\\ingles\\remodelar_fondo3.jpg";
constexpr const char* kImproveItemsBackground = "Graficos\\estadio\\ingles\\remodelar_fondo7.jpg";

} // namespace

// Sub-window controls are handled here by id alone, so the click ranges must stay disjoint and a
// new control needs an id that falls in the right one. The five scroll notifications share a
// handler because it reads the bar's position and not the kind of movement. The all-zero entry
// ends the table.
const PXLW_MSGENTRY CGroundScreen::pxlwMsgEntry[] = {
    {kNcClick, kImproveId, kImproveId, PxlwOn(&CGroundScreen::OnImproveButton)},
    {kNcClick, kWorkId, kWorkId, PxlwOn(&CGroundScreen::OnWorkButton)},
    {kNcClick, kGraphId, kGraphId, PxlwOn(&CGroundScreen::OnGraphButton)},
    {kNcClick, kSponsorshipId, kSponsorshipId, PxlwOn(&CGroundScreen::OnSponsorshipButton)},
    {kNcClick, kMatchDayId, kMatchDayId, PxlwOn(&CGroundScreen::OnMatchDayButton)},
    {kNcClick, kBriefId, kBriefId, PxlwOn(&CGroundScreen::OnBriefButton)},
    {kNcClick, kRoofId, kRoofId, PxlwOn(&CGroundScreen::OnShowRoof)},
    {kNcClick, 201, 201, PxlwOn(&CGroundScreen::OnTicketPriceDown)},
    {kNcClick, 202, 202, PxlwOn(&CGroundScreen::OnTicketPriceUp)},
    {kNcClick, 203, 203, PxlwOn(&CGroundScreen::OnSeasonPriceDown)},
    {kNcClick, 204, 204, PxlwOn(&CGroundScreen::OnSeasonPriceUp)},
    {kNcClick, 205, 209, PxlwOn(&CGroundScreen::OnTicketSeatClass)},
    {kNcClick, 712, 718, PxlwOn(&CGroundScreen::OnBoardOfferRow)},
    {kNcClick, 650, 650, PxlwOn(&CGroundScreen::OnAcceptBoardOffer)},
    {kNcClick, 651, 655, PxlwOn(&CGroundScreen::OnBoardSide)},
    {kNcScrollBack, 1550, 1550, PxlwOn(&CGroundScreen::OnBoardOffersScroll)},
    {kNcScrollForward, 1550, 1550, PxlwOn(&CGroundScreen::OnBoardOffersScroll)},
    {kNcPageBack, 1550, 1550, PxlwOn(&CGroundScreen::OnBoardOffersScroll)},
    {kNcPageForward, 1550, 1550, PxlwOn(&CGroundScreen::OnBoardOffersScroll)},
    {kNcScrollDrag, 1550, 1550, PxlwOn(&CGroundScreen::OnBoardOffersScroll)},
    {kNcClick, 50, 54, PxlwOn(&CGroundScreen::OnImprovePage)},
    {kNcClick, 111, 115, PxlwOn(&CGroundScreen::OnEnlargeOption)},
    {kNcClick, 141, 157, PxlwOn(&CGroundScreen::OnParkingFloor)},
    {kNcClick, 161, 167, PxlwOn(&CGroundScreen::OnEquipmentItem)},
    {kNcClick, 191, 195, PxlwOn(&CGroundScreen::OnServiceItem)},
    {kNcClick, 311, 320, PxlwOn(&CGroundScreen::OnTierOrSide)},
    {kNcClick, 352, 356, PxlwOn(&CGroundScreen::OnSeatClass)},
    {kNcClick, 451, 475, PxlwOn(&CGroundScreen::OnEquipmentOption)},
    {kNcClick, 511, 527, PxlwOn(&CGroundScreen::OnServiceOption)},
    {kNcClick, 611, 632, PxlwOn(&CGroundScreen::OnCateringSlot)},
    {kNcClick, 633, 636, PxlwOn(&CGroundScreen::OnCateringOutletType)},
    {kNcClick, 637, 637, PxlwOn(&CGroundScreen::OnCateringAccept)},
    {0, 0, 0, nullptr},
};
// The link to the CManagerScreen map lets a notification without an entry above be looked up
// there.
const PXLW_MSGMAP CGroundScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CGroundScreen::pxlwMsgEntry};

// The new screen has null club and works pointers until Setup succeeds.
CManagerScreen* CreateGroundScreen() { return NewOrThrow<CGroundScreen>(); }

// The sub-window is a heap object owned through a plain pointer, so it has to be released here,
// while the screen it was created on still exists.
CGroundScreen::~CGroundScreen() { CloseSubDialog(); }

// Returns false before anything is created when the club is null or has no ground record. Later
// code relies on this and uses works without testing it.
bool CGroundScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    // Only a club with a ground record (a human-managed one) has this screen.
    if (!screenTeam || !screenTeam->stadiumWorks)
        return false;
    const int made = CreateFrame(main, kScreenId, screenTeam);
    if (!made)
        return false;
    helpPage = "ayuda\\estadio.htm";
    // Both pointers are set before the plates, the panel and OpenBrief below, which pass the club
    // on.
    club = screenTeam;
    works = screenTeam->stadiumWorks;
    LoadPicture(buttonOn, "Graficos\\botones\\General\\BOT02_ON.BMP");
    LoadPicture(buttonOff, "Graficos\\botones\\General\\BOT02_OFF.BMP");
    LoadMask(buttonOnMask, "Graficos\\botones\\General\\BOT02_ON_ALPHA.BMP");
    LoadMask(buttonOffMask, "Graficos\\botones\\General\\BOT02_OFF_ALPHA.BMP");
    SetTitle("GROUND");
    subWindow = nullptr;
    CManagerPlate::Create(managerPlate, this, club->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, club->id);

    infoPanel.Create(this, CRectangulo(308, 70, 308 + 314, 70 + 94), "", 0x800, 0, CColor(255, 255, 255),
                     CColor(kNoColour));
    // The panel has no club member. It gets the pointer through its user word and casts it back in
    // PaintWindow, so the club must outlive the panel.
    infoPanel.SetValue(reinterpret_cast<uintptr_t>(club));

    // The button size follows the loaded picture. Without one, 95 x 34 keeps the buttons usable.
    const int w = buttonOn.Created() ? buttonOn.Width() : 95, h = buttonOn.Created() ? buttonOn.Height() : 34;
    for (int i = 0; i < kButtons; ++i) {
        const GroundButtonPlace& place = kButtonPlaces[i];
        CToggleButton& b = buttons[i];
        b.Create(this, CRectangulo(place.x, place.y, place.x + w, place.y + h), place.text, place.style, place.id,
                 CColor(200, 220, 240), CColor(0, 0, 0));
        // The hot box leaves out a 4 pixel border: at 95 x 34 it lies within (4, 4) to (91, 30).
        b.SetHotBox(b.CliRect() & CRectangulo(4, 4, w - 4, h - 4));
        b.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
        b.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
        b.SetImage(buttonOn, buttonOnMask, 3, 0, 50, 0);
        b.SetMargin(0);
    }
    // Ticket prices are set in the turn before one of the club's matches.
    if (!gCurrentMatch && buttons[kMatchDay].Enabled())
        buttons[kMatchDay].Enable(false, true);

    // Checking the button only sets the bar's state, so the matching window is opened explicitly.
    buttons[kBrief].SetCheck(true);
    OpenBrief();
    // The order matters: PrepareGroundView copies the untouched background, and DrawGroundView
    // then paints over that same area.
    roofShown = true;
    PrepareGroundView();
    DrawGroundView();
    return made != 0;
}

// ---- the sub-windows -----------------------------------------------------------------------

void CGroundScreen::CloseSubDialog()
{
    // Closes the window before deleting it, and clears the pointer so that a second call, such as
    // the destructor's, does nothing.
    if (subWindow) {
        if (subWindow->Created())
            subWindow->Close();
        delete subWindow;
    }
    subWindow = nullptr;
}

// Opens a window of the given class in place of the current one. The returned pointer is for
// further set-up only, since subWindow keeps the ownership.
template <class Window>
Window* CGroundScreen::OpenSubWindow(const char* background)
{
    // The old window goes even if it is of the same class, so reopening a window starts it afresh.
    // The callers are run by Setup and the screen's own bar. A control inside a sub-window must
    // not call this from its click, as its own window would be deleted under it.
    CloseSubDialog();
    Window* made = NewOrThrow<Window>();
    // Stored before Create runs, so the window already belongs to the screen while its controls
    // are being built.
    subWindow = made;
    made->Create(this, club);
    // Row 0 is the picture that ground::DrawBackground paints.
    made->SetImage(background, 0, 0, 50, 0);
    return made;
}

// Gives null both when no window is open and when the open one is of another class, so one test in
// a handler covers both cases.
template <class Window>
Window* CGroundScreen::SubWindowAs() const
{
    return dynamic_cast<Window*>(subWindow);
}

void CGroundScreen::OpenImprove()
{
    // Only the stands page depends on optStadiumWorks. Rows 1 and 3 hold the parking and item
    // backgrounds in either case.
    auto* made = OpenSubWindow<CGroundImproveWindow>(optStadiumWorks ? kImproveStandsBackground
                                                                     : kImprovePlainBackground);
    made->SetImage(kImproveParkingBackground, 1, 0, 50, 0);
    made->SetImage(kImproveItemsBackground, 3, 0, 50, 0);
}

void CGroundScreen::OpenWorks() { OpenSubWindow<CGroundWorksWindow>(kWorksBackground); }

void CGroundScreen::OpenGraph() { OpenSubWindow<CGroundGraphWindow>(kGraphBackground); }

void CGroundScreen::OpenSponsorship() { OpenSubWindow<CSponsorshipWindow>(kSponsorshipBackground); }

void CGroundScreen::OpenMatchDay() { OpenSubWindow<CGroundMatchDayWindow>(kMatchDayBackground); }

void CGroundScreen::OpenBrief()
{
    OpenSubWindow<CStadiumSummaryWindow>(optStadiumWorks ? kSummaryBackground : kPlainSummaryBackground);
}

// ---- handlers ------------------------------------------------------------------------------

int CGroundScreen::OnImproveButton(CPxlWindow&)
{
    OpenImprove();
    return 1;
}

int CGroundScreen::OnWorkButton(CPxlWindow&)
{
    OpenWorks();
    return 1;
}

int CGroundScreen::OnGraphButton(CPxlWindow&)
{
    OpenGraph();
    return 1;
}

int CGroundScreen::OnSponsorshipButton(CPxlWindow&)
{
    OpenSponsorship();
    return 1;
}

int CGroundScreen::OnMatchDayButton(CPxlWindow&)
{
    OpenMatchDay();
    return 1;
}

int CGroundScreen::OnBriefButton(CPxlWindow&)
{
    OpenBrief();
    return 1;
}

int CGroundScreen::OnShowRoof(CPxlWindow&)
{
    // Read first, because DrawGroundView calls Create on the switch again and sets its check from
    // roofShown.
    roofShown = roofToggle.Checked();
    DrawGroundView();
    return 1;
}

int CGroundScreen::OnTicketPriceDown(CPxlWindow&)
{
    // The step is cast to a signed type before the minus, so a downward move stays a negative
    // number even if the constant is unsigned.
    if (auto* w = SubWindowAs<CGroundMatchDayWindow>())
        w->MoveTicketPrice(-static_cast<int32_t>(CGroundMatchDayWindow::kTicketStep));
    return 1;
}

int CGroundScreen::OnTicketPriceUp(CPxlWindow&)
{
    if (auto* w = SubWindowAs<CGroundMatchDayWindow>())
        w->MoveTicketPrice(static_cast<int32_t>(CGroundMatchDayWindow::kTicketStep));
    return 1;
}

int CGroundScreen::OnSeasonPriceDown(CPxlWindow&)
{
    if (auto* w = SubWindowAs<CGroundMatchDayWindow>())
        w->MoveSeasonPrice(-static_cast<int32_t>(CGroundMatchDayWindow::kSeasonStep));
    return 1;
}

int CGroundScreen::OnSeasonPriceUp(CPxlWindow&)
{
    if (auto* w = SubWindowAs<CGroundMatchDayWindow>())
        w->MoveSeasonPrice(static_cast<int32_t>(CGroundMatchDayWindow::kSeasonStep));
    return 1;
}

int CGroundScreen::OnTicketSeatClass(CPxlWindow& sender)
{
    // The map sends ids 205 to 209 here, and the subtraction turns them into a class index. With a
    // first id of 205, a click on 207 selects class 2.
    if (auto* w = SubWindowAs<CGroundMatchDayWindow>())
        w->SelectClass(sender.CtlId() - CGroundMatchDayWindow::kFirstClassId);
    return 1;
}

int CGroundScreen::OnBoardOfferRow(CPxlWindow& sender)
{
    auto* w = SubWindowAs<CSponsorshipWindow>();
    // Two tests are needed: the sponsorship window must be open, and the sender must really be an
    // offer row, since the map checks only its id.
    if (auto* row = dynamic_cast<CBoardOfferRow*>(&sender); w && row)
        w->ToggleRow(*row);
    return 1;
}

int CGroundScreen::OnAcceptBoardOffer(CPxlWindow&)
{
    if (auto* w = SubWindowAs<CSponsorshipWindow>())
        w->AcceptSelected();
    return 1;
}

int CGroundScreen::OnBoardSide(CPxlWindow& sender)
{
    if (auto* w = SubWindowAs<CSponsorshipWindow>())
        w->ShowSide(sender.CtlId() - CSponsorshipWindow::kFirstSideId);
    return 1;
}

int CGroundScreen::OnBoardOffersScroll(CPxlWindow&)
{
    // The bar's position becomes the first offer to show, and sideShown is passed back so that
    // scrolling keeps the side. The bar is tested because the window can be open without one.
    if (auto* w = SubWindowAs<CSponsorshipWindow>(); w && w->scrollBar.Created())
        w->ShowOffers(w->sideShown, static_cast<uint32_t>(w->scrollBar.Pos()));
    return 1;
}

// ---- the remodelling window's controls ------------------------------------------------------

namespace {

// Hands a click to the open remodelling window's member of the same name.
int ToImprove(CPxlWindow* open, CPxlWindow& sender, void (CGroundImproveWindow::*click)(uint32_t))
{
    // The id is passed on unchanged, so the window's members do their own conversion to an index.
    // A window without works ignores the click, which spares those members the test.
    if (auto* w = dynamic_cast<CGroundImproveWindow*>(open); w && w->works)
        (w->*click)(sender.CtlId());
    return 1;
}

} // namespace

// This and the handlers below differ only in the member they name; the shared tests are in
// ToImprove.
int CGroundScreen::OnImprovePage(CPxlWindow& s) { return ToImprove(subWindow, s, &CGroundImproveWindow::ClickPage); }
int CGroundScreen::OnEnlargeOption(CPxlWindow& s)
{
    return ToImprove(subWindow, s, &CGroundImproveWindow::ClickEnlargeOption);
}
int CGroundScreen::OnParkingFloor(CPxlWindow& s)
{
    return ToImprove(subWindow, s, &CGroundImproveWindow::ClickParkingFloor);
}
int CGroundScreen::OnEquipmentItem(CPxlWindow& s)
{
    return ToImprove(subWindow, s, &CGroundImproveWindow::ClickEquipmentItem);
}
int CGroundScreen::OnServiceItem(CPxlWindow& s)
{
    return ToImprove(subWindow, s, &CGroundImproveWindow::ClickServiceItem);
}
int CGroundScreen::OnTierOrSide(CPxlWindow& s)
{
    return ToImprove(subWindow, s, &CGroundImproveWindow::ClickTierOrSide);
}
int CGroundScreen::OnSeatClass(CPxlWindow& s) { return ToImprove(subWindow, s, &CGroundImproveWindow::ClickSeatClass); }
int CGroundScreen::OnEquipmentOption(CPxlWindow& s)
{
    return ToImprove(subWindow, s, &CGroundImproveWindow::ClickEquipmentOption);
}
int CGroundScreen::OnServiceOption(CPxlWindow& s)
{
    return ToImprove(subWindow, s, &CGroundImproveWindow::ClickServiceOption);
}
int CGroundScreen::OnCateringSlot(CPxlWindow& s)
{
    return ToImprove(subWindow, s, &CGroundImproveWindow::ClickCateringSlot);
}
int CGroundScreen::OnCateringOutletType(CPxlWindow& s)
{
    return ToImprove(subWindow, s, &CGroundImproveWindow::ClickOutletType);
}
int CGroundScreen::OnCateringAccept(CPxlWindow&)
{
    // ClickAccept takes no id and so does not fit ToImprove's member pointer. The same two tests
    // are repeated here.
    if (auto* w = SubWindowAs<CGroundImproveWindow>(); w && w->works)
        w->ClickAccept();
    return 1;
}
