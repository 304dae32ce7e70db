#pragma once
#include <cstdint>
#include <string>

#include "pxlkit/core/Punto.h"
#include "pxlkit/core/Rectangulo.h"

// What the window core asks of the host window and the pointer: screen
// conversions through the main window's host window and the cursor position.
namespace pxlhost {

// The pointer in screen coordinates; false when the system cannot tell.
bool CursorPos(CPunto& p);
// Between the host window's client area and the screen; without a host
// window both are the same.
void ClientToScreen(CPunto& p);
void ScreenToClient(CPunto& p);
// The visible part of the main window's host window in its client
// coordinates (empty while hidden); false without a host window.
bool HostVisibleRect(CRectangulo& r);
// Shows the cursor of a registry entry's handle.
void ShowCursor(void* handle);

// The native event queue as the modal loop reads it.
bool EventWaiting();
// Offers the next event to the input devices and hands it to its window;
// false when it is the quit message, which stays queued. restartsIdle tells
// whether the event restarts the idle work.
bool DispatchNext(bool& restartsIdle);
void PostQuit();
// Nothing waits: wait for an event at most until the next timer is due.
void WaitIdle(uint32_t untilNextTimer);
// A headless script used up for a while and the run still in a modal loop:
// the loop that finds it overdue names itself (logged once) and quits.
bool ScriptOverdue();
void EndUsedUpScript(const std::string& where);
// A headless script's pick steps press the controls of the window in front
// (HostBridge.cpp): the buttons of every kind, rows, arrows, switches and
// tabs included, each where a press reaches it.
void OfferControlsToScript();

} // namespace pxlhost
