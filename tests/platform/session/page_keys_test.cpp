#include "platform/session/page_keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

namespace {

struct key_case {
    plat::page_key_press press;
    std::optional<std::uint16_t> word;
};

// The words the window gives for the same keys: scan code high, code page 866 low.
TEST(PageKeys, PressesGiveTheWindowsKeyWords) {
    const key_case cases[] = {
        {{"KeyA", "a"}, 0x1E61},
        {{"KeyA", "A"}, 0x1E41},
        {{"KeyF", "а"}, 0x21A0},      // Cyrillic а on the F key
        {{"Semicolon", "Ж"}, 0x2786}, // Cyrillic Ж
        {{"Digit0", "0"}, 0x0B30},
        {{"Digit1", "!"}, 0x0221},
        {{"Period", ","}, 0x342C},
        {{"Space", " "}, 0x3920},
        {{"Enter", "Enter"}, 0x1C0D},
        {{"NumpadEnter", "Enter"}, 0x1C0D},
        {{"Escape", "Escape"}, 0x011B},
        {{"Backspace", "Backspace"}, 0x0E08},
        {{"Tab", "Tab"}, 0x0F09},
        {{"F1", "F1"}, 0x3B00},
        {{"F10", "F10"}, 0x4400},
        {{"F11", "F11"}, 0x8500},
        {{"F12", "F12"}, 0x8600},
        {{"ArrowUp", "ArrowUp"}, 0x4800},
        {{"ArrowLeft", "ArrowLeft"}, 0x4B00},
        {{"PageDown", "PageDown"}, 0x5100},
        {{"Delete", "Delete"}, 0x5300},
        {{"Numpad7", "Home"}, 0x4700}, // Num Lock off: the keypad moves
        {{"Numpad7", "7", false, false, true}, 0x4737},
        {{"NumpadDecimal", ".", false, false, true}, 0x532E},
        {{"Numpad5", "5", false, false, true}, 0x4C35},
        {{"Numpad5", "Clear"}, std::nullopt}, // Num Lock off: keypad 5 gives nothing
        {{"NumpadAdd", "+"}, 0x4E2B},
        {{"KeyC", "c", true}, 0x2E03},        // Ctrl+C
        {{"KeyX", "x", false, true}, 0x2D00}, // Alt+X has no character
        {{"ShiftLeft", "Shift"}, std::nullopt},
        {{"KeyQ", "€"}, std::nullopt},  // outside the code page
        {{"KeyA", "ab"}, std::nullopt}, // more than one character
        {{"F13", "F13"}, std::nullopt},
        {{"Unidentified", "x"}, std::nullopt},
    };
    for (const key_case& c : cases) {
        auto word = plat::page_key_word(c.press);
        char found[16] = "nothing";
        if (word) std::snprintf(found, sizeof found, "%04X", *word);
        EXPECT_EQ(word, c.word) << c.press.code << " '" << c.press.key << "' gave " << found;
    }
}

} // namespace
