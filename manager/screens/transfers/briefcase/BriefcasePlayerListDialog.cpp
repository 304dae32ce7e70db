/*
 * Runs a modal list of one club's squad and ends with the id of the clicked player, or 0. Create
 * builds the controls and then starts the club search itself, so the search can already fill the
 * rows and the scroll bar. A chosen club goes from OnSearchTeam into listedTeam, and
 * ListTeamPlayers refills the list from it. The base list screen does the paging and scrolling,
 * while the value of each row carries the player that OnRowClicked returns.
 */
#include "manager/screens/transfers/briefcase/BriefcasePlayerListDialog.h"

#include "manager/app/frame/SharedPictures.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/team/ScrollEntries.h"
#include "manager/screens/transfers/team_search/TeamSearchDialog.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

constexpr uint32_t kDialogStyle = 0x40a;
constexpr uint8_t kOpenMode = 6;
constexpr uint32_t kBriefcasePlayerListDialogRowStyle = 0x200000;
const CRectangulo kDialogRect(180, 141, 180 + 439, 141 + 318);

#define TIRADORES "graficos\\tiradores\\"

// Plain (state 0) and disabled (state 4) rows show the off face through the
// faded mask, the lit one (state 2) the on face through the mask as loaded.
void ApplyFaces(CRowFaces& faces, CPxlWindow& row)
{
    faces.Apply(row, false);
    // The centre faces are loaded without a mask file, so there is no faded mask to draw through
    // and the disabled state shows the plain off face.
    if (faces.mask.Created())
        row.SetImage(faces.off, faces.fadedMask, 4, 0, 0, 0);
    else
        row.SetImage(faces.off, 4, 0, 0, 0);
}

} // namespace

const PXLW_MSGENTRY CBriefcasePlayerListDialog::pxlwMsgEntry[] = {
    {kNcClick, kCancelId, kCancelId, PxlwOn(&CBriefcasePlayerListDialog::OnCancel)},
    {kNcClick, kSearchTeamId, kSearchTeamId, PxlwOn(&CBriefcasePlayerListDialog::OnSearchTeam)},
    {kNcClick, kFirstRowId, kFirstRowId + 13, PxlwOn(&CBriefcasePlayerListDialog::OnRowClicked)},
    PXLW_SCROLL_ENTRIES(kScrollId, &CPlayerListScreen::OnListScroll),
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CBriefcasePlayerListDialog::pxlwMsgMap = {&CPlayerListScreen::pxlwMsgMap,
                                                            CBriefcasePlayerListDialog::pxlwMsgEntry};

// The caller may start the modal run only after true. The row buttons, list and scroll bar must be
// made before the search at the end, because choosing a club fills them at once.
bool CBriefcasePlayerListDialog::Create(CPxlWindow* parent, CTextButtonFaces& buttonFaces, CTeam* club)
{
    if (!CPxlDialog::Create(parent, kDialogRect, "", kDialogStyle, 0, kWhite, CColor(kNoColour)))
        return false;
    SetOpenMode(kOpenMode);
    listedTeam = nullptr;
    // Set before the search runs, since OnSearchTeam excludes this club by its id.
    team = club;
    LoadPicture(background, "Graficos\\Cartera\\listado_cartera_fondo.jpg");
    buttonFaces.Make(cancelButton, this, CPunto(6, 275), "CANCEL", kCancelId);
    // Escape is bound to the id of the CANCEL button, so both lead to OnCancel.
    AddAccelerator(kPxlKeyEscape, kCancelId);
    LoadPicture(searchOff, "Graficos\\botones\\General\\bot04_off.bmp");
    LoadPicture(searchOn, "Graficos\\botones\\General\\bot04_on.bmp");
    searchButton.Create(this, CRectangulo(314, 275, 314 + 108, 275 + 34), "SEARCH TEAM", 0x800, kSearchTeamId, kWhite,
                        kBlack);
    searchButton.SetImage(searchOff, 0, 0, 50, 0);
    searchButton.SetImage(searchOn, 2, 0, 50, 0);
    searchButton.SetFont("helncb12");
    faces[CRowFaces::kUp].Load(TIRADORES "linea_up_a_off.bmp", TIRADORES "linea_up_a_on.bmp",
                               TIRADORES "linea_up_a_alpha.bmp", nullptr);
    faces[CRowFaces::kCenter].Load(TIRADORES "linea_center_a_off.bmp", TIRADORES "linea_center_a_on.bmp", nullptr,
                                   nullptr);
    faces[CRowFaces::kDown].Load(TIRADORES "linea_down_a_off.bmp", TIRADORES "linea_down_a_on.bmp",
                                 TIRADORES "linea_down_a_alpha.bmp", nullptr);

    rowCount = kRows;
    AddTabStrip(163, 34);
    AddPlayerList(16, 45, 0, 3, 1);
    AttachTabStrip(0, 0);
    for (int k = 0; k < kRows; ++k) {
        CPlayerRowButton& row = rows[k];
        // Rows are 17 pixels high at a step of 18, which leaves one pixel between them: row 0
        // covers 65 to 82 and row 10 covers 245 to 262.
        const int y = 65 + 18 * k;
        row.Create(this, CRectangulo(16, y, 16 + 378, y + 17), "", kBriefcasePlayerListDialogRowStyle, kFirstRowId + static_cast<uint32_t>(k),
                   CColor(kNoColour), CColor(kNoColour));
        row.AddStyle(0x800);
        ApplyFaces(faces[CRowFaces::Of(static_cast<uint32_t>(k), kRows)], row);
        AddRowButton(&row, 0);
    }
    legend.Create(this, 16, 263);
    scrollBar.Create(this, CRectangulo(400, 63, 414, 261), kScrollId);
    scrollBar.SetRangeStep(kRows, kRows, 1, kRows);
    ScrollList(0, 0, true);
    scrollBar.SetPos(0);
    // The handler is called directly, as if SEARCH TEAM had been clicked. listedTeam was null
    // until here, so it tells afterwards whether a club was chosen.
    OnSearchTeam(searchButton);
    return listedTeam != nullptr;
}

int CBriefcasePlayerListDialog::OnSearchTeam(CPxlWindow&)
{
    CLista<uint32_t> excluded;
    if (team)
        excluded.Add(team->id);
    // The map covers the whole game window, not this dialog.
    CPxlWindow* main = this;
    while (main->Parent())
        main = main->Parent();
    const uint32_t chosen = RunTeamSearch(main, &excluded);
    // Nothing chosen (0) or the club already listed leaves the list and its scroll position as
    // they are. On the first search listedTeam is null, hence the test before its id is read.
    if (chosen != 0 && (!listedTeam || chosen != listedTeam->id)) {
        if (CTeam* club = gTeamTable.FindById(chosen)) {
            listedTeam = club;
            ListTeamPlayers();
        }
    }
    return 1;
}

// Needs a listedTeam. The list is cleared first, or the players of the club shown before would
// stay in front of the new ones.
void CBriefcasePlayerListDialog::ListTeamPlayers()
{
    ClearList(0);
    for (int i = 0; i < listedTeam->squad.count; ++i)
        AddPlayer(listedTeam->GetPlayer(i), 0);
    // Eleven players fill the eleven rows exactly and need no bar; with twelve the bar is there.
    // The bar may have been closed by a smaller squad earlier, so the other branch makes it again
    // when needed.
    if (listedTeam->squad.count < 12) {
        scrollBar.Close();
        RefreshList(0);
    } else {
        if (!scrollBar.Created())
            scrollBar.Create(this, CRectangulo(400, 63, 414, 261), kScrollId);
        scrollBar.SetRangeStep(listedTeam->squad.count, kRows, 1, kRows);
        ScrollList(0, 0, true);
        scrollBar.SetPos(0);
    }
    Invalidate(true);
}

void CBriefcasePlayerListDialog::PaintWindow(CPxlDrawContext& ctx)
{
    if (background.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, background.Width(), background.Height()), background, CPunto(0, 0));
    // Until a club is chosen there is no country or name to write, just the background.
    if (!listedTeam)
        return;
    ctx.SetFont("helneb11");
    ctx.SetColorFG(CColor(180, 239, 255));
    ctx.Text(gCountryTable.GetName(listedTeam->country), CRectangulo(42, 10, 182, 24), 256, 0);
    ctx.SetColorFG(kWhite);
    ctx.Text(listedTeam->name ? listedTeam->name : "", CRectangulo(244, 10, 416, 24), 256, 0);
}

int CBriefcasePlayerListDialog::OnCancel(CPxlWindow&)
{
    EndModal(0);
    return 1;
}

int CBriefcasePlayerListDialog::OnRowClicked(CPxlWindow& row)
{
    // The row's value is the address of its player. A row without one has the value 0, and a click
    // on it leaves the dialog open.
    if (const auto* player = reinterpret_cast<const CPlayer*>(row.Value()))
        EndModal(player->id);
    return 1;
}

#undef TIRADORES
