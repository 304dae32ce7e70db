#include "pxlkit/gui/HostBridge.h"

#include "platform/Time.h"

// Until the platform's host window and event queue exist there is no pointer
// and nothing arrives: waiting lets the clock move on.
namespace pxlhost {

bool CursorPos(CPunto&) { return false; }
void ClientToScreen(CPunto&) {}
void ScreenToClient(CPunto&) {}
void ShowCursor(void*) {}
bool HostVisibleRect(CRectangulo&) { return false; }
bool EventWaiting() { return false; }
bool DispatchNext(bool& restartsIdle) {
    restartsIdle = false;
    return true;
}
void PostQuit() {}
void WaitIdle(uint32_t untilNextTimer) { plat::Sleep(untilNextTimer < 5 ? untilNextTimer : 5); }

} // namespace pxlhost
