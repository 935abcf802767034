#pragma once
// Host keys as the PC keyboard BIOS reports them: the one set of rules the window and the page
// both translate their key presses by. A host key is named as the browsers name physical keys
// (KeyboardEvent.code: "KeyA", "Digit1", "F10", "Numpad7", "ArrowUp"); the window names its
// scan codes the same way.
#include <cstdint>
#include <optional>
#include <string_view>

namespace plat {

struct host_key {
    std::string_view name; // the physical key, e.g. "KeyA", "Enter", "NumpadDecimal"
    bool ctrl = false;
    bool alt = false;
    bool num_lock = false;
};

struct bios_key {
    std::uint8_t scan = 0;
    // The character the BIOS gives with the key; nothing when it is the character the key types
    // under the present layout and shift state (the host's text), which bios_character converts.
    std::optional<std::uint8_t> character;
};

// The BIOS's view of a press; nothing for a key the BIOS does not know (Shift alone, F13).
std::optional<bios_key> bios_key_of(const host_key& key);

// A typed character in code page 866; nothing for a control character or one outside the code
// page.
std::optional<std::uint8_t> bios_character(char32_t typed);

inline std::uint16_t bios_key_word(std::uint8_t scan, std::uint8_t character) {
    return static_cast<std::uint16_t>(scan << 8 | character);
}

} // namespace plat
