#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "workbench/steps/law_texts.h"
#include "works/swing/swing_laws.h"
#include "works/swing/swing_model.h"

namespace {

using processing::fit_outcome;

// The menu's rows: the four polynomial laws of the displacement as every work has them, then the
// harmonic law.
TEST(SwingLaws, ThePolynomialLawsThenTheHarmonicOne) {
    const auto laws = swing::displacement_laws();
    ASSERT_EQ(laws.size(), 5u);
    for (int d = 0; d < 4; ++d) {
        const processing::law_record poly = processing::polynomial_law(
            processing::fit_kind::displacement, processing::law_family::displacement, d);
        EXPECT_EQ(laws[std::size_t(d)].formula.text_view(), poly.formula.text_view()) << d;
        EXPECT_EQ(laws[std::size_t(d)].min_points, d + 1);
    }
    const processing::law_record& harmonic = laws[swing::HARMONIC_ROW];
    EXPECT_EQ(harmonic.formula.text_view(), "s = A#cos(2#t/T)");
    EXPECT_EQ(harmonic.min_points, 3);
    EXPECT_EQ(harmonic.coefficient_count, 2);
    EXPECT_EQ(harmonic.colour, 11);
}

// The record fits the points in single precision as the workbench gives them: the law of
// noise-free points comes back to the precision of a float, that of the measured ones within the
// noise of 2 %; its curve is the law's value.
TEST(SwingLaws, TheHarmonicRecordFitsTheMeasuredPoints) {
    const processing::law_record& harmonic = swing::harmonic_law_record();
    struct fit_case {
        double length, amplitude_deg;
        int noise; // r - 100 of every point, alternating in sign
        double tolerance;
    };
    const fit_case cases[] = {{0.4, 5, 0, 1e-5}, {1.6, 60, 0, 1e-5}, {1.0, 20, 100, 0.02}};
    for (const fit_case& c : cases) {
        SCOPED_TRACE(c.amplitude_deg);
        std::array<int, swing::POINT_COUNT> random{};
        for (std::size_t i = 0; i < random.size(); ++i)
            random[i] = 100 + (i % 2 ? c.noise : -c.noise);
        const swing::measured_points m = swing::measure(c.length, c.amplitude_deg, random);
        const processing::law_fit fit = harmonic.fit(m.arc, m.time);
        ASSERT_EQ(fit.outcome, fit_outcome::fitted);
        const double amplitude = c.length * c.amplitude_deg * swing::PI / 180;
        // The motion itself is not harmonic at 60 degrees: its best harmonic law is what the
        // double-precision fit of the same points gives.
        const std::vector<double> t(m.time.begin(), m.time.end()), s(m.arc.begin(), m.arc.end());
        const auto exact = swing::fit_harmonic(t, s);
        ASSERT_TRUE(exact);
        EXPECT_NEAR(fit.c[0] / exact->amplitude, 1.0, 1e-5);
        EXPECT_NEAR(fit.c[1] / exact->period, 1.0, 1e-5);
        EXPECT_NEAR(fit.c[0] / amplitude, 1.0, c.tolerance + 0.01);
        EXPECT_NEAR(fit.c[1] / m.period, 1.0, c.tolerance + 0.002);
        EXPECT_FLOAT_EQ(harmonic.value(fit.c, 0.3f),
                        float(swing::harmonic_value({fit.c[0], fit.c[1]}, double(0.3f))));
    }
}

} // namespace
