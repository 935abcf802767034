#pragma once
// A browser page's key presses as the PC keyboard BIOS reports them, by the rules of bios_keys.h.
#include <cstdint>
#include <optional>
#include <string_view>

namespace plat {

struct page_key_press {
    std::string_view code; // the physical key (KeyboardEvent.code: "KeyA", "F10", "Numpad7")
    std::string_view key;  // what it types or its name, in UTF-8 (KeyboardEvent.key: "ф", "Enter")
    bool ctrl = false;
    bool alt = false;
    bool num_lock = false;
};

// The BIOS key word (scan code high, code page 866 character low) of a press, as the window reports
// the same key; nothing for a key the BIOS does not know or a character outside the code page.
std::optional<std::uint16_t> page_key_word(const page_key_press& press);

} // namespace plat
