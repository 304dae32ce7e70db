#include "pxlkit/gui/HostBridge.h"

#include "platform/Cursors.h"
#include "platform/Events.h"
#include "platform/HostWindow.h"
#include "platform/headless/Headless.h"
#include "pxlkit/gui/InputDevice.h"
#include "pxlkit/gui/MainWindow.h"

namespace pxlhost {
namespace {

HWND Host() {
    const CPxlMainWindow* main = CPxlMainWindow::MainWnd();
    return main ? main->MFCWnd() : nullptr;
}

} // namespace

bool CursorPos(CPunto& p) {
    plat::POINT at{0, 0};
    if (!plat::GetCursorPos(at)) return false;
    p = CPunto(at.x, at.y);
    return true;
}

void ClientToScreen(CPunto& p) {
    if (HWND host = Host()) {
        plat::POINT at{p.x, p.y};
        plat::ClientToScreen(host, at);
        p = CPunto(at.x, at.y);
    }
}

void ScreenToClient(CPunto& p) {
    if (HWND host = Host()) {
        plat::POINT at{p.x, p.y};
        plat::ScreenToClient(host, at);
        p = CPunto(at.x, at.y);
    }
}

bool HostVisibleRect(CRectangulo& r) {
    HWND host = Host();
    if (!host) return false;
    if (plat::IsMinimised(host)) {
        r = CRectangulo(0, 0, 0, 0);
        return true;
    }
    const plat::RECT c = plat::ClientRect(host);
    r = CRectangulo(c.left, c.top, c.right, c.bottom);
    return true;
}

void ShowCursor(void* handle) {
    if (handle) plat::SetCursor(handle);
}

bool EventWaiting() {
    plat::Event event;
    return plat::PeekEvent(event);
}

bool DispatchNext(bool& restartsIdle) {
    plat::Event event;
    restartsIdle = false;
    if (!plat::PeekEvent(event)) return true;
    if (event.kind == plat::EventKind::Quit) return false;
    // The input devices watch every event before its window sees it.
    for (int i = 0; i < pxlInputDevices.count; ++i) pxlInputDevices[i].ProcessMessage(&event);
    restartsIdle = plat::RestartsIdle(event);
    return plat::PumpEvent();
}

void PostQuit() { plat::PostQuit(); }

void WaitIdle(uint32_t untilNextTimer) { plat::WaitIdle(untilNextTimer); }

bool ScriptOverdue() { return plat::headless::ScriptOverdue(); }

void EndUsedUpScript(const std::string& where) { plat::headless::EndUsedUpScript(where); }

} // namespace pxlhost
