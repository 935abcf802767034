#pragma once
// The numeric input field: a framed prompt followed by an edit area as wide as the format's field
// width; typed keys come from the input script without the pause.
#include <cstdint>

#include "kit/marked_text.h"
#include "kit/message_box.h"

namespace kit {

// Input field modes.
inline constexpr std::int16_t field_layout = 4; // lay out only
inline constexpr std::int16_t field_draw = 1;   // lay out, draw and edit
inline constexpr std::int16_t field_again = 0;  // edit again in a field drawn before

// Returns 0 when Enter accepted a non-empty entry (the number is in result), 1 when Esc left the
// field (result unchanged); mode 4 returns 0 at once. field_x is where the edit area starts:
// written by mode 1, read by mode 0.
std::int16_t input_field(const marked_text& prompt, window_record& window, const char* format,
                         float& result, std::int16_t fill, std::int16_t text, std::int16_t mark,
                         std::int16_t border, std::int16_t restore, std::int16_t mode,
                         std::int16_t& field_x);

// The edit length of a printf format: "%12.2e" 12, "%9.2e" 9, "%5d" 5.
std::int16_t edit_length(const char* format);

} // namespace kit
