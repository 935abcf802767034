/*
 * Runs a one-line expression editor as a loop that reads a key, updates line_state and repaints
 * the part of the line that changed. Text and picture are kept in step: cursor indexes the text,
 * cursor_x is the matching pixel, and end_x records where drawing stopped, so the next edit knows
 * how much to erase. Enter evaluates the line and leaves it with result_shown true and insert
 * false; the next key then decides whether the old expression is replaced or edited further.
 */
#include <array>
#include <cstdio>
#include <string_view>

#include "calculator/calculator.h"
#include "kit/input_script.h"
#include "kit/keys.h"
#include "kit/marked_text.h"
#include "kit/metrics.h"
#include "platform/raster/font.h"
#include "platform/raster/screen.h"

namespace calc {

namespace {

constexpr std::int16_t max_length = 50;
constexpr std::int16_t text_colour = 7;
constexpr std::int16_t blink_polls = 500;

bool accepted(std::int16_t c) {
    return (c >= '0' && c <= '9') || c == '.' || (c >= 65 && c <= 122) || c == '*' || c == '+' ||
           c == '-' || c == '/' || c == '^' || c == '(' || c == ')';
}

// Between keys -1 <= cursor <= last < max_length holds, and text[last + 1] is NUL. For "2+3" with
// the cursor after the plus, cursor is 1 and last is 2.
struct line_state {
    std::int16_t x = 0;
    std::int16_t y = 0;
    const calc_area& message_area;
    std::array<char, max_length + 1> text{};
    std::int16_t last = -1;   // index of the last character; -1: empty
    std::int16_t cursor = -1; // index of the character left of the cursor; -1: line start
    std::int16_t cursor_x = 0;
    std::int16_t end_x = 0; // right after the last drawn character
    bool insert = true;
    bool result_shown = false;
    std::array<char, 32> result_text{};
    std::int16_t result_x = 0; // where the result text was drawn
    bool underline_on = false;
    std::int16_t idle_polls = 0;

    // An index of last + 1 is allowed and gives an empty view, as when the cursor stands at the
    // end.
    std::string_view from(std::int16_t index) const {
        return {text.data() + index, static_cast<std::size_t>(last + 1 - index)};
    }
    std::int16_t width_of(std::int16_t index) const {
        return kit::text_width(std::string_view(&text[index], 1));
    }
};

void fill(int x1, int y1, int x2, int y2) {
    plat::set_colour(0);
    plat::bar(x1, y1, x2, y2);
}

// Works at the current cursor_x, so the underline has to be turned off before the cursor moves.
void draw_underline(line_state& s, bool on) {
    plat::set_colour(on ? text_colour : 0);
    plat::line(s.cursor_x, s.y + kit::line_height, s.cursor_x + kit::symbol_width - 1,
               s.y + kit::line_height);
    s.underline_on = on;
}

// Blanks the glyph cells from x to the end of the drawn text.
void erase_from(const line_state& s, std::int16_t x) {
    if (s.end_x > x) fill(x, s.y, s.end_x - 1, s.y + kit::line_height - 1);
}

// Draws the characters from index on at x; the end of the line is then where drawing ended.
void redraw_from(line_state& s, std::int16_t index, std::int16_t x) {
    plat::move_to(x, s.y);
    plat::set_colour(text_colour);
    kit::draw_plain_text(s.from(index));
    s.end_x = static_cast<std::int16_t>(plat::current_x());
}

void erase_result(line_state& s) {
    std::string_view shown(s.result_text.data());
    int width = plat::font_text_width(shown);
    if (width > 0) fill(s.result_x, s.y, s.result_x + width - 1, s.y + kit::line_height + 1);
    s.result_text[0] = '\0';
}

void clear_message_area(const line_state& s) {
    const calc_area& a = s.message_area;
    fill(a.x, a.y, a.right, a.bottom);
}

// After a result the insert flag tells two cases apart: still off, the character starts a new
// expression; turned on by Right or Insert, it goes into the old one at the cursor.
void type_character(line_state& s, char c) {
    if (s.result_shown && !s.insert) s.last = -1;
    if (s.last == -1) {
        s.cursor = -1;
        fill(s.x, s.y, s.x + kit::symbol_width * 65 - 2, s.y + kit::line_height + 1);
        clear_message_area(s);
        s.cursor_x = s.x;
        s.end_x = s.x;
        s.result_shown = false;
        s.result_text[0] = '\0';
        s.insert = true;
    } else if (s.result_shown) {
        s.result_shown = false;
        erase_result(s);
        s.insert = true;
    }
    // With 49 characters last is 48, so one more fits at index 49 and its NUL at index 50, the end
    // of the array. With 50 the key is dropped.
    if (s.last + 1 >= max_length) return;

    draw_underline(s, false);
    erase_from(s, s.cursor_x);
    plat::move_to(s.cursor_x, s.y);
    plat::set_colour(text_colour);
    kit::draw_plain_text(std::string_view(&c, 1));
    s.cursor_x = static_cast<std::int16_t>(plat::current_x());

    // With "ac" and the cursor after a, inserting b makes cursor 1 and last 2, shifts c to index 2
    // and stores b at 1.
    ++s.cursor;
    if (s.insert) {
        ++s.last;
        for (std::int16_t i = s.last; i > s.cursor; --i)
            s.text[i] = s.text[i - 1];
    } else if (s.cursor > s.last) {
        s.last = s.cursor;
    }
    s.text[s.cursor] = c;
    s.text[s.last + 1] = '\0';
    redraw_from(s, static_cast<std::int16_t>(s.cursor + 1), s.cursor_x);
}

void backspace(line_state& s) {
    draw_underline(s, false);
    // The width must be read before the shift overwrites the character.
    std::int16_t width = s.width_of(s.cursor);
    for (std::int16_t i = s.cursor; i < s.last; ++i)
        s.text[i] = s.text[i + 1];
    s.text[s.last] = '\0';
    --s.last;
    --s.cursor;
    s.cursor_x = static_cast<std::int16_t>(s.cursor_x - width);
    // end_x still holds the old end here, so the erase covers the whole former tail; redraw_from
    // then updates it.
    erase_from(s, s.cursor_x);
    redraw_from(s, static_cast<std::int16_t>(s.cursor + 1), s.cursor_x);
}

// Needs cursor < last. The cursor keeps its place and the character after it goes; after a result
// the expression is kept and insert mode comes back.
void delete_right(line_state& s) {
    if (s.result_shown) {
        erase_result(s);
        s.result_shown = false;
        s.insert = true;
    }
    for (std::int16_t i = static_cast<std::int16_t>(s.cursor + 1); i < s.last; ++i)
        s.text[i] = s.text[i + 1];
    s.text[s.last] = '\0';
    --s.last;
    erase_from(s, s.cursor_x);
    redraw_from(s, static_cast<std::int16_t>(s.cursor + 1), s.cursor_x);
}

void enter(line_state& s) {
    draw_underline(s, false);
    // A message left by an earlier evaluation of a corrected expression must not show through.
    clear_message_area(s);
    s.result_text[0] = '\0';
    float value = 0.0f;
    if (evaluate_expression(std::string_view(s.text.data(), s.last + 1), value, s.message_area) ==
        0) {
        // The single-precision value against double-precision bounds, as printf sees it.
        double v = value;
        // 2.5 is shown as 2.5000 and 250000 as 2.50e+05. Zero and negative values fail the first
        // test and take the exponent form, so -2 becomes -2.00e+00.
        std::snprintf(s.result_text.data(), s.result_text.size(),
                      v > 0.001 && v < 100000.0 ? "=%10.4f" : "=%10.2e", v);
        s.result_x = s.end_x;
        plat::move_to(s.result_x, s.y);
        plat::set_colour(text_colour);
        plat::draw_font_text(s.result_text.data());
    }
    s.result_shown = true;
    s.insert = false;
    s.cursor = -1;
    s.cursor_x = s.x;
}

} // namespace

std::int16_t calc_line_editor(std::int16_t x, std::int16_t y, const calc_area& message_area) {
    line_state s{.x = x, .y = y, .message_area = message_area};
    s.cursor_x = x;
    s.end_x = x;
    for (;;) {
        std::int16_t scan = 0;
        std::int16_t character = 0;
        kit::wait_keyboard(scan, character);
        if (accepted(character)) {
            type_character(s, static_cast<char>(character));
        } else if (character == kit::keys::backspace_character && s.cursor >= 0) {
            backspace(s);
        } else if (scan == kit::keys::left && s.cursor >= 0) {
            draw_underline(s, false);
            --s.cursor;
            // The glyph crossed is the one at the old cursor index, which is cursor + 1 after the
            // decrement.
            s.cursor_x = static_cast<std::int16_t>(s.cursor_x - s.width_of(s.cursor + 1));
        } else if (scan == kit::keys::right && s.cursor < s.last) {
            // Makes the next typed character edit the expression instead of replacing it.
            if (s.result_shown && !s.insert) s.insert = true;
            draw_underline(s, false);
            ++s.cursor;
            s.cursor_x = static_cast<std::int16_t>(s.cursor_x + s.width_of(s.cursor));
        } else if (scan == kit::keys::del && s.cursor < s.last) {
            delete_right(s);
        } else if (character == kit::keys::enter_character && !s.result_shown && s.last >= 0) {
            enter(s);
        } else if (scan == kit::keys::insert) {
            s.insert = !s.insert;
        } else if (character == kit::keys::esc_character) {
            // The window stays on the screen after Esc, so the underline must not be left in it.
            draw_underline(s, false);
            return 0;
        } else if (++s.idle_polls >= blink_polls) {
            // The count covers passes that no key branch took; handled keys neither add to it nor
            // reset it.
            s.idle_polls = 0;
            draw_underline(s, !s.underline_on);
        }
    }
}

} // namespace calc
