/*
 * Evaluates the text, then either draws the error's message or stores the value; an error leaves
 * result untouched.
 */
#include "calculator/evaluator.h"

namespace calc {

std::int16_t evaluate_expression(std::string_view text, float& result,
                                 const calc_area& message_area) {
    evaluation e = evaluate(text);
    if (e.status == 2) {
        show_calc_error(e.error, message_area);
        return 2;
    }
    result = e.value;
    return e.status;
}

} // namespace calc
