#include "platform/session/page_keys.h"

#include <array>
#include <string>

#include "platform/raster/cp866.h"
#include "platform/session/key_codes.h"

namespace plat {

namespace {

struct named_scan {
    std::string_view code;
    std::uint8_t scan;
};

// Scan codes of the keys that are not letters, digits or function keys.
constexpr auto other_scans = std::to_array<named_scan>({
    {"Minus", 12},
    {"Equal", 13},
    {"Backspace", keys::backspace},
    {"Tab", keys::tab},
    {"BracketLeft", 26},
    {"BracketRight", 27},
    {"Enter", keys::enter},
    {"NumpadEnter", keys::enter},
    {"Semicolon", 39},
    {"Quote", 40},
    {"Backquote", 41},
    {"Backslash", 43},
    {"Comma", 51},
    {"Period", 52},
    {"Slash", 53},
    {"NumpadDivide", 53},
    {"NumpadMultiply", 55},
    {"Space", keys::space},
    {"Escape", keys::esc},
    {"F11", keys::f11},
    {"F12", keys::f12},
    {"Home", keys::home},
    {"Numpad7", keys::home},
    {"ArrowUp", keys::up},
    {"Numpad8", keys::up},
    {"PageUp", keys::page_up},
    {"Numpad9", keys::page_up},
    {"NumpadSubtract", keys::keypad_minus},
    {"ArrowLeft", keys::left},
    {"Numpad4", keys::left},
    {"Numpad5", keys::keypad_5},
    {"ArrowRight", keys::right},
    {"Numpad6", keys::right},
    {"NumpadAdd", keys::keypad_plus},
    {"End", keys::end},
    {"Numpad1", keys::end},
    {"ArrowDown", keys::down},
    {"Numpad2", keys::down},
    {"PageDown", keys::page_down},
    {"Numpad3", keys::page_down},
    {"Insert", keys::insert},
    {"Numpad0", keys::insert},
    {"Delete", keys::del},
    {"NumpadDecimal", keys::del},
});

constexpr std::array<std::uint8_t, 26> letter_scans{30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                    36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                    31, 20, 22, 47, 17, 45, 21, 44};

std::uint8_t scan_of(std::string_view code) {
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
        return letter_scans[std::size_t(code[3] - 'A')];
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
        return code[5] == '0' ? 11 : std::uint8_t(2 + code[5] - '1');
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
        int n = 0;
        for (char c : code.substr(1)) {
            if (c < '0' || c > '9') return 0;
            n = n * 10 + (c - '0');
        }
        if (n >= 1 && n <= 10) return std::uint8_t(58 + n);
    }
    for (const named_scan& s : other_scans)
        if (s.code == code) return s.scan;
    return 0;
}

bool keypad_digit(std::string_view code) {
    return code.starts_with("Numpad") && code != "Numpad5" &&
           ((code.size() == 7 && code[6] >= '0' && code[6] <= '9') || code == "NumpadDecimal");
}

bool navigation(std::string_view code) {
    static constexpr std::array<std::string_view, 10> names{
        "Insert",   "Delete",  "Home",      "End",       "PageUp",
        "PageDown", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight"};
    if (code.size() >= 2 && code[0] == 'F' && code[1] >= '1' && code[1] <= '9') return true;
    for (std::string_view name : names)
        if (code == name) return true;
    return false;
}

// The one character a press types, in code page 866; nothing for a key's name ("Shift") or text
// outside the code page.
std::optional<std::uint8_t> typed_character(std::string_view key) {
    std::size_t pos = 0;
    auto code = decode_utf8(key, pos);
    if (!code || pos != key.size()) return std::nullopt;
    auto byte = unicode_to_cp866(*code);
    if (!byte || *byte < 32) return std::nullopt;
    return *byte;
}

std::uint16_t key_word(std::uint8_t scan, std::uint8_t character) {
    return static_cast<std::uint16_t>(scan << 8 | character);
}

} // namespace

std::optional<std::uint16_t> page_key_word(const page_key_press& press) {
    std::uint8_t scan = scan_of(press.code);
    if (scan == 0) return std::nullopt;
    if (scan == keys::enter) return key_word(scan, keys::enter_character);
    if (scan == keys::esc) return key_word(scan, keys::esc_character);
    if (scan == keys::backspace) return key_word(scan, keys::backspace_character);
    if (scan == keys::tab) return key_word(scan, keys::tab_character);
    if (press.alt) return key_word(scan, 0);
    if (keypad_digit(press.code) && !press.num_lock) return key_word(scan, 0);
    if (navigation(press.code) && !keypad_digit(press.code)) return key_word(scan, 0);
    if (press.ctrl && press.code.starts_with("Key") && press.code.size() == 4)
        return key_word(scan, std::uint8_t((press.code[3] - 'A' + 1) & 0x1F));
    if (auto character = typed_character(press.key)) return key_word(scan, *character);
    return std::nullopt;
}

} // namespace plat
