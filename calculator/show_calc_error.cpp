#include "calculator/calc_state.h"
#include "calculator/evaluator.h"
#include "kit/marked_text.h"
#include "platform/raster/screen.h"

namespace calc {

void show_calc_error(std::int16_t code) {
    const calc_area& area = calc_message_area();
    plat::move_to(area.x, area.y);
    plat::set_colour(12);
    kit::draw_plain_text(calc_error_message(code));
}

} // namespace calc
