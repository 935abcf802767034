#include "launcher/question_beside_choice.h"

#include "kit/menus.h"

namespace launcher {

std::int16_t ask_beside_choice(const kit::marked_text& question, kit::window_record box,
                               const box_colours& c, std::int16_t answer) {
    kit::message_box({&question, 1}, 1, kit::box_keep, c.fill, c.text, c.mark, c.border, c.restore,
                     box);
    kit::window_record choice{};
    choice.x1 = static_cast<std::int16_t>(box.x2 + 5);
    choice.y1 = static_cast<std::int16_t>(box.y1 + 1);
    choice.margin = 6;
    choice.gap = 4;
    kit::yes_no_choice(answer, 1, 1, 1, 4, 15, 15, 2, 0, 7, choice);
    kit::yes_no_choice(answer, -1, 1, 1, 4, 15, 15, 2, 0, 7, choice);
    kit::message_box({&question, 1}, 1, kit::box_remove, c.fill, c.text, c.mark, c.border,
                     c.restore, box);
    return answer;
}

} // namespace launcher
