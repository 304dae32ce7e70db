#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CPlayer;
class CTeam;

// The rules country whose clubs choose how long a loan lasts.
inline constexpr uint8_t kLoanWeeksCountry = 30;
// The weeks a loan request records where the rules fix none.
inline constexpr uint8_t kNoLoanWeeks = 255;

// What a loan request of the managed club for the player meets: the first
// limit it breaks (null for none) and the club the limits were checked on,
// the managed club's linked club for a request on its behalf.
struct CLoanCheck {
    const char* refusal;
    CTeam* checked;
};
CLoanCheck CheckLoanRequest(const CPlayer& player, CTeam& managed, bool forLinkedClub);

// The number of weeks of a loan, 4 to 12; the modal run ends with them, or
// with 0 from CANCEL.
class CLoanDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kFewerId = 1405;
    static constexpr uint32_t kMoreId = 1404;
    static constexpr uint32_t kOkId = 1422;
    static constexpr uint32_t kCancelId = 902;
    static constexpr uint32_t kFewestWeeks = 4;
    static constexpr uint32_t kMostWeeks = 12;

    using CPxlDialog::Create;
    // Centred over the parent, showing the weeks (the fewest by default);
    // false when it could not be made.
    bool Create(CPxlWindow* parent, uint32_t shownWeeks = kFewestWeeks);
    void PaintWindow(CPxlDrawContext& ctx) override;

    int OnFewerWeeks(CPxlWindow& sender);
    int OnMoreWeeks(CPxlWindow& sender);
    int OnOk(CPxlWindow& sender);
    int OnCancel(CPxlWindow& sender);

    CPxlSurface leftOn, leftOnMask, leftOff, leftOffMask, rightOn, rightOnMask, rightOff, rightOffMask;
    CPxlSurface buttonOn, buttonOnMask, buttonOff, buttonOffMask;
    CPxlSurface background;
    CPxlStaticControl weeksLabel;
    uint32_t weeks = kFewestWeeks;
    CPxlButtonControl fewerArrow, moreArrow;
    CIconButton cancelButton, okButton;

private:
    void ShowWeeks();
};

// The dialog run on the caller's stack over the parent: the weeks chosen, 0
// when cancelled or when it could not be made.
uint32_t RunLoanWeeksDialog(CPxlWindow* parent);
