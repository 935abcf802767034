#pragma once
// The approximation of a graph by a polynomial law of degree 0 to 3: the law menu, the fit by
// least squares, the formula and coefficient windows, the legend and the curve.
#include <cstdint>

#include "workbench/records/fit_kind.h"
#include "workbench/records/mms.h"

namespace processing {

class workbench;

// Lets the student choose a law and fits it to the graph's points; points_available is compared
// with the law's minimum. After a fit coefficient_count is degree + 1; when the student leaves
// the law menu nothing changes.
void approximate_graph(workbench& bench, std::int16_t points_available,
                       law_coefficients& coefficients, std::int16_t& coefficient_count,
                       fit_kind kind);

// Empties the legend and erases its four slots.
void clear_law_legend(workbench& bench);

} // namespace processing
