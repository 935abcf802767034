#pragma once
// mms, the least-squares fit of a polynomial law to measured points, in single precision: the
// constant law by a grid of 100 candidates between the smallest and the largest value, the laws
// of degree 1 to 3 by the normal equations solved with partial pivoting.
#include <array>
#include <span>

namespace processing {

inline constexpr int MAX_LAW_DEGREE = 3;

// c[0] is the constant term, c[j] the coefficient of x^j; those above the degree are 0.
using law_coefficients = std::array<float, MAX_LAW_DEGREE + 1>;

enum class fit_outcome {
    fitted,
    // The points do not determine the law: fewer distinct abscissae than coefficients (for a
    // constant: no point), a zero pivot, or a coefficient beyond the range of a float.
    undetermined,
};

struct law_fit {
    fit_outcome outcome = fit_outcome::undetermined;
    law_coefficients c{}; // all 0 unless fitted
};

// Fits the law of the degree (0..3) to the points (x[i], y[i]); x is not looked at for degree 0.
// x and y must be equally long.
law_fit mms(std::span<const float> y, std::span<const float> x, int degree);

} // namespace processing
