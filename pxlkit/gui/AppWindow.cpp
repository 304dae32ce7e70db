/*
 * Connects the host window to the toolkit: CPxl_AppWindow receives the platform's events and hands
 * them to the one main window, whose Do... methods pass them on to the window with the focus or
 * under the mouse. The main window may be missing when an event arrives, so it is looked up and
 * tested each time. Keyboard and mouse events reach the windows while the graphics API is valid,
 * but the map of pressed keys is kept up to date regardless. Painting here just records an area to
 * redraw, except for the black fill while paused or without a valid API.
 */
#include "pxlkit/gui/AppWindow.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/Process.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/Pxl_API.h"
#include "pxlkit/gui/ScreenDepth.h"

CPxl_AppWindow::~CPxl_AppWindow() { DestroyWindow(); }

void CPxl_AppWindow::DestroyWindow() {
    if (!window_) return;
    // The shared handle is cleared only if it is this window's, so destroying an older window
    // leaves a newer one's handle alone.
    if (CPxl_API::hostWindow == window_) CPxl_API::hostWindow = nullptr;
    plat::DestroyHostWindow(window_);
    window_ = nullptr;
}

bool CPxl_AppWindow::Create(const CRectangulo& rect, const char* title, uint32_t) {
    // OnCreate runs inside this call and has already set window_ by the time it returns; the
    // assignment also leaves null there when creation fails.
    window_ = plat::CreateHostWindow(plat::RECT{rect.left, rect.top, rect.right, rect.bottom}, title, this);
    return window_ != nullptr;
}

// The graphics start while the window is being made: the plug-in's devices
// are initialised on it.
void CPxl_AppWindow::OnCreate(HWND window) {
    // The handle has to be stored here because CreateHostWindow has not returned yet. PxlStart
    // comes last, as the devices are set up on the window recorded in the lines before it.
    window_ = window;
    CPxl_API::hostWindow = window;
    if (CPxlMainWindow* main = CPxlMainWindow::MainWnd()) main->hostWindow = window;
    CPxlMainWindow::PxlStart();
}

void CPxl_AppWindow::Paint() {
    CPxlMainWindow* main = CPxlMainWindow::MainWnd();
    // This test precedes the one for main so that the window is blackened even when there is no
    // main window.
    if (CPxlWindow::Paused() || !CPxlMainWindow::ValidAPI()) {
        plat::FillBlack(window_);
        return;
    }
    if (!main) return;
    const plat::RECT c = plat::ClientRect(window_);
    main->DoPaint(CRectangulo(c.left, c.top, c.right, c.bottom));
}

void CPxl_AppWindow::CloseMessage() {
    CPxlMainWindow* main = CPxlMainWindow::MainWnd();
    // A close request in full screen is ignored.
    if (!main || CPxlWindow::FullScreen()) return;
    if (main->Created()) main->Close();
    // Without a created main window the frame window goes; the main window
    // still owns this object.
    else if (window_) {
        DestroyWindow();
        // DestroyWindow clears its own handle and the one in CPxl_API, so the main window's copy
        // must be cleared here.
        main->hostWindow = nullptr;
    }
}

void CPxl_AppWindow::OnEvent(const plat::Event& e) {
    CPxlMainWindow* main = CPxlMainWindow::MainWnd();
    const CPunto at(e.x, e.y);
    switch (e.kind) {
    case plat::EventKind::MoveSize:
        if (main) main->CalcRcJuego();
        break;
    case plat::EventKind::Activate:
        if (main && CPxlMainWindow::ValidAPI()) main->Activate(e.active, e.minimised);
        break;
    case plat::EventKind::Close: CloseMessage(); break;
    case plat::EventKind::AltEnter:
        if (main && CPxlMainWindow::ValidAPI()) main->DoENTER();
        break;
    case plat::EventKind::Restore:
        if (main) main->DoRestore();
        break;
    case plat::EventKind::Paint: Paint(); break;
    case plat::EventKind::Char:
        if (main) main->DoChar(e.character, e.repeat);
        break;
    case plat::EventKind::KeyDown:
        // Nine bits of the scan code are kept, giving 0 to 511: 0x411D becomes 0x11D.
        if (main) main->DoKeyDown(e.scanCode & 0x1FF, e.repeat, e.virtualKey);
        break;
    case plat::EventKind::KeyUp:
        if (main) main->DoKeyUp(e.scanCode & 0x1FF);
        break;
    case plat::EventKind::KillFocus:
        if (main) main->DoKillFocus();
        break;
    case plat::EventKind::LButtonDown:
        if (main) main->DoLButtonDown(at, e.keys);
        break;
    case plat::EventKind::LButtonUp:
        if (main) main->DoLButtonUp(at, e.keys);
        break;
    case plat::EventKind::LButtonDblClk:
        if (main) main->DoLButtonDblClk(at, e.keys);
        break;
    case plat::EventKind::RButtonDown:
        if (main) main->DoRButtonDown(at, e.keys);
        break;
    case plat::EventKind::RButtonUp:
        if (main) main->DoRButtonUp(at, e.keys);
        break;
    case plat::EventKind::RButtonDblClk:
        if (main) main->DoRButtonDblClk(at, e.keys);
        break;
    default: break;
    }
}

// ---- the main window's side ----------------------------------------------------------------

bool CPxlMainWindow::CreateAppWindow() {
    intchg = true;
    // The new object is allocated before the old one is deleted, so running out of memory leaves
    // the old window in place. It is stored in m_pAppWnd before Create because OnCreate starts the
    // graphics from within that call.
    auto* app = new (std::nothrow) CPxl_AppWindow;
    if (!app) throw CPxlException("", kPxlErrorOutOfMemory);
    delete m_pAppWnd;
    m_pAppWnd = app;
    const bool ok = app->Create(rect, text.c_str(), 0x4004);
    intchg = false;
    return ok;
}

// Nothing is drawn here. The area is converted through absolute coordinates into those of the
// surface's owner and merged into its pending rectangle: (10, 10, 20, 20) with (15, 5, 40, 12)
// gives (10, 5, 40, 20).
void CPxlMainWindow::DoPaint(const CRectangulo& r) {
    CPxlDialog* owner = surfOwner;
    if (!owner) return;
    CRectangulo a = r;
    CliToAbs(a);
    owner->AbsToCli(a);
    CRectangulo& u = owner->updateRect;
    u = CRectangulo(std::min(u.left, a.left), std::min(u.top, a.top), std::max(u.right, a.right),
                    std::max(u.bottom, a.bottom));
    if (u.left < u.right && u.top < u.bottom) owner->updatePending = 1;
}

namespace {

// Called before a character or key press is delivered, so that typing can't reach a window the
// modal one has disabled. A focus window that is not disabled keeps the focus.
void FocusWithinTheModal() {
    CPxlWindow* modal = CPxlWindow::ModalWindow();
    CPxlWindow* focus = CPxlWindow::KeyboardFocusWindow();
    if (modal && (!focus || focus->RDisabledForModal())) modal->SetKeyboardFocus();
}

} // namespace

void CPxlMainWindow::DoChar(uint16_t character, uint16_t repeat) {
    FocusWithinTheModal();
    if (ValidAPI() && focusWindow) focusWindow->PxlEvChar(character, repeat);
}

void CPxlMainWindow::DoKeyDown(uint16_t scanCode, uint16_t repeat, uint16_t virtualKey) {
    // The map is set before the API test, so the key's state is right even when no window hears of
    // the press.
    keyboardMap[scanCode & 0x1FF] = 1;
    FocusWithinTheModal();
    if (ValidAPI() && focusWindow) focusWindow->PxlEvKeyDown(scanCode, repeat, virtualKey);
}

// Unlike a press, a release doesn't move the focus; it goes to whichever window has it now.
void CPxlMainWindow::DoKeyUp(uint16_t scanCode) {
    keyboardMap[scanCode & 0x1FF] = 0;
    if (ValidAPI() && focusWindow) focusWindow->PxlEvKeyUp(scanCode);
}

// Keys released while another window has the focus send no key-up here, so without this they would
// stay marked as pressed.
void CPxlMainWindow::DoKillFocus() { std::memset(keyboardMap, 0, sizeof keyboardMap); }

void CPxlMainWindow::DoLButtonDown(CPunto p, uint16_t keys) {
    if (!ValidAPI() || !m_bCursorOn) return;
    lastMouseDown = p;
    CliToAbs(lastMouseDown);
    // With the mouse captured, the release arrives even if the pointer has left the window by
    // then; DoLButtonUp ends the capture.
    if (hostWindow) plat::SetCapture(hostWindow);
    // Keeps the point as it came for the second search below, apart from the p handed to
    // MousePointWindow.
    CPunto at = p;
    if (CPxlWindow* w = MousePointWindow(p)) {
        w->Pxl_OnLButtonDown(p, keys);
    } else if (modalWindow && modalWindow != this) {
        // A press outside the modal window reaches nothing; the modal window hears of it.
        if (CPxlWindow* under = PointWindow(at); under && under != this) modalWindow->PxlEvPressOutside(*under);
    }
}

void CPxlMainWindow::DoLButtonUp(CPunto p, uint16_t keys) {
    if (!ValidAPI() || !m_bCursorOn) return;
    // Released before the search for a window, so the capture ends even when the button comes up
    // over none.
    plat::ReleaseCapture();
    if (CPxlWindow* w = MousePointWindow(p)) w->Pxl_OnLButtonUp(p, keys);
}

void CPxlMainWindow::DoLButtonDblClk(CPunto p, uint16_t keys) {
    if (!ValidAPI() || !m_bCursorOn) return;
    if (CPxlWindow* w = MousePointWindow(p)) w->Pxl_OnLButtonDblClk(p, keys);
}

// The right button takes no capture, and a press outside the modal window is not reported to it.
void CPxlMainWindow::DoRButtonDown(CPunto p, uint16_t keys) {
    if (!ValidAPI() || !m_bCursorOn) return;
    if (CPxlWindow* w = MousePointWindow(p)) w->Pxl_OnRButtonDown(p, keys);
}

void CPxlMainWindow::DoRButtonUp(CPunto p, uint16_t keys) {
    if (!ValidAPI() || !m_bCursorOn) return;
    if (CPxlWindow* w = MousePointWindow(p)) w->Pxl_OnRButtonUp(p, keys);
}

void CPxlMainWindow::DoRButtonDblClk(CPunto p, uint16_t keys) {
    if (!ValidAPI() || !m_bCursorOn) return;
    if (CPxlWindow* w = MousePointWindow(p)) w->Pxl_OnRButtonDblClk(p, keys);
}

// Switches between full screen and window. It is refused with a beep and false unless the
// toolkit's depth equals the desktop's and the device is valid; true means the switch was tried,
// even if Reset failed.
bool CPxlMainWindow::DoENTER() {
    if (PxlGetDepth() != desktopDepth || !ValidDevice(-1)) {
        plat::Beep();
        return false;
    }
    if (Reset(!fullScreen)) {
        screenBack.MarkSurfacesLost();
        EvFullScreen(!fullScreen);
    }
    return true;
}

void CPxlMainWindow::DoClose() {
    // Ends the modal window with result 0; with none open, nothing happens.
    if (modalWindow) modalWindow->EndModal(0);
}
