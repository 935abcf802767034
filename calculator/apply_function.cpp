/*
 * Replaces a number by a named function of it, computing in double and narrowing to float; a
 * refused argument or unknown name returns before the assignment.
 */
#include <cmath>

#include "calculator/evaluator.h"

namespace calc {

std::int16_t apply_function(std::string_view name, float& value) {
    double x = value;
    if (name == "sin") {
        value = static_cast<float>(std::sin(x));
    } else if (name == "cos") {
        value = static_cast<float>(std::cos(x));
    } else if (name == "tan") {
        double c = std::cos(x);
        if (std::fabs(c) <= 1e-20) return error_tangent;
        value = static_cast<float>(std::sin(x) / c);
    } else if (name == "exp") {
        // The bound refuses both signs, so exp(-30) is an error, not a tiny value.
        if (std::fabs(x) >= 30.0) return error_exponent;
        value = static_cast<float>(std::exp(x));
    } else if (name == "log") {
        if (x <= 1e-15) return error_logarithm;
        value = static_cast<float>(std::log(x));
    } else {
        return error_no_function;
    }
    return no_error;
}

} // namespace calc
