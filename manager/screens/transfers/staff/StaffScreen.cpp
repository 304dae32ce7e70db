/*
 * Shows a club's staff posts and department photos, and opens the dialogs that sign and sack
 * staff. Setup builds the controls once, in the order of the job and department tables, so an
 * index into slots is also a job number. The posts look up their employee at each paint, but the
 * photos hold loaded pictures and go stale when the staff changes. Both button handlers therefore
 * run their dialog to its end, then call UpdatePhotos and repaint.
 */
#include "manager/screens/transfers/staff/StaffScreen.h"

#include <cstdio>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/HumanClub.h"
#include "manager/club/Staff.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "manager/screens/transfers/staff/StaffSigning.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

constexpr uint32_t kStaffScreenPhotoFlags = 0x40; // the picture's "_alpha" file is its mask

// Both ends of the job range count, and one holder is enough: the first department (jobs 0 to 3)
// is staffed even if only job 2 is filled.
bool DepartmentStaffed(const CTeam& club, const StaffDepartment& d)
{
    for (uint32_t job = d.firstJob; job <= d.lastJob; ++job)
        if (club.GetEmployee(job))
            return true;
    return false;
}

} // namespace

// ---- a post ---------------------------------------------------------------------------------

int CStaffSlot::Create(CPxlWindow* parent, const CRectangulo& rect, CTeam* shownClub, uint32_t shownJob)
{
    // The club and job are stored only once the control exists; a failed creation leaves the null
    // club, which paints as an empty post.
    const int made = CPxlControl::Create(parent, rect, "", 2048, 0, CColor(kNoColour), CColor(kNoColour));
    if (made) {
        club = shownClub;
        job = shownJob;
    }
    return made;
}

void CStaffSlot::PaintWindow(CPxlDrawContext& ctx)
{
    // The job indexes kStaffJobTable below, so a number past the table must stop here.
    if (job >= kStaffJobs)
        return;
    const int w = Width();
    ctx.SetFont("helncb12");
    ctx.SetColorFG(CColor(214, 246, 255));
    ctx.Text(kStaffJobTable[job].longName, CRectangulo(0, 2, w, 15), 256, 0);
    // An empty post still shows its job name, because the lookup comes after that text is drawn.
    const CEmployee* member = club ? club->GetEmployee(job) : nullptr;
    if (!member)
        return;
    ctx.SetColorFG(CColor(0, 10, 35));
    // The stars start 80 pixels from the right edge: a slot from 77 to 296 is 219 wide, which puts
    // them at x 139.
    DrawLevelBar(ctx, CRectangulo(0, 21, w, 38), w - 80, *member, gLargeBlackStars);
    ctx.SetColorFG(CColor(16, 35, 0));
    ctx.AddStyle(kAlignLeft);
    ctx.Text("WAGE", CRectangulo(4, 41, 84, 54), 256, 0);
    ctx.RemoveStyle(kAlignLeft);
    char text[64];
    ctx.AddStyle(kAlignRight);
    ctx.Text(FormatMoneyMillions(text, double(member->wage) * kStaffWageUnit), CRectangulo(w - 90, 41, w - 6, 54), 256,
             0);
    ctx.RemoveStyle(kAlignRight);
}

// ---- a photo --------------------------------------------------------------------------------

void CStaffPhoto::PaintWindow(CPxlDrawContext& ctx)
{
    // Paint order matters: the base goes down first and the staff picture is blended over it, 14
    // pixels in and 7 down. Each layer needs both its picture and its mask, or it is left out.
    CPxlSurface* base = Image(kBaseRow);
    CPxlSurface* baseMask = ImageMask(kBaseRow);
    if (base && baseMask)
        BlendPicture(ctx, *base, *baseMask, 0, 0);
    if (!HaveImage(0))
        return;
    CPxlSurface* staff = Image(0);
    CPxlSurface* staffMask = ImageMask(0);
    if (staff && staffMask)
        BlendPicture(ctx, *staff, *staffMask, 14, 7);
}

// ---- the screen -----------------------------------------------------------------------------

const PXLW_MSGENTRY CStaffScreen::pxlwMsgEntry[] = {
    {kNcClick, kSignId, kSignId, PxlwOn(&CStaffScreen::OnSign)},
    {kNcClick, kSackId, kSackId, PxlwOn(&CStaffScreen::OnSack)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CStaffScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CStaffScreen::pxlwMsgEntry};

CManagerScreen* CreateStaffScreen() { return NewOrThrow<CStaffScreen>(); }

bool CStaffScreen::Setup(CManagerMainWindow* main, CTeam* club, uint32_t)
{
    // The frame must exist before any control is created, since they all take this screen as their
    // parent.
    if (!club || !CreateFrame(main, kScreenId, club))
        return false;
    helpPage = "ayuda\\empleados.htm";
    SetTitle("CLUB PERSONNEL");
    LoadGeneralButtonFaces(buttonOn, buttonOff, buttonOnMask, buttonOffMask);
    struct Button {
        CLabelButton& button;
        int left;
        const char* text;
        uint32_t id;
    };
    for (const Button& b : {Button{signButton, 351, "SIGN", kSignId}, Button{sackButton, 458, "SACK", kSackId}}) {
        b.button.Create(this, CRectangulo(b.left, 503, b.left + 95, 503 + 34), b.text, 2048, b.id, kWhite, kBlack);
        b.button.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
        HearOverPlate(b.button, buttonOffMask);
        b.button.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
        b.button.SetFont("helncb12");
    }
    LoadPicture(basePhoto, "Graficos\\Empleados\\foto_asistente.bmp");
    LoadMask(basePhotoMask, "Graficos\\Empleados\\foto_asistente_alpha.bmp");
    for (uint32_t job = 0; job < kStaffJobs; ++job)
        slots[job].Create(this, kStaffJobTable[job].slot, club, job);
    CManagerPlate::Create(managerPlate, this, club->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, club->id);
    // Comes after the base photo and its mask are loaded, because UpdatePhotos hands both to every
    // photo.
    UpdatePhotos();
    return true;
}

void CStaffScreen::PaintWindow(CPxlDrawContext& ctx)
{
    CManagerScreen::PaintWindow(ctx);
    ctx.SetFont("helneb11");
    ctx.SetColorFG(CColor(152, 212, 237));
    ctx.AddStyle(kAlignRight);
    ctx.Text("TRAINING STAFF", CRectangulo(370, 48, 570, 62), 256, 0);
    ctx.RemoveStyle(kAlignRight);
}

void CStaffScreen::UpdatePhotos()
{
    for (int i = 0; i < kStaffDepartments; ++i) {
        const StaffDepartment& d = kStaffDepartmentTable[i];
        CStaffPhoto& photo = photos[i];
        photo.Create(this, CRectangulo(d.at.x, d.at.y, d.at.x + 82, d.at.y + 59), "", 2048, 0, CColor(kNoColour),
                     CColor(kNoColour));
        // The base sits in its own row, so image 0 can be emptied and filled again without
        // touching it.
        photo.SetImage(basePhoto, basePhotoMask, CStaffPhoto::kBaseRow, 0, 50, 0);
        // Image 0 is dropped before the staffing test, so a department that has lost its last
        // member falls back to the base photo alone.
        photo.FreeImage(0, -1);
        if (team && DepartmentStaffed(*team, d)) {
            char name[64];
            // The folder comes from the table and is not the loop index: department 1 reads its
            // picture from folder 4.
            std::snprintf(name, sizeof name, "Graficos\\Empleados\\%u\\foto_normal.bmp", d.folder);
            photo.SetImage(name, 0, kStaffScreenPhotoFlags, 50, 0);
        }
        photo.Invalidate(true);
    }
}

int CStaffScreen::OnSign(CPxlWindow&)
{
    // The call reports no result, so the photos are rebuilt even when nobody was signed.
    RunStaffSigning(this, team, kJobTacticalCoach);
    UpdatePhotos();
    Invalidate(true);
    return 1;
}

int CStaffScreen::OnSack(CPxlWindow&)
{
    const auto dialog = NewOwned<CSackStaffDialog>();
    // The modal result is not looked at: after CANCEL the refresh below simply shows the same
    // staff again.
    if (dialog->Create(this, team))
        dialog->RunModal(0);
    UpdatePhotos();
    Invalidate(true);
    return 1;
}
