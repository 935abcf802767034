/*
 * Shows a question box, runs the yes/no choice placed from that box's edges, then takes both away
 * and returns the answer. The two saved backgrounds live only for this call, so each removal has
 * to happen before it returns.
 */
#include "kit/ask_beside.h"

namespace kit {

std::int16_t ask_beside(std::span<const marked_text> rows, window_record box,
                        const question_colours& colours, choice_place place, std::int16_t answer) {
    const auto n = static_cast<std::int16_t>(rows.size());
    box_background under_box;
    message_box(rows, n, box_mode::keep, colours.box, box, under_box);
    // The box must be drawn first: message_box fills in its edges. With x2 = 300 and a gap of 2
    // the choice starts at 302.
    const auto left = static_cast<std::int16_t>(box.x2 + place.gap);
    window_record choice =
        place.centred ? window_record{.x1 = left,
                                      .centre_y = 1,
                                      .area_top = box.y1,
                                      .area_bottom = box.y2,
                                      .margin = place.margin,
                                      .gap = place.inner_gap}
                      : window_record::at(left, static_cast<std::int16_t>(box.y1 + place.drop),
                                          place.margin, place.inner_gap);
    yes_no_state under_choice(true);
    yes_no_choice(under_choice, answer, choice_phase::draw, colours.choice, choice);
    // Removal runs in reverse order of drawing, the choice before the box.
    yes_no_choice(under_choice, answer, choice_phase::remove, colours.choice, choice);
    message_box(rows, n, box_mode::remove, colours.box, box, under_box);
    return answer;
}

} // namespace kit
