/*
 * Builds and runs the capability picker of the youth search, and paints the status text beside it.
 * Create copies the club's search into `working`, makes SEARCH and a toggle for each capability,
 * and disables what the scout's level does not offer. A click on a toggle writes its state into
 * `working`. SEARCH checks that something is ticked and then hands over to the screen's OnSearch,
 * which reads `working` to make the real search. The status panel keeps no state of its own: it
 * decides what to paint from the search pointer held as its window value.
 */
#include "manager/screens/transfers/search/YouthSearchPanel.h"

#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/HumanClub.h"
#include "manager/database/Team.h"
#include "manager/screens/team/RowPaint.h"
#include "manager/screens/transfers/search/YouthTeamScreen.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

constexpr uint32_t kYouthSearchPanelToggleStyle = 0x10800;

// Positions are relative to the dialog. The index in the table is also the index into `toggles`
// and `working.capabilities`, so reordering the entries would give a stored choice another
// meaning.
struct Capability {
    const char* label;
    CPunto toggle, labelAt, answerAt;
    uint32_t fromLevel;
};
// In the order of the search's flags (toggle ids 400-405).
constexpr Capability kCapabilities[kYouthCapabilities] = {
    {"HANDLING", {4, 14}, {40, 3}, {99, 22}, 1},     {"DRIBBLING", {4, 62}, {40, 51}, {99, 70}, 6},
    {"TACKLING", {165, 14}, {203, 3}, {260, 22}, 3}, {"FINISHING", {326, 14}, {366, 3}, {421, 22}, 7},
    {"PASSING", {165, 62}, {203, 51}, {260, 70}, 4}, {"SHOOTING", {326, 62}, {366, 51}, {421, 70}, 9},
};
// The toggles are made in this order.
constexpr int kCreateOrder[kYouthCapabilities] = {0, 1, 2, 4, 3, 5};

CRectangulo Box(CPunto at, int w, int h) { return CRectangulo(at.x, at.y, at.x + w, at.y + h); }

} // namespace

const PXLW_MSGENTRY CYouthSearchDialog::pxlwMsgEntry[] = {
    {kNcClick, kSearchId, kSearchId, PxlwOn(&CYouthSearchDialog::OnSearch)},
    {kNcClick, kFirstToggleId, kFirstToggleId + kYouthCapabilities - 1,
     PxlwOn(&CYouthSearchDialog::OnCapabilityToggle)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CYouthSearchDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CYouthSearchDialog::pxlwMsgEntry};

bool CYouthSearchDialog::Offered(uint32_t capability, uint32_t level)
{
    if (capability >= kYouthCapabilities)
        return false;
    // A level from 1 to 8 is compared with the table, and a level outside that range passes for
    // each capability. At level 5, HANDLING (1), TACKLING (3) and PASSING (4) are offered, while
    // DRIBBLING (6), FINISHING (7) and SHOOTING (9) are not.
    return level < 1 || level > 8 || level >= kCapabilities[capability].fromLevel;
}

int CYouthSearchDialog::Create(CYouthTeamScreen* parent, CTeam* club)
{
    if (!CPxlDialog::Create(parent, CRectangulo(110, 120, 110 + 455, 120 + 130), "", 0x800, 0, CColor(kNoColour),
                            CColor(kNoColour)))
        return 0;
    screen = parent;
    team = club;
    scout = club ? club->GetEmployee(kJobYouthScout) : nullptr;
    working.Reset();
    working.ClearCapabilities();
    working.teamId = club ? static_cast<uint16_t>(club->id) : 0;
    // PurgeFound works on the club's own search, not on the copy, and runs before the state is
    // taken over. The capability flags are copied one by one after CopyStateFrom, as the screen's
    // OnSearch does too.
    if (CPlayerSearch* own = club && club->humanClub ? club->humanClub->youthSearch : nullptr) {
        auto& search = static_cast<CYouthSearch&>(*own);
        search.PurgeFound();
        working.CopyStateFrom(search);
        for (int i = 0; i < kYouthCapabilities; ++i)
            working.capabilities[i] = search.capabilities[i];
    }

    LoadPicture(searchOn, "Graficos\\botones\\General\\bot06_on.bmp");
    LoadPicture(searchOff, "Graficos\\botones\\General\\bot06_off.bmp");
    LoadMask(searchOnMask, "Graficos\\botones\\General\\bot06_on_alpha.bmp");
    LoadMask(searchOffMask, "Graficos\\botones\\General\\bot06_off_alpha.bmp");
    LoadPicture(toggleChecked, "Graficos\\Juveniles\\boton_rojo.bmp");
    LoadPicture(toggleDisabled, "Graficos\\Juveniles\\boton_inactivo.bmp");
    LoadPicture(toggleNormal, "Graficos\\Juveniles\\boton_on.bmp");
    LoadMask(toggleMask, "Graficos\\Juveniles\\boton_rojo_alpha.bmp");

    searchButton.Create(this, CRectangulo(389, 101, 389 + 69, 101 + 29), "SEARCH", 0x800, kSearchId, kWhite, kBlack);
    searchButton.SetImage(searchOn, searchOnMask, 2, 0, 50, 0);
    searchButton.SetImage(searchOff, searchOffMask, 0, 0, 50, 0);
    for (const int i : kCreateOrder) {
        CPxlButtonControl& toggle = toggles[i];
        toggle.Create(this, Box(kCapabilities[i].toggle, 13, 13), "", kYouthSearchPanelToggleStyle,
                      kFirstToggleId + static_cast<uint32_t>(i), CColor(kNoColour), CColor(kNoColour));
        toggle.SetImage(toggleChecked, toggleMask, 2, 0, 50, 0);
        toggle.SetImage(toggleNormal, toggleMask, 0, 0, 50, 0);
        toggle.SetImage(toggleDisabled, toggleMask, 4, 0, 50, 0);
    }
    // Without a scout there is no SEARCH button, and the loop below disables the toggles.
    if (!scout)
        searchButton.Close();
    for (int i = 0; i < kYouthCapabilities; ++i) {
        if (!scout || !Offered(static_cast<uint32_t>(i), scout->level))
            toggles[i].EnableIfNecessary(false);
        // A choice of an earlier search stays, even one this scout cannot make.
        if (working.capabilities[i])
            toggles[i].SetCheck(true);
    }
    return 1;
}

void CYouthSearchDialog::PaintWindow(CPxlDrawContext& ctx)
{
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kWhite);
    // The answer tells whether the scout can look for the capability, not whether it is ticked, so
    // without a scout they read NO.
    for (int i = 0; i < kYouthCapabilities; ++i)
        ctx.Text(toggles[i].Enabled() ? "YES" : "NO", Box(kCapabilities[i].answerAt, 24, 14), 256, 0);
    ctx.SetColorFG(CColor(0, 3, 28));
    for (const Capability& c : kCapabilities)
        ctx.Text(c.label, Box(c.labelAt, 84, 14), 256, 0);
}

int CYouthSearchDialog::OnCapabilityToggle(CPxlWindow& control)
{
    // Toggle id 403 gives index 3. The subtraction is unsigned, so an id below 400 wraps to a huge
    // number and fails the range test.
    const uint32_t i = control.CtlId() - kFirstToggleId;
    if (i < kYouthCapabilities)
        working.capabilities[i] = toggles[i].Checked() ? 1 : 0;
    return 1;
}

int CYouthSearchDialog::OnSearch(CPxlWindow& control)
{
    // Reads the ticks and not the enabled state, so a choice kept from an earlier search counts
    // even when its toggle is disabled.
    bool any = false;
    for (const CPxlButtonControl& toggle : toggles)
        any = any || toggle.Checked();
    if (!any) {
        ShowMessage(kGameTitle, kSelectOptionsText, 1, 0, 0);
        return 1;
    }
    if (screen)
        screen->OnSearch(control);
    return 1;
}

// ---- the status panel -----------------------------------------------------------------------

void CYouthStatusPanel::PaintWindow(CPxlDrawContext& ctx)
{
    if (CPxlSurface* picture = Image(0))
        rowpaint::Picture(ctx, CPunto(0, 0), *picture);
    ctx.SetFont("helncr11");
    ctx.SetColorFG(kWhite);
    // Three cases: no search shows the panel's own text, weeks left show the searching text, and a
    // search with no weeks left leaves just the picture.
    const auto* search = reinterpret_cast<const CPlayerSearch*>(Value());
    if (!search)
        ctx.Text(GetText(), CliRect(), 256, 0);
    else if (search->weeksLeft != 0)
        ctx.Text(kScoutSearchingText, CRectangulo(0, 0, Width(), Height()), 256, 0);
}
