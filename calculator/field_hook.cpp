/*
 * Connects a calculator to the input fields through two callbacks; both capture it by reference,
 * so it must outlive the hook that holds them.
 */
#include "calculator/calculator.h"

namespace calc {

kit::calculator_hook field_hook(calculator& c) {
    return {.open = [&c] { open_calculator(c); },
            .leave =
                [&c](kit::field_left how) {
                    if (!c.calculator_shown()) return false;
                    if (how == kit::field_left::by_escape)
                        close_calculator(c);
                    else
                        remove_calculator(c);
                    return true;
                }};
}

} // namespace calc
