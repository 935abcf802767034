#pragma once
// The one-line editor of the input fields (the numeric field here, the launcher's directory
// field): typed keys come from the input script without the pause and are echoed in the mark
// colour; Enter or Esc ends the edit. F10 opens the program's calculator (calculator_hook.h),
// after which the edit goes on with the next key.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

// Where a field's line is and what it takes.
struct line_field {
    std::int16_t x = 0; // where typed text starts
    std::int16_t y = 0; // top of the text line
    bool (*accepts)(std::int16_t character) = nullptr;
    std::int16_t max_length = 0; // characters that can be typed; more are ignored
    // A character is taken only while the echo lies left of this x.
    std::int16_t echo_limit = std::numeric_limits<std::int16_t>::max();
    // The first character typed clears x..clear_right over the line's height.
    std::int16_t clear_right = 0;
    // Esc clears x..escape_clear_right over the line's height; without it, Esc only erases the
    // cursor underline.
    std::optional<std::int16_t> escape_clear_right{};
    // The cursor underline at the foot of the line; Backspace erases a character's place and the
    // underline after it.
    std::int16_t underline_width = 0;
    // Enter with nothing typed ends the edit as well; otherwise it is ignored.
    bool empty_enter_ends = false;
    // Enter on an entry this refuses is ignored too, and the edit goes on (nullptr: any entry).
    bool (*takes_entry)(std::string_view typed) = nullptr;
    std::int16_t fill = 0; // rubs out
    std::int16_t mark = 0; // typed characters and the underline
};

enum class edit_end { enter, escape };

struct line_edit {
    edit_end end = edit_end::escape;
    std::string typed;
};

// Edits on the field's line, which starts empty: what was on the screen there stays until the
// first character is typed. Other keys are counted, and every 500th toggles the underline.
line_edit edit_line(const line_field& field);

} // namespace kit
