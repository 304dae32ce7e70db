/*
 * Holds the one event queue that the backend fills and the program's loop empties. PeekEvent and
 * PumpEvent first let the backend fetch, then look at the front; PumpEvent hands the event to the
 * sink of its window if that window is still listed. The quit is a flag beside the queue, so it
 * shows only once the queue is empty.
 */
#include "platform/Events.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/Backend.h"

namespace plat {
namespace detail {
namespace {

// The user-interface thread owns the queue; nothing else touches it.
std::deque<Event> gQueue;
bool gQuit = false;
uint16_t gMouseKeys = 0;
std::vector<HostWindow*> gWindows;
// Never freed by a static destructor: the SDL one talks to the display, which
// may be gone at exit; the program ends it before returning (EndDisplay).
Backend* gBackend = nullptr;

} // namespace

// The headless backend is made on demand when none has been set, or after SetCurrent was given
// null.
Backend& Current() {
    if (!gBackend) gBackend = MakeHeadlessBackend();
    return *gBackend;
}

void SetCurrent(Backend* backend) {
    delete gBackend;
    gBackend = backend;
}

void PushEvent(const Event& event) { gQueue.push_back(event); }

void AddWindow(HostWindow* window) { gWindows.push_back(window); }

void RemoveWindow(HostWindow* window) {
    gWindows.erase(std::remove(gWindows.begin(), gWindows.end(), window), gWindows.end());
    // Events still waiting for the window go with it, so none is left holding its pointer.
    std::erase_if(gQueue, [window](const Event& e) { return e.window == window; });
}

// Compares pointers without following them, so a handle to a window already gone is a valid
// question.
HostWindow* LiveWindow(HWND window) {
    for (HostWindow* w : gWindows)
        if (w == window) return w;
    return nullptr;
}

HostWindow* LastWindow() { return gWindows.empty() ? nullptr : gWindows.back(); }

void ResetQueue() {
    gQueue.clear();
    gQuit = false;
    gMouseKeys = 0;
}

} // namespace detail

bool PeekEvent(Event& out) {
    detail::Current().FetchEvents();
    if (!detail::gQueue.empty()) {
        out = detail::gQueue.front();
        return true;
    }
    if (!detail::gQuit) return false;
    out = Event{};
    out.kind = EventKind::Quit;
    return true;
}

bool PumpEvent() {
    detail::Current().FetchEvents();
    if (detail::gQueue.empty()) return !detail::gQuit;
    const Event event = detail::gQueue.front();
    // The event is copied and taken off before the sink runs, as the sink may push events or
    // remove windows.
    detail::gQueue.pop_front();
    if (event.kind == EventKind::MouseMove) {
        detail::gMouseKeys = event.keys;
        return true;
    }
    detail::HostWindow* window = detail::LiveWindow(event.window);
    if (window && window->sink) window->sink->OnEvent(event);
    return true;
}

void PostQuit() { detail::gQuit = true; }

bool RestartsIdle(const Event& event) {
    return event.kind != EventKind::MouseMove && event.kind != EventKind::Paint;
}

void WaitIdle(uint32_t untilNextTimer) {
    Event waiting;
    if (PeekEvent(waiting)) return;
    // Without a timer the argument is 0xFFFFFFFF and the wait is 5 ms; with a timer due in 2 ms it
    // is 2.
    detail::Current().Wait(std::min(untilNextTimer, kIdleWaitMs));
}

uint16_t LastMouseKeys() { return detail::gMouseKeys; }

bool JoySetCapture(HWND, int, uint32_t, bool) { return false; }
void JoyReleaseCapture(int) {}

} // namespace plat
