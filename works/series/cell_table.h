#pragma once
// The table of a series' experiments, drawn from rows of cells in the manner of the inclined
// plane's: a title box, then one framed row of boxes per experiment.
#include <array>
#include <cstdint>
#include <span>

#include "works/series/table_cell.h"

namespace lab {

// rows oldest first; each column is as wide as that column's cell of `widest`, which no row
// outgrows. The title box's top edge is `top`.
void show_cell_table(std::span<const std::array<table_cell, 4>> rows,
                     const std::array<table_cell, 4>& widest, std::int16_t top);

} // namespace lab
