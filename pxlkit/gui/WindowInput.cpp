#include <new>

#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/HostBridge.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "pxlkit/gui/Window.h"

// The keyboard focus, the default key handlers and the point search that the
// window core needs; the mouse entries build on them.

int CPxlWindow::SetKeyboardFocus() {
    if (!created) {
        if (modalWindow && modalWindow->created && modalWindow != this) return modalWindow->SetKeyboardFocus();
        if (parent) return parent->SetKeyboardFocus();
        return 0;
    }
    if (focusWindow == this) return 1;
    CPxlWindow* previous = focusWindow;
    if (previous && !previous->PxlEvLooseKeyboardFocus(this)) return 0;
    PxlEvKeyboardFocus(previous);
    focusWindow = this;
    return 1;
}

void CPxlWindow::PxlEvKeyDown(uint16_t key, uint16_t repeat, uint16_t virtualKey) {
    if (modalWindow != this && parent) parent->PxlEvKeyDown(key, repeat, virtualKey);
}

void CPxlWindow::PxlEvKeyUp(uint16_t key) {
    if (modalWindow != this && parent) parent->PxlEvKeyUp(key);
}

void CPxlWindow::PxlEvChar(uint16_t character, uint16_t repeat) {
    if (modalWindow != this && parent) parent->PxlEvChar(character, repeat);
}

CPxlWindow* CPxlWindow::PointWindow(CPunto& point) {
    if (point.x < hotBox.left || point.x >= hotBox.right || point.y < hotBox.top || point.y >= hotBox.bottom)
        return nullptr;
    if (!Enabled()) return nullptr;
    for (CPxlWindow* c = lastChild; c; c = c->prevWnd) {
        if (c == toolTipCtrl) continue;
        CPunto p = point - CPunto(c->rect.left, c->rect.top);
        if (CPxlWindow* hit = c->PointWindow(p)) {
            point = p;
            return hit;
        }
    }
    return this;
}

CPxlWindow* CPxlWindow::MousePointWindow(CPunto& point) {
    if (captureWindow) {
        CliToAbs(point);
        captureWindow->AbsToCli(point);
        return lastPointWindow = captureWindow;
    }
    if (lastPointWindow && nOutOfParentWindows == 0) {
        CPxlWindow* start =
            lastPointWindow->parent && lastPointWindow->nextWnd ? lastPointWindow->parent : lastPointWindow;
        CPunto p = point;
        CliToAbs(p);
        start->AbsToCli(p);
        if (CPxlWindow* hit = start->PointWindow(p)) {
            point = p;
            return lastPointWindow = hit;
        }
    }
    CPxlWindow* start = this;
    if (modalWindow && modalWindow->parent) {
        CliToAbs(point);
        modalWindow->AbsToCli(point);
        start = modalWindow;
    }
    return lastPointWindow = start->PointWindow(point);
}

void CPxlWindow::OnMouseMove(uint32_t keys, CPunto point) {
    if (!CPxlMainWindow::ValidAPI() || !CPxlMainWindow::CursorOn()) return;
    if (CPxlWindow* w = MousePointWindow(point)) {
        w->Pxl_OnMouseMove(point, static_cast<uint16_t>(keys));
        return;
    }
    if (mouseWindow) {
        CliToAbs(point);
        mouseWindow->AbsToCli(point);
        mouseWindow->PxlEvMouseOut(point, static_cast<uint16_t>(keys));
        mouseWindow = nullptr;
        ChangeCursor("normal");
    }
}

// ---- pointer entries ---------------------------------------------------------------------

namespace {

bool InBox(const CRectangulo& r, const CPunto& p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

} // namespace

bool CPxlWindow::Filtered() const {
    if (!Enabled() || DisabledForModal()) return true;
    if (!modalWindow || modalWindow == CPxlMainWindow::MainWnd()) return false;
    // A window taken out of the modal run is outside it, and so is what it holds.
    for (const CPxlWindow* w = this; w && w != modalWindow; w = w->parent)
        if (w->modalExcluded) return true;
    return false;
}

void CPxlWindow::Pxl_OnLButtonDown(CPunto point, uint16_t keys) {
    if (!Filtered() && InBox(hotBox, point)) PxlEvMouseLDown(point, keys);
}

void CPxlWindow::Pxl_OnLButtonUp(CPunto point, uint16_t keys) {
    // The capture window hears its release wherever it happens.
    if (captureWindow == this || !Filtered()) PxlEvMouseLUp(point, keys);
}

void CPxlWindow::Pxl_OnLButtonDblClk(CPunto point, uint16_t keys) {
    if (!Filtered() && InBox(hotBox, point)) PxlEvMouseLDblClick(point, keys);
}

void CPxlWindow::Pxl_OnRButtonDown(CPunto point, uint16_t keys) {
    if (!Filtered() && InBox(hotBox, point)) PxlEvMouseRDown(point, keys);
}

void CPxlWindow::Pxl_OnRButtonUp(CPunto point, uint16_t keys) {
    if (!Filtered()) PxlEvMouseRUp(point, keys);
}

void CPxlWindow::Pxl_OnRButtonDblClk(CPunto point, uint16_t keys) {
    if (!Filtered() && InBox(hotBox, point)) PxlEvMouseRDblClick(point, keys);
}

void CPxlWindow::SendMouseOut(CPunto point, uint16_t keys) const {
    CliToAbs(point);
    mouseWindow->AbsToCli(point);
    mouseWindow->PxlEvMouseOut(point, keys);
}

void CPxlWindow::Pxl_OnMouseMove(CPunto point, uint16_t keys) {
    if (Filtered()) {
        if (mouseWindow) {
            SendMouseOut(point, keys);
            ChangeCursor("normal");
        }
        return;
    }
    bool inWindow = InBox(CliRect(), point);
    bool inHot = InBox(hotBox, point);
    if (!inWindow) {
        // While this window holds the mouse its dependents count as itself.
        const CPunto inParent = point + CPunto(rect.left, rect.top);
        for (CPxlWindow* d = nextWnd; d && (d->style & kWsDependent); d = d->nextWnd) {
            if (!d->Enabled()) continue;
            const CPunto p = inParent - CPunto(d->rect.left, d->rect.top);
            inWindow = InBox(d->CliRect(), p);
            inHot = InBox(d->hotBox, p);
            if (inWindow) break;
        }
    }
    if (mouseWindow == this) {
        if (!inHot) {
            mouseWindow = nullptr;
            PxlEvMouseOut(point, keys);
        }
    } else if (inHot) {
        if (mouseWindow) SendMouseOut(point, keys);
        if (created) {
            mouseWindow = this;
            PxlEvMouseIn(point, keys);
        } else {
            mouseWindow = nullptr;
        }
    }
    if (created && (inHot || !inWindow)) PxlEvMouseMove(point, keys);
}

// ---- default mouse handlers --------------------------------------------------------------

int CPxlWindow::Notify(uint32_t code) {
    CPxlDialog* d = NotifyDialog();
    return d ? d->CallMap(code, *this) : 0;
}

void CPxlWindow::HideToolTip() {
    KillTimer(kTimerToolTip);
    if (toolTipCtrl) toolTipCtrl->Close();
}

void CPxlWindow::PxlEvMouseMove(CPunto point, uint16_t) {
    if (!dragging) return;
    CPunto m = point + CPunto(rect.left, rect.top);
    const CPunto d = m - dragAnchor;
    // Only the drag box is kept inside the parent.
    const CRectangulo box = dragBox + CPunto(rect.left + d.x, rect.top + d.y);
    const int w = parent ? parent->Width() : PxlGetWidth();
    const int h = parent ? parent->Height() : PxlGetHeight();
    if (box.left < 0) m.x -= box.left;
    else if (box.right > w) m.x -= box.right - w;
    if (box.top < 0) m.y -= box.top;
    else if (box.bottom > h) m.y -= box.bottom - h;
    const CPunto by = m - dragAnchor;
    Move(rect + by, 1);
    dragAnchor = m;
    Notify(kNcDragStep);
}

void CPxlWindow::PxlEvMouseLDown(CPunto point, uint16_t) {
    if (!m_bToolTipFijo) HideToolTip();
    SetKeyboardFocus();
    if (InBox(dragBox, point)) {
        dragging = true;
        CaptureMouse();
        dragAnchor = point + CPunto(rect.left, rect.top);
    }
    if (cursorMD) ChangeCursor(*cursorMD);
    Notify(kNcLDown);
}

void CPxlWindow::PxlEvMouseLUp(CPunto, uint16_t) {
    if (dragging) {
        EndCaptureMouse();
        dragging = false;
        Notify(kNcDragEnd);
    }
    Notify(kNcLUp);
}

void CPxlWindow::PxlEvMouseRDown(CPunto, uint16_t) {
    if (!m_bToolTipFijo) HideToolTip();
    if (cursorMD) ChangeCursor(*cursorMD);
    Notify(kNcRDown);
}

void CPxlWindow::PxlEvMouseRUp(CPunto, uint16_t) { Notify(kNcRUp); }

void CPxlWindow::PxlEvMouseIn(CPunto, uint16_t keys) {
    if (keys & kMkLButton) return;
    if (!toolTipText.empty()) {
        if (m_bToolTipFijo) toolTipCtrl->SetText(toolTipText.c_str(), true);
        else SetTimer(kTimerToolTip, 1000);
    }
    if (cursor) ChangeCursor(*cursor);
}

void CPxlWindow::PxlEvMouseOut(CPunto, uint16_t) {
    if (m_bToolTipFijo) {
        if (toolTipCtrl && !toolTipCtrl->text.empty()) toolTipCtrl->SetText("", true);
    } else {
        HideToolTip();
    }
}

// ---- tooltips and cursors ----------------------------------------------------------------

void CPxlWindow::ShowToolTip() {
    if (toolTipText.empty()) return;
    KillTimer(kTimerToolTip);
    CPxlMainWindow* main = CPxlMainWindow::MainWnd();
    if (!main) return;
    if (!toolTipFontName[0]) SetToolTipFont("QUILLON8");
    const plat::SIZE size = toolTipFontInfo ? toolTipFontInfo->TextSize(toolTipText.c_str()) : plat::SIZE{0, 0};
    CPunto at(0, 0);
    pxlhost::CursorPos(at);
    main->AbsToCli(at);
    CRectangulo r(at.x - size.cx / 2 - 4, at.y - size.cy / 2 - 4, at.x + size.cx / 2 + 4, at.y + size.cy / 2 + 4);
    CPunto shift(0, 0);
    if (r.right > main->Width()) shift.x = main->Width() - r.right;
    else if (r.left < 0) shift.x = -r.left;
    if (r.bottom > main->Height()) shift.y = main->Height() - r.bottom;
    else if (r.top < 0) shift.y = -r.top;
    r += shift;
    if (!toolTipCtrl) {
        toolTipCtrl = new (std::nothrow) CPxlStaticControl;
        if (!toolTipCtrl) throw CPxlException("", kPxlErrorOutOfMemory);
    }
    auto* tip = static_cast<CPxlStaticControl*>(toolTipCtrl);
    tip->Create(main, r, toolTipText.c_str(), kWsBorder, 0, CColor(0u), CColor(255, 255, 170));
    tip->SetFont(toolTipFontName);
    tip->SetMargin(0);
    tip->SetStepShadowText(0);
    tip->Invalidate(false);
}

void CPxlWindow::SetToolTipFijo(CPxlWindow* window) {
    m_bToolTipFijo = window != nullptr;
    toolTipCtrl = window;
}

void CPxlWindow::SetCursor(const char* name) { cursor = &PxlGetCursorInfo(name); }
void CPxlWindow::SetCursorMD(const char* name) { cursorMD = &PxlGetCursorInfo(name); }
void CPxlWindow::ChangeCursor(const char* name) { ChangeCursor(PxlGetCursorInfo(name)); }
void CPxlWindow::ChangeCursor(const CPxlCursorInfo& info) { pxlhost::ShowCursor(info.handle); }
