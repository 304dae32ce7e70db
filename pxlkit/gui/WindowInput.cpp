#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/HostBridge.h"
#include "pxlkit/gui/MainWindow.h"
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
        if (w->created) w->PxlEvMouseMove(point, static_cast<uint16_t>(keys));
        return;
    }
    if (mouseWindow) {
        CliToAbs(point);
        mouseWindow->AbsToCli(point);
        mouseWindow->PxlEvMouseOut(point, static_cast<uint16_t>(keys));
        mouseWindow = nullptr;
        pxlhost::ShowCursor(PxlGetCursorInfo("normal").handle);
    }
}
