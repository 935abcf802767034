#pragma once
// The measures of the font and the screen that every layout of the programs is computed from,
// in pixels. The plotter's axis numbers are small glyphs and use the same measures.
#include <cstdint>

#include "platform/raster/screen.h"

namespace kit {

// A text line of the font: the font is taken to be 14 pixels high (it is not measured).
inline constexpr std::int16_t line_height = 14;
// A small digit glyph: its advance and its height.
inline constexpr std::int16_t digit_advance = 6;
inline constexpr std::int16_t digit_height = 6;
// The cell of the decimal point between small digits.
inline constexpr std::int16_t dot_cell_width = 4;
// An arrow special; the double arrow is twice as wide. Also the width of a typed character's
// place and of the cursor underline.
inline constexpr std::int16_t symbol_width = 8;

// The last pixel column and row of the screen.
inline constexpr std::int16_t last_column = plat::screen_width - 1;
inline constexpr std::int16_t last_row = plat::screen_height - 1;
// The largest edges a box or menu may reach. Across, that is the last column; down, it is one
// below the last row, so a box whose bottom edge lies at y 350 is still drawn (its bottom border
// falls off the screen).
inline constexpr std::int16_t screen_max_x = last_column;
inline constexpr std::int16_t screen_max_y = last_row + 1;
static_assert(screen_max_x == 639 && screen_max_y == 350);

} // namespace kit
