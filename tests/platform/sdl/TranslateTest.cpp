/*
 * Feeds hand-made SDL events to the translator and checks the platform events that come out: keys,
 * typed text, mouse buttons and window changes. Small builders fill in the SDL structures, and one
 * helper runs a whole list through a single translator and collects the output. One SDL event may
 * give no event, one or two, so the tests check the number of results before they index them. No
 * window or SDL start-up is involved.
 */
#include <gtest/gtest.h>

#ifdef PXL_HAVE_SDL2
#include <cstring>
#include <vector>

#include "platform/sdl/Translate.h"

namespace {

using plat::Event;
using plat::EventKind;

// An invented handle: the tests only compare it with the window field of the results, to show that
// it is passed through.
HWND const kWindow = reinterpret_cast<HWND>(0x1000);

SDL_Event Key(uint32_t type, SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod = 0, uint8_t repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Button(uint32_t type, uint8_t button, uint8_t clicks) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.clicks = clicks;
    e.button.x = 10;
    e.button.y = 20;
    return e;
}

// A fresh translator for each call keeps state from leaking between cases, while events in the
// same list share one. Sequences such as press and release must therefore go in together.
std::vector<Event> Translated(std::initializer_list<SDL_Event> in) {
    plat::sdl::Translator t;
    std::vector<Event> out;
    for (const SDL_Event& e : in) t.Translate(e, kWindow, out);
    return out;
}

TEST(SdlKeys, ScanCodesAndVirtualKeysOfTheTable) {
    struct Case {
        SDL_Scancode sdl;
        SDL_Keycode sym;
        uint16_t scan;
        uint16_t vk;
    };
    // Bit 0x100 tells apart keys that share a base scan code: left Ctrl is 0x1D and right Ctrl
    // 0x11D, both with virtual key 0x11. The right Shift has a base code of its own, 0x36, so it
    // goes without that bit.
    const Case cases[] = {
        {SDL_SCANCODE_UP, SDLK_UP, 0x148, 38},         {SDL_SCANCODE_LEFT, SDLK_LEFT, 0x14B, 37},
        {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 0x14D, 39},   {SDL_SCANCODE_DOWN, SDLK_DOWN, 0x150, 40},
        {SDL_SCANCODE_INSERT, SDLK_INSERT, 0x152, 45}, {SDL_SCANCODE_HOME, SDLK_HOME, 0x147, 36},
        {SDL_SCANCODE_LCTRL, SDLK_LCTRL, 0x1D, 0x11},  {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 0x11D, 0x11},
        {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 0x2A, 0x10}, {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 0x36, 0x10},
        {SDL_SCANCODE_S, SDLK_s, 0x1F, 'S'},           {SDL_SCANCODE_W, SDLK_w, 0x11, 'W'},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0x11C, 13}, {SDL_SCANCODE_END, SDLK_END, 0x14F, 35},
        {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 0x149, 33}, {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 0x151, 34},
        {SDL_SCANCODE_DELETE, SDLK_DELETE, 0x153, 46},
    };
    for (const Case& c : cases) {
        auto out = Translated({Key(SDL_KEYDOWN, c.sdl, c.sym), Key(SDL_KEYUP, c.sdl, c.sym)});
        // Dropping the characters leaves exactly one KeyDown and one KeyUp for each row, so the
        // indexes below hold for all keys.
        std::erase_if(out, [](const Event& e) { return e.kind == EventKind::Char; });   // keypad Enter types 13
        ASSERT_EQ(out.size(), 2u) << c.scan;
        EXPECT_EQ(out[0].kind, EventKind::KeyDown);
        EXPECT_EQ(out[0].scanCode, c.scan);
        EXPECT_EQ(out[0].virtualKey, c.vk) << c.scan;
        EXPECT_EQ(out[0].window, kWindow);
        EXPECT_EQ(out[1].kind, EventKind::KeyUp);
        EXPECT_EQ(out[1].scanCode, c.scan);
    }
}

TEST(SdlKeys, LettersFollowTheLayoutAndUnknownKeysGiveNothing) {
    // The key in Q's place types an A on a French layout.
    auto out = Translated({Key(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_a)});
    // The press alone gives no Char event, since printable text arrives separately as
    // SDL_TEXTINPUT. The scan code keeps the physical place, 0x10, while the virtual key follows
    // the symbol.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].scanCode, 0x10);
    EXPECT_EQ(out[0].virtualKey, 'A');
    EXPECT_TRUE(Translated({Key(SDL_KEYDOWN, SDL_SCANCODE_F20, SDLK_F20)}).empty());
    // A scan code beyond SDL's own range has to be ignored like an unmapped key, not used as an
    // index.
    EXPECT_TRUE(Translated({Key(SDL_KEYDOWN, static_cast<SDL_Scancode>(SDL_NUM_SCANCODES + 5), 0)}).empty());
}

TEST(SdlKeys, ControlKeysAreFollowedByTheirCharacterAndRepeat) {
    const auto out = Translated({Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN),
                          Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, 0, 1),
                          Key(SDL_KEYUP, SDL_SCANCODE_RETURN, SDLK_RETURN)});
    // Each of the two presses gives a KeyDown and a Char, and the release gives a KeyUp alone: 2 +
    // 2 + 1 = 5.
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].kind, EventKind::KeyDown);
    EXPECT_EQ(out[1].kind, EventKind::Char);
    EXPECT_EQ(out[1].character, 13);
    EXPECT_EQ(out[2].kind, EventKind::KeyDown);   // the auto-repeat
    EXPECT_EQ(out[2].repeat, 1);
    EXPECT_EQ(out[3].character, 13);
    EXPECT_EQ(out[4].kind, EventKind::KeyUp);
    const uint8_t expected[] = {8, 9, 27};
    const SDL_Scancode keys[] = {SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_TAB, SDL_SCANCODE_ESCAPE};
    for (int i = 0; i < 3; ++i) {
        // The symbol is 0 here, so the character has to come from the scan code.
        const auto one = Translated({Key(SDL_KEYDOWN, keys[i], 0)});
        ASSERT_EQ(one.size(), 2u);
        EXPECT_EQ(one[1].character, expected[i]);
    }
}

TEST(SdlKeys, AltEnterSwitchesAndOtherAltKeysAreSwallowed) {
    const auto out = Translated({Key(SDL_KEYDOWN, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT),
                          Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT),
                          Key(SDL_KEYDOWN, SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT),
                          Key(SDL_KEYUP, SDL_SCANCODE_LALT, SDLK_LALT)});
    // Return with Alt held turns into AltEnter alone, with no KeyDown and no character 13. Alt
    // itself, going down or up, and Alt+F4 leave nothing behind.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, EventKind::AltEnter);
}

TEST(SdlText, Utf8BecomesWindows1252AndUnknownCharactersAreDropped) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The last letter stands in a literal of its own because a hex escape takes in every hex digit
    // that follows, and 'a' is one. The five characters take 2, 2, 3, 3 and 1 bytes; the fourth
    // has no place in Windows-1252, so four events remain.
    std::strcpy(e.text.text, "\xC3\xA9\xC2\xA3\xE2\x82\xAC\xE4\xB8\xAD" "a");   // é £ € 中 a
    const auto out = Translated({e});
    ASSERT_EQ(out.size(), 4u);
    const uint8_t expected[] = {0xE9, 0xA3, 0x80, 'a'};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(out[static_cast<size_t>(i)].kind, EventKind::Char);
        EXPECT_EQ(out[static_cast<size_t>(i)].character, expected[i]);
    }
}

TEST(SdlMouse, SecondPressOfADoubleClickIsTheDoubleClick) {
    const auto out = Translated({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1), Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1),
                          Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2), Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2)});
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].kind, EventKind::LButtonDown);
    // The mask describes the buttons after the event: a press already includes its own button, and
    // the release that follows reports 0.
    EXPECT_EQ(out[0].keys, plat::kKeyLButton);
    EXPECT_EQ(out[0].x, 10);
    EXPECT_EQ(out[0].y, 20);
    EXPECT_EQ(out[1].kind, EventKind::LButtonUp);
    EXPECT_EQ(out[1].keys, 0);
    EXPECT_EQ(out[2].kind, EventKind::LButtonDblClk);
    EXPECT_EQ(out[3].kind, EventKind::LButtonUp);
    // The click count of the event decides, not a remembered first press: a lone right press with
    // a count of 2 is already a double click. The middle button gives no event.
    const auto right = Translated({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 2), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1)});
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0].kind, EventKind::RButtonDblClk);
    EXPECT_EQ(right[0].keys, plat::kKeyRButton);
}

TEST(SdlWindow, QuitAndCloseBothCloseAndFocusLossDeactivates) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // Copied from the close event to keep the SDL_WINDOWEVENT type; only the window event code
    // changes.
    SDL_Event lost = close;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    const auto out = Translated({quit, close, lost});
    // Three inputs give four events, since losing the focus reports KillFocus first and then an
    // Activate with active set to false.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].kind, EventKind::Close);
    EXPECT_EQ(out[1].kind, EventKind::Close);
    EXPECT_EQ(out[2].kind, EventKind::KillFocus);
    EXPECT_EQ(out[3].kind, EventKind::Activate);
    EXPECT_FALSE(out[3].active);
}

} // namespace
#endif
