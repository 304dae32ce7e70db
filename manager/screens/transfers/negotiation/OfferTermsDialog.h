#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CCorrespondence;
class CPlayer;
struct CTextButtonFaces;

// The correspondence of one negotiation, five dated messages at a time, and
// where it stands; RETURN ends the run with 900. It changes nothing.
class COfferTermsDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr int kLines = 5;
    static constexpr uint32_t kScrollId = 1550;
    static constexpr uint32_t kReturnId = 900;

    using CPxlDialog::Create;
    // Over the current offers screen, whose button faces RETURN borrows;
    // false when the window cannot be made.
    bool Create(CPxlWindow* parent, CTextButtonFaces& faces, CPlayer* player, CCorrespondence* shownThread,
                uint32_t clubId);
    // Lines 0-4 from message `first` on.
    void FillLines(int32_t first);
    void PaintWindow(CPxlDrawContext& ctx) override;

    int OnScroll(CPxlWindow& bar);
    int OnReturn(CPxlWindow& button);

    CPxlStaticControl textCells[kLines], dateCells[kLines];
    CPxlStaticControl statusText;
    CScrollBar scrollBar;
    CLabelButton returnButton;
    CPxlSurface background;
    CCorrespondence* thread = nullptr;
};
