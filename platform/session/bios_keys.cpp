/*
 * Turns a physical key's name and modifiers into a scan code and, where the key itself settles it,
 * a character. bios_key_of looks up the scan code first and gives up on 0, then tries its
 * character rules in order, the first match winning. A key that no rule claims comes back without
 * a character, leaving the host's typed text to go through bios_character. The code keeps no state
 * between calls.
 */
#include "platform/session/bios_keys.h"

#include <array>

#include "platform/raster/cp866.h"
#include "platform/session/key_codes.h"

namespace plat {

namespace {

// Several names may share one scan: Home and Numpad7 both give keys::home. The scan alone can't
// tell them apart, so the keypad rule in bios_key_of goes by the name.
struct named_scan {
    std::string_view name;
    std::uint8_t scan;
};

// Scan codes of the keys that are not letters, digits or F1 to F10.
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

// Indexed by letter minus 'A'. The codes follow the keyboard's rows, not the alphabet: Q, W and E
// are 16, 17 and 18.
constexpr std::array<std::uint8_t, 26> letter_scans{30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                    36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                    31, 20, 22, 47, 17, 45, 21, 44};

bool is_letter(std::string_view name) {
    return name.size() == 4 && name.starts_with("Key") && name[3] >= 'A' && name[3] <= 'Z';
}

// F1 to F12 give their number, other names 0.
int function_key(std::string_view name) {
    // At most two digits get through, so n stays below 100; "F13" is read as 13 and fails the
    // range check at the end.
    if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return 0;
    int n = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 12 ? n : 0;
}

std::uint8_t scan_of(std::string_view name) {
    if (is_letter(name)) return letter_scans[std::size_t(name[3] - 'A')];
    // The digit row runs 1 to 9, then 0: "Digit7" gives 2 + 6 = 8, and "Digit0" follows 9 at 11.
    if (name.size() == 6 && name.starts_with("Digit") && name[5] >= '0' && name[5] <= '9')
        return name[5] == '0' ? 11 : std::uint8_t(2 + name[5] - '1');
    // F11 and F12 don't continue the run from keys::f1, so they fall through to the table.
    if (int n = function_key(name); n >= 1 && n <= 10) return std::uint8_t(keys::f1 + n - 1);
    for (const named_scan& s : other_scans)
        if (s.name == name) return s.scan;
    return 0;
}

// The keypad's keys that type a digit or the point with Num Lock on and move without it.
bool keypad_digit(std::string_view name) {
    // Numpad5 is left out, so without Alt its character is left to the host's text whatever Num
    // Lock says.
    return name.starts_with("Numpad") && name != "Numpad5" &&
           ((name.size() == 7 && name[6] >= '0' && name[6] <= '9') || name == "NumpadDecimal");
}

// Keys that never type a character.
bool navigation(std::string_view name) {
    static constexpr std::array<std::string_view, 10> names{
        "Insert",   "Delete",  "Home",      "End",       "PageUp",
        "PageDown", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight"};
    if (function_key(name) != 0) return true;
    for (std::string_view n : names)
        if (name == n) return true;
    return false;
}

} // namespace

std::optional<bios_key> bios_key_of(const host_key& key) {
    const std::uint8_t scan = scan_of(key.name);
    if (scan == 0) return std::nullopt;
    // Alt+key has no character for the BIOS, whatever it types.
    if (key.alt) return bios_key{scan, 0};
    // Tested by scan, so NumpadEnter is covered too, and before the Ctrl rule, so Ctrl changes
    // nothing here.
    if (scan == keys::enter) return bios_key{scan, keys::enter_character};
    if (scan == keys::esc) return bios_key{scan, keys::esc_character};
    if (scan == keys::backspace) return bios_key{scan, keys::backspace_character};
    if (scan == keys::tab) return bios_key{scan, keys::tab_character};
    // An empty character means "use the typed text", while 0 is a definite "no character".
    if (keypad_digit(key.name))
        return key.num_lock ? bios_key{scan, std::nullopt} : bios_key{scan, 0};
    if (navigation(key.name)) return bios_key{scan, 0};
    // Ctrl+A to Ctrl+Z give 1 to 26; for KeyC, 2 + 1 = 3.
    if (key.ctrl && is_letter(key.name))
        return bios_key{scan, std::uint8_t((key.name[3] - 'A' + 1) & 0x1F)};
    return bios_key{scan, std::nullopt};
}

std::optional<std::uint8_t> bios_character(char32_t typed) {
    auto byte = unicode_to_cp866(typed);
    if (!byte || *byte < 32) return std::nullopt;
    return *byte;
}

} // namespace plat
