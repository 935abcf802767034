/*
 * Builds two callbacks that hold the calculator by reference, so it must outlive them.
 */
#include "calculator/calculator.h"

namespace calc {

kit::calculator_hook field_hook(calculator& c) {
    return {.open = [&c] { open_calculator(c); },
            .leave =
                [&c] {
                    if (c.calculator_shown()) close_calculator(c);
                }};
}

} // namespace calc
