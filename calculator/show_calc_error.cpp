/*
 * Looks up the code's text and draws it at the message area's corner; an unknown code supplies
 * empty text.
 */
#include "calculator/evaluator.h"
#include "kit/marked_text.h"
#include "platform/raster/screen.h"

namespace calc {

void show_calc_error(std::int16_t code, const calc_area& message_area) {
    plat::move_to(message_area.x, message_area.y);
    plat::set_colour(12);
    kit::draw_plain_text(calc_error_message(code));
}

} // namespace calc
