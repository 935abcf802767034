#pragma once
// The layout of russ.fon: 256 glyphs of 8x14, the Cyrillic letters of code page 866 at the font
// codes that the lab's text drawing translates them to, every other code at its own code page 866
// glyph.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/make_font/psf_file.h"

namespace font_tool {

inline constexpr int russ_glyph_width = 8;
inline constexpr int russ_glyph_height = 14;
inline constexpr int russ_glyph_count = 256;

// Font codes of А..Я (code page 866 bytes 0x80..0x9F) and of а..я (0xA0..0xAF, 0xE0..0xEF).
inline constexpr std::array<std::uint8_t, 32> upper_letter_codes = {
    0xB7, 0xB5, 0xB6, 0xC7, 0x8E, 0x8F, 0x92, 0x80, 0xD4, 0x90, 0xD2, 0xD3, 0xDE, 0xD6, 0xD7, 0xD8,
    0xD1, 0xA5, 0xE3, 0xE0, 0xE2, 0xE5, 0x99, 0xA8, 0x9D, 0xEB, 0xE9, 0xEA, 0x9A, 0xED, 0xE8, 0xE1};
inline constexpr std::array<std::uint8_t, 32> lower_letter_codes = {
    0x85, 0xA0, 0x83, 0xC6, 0x84, 0x86, 0x91, 0x87, 0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B,
    0xD0, 0xA4, 0x95, 0xA2, 0x93, 0xE4, 0x94, 0xAD, 0x9B, 0x97, 0xA3, 0x96, 0x81, 0xEC, 0xE7, 0x98};

// The font code of a code page 866 byte: a letter's code from the table, any other byte itself.
constexpr std::uint8_t font_code(std::uint8_t cp866) {
    if (cp866 >= 0x80 && cp866 <= 0x9F) return upper_letter_codes[cp866 - 0x80];
    if (cp866 >= 0xA0 && cp866 <= 0xAF) return lower_letter_codes[cp866 - 0xA0];
    if (cp866 >= 0xE0 && cp866 <= 0xEF) return lower_letter_codes[cp866 - 0xE0 + 16];
    return cp866;
}

// The code page 866 letter placed at a font code, if the table puts one there.
std::optional<std::uint8_t> letter_at(std::uint8_t code);

// What a font code shows: the characters to look for in the source font, best first. Empty for a
// code that stays blank. A required code must be found; the PC display symbols of the control codes
// are optional (blank when the source font lacks them).
struct code_glyph {
    std::vector<char32_t> candidates;
    bool required = false;
};
code_glyph glyph_for_code(std::uint8_t code);

// A needed character that the source font has no glyph for.
struct missing_glyph {
    char32_t character = 0;
    std::uint8_t code = 0;
};

// The 256 glyphs of russ.fon (14 bytes each, glyph 0 first), or the first needed character the
// source lacks. The source must have 8x14 glyphs and a Unicode table (checked by the caller).
std::optional<std::vector<std::uint8_t>> lay_out_russ_font(const psf_font& source,
                                                           missing_glyph& missing);

// A PSF version 2 file of 8x14 glyphs without a Unicode table.
std::vector<std::uint8_t> psf2_file(const std::vector<std::uint8_t>& glyphs);

} // namespace font_tool
