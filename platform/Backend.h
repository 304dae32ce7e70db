#pragma once
#include <cstdint>
#include <string>

#include "platform/CursorFile.h"
#include "platform/Events.h"
#include "platform/HostWindow.h"

// What each backend provides to the platform layer's common code. Only the
// platform's own files include this.
namespace plat::detail {

class HostWindow : public HWND__ {
public:
    virtual ~HostWindow() = default;
    virtual void SetTitle(const char* title) = 0;
    virtual void SetWindowed(const RECT& client) = 0;
    virtual void SetFullScreen(int32_t width, int32_t height) = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void Show(bool show) = 0;
    virtual void Minimise() = 0;
    virtual bool IsMinimised() const = 0;
    virtual RECT ClientRect() const = 0;
    // Where the client area's top-left corner is on the screen.
    virtual POINT Origin() const = 0;
    // Paints the client area black at once (drawing is suspended).
    virtual void FillBlack() {}

    EventSink* sink = nullptr;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual HostWindow* CreateWindow(const RECT& rect, const char* title) = 0;
    // Moves the native events that arrived into the queue.
    virtual void FetchEvents() = 0;
    // Waits at most ms for a native event; the queue is empty.
    virtual void Wait(uint32_t ms) = 0;
    virtual int DesktopBits() = 0;
    virtual void Beep() = 0;
    virtual int MessageBox(HWND owner, const char* text, const char* caption, uint32_t style) = 0;
    virtual void* MakeCursor(const CursorImage& image) = 0;
    virtual void ShowPointer(void* cursor, bool visible) = 0;
    virtual bool GetCursorPos(POINT& p) = 0;
    virtual void SetCursorPos(int32_t x, int32_t y) = 0;
};

Backend& Current();
void SetCurrent(Backend* backend);   // takes ownership
Backend* MakeHeadlessBackend();
Backend* MakeSdlBackend();           // null when SDL is missing or fails
// The display went away: the program's handler runs, then the process ends
// with status 0 without touching the display. Never returns.
[[noreturn]] void DisplayLost();

// The shared queue: backends add to its end.
void PushEvent(const Event& event);
// The live windows, so events of a destroyed one are dropped.
void AddWindow(HostWindow* window);
void RemoveWindow(HostWindow* window);
HostWindow* LiveWindow(HWND window);
HostWindow* LastWindow();
// Forgets queued events, the posted quit and the mouse flags.
void ResetQueue();

// Windows-1252 to UTF-8 and back; characters without a code are dropped.
std::string Utf8FromAnsi(const char* text);
// The next character of a UTF-8 text in Windows-1252; 0 when it has none.
// Advances past it.
uint8_t AnsiFromUtf8(const char*& text);

} // namespace plat::detail
