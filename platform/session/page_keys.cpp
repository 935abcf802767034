#include "platform/session/page_keys.h"

#include "platform/raster/cp866.h"
#include "platform/session/bios_keys.h"

namespace plat {

namespace {

// The one character a press types; nothing for a key's name ("Shift", "Enter") or more text.
std::optional<std::uint8_t> typed_character(std::string_view key) {
    std::size_t pos = 0;
    auto code = decode_utf8(key, pos);
    if (!code || pos != key.size()) return std::nullopt;
    return bios_character(*code);
}

} // namespace

std::optional<std::uint16_t> page_key_word(const page_key_press& press) {
    auto key = bios_key_of({press.code, press.ctrl, press.alt, press.num_lock});
    if (!key) return std::nullopt;
    auto character = key->character ? key->character : typed_character(press.key);
    if (!character) return std::nullopt;
    return bios_key_word(key->scan, *character);
}

} // namespace plat
