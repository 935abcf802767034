/*
 * Keeps one pair of calculator actions per program and lets input fields call them through two
 * functions that tolerate unset actions.
 */
#include "kit/calculator_hook.h"

#include "platform/session/program_local.h"
#include <utility>

namespace kit {

namespace {

calculator_hook& hook() {
    static plat::program_local<calculator_hook> h;
    return h.get();
}

} // namespace

calculator_hook set_calculator_hook(calculator_hook h) {
    // Returning the old hook lets a caller put it back later.
    return std::exchange(hook(), std::move(h));
}

void open_calculator_from_field() {
    if (hook().open) hook().open();
}

// With no leave action the result is false, so the field has nothing to redraw.
bool leave_field_with_calculator(field_left how) {
    return hook().leave && hook().leave(how);
}

} // namespace kit
