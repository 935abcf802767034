/*
 * Splits the measured points by phase and fits a straight line to one ball's share to get its
 * velocity.
 */
#include "works/impact/impact_phases.h"

#include <vector>

#include "workbench/records/mms.h"

namespace lab {

std::array<bool, IMPACT_POINTS> phase_points(impact_phase phase) {
    std::array<bool, IMPACT_POINTS> used{};
    // The two tests must agree: point 5 is not in the first half, so it is taken when the phase is
    // not before.
    for (int i = 0; i < IMPACT_POINTS; ++i)
        used[std::size_t(i)] = (i < IMPACT_POINTS / 2) == (phase == impact_phase::before);
    return used;
}

std::array<float, IMPACT_POINTS> ball_coordinates(const impact_points& points, impact_ball ball) {
    std::array<float, IMPACT_POINTS> x{};
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = ball == impact_ball::one ? points[i].x.x1 : points[i].x.x2;
    return x;
}

std::array<float, IMPACT_POINTS> point_times(const impact_points& points) {
    std::array<float, IMPACT_POINTS> t{};
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = points[i].t;
    return t;
}

std::optional<float> phase_velocity(const impact_points& points, impact_ball ball,
                                    impact_phase phase) {
    const std::array<bool, IMPACT_POINTS> used = phase_points(phase);
    const std::array<float, IMPACT_POINTS> x = ball_coordinates(points, ball);
    std::vector<float> ts, xs;
    for (std::size_t i = 0; i < used.size(); ++i)
        if (used[i]) {
            ts.push_back(points[i].t);
            xs.push_back(x[i]);
        }
    // Degree 1 fits x = c[0] + c[1] * t, so c[1] is the velocity; coordinates are passed first,
    // then times. A failed fit gives nothing instead of a zero that would look like rest.
    const processing::law_fit fit = processing::mms(xs, ts, 1);
    if (fit.outcome != processing::fit_outcome::fitted) return std::nullopt;
    return fit.c[1];
}

} // namespace lab
