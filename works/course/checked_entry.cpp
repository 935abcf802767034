/*
 * Asks for a value until the caller's accepted test passes, keeping one error box on the screen
 * between attempts.
 */
#include "works/course/checked_entry.h"

#include "kit/message_box.h"
#include "kit/window_record.h"
#include "works/course/course_colours.h"

namespace lab {

kit::window_record refusal_box(int entry_top) {
    return {.y1 = -1,
            .y2 = static_cast<std::int16_t>(entry_top - 5),
            .centre_x = 1,
            .area_left = 0,
            .area_right = 640,
            .margin = 10,
            .gap = 7};
}

void enter_until_accepted(std::int16_t entry_top, const kit::marked_text& error,
                          const std::function<void()>& enter,
                          const std::function<bool()>& accepted) {
    kit::window_record box = refusal_box(entry_top);
    const auto colours = course_colours::refusal;
    kit::message_box({&error, 1}, 1, kit::box_mode::layout, colours, box);
    enter();
    // The test runs after every entry, so it must judge what enter has just stored. After a
    // refusal the box is drawn first and stays up while the student types again.
    while (!accepted()) {
        kit::message_box({&error, 1}, 1, kit::box_mode::draw, colours, box);
        enter();
    }
    kit::message_box({&error, 1}, 1, kit::box_mode::remove, colours, box);
}

} // namespace lab
