#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/Events.h"

// SDL's events as the window system's events.
namespace plat::sdl {

// The scan code (set 1, 0x100 for extended keys) and virtual key of a key;
// false for a key the table does not know, which then gives no event.
bool KeyCodes(SDL_Scancode scancode, SDL_Keycode keycode, uint16_t& scan, uint16_t& vk);

class Translator {
public:
    // Appends what one SDL event gives for the window it belongs to.
    void Translate(const SDL_Event& in, HWND window, std::vector<Event>& out);

private:
    uint16_t KeyFlags(uint32_t buttons) const;
    uint32_t buttons_ = 0;   // mouse buttons held, SDL's mask
};

} // namespace plat::sdl
