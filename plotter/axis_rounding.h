#pragma once
// Rounding of axis values to a number of decimals, as the graph plotter chooses its steps.

namespace plotter {

// Positive values are cut to n decimals; negative ones go to the next lower multiple of 10^-n
// (one unit lower even when already whole).
void round_down_decimals(float& value, int n);
// Multiples of 5 units of the n-th decimal: positive values downwards, negative ones upwards in
// magnitude.
void round_to_five_units(float& value, int n);

} // namespace plotter
