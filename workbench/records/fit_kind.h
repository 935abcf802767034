#pragma once
// Which graph a fit is made to; the law texts, the fit's windows, the legend and the export read
// it, the approximation makes it.
#include <cstdint>

namespace processing {

// The graph fitted: the measured displacement, the interval velocities, or the interval energies
// (over time, or over path in the friction work).
enum class fit_kind : std::int16_t { displacement = 0, velocity = 1, energy = 2 };

} // namespace processing
