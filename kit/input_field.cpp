#include "kit/input_field.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "kit/box_layout.h"
#include "kit/keys.h"
#include "kit/leading_number.h"
#include "kit/line_editor.h"
#include "kit/metrics.h"
#include "kit/number_format.h"
#include "kit/pointer_targets.h"

namespace kit {

namespace {

bool accepted(std::int16_t character) {
    return (character >= '0' && character <= '9') || character == '.' || character == '+' ||
           character == '-' || character == 'e' || character == 'E';
}

// An entry beyond the single-precision range reads as an infinity, which no table or report can
// show: it is no number, and Enter waits for it to be corrected as on an empty field.
bool finite_entry(std::string_view typed) {
    return std::isfinite(leading_number(typed));
}

} // namespace

std::int16_t edit_length(const char* format) {
    const std::string_view f(format);
    const auto at = f.find('%');
    auto digit = [&](std::size_t i) { return i < f.size() && f[i] >= '0' && f[i] <= '9'; };
    if (at == std::string_view::npos || !digit(at + 1)) return 0;
    const int first = f[at + 1] - '0';
    // One digit before "." or "d", otherwise the two characters after "%" are the width.
    if (at + 2 >= f.size() || f[at + 2] == '.' || f[at + 2] == 'd' || !digit(at + 2))
        return static_cast<std::int16_t>(first);
    return static_cast<std::int16_t>(first * 10 + (f[at + 2] - '0'));
}

std::int16_t input_field(const marked_text& prompt, window_record& window, const char* format,
                         float& result, const box_colours& colours, field_mode mode,
                         std::int16_t& field_x) {
    if (mode != field_mode::layout && mode != field_mode::draw && mode != field_mode::again)
        return 1;
    const std::string_view prompt_text = prompt.text_view();
    const auto percents =
        static_cast<std::int16_t>(std::count(prompt_text.begin(), prompt_text.end(), '%'));
    // Five blanks after the number, which give way when the box would leave the screen.
    std::string tail = std::string(format) + "     ";

    if (mode == field_mode::layout || mode == field_mode::draw) {
        const window_record asked = window;
        marked_text measure;
        measure.specials = prompt.specials;
        auto lay_out = [&] {
            window = asked;
            set_field(measure.text, format_number(std::string(prompt_text) + tail, 0.0));
            message_box({&measure, 1}, 1, box_mode::layout, colours, window);
        };
        lay_out();
        if (!on_screen(window)) {
            tail = format;
            lay_out();
        }
        // Still too wide: the box is cut at the screen's edges rather than lost, its row centred
        // in it as ever.
        const bool clipped = !on_screen(window);
        if (clipped) {
            window.x1 = std::max<std::int16_t>(window.x1, 0);
            window.x2 = std::min<std::int16_t>(window.x2, screen_max_x);
        }
        if (mode == field_mode::layout) return 0;

        const auto text_x = static_cast<std::int16_t>(
            (window.x2 - text_width(measure.text_view()) - window.x1) / 2 + window.x1);
        // A %% pair of a prompt prints as one %.
        field_x = static_cast<std::int16_t>(text_x + text_width(prompt_text) + 1 -
                                            (percents / 2) * text_width("%"));

        // Only the placeholder number is marked, and drawn in the fill colour, so it does not show.
        const std::size_t shown = prompt_text.size() - std::size_t(percents / 2);
        set_field(measure.mark, format_number(std::string(shown, ' ') + tail, 0.0));
        box_colours unmarked = colours;
        unmarked.mark = colours.fill;
        window_record drawn = window;
        if (clipped) drawn.centre_x = -2;
        message_box({&measure, 1}, 1, box_mode::draw, unmarked, drawn);
    }

    const auto length = static_cast<std::int16_t>(std::clamp<int>(edit_length(format), 0, 99));
    // The edit area is a symbol's place wider than the longest entry.
    const auto area_right = static_cast<std::int16_t>(field_x + symbol_width * (length + 1));
    // A press outside the box is Esc; inside it nothing, the caret stays where the keys put it.
    const pointer_area box{window.x1, window.y1, window.x2, window.y2};
    const plat::pointer_scope pointer(
        [&](const pointer_action& action) {
            const bool outside =
                action.kind == pointer_kind::press && !box.contains(action.x, action.y);
            if (outside || action.kind == pointer_kind::right_press)
                return std::vector<std::uint16_t>{key_word(keys::esc, keys::esc_character)};
            return std::vector<std::uint16_t>{};
        },
        {});
    const line_edit edit = edit_line({
        .x = field_x,
        .y = static_cast<std::int16_t>(window.y1 + window.gap +
                                       (percents > 0 ? line_height / 2 : 0)),
        .accepts = accepted,
        .max_length = length,
        // A box without the blanks after the number is narrower than the edit area: its right
        // border stays.
        .clear_right = static_cast<std::int16_t>(std::min<int>(area_right - 2, window.x2 - 1)),
        .escape_clear_right = static_cast<std::int16_t>(std::min<int>(area_right, window.x2 - 1)),
        .underline_width = symbol_width + 1,
        .takes_entry = finite_entry,
        .fill = colours.fill,
        .mark = colours.mark,
    });
    if (edit.end == edit_end::escape) return 1;
    result = leading_number(edit.typed);
    return 0;
}

} // namespace kit
