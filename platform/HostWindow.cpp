/*
 * Carries calls made on a window handle over to the backend's window object, which does the actual
 * work. Live looks the handle up first; when it answers null, title, size and drawing calls do
 * nothing and queries answer false or an empty rectangle. The capture holder and the frame metrics
 * are kept here, one of each for all windows.
 */
#include "platform/HostWindow.h"

#include "platform/Backend.h"

namespace plat {
namespace {

detail::HostWindow* Live(HWND window) { return detail::LiveWindow(window); }
// Null, or a handle that Live accepted when it was set; a dead handle passed to SetCapture clears
// it.
HWND gCapture = nullptr;
FrameMetrics gFrame;

} // namespace

// Null when the backend makes no window, and the sink is then not called. OnCreate comes last,
// once the sink is stored and the window added.
HWND CreateHostWindow(const RECT& rect, const char* title, EventSink* sink) {
    detail::HostWindow* window = detail::Current().CreateWindow(rect, title ? title : "");
    if (!window) return nullptr;
    window->sink = sink;
    detail::AddWindow(window);
    if (sink) sink->OnCreate(window);
    return window;
}

void DestroyHostWindow(HWND window) {
    detail::HostWindow* w = Live(window);
    if (!w) return;
    // Dropped before the delete, or GetCapture would hand out a dangling handle.
    if (gCapture == window) gCapture = nullptr;
    detail::RemoveWindow(w);
    delete w;
}

void SetWindowTitle(HWND window, const char* title) {
    if (auto* w = Live(window)) w->SetTitle(title ? title : "");
}

void SetWindowed(HWND window, const RECT& client) {
    if (auto* w = Live(window)) w->SetWindowed(client);
}

void SetFullScreen(HWND window, int32_t width, int32_t height) {
    if (auto* w = Live(window)) w->SetFullScreen(width, height);
}

bool IsFullScreen(HWND window) {
    auto* w = Live(window);
    return w && w->IsFullScreen();
}

void ShowHostWindow(HWND window, bool show) {
    if (auto* w = Live(window)) w->Show(show);
}

void MinimiseWindow(HWND window) {
    if (auto* w = Live(window)) w->Minimise();
}

bool IsMinimised(HWND window) {
    auto* w = Live(window);
    return w && w->IsMinimised();
}

RECT ClientRect(HWND window) {
    auto* w = Live(window);
    return w ? w->ClientRect() : RECT{0, 0, 0, 0};
}

void FillBlack(HWND window) {
    if (auto* w = Live(window)) w->FillBlack();
}

// Adds the window's origin: with origin (100, 50), client (10, 20) becomes (110, 70). For a dead
// window the point stays unchanged.
void ClientToScreen(HWND window, POINT& p) {
    auto* w = Live(window);
    if (!w) return;
    const POINT o = w->Origin();
    p.x += o.x;
    p.y += o.y;
}

void ScreenToClient(HWND window, POINT& p) {
    auto* w = Live(window);
    if (!w) return;
    const POINT o = w->Origin();
    p.x -= o.x;
    p.y -= o.y;
}

FrameMetrics WindowFrameMetrics() { return gFrame; }
void SetWindowFrameMetrics(const FrameMetrics& metrics) { gFrame = metrics; }

// The pointer is never grabbed: the window system only needs to know who
// holds the capture to route button releases.
void SetCapture(HWND window) { gCapture = Live(window) ? window : nullptr; }
void ReleaseCapture() { gCapture = nullptr; }
HWND GetCapture() { return gCapture; }

} // namespace plat
