#pragma once
#include "platform/Events.h"
#include "platform/Geometry.h"
#include "platform/PresentTarget.h"

// The one system window the library draws into. Its events reach the sink
// through PumpEvent; its handle carries the present target.
namespace plat {

class EventSink {
public:
    virtual ~EventSink() = default;
    // Runs inside CreateHostWindow, before it returns: the graphics start here.
    virtual void OnCreate(HWND window) = 0;
    virtual void OnEvent(const Event& event) = 0;
};

// The rectangle is the client area in screen coordinates; the title is
// Windows-1252. Null when the system refuses the window.
HWND CreateHostWindow(const RECT& rect, const char* title, EventSink* sink);
void DestroyHostWindow(HWND window);

void SetWindowTitle(HWND window, const char* title);
// A framed window with this client rectangle, or the whole screen showing a
// picture of width x height.
void SetWindowed(HWND window, const RECT& client);
void SetFullScreen(HWND window, int32_t width, int32_t height);
bool IsFullScreen(HWND window);
void ShowHostWindow(HWND window, bool show);
void MinimiseWindow(HWND window);
bool IsMinimised(HWND window);
RECT ClientRect(HWND window);
// Paints the client area black at once.
void FillBlack(HWND window);   // (0, 0, width, height) in picture pixels

void ClientToScreen(HWND window, POINT& p);
void ScreenToClient(HWND window, POINT& p);

// The frame a framed window adds around its client area: sizing frame width
// and height and the caption's height. The headless ones are settable.
struct FrameMetrics {
    int32_t sizingX = 4, sizingY = 4, caption = 19;
};
FrameMetrics WindowFrameMetrics();
void SetWindowFrameMetrics(const FrameMetrics& metrics);

void SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();

} // namespace plat
