/*
 * Keeps the calculator's state in one function-local static and hands out references to its parts,
 * so a change made through one is seen by later callers.
 */
#include "calculator/calc_state.h"

namespace calc {

namespace {

struct calc_state {
    calc_point position;
    std::int16_t shown = 0;
    plat::saved_image background;
    calc_area message_area;
};

calc_state& state() {
    static calc_state s;
    return s;
}

} // namespace

calc_point& calc_position() {
    return state().position;
}
std::int16_t& calculator_shown() {
    return state().shown;
}
plat::saved_image& calc_saved_background() {
    return state().background;
}
calc_area& calc_message_area() {
    return state().message_area;
}

} // namespace calc
