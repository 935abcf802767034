#pragma once
// The names of the PC keyboard's keys as the BIOS reports them: the scan code (the high byte of a
// key word) and the character (its low byte) of the keys that type a control character. The key
// translators of the window and of the page, the input script's compiler and, through kit/keys.h,
// the menus all use these.
#include <cstdint>

namespace plat::keys {

// Scan codes.
inline constexpr std::int16_t esc = 1;
inline constexpr std::int16_t backspace = 14;
inline constexpr std::int16_t tab = 15;
inline constexpr std::int16_t enter = 28;
inline constexpr std::int16_t space = 57;
inline constexpr std::int16_t f1 = 59; // f1 + n - 1 for F1 to F10
inline constexpr std::int16_t f2 = 60;
inline constexpr std::int16_t f3 = 61;
inline constexpr std::int16_t f5 = 63;
inline constexpr std::int16_t f10 = 68;
inline constexpr std::int16_t f11 = 133;
inline constexpr std::int16_t f12 = 134;
inline constexpr std::int16_t home = 71;
inline constexpr std::int16_t up = 72;
inline constexpr std::int16_t page_up = 73;
inline constexpr std::int16_t keypad_minus = 74;
inline constexpr std::int16_t left = 75;
inline constexpr std::int16_t keypad_5 = 76;
inline constexpr std::int16_t right = 77;
inline constexpr std::int16_t keypad_plus = 78;
inline constexpr std::int16_t end = 79;
inline constexpr std::int16_t down = 80;
inline constexpr std::int16_t page_down = 81;
inline constexpr std::int16_t insert = 82;
inline constexpr std::int16_t del = 83;

// Characters.
inline constexpr std::int16_t backspace_character = 8;
inline constexpr std::int16_t tab_character = 9;
inline constexpr std::int16_t enter_character = 13;
inline constexpr std::int16_t esc_character = 27;

} // namespace plat::keys
