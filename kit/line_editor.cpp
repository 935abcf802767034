/*
 * Runs an input field as a polling loop. edit_line reads a key without waiting and passes it to
 * line_state, which holds the typed text and echo_x, the place of the next character. Text and
 * echo_x have to move together, because rubbing out measures the removed character again. Enter
 * and Esc first tidy the underline, then go through leave, which draws the entry again if a
 * calculator was taken away.
 */
#include "kit/line_editor.h"

#include <string_view>

#include "kit/calculator_hook.h"
#include "kit/input_script.h"
#include "kit/keys.h"
#include "kit/marked_text.h"
#include "kit/metrics.h"
#include "platform/raster/screen.h"

namespace kit {

namespace {

// Keys other than the field's own between two blinks of the cursor underline.
constexpr int blink_keys = 500;

struct line_state {
    const line_field& f;
    std::string typed;
    int echo_x;
    bool underline_shown = false;

    void fill_from(int x1, int x2) const {
        plat::set_colour(f.fill);
        plat::bar(x1, f.y, x2, f.y + line_height + 1);
    }
    void underline(std::int16_t colour) const {
        plat::set_colour(colour);
        plat::line(echo_x, f.y + line_height, echo_x + f.underline_width - 1, f.y + line_height);
    }

    // The first character clears the field even if the limits below then refuse it. With
    // max_length 3, a fourth character is dropped without a sign.
    void type(char c) {
        if (typed.empty()) fill_from(f.x, f.clear_right);
        if (int(typed.size()) >= f.max_length || echo_x >= f.echo_limit) return;
        // The underline goes before echo moves echo_x; afterwards its old place would be lost and
        // it would stay under the new character.
        underline(f.fill);
        underline_shown = false;
        echo(c);
        typed += c;
    }

    void echo(char c) {
        plat::set_colour(f.mark);
        plat::move_to(echo_x, f.y);
        draw_plain_text(std::string_view(&c, 1));
        echo_x = plat::current_x();
    }

    void escape_clear() const {
        if (f.escape_clear_right)
            fill_from(f.x, *f.escape_clear_right);
        else
            underline(f.fill);
    }

    // The line as the edit leaves it, drawn again where a calculator's window, taken away, put
    // back the screen from before the characters typed since it opened.
    void draw_again(edit_end end) {
        // Echoing from the start brings echo_x back to the end of the text. With nothing typed the
        // field's earlier contents stay.
        if (!typed.empty()) {
            fill_from(f.x, f.clear_right);
            echo_x = f.x;
            for (char c : typed)
                echo(c);
        }
        if (end == edit_end::escape && f.escape_clear_right) escape_clear();
    }

    void leave(edit_end end) {
        if (leave_field_with_calculator(end == edit_end::enter ? field_left::by_enter
                                                               : field_left::by_escape))
            draw_again(end);
    }

    // The text must not be empty. With a width and an underline of 8 each, echo_x goes from 108 to
    // 100 and 100..115 is filled, covering the underline at 108..115.
    void rub_out() {
        const char c = typed.back();
        typed.pop_back();
        const int width = text_width(std::string_view(&c, 1));
        echo_x -= width;
        fill_from(echo_x, echo_x + width + f.underline_width - 1);
    }
};

} // namespace

line_edit edit_line(const line_field& field) {
    line_state s{field, {}, field.x};
    int other_keys = 0;
    for (;;) {
        std::int16_t scan = 0, character = 0;
        read_script_key_nowait(scan, character);
        // Tested first, so a character the field accepts is typed even if it is also one of the
        // editing keys below.
        if (field.accepts && field.accepts(character)) {
            s.type(static_cast<char>(character));
        } else if (character == keys::backspace_character) {
            if (!s.typed.empty()) s.rub_out();
        } else if (character == keys::enter_character) {
            if (s.typed.empty() && !field.empty_enter_ends) continue;
            if (field.takes_entry && !field.takes_entry(s.typed)) continue;
            s.underline(field.fill);
            s.leave(edit_end::enter);
            // The text is moved out only after leave, which may still draw it.
            return {edit_end::enter, std::move(s.typed)};
        } else if (character == keys::esc_character) {
            s.escape_clear();
            s.leave(edit_end::escape);
            return {edit_end::escape, std::move(s.typed)};
        } else if (scan == keys::f10) {
            open_calculator_from_field();
        } else if (++other_keys % blink_keys == 0) {
            // Typing does not reset the counter, so the underline can come back less than 500
            // passes after a character.
            s.underline_shown = !s.underline_shown;
            s.underline(s.underline_shown ? field.mark : field.fill);
        }
    }
}

} // namespace kit
