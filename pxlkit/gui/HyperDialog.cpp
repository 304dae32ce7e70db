/*
 * Routes notifications from the scroll bar and picture buttons of the embedded hypertext control
 * back into that control. Create points the shared CPxlHyperControl::paren at this dialog's
 * control, and the destructor clears it only while it still points there, so a later dialog's
 * claim survives.
 */
#include "pxlkit/gui/HyperDialog.h"

#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/ScrollBar.h"

// The five scroll notifications share one handler because OnScroll reads the bar's resulting
// position and does not need the kind of movement.
const PXLW_MSGENTRY CPxlHyperDialog::pxlwMsgEntry[] = {
    {kNcClick, CPxlHyperControl::kPictureId, CPxlHyperControl::kPictureId, PxlwOn(&CPxlHyperDialog::OnButton)},
    {kNcScrollBack, CPxlHyperControl::kScrollBarId, CPxlHyperControl::kScrollBarId, PxlwOn(&CPxlHyperDialog::OnScroll)},
    {kNcScrollForward, CPxlHyperControl::kScrollBarId, CPxlHyperControl::kScrollBarId, PxlwOn(&CPxlHyperDialog::OnScroll)},
    {kNcPageBack, CPxlHyperControl::kScrollBarId, CPxlHyperControl::kScrollBarId, PxlwOn(&CPxlHyperDialog::OnScroll)},
    {kNcPageForward, CPxlHyperControl::kScrollBarId, CPxlHyperControl::kScrollBarId, PxlwOn(&CPxlHyperDialog::OnScroll)},
    {kNcScrollDrag, CPxlHyperControl::kScrollBarId, CPxlHyperControl::kScrollBarId, PxlwOn(&CPxlHyperDialog::OnScroll)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CPxlHyperDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CPxlHyperDialog::pxlwMsgEntry};

CPxlHyperDialog::~CPxlHyperDialog() {
    // Links must not open in a control that is going away.
    if (CPxlHyperControl::paren == &html) CPxlHyperControl::paren = nullptr;
}

int CPxlHyperDialog::Create(CPxlWindow* par, const CRectangulo& r, const char* t, uint32_t st, uint32_t id, CColor fg,
                            CColor bg, bool scrollBarLeft) {
    CPxlHyperControl::paren = &html;
    if (!CPxlDialog::Create(par, r, t, st, id, fg, bg)) return 0;
    // The control keeps only the size of r: for (100, 50)-(400, 250) it gets (0, 0)-(300, 200).
    return html.Create(this, CRectangulo(0, 0, r.right - r.left, r.bottom - r.top), "", st, id, fg, bg, scrollBarLeft,
                       false)
               ? 1
               : 0;
}

int CPxlHyperDialog::OnScroll(CPxlWindow& bar) {
    // A sender of another type scrolls nothing, but the message still counts as handled.
    if (auto* b = dynamic_cast<CPxlScrollBarControl*>(&bar)) html.SetTop(b->Pos(), true);
    return 1;
}

int CPxlHyperDialog::OnButton(CPxlWindow& button) {
    if (auto* b = dynamic_cast<CPxlButtonControl*>(&button)) html.OnButton(*b);
    return 1;
}
