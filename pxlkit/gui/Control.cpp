/*
 * Turns mouse events into a state word and paints buttons and labels from it. Handlers set or
 * clear the held, over and checked bits; DoInvalidate copies the word to the dependent windows and
 * invalidates them, and PaintWindow later picks picture, frame and colours from the bits. A
 * dependent button sends its mouse events up to its owner, so the chain acts as one button. A
 * click needs a press that captures the mouse and a release while the held bit is still set.
 */
#include "pxlkit/gui/Control.h"

#include <cctype>

#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/Dialog.h"

namespace {

const CColor kBlackColour(0u);
const CColor kWhiteColour(0xFFFFFFu);


// The window type is tested first because the radio bit has this meaning only in a button's style
// word.
bool Radio(const CPxlWindow* w) { return w->GetWndType() == kWndButton && (w->Style() & kBsRadio); }

} // namespace

// ---- CPxlControl -------------------------------------------------------------------------

int CPxlControl::Create(CPxlWindow* par, const CRectangulo& r, const char* t, uint32_t st, uint32_t id, CColor fg,
                        CColor bg) {
    // Runs first, since the lines below read the colours and the size. They overwrite colours,
    // margin and border width set before Create, and they run whatever the result is.
    const int result = CPxlWindow::Create(par, r, t, st, id, fg, bg);
    state = prevState = 0;
    colorShD = kBlackColour;
    // The shades are taken from colorBG as it is now; nothing in this class derives them again
    // when that colour changes later.
    colorShL = colorBG.Mix(kBlackColour, 152);
    colorBrD = colorBG.Mix(kWhiteColour, 130);
    colorBrL = colorBG.Mix(kWhiteColour, 62);
    colorHi = colorBG.Mix(kWhiteColour, 174);
    colorHiTx = colorFG.Mix(kWhiteColour, 62);
    colorHiBg = CColor(kNoColour);
    colorCheckedTx = colorHiTx;
    colorCheckedBg = CColor(kNoColour);
    hiBorderWidth = 2;
    margin = 6;
    // A 100 by 30 button keeps (2, 2, 98, 28), matching the 2 that PaintWindow takes off for the
    // inset style.
    if (st & kBsInset) hotBox = CliRect() & CRectangulo(2, 2, Width() - 2, Height() - 2);
    return result;
}

void CPxlControl::SetColorHiTx(CColor t, CColor background) {
    colorHiTx = t;
    // Passing kNoColour keeps the earlier background, so this call can change a fill but not take
    // it away.
    if (background.Value() != kNoColour) colorHiBg = background;
}

void CPxlControl::SetColorCheckedTx(CColor t, CColor background) {
    colorCheckedTx = t;
    if (background.Value() != kNoColour) colorCheckedBg = background;
}

void CPxlControl::SetCheck(bool check) {
    // An unchanged check causes no repaint.
    if (check == Checked()) return;
    if (check) state |= kChecked;
    else state &= ~kChecked;
    DoInvalidate();
}

void CPxlControl::DoInvalidate() {
    Invalidate(false);
    for (CPxlWindow* w = Dependent(); w; w = w->Dependent()) {
        // The state is copied before the dependent is invalidated, so its repaint shows the
        // owner's look. Dependents that are not controls are only invalidated.
        if (auto* c = dynamic_cast<CPxlControl*>(w)) {
            c->prevState = prevState;
            c->state = state;
        }
        w->Invalidate(false);
    }
}

// Rows 1 and 3 are the pictures PaintWindow asks for while the mouse is over, so having either
// makes hovering visible.
bool CPxlControl::RepaintsOnHover() { return (style & (kBsHiColours | kBsInset)) || HaveImage(1) || HaveImage(3); }

CPxlWindow* CPxlControl::Owner() {
    if (!(style & kWsDependent)) return nullptr;
    // A dependent window without an owner before it stands for itself.
    CPxlWindow* owner = DepOwner();
    return owner != this ? owner : nullptr;
}

void CPxlControl::PxlEvMouseIn(CPunto point, uint16_t keys) {
    if (CPxlWindow* owner = Owner()) return owner->PxlEvMouseIn(point, keys);
    const bool repaint = RepaintsOnHover();
    prevState = state;
    state |= kOver;
    // The pointer has come back during a press that this control captured, so it counts as held
    // again and a release now clicks. Without the capture, a button pressed elsewhere and dragged
    // in changes nothing here.
    if ((keys & kMkLButton) && CapturingMouse()) {
        state |= kHeld;
        DoInvalidate();
    } else if (repaint) {
        DoInvalidate();
    }
    CPxlWindow::PxlEvMouseIn(point, keys);
}

void CPxlControl::PxlEvMouseOut(CPunto point, uint16_t keys) {
    if (CPxlWindow* owner = Owner()) return owner->PxlEvMouseOut(point, keys);
    const bool repaint = RepaintsOnHover();
    prevState = state;
    state &= ~kOver;
    // Leaving drops the held bit but not the capture, which lets the button-up handler end the
    // capture without a click.
    if (state & kHeld) {
        state &= ~kHeld;
        DoInvalidate();
    } else if (repaint) {
        DoInvalidate();
    }
    CPxlWindow::PxlEvMouseOut(point, keys);
}

// ---- CPxlButtonControl -------------------------------------------------------------------

CPxlButtonControl::CPxlButtonControl() {
    wndType = kWndButton;
    cursor = cursorMD = &PxlGetCursorInfo("curbot1");
}

CPxlButtonControl* CPxlButtonControl::OwnerButton() { return dynamic_cast<CPxlButtonControl*>(Owner()); }

// A dependent button's notifications go out under its owner's id.
int CPxlButtonControl::NotifyAs(int (CPxlButtonControl::*self)(), uint32_t code) {
    // The call through the member pointer is virtual, so an override in the owner's class runs,
    // and it climbs until a button has no owner. An owner that is not a button yields 0.
    if (Owner()) return OwnerButton() ? (OwnerButton()->*self)() : 0;
    return Notify(code);
}

int CPxlButtonControl::Clicked() { return NotifyAs(&CPxlButtonControl::Clicked, kNcClick); }
int CPxlButtonControl::DblClicked() { return NotifyAs(&CPxlButtonControl::DblClicked, kNcDblClick); }
int CPxlButtonControl::RClicked() { return NotifyAs(&CPxlButtonControl::RClicked, kNcRClick); }
int CPxlButtonControl::RDblClicked() { return NotifyAs(&CPxlButtonControl::RDblClicked, kNcRDblClick); }

void CPxlButtonControl::PxlEvMouseIn(CPunto point, uint16_t keys) {
    if (CPxlWindow* owner = Owner()) return owner->PxlEvMouseIn(point, keys);
    // Goes out before the base sets the over bit, and only from a button without an owner, so a
    // chain notifies once.
    Notify(kNcMouseIn);
    CPxlControl::PxlEvMouseIn(point, keys);
}

void CPxlButtonControl::PxlEvMouseOut(CPunto point, uint16_t keys) {
    if (CPxlWindow* owner = Owner()) return owner->PxlEvMouseOut(point, keys);
    Notify(kNcMouseOut);
    CPxlControl::PxlEvMouseOut(point, keys);
}

void CPxlButtonControl::PxlEvMouseLDown(CPunto point, uint16_t keys) {
    if (CPxlWindow* owner = Owner()) return owner->PxlEvMouseLDown(point, keys);
    CPxlWindow::PxlEvMouseLDown(point, keys);
    CaptureMouse();
    prevState = state;
    state |= kHeld;
    DoInvalidate();
}

void CPxlButtonControl::PxlEvMouseLUp(CPunto point, uint16_t keys) {
    if (CPxlWindow* owner = Owner()) return owner->PxlEvMouseLUp(point, keys);
    CPxlWindow::PxlEvMouseLUp(point, keys);
    // A release without a press that captured the mouse here is ignored.
    if (!CapturingMouse()) return;
    EndCaptureMouse();
    // Released after the pointer left: no click.
    if (!(state & kHeld)) return;
    state &= ~kHeld;
    // Radio is tested before toggle because the first button of a radio group carries both bits.
    if (style & kBsRadio) {
        // Clicking the radio button that is already checked only repaints it as released; no
        // Clicked follows.
        if (Checked() && !(style & kBsRadioUncheck)) {
            DoInvalidate();
            return;
        }
        SetCheck(!Checked());
    } else if (style & kBsToggle) {
        SetCheck(!Checked());
    } else {
        DoInvalidate();
    }
    // Comes last, so the handler already sees the new check and a released mouse.
    Clicked();
}

void CPxlButtonControl::PxlEvMouseLDblClick(CPunto point, uint16_t keys) {
    // When the double click goes unhandled (0), the second press counts as an ordinary one, so
    // quick clicking loses no clicks.
    if (!DblClicked()) PxlEvMouseLDown(point, keys);
}

void CPxlButtonControl::PxlEvMouseRDown(CPunto point, uint16_t keys) {
    if (CPxlWindow* owner = Owner()) return owner->PxlEvMouseRDown(point, keys);
    CPxlWindow::PxlEvMouseRDown(point, keys);
    CaptureMouse();
}

void CPxlButtonControl::PxlEvMouseRUp(CPunto point, uint16_t keys) {
    if (CPxlWindow* owner = Owner()) return owner->PxlEvMouseRUp(point, keys);
    CPxlWindow::PxlEvMouseRUp(point, keys);
    // Only the capture counts here: a right press sets no held bit, so leaving the button does not
    // cancel it.
    if (!CapturingMouse()) return;
    EndCaptureMouse();
    RClicked();
}

void CPxlButtonControl::PxlEvMouseRDblClick(CPunto point, uint16_t keys) {
    if (!RDblClicked()) PxlEvMouseRDown(point, keys);
}

void CPxlButtonControl::SetCheck(bool check) {
    if (!check || !(style & kBsRadio)) return CPxlControl::SetCheck(check);
    // The rest of the group is left alone in this case.
    if (Checked()) return DoInvalidate();
    // The group runs back to its first button, the one that also carries the
    // toggle bit, and forward to the next group's first button.
    CPxlWindow* first = this;
    // Take A, B, C, D in order, where A and D also have the toggle bit. Checking C walks back to
    // A, then clears A to C and stops at D.
    for (CPxlWindow* w = this; w && Radio(w); w = w->PrevWnd()) {
        first = w;
        if (w->Style() & kBsToggle) break;
    }
    for (CPxlWindow* w = first; w; w = w->NextWnd()) {
        if (w != first && (!Radio(w) || (w->Style() & kBsToggle))) break;
        // The qualified call runs the plain version, which changes one button and does not search
        // the group again.
        if (auto* c = dynamic_cast<CPxlControl*>(w); c && c->Checked()) c->CPxlControl::SetCheck(false);
    }
    CPxlControl::SetCheck(true);
}

void CPxlButtonControl::PaintWindow(CPxlDrawContext& ctx) {
    const CPxlWindow* owner = Owner();
    const bool enabled = !((owner ? owner : this)->Style() & kWsDisabled);
    const bool over = (state & kOver) != 0;
    // Held and checked cancel out, so a checked button looks raised while it is held down.
    const bool pressed = Pressed();
    const CColor face = over && (style & kBsHiColours) ? colorHi : colorBG;

    // The row asked for and its fallbacks.
    struct Rows {
        int asked, f1, f2, f3;
    };
    // A checked, disabled button asks for row 4, then tries 2, 3 and 0.
    const Rows rows = !enabled ? (pressed ? Rows{4, 2, 3, 0} : Rows{4, 0, 0, 0})
                      : over   ? (pressed ? Rows{3, 2, 1, 0} : Rows{1, 1, 1, 0})
                               : (pressed ? Rows{2, 1, 0, 0} : Rows{0, 0, 0, 0});
    const uint16_t level = TranspFactor(rows.asked);
    const CRectangulo client = CliRect();
    CRectangulo r = client;

    CPxlDrawContext behind;
    // Must be taken before anything is painted, because the end of this method blends it back over
    // the result.
    const bool saveBehind = (style & kWsTransparent) && level != 256 && behind.CreateBuffer(ctx, true);
    if (!(style & (kWsTransparent | kBs3D))) ctx.FillRect(r, ctx.ColorBG());
    if (style & kBsInset) r -= 2;
    if (style & kBs3D) {
        ctx.Frame(r, kBlackColour);
        r -= 1;
        if (pressed) {
            ctx.FrameTL(r, colorShD);
            ctx.FrameBR(r, colorShL);
            r -= 1;
            ctx.FrameTL(r, colorShL);
            ++r.left;
            ++r.top;
        } else {
            ctx.FrameTL(r, colorBrL);
            ctx.FrameBR(r, colorShD);
            r -= 1;
            ctx.FrameTL(r, colorBrD);
            ctx.FrameBR(r, colorShL);
            r -= 1;
        }
        const CColor dark(static_cast<uint8_t>(2 * face.R() / 3), static_cast<uint8_t>(2 * face.G() / 3),
                          static_cast<uint8_t>(2 * face.B() / 3));
        ctx.DrawGradient(r, face, dark, 256);
        // Together with the step above, this moves the content by one: at a width of 100, r runs
        // from 3 to 97 when raised and from 4 to 98 when pressed, so its centre goes from 50 to
        // 51.
        if (pressed) {
            ++r.left;
            ++r.top;
        }
    }
    if (enabled && over && (style & kBsInset)) ctx.FrameW(client, hiBorderWidth, colorHi);

    if (CPxlWndImgInfo* frame = ImageInfo(rows.asked, rows.f1, rows.f2, rows.f3)) {
        CPxlSurface& picture = *frame->image.Get();
        const int pw = picture.Width(), ph = picture.Height();
        // Centres the picture vertically and also serves as the gap beside it: in a height of 30,
        // a picture 20 high gives 5, and the text starts 2 * 5 past the picture.
        const int t = (r.bottom - ph - r.top) / 2;
        const int extra = (style & kBs3D) && (state & 0x0D) ? 2 : 0;
        int x;
        if (style & kWsImageLeft) {
            x = r.left;
            r.left += pw + 2 * t + extra;
        } else if (style & kWsImageRight) {
            x = r.right - pw;
            r.right = r.right - pw - 2 * t + extra;
        } else {
            x = r.left + (r.right - pw - r.left) / 2;
        }
        ctx.DrawBitmapEx(frame->flags, StepShadow(), MaxShadow(), CRectangulo(x, r.top + t, x + pw, r.top + t + ph),
                         picture, frame->mask.Get(), CPunto(0, 0), 256);
    }

    if (!text.empty()) {
        if (Checked()) {
            ctx.SetColorFG(colorCheckedTx);
            if (colorCheckedBg.Value() != kNoColour) ctx.FillRect(r, colorCheckedBg);
        }
        // Comes after the checked colours, so highlighting wins when both apply.
        if (over && (style & kBsHiColours)) {
            ctx.SetColorFG(colorHiTx);
            if (colorHiBg.Value() != kNoColour) ctx.FillRect(r, colorHiBg);
        }
        if (!(style & kBsHiColours)) {
            r.left += margin;
            r.right -= margin;
        }
        ctx.Text(text.c_str(), r, 256, 0);
        PaintUnderline(ctx, r);
    }

    if (level != 256) {
        if (style & kWsTransparent) {
            // A level of 192 lays 64 parts of the saved background over the button; level 0 gives
            // 256, which copies it back whole.
            const uint16_t k = static_cast<uint16_t>(256 - level);
            if (saveBehind && k < 256) ctx.DrawMix(client, k, behind, CPunto(0, 0));
            else if (saveBehind) ctx.DrawBitmap(client, behind, CPunto(0, 0));
        } else {
            ctx.DrawMask(client, static_cast<uint16_t>(256 - level), kWhiteColour);
        }
    }
}

void CPxlButtonControl::PaintUnderline(CPxlDrawContext& ctx, CRectangulo r) {
    CPxlDialog* dialog = NotifyDialog();
    if (!dialog) return;
    const uint16_t key = dialog->AcceleratorAsc(ctlId, true);
    if (key == 0xFFFF) return;
    const int w = TextWidth(text.c_str());
    // Repeats the text's alignment to find its first character: text 40 wide in 0 to 100 starts at
    // 30 when centred.
    if (style & kAlignRight) r.left = r.right - w;
    else if (!(style & kAlignLeft)) r.left += (r.right - w - r.left) / 2;
    const int fh = CharHeight();
    for (char c : text) {
        const int advance = CharWidth(c);
        r.right = r.left + advance - 1;
        // Only the first matching character is underlined. The cast keeps toupper defined for
        // characters above 127.
        if (std::toupper(static_cast<unsigned char>(c)) == key) {
            if (style & kAlignBottom) r.top = r.bottom - 1;
            else if (style & kAlignTop) r.top = r.top + fh - 1;
            else r.top = fh / 2 + (r.top + r.bottom) / 2 - 1;
            r.bottom = r.top + 1;
            ctx.Frame(r, ctx.ColorFG());
            return;
        }
        r.left += advance;
    }
}

// ---- CPxlStaticControl -------------------------------------------------------------------

void CPxlStaticControl::PaintWindow(CPxlDrawContext& ctx) {
    const uint16_t level = TranspFactor(Enabled() ? 0 : 4);
    CPxlWindow::PaintWindow(ctx);
    if (text.empty()) return;
    const int w = Width(), h = Height();
    // With 100 by 20 and a margin of 6, the text gets (6, 0, 94, 20), or (0, 6, 100, 14) when bit
    // 0 of textDir is set.
    const CRectangulo r = (textDir & 1) ? CRectangulo(0, margin, w, h - margin) : CRectangulo(margin, 0, w - margin, h);
    ctx.Text(text.c_str(), r, level, 0);
}
