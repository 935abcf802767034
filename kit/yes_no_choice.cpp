/*
 * Draws two options side by side and runs a key loop until one is chosen or Esc is pressed.
 * Drawing records where each option starts in the caller's state, and both the highlight and the
 * pointer cells are computed from those positions, so a run without drawing needs the state and
 * window of an earlier draw. The pointer handler only produces keys, which leaves the loop as the
 * one place where the choice changes.
 */
#include "kit/yes_no_choice.h"

#include <string_view>

#include "kit/input_script.h"
#include "kit/keys.h"
#include "kit/marked_text.h"
#include "kit/message_box.h"
#include "kit/metrics.h"
#include "kit/pointer_targets.h"
#include "platform/raster/cp866.h"

namespace kit {

namespace {

// Held in the font's single-byte code, so one byte is one letter: substr(0, 1) cuts off the key
// letter and the loop compares a typed byte with it.
constexpr auto yes = "Да"_cp;
constexpr auto no = "Нет"_cp;
constexpr std::array<std::string_view, 2> options = {yes.view(), no.view()};

} // namespace

// One call of yes_no_choice: its colours and window, and the state of its choice.
struct yes_no_call {
    // Being a reference, the state can be written from the const methods; draw_all stores the
    // option positions through it.
    yes_no_state& s;
    const yes_no_colours& c;
    const window_record& window;

    int text_top() const { return window.y1 + window.gap / 2; }
    // Halving the gap first rounds down, so the painted bottom does not pass the window.y2 set
    // when drawing: gap 10 gives y1 + 24 for both, gap 9 gives y1 + 22 against y1 + 23.
    int bottom() const { return window.y1 + 2 * (window.gap / 2) + line_height; }

    void draw_option(int i, bool lit) const {
        const auto& x = s.option_x_;
        const int half = window.margin / 2;
        plat::set_colour(lit ? c.highlight : c.fill);
        // The bar wipes the whole cell, half a margin to the left of the label up to the next
        // cell, so label and key letter must be drawn again after it. A lit option keeps its first
        // letter in the text colour.
        plat::bar(x[i] - half, window.y1, x[i + 1] - half, bottom());
        plat::set_colour(c.text);
        plat::move_to(x[i], text_top());
        draw_plain_text(options[i]);
        if (!lit) {
            plat::set_colour(c.key_letter);
            plat::move_to(x[i], text_top());
            draw_plain_text(options[i].substr(0, 1));
        }
    }

    void draw_all() const {
        plat::set_colour(c.fill);
        plat::bar(window.x1, window.y1, window.x2, bottom());
        s.option_x_[0] = static_cast<std::int16_t>(window.x1 + window.margin / 2);
        for (int i = 0; i < 2; ++i) {
            plat::set_colour(c.text);
            plat::move_to(s.option_x_[i], text_top());
            draw_plain_text(options[i]);
            // Read before the pen moves back for the key letter, since the next start follows from
            // where the label ended. With x1 100, margin 20 and labels 16 and 24 wide, the starts
            // are 110 and 146, and the third entry, 190, only marks the end of the second cell.
            s.option_x_[i + 1] = static_cast<std::int16_t>(plat::current_x() + window.margin);
            plat::set_colour(c.key_letter);
            plat::move_to(s.option_x_[i], text_top());
            draw_plain_text(options[i].substr(0, 1));
        }
    }
};

std::int16_t yes_no_choice(yes_no_state& state, std::int16_t& answer, choice_phase phase,
                           const yes_no_colours& colours, window_record& window) {
    const int width =
        text_width(options[0]) + window.margin + text_width(options[1]) + window.margin;
    if (phase == choice_phase::remove) {
        if (state.saves_screen_) {
            // The image goes back at x1, y1, so the window must still hold the corner from
            // drawing.
            plat::put_image(window.x1, window.y1, state.background_);
            state.background_ = {};
        } else {
            window.x2 = static_cast<std::int16_t>(window.x1 + width);
            window.y2 = static_cast<std::int16_t>(window.y1 + 2 * (window.gap + line_height));
            clear_window(window, colours.restore);
        }
        return 0;
    }
    if (phase != choice_phase::run && phase != choice_phase::draw) return 0;
    const yes_no_call c{state, colours, window};
    if (phase == choice_phase::draw) {
        // The centred corner is written back into the record, where later run and remove calls
        // find it. An area of 0..639 and a width of 80 give x1 = 279.
        if (window.centre_x != 0)
            window.x1 = static_cast<std::int16_t>(
                (window.area_right - window.area_left - width) / 2 + window.area_left);
        if (window.centre_y != 0)
            window.y1 = static_cast<std::int16_t>(
                (window.area_bottom - window.area_top - line_height) / 2 + window.area_top);
        window.x2 = static_cast<std::int16_t>(window.x1 + width);
        window.y2 = static_cast<std::int16_t>(window.y1 + window.gap + line_height);
        // Leaves before anything is saved or painted; answer is unchanged, but the window already
        // holds the new edges.
        if (window.x1 < 0 || window.y1 < 0 || window.x2 > screen_max_x || window.y2 > screen_max_y)
            return 1;
        if (state.saves_screen_)
            state.background_ = plat::save_image(window.x1, window.y1, window.x2, window.y2);
        c.draw_all();
    }
    // The incoming answer picks the starting option: 1 starts on the second, any other value on
    // the first.
    int current = answer == 1 ? 1 : 0;
    c.draw_option(current, true);
    // A press on an option is the arrow to it and Enter.
    const int half = window.margin / 2;
    // The first cell ends one pixel before the second begins, so the two share no column.
    const std::array<pointer_area, 2> cells{
        pointer_area{static_cast<std::int16_t>(state.option_x_[0] - half), window.y1,
                     static_cast<std::int16_t>(state.option_x_[1] - half - 1),
                     static_cast<std::int16_t>(c.bottom())},
        pointer_area{static_cast<std::int16_t>(state.option_x_[1] - half), window.y1,
                     static_cast<std::int16_t>(state.option_x_[2] - half),
                     static_cast<std::int16_t>(c.bottom())}};
    // Captures by reference, so each press is judged against the option current at that moment.
    // The registration lasts until the function returns.
    const plat::pointer_scope pointer(
        [&](const pointer_action& action) {
            if (action.kind != pointer_kind::press) return common_pointer_keys(action);
            const int option = area_at(cells, action.x, action.y);
            if (option < 0) return std::vector<std::uint16_t>{};
            std::vector<std::uint16_t> out;
            if (option != current)
                out.push_back(key_word(option == 0 ? keys::left : keys::right, 0));
            out.push_back(key_word(keys::enter, keys::enter_character));
            return out;
        },
        cells);
    for (;;) {
        std::int16_t scan = 0, character = 0;
        read_script_key(scan, character);
        int next = current;
        // With two options either arrow simply switches, which also wraps at the ends. A key
        // letter only moves the highlight, and Enter is still needed to choose. Letters are
        // compared as the low byte cast to char, so a sign-extended character still matches.
        if (scan == keys::left || scan == keys::right) {
            next = 1 - current;
        } else if (character == keys::esc_character) {
            answer = 2;
            return 0;
        } else if (static_cast<char>(character & 0xFF) == options[0][0]) {
            next = 0;
        } else if (static_cast<char>(character & 0xFF) == options[1][0]) {
            next = 1;
        } else if (character == keys::enter_character) {
            // Enter removes the highlight before returning, while Esc leaves it on the screen.
            c.draw_option(current, false);
            answer = static_cast<std::int16_t>(current);
            return 0;
        }
        // The letter of the option already lit, or an unknown key, causes no redraw.
        if (next != current) {
            c.draw_option(current, false);
            current = next;
            c.draw_option(current, true);
        }
    }
}

} // namespace kit
