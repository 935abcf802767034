#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "workbench/records/mms.h"
#include "workbench/steps/law_curve.h"

namespace {

using processing::fit_outcome;
using processing::mms;

// The grid of the constant law: y_min + k (y_max - y_min)/99 for k = 0..99, in float.
float grid_value(float y_min, float y_max, int k) {
    float step = (y_max - y_min) / 99.0f;
    return y_min + step * static_cast<float>(k);
}

struct constant_case {
    const char* name;
    std::vector<float> y;
    int expected_k; // the grid candidate, from 0
};

TEST(Mms, ConstantLawIsTheBestGridCandidate) {
    const constant_case cases[] = {
        // The mean 7/3 is candidate 44, but in float the candidate is not 7/3 itself.
        {"1 2 4", {1.0f, 2.0f, 4.0f}, 44},
        // Candidates 49 and 50 have the same sum of squares in float: the lower one stays.
        {"tie 0 1", {0.0f, 1.0f}, 49},
        {"tie -1 1", {-1.0f, 1.0f}, 49},
        {"one point", {-3.5f}, 0},
        {"all equal", {2.5f, 2.5f, 2.5f, 2.5f}, 0},
        {"skewed", {0.0f, 0.0f, 0.0f, 9.9f}, 25},
    };
    for (const auto& c : cases) {
        auto fit = mms(c.y, {}, 0);
        ASSERT_EQ(fit.outcome, fit_outcome::fitted) << c.name;
        float y_min = *std::min_element(c.y.begin(), c.y.end());
        float y_max = *std::max_element(c.y.begin(), c.y.end());
        EXPECT_EQ(fit.c[0], grid_value(y_min, y_max, c.expected_k)) << c.name;
        EXPECT_EQ(fit.c[1], 0.0f) << c.name;
        double mean = 0;
        for (float v : c.y)
            mean += v;
        mean /= static_cast<double>(c.y.size());
        EXPECT_LE(std::fabs(fit.c[0] - mean), (y_max - y_min) / 99.0 / 2 + 1e-6) << c.name;
    }
    EXPECT_NE(mms(std::vector<float>{1.0f, 2.0f, 4.0f}, {}, 0).c[0], 7.0f / 3.0f);
}

struct polynomial_case {
    const char* name;
    int degree;
    std::vector<float> x;
    processing::law_coefficients law; // y = law(x) exactly
    float tolerance;                  // on every coefficient
};

// 8 instants of an experiment, as a run measures them.
const std::vector<float> instants = {0.0f, 0.058f, 0.116f, 0.174f, 0.232f, 0.29f, 0.348f, 0.404f};

TEST(Mms, RecoversExactPolynomials) {
    const polynomial_case cases[] = {
        {"free fall", 2, instants, {0.8f, 0.0f, -4.9f, 0.0f}, 1e-4f},
        {"quadratic with velocity", 2, instants, {0.8f, -1.2f, -4.9f, 0.0f}, 1e-4f},
        {"linear", 1, instants, {0.1f, 2.5f, 0.0f, 0.0f}, 1e-5f},
        {"cubic", 3, instants, {0.2f, 1.0f, -3.0f, 5.0f}, 2e-3f},
        // Power sums far above the point count: the elimination has to swap rows.
        {"parabola on large abscissae",
         2,
         {10, 11, 12, 13, 14, 15, 16, 17},
         {1, 0.5f, 0.25f, 0},
         0.02f},
        {"line through 2 points", 1, {0.3f, 0.7f}, {1.0f, -2.0f, 0.0f, 0.0f}, 1e-5f},
        {"parabola through 3 points", 2, {0.1f, 0.2f, 0.4f}, {1.0f, -2.0f, 3.0f, 0.0f}, 1e-3f},
        {"cubic through 4 points", 3, {0.1f, 0.2f, 0.3f, 0.5f}, {1.0f, 0.0f, 0.0f, 4.0f}, 2e-2f},
    };
    for (const auto& c : cases) {
        std::vector<float> y;
        for (float x : c.x)
            y.push_back(processing::law_value(std::span(c.law).first(c.degree + 1), x));
        auto fit = mms(y, c.x, c.degree);
        ASSERT_EQ(fit.outcome, fit_outcome::fitted) << c.name;
        for (int j = 0; j <= processing::MAX_LAW_DEGREE; ++j)
            EXPECT_NEAR(fit.c[j], j <= c.degree ? c.law[j] : 0.0f, c.tolerance)
                << c.name << ", c" << j;
        for (std::size_t i = 0; i < c.x.size(); ++i)
            EXPECT_NEAR(processing::law_value(fit.c, c.x[i]), y[i], 1e-3f + 1e-5f * std::fabs(y[i]))
                << c.name << ", point " << i;
    }
}

TEST(Mms, LeastSquaresLineThroughScatter) {
    // The line of least squares through (0,0), (1,1), (2,1), (3,3) is y = -0.1 + 0.9 x.
    const std::vector<float> x = {0, 1, 2, 3};
    const std::vector<float> y = {0, 1, 1, 3};
    auto fit = mms(y, x, 1);
    ASSERT_EQ(fit.outcome, fit_outcome::fitted);
    EXPECT_NEAR(fit.c[0], -0.1f, 1e-6f);
    EXPECT_NEAR(fit.c[1], 0.9f, 1e-6f);
}

struct undetermined_case {
    const char* name;
    int degree;
    std::vector<float> x;
};

TEST(Mms, RefusesPointsThatDoNotDetermineTheLaw) {
    const undetermined_case cases[] = {
        // Every velocity point in one interval column: in float the last pivot is mostly a
        // rounding residue, not 0, and the coefficients would be meaningless.
        {"one column, line", 1, {0.35f, 0.35f, 0.35f, 0.35f, 0.35f}},
        {"one column, parabola", 2, {0.05f, 0.05f, 0.05f}},
        {"one column, cubic", 3, {0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f}},
        {"two columns, parabola", 2, {0.1f, 0.1f, 0.2f, 0.2f, 0.2f}},
        {"three columns, cubic", 3, {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f}},
        {"too few points", 3, {0.1f, 0.2f, 0.3f}},
        {"no point, constant", 0, {}},
        {"no point, line", 1, {}},
        // Distinct abscissae whose powers vanish in float: the second pivot is exactly 0.
        {"powers underflow", 1, {0.0f, 1e-30f, 2e-30f}},
        // Powers beyond the float range: the coefficients would not be finite.
        {"powers overflow", 2, {1e20f, 2e20f, 3e20f}},
        {"degree 4", 4, {1, 2, 3, 4, 5, 6}},
        {"negative degree", -1, {1, 2}},
    };
    for (const auto& c : cases) {
        std::vector<float> y;
        for (std::size_t i = 0; i < c.x.size(); ++i)
            y.push_back(1.0f + static_cast<float>(i % 3));
        auto fit = mms(y, c.x, c.degree);
        EXPECT_EQ(fit.outcome, fit_outcome::undetermined) << c.name;
        for (float v : fit.c)
            EXPECT_EQ(v, 0.0f) << c.name;
    }
}

} // namespace
