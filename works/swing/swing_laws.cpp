/*
 * Supplies the laws that can be fitted to the pendulum's arc: four polynomials and the harmonic
 * law. The harmonic record pairs a fit, which finds the amplitude and the period, with a value
 * function that evaluates the curve from them. The two are linked only by the order of the
 * coefficients, amplitude first and period second. The records are built once and handed out by
 * reference.
 */
#include "works/swing/swing_laws.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "workbench/steps/law_texts.h"
#include "works/swing/swing_model.h"
#include "works/swing/swing_texts.h"

namespace swing {

namespace {

// Arcs come first in this signature but second in fit_harmonic, so the two must not be swapped.
// The samples are widened to double for the calculation and the results narrowed again.
processing::law_fit fit(std::span<const float> s, std::span<const float> t) {
    const std::vector<double> times(t.begin(), t.end());
    const std::vector<double> arcs(s.begin(), s.end());
    processing::law_fit result;
    const std::optional<harmonic_law> law = fit_harmonic(times, arcs);
    // No solution, or an amplitude or period that is not finite, returns the default result
    // without marking it as fitted.
    if (!law || !std::isfinite(law->amplitude) || !std::isfinite(law->period)) return result;
    result.outcome = processing::fit_outcome::fitted;
    result.c[0] = float(law->amplitude);
    result.c[1] = float(law->period);
    return result;
}

float value(std::span<const float> c, float t) {
    // Too few coefficients or a zero period describe no oscillation, so the curve is 0 there.
    if (c.size() < 2 || c[1] == 0.0f) return 0.0f;
    return float(harmonic_value({c[0], c[1]}, t));
}

// The labels A and T follow the order in which fit stores c[0] and c[1]; the two empty slots match
// a coefficient count of 2.
processing::law_record harmonic() {
    return {.formula = HARMONIC_FORMULA,
            .sentence = HARMONIC_SENTENCE,
            .name = HARMONIC_NAME,
            .colour = HARMONIC_COLOUR,
            .min_points = 3,
            .coefficient_count = 2,
            .coefficients = {{{HARMONIC_COEFFICIENTS[0], "", "A"},
                              {HARMONIC_COEFFICIENTS[1], "", "T"},
                              {},
                              {}}},
            .fit = fit,
            .value = value};
}

} // namespace

const processing::law_record& harmonic_law_record() {
    static const processing::law_record law = harmonic();
    return law;
}

std::span<const processing::law_record> displacement_laws() {
    using processing::fit_kind;
    using processing::law_family;
    // The position in this table is the law's row. The polynomials numbered 0 to 3 take the same
    // indices and the harmonic law takes index 4; the assertion ties HARMONIC_ROW to the last row,
    // so adding or moving a law means checking that constant as well.
    static const std::array<processing::law_record, processing::MAX_LAWS> laws = {
        processing::polynomial_law(fit_kind::displacement, law_family::displacement, 0),
        processing::polynomial_law(fit_kind::displacement, law_family::displacement, 1),
        processing::polynomial_law(fit_kind::displacement, law_family::displacement, 2),
        processing::polynomial_law(fit_kind::displacement, law_family::displacement, 3),
        harmonic_law_record()};
    static_assert(HARMONIC_ROW == processing::MAX_LAWS - 1);
    return laws;
}

} // namespace swing
