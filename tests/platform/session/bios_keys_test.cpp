/*
 * Feeds one table of key presses to two translators and expects the same BIOS words from both. For
 * the window, a press becomes synthetic SDL events that the backend takes from SDL's queue; for
 * the page, the DOM names and modifiers go straight to a function. A row without a word means that
 * neither side may report a key. The window side needs SDL's dummy video driver, and the test is
 * skipped where no window opens on it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/session/detail/display_backend.h"
#include "platform/session/page_keys.h"

namespace {

// The table's modifier constants fill these fields by position, so a new field belongs at the end:
// put earlier, it would silently shift which key they hold down.
struct modifiers {
    bool shift = false, ctrl = false, alt = false, num_lock = false;
};

// One host key, as the window's SDL reports it and as the page's DOM does.
struct host_press {
    // The scancode names the physical key whatever the layout, so the Cyrillic rows keep the
    // scancode of the Latin letter on the same key.
    SDL_Scancode scancode;
    const char* text; // the SDL text event after the key (nullptr: none)
    const char* code; // KeyboardEvent.code
    const char* key;  // KeyboardEvent.key
    modifiers mods;
    // Empty when the press must give no key, as for Shift alone or a character outside the code
    // page. Zero would not do for that, since it is itself a value a word can have.
    std::optional<std::uint16_t> word;
};

// Plays one press as SDL would deliver it and returns the words the backend made of it. Both
// events are queued before the backend is asked, so it can join the key's scan code with the
// character that follows. No key-up event is sent.
std::vector<std::uint16_t> through_the_window(plat::detail::display_backend& window,
                                              const host_press& p) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.scancode = p.scancode;
    // This asks SDL's current layout, so for the Cyrillic rows the symbol need not match the
    // character; that character comes only with the text event.
    down.key.keysym.sym = SDL_GetKeyFromScancode(p.scancode);
    // The left-hand key stands for either side of Shift, Ctrl and Alt.
    down.key.keysym.mod = Uint16((p.mods.shift ? KMOD_LSHIFT : 0) | (p.mods.ctrl ? KMOD_LCTRL : 0) |
                                 (p.mods.alt ? KMOD_LALT : 0) | (p.mods.num_lock ? KMOD_NUM : 0));
    SDL_PushEvent(&down);
    // Rows for arrows, function keys and Ctrl+C have no text, and then the key event must be
    // enough by itself. Alt+X does send "x", to show that the character is dropped: the word is
    // 0x2D00 and not 0x2D78.
    if (p.text) {
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        SDL_strlcpy(text.text.text, p.text, sizeof text.text.text);
        SDL_PushEvent(&text);
    }
    std::vector<std::uint16_t> keys;
    window.take_events(keys);
    return keys;
}

// Formats words for the failure messages, for example 0x1E61 as "1E61 ". Four digits, the space
// and the closing zero take six of the buffer's eight bytes.
std::string shown(const std::vector<std::uint16_t>& words) {
    std::string out;
    for (std::uint16_t w : words) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X ", w);
        out += hex;
    }
    return out.empty() ? "nothing" : out;
}

// The same host keys give the same BIOS words in the window and in the page: scan code high,
// code page 866 character low. (F11 is left out: the window keeps it for full screen.)
TEST(BiosKeys, TheWindowAndThePageGiveTheSameWords) {
    // SDL reads this when its video part starts, so it has to be set before the backend is made.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    auto window = plat::detail::make_sdl_backend("keys", false, error);
    if (!window) GTEST_SKIP() << "no SDL window on the dummy driver: " << error;
    const modifiers none, shift{true}, ctrl{false, true}, alt{false, false, true},
        num{false, false, false, true};
    // A word reads as two bytes: 0x1E61 is scan code 0x1E with 'a' (0x61), and 0x21A0 is the F key
    // with Cyrillic а (0xA0). Keypad 7 shows how Num Lock decides: 0x4700 without it, the same as
    // Home, and 0x4737 with it, where 0x37 is '7'.
    const host_press cases[] = {
        {SDL_SCANCODE_A, "a", "KeyA", "a", none, 0x1E61},
        {SDL_SCANCODE_A, "A", "KeyA", "A", shift, 0x1E41},
        {SDL_SCANCODE_F, "а", "KeyF", "а", none, 0x21A0},               // Cyrillic а
        {SDL_SCANCODE_Z, "Я", "KeyZ", "Я", shift, 0x2C9F},              // Cyrillic Я
        {SDL_SCANCODE_SEMICOLON, "Ж", "Semicolon", "Ж", shift, 0x2786}, // Cyrillic Ж
        {SDL_SCANCODE_APOSTROPHE, "э", "Quote", "э", none, 0x28ED},
        {SDL_SCANCODE_0, "0", "Digit0", "0", none, 0x0B30},
        {SDL_SCANCODE_1, "!", "Digit1", "!", shift, 0x0221},
        {SDL_SCANCODE_9, "(", "Digit9", "(", shift, 0x0A28},
        {SDL_SCANCODE_EQUALS, "+", "Equal", "+", shift, 0x0D2B},
        {SDL_SCANCODE_MINUS, "-", "Minus", "-", none, 0x0C2D},
        {SDL_SCANCODE_PERIOD, ",", "Period", ",", none, 0x342C},
        {SDL_SCANCODE_SLASH, ".", "Slash", ".", shift, 0x352E},
        {SDL_SCANCODE_SPACE, " ", "Space", " ", none, 0x3920},
        {SDL_SCANCODE_RETURN, nullptr, "Enter", "Enter", none, 0x1C0D},
        {SDL_SCANCODE_KP_ENTER, nullptr, "NumpadEnter", "Enter", none, 0x1C0D},
        {SDL_SCANCODE_ESCAPE, nullptr, "Escape", "Escape", none, 0x011B},
        {SDL_SCANCODE_BACKSPACE, nullptr, "Backspace", "Backspace", none, 0x0E08},
        {SDL_SCANCODE_TAB, nullptr, "Tab", "Tab", none, 0x0F09},
        {SDL_SCANCODE_F1, nullptr, "F1", "F1", none, 0x3B00},
        {SDL_SCANCODE_F2, nullptr, "F2", "F2", none, 0x3C00},
        {SDL_SCANCODE_F5, nullptr, "F5", "F5", none, 0x3F00},
        {SDL_SCANCODE_F10, nullptr, "F10", "F10", none, 0x4400},
        {SDL_SCANCODE_F12, nullptr, "F12", "F12", none, 0x8600},
        {SDL_SCANCODE_UP, nullptr, "ArrowUp", "ArrowUp", none, 0x4800},
        {SDL_SCANCODE_DOWN, nullptr, "ArrowDown", "ArrowDown", none, 0x5000},
        {SDL_SCANCODE_LEFT, nullptr, "ArrowLeft", "ArrowLeft", none, 0x4B00},
        {SDL_SCANCODE_RIGHT, nullptr, "ArrowRight", "ArrowRight", none, 0x4D00},
        {SDL_SCANCODE_PAGEUP, nullptr, "PageUp", "PageUp", none, 0x4900},
        {SDL_SCANCODE_PAGEDOWN, nullptr, "PageDown", "PageDown", none, 0x5100},
        {SDL_SCANCODE_HOME, nullptr, "Home", "Home", none, 0x4700},
        {SDL_SCANCODE_END, nullptr, "End", "End", none, 0x4F00},
        {SDL_SCANCODE_INSERT, nullptr, "Insert", "Insert", none, 0x5200},
        {SDL_SCANCODE_DELETE, nullptr, "Delete", "Delete", none, 0x5300},
        {SDL_SCANCODE_KP_7, nullptr, "Numpad7", "Home", none, 0x4700}, // Num Lock off: it moves
        {SDL_SCANCODE_KP_7, "7", "Numpad7", "7", num, 0x4737},
        {SDL_SCANCODE_KP_0, "0", "Numpad0", "0", num, 0x5230},
        {SDL_SCANCODE_KP_PERIOD, ".", "NumpadDecimal", ".", num, 0x532E},
        {SDL_SCANCODE_KP_PERIOD, nullptr, "NumpadDecimal", "Delete", none, 0x5300},
        {SDL_SCANCODE_KP_5, "5", "Numpad5", "5", num, 0x4C35},
        {SDL_SCANCODE_KP_5, nullptr, "Numpad5", "Clear", none, std::nullopt},
        {SDL_SCANCODE_KP_PLUS, "+", "NumpadAdd", "+", none, 0x4E2B},
        {SDL_SCANCODE_KP_MINUS, "-", "NumpadSubtract", "-", none, 0x4A2D},
        {SDL_SCANCODE_KP_MULTIPLY, "*", "NumpadMultiply", "*", none, 0x372A},
        {SDL_SCANCODE_KP_DIVIDE, "/", "NumpadDivide", "/", none, 0x352F},
        {SDL_SCANCODE_C, nullptr, "KeyC", "c", ctrl, 0x2E03}, // Ctrl+C
        {SDL_SCANCODE_C, nullptr, "KeyC", "с", ctrl, 0x2E03}, // and on the Russian layout
        {SDL_SCANCODE_X, "x", "KeyX", "x", alt, 0x2D00},      // Alt: no character
        {SDL_SCANCODE_ESCAPE, nullptr, "Escape", "Escape", alt, 0x0100},
        {SDL_SCANCODE_LSHIFT, nullptr, "ShiftLeft", "Shift", shift, std::nullopt},
        {SDL_SCANCODE_Q, "€", "KeyQ", "€", none, std::nullopt}, // outside the code page
        {SDL_SCANCODE_F13, nullptr, "F13", "F13", none, std::nullopt},
    };
    for (const host_press& c : cases) {
        // Comparing whole lists also catches a press that gives two words, say one for the key
        // event and another for its text.
        const std::vector<std::uint16_t> expected =
            c.word ? std::vector<std::uint16_t>{*c.word} : std::vector<std::uint16_t>{};
        auto window_words = through_the_window(*window, c);
        EXPECT_EQ(window_words, expected)
            << "the window's " << c.code << " '" << c.key << "' gave " << shown(window_words);
        // Shift is not passed on: the DOM's key already holds the shifted character, such as "!"
        // for Digit1.
        auto page_word =
            plat::page_key_word({c.code, c.key, c.mods.ctrl, c.mods.alt, c.mods.num_lock});
        std::vector<std::uint16_t> page_words;
        if (page_word) page_words.push_back(*page_word);
        EXPECT_EQ(page_words, expected)
            << "the page's " << c.code << " '" << c.key << "' gave " << shown(page_words);
    }
}

} // namespace
