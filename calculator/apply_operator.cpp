/*
 * Combines the accumulator with a number and stores the result only after the checks, so a failed
 * operation leaves the accumulator as it was.
 */
#include <cmath>

#include "calculator/evaluator.h"

namespace calc {

std::int16_t apply_operator(char op, float number, float& acc) {
    float result = 0.0f;
    switch (op) {
    case '-':
        result = acc - number;
        break;
    case '*':
        result = acc * number;
        break;
    case '/':
        if (number == 0.0f) return error_division_by_zero;
        result = acc / number;
        break;
    case '^': {
        double power = std::pow(static_cast<double>(acc), static_cast<double>(number));
        if (std::isnan(power)) return error_negative_power;
        // 0 to a negative power is a pole: a division by zero.
        if (std::isinf(power) && acc == 0.0f) return error_division_by_zero;
        result = static_cast<float>(power);
        break;
    }
    // '+' has no case of its own and is handled here.
    default:
        result = acc + number;
        break;
    }
    // Finite operands can still overflow: 1e30 * 1e30 is infinite in float.
    if (!std::isfinite(result)) return error_overflow;
    acc = result;
    return no_error;
}

} // namespace calc
