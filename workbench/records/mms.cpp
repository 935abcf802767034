#include "workbench/records/mms.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>

// Every sum below is rounded to float at each step, as the fit has always been computed; a wider
// evaluation would move the constant law to another grid candidate.
static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must not be evaluated in a wider type");

namespace processing {

namespace {

constexpr int GRID_CANDIDATES = 100;

// x^k by repeated multiplication, each product rounded to float.
float integer_power(float x, int k) {
    float p = 1.0f;
    for (int i = 0; i < k; ++i)
        p *= x;
    return p;
}

// The grid candidate with the smallest sum of squares; on a tie the lower candidate stays, so the
// result lies on the grid within half a step of the mean but is not the mean itself.
float grid_constant(std::span<const float> y) {
    auto [low, high] = std::minmax_element(y.begin(), y.end());
    float y_min = *low;
    float step = (*high - y_min) / 99.0f;
    float best = 0.0f;
    float best_sum = 0.0f;
    for (int k = 1; k <= GRID_CANDIDATES; ++k) {
        float candidate = y_min + step * static_cast<float>(k - 1);
        float sum = 0.0f;
        for (float value : y) {
            float d = candidate - value;
            sum += d * d;
        }
        if (k == 1 || sum < best_sum) {
            best_sum = sum;
            best = candidate;
        }
    }
    return best;
}

// True when x holds at least `wanted` different values. The normal equations of fewer distinct
// abscissae are singular, yet in float their last pivot is mostly a rounding residue, not 0.
bool has_distinct_values(std::span<const float> x, int wanted) {
    int distinct = 0;
    for (std::size_t i = 0; i < x.size() && distinct < wanted; ++i)
        if (std::find(x.begin(), x.begin() + i, x[i]) == x.begin() + i) ++distinct;
    return distinct >= wanted;
}

constexpr int MAX_UNKNOWNS = MAX_LAW_DEGREE + 1;

// The normal equations with indices from 1, row and column 0 unused, as the elimination is
// written.
struct normal_equations {
    std::array<std::array<float, MAX_UNKNOWNS + 1>, MAX_UNKNOWNS + 1> a{};
    std::array<float, MAX_UNKNOWNS + 1> r{};
};

normal_equations build_equations(std::span<const float> y, std::span<const float> x, int m) {
    const int m1 = m + 1;
    const int m2 = 2 * m;
    std::array<float, 2 * MAX_LAW_DEGREE + 1> s{};
    for (int k = 1; k <= m2; ++k)
        for (float xi : x)
            s[k] += integer_power(xi, k);
    normal_equations eq;
    for (int k = 1; k <= m1; ++k)
        for (int j = 1; j <= m1; ++j)
            eq.a[k][j] = k + j - 2 == 0 ? static_cast<float>(x.size()) : s[k + j - 2];
    for (std::size_t i = 0; i < y.size(); ++i)
        eq.r[1] += y[i];
    for (int k = 2; k <= m1; ++k)
        for (std::size_t i = 0; i < y.size(); ++i)
            eq.r[k] += y[i] * integer_power(x[i], k - 1);
    return eq;
}

// Gaussian elimination with partial pivoting (the first of equally large pivots is taken) and
// back substitution into c[1..m1]; false, before any division by it, when a pivot is 0.
bool solve(normal_equations& eq, int m1, std::array<float, MAX_UNKNOWNS + 1>& c) {
    auto& a = eq.a;
    auto& r = eq.r;
    for (int k = 1; k <= m1 - 1; ++k) {
        int l = k;
        for (int i = k + 1; i <= m1; ++i)
            if (std::fabs(a[i][k]) - std::fabs(a[l][k]) > 0.0f) l = i;
        if (l > k) {
            for (int j = k; j <= m1; ++j)
                std::swap(a[k][j], a[l][j]);
            std::swap(r[k], r[l]);
        }
        if (a[k][k] == 0.0f) return false;
        for (int i = k + 1; i <= m1; ++i) {
            float f = a[i][k] / a[k][k];
            a[i][k] = 0.0f;
            for (int j = k + 1; j <= m1; ++j)
                a[i][j] = a[i][j] - f * a[k][j];
            r[i] = r[i] - f * r[k];
        }
    }
    if (a[m1][m1] == 0.0f) return false;
    c[m1] = r[m1] / a[m1][m1];
    for (int i = m1 - 1; i >= 1; --i) {
        float sum = 0.0f;
        for (int j = i + 1; j <= m1; ++j)
            sum += c[j] * a[i][j];
        c[i] = (r[i] - sum) / a[i][i];
    }
    return true;
}

} // namespace

law_fit mms(std::span<const float> y, std::span<const float> x, int degree) {
    law_fit fit;
    if (degree < 0 || degree > MAX_LAW_DEGREE || y.empty()) return fit;
    law_coefficients c{};
    if (degree == 0) {
        c[0] = grid_constant(y);
    } else {
        if (x.size() != y.size() || !has_distinct_values(x, degree + 1)) return fit;
        normal_equations eq = build_equations(y, x, degree);
        std::array<float, MAX_UNKNOWNS + 1> solution{};
        if (!solve(eq, degree + 1, solution)) return fit;
        std::copy_n(solution.begin() + 1, degree + 1, c.begin());
    }
    if (!std::all_of(c.begin(), c.end(), [](float v) { return std::isfinite(v); })) return fit;
    fit.outcome = fit_outcome::fitted;
    fit.c = c;
    return fit;
}

} // namespace processing
