/*
 * Turns each SDL event into zero or more window-system events, appended to the caller's vector.
 * Keys are looked up by scancode in a table built on first use, and typed characters come from
 * SDL's text input, except for a few control characters that a key press adds itself. The mask of
 * held mouse buttons is the one thing remembered between calls, so events must be passed in the
 * order SDL gave them.
 */
#include "platform/sdl/Translate.h"

#include <array>

#include "platform/Backend.h"
#include "platform/Time.h"
#include "platform/sdl/KeyTable.h"

namespace plat::sdl {
namespace {

struct Codes {
    uint16_t scan = 0;
    uint8_t vk = 0;
};

// Scancodes without an entry keep scan 0, which KeyCodes takes as unknown. The index is not
// checked here, so each entry's sdl value must stay below SDL_NUM_SCANCODES.
const std::array<Codes, SDL_NUM_SCANCODES>& ByScancode() {
    static const std::array<Codes, SDL_NUM_SCANCODES> table = [] {
        std::array<Codes, SDL_NUM_SCANCODES> t{};
        for (const KeyEntry& e : kKeyTable) t[e.sdl] = Codes{e.scan, e.vk};
        return t;
    }();
    return table;
}

// Keys whose key-down is followed by a character, as on the host system.
uint8_t ControlCharacter(uint8_t vk) {
    switch (vk) {
    case 0x08: case 0x09: case 0x0D: case 0x1B: return vk;
    default: return 0;
    }
}

// The time is that of translation, not the SDL event's own timestamp. Fields not set here keep the
// defaults of Event.
Event Make(EventKind kind, HWND window) {
    Event e;
    e.kind = kind;
    e.window = window;
    e.time = TimeGetTime();
    return e;
}

Event Character(uint8_t c, HWND window) {
    Event e = Make(EventKind::Char, window);
    e.character = c;
    e.repeat = 1;
    return e;
}

} // namespace

bool KeyCodes(SDL_Scancode scancode, SDL_Keycode keycode, uint16_t& scan, uint16_t& vk) {
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return false;
    const Codes& c = ByScancode()[scancode];
    // Both outputs are left untouched on failure.
    if (!c.scan) return false;
    scan = c.scan;
    vk = c.vk;
    // Letters follow the keyboard layout while the scan code stays with the physical key: on a
    // French layout the key in the Q position has keycode 'a' (97), giving 97 - 97 + 65 = 'A'. A
    // digit replaces the table's code only if that code lies between '0' and 'Z'; other keys keep
    // theirs.
    if (keycode >= 'a' && keycode <= 'z') vk = static_cast<uint16_t>(keycode - 'a' + 'A');
    else if (keycode >= '0' && keycode <= '9' && c.vk >= '0' && c.vk <= 'Z') vk = static_cast<uint16_t>(keycode);
    return true;
}

uint16_t Translator::KeyFlags(uint32_t buttons) const {
    // Modifiers are read from SDL's present state, as the mouse events carry none.
    const SDL_Keymod mod = SDL_GetModState();
    uint16_t keys = 0;
    if (buttons & SDL_BUTTON_LMASK) keys |= kKeyLButton;
    if (buttons & SDL_BUTTON_RMASK) keys |= kKeyRButton;
    if (mod & KMOD_SHIFT) keys |= kKeyShift;
    if (mod & KMOD_CTRL) keys |= kKeyControl;
    return keys;
}

void Translator::Translate(const SDL_Event& in, HWND window, std::vector<Event>& out) {
    switch (in.type) {
    case SDL_QUIT:
        // The game's shutdown runs from its close handling; a quit would skip it.
        out.push_back(Make(EventKind::Close, window));
        return;
    case SDL_WINDOWEVENT: {
        switch (in.window.event) {
        case SDL_WINDOWEVENT_CLOSE: out.push_back(Make(EventKind::Close, window)); break;
        case SDL_WINDOWEVENT_EXPOSED: out.push_back(Make(EventKind::Paint, window)); break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: out.push_back(Make(EventKind::MoveSize, window)); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: {
            Event e = Make(EventKind::Activate, window);
            e.active = true;
            out.push_back(e);
            break;
        }
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A button released while another window has the focus may not be reported here, so
            // none is kept as held.
            buttons_ = 0;
            out.push_back(Make(EventKind::KillFocus, window));
            out.push_back(Make(EventKind::Activate, window));
            break;
        case SDL_WINDOWEVENT_MINIMIZED: {
            Event e = Make(EventKind::Activate, window);
            e.minimised = true;
            out.push_back(e);
            out.push_back(Make(EventKind::MoveSize, window));
            break;
        }
        case SDL_WINDOWEVENT_RESTORED:
            out.push_back(Make(EventKind::Restore, window));
            out.push_back(Make(EventKind::MoveSize, window));
            break;
        default: break;
        }
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        uint16_t scan = 0, vk = 0;
        if (!KeyCodes(in.key.keysym.scancode, in.key.keysym.sym, scan, vk)) return;
        const bool down = in.type == SDL_KEYDOWN;
        // Keys with Alt held are the system's: Alt+Enter switches the screen
        // mode, the rest is swallowed.
        if (in.key.keysym.mod & KMOD_ALT) {
            // Auto-repeat is left out, so holding the keys switches the mode once.
            if (down && vk == 0x0D && !in.key.repeat) out.push_back(Make(EventKind::AltEnter, window));
            return;
        }
        // When Alt itself is released, SDL has already cleared the modifier, so the test above
        // does not catch it.
        if (vk == 0x12) return;   // Alt alone
        Event e = Make(down ? EventKind::KeyDown : EventKind::KeyUp, window);
        e.scanCode = scan;
        e.virtualKey = vk;
        // An auto-repeated press arrives as a KeyDown of its own, so the count stays 1.
        e.repeat = 1;
        out.push_back(e);
        const uint8_t c = ControlCharacter(static_cast<uint8_t>(vk));
        // SDL's text input does not report these characters, so they are sent here, directly after
        // their KeyDown.
        if (down && c) out.push_back(Character(c, window));
        return;
    }
    case SDL_TEXTINPUT: {
        if (SDL_GetModState() & KMOD_ALT) return;
        // The loop has no step of its own: AnsiFromUtf8 moves p forward. One text event can give
        // several characters, and a result of 0 is dropped.
        for (const char* p = in.text.text; *p;) {
            const uint8_t c = detail::AnsiFromUtf8(p);
            if (c) out.push_back(Character(c, window));
        }
        return;
    }
    case SDL_MOUSEMOTION: {
        // Motion carries the full button mask, so it also corrects a mask that missed a press or
        // release.
        buttons_ = in.motion.state;
        Event e = Make(EventKind::MouseMove, window);
        e.x = in.motion.x;
        e.y = in.motion.y;
        e.keys = KeyFlags(buttons_);
        out.push_back(e);
        return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = in.type == SDL_MOUSEBUTTONDOWN;
        const bool left = in.button.button == SDL_BUTTON_LEFT;
        if (!left && in.button.button != SDL_BUTTON_RIGHT) return;
        const uint32_t mask = SDL_BUTTON(in.button.button);
        // Updated before KeyFlags, so a press reports its own button as down and a release as up.
        // With left held (1), pressing right (4) gives 5, and releasing it gives 1 again.
        buttons_ = down ? (buttons_ | mask) : (buttons_ & ~mask);
        // Every second press of a run of clicks is the double click.
        const bool dbl = down && in.button.clicks >= 2 && in.button.clicks % 2 == 0;
        // Four quick presses count 1, 2, 3, 4 and give down, double click, down, double click.
        EventKind kind;
        if (left) kind = !down ? EventKind::LButtonUp : dbl ? EventKind::LButtonDblClk : EventKind::LButtonDown;
        else kind = !down ? EventKind::RButtonUp : dbl ? EventKind::RButtonDblClk : EventKind::RButtonDown;
        Event e = Make(kind, window);
        e.x = in.button.x;
        e.y = in.button.y;
        e.keys = KeyFlags(buttons_);
        out.push_back(e);
        return;
    }
    default: return;
    }
}

} // namespace plat::sdl
