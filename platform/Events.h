#pragma once
#include <cstdint>

#include "platform/NativeHandles.h"

// Events of the host windows in the order the window system reads them, and
// the queue that holds them. Both backends fill the same queue: SDL from its
// native events, headless from a script.
namespace plat {

enum class EventKind : uint8_t {
    None,
    Paint,
    MoveSize,
    Activate,       // active, minimised
    Close,          // the close button, and the system's quit request
    AltEnter,
    Restore,
    Char,           // character, repeat
    KeyDown,        // scanCode, virtualKey, repeat
    KeyUp,          // scanCode, virtualKey
    KillFocus,
    LButtonDown,    // x, y, keys (client coordinates)
    LButtonUp,
    LButtonDblClk,
    RButtonDown,
    RButtonUp,
    RButtonDblClk,
    MouseMove,
    Quit,
};

// Key flags of mouse events.
inline constexpr uint16_t kKeyLButton = 0x1;
inline constexpr uint16_t kKeyRButton = 0x2;
inline constexpr uint16_t kKeyShift = 0x4;
inline constexpr uint16_t kKeyControl = 0x8;

// Extended keys carry this bit in their scan code.
inline constexpr uint16_t kExtendedKey = 0x100;

struct Event {
    EventKind kind = EventKind::None;
    HWND window = nullptr;
    int32_t x = 0, y = 0;
    uint16_t keys = 0;
    uint16_t scanCode = 0;     // PC set 1, 9 bits
    uint16_t virtualKey = 0;
    uint8_t character = 0;     // Windows-1252
    uint16_t repeat = 0;
    uint32_t time = 0;         // TimeGetTime when it arrived
    bool active = false;
    bool minimised = false;
};

// The first waiting event without taking it; false when none waits. A posted
// quit waits behind every other event and is never taken.
bool PeekEvent(Event& out);
// Takes the first event and hands it to its window's sink. A mouse move only
// updates LastMouseKeys. False when the next event is the quit, which stays.
// True when nothing waited.
bool PumpEvent();
void PostQuit();
// Whether an event restarts the idle work of the modal loop: moves and
// paints do not, as they come without the user doing anything new.
bool RestartsIdle(const Event& event);
// Waits for an event, at most until the next timer is due (in ms; 0xFFFFFFFF
// without one) and never more than a few milliseconds. Headless, nothing can
// arrive: the virtual clock moves on instead, so timers fire.
void WaitIdle(uint32_t untilNextTimer);
inline constexpr uint32_t kIdleWaitMs = 5;

// Key flags of the last mouse event.
uint16_t LastMouseKeys();

// Joysticks are not supported: capture always fails.
bool JoySetCapture(HWND window, int joystick, uint32_t period, bool changesOnly);
void JoyReleaseCapture(int joystick);

} // namespace plat
