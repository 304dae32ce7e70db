#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "manager/screens/transfers/staff/StaffTables.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CEmployee;
class CTeam;

// The holder of the selected post (kept in the parameter word): his stars,
// name and wage, and what his job does.
class CCurrentStaffPanel : public CPxlStaticControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
    uint32_t job = 0;
};

// A candidate of the job market (kept in the parameter word): stars, name
// and yearly wage.
class CStaffCandidateRow : public CPxlControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// Hires staff from the week's job market: a job kind's current holder and
// its first three candidates; SIGN hires at once (sacking the holder after a
// question), OK ends with 101. Built, created, run and deleted by its caller.
class CSignStaffDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kOkId = 101;
    static constexpr uint32_t kFirstJobId = 200;
    static constexpr uint32_t kFirstSignId = 320;
    static constexpr int kRows = 3;

    using CPxlDialog::Create;
    // 0 when the dialog could not be made (nothing else is built then).
    int Create(CPxlWindow* parent, CTeam* club, uint32_t job);
    void PaintWindow(CPxlDrawContext& ctx) override;

    int OnOk(CPxlWindow& control);
    int OnJobSelected(CPxlWindow& control);
    int OnSignClicked(CPxlWindow& control);

    CEmployee* Candidate(int row) const;

    CTeam* club = nullptr;
    uint32_t selectedJob = 0;
    CLabelButton okButton;
    CLabelButton signButtons[kRows];
    CHotspotWindow jobButtons[kStaffJobs];
    CCurrentStaffPanel currentPanel;
    CStaffCandidateRow rows[kRows];
    CPxlStaticControl currentCaption, availableCaption;
    CPxlSurface buttonOn, buttonOff, buttonOnMask, buttonOffMask, jobOn, jobOff, background;

private:
    // The rows from the market list of the selected job; SIGN buttons whose
    // row is empty are disabled, and enabled again only when `enable`.
    void FillRows(bool enable);
};

// Marks filled posts for sacking, each after a question; OK sacks the
// marked members (lower job kind first) and ends with 101, CANCEL ends with
// 902 and sacks nobody. A marked post's SACK is disabled.
class CSackStaffDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kOkId = 101;
    static constexpr uint32_t kCancelId = 902;
    static constexpr uint32_t kFirstSackId = 110;

    using CPxlDialog::Create;
    int Create(CPxlWindow* parent, CTeam* club);
    void PaintWindow(CPxlDrawContext& ctx) override;

    int OnOk(CPxlWindow& control);
    int OnCancel(CPxlWindow& control);
    int OnSackClicked(CPxlWindow& control);

    CTeam* club = nullptr;
    CLabelButton okButton, cancelButton;
    CLabelButton sackButtons[kStaffJobs];
    CPxlSurface buttonOn, buttonOff, buttonOnMask, buttonOffMask, background;
};

// The sign dialog over the parent with the job kind selected first, as
// every caller runs it: made, run when created, deleted.
void RunStaffSigning(CPxlWindow* parent, CTeam* club, uint32_t job);
