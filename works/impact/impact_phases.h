#pragma once
// The fits of the collision: a law fitted to one ball's points of one phase, before or after the
// impact, the other phase's points rejected; and which typed velocity the fit gives.
#include <array>
#include <optional>
#include <string_view>

#include "platform/raster/cp866.h"
#include "works/impact/impact_run.h"

namespace lab {

enum class impact_ball { one, two };
enum class impact_phase { before, after };
// What the value entry stores for a fit; ball 2 rests before the impact and gives nothing.
enum class impact_velocity { v1, u1, u2, none };

struct impact_fit_choice {
    impact_ball ball;
    impact_phase phase;
    std::string_view row; // code page 866, as the ball and phase menu shows it
    impact_velocity velocity;
};

inline constexpr std::array<impact_fit_choice, 4> impact_fit_choices = {{
    {impact_ball::one, impact_phase::before, " шар 1 до удара"_cp, impact_velocity::v1},
    {impact_ball::one, impact_phase::after, " шар 1 после удара"_cp, impact_velocity::u1},
    {impact_ball::two, impact_phase::before, " шар 2 до удара"_cp, impact_velocity::none},
    {impact_ball::two, impact_phase::after, " шар 2 после удара"_cp, impact_velocity::u2},
}};

// True for the instants of the phase (the first half before the impact, the second after it):
// the points the fit takes; the others are shown rejected.
std::array<bool, IMPACT_POINTS> phase_points(impact_phase phase);
std::array<float, IMPACT_POINTS> ball_coordinates(const impact_points& points, impact_ball ball);
std::array<float, IMPACT_POINTS> point_times(const impact_points& points);
// The slope of the linear law over the chosen ball's points of the chosen phase: the velocity;
// nothing when the points do not determine it.
std::optional<float> phase_velocity(const impact_points& points, impact_ball ball,
                                    impact_phase phase);

} // namespace lab
