#include "kit/input_field.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "calculator/calculator.h"
#include "kit/input_script.h"
#include "kit/leading_number.h"
#include "kit/number_format.h"
#include "platform/raster/screen.h"

namespace kit {

namespace {

bool accepted(std::int16_t character) {
    return (character >= '0' && character <= '9') || character == '.' || character == '+' ||
           character == '-' || character == 'e' || character == 'E';
}

void fill_area(std::int16_t colour, int x1, int y1, int x2, int y2) {
    plat::set_colour(colour);
    plat::bar(x1, y1, x2, y2);
}

void underline(std::int16_t colour, int x, int y) {
    plat::set_colour(colour);
    plat::line(x, y + line_height, x + symbol_width, y + line_height);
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
                         float& result, std::int16_t fill, std::int16_t text, std::int16_t mark,
                         std::int16_t border, std::int16_t restore, std::int16_t mode,
                         std::int16_t& field_x) {
    if (mode != field_layout && mode != field_draw && mode != field_again) return 1;
    const std::string_view prompt_text = prompt.text_view();
    const auto percents =
        static_cast<std::int16_t>(std::count(prompt_text.begin(), prompt_text.end(), '%'));
    const std::string tail = std::string(format) + "     ";

    if (mode == field_layout || mode == field_draw) {
        marked_text measure;
        set_field(measure.text, format_number(std::string(prompt_text) + tail, 0.0));
        measure.specials = prompt.specials;
        message_box({&measure, 1}, 1, box_layout, fill, text, mark, border, restore, window);
        if (mode == field_layout) return 0;

        window_record prompt_window;
        prompt_window.x1 = static_cast<std::int16_t>(window.x1 + window.margin);
        prompt_window.y1 = window.y1;
        prompt_window.gap = window.gap;
        message_box({&prompt, 1}, 1, box_layout, fill, text, mark, border, restore, prompt_window);
        // A %% pair of a prompt prints as one %.
        field_x =
            static_cast<std::int16_t>(prompt_window.x2 + 1 - (percents / 2) * text_width("%"));

        // Only the placeholder number is marked, and drawn in the fill colour, so it does not show.
        const std::size_t shown = prompt_text.size() - std::size_t(percents / 2);
        set_field(measure.mark, format_number(std::string(shown, ' ') + tail, 0.0));
        message_box({&measure, 1}, 1, box_draw, fill, text, fill, border, restore, window);
    }

    const int y = window.y1 + window.gap + (percents > 0 ? line_height / 2 : 0);
    const int length = std::clamp<int>(edit_length(format), 0, 99);
    std::string typed;
    int echo_x = field_x;
    int cursor_x = field_x;
    int other_keys = 0;
    bool underline_shown = false;
    for (;;) {
        std::int16_t scan = 0, character = 0;
        read_script_key_nowait(scan, character);
        if (accepted(character)) {
            if (typed.empty()) {
                fill_area(fill, field_x, y, field_x + symbol_width * (length + 1) - 2,
                          y + line_height + 1);
                echo_x = field_x;
            }
            if (int(typed.size()) < length) {
                underline(fill, cursor_x, y);
                const char c = static_cast<char>(character);
                plat::set_colour(mark);
                plat::move_to(echo_x, y);
                draw_plain_text(std::string_view(&c, 1));
                echo_x = cursor_x = plat::current_x();
                typed += c;
            }
        } else if (character == 8) {
            if (typed.empty()) continue;
            const char c = typed.back();
            typed.pop_back();
            const int width = text_width(std::string_view(&c, 1));
            echo_x -= width;
            fill_area(fill, echo_x, y, echo_x + width + symbol_width, y + line_height + 1);
            cursor_x = echo_x;
        } else if (character == 13) {
            if (typed.empty()) continue;
            result = leading_number(typed);
            underline(fill, cursor_x, y);
            return 0;
        } else if (character == 27) {
            fill_area(fill, field_x, y, field_x + symbol_width * (length + 1), y + line_height + 1);
            if (calc::calculator_shown() == 1) calc::close_calculator();
            return 1;
        } else if (scan == 68) {
            // F10: the calculator reads the real keyboard until its Esc and stays on the screen.
            calc::open_calculator();
        } else {
            if (++other_keys % 500 == 0) {
                underline_shown = !underline_shown;
                underline(underline_shown ? mark : fill, cursor_x, y);
            }
        }
    }
}

} // namespace kit
