/*
 * Gives a constant table that ties each listed SDL key position to the two numbers a PC keyboard
 * message carries for it. It holds data only: a reader searches it for the row of its key and
 * takes the other fields from there.
 */
#pragma once
#include <SDL.h>

#include <cstdint>

// SDL's scan codes to the PC set-1 scan code (0x100 marks an extended key) and
// the host system's virtual key. Letters and digits take their virtual key
// from the layout's key code instead, as the host system does.
namespace plat::sdl {

// One row per physical key. The sdl and scan values are each unique in the table, so either can
// serve as a search key; vk is not, as both Shift keys have 0x10, both Ctrl keys 0x11, both Alt
// keys 0x12 and both Enter keys 0x0D.
struct KeyEntry {
    // A position on the keyboard, not the character the current layout puts there.
    SDL_Scancode sdl;
    // Needs 16 bits for the extended mark. The low byte alone is ambiguous: Return is 0x1C and
    // keypad Enter 0x11C, keypad 7 is 0x47 and Home 0x147.
    uint16_t scan;
    // For letters and digits this is the upper-case ASCII character of the US layout, such as 'Q'
    // for 0x10. Keypad digits have codes of their own, 0x60 to 0x69, apart from those of the top
    // row.
    uint8_t vk;
};

// Rows run in rising scan order, not in SDL's order, and the scan codes have gaps, for example
// between 0x53 and 0x56, so neither code can be used as an index. There is no end marker, so a
// search is bounded by the array's size and must cope with keys that have no row. Pause at 0x45
// and Num Lock at 0x145 are meant to be this way round, as Windows key messages report them. A new
// key needs scan and sdl values not used in another row.
inline constexpr KeyEntry kKeyTable[] = {
    {SDL_SCANCODE_ESCAPE, 0x01, 0x1B},    {SDL_SCANCODE_1, 0x02, '1'},          {SDL_SCANCODE_2, 0x03, '2'},
    {SDL_SCANCODE_3, 0x04, '3'},          {SDL_SCANCODE_4, 0x05, '4'},          {SDL_SCANCODE_5, 0x06, '5'},
    {SDL_SCANCODE_6, 0x07, '6'},          {SDL_SCANCODE_7, 0x08, '7'},          {SDL_SCANCODE_8, 0x09, '8'},
    {SDL_SCANCODE_9, 0x0A, '9'},          {SDL_SCANCODE_0, 0x0B, '0'},          {SDL_SCANCODE_MINUS, 0x0C, 0xBD},
    {SDL_SCANCODE_EQUALS, 0x0D, 0xBB},    {SDL_SCANCODE_BACKSPACE, 0x0E, 0x08}, {SDL_SCANCODE_TAB, 0x0F, 0x09},
    {SDL_SCANCODE_Q, 0x10, 'Q'},          {SDL_SCANCODE_W, 0x11, 'W'},          {SDL_SCANCODE_E, 0x12, 'E'},
    {SDL_SCANCODE_R, 0x13, 'R'},          {SDL_SCANCODE_T, 0x14, 'T'},          {SDL_SCANCODE_Y, 0x15, 'Y'},
    {SDL_SCANCODE_U, 0x16, 'U'},          {SDL_SCANCODE_I, 0x17, 'I'},          {SDL_SCANCODE_O, 0x18, 'O'},
    {SDL_SCANCODE_P, 0x19, 'P'},          {SDL_SCANCODE_LEFTBRACKET, 0x1A, 0xDB}, {SDL_SCANCODE_RIGHTBRACKET, 0x1B, 0xDD},
    {SDL_SCANCODE_RETURN, 0x1C, 0x0D},    {SDL_SCANCODE_LCTRL, 0x1D, 0x11},     {SDL_SCANCODE_A, 0x1E, 'A'},
    {SDL_SCANCODE_S, 0x1F, 'S'},          {SDL_SCANCODE_D, 0x20, 'D'},          {SDL_SCANCODE_F, 0x21, 'F'},
    {SDL_SCANCODE_G, 0x22, 'G'},          {SDL_SCANCODE_H, 0x23, 'H'},          {SDL_SCANCODE_J, 0x24, 'J'},
    {SDL_SCANCODE_K, 0x25, 'K'},          {SDL_SCANCODE_L, 0x26, 'L'},          {SDL_SCANCODE_SEMICOLON, 0x27, 0xBA},
    {SDL_SCANCODE_APOSTROPHE, 0x28, 0xDE}, {SDL_SCANCODE_GRAVE, 0x29, 0xC0},    {SDL_SCANCODE_LSHIFT, 0x2A, 0x10},
    {SDL_SCANCODE_BACKSLASH, 0x2B, 0xDC}, {SDL_SCANCODE_Z, 0x2C, 'Z'},          {SDL_SCANCODE_X, 0x2D, 'X'},
    {SDL_SCANCODE_C, 0x2E, 'C'},          {SDL_SCANCODE_V, 0x2F, 'V'},          {SDL_SCANCODE_B, 0x30, 'B'},
    {SDL_SCANCODE_N, 0x31, 'N'},          {SDL_SCANCODE_M, 0x32, 'M'},          {SDL_SCANCODE_COMMA, 0x33, 0xBC},
    {SDL_SCANCODE_PERIOD, 0x34, 0xBE},    {SDL_SCANCODE_SLASH, 0x35, 0xBF},     {SDL_SCANCODE_RSHIFT, 0x36, 0x10},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37, 0x6A}, {SDL_SCANCODE_LALT, 0x38, 0x12},    {SDL_SCANCODE_SPACE, 0x39, 0x20},
    {SDL_SCANCODE_CAPSLOCK, 0x3A, 0x14},  {SDL_SCANCODE_F1, 0x3B, 0x70},        {SDL_SCANCODE_F2, 0x3C, 0x71},
    {SDL_SCANCODE_F3, 0x3D, 0x72},        {SDL_SCANCODE_F4, 0x3E, 0x73},        {SDL_SCANCODE_F5, 0x3F, 0x74},
    {SDL_SCANCODE_F6, 0x40, 0x75},        {SDL_SCANCODE_F7, 0x41, 0x76},        {SDL_SCANCODE_F8, 0x42, 0x77},
    {SDL_SCANCODE_F9, 0x43, 0x78},        {SDL_SCANCODE_F10, 0x44, 0x79},       {SDL_SCANCODE_PAUSE, 0x45, 0x13},
    {SDL_SCANCODE_SCROLLLOCK, 0x46, 0x91}, {SDL_SCANCODE_KP_7, 0x47, 0x67},     {SDL_SCANCODE_KP_8, 0x48, 0x68},
    {SDL_SCANCODE_KP_9, 0x49, 0x69},      {SDL_SCANCODE_KP_MINUS, 0x4A, 0x6D},  {SDL_SCANCODE_KP_4, 0x4B, 0x64},
    {SDL_SCANCODE_KP_5, 0x4C, 0x65},      {SDL_SCANCODE_KP_6, 0x4D, 0x66},      {SDL_SCANCODE_KP_PLUS, 0x4E, 0x6B},
    {SDL_SCANCODE_KP_1, 0x4F, 0x61},      {SDL_SCANCODE_KP_2, 0x50, 0x62},      {SDL_SCANCODE_KP_3, 0x51, 0x63},
    {SDL_SCANCODE_KP_0, 0x52, 0x60},      {SDL_SCANCODE_KP_PERIOD, 0x53, 0x6E}, {SDL_SCANCODE_NONUSBACKSLASH, 0x56, 0xE2},
    {SDL_SCANCODE_F11, 0x57, 0x7A},       {SDL_SCANCODE_F12, 0x58, 0x7B},
    // Extended keys.
    {SDL_SCANCODE_KP_ENTER, 0x11C, 0x0D}, {SDL_SCANCODE_RCTRL, 0x11D, 0x11},    {SDL_SCANCODE_KP_DIVIDE, 0x135, 0x6F},
    {SDL_SCANCODE_PRINTSCREEN, 0x137, 0x2C}, {SDL_SCANCODE_RALT, 0x138, 0x12},  {SDL_SCANCODE_NUMLOCKCLEAR, 0x145, 0x90},
    {SDL_SCANCODE_HOME, 0x147, 0x24},     {SDL_SCANCODE_UP, 0x148, 0x26},       {SDL_SCANCODE_PAGEUP, 0x149, 0x21},
    {SDL_SCANCODE_LEFT, 0x14B, 0x25},     {SDL_SCANCODE_RIGHT, 0x14D, 0x27},    {SDL_SCANCODE_END, 0x14F, 0x23},
    {SDL_SCANCODE_DOWN, 0x150, 0x28},     {SDL_SCANCODE_PAGEDOWN, 0x151, 0x22}, {SDL_SCANCODE_INSERT, 0x152, 0x2D},
    {SDL_SCANCODE_DELETE, 0x153, 0x2E},   {SDL_SCANCODE_LGUI, 0x15B, 0x5B},     {SDL_SCANCODE_RGUI, 0x15C, 0x5C},
    {SDL_SCANCODE_APPLICATION, 0x15D, 0x5D},
};

} // namespace plat::sdl
