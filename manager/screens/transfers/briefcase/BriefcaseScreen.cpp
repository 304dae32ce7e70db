/*
 * Shows the scout's watch list in rows that can be filled or emptied, with the notices of its
 * slots behind numbered buttons. BuildControls makes either the SIGN button or the rows, depending
 * on whether the club has a scout, and runs again once one is signed. Row k stands for slot k plus
 * the scroll position, and ShowSlot brings a row and its button in line with that slot. The
 * reports list holds pointers into the slots, so RefreshReports rebuilds it after each ADD or
 * DELETE.
 */
#include "manager/screens/transfers/briefcase/BriefcaseScreen.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/HumanClub.h"
#include "manager/club/ScoutEntry.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "manager/screens/team/ScrollEntries.h"
#include "manager/screens/transfers/briefcase/BriefcasePlayerListDialog.h"
#include "manager/screens/transfers/staff/StaffSigning.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

constexpr uint32_t kReportStyle = 0x220800;
const char* const kNoScout = "You need to sign a scout.";
const char* const kAddHint = "Prees ADD to include any interesting player in your briefcase.";

// Over the values the rows paint, the row origin being x 25.
constexpr RowHeaderColumn kBriefcaseHeader[] = {
    {"NAME", 62, 167}, {"EN", 267, 287}, {"SP", 288, 308}, {"ST", 309, 329},   {"AG", 331, 351},  {"QU", 352, 372},
    {"FI", 372, 392},  {"MO", 393, 413}, {"AV", 414, 436}, {"ROL.", 439, 464}, {"POS", 465, 495},
};

// A player id of 0 marks an empty slot and is not looked up.
CPlayer* WatchedPlayer(const CScoutEntry& slot)
{
    return slot.playerId ? gPlayerTable.FindById(slot.playerId) : nullptr;
}

bool ContractReported(const CScoutEntry& slot) { return slot.stage >= kScoutReport; }

} // namespace

// Takes keys 9, 5, 2 and a new key 6: the search starts at index 1, where 5 is smaller, goes to
// index 0, where 9 is larger, and ends with 1, giving 9, 6, 5, 2. An empty list gives 0, and a key
// below the rest gives the size, so the result is a valid place to insert. A report with an equal
// key goes in front of the one found.
size_t ReportInsertPlace(const std::vector<CMessageRef>& reports, uint32_t key)
{
    const int count = static_cast<int>(reports.size());
    int lo = 0, hi = count - 1, m = (lo + hi + 1) / 2;
    while (lo <= hi && m < count) {
        const uint32_t at = reports[static_cast<size_t>(m)].order;
        if (at == key)
            break;
        if (at < key)
            hi = m - 1;
        else
            lo = m + 1;
        m = (lo + hi + 1) / 2;
    }
    return static_cast<size_t>(m);
}

const PXLW_MSGENTRY CBriefcaseScreen::pxlwMsgEntry[] = {
    {kNcClick, kFirstAddId, kFirstAddId + kRows - 1, PxlwOn(&CBriefcaseScreen::OnAddDelete)},
    {kNcClick, kFirstReportId, kFirstReportId + kReportButtons - 1, PxlwOn(&CBriefcaseScreen::OnReportClicked)},
    {kNcClick, kSignId, kSignId, PxlwOn(&CBriefcaseScreen::OnSign)},
    PXLW_SCROLL_ENTRIES(kScrollId, &CBriefcaseScreen::OnScroll),
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CBriefcaseScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CBriefcaseScreen::pxlwMsgEntry};

CManagerScreen* CreateBriefcaseScreen() { return NewOrThrow<CBriefcaseScreen>(); }

// Pictures, masks and the report text must be ready before BuildControls, which puts them on the
// rows and writes into the text.
bool CBriefcaseScreen::Setup(CManagerMainWindow* main, CTeam* club, uint32_t)
{
    if (!club || !CreateFrame(main, kScreenId, club))
        return false;
    helpPage = "ayuda\\cartera_de_fichajes.htm";
    SetTitle("PLAYERS BRIEFCASE");
    CManagerPlate::Create(managerPlate, this, club->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, club->id);
    faces.Load();
    LoadPicture(lineOn, "Graficos\\Cartera\\linea_on.bmp");
    LoadMask(lineOnMask, "Graficos\\Cartera\\linea_on_alpha.bmp");
    LoadPicture(reportOn, "Graficos\\Cartera\\mensa_on.bmp");
    LoadPicture(reportOff, "Graficos\\Cartera\\mensa_off.bmp");
    LoadMask(reportMask, "Graficos\\Cartera\\mensa_alpha.bmp");
    reportText.Create(this, CRectangulo(302, 497, 302 + 261, 497 + 59), "", 0x800, 0, kWhite, CColor(kNoColour));
    reportText.SetFont("helncb12");
    BuildControls();
    return true;
}

// Gives 0 when there is no human club behind the team, so loops over the slots do nothing then.
int CBriefcaseScreen::SlotCount() const
{
    return team && team->humanClub ? team->humanClub->scoutList.count : 0;
}

// Null outside the list. Loops bounded by SlotCount use the result without a test; ShowSlot and
// OnAddDelete test it.
CScoutEntry* CBriefcaseScreen::Slot(int i) const
{
    return i >= 0 && i < SlotCount() ? &team->humanClub->scoutList.items[i] : nullptr;
}

void CBriefcaseScreen::BuildControls()
{
    // A second build after signing a scout would otherwise meet the controls of the first. The
    // report buttons are closed in RefreshReports instead.
    scoutPanel.Close();
    for (int k = 0; k < kRows; ++k) {
        rows[k].Close();
        addButtons[k].Close();
    }
    scrollBar.Close();
    const CEmployee* scout = team->GetEmployee(kJobScout);
    scoutPanel.Create(this, CRectangulo(42, 495, 42 + 209, 495 + 54), scout);
    // SIGN stands where the eighth row has its button, 95 + 48 * 7 = 431. The early return keeps
    // the two from being on screen together.
    if (!scout) {
        faces.Make(signButton, this, CPunto(507, 431), "SIGN", kSignId);
        SetWrappedText(reportText, kNoScout);
        return;
    }
    const int s = SlotCount();
    const int v = std::min(s, kRows);
    for (int k = 0; k < v; ++k) {
        const CScoutEntry& slot = *Slot(k);
        const int y = 95 + 48 * k;
        rows[k].Create(this, CPunto(25, y + 1), WatchedPlayer(slot), ContractReported(slot));
        rows[k].SetImage(lineOn, lineOnMask, 1, 0, 50, 0);
        faces.Make(addButtons[k], this, CPunto(507, y), slot.playerId ? "DELETE" : "ADD",
                   kFirstAddId + static_cast<uint32_t>(k));
        // The button's value is the watched player's id. OnAddDelete reads 0 as ADD and anything
        // else as DELETE, so value and caption have to change together.
        addButtons[k].SetValue(slot.playerId);
    }
    // With eight slots or fewer there is no bar, and FirstShownSlot then answers 0.
    if (s > kRows) {
        scrollBar.Create(this, CRectangulo(605, 95, 619, 479), kScrollId);
        scrollBar.SetRangeStep(s, kRows, 1, kRows);
        scrollBar.SetPos(0);
    }
    RefreshReports();
    signButton.Close();
}

// Looks at the first fifteen slots and gives each notice the next free button, so the numbers run
// without gaps. The messages are sorted apart from that: button k opens the k-th report by
// descending order key, not the notice of slot k.
void CBriefcaseScreen::RefreshReports()
{
    reports.clear();
    const int n = std::min(SlotCount(), kReportButtons);
    int k = 0;
    for (int e = 0; e < n; ++e) {
        const CScoutEntry& slot = *Slot(e);
        if (slot.notice.id == 0)
            continue;
        CHotspotWindow& b = reportButtons[k];
        b.Close();
        const int x = 305 + 17 * k;
        b.Create(this, CRectangulo(x, 478, x + 15, 478 + 15), std::to_string(k + 1).c_str(), kReportStyle,
                 kFirstReportId + static_cast<uint32_t>(k), kBlack, CColor(kNoColour));
        b.SetImage(reportOff, reportMask, 0, 0, 50, 0);
        b.SetImage(reportOn, reportMask, 2, 0, 50, 0);
        b.SetFont("helncb12");
        // The reference keeps the address of the slot's own notice, so it must not outlive a
        // change of the watch list.
        const CMessageRef ref{gMessageTemplates.GetOrder(slot.notice.id), &slot.notice};
        reports.insert(reports.begin() + static_cast<std::ptrdiff_t>(ReportInsertPlace(reports, ref.order)), ref);
        ++k;
    }
    for (int i = k; i < kReportButtons; ++i)
        reportButtons[i].Close();
    if (!reports.empty()) {
        reportButtons[0].SetCheck(true);
        // Reset before the call, so that the handler does not enable a button belonging to the
        // previous list.
        shownReport = 0;
        OnReportClicked(reportButtons[0]);
    } else if (team->GetEmployee(kJobScout)) {
        SetWrappedText(reportText, kAddHint);
    }
}

void CBriefcaseScreen::PaintWindow(CPxlDrawContext& ctx)
{
    CManagerScreen::PaintWindow(ctx);
    PaintRowHeader(ctx, kBriefcaseHeader, static_cast<int>(std::size(kBriefcaseHeader)), 75, 88);
}

int CBriefcaseScreen::OnReportClicked(CPxlWindow& button)
{
    const int k = static_cast<int>(button.CtlId() - kFirstReportId);
    // A button without a report behind it is ignored, which also protects the index used below.
    if (k < 0 || k >= static_cast<int>(reports.size()))
        return 1;
    if (shownReport >= 0 && shownReport < kReportButtons && !reportButtons[shownReport].Enabled())
        reportButtons[shownReport].EnableIfNecessary(true);
    // The button of the report on show stays disabled, which marks it as the current one; the one
    // shown before was released just above.
    button.EnableIfNecessary(false);
    shownReport = k;
    char text[1024] = "";
    gMessageTemplates.FormatMessage(text, sizeof text, *reports[static_cast<size_t>(k)].message);
    SetWrappedText(reportText, text);
    return 1;
}

void CBriefcaseScreen::ShowSlot(int k, int e)
{
    const CScoutEntry* slot = Slot(e);
    CPlayer* player = slot ? WatchedPlayer(*slot) : nullptr;
    rows[k].Show(player, slot && ContractReported(*slot));
    // The id counts only when its player was found, so an empty row is never paired with DELETE.
    const uint32_t id = player ? slot->playerId : 0;
    addButtons[k].SetValue(id);
    addButtons[k].SetText(id ? "DELETE" : "ADD", true);
}

// DELETE skips the dialog and leaves the result 0, which empties the slot. An ADD that ends
// without a player also gives 0, but its slot is empty already, so nothing changes.
int CBriefcaseScreen::OnAddDelete(CPxlWindow& button)
{
    const int k = static_cast<int>(button.CtlId() - kFirstAddId);
    uint32_t result = 0;
    if (button.Value() == 0) {
        const auto dialog = NewOwned<CBriefcasePlayerListDialog>();
        if (dialog->Create(this, faces, team))
            result = dialog->RunModal(0);
    }
    // The row number is turned into a slot number: with the bar at 3, the button of row 2 works on
    // slot 5.
    int e = FirstShownSlot() + k;
    // A player already on the list moves the target to his own slot. Its id equals the result, so
    // the test below fails and he is not entered twice.
    if (result != 0)
        for (int i = 0; i < SlotCount(); ++i)
            if (Slot(i)->playerId == result)
                e = i;
    CScoutEntry* slot = Slot(e);
    if (slot && slot->playerId != result) {
        slot->Init(result ? gPlayerTable.FindById(result) : nullptr);
        ShowSlot(k, e);
    }
    RefreshReports();
    return 1;
}

int CBriefcaseScreen::OnSign(CPxlWindow&)
{
    RunStaffSigning(this, team, kJobScout);
    // The signing can end without a scout; the SIGN button then stays for another try.
    if (team->GetEmployee(kJobScout))
        BuildControls();
    return 1;
}

int CBriefcaseScreen::OnScroll(CPxlWindow& bar)
{
    const int p = static_cast<int>(static_cast<CPxlScrollBarControl&>(bar).Pos());
    // Just the rows BuildControls made are refreshed. With ten slots and the bar at 2, the eight
    // rows show slots 2 to 9.
    const int v = std::min(SlotCount(), kRows);
    for (int k = 0; k < v; ++k)
        ShowSlot(k, p + k);
    return 1;
}
