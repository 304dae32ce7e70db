/*
 * Stands in for a desktop with plain memory: windows are rectangles, presents are copied into a
 * picture, message boxes answer themselves, and beeps and the pointer are only recorded. The
 * backend and the free functions that tests call share one state, gState, so what a test sets
 * there is what the program next meets. A window copies the display settings when it is made, so
 * they must be set before that. Events come from the input script, which runs on each fetch and
 * posts into the common queue. Boxes and presents also go to the run log.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "platform/Backend.h"
#include "platform/Cursors.h"
#include "platform/Process.h"
#include "platform/RunLog.h"
#include "platform/DisplayModes.h"
#include "platform/Time.h"
#include "platform/headless/Headless.h"

namespace plat::headless {
namespace {

// Reset assigns a fresh State, so a field added here returns to its initialiser without further
// code.
struct State {
    std::deque<int> answers;
    std::vector<MessageBoxRecord> boxes;
    int desktopBits = 16;
    int beeps = 0;
    POINT cursorPos{0, 0};
    void* shown = nullptr;
    bool visible = true;
    std::vector<DisplayMode> modes{std::begin(kDisplayModes), std::end(kDisplayModes)};
    DisplayMode desktop = kDesktopMode;
    bool gamma = false;
};
State gState;
// Cursor pictures live for the process: handles stay valid across Reset.
std::map<void*, std::unique_ptr<CursorImage>> gCursors;

class Window : public detail::HostWindow {
public:
    Window(const RECT& rect, const char* title) : client_(rect), title_(title) {
        // The base's pointer leads into this same object, so a Window must not be copied or moved.
        present = &target_;
        target_.modes = gState.modes;
        target_.desktop = gState.desktop;
        target_.gammaSupported = gState.gamma;
    }
    void SetTitle(const char* title) override { title_ = title; }
    void SetWindowed(const RECT& client) override {
        // Kept in screen coordinates: {100, 50, 740, 530} gives the origin (100, 50) and the
        // client rectangle {0, 0, 640, 480}.
        client_ = client;
        full_ = false;
    }
    void SetFullScreen(int32_t width, int32_t height) override {
        client_ = RECT{0, 0, width, height};
        full_ = true;
    }
    bool IsFullScreen() const override { return full_; }
    void Show(bool show) override {
        target_.shown = show;
        // Showing also restores a minimised window; hiding leaves that flag alone.
        if (show) target_.minimised = false;
    }
    void Minimise() override { target_.minimised = true; }
    bool IsMinimised() const override { return target_.minimised; }
    // Keeps its size while minimised, unlike the target's ClientRect, which is then empty.
    RECT ClientRect() const override { return RECT{0, 0, client_.right - client_.left, client_.bottom - client_.top}; }
    POINT Origin() const override { return POINT{client_.left, client_.top}; }
    // Counts the fill even before Configure has made a picture, and adds nothing to the logged
    // presents.
    void FillBlack() override {
        std::fill(target_.picture.begin(), target_.picture.end(), uint8_t{0});
        ++target_.blackFills;
    }

    MemoryPresentTarget target_;

private:
    RECT client_;
    std::string title_;
    bool full_ = false;
};

class Backend : public detail::Backend {
public:
    detail::HostWindow* CreateWindow(const RECT& rect, const char* title) override { return new Window(rect, title); }
    void FetchEvents() override { RunScript(); }
    // Nothing can arrive from outside: time moves on so that timers fire.
    void Wait(uint32_t ms) override {
        // On the virtual clock the wait returns at once with the time moved on; otherwise the
        // thread really sleeps.
        if (VirtualClockActive()) AdvanceVirtualClock(ms);
        else plat::Sleep(ms);
    }
    int DesktopBits() override { return gState.desktopBits; }
    void Beep() override { ++gState.beeps; }
    int MessageBox(HWND, const char* text, const char* caption, uint32_t style) override {
        // Only the low four bits choose the default, so other style flags do not matter. A queued
        // answer replaces it without a check against the box's buttons.
        int answer = (style & 0xF) == kMbYesNo ? kIdYes : kIdOk;
        if (!gState.answers.empty()) {
            answer = gState.answers.front();
            gState.answers.pop_front();
        }
        gState.boxes.push_back({text, caption, style, answer});
        std::string line = std::string("box ") + (caption ? caption : "") + ": " + (text ? text : "");
        // The log gets the box on one line, while the record above keeps its line breaks.
        std::replace(line.begin(), line.end(), '\n', ' ');
        RunLogLine(line);
        return answer;
    }
    void* MakeCursor(const CursorImage& image) override {
        auto copy = std::make_unique<CursorImage>(image);
        // The handle is the copy's own address. Moving the unique_ptr into the map does not move
        // the picture, so the handle stays right.
        void* handle = copy.get();
        gCursors.emplace(handle, std::move(copy));
        return handle;
    }
    void ShowPointer(void* cursor, bool visible) override {
        gState.shown = cursor;
        gState.visible = visible;
    }
    bool GetCursorPos(POINT& p) override {
        p = gState.cursorPos;
        return true;
    }
    void SetCursorPos(int32_t x, int32_t y) override { gState.cursorPos = POINT{x, y}; }
};

} // namespace

// Targets already made keep the display they copied, and the control picker stays set.
void Reset() {
    detail::ResetQueue();
    gState = State{};
    StopScript();
}

void SetPointer(int32_t x, int32_t y) { gState.cursorPos = POINT{x, y}; }

// The event is a copy, so a caller can change and post its own again and each post gets its own
// time. A time of 0 means now.
void Post(Event event) {
    if (!event.window) event.window = detail::LastWindow();
    if (!event.time) event.time = TimeGetTime();
    detail::PushEvent(event);
}

HWND NewestWindow() { return detail::LastWindow(); }

void QueueAnswer(int answer) { gState.answers.push_back(answer); }
const std::vector<MessageBoxRecord>& MessageBoxes() { return gState.boxes; }
// Separate from the desktop mode that SetDisplay sets; neither changes the other.
void SetDesktopBits(int bits) { gState.desktopBits = bits; }
void SetDisplay(const std::vector<DisplayMode>& modes, const DisplayMode& desktop, bool gamma) {
    gState.modes = modes;
    gState.desktop = desktop;
    gState.gamma = gamma;
}
int Beeps() { return gState.beeps; }
void* ShownCursor() { return gState.shown; }
bool PointerVisible() { return gState.visible; }

const CursorImage* CursorPicture(void* cursor) {
    // The handle is looked up, never followed, so an unknown one gives null.
    auto found = gCursors.find(cursor);
    return found == gCursors.end() ? nullptr : found->second.get();
}

MemoryPresentTarget* TargetOf(HWND window) {
    // The cast gives null for a window of another kind. The target is part of its window and lasts
    // no longer.
    auto* w = dynamic_cast<Window*>(detail::LiveWindow(window));
    return w ? &w->target_ : nullptr;
}

MemoryPresentTarget::MemoryPresentTarget() : modes(std::begin(kDisplayModes), std::end(kDisplayModes)), desktop(kDesktopMode) {}

bool MemoryPresentTarget::Configure(int32_t w, int32_t h, const TPixelDesc& p, bool full) {
    // Refused before anything changes. At the limits a picture takes 16384 x 16384 x 4 bytes, 1
    // GiB, and its pitch of 65536 fits an int32_t.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384 || (p.bits != 8 && p.bits != 16 && p.bits != 24 && p.bits != 32))
        return false;
    width = w;
    height = h;
    pixel = p;
    fullScreen = full;
    // Rows have no padding: 640 pixels of 24 bits take 1920 bytes.
    pitch = w * (p.bits / 8);
    picture.assign(static_cast<size_t>(pitch) * static_cast<size_t>(h), 0);
    presented.clear();
    return true;
}

// pixels is the top left of the whole frame, not of the dirty rectangle, and must already be in
// the configured format, as nothing is converted.
bool MemoryPresentTarget::Present(const void* pixels, int32_t srcPitch, const RECT* dirty) {
    if (!pixels || picture.empty()) return false;
    RECT r = dirty ? *dirty : RECT{0, 0, width, height};
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, width);
    r.bottom = std::min(r.bottom, height);
    // Trimming only at 8192 entries, down to the latest 4096, spares a shift of the whole list on
    // every present.
    if (presented.size() >= 2 * kPresentsKept)
        presented.erase(presented.begin(), presented.end() - kPresentsKept);
    // Logged after clipping but before the test for emptiness, so a present wholly outside the
    // picture still counts and succeeds.
    presented.push_back(r);
    if (r.left >= r.right || r.top >= r.bottom) return true;
    const size_t bpp = static_cast<size_t>(pixel.bits / 8);
    const size_t bytes = static_cast<size_t>(r.right - r.left) * bpp;
    // Copied row by row, as the source's pitch may differ from the picture's.
    for (int32_t y = r.top; y < r.bottom; ++y)
        std::memcpy(picture.data() + static_cast<size_t>(y) * static_cast<size_t>(pitch) + static_cast<size_t>(r.left) * bpp,
                    static_cast<const uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * srcPitch +
                        static_cast<ptrdiff_t>(r.left) * static_cast<ptrdiff_t>(bpp),
                    bytes);
    if (RunLogOpen()) {
        // The sum is carried from row to row, so the rectangle gets one value, and it leaves out
        // the bytes beside it.
        uint32_t sum = 2166136261u;
        for (int32_t y = r.top; y < r.bottom; ++y)
            sum = Checksum(picture.data() + static_cast<size_t>(y) * static_cast<size_t>(pitch) + static_cast<size_t>(r.left) * bpp,
                           bytes, sum);
        // Clipped coordinates have at most five digits, so the longest line is 40 characters.
        char line[96];
        std::snprintf(line, sizeof line, "present %d %d %d %d %08x", r.left, r.top, r.right, r.bottom, sum);
        RunLogLine(line);
    }
    return true;
}

bool MemoryPresentTarget::SetGammaRamp(const uint16_t (&ramp)[3][256]) {
    if (!gammaSupported) return false;
    std::memcpy(gamma, ramp, sizeof gamma);
    return true;
}

DisplayMode MemoryPresentTarget::Mode(int index) const {
    return index >= 0 && index < ModeCount() ? modes[static_cast<size_t>(index)] : DisplayMode{};
}

// Reading clears the flag, so each reset is reported once.
bool MemoryPresentTarget::TakeSurfacesReset() {
    const bool was = surfacesReset;
    surfacesReset = false;
    return was;
}

uint32_t MemoryPresentTarget::PixelAt(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const size_t bpp = static_cast<size_t>(pixel.bits / 8);
    const uint8_t* p = picture.data() + static_cast<size_t>(y) * static_cast<size_t>(pitch) + static_cast<size_t>(x) * bpp;
    // Cleared first because fewer than four bytes may be copied: on a little-endian machine the
    // 24-bit bytes 11 22 33 read as 0x00332211.
    uint32_t v = 0;
    std::memcpy(&v, p, bpp);
    return v;
}

} // namespace plat::headless

namespace plat::detail {
// The class is local to this file, so other code gets it only through this function; the caller
// receives a bare pointer from new.
Backend* MakeHeadlessBackend() { return new headless::Backend(); }
} // namespace plat::detail
