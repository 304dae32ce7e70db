#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/CursorFile.h"
#include "platform/Events.h"
#include "platform/PresentTarget.h"

// The headless backend's script and logs: tests and CI runs post the events a
// player would cause, answer message boxes ahead of time and read back what
// was presented. The headless backend is the one in use until a program asks
// for SDL.
namespace plat::headless {

// Forgets queued events, a posted quit, answers, logs, the cursor state and
// the desktop depth (back to 16 bits).
void Reset();

// An input script (the README's developer notes give its format): the
// backend posts each step when the virtual clock reaches it and, once the
// script is used up, the close message. False, with the line named in
// `error`, for a text it cannot read (nothing changes then).
bool UseScript(const std::string& text, std::string& error);
// True from UseScript until the close message of its end is posted.
bool ScriptRunning();
// After that close message the run has kScriptEndGraceMs of the virtual
// clock to end; a box or dialog that the close does not reach holds it
// longer, and the modal loop then ends the run (EndUsedUpScript), which
// exits with kScriptUsedUpExitCode.
inline constexpr uint32_t kScriptEndGraceMs = 5000;
inline constexpr int kScriptUsedUpExitCode = 3;
bool ScriptOverdue();
// Logs "script used up in <where>" once; the caller ends the run.
void EndUsedUpScript(const std::string& where);
// Where the run ended by a used-up script; empty while it has not.
const std::string& ScriptUsedUpIn();
void StopScript();
// Posts the steps that are due; the backend runs it as it fetches events.
void RunScript();
// Moves the pointer (client point of the newest window).
void SetPointer(int32_t x, int32_t y);

// A script's pick step asks the program for the point to press: the
// choice-th (modulo their count) of the enabled controls that the window in
// front offers, at across and down thousandths of its reachable area, less
// the controls the script's avoid steps name (their middle in an area, or
// their text); of those whose middle lies within the step's area, when that
// is not empty and any does. False when there is none; `name` tells the log
// which it was.
struct PickRules {
    std::vector<RECT> areas;
    std::vector<std::string> texts;
};
using ControlPicker = bool (*)(uint32_t choice, uint32_t across, uint32_t down, const RECT& within,
                               const PickRules& rules, int32_t& x, int32_t& y, std::string& name);
void SetControlPicker(ControlPicker picker);

// Queues an event as if the system had sent it: the window defaults to the
// newest host window and the time to the clock's.
void Post(Event event);
HWND NewestWindow();

// Message boxes take the queued answers in order; with none left the first
// button answers. Each box is logged.
void QueueAnswer(int answer);
struct MessageBoxRecord {
    std::string text;
    std::string caption;
    uint32_t style = 0;
    int answer = 0;
};
const std::vector<MessageBoxRecord>& MessageBoxes();

void SetDesktopBits(int bits);
// The display that windows made from now on offer their devices: modes,
// desktop format and gamma control (Reset restores the standard display).
void SetDisplay(const std::vector<DisplayMode>& modes, const DisplayMode& desktop, bool gamma);
int Beeps();

// The pointer: where it is (screen coordinates), which cursor shows and
// whether it is visible.
void* ShownCursor();
bool PointerVisible();
// The picture of a cursor handle that came from a file; null for the arrow.
const CursorImage* CursorPicture(void* cursor);

// A present target on memory: it keeps the picture in its configured format
// and logs each presented rectangle.
class MemoryPresentTarget : public PresentTarget {
public:
    MemoryPresentTarget();

    bool Configure(int32_t width, int32_t height, const TPixelDesc& pixel, bool fullScreen) override;
    bool Present(const void* pixels, int32_t pitch, const RECT* dirty) override;
    bool CanSetGamma() const override { return gammaSupported; }
    bool SetGammaRamp(const uint16_t (&ramp)[3][256]) override;
    DisplayMode DesktopMode() const override { return desktop; }
    int ModeCount() const override { return static_cast<int>(modes.size()); }
    DisplayMode Mode(int index) const override;
    RECT ClientRect() const override { return minimised ? RECT{0, 0, 0, 0} : RECT{0, 0, width, height}; }
    bool TakeSurfacesReset() override;

    // Settable by tests.
    std::vector<DisplayMode> modes;
    DisplayMode desktop;
    bool gammaSupported = false;
    bool surfacesReset = false;
    bool minimised = false;  // follows the host window
    bool shown = false;      // follows the host window
    int blackFills = 0;      // the window was painted black

    // Read by tests.
    int32_t width = 0, height = 0, pitch = 0;
    TPixelDesc pixel;
    bool fullScreen = false;
    std::vector<uint8_t> picture;
    // The latest presents, oldest first: a long run keeps the last
    // kPresentsKept to kPresentsKept x 2, not all of them.
    std::vector<RECT> presented;
    static constexpr size_t kPresentsKept = 4096;
    uint16_t gamma[3][256] = {};
    uint32_t PixelAt(int32_t x, int32_t y) const;
};

MemoryPresentTarget* TargetOf(HWND window);

} // namespace plat::headless
