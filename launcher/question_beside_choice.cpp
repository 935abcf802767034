/*
 * Shows a question box, runs the yes/no choice beside it and removes the two in the reverse order
 * of drawing. Each pair of draw and remove calls shares one saved state or background.
 */
#include "launcher/question_beside_choice.h"

#include "kit/yes_no_choice.h"

namespace launcher {

namespace {

// White on blue, the current answer on red.
constexpr kit::yes_no_colours choice_colours{
    .fill = 1, .highlight = 4, .text = 15, .key_letter = 15, .restore = 7};

} // namespace

std::int16_t ask_beside_choice(const kit::marked_text& question, kit::window_record box,
                               const kit::box_colours& colours, std::int16_t answer) {
    kit::box_background under_question;
    kit::message_box({&question, 1}, 1, kit::box_mode::keep, colours, box, under_question);
    // Placed from the box's right and top edges: x2 = 300 and y1 = 100 give (305, 101).
    kit::window_record choice = kit::window_record::at(static_cast<std::int16_t>(box.x2 + 5),
                                                       static_cast<std::int16_t>(box.y1 + 1), 6, 4);
    kit::yes_no_state under_choice(true);
    kit::yes_no_choice(under_choice, answer, kit::choice_phase::draw, choice_colours, choice);
    kit::yes_no_choice(under_choice, answer, kit::choice_phase::remove, choice_colours, choice);
    kit::message_box({&question, 1}, 1, kit::box_mode::remove, colours, box, under_question);
    return answer;
}

} // namespace launcher
