#pragma once
// The layout of russ.fon: 256 glyphs of 8x14, the Cyrillic letters of code page 866 at the font
// codes that the lab's text drawing translates them to, every other code at its own code page 866
// glyph.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "kit/font_code_table.h"
#include "tools/make_font/psf_file.h"

namespace font_tool {

inline constexpr int russ_glyph_width = 8;
inline constexpr int russ_glyph_height = 14;
inline constexpr int russ_glyph_count = 256;

using kit::font_code_of;
using kit::lower_letter_codes;
using kit::upper_letter_codes;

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
