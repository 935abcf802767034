#pragma once
// The world ranges of the dependency plots: the span of the measured points with their error
// bars, widened so that the theory fits, with a margin of a tenth on either side.
#include <cstdint>

#include "experiment/lab_setup.h"
#include <optional>

#include "plotter/plot_variables.h"
#include "works/experiment_series.h"

namespace lab {

// The abscissa of an entry: sin(angle) when rolling (variant 0), the angle in degrees when
// sliding (variant 1).
float dependency_abscissa(float angle_deg, std::int16_t variant);

// The acceleration (rolling) or friction-coefficient (sliding) graph over the entries with a
// displacement or a velocity result; nothing when no entry has one. Only the world range is set.
std::optional<plotter::plot_variables>
measured_dependency_range(const experiment_series& series, body body_kind, std::int16_t variant);
// The friction-force graph over the entries with a friction force; nothing when none has one.
std::optional<plotter::plot_variables> friction_force_range(const experiment_series& series,
                                                            float body_mass);

} // namespace lab
