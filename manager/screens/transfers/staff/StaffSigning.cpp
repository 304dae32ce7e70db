/*
 * Runs the two modal dialogs that hire staff from the job market and sack staff from a club. In
 * the sign dialog, choosing a job sets the captions, the holder's panel and the candidate rows,
 * and a SIGN click changes the club at once through the turn log. The sack dialog only collects
 * marks, using the disabled state of its buttons, and sends them to the turn log on OK. The panel
 * and rows keep bare employee pointers in their value word, so these must be set again whenever
 * the club or the market list changes.
 */
#include "manager/screens/transfers/staff/StaffSigning.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/club/Staff.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

constexpr uint32_t kStaffSigningDialogStyle = 1026;
constexpr uint8_t kStaffSigningOpenMode = 6;
constexpr uint32_t kYesNo = 6;
constexpr uint32_t kStaffSigningYes = 2;
const CRectangulo kStaffSigningDialogRect(149, 154, 149 + 501, 154 + 292);
constexpr int kJobNamesRight = 497;
// A candidate's wage is written up to x 212: the row is as wide, so that it
// is not cut.
constexpr int kStaffSigningRowWidth = 212;
// The holder's panel and the candidates' rows draw on the dialog's picture
// without a ground of their own: each repaint (a signing, an emptied row)
// must bring the picture back under them first.
constexpr uint32_t kOverPicture = kWsTransparent;
// The holder's dark stars (up to five, 12 wide, from x 184) stand on a light
// plate the panel lays itself: the dialog's picture keeps the holder's box
// dark, so that an empty post shows no blank plate.
const CRectangulo kHolderStarPlate(181, 13, 247, 29);
const CColor kHolderStarPlateColour(0xE6, 0xED, 0xF4);

const char* const kAlreadySigned = "You already have signed an employee for this job.\n";
const char* const kSackQuestion =
    "Are you sure you want to sack him ?\n\nIf you do, you must pay him for the rest of the season\nas compensation.";

// The window does not own the employee. A value of zero reads back as null, which the paint
// methods take as nothing to show.
CEmployee* Shown(const CPxlWindow& w) { return reinterpret_cast<CEmployee*>(w.Value()); }

// The wage becomes a double before it is multiplied, so the product is not formed in integer
// arithmetic.
double YearlyWage(const CEmployee& e) { return double(e.wage) * kStaffWageUnit; }

// The four faces of the staff dialogs' text buttons.
struct ButtonFaces {
    // References to surfaces owned by the dialog: the helper can be a local of Create while the
    // pictures live on with the dialog.
    CPxlSurface &on, &off, &onMask, &offMask;
    // Must run before Make, which hands these surfaces to each button.
    void Load() { LoadGeneralButtonFaces(on, off, onMask, offMask); }
    void Make(CLabelButton& b, CPxlWindow* parent, CPunto at, const char* text, uint32_t style, uint32_t id) const
    {
        b.Create(parent, CRectangulo(at.x, at.y, at.x + 95, at.y + 34), text, style, id, kWhite, kBlack);
        b.SetImage(off, offMask, 0, 0, 50, 0);
        b.SetImage(on, onMask, 2, 0, 50, 0);
        b.SetFont("helncb12");
        HearOverPlate(b, offMask);
    }
};

// Draws the picture at its own size from the top left corner. When the picture could not be loaded
// nothing is drawn, and the texts of the dialog still appear.
void Background(CPxlDrawContext& ctx, CPxlSurface& picture)
{
    if (picture.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, picture.Width(), picture.Height()), picture, CPunto(0, 0));
}

} // namespace

// ---- the holder and the candidates -------------------------------------------------------------

void CCurrentStaffPanel::PaintWindow(CPxlDrawContext& ctx)
{
    // Leaving before the plate is filled keeps an empty post's box free of any blank patch.
    const CEmployee* member = Shown(*this);
    if (!member)
        return;
    ctx.FillRect(kHolderStarPlate, kHolderStarPlateColour);
    ctx.SetColorFG(kWhite);
    ctx.SetStepShadowText(32);
    // The font is the one last set on the control, so OnJobSelected decides how the holder's name
    // and wage look.
    ctx.SetFont(Font());
    DrawLevelBar(ctx, CRectangulo(70, 13, 255, 29), 184, *member, gSmallBlackStars);
    ctx.AddStyle(kAlignLeft);
    ctx.Text("WAGE", CRectangulo(73, 30, 163, 43), 256, 0);
    ctx.RemoveStyle(kAlignLeft);
    char text[64];
    ctx.AddStyle(kAlignRight);
    ctx.Text(FormatMoneyMillions(text, YearlyWage(*member)), CRectangulo(168, 30, 245, 43), 256, 0);
    ctx.RemoveStyle(kAlignRight);
    // The kind indexes the job table for the two lines of duties; with a kind of 11 or more the
    // name and wage stay, but the duties are left out.
    if (member->kind >= kStaffJobs)
        return;
    ctx.SetFont("helcb11");
    ctx.SetColorFG(CColor(194, 239, 244));
    ctx.Text(kStaffJobTable[member->kind].lines[0], CRectangulo(7, 62, 298, 78), 256, 0);
    ctx.Text(kStaffJobTable[member->kind].lines[1], CRectangulo(7, 78, 298, 94), 256, 0);
}

void CStaffCandidateRow::PaintWindow(CPxlDrawContext& ctx)
{
    // A row past the end of the market list holds zero and paints nothing.
    const CEmployee* candidate = Shown(*this);
    if (!candidate)
        return;
    ctx.SetFont(Font());
    ctx.SetColorFG(CColor(0, 10, 35));
    DrawLevelBar(ctx, CRectangulo(0, 0, 155, 12), 98, *candidate, gSmallBlackStars);
    char text[64];
    ctx.AddStyle(kAlignRight);
    // The right edge, 212, equals the row's width; narrowing the row would cut the wage.
    ctx.Text(FormatMoneyMill(text, YearlyWage(*candidate)), CRectangulo(157, 0, 212, 12), 256, 0);
    ctx.RemoveStyle(kAlignRight);
}

// ---- the sign dialog ---------------------------------------------------------------------------

const PXLW_MSGENTRY CSignStaffDialog::pxlwMsgEntry[] = {
    {kNcClick, kOkId, kOkId, PxlwOn(&CSignStaffDialog::OnOk)},
    {kNcClick, kFirstJobId, kFirstJobId + 11, PxlwOn(&CSignStaffDialog::OnJobSelected)},
    {kNcClick, kFirstSignId, kFirstSignId + 2, PxlwOn(&CSignStaffDialog::OnSignClicked)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CSignStaffDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CSignStaffDialog::pxlwMsgEntry};

int CSignStaffDialog::Create(CPxlWindow* parent, CTeam* signingClub, uint32_t job)
{
    const int made = CPxlDialog::Create(parent, kStaffSigningDialogRect, "", kStaffSigningDialogStyle, 0, CColor(kNoColour), CColor(kNoColour));
    // Leaves before the club is stored or a child control is made, so the caller must not run the
    // dialog after a zero.
    if (!made)
        return 0;
    club = signingClub;
    SetOpenMode(kStaffSigningOpenMode);
    LoadPicture(background, "Graficos\\Empleados\\fondo_contratar.jpg");
    ButtonFaces faces{buttonOn, buttonOff, buttonOnMask, buttonOffMask};
    faces.Load();
    faces.Make(okButton, this, CPunto(366, 238), "OK", 2048, kOkId);
    // OK is the dialog's only way out: Enter's and Escape's.
    AddAccelerator(kPxlKeyEnter, kOkId);
    AddAccelerator(kPxlKeyEscape, kOkId);
    LoadPicture(jobOn, "Graficos\\botones\\Otros\\bot_ro_on.bmp");
    LoadPicture(jobOff, "Graficos\\botones\\Otros\\bot_ro_off.bmp");
    // Each round button's id is 200 plus its job number, which OnJobSelected turns back into the
    // job. They stand 18 pixels apart, from y 35 for job 0 to y 215 for job 10.
    for (uint32_t k = 0; k < kStaffJobs; ++k) {
        CHotspotWindow& b = jobButtons[k];
        const int y = 35 + 18 * static_cast<int>(k);
        b.Create(this, CRectangulo(345, y, 345 + 15, y + 15), "", k == 0 ? 0x30000 : 0x20000, kFirstJobId + k, kWhite,
                 kBlack);
        b.SetImage(jobOff, 0, 0, 50, 0);
        b.SetImage(jobOn, 2, 0, 50, 0);
    }
    // The SIGN buttons are 34 high but only 22 apart, so their rectangles overlap; each row's text
    // starts 10 pixels below the top of its button.
    for (int r = 0; r < kRows; ++r) {
        faces.Make(signButtons[r], this, CPunto(19, 201 + 22 * r), "SIGN", 2048, kFirstSignId + static_cast<uint32_t>(r));
        rows[r].Create(this, CRectangulo(105, 211 + 22 * r, 105 + kStaffSigningRowWidth, 211 + 22 * r + 12), "", kOverPicture, 0,
                       CColor(kNoColour), CColor(kNoColour));
        rows[r].SetFont("helneb9");
    }
    currentPanel.Create(this, CRectangulo(15, 64, 15 + 308, 64 + 97), "", kOverPicture, 0, CColor(kNoColour),
                        CColor(kNoColour));
    currentPanel.SetFont("helneb9");
    currentCaption.Create(this, CRectangulo(35, 45, 35 + 280, 45 + 15), "", 2048, 0, CColor(203, 234, 245),
                          CColor(kNoColour));
    currentCaption.SetFont("helneb10");
    availableCaption.Create(this, CRectangulo(15, 178, 15 + 308, 178 + 14), "", 2048, 0, CColor(203, 234, 245),
                            CColor(kNoColour));
    availableCaption.SetFont("helneb10");
    // A job outside the table falls back to the first: 11 selects 0, while 10 is kept.
    const uint32_t first = job < kStaffJobs ? job : 0;
    jobButtons[first].SetCheck(true);
    // The click handler is called directly to fill the first view. It writes to the captions,
    // panel, rows and SIGN buttons, so all of them must have been created by now.
    OnJobSelected(jobButtons[first]);
    return made;
}

// Gives a pointer into the market's own list, or null when the row, the selected job or the
// candidate does not exist. With two candidates, rows 0 and 1 give a pointer and row 2 gives null.
// The pointer holds only until that list changes, so it is looked up afresh rather than kept.
CEmployee* CSignStaffDialog::Candidate(int row) const
{
    if (row < 0 || row >= kRows || selectedJob >= static_cast<uint32_t>(gStaffMarket.jobs.count))
        return nullptr;
    CLista<CEmployee>& list = gStaffMarket.jobs.items[selectedJob];
    return row < list.count ? &list.items[row] : nullptr;
}

// Points the three rows at the current candidates and brings the SIGN buttons into line. Call it
// after selectedJob is set, since Candidate reads it.
void CSignStaffDialog::FillRows(bool enable)
{
    for (int r = 0; r < kRows; ++r) {
        CEmployee* candidate = Candidate(r);
        rows[r].SetValue(reinterpret_cast<uintptr_t>(candidate));
        rows[r].SetFont("helneb9");
        rows[r].Invalidate(true);
        const bool on = candidate != nullptr;
        // Touches a button only when its state differs. Disabling always goes through, but
        // enabling needs the flag: after a signing that shortens the list from two to one, row 1's
        // button goes off, and a button already off stays off until a job is selected.
        if (on != signButtons[r].Enabled() && (!on || enable))
            signButtons[r].Enable(on, true);
    }
}

void CSignStaffDialog::PaintWindow(CPxlDrawContext& ctx)
{
    Background(ctx, background);
    ctx.SetColorFG(CColor(0, 4, 35));
    ctx.SetFont("helcb11");
    ctx.AddStyle(kAlignLeft);
    // The names run to the dialog's edge (the longest is wider than 96
    // pixels in this font).
    for (uint32_t k = 0; k < kStaffJobs; ++k) {
        // One pixel below the top of the matching round button, with the same step of 18, so names
        // and buttons stay level; change both together.
        const int y = 36 + 18 * static_cast<int>(k);
        ctx.Text(kStaffJobTable[k].shortName, CRectangulo(373, y, kJobNamesRight, y + 14), 256, 0);
    }
    ctx.RemoveStyle(kAlignLeft);
    ctx.SetColorFG(CColor(152, 212, 237));
    ctx.SetFont("helneb11");
    ctx.Text("SIGN STAFF", CRectangulo(45, 26, 312, 41), 256, 0);
    ctx.SetColorFG(kWhite);
    ctx.SetFont("helneb9");
    ctx.Text("WAGE", CRectangulo(260, 197, 312, 210), 256, 0);
}

int CSignStaffDialog::OnOk(CPxlWindow&)
{
    EndModal(kOkId);
    return 1;
}

int CSignStaffDialog::OnJobSelected(CPxlWindow& control)
{
    // The subtraction is unsigned, so an id below 200 wraps to a huge number and is refused by the
    // same test as one too high: id 211 gives 11 and changes nothing.
    const uint32_t job = control.CtlId() - kFirstJobId;
    if (job >= kStaffJobs)
        return 1;
    // Set before FillRows, which finds the candidates through it.
    selectedJob = job;
    char text[64];
    // For job 3 the two captions read "CURRENT GK. COACH" and "GOALKEEPING COACHES AVAILABLE";
    // longer table names would be cut to the buffer's size.
    std::snprintf(text, sizeof text, "CURRENT %s", kStaffJobTable[job].shortName);
    currentCaption.SetText(text, true);
    std::snprintf(text, sizeof text, "%s AVAILABLE", kStaffJobTable[job].pluralName);
    availableCaption.SetText(text, true);
    // Without a club, or with the post empty, the panel gets zero and shows nothing.
    currentPanel.SetValue(reinterpret_cast<uintptr_t>(club ? club->GetEmployee(job) : nullptr));
    currentPanel.SetFont("helncb12");
    currentPanel.Invalidate(true);
    // A new job may have more candidates than the last one, so here the buttons may also be
    // enabled again.
    FillRows(true);
    Invalidate(true);
    return 1;
}

int CSignStaffDialog::OnSignClicked(CPxlWindow& control)
{
    const int row = static_cast<int>(control.CtlId() - kFirstSignId);
    const CEmployee* candidate = Candidate(row);
    // An empty row or a missing club ends the click before any question is asked.
    if (!candidate || !club)
        return 1;
    const uint32_t job = selectedJob;
    // The question appears only when the post is filled. Any answer but yes leaves the club, the
    // market and the rows as they were.
    if (club->GetEmployee(job)) {
        char text[512];
        std::snprintf(text, sizeof text, "%s%s", kAlreadySigned, kSackQuestion);
        if (ShowMessage(kGameTitle, text, kYesNo, 0, 0) != kStaffSigningYes)
            return 1;
    }
    // The rows point into the list: they follow it before anything repaints.
    for (CStaffCandidateRow& r : rows)
        r.SetValue(0);
    // The candidate is passed by his position, not by pointer, so the row must still match the
    // list order the user saw. The pointer fetched above is not used after this call.
    turnlog::SignStaff(*club, job, static_cast<uint32_t>(row));
    // The list may have moved up, so every row looks up its candidate again.
    FillRows(false);
    // The panel still holds the former holder's pointer at this point; it is read again from the
    // club before the panel is repainted.
    currentPanel.SetValue(reinterpret_cast<uintptr_t>(club->GetEmployee(job)));
    currentPanel.Invalidate(true);
    return 1;
}

// ---- the sack dialog ---------------------------------------------------------------------------

const PXLW_MSGENTRY CSackStaffDialog::pxlwMsgEntry[] = {
    {kNcClick, kOkId, kOkId, PxlwOn(&CSackStaffDialog::OnOk)},
    {kNcClick, kCancelId, kCancelId, PxlwOn(&CSackStaffDialog::OnCancel)},
    {kNcClick, kFirstSackId, kFirstSackId + 11, PxlwOn(&CSackStaffDialog::OnSackClicked)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CSackStaffDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CSackStaffDialog::pxlwMsgEntry};

// Builds the sack dialog with one SACK button for each job. An empty post's button is disabled
// from the start, and so are all of them when there is no club.
int CSackStaffDialog::Create(CPxlWindow* parent, CTeam* sackingClub)
{
    const int made = CPxlDialog::Create(parent, kStaffSigningDialogRect, "", kStaffSigningDialogStyle, 0, CColor(kNoColour), CColor(kNoColour));
    if (!made)
        return 0;
    club = sackingClub;
    SetOpenMode(kStaffSigningOpenMode);
    ButtonFaces faces{buttonOn, buttonOff, buttonOnMask, buttonOffMask};
    faces.Load();
    faces.Make(okButton, this, CPunto(267, 259), "OK", 2048, kOkId);
    faces.Make(cancelButton, this, CPunto(367, 259), "CANCEL", 2048, kCancelId);
    // Enter confirms and carries out the marked sackings, while Escape takes the CANCEL path and
    // drops them.
    AddAccelerator(kPxlKeyEnter, kOkId);
    AddAccelerator(kPxlKeyEscape, kCancelId);
    LoadPicture(background, "Graficos\\Empleados\\fondo_despedir.jpg");
    for (uint32_t k = 0; k < kStaffJobs; ++k) {
        // The id is 110 plus the job number, and the rows are 21 pixels apart: job 10 has id 120
        // and its button starts at y 235.
        faces.Make(sackButtons[k], this, CPunto(22, 25 + 21 * static_cast<int>(k)), "SACK", 0, kFirstSackId + k);
        if (!club || !club->GetEmployee(k))
            sackButtons[k].Enable(false, false);
    }
    return made;
}

void CSackStaffDialog::PaintWindow(CPxlDrawContext& ctx)
{
    Background(ctx, background);
    char text[64];
    for (uint32_t k = 0; k < kStaffJobs; ++k) {
        const int y = 36 + 21 * static_cast<int>(k);
        ctx.SetColorFG(CColor(4, 19, 48));
        ctx.SetFont("helcb11");
        ctx.AddStyle(kAlignLeft);
        ctx.Text(kStaffJobTable[k].longName, CRectangulo(117, y, 252, y + 12), 256, 0);
        ctx.RemoveStyle(kAlignLeft);
        const CEmployee* member = club ? club->GetEmployee(k) : nullptr;
        // A disabled button means either an empty post or a marked one. Both show just the job
        // name, so a marked member vanishes from the list while the club still employs him.
        if (!member || !sackButtons[k].Enabled())
            continue;
        // The band a row high round the name: the stars centre on it as on
        // the 12 rows of the job's name, and the name's tall glyphs fit.
        DrawLevelBar(ctx, CRectangulo(253, y - 1, 413, y + 13), 342, *member, gSmallBlackStars);
        ctx.AddStyle(kAlignRight);
        ctx.Text(FormatMoneyMill(text, YearlyWage(*member)), CRectangulo(402, y, 452, y + 12), 256, 0);
        ctx.RemoveStyle(kAlignRight);
    }
    ctx.SetColorFG(CColor(152, 212, 237));
    ctx.SetFont("helneb11");
    ctx.Text("SACK STAFF", CRectangulo(140, 10, 360, 25), 256, 0);
    ctx.SetColorFG(CColor(254, 254, 254));
    ctx.SetFont("helneb9");
    ctx.Text("WAGE", CRectangulo(400, 23, 455, 36), 256, 0);
}

// Only marks the post: the club is not touched, and the mark is the button's disabled state. The
// repaint of the whole dialog then removes the member's name, stars and wage.
int CSackStaffDialog::OnSackClicked(CPxlWindow& control)
{
    if (ShowMessage(kGameTitle, kSackQuestion, kYesNo, 0, 0) != kStaffSigningYes)
        return 1;
    control.Enable(false, true);
    Invalidate(true);
    return 1;
}

int CSackStaffDialog::OnOk(CPxlWindow&)
{
    // The employee test tells marked posts from those that were empty all along, since both have a
    // disabled button. With jobs 2 and 5 marked and job 7 empty, only 2 and 5 are sacked, in that
    // order.
    for (uint32_t k = 0; k < kStaffJobs; ++k)
        if (club && !sackButtons[k].Enabled() && club->GetEmployee(k))
            turnlog::SackStaff(*club, k);
    EndModal(kOkId);
    return 1;
}

int CSackStaffDialog::OnCancel(CPxlWindow&)
{
    // Nothing needs undoing, because the marks exist only in this dialog's buttons.
    EndModal(kCancelId);
    return 1;
}

// Returns once the dialog is closed, or at once when it could not be created. The two cases look
// the same to the caller, which must refresh whatever it shows of the staff.
void RunStaffSigning(CPxlWindow* parent, CTeam* club, uint32_t job)
{
    const auto dialog = NewOwned<CSignStaffDialog>();
    if (dialog->Create(parent, club, job))
        dialog->RunModal(0);
}
