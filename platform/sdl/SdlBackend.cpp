#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Cursors.h"
#include "platform/DisplayModes.h"
#include "platform/Process.h"
#include "platform/sdl/Translate.h"

// Last: the X headers it brings define common words as macros.
#if defined(PXL_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <SDL_syswm.h>
#define PXL_WATCH_X11 1
#endif

namespace plat::sdl {
namespace {

// Shows the back buffer through a streaming texture of its own format; the
// renderer scales it to the window, so full screen needs no mode change.
class Target : public PresentTarget {
public:
    explicit Target(SDL_Window* window) : window_(window) {}
    ~Target() override { Release(); }

    bool Configure(int32_t width, int32_t height, const TPixelDesc& pixel, bool fullScreen) override {
        const uint32_t format = SDL_MasksToPixelFormatEnum(pixel.bits, pixel.redMask, pixel.greenMask, pixel.blueMask,
                                                           pixel.alphaMask);
        if (width <= 0 || height <= 0 || pixel.bits < 15 || format == SDL_PIXELFORMAT_UNKNOWN) return false;
        if (!renderer_) {
            // A renderer that needs another kind of window makes the window
            // anew, back where it was first placed: it keeps its place.
            int x = 0, y = 0;
            SDL_GetWindowPosition(window_, &x, &y);
            renderer_ = SDL_CreateRenderer(window_, -1, 0);
            if (!renderer_) return false;
            if (!fullScreen) SDL_SetWindowPosition(window_, x, y);
        }
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!texture_) return false;
        SDL_RenderSetLogicalSize(renderer_, width, height);
        width_ = width;
        height_ = height;
        if (fullScreen)
            CoverDesktop(window_);
        else
            LeaveDesktop(window_, width, height);
        return true;
    }

    // Full screen is the desktop's own mode: the window, without its frame,
    // covers the whole display and the renderer scales the picture into it,
    // keeping its proportions. The window is placed and sized by hand as
    // well, for X servers without a window manager to honour the request.
    static void CoverDesktop(SDL_Window* window) {
        SDL_Rect display{0, 0, 0, 0};
        const bool known =
            SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &display) == 0 && display.w > 0;
        if (known) {
            SDL_SetWindowBordered(window, SDL_FALSE);
            SDL_SetWindowPosition(window, display.x, display.y);
            SDL_SetWindowSize(window, display.w, display.h);
        }
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (known) SDL_SetWindowPosition(window, display.x, display.y);
        SDL_RaiseWindow(window);
    }
    static void LeaveDesktop(SDL_Window* window, int32_t width, int32_t height) {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, width, height);
    }

    bool Present(const void* pixels, int32_t pitch, const RECT* dirty) override {
        if (!texture_ || !pixels || gone_) return false;
        SDL_Rect r{0, 0, width_, height_};
        if (dirty) {
            const int32_t left = std::max(dirty->left, 0), top = std::max(dirty->top, 0);
            const int32_t right = std::min(dirty->right, width_), bottom = std::min(dirty->bottom, height_);
            r = SDL_Rect{left, top, right - left, bottom - top};
        }
        if (r.w > 0 && r.h > 0) {
            const int bpp = SDL_BYTESPERPIXEL(Format());
            const auto* at = static_cast<const uint8_t*>(pixels) + static_cast<ptrdiff_t>(r.y) * pitch +
                             static_cast<ptrdiff_t>(r.x) * bpp;
            if (SDL_UpdateTexture(texture_, &r, at, pitch) != 0) return false;
        }
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        // The window lives while the game paints without pumping: the system's
        // events are queued here and read at the next pump.
        SDL_PumpEvents();
        return true;
    }

    bool CanSetGamma() const override { return false; }
    bool SetGammaRamp(const uint16_t (&)[3][256]) override { return false; }
    DisplayMode DesktopMode() const override { return kDesktopMode; }
    int ModeCount() const override { return static_cast<int>(std::size(kDisplayModes)); }
    DisplayMode Mode(int index) const override {
        return index >= 0 && index < ModeCount() ? kDisplayModes[index] : DisplayMode{};
    }
    RECT ClientRect() const override {
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return RECT{0, 0, 0, 0};
        return RECT{0, 0, width_, height_};
    }
    bool TakeSurfacesReset() override {
        const bool was = reset_;
        reset_ = false;
        return was;
    }

    void MarkReset() { reset_ = true; }
    // The system destroyed the window: nothing is drawn into it any more.
    void MarkGone() { gone_ = true; }
    bool Gone() const { return gone_; }
    void FillBlack() {
        if (!renderer_ || gone_) return;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
    }
    SDL_Renderer* Renderer() const { return renderer_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

private:
    uint32_t Format() const {
        uint32_t format = 0;
        SDL_QueryTexture(texture_, &format, nullptr, nullptr, nullptr);
        return format;
    }
public:
    void Release() {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        texture_ = nullptr;
        renderer_ = nullptr;
    }

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int32_t width_ = 0, height_ = 0;
    bool reset_ = false;
    bool gone_ = false;
};

class Window : public detail::HostWindow {
public:
    explicit Window(SDL_Window* window) : window_(window), target_(window) { present = &target_; }
    ~Window() override {
        target_.Release();   // the renderer goes before its window
        SDL_DestroyWindow(window_);
    }

    void SetTitle(const char* title) override { SDL_SetWindowTitle(window_, detail::Utf8FromAnsi(title).c_str()); }
    void SetWindowed(const RECT& client) override {
        Target::LeaveDesktop(window_, client.right - client.left, client.bottom - client.top);
        SDL_SetWindowPosition(window_, client.left, client.top);
    }
    void SetFullScreen(int32_t, int32_t) override { Target::CoverDesktop(window_); }
    bool IsFullScreen() const override { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN; }
    void Show(bool show) override {
        // Hiding waits for the server to unmap the window: a destroyed one never is.
        if (target_.Gone()) return;
        if (!show) return SDL_HideWindow(window_);
        SDL_ShowWindow(window_);
        if (IsMinimised()) SDL_RestoreWindow(window_);
    }
    void Minimise() override { SDL_MinimizeWindow(window_); }
    bool IsMinimised() const override { return SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED; }
    RECT ClientRect() const override {
        if (target_.Width() > 0) return RECT{0, 0, target_.Width(), target_.Height()};
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return RECT{0, 0, w, h};
    }
    // Full screen shows the picture as the whole screen.
    POINT Origin() const override {
        if (IsFullScreen()) return POINT{0, 0};
        int x = 0, y = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        return POINT{x, y};
    }

    void FillBlack() override { target_.FillBlack(); }

    SDL_Window* Sdl() const { return window_; }
    Target& target() { return target_; }

private:
    SDL_Window* window_;
    Target target_;
};

#if defined(PXL_WATCH_X11)
// An error on a window the system destroyed under us is expected; Xlib's own
// handler would end the process with status 1.
int IgnoreError(Display*, XErrorEvent*) { return 0; }
// The connection is gone: Xlib ends the process when this returns, so it
// never does.
int LoseDisplay(Display*) { detail::DisplayLost(); }
#endif

// On X the game learns of the server's end from Xlib's handlers. They go in
// before SDL starts: SDL chains its own error handler to the one it finds and
// puts that back when it ends, which may still meet errors.
void HandleDisplayErrors() {
#if defined(PXL_WATCH_X11)
    XSetErrorHandler(&IgnoreError);
    XSetIOErrorHandler(&LoseDisplay);
#endif
}

// The window's destruction comes only with the system's own events.
void WatchDisplay(const char* driver) {
#if defined(PXL_WATCH_X11)
    if (std::strcmp(driver, "x11") == 0) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#else
    (void)driver;
#endif
}

class Backend : public detail::Backend {
public:
    ~Backend() override {
        for (auto& [handle, cursor] : cursors_) SDL_FreeCursor(cursor);
        // SDL's video stays up to the process's end: quitting it unloads the
        // GL driver, whose allocations then show as leaks of an unknown module.
    }

    detail::HostWindow* CreateWindow(const RECT& rect, const char* title) override {
        SDL_Window* w = SDL_CreateWindow(detail::Utf8FromAnsi(title).c_str(), rect.left, rect.top,
                                         rect.right - rect.left, rect.bottom - rect.top, SDL_WINDOW_SHOWN);
        if (!w) return nullptr;
        SDL_StartTextInput();
        return new Window(w);
    }

    void FetchEvents() override {
        SDL_Event e;
        std::vector<Event> out;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_SYSWMEVENT) {
                // SDL says nothing when the window is destroyed from outside: the
                // game ends as a close request ends it.
                if (Window* w = Destroyed(e)) {
                    w->target().MarkGone();
                    out.clear();
                    translator_.Translate(Closing(), w, out);
                    for (const Event& ev : out) detail::PushEvent(ev);
                }
                continue;
            }
            if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
                if (Window* w = Newest()) w->target().MarkReset();
                continue;
            }
            Window* w = FindById(WindowId(e));
            if (!w) continue;
            out.clear();
            translator_.Translate(e, w, out);
            for (const Event& ev : out) detail::PushEvent(ev);
        }
    }

    void Wait(uint32_t ms) override {
        if (ms) SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
    }

    int DesktopBits() override { return kDesktopMode.pixel.bits; }
    void Beep() override {}

    int MessageBox(HWND owner, const char* text, const char* caption, uint32_t style) override {
        const uint32_t buttons = style & 0xF;
        SDL_MessageBoxButtonData data[2];
        int count = 0;
        if (buttons == kMbYesNo) {
            data[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kIdYes, "Yes"};
            data[count++] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kIdNo, "No"};
        } else {
            data[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kIdOk, "OK"};
            if (buttons == kMbOkCancel) data[count++] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kIdCancel, "Cancel"};
        }
        const uint32_t icon = style & 0xF0;
        const uint32_t flags = icon == kMbIconError     ? SDL_MESSAGEBOX_ERROR
                               : icon == kMbIconWarning ? SDL_MESSAGEBOX_WARNING
                                                        : SDL_MESSAGEBOX_INFORMATION;
        const std::string t = detail::Utf8FromAnsi(text), c = detail::Utf8FromAnsi(caption);
        Window* w = FindByHandle(owner);
        const SDL_MessageBoxData box{flags, w ? w->Sdl() : nullptr, c.c_str(), t.c_str(), count, data, nullptr};
        int answer = 0;
        if (SDL_ShowMessageBox(&box, &answer) == 0 && answer > 0) return answer;
        std::fprintf(stderr, "%s: %s\n", c.c_str(), t.c_str());
        return data[0].buttonid;
    }

    void* MakeCursor(const CursorImage& image) override {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.argb.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return nullptr;
        SDL_Cursor* cursor = SDL_CreateColorCursor(s, image.hotX, image.hotY);
        SDL_FreeSurface(s);
        if (!cursor) return nullptr;
        cursors_[cursor] = cursor;
        return cursor;
    }

    void ShowPointer(void* cursor, bool visible) override {
        auto found = cursors_.find(cursor);
        SDL_SetCursor(found != cursors_.end() ? found->second : SDL_GetDefaultCursor());
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }

    bool GetCursorPos(POINT& p) override {
        int x = 0, y = 0;
        // Over one of our windows the pointer's place comes with the motion
        // events; the global state may be a cached one that the X server's
        // synthetic moves never update.
        if (SDL_Window* focus = SDL_GetMouseFocus()) {
            int wx = 0, wy = 0;
            SDL_GetMouseState(&x, &y);
            SDL_GetWindowPosition(focus, &wx, &wy);
            x += wx;
            y += wy;
        } else {
            SDL_GetGlobalMouseState(&x, &y);
        }
        Window* w = Newest();
        if (!w || !w->IsFullScreen()) {
            p = POINT{x, y};
            return true;
        }
        // Full screen: the picture is the screen, scaled.
        int wx = 0, wy = 0;
        SDL_GetWindowPosition(w->Sdl(), &wx, &wy);
        float lx = static_cast<float>(x - wx), ly = static_cast<float>(y - wy);
        if (SDL_Renderer* r = w->target().Renderer()) SDL_RenderWindowToLogical(r, x - wx, y - wy, &lx, &ly);
        p = POINT{static_cast<int32_t>(lx), static_cast<int32_t>(ly)};
        return true;
    }

    void SetCursorPos(int32_t x, int32_t y) override {
        Window* w = Newest();
        if (!w || !w->IsFullScreen()) {
            SDL_WarpMouseGlobal(x, y);
            return;
        }
        int wx = x, wy = y;
        if (SDL_Renderer* r = w->target().Renderer()) SDL_RenderLogicalToWindow(r, static_cast<float>(x), static_cast<float>(y), &wx, &wy);
        SDL_WarpMouseInWindow(w->Sdl(), wx, wy);
    }

private:
    static SDL_Event Closing() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        return e;
    }
    // Our window, when the system event is its destruction.
    static Window* Destroyed(const SDL_Event& e) {
#if defined(PXL_WATCH_X11)
        const SDL_SysWMmsg* msg = e.syswm.msg;
        if (!msg || msg->subsystem != SDL_SYSWM_X11 || msg->msg.x11.event.type != DestroyNotify) return nullptr;
        Window* w = Newest();
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!w || !SDL_GetWindowWMInfo(w->Sdl(), &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
        return info.info.x11.window == msg->msg.x11.event.xdestroywindow.window ? w : nullptr;
#else
        (void)e;
        return nullptr;
#endif
    }
    static uint32_t WindowId(const SDL_Event& e) {
        switch (e.type) {
        case SDL_WINDOWEVENT: return e.window.windowID;
        case SDL_KEYDOWN: case SDL_KEYUP: return e.key.windowID;
        case SDL_TEXTINPUT: return e.text.windowID;
        case SDL_MOUSEMOTION: return e.motion.windowID;
        case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: return e.button.windowID;
        default: return 0;
        }
    }
    // The window of an SDL id, of a handle, or (id 0) the newest.
    // The game has one host window.
    static Window* FindById(uint32_t id) {
        auto* newest = static_cast<Window*>(detail::LastWindow());
        if (!newest || id == 0) return newest;
        return newest->Sdl() == SDL_GetWindowFromID(id) ? newest : nullptr;
    }
    static Window* Newest() { return static_cast<Window*>(detail::LastWindow()); }
    static Window* FindByHandle(HWND handle) { return static_cast<Window*>(detail::LiveWindow(handle)); }

    Translator translator_;
    std::map<void*, SDL_Cursor*> cursors_;
};

} // namespace
} // namespace plat::sdl

namespace plat::detail {

Backend* MakeSdlBackend() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    sdl::HandleDisplayErrors();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "manager: no display: %s\n", SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back on drivers that show nothing: the game
    // would wait for ever on a window nobody sees.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        std::fprintf(stderr, "manager: no display: only SDL's %s video driver started\n", driver ? driver : "(none)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    sdl::WatchDisplay(driver);
    return new sdl::Backend();
}

} // namespace plat::detail
