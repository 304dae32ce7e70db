#pragma once
#include <cstdint>

#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/HyperControl.h"

class CPxlScrollBarControl;

// A dialog holding one hypertext control over its whole area, with the
// control's scroll bar inside it; creating it makes its control the one in
// which followed links open.
class CPxlHyperDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    CPxlHyperDialog() = default;
    ~CPxlHyperDialog() override;

    using CPxlDialog::Create;
    virtual int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id,
                       CColor fg, CColor bg, bool scrollBarLeft);
    CPxlHyperControl& Html() { return html; }
    CPxlScrollBarControl& ScrollBar() { return html.ScrollBar(); }
    void ChangeScrollBar(CPxlScrollBarControl* bar) { html.ChangeScrollBar(bar); }

    int OnScroll(CPxlWindow& bar);
    int OnButton(CPxlWindow& button);

private:
    CPxlHyperControl html;
};
