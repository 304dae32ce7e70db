/*
 * Shows the squad of one club at a time in a scrolling list of 21 rows and opens a player's card
 * when a row is clicked. Setup builds the widgets and rows first, because ShowTeam then fills the
 * list, the scroll bar, the club's name and its badge. gOffersScreenTeam links one visit to the
 * next: ShowTeam stores the id, Setup reads it back, and OnLeave clears it. A clicked row instead
 * leaves the id alone, fills gPlayerInfoHandOver and ends the screen with the card's screen id.
 */
#include "manager/screens/transfers/offers/OffersScreen.h"

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/team/ScrollEntries.h"
#include "manager/screens/transfers/team_search/TeamSearchDialog.h"
#include "pxlkit/core/NewOrThrow.h"

uint32_t gOffersScreenTeam = 0;

namespace {

constexpr uint32_t kOffersScreenOneOk = 4097;
constexpr uint32_t kOffersRowStyle = 0x200000;
constexpr int kTextInset = 6;
// The point the club's badge is centred on.
const CPunto kOffersBadgeCentre(46, 114);

#define GENERAL "Graficos\\botones\\General\\"
#define FICHAR_OF "Graficos\\FicharOf\\"

// The row's value is read as a player pointer. A value of 0 comes out as null, which OnPlayerRow
// tests before using it.
CPlayer* OffersRowPlayer(const CPxlWindow& row) { return reinterpret_cast<CPlayer*>(row.Value()); }

} // namespace

// The two OnLeave entries take every navigation button, whose id then becomes the screen's result.
// The all-zero entry ends the table and must stay last.
const PXLW_MSGENTRY COffersScreen::pxlwMsgEntry[] = {
    {kNcClick, kFirstRowId, kFirstRowId + kRows, PxlwOn(&COffersScreen::OnPlayerRow)},
    // SEARCH TEAM before the navigation range that also holds its id.
    {kNcClick, kSearchTeamId, kSearchTeamId, PxlwOn(&COffersScreen::OnSearchTeam)},
    {kNcClick, kRatingId, kRatingId, PxlwOn(&COffersScreen::OnRatingView)},
    {kNcClick, kParamId, kParamId, PxlwOn(&COffersScreen::OnParamView)},
    {kNcClick, 920, 1000, PxlwOn(&COffersScreen::OnLeave)},
    {kNcClick, 900, 900, PxlwOn(&COffersScreen::OnLeave)},
    PXLW_SCROLL_ENTRIES(kScrollId, &CPlayerListScreen::OnListScroll),
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP COffersScreen::pxlwMsgMap = {&CPlayerListScreen::pxlwMsgMap, COffersScreen::pxlwMsgEntry};

CManagerScreen* CreateOffersScreen() { return NewOrThrow<COffersScreen>(); }

// Returns false before any widget is made when there is no club or the frame fails. The player
// list has to exist before CreateRows, which adds its buttons to list 0, and ShowTeam comes last
// because it writes to the rows, the name and the badge.
bool COffersScreen::Setup(CManagerMainWindow* main, CTeam* club, uint32_t)
{
    if (!club || !CreateFrame(main, kScreenId, club))
        return false;
    SetFont("Quillon10");
    SetTitle("OFFERS");
    helpPage = "ayuda\\ofertas.htm";
    CManagerPlate::Create(managerPlate, this, club->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, club->id);
    AddTabStrip(210, 135);
    AddPlayerList(72, 146, 0, 3, 1);
    AttachTabStrip(0, 0);
    CreateButtons();
    CreateRows();
    legend.Create(this, 73, 546);
    clubName.Create(this, CRectangulo(75, 100, 75 + 220, 100 + 20), "", 0x800, 0, kWhite, CColor(kNoColour));
    clubName.SetFont("helneb15");
    clubBadge.Create(this, CRectangulo(), "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    // With 0 remembered the list stays empty and its rows disabled until SEARCH TEAM picks a club.
    if (gOffersScreenTeam != 0)
        ShowTeam(gOffersScreenTeam);
    return true;
}

void COffersScreen::CreateButtons()
{
    LoadPicture(searchOff, GENERAL "bot03_off.bmp");
    LoadMask(searchOffMask, GENERAL "bot03_off_alpha.bmp");
    LoadPicture(searchOn, GENERAL "bot03_on.bmp");
    LoadMask(searchOnMask, GENERAL "bot03_on_alpha.bmp");
    LoadGeneralButtonFaces(viewOn, viewOff, viewOnMask, viewOffMask);

    // The button takes its size from the picture. If the picture did not load, 95 by 34 keeps an
    // area that can still be clicked.
    const int w = searchOff.Created() ? searchOff.Width() : 95;
    const int h = searchOff.Created() ? searchOff.Height() : 34;
    searchButton.Create(this, CRectangulo(496, 140, 496 + w, 140 + h), "SEARCH TEAM", 0x800, kSearchTeamId, kWhite,
                        kBlack);
    searchButton.SetImage(searchOff, searchOffMask, 0, 0, 50, 0);
    searchButton.SetImage(searchOn, searchOnMask, 2, 0, 50, 0);
    searchButton.SetFont("helncb12");
    searchButton.SetMargin(kTextInset);

    paramButton.Create(this, CRectangulo(488, 481, 488 + 95, 481 + 34), "PARAM.", 0x30800, kParamId, kWhite, kBlack);
    ratingButton.Create(this, CRectangulo(488, 515, 488 + 95, 515 + 34), "RATING", 0x20800, kRatingId, kWhite,
                        kBlack);
    // Both view buttons share one set of faces. The one checked afterwards follows optListDisplay,
    // 1 for PARAM. and anything else for RATING, so the buttons agree with what the rows draw.
    for (CHotspotWindow* b : {&paramButton, &ratingButton}) {
        b->SetImage(viewOn, viewOnMask, 2, 0, 50, 0);
        b->SetImage(viewOff, viewOffMask, 0, 0, 50, 0);
        HearOverPlate(*b, viewOffMask);
        b->SetFont("helncb12");
    }
    (optListDisplay == 1 ? paramButton : ratingButton).SetCheck(true);
}

void COffersScreen::CreateRows()
{
    faces[CRowFaces::kUp].Load(FICHAR_OF "linea_up_a_Off.bmp", FICHAR_OF "linea_up_a_On.bmp",
                               FICHAR_OF "linea_up_a_Alpha.bmp", nullptr);
    faces[CRowFaces::kCenter].Load(FICHAR_OF "linea_center_a_Off.bmp", FICHAR_OF "linea_center_a_On.bmp", nullptr,
                                   nullptr);
    faces[CRowFaces::kDown].Load(FICHAR_OF "linea_down_a_Off.bmp", FICHAR_OF "linea_down_a_On.bmp",
                                 FICHAR_OF "linea_down_a_Alpha.bmp", nullptr);
    // One picture, the top row's lit face, sets the size for every row, with 380 by 17 as the
    // fallback.
    const CPxlSurface& size = faces[CRowFaces::kUp].on;
    const int w = size.Created() ? size.Width() : 380;
    const int h = size.Created() ? size.Height() : 17;
    for (int i = 0; i < kRows; ++i) {
        CPlayerRowButton& row = rows[i];
        // Rows lie 18 pixels apart: row 0 starts at 168 and row 20 at 168 + 360 = 528. At 17
        // pixels high the last row ends at 545, just above the legend at 546.
        const int y = 168 + 18 * i;
        row.Create(this, CRectangulo(73, y, 73 + w, y + h), "", kOffersRowStyle, kFirstRowId + static_cast<uint32_t>(i),
                   CColor(kNoColour), CColor(kNoColour));
        row.dimWhenDisabled = 1;
        faces[CRowFaces::Of(static_cast<uint32_t>(i), kRows)].ApplyDimmed(row);
        AddRowButton(&row, 0);
        // Rows start disabled, so none reacts to a click before a squad is listed.
        row.Enable(false, false);
    }
}

// An id that gTeamTable does not hold leaves the remembered club as it was; gOffersScreenTeam
// changes only once a club has been found.
void COffersScreen::ShowTeam(uint32_t teamId)
{
    CTeam* club = gTeamTable.FindById(teamId);
    if (!club) {
        if (scrollBar.Created())
            scrollBar.Close();
        return;
    }
    // The old squad is dropped first, else the two clubs' players would mix in one list. Empty
    // squad slots are skipped below.
    ClearList(0);
    for (int i = 0; i < club->squad.count; ++i)
        if (CPlayer* p = club->squad.items[i])
            AddPlayer(p, 0);
    // A squad of 21 or more gets the scroll bar and one of 20 does not. The bar is made once and
    // reused when one long squad follows another.
    if (club->squad.count >= kRows) {
        if (!scrollBar.Created())
            scrollBar.Create(this, CRectangulo(456, 164, 470, 550), kScrollId);
        // The range comes from the list's own row count, not squad.count, since null slots were
        // never added to the list.
        scrollBar.SetRangeStep(GetRowCount(0), kRows, 1, kRows);
        ScrollList(0, 0, true);
        // A bar kept from the previous club may stand anywhere, so it goes back to the top along
        // with the list.
        scrollBar.SetPos(0);
    } else {
        if (scrollBar.Created())
            scrollBar.Close();
        if (lists.count > 0)
            ScrollList(0, 0, false);
        RefreshList(0);
    }
    clubName.SetText(club->name ? club->name : "", true);
    if (CPxlSurface* badge = club->GetNanoBadge(); badge && badge->Created()) {
        // Badges differ in size, so the window, created with an empty rectangle, is fitted here
        // around a fixed centre. A badge of 30 by 40 gives x = 46 - 15 = 31 and y = 114 - 20 = 94.
        const int x = kOffersBadgeCentre.x - badge->Width() / 2, y = kOffersBadgeCentre.y - badge->Height() / 2;
        clubBadge.Move(CRectangulo(x, y, x + badge->Width(), y + badge->Height()), 1);
        clubBadge.SetImage(*badge, 0, 0, 50, 0);
    }
    gOffersScreenTeam = teamId;
}

int COffersScreen::OnSearchTeam(CPxlWindow&)
{
    // The manager's own club goes in the disabled list, so that the search does not offer it.
    CLista<uint32_t> disabled;
    if (team)
        disabled.Add(team->id);
    const uint32_t chosen = RunTeamSearch(this, &disabled);
    // 0 means that no club was chosen, and the club already on show needs no reload.
    if (chosen != 0 && chosen != gOffersScreenTeam)
        ShowTeam(chosen);
    return 1;
}

// The rows are only repainted: the list, its order and the scroll position stay, as just the
// attributes drawn depend on the mode.
void COffersScreen::SetAttributeDisplay(uint8_t mode)
{
    optListDisplay = mode;
    for (CPlayerRowButton& row : rows)
        row.Invalidate(false);
}

int COffersScreen::OnRatingView(CPxlWindow&)
{
    SetAttributeDisplay(0);
    return 1;
}

int COffersScreen::OnParamView(CPxlWindow&)
{
    SetAttributeDisplay(1);
    return 1;
}

int COffersScreen::OnLeave(CPxlWindow& button)
{
    // Forgetting the club here makes the next visit start with an empty list.
    gOffersScreenTeam = 0;
    EndModal(button.CtlId());
    return 1;
}

int COffersScreen::OnPlayerRow(CPxlWindow& row)
{
    CPlayer* p = OffersRowPlayer(row);
    if (!p)
        return 1;
    // The list can be older than the player's contract, so the club is checked at the click. A
    // player who now belongs to the manager's club gets a message and the screen stays open.
    if (team && p->contract.teamId == team->id) {
        ShowMessage(kGameTitle, "This player is now in your squad.", kOffersScreenOneOk, 0, 0);
        return 1;
    }
    // The hand-over is filled before the modal loop ends, because the card takes its player and
    // flags from it. The card's contract page reads flags[1] when it opens and, with flags[2],
    // when an offer is submitted.
    gPlayerInfoHandOver.player = p;
    gPlayerInfoHandOver.flags[0] = 0; // no offers page
    gPlayerInfoHandOver.flags[1] = 0; // contract not known
    gPlayerInfoHandOver.flags[2] = 0; // not for the linked club
    EndModal(kPlayerInfoScreen);
    return 1;
}

#undef GENERAL
#undef FICHAR_OF
