#pragma once
// The numeric input field: a framed prompt followed by an edit area as wide as the format's field
// width; typed keys come from the input script without the pause, and F10 opens the program's
// calculator.
#include <cstdint>

#include "kit/marked_text.h"
#include "kit/message_box.h"
#include "kit/window_record.h"

namespace kit {

enum class field_mode : std::int16_t {
    again = 0,  // edit again in a field drawn before
    draw = 1,   // lay out, draw and edit
    layout = 4, // lay out only
};

// Returns 0 when Enter accepted a non-empty entry (the number is in result), 1 when Esc left the
// field (result unchanged). Enter on an entry beyond the single-precision range ("1e39") is
// ignored as on an empty field: no infinity is ever a result; layout returns 0 at once. field_x is
// where the edit area starts: written by draw, read by again. Typed characters show in the mark
// colour.
std::int16_t input_field(const marked_text& prompt, window_record& window, const char* format,
                         float& result, const box_colours& colours, field_mode mode,
                         std::int16_t& field_x);

// The edit length of a printf format: "%12.2e" 12, "%9.2e" 9, "%5d" 5.
std::int16_t edit_length(const char* format);

} // namespace kit
