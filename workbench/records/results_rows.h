#pragma once
// Adding and deleting rows of the memory buffer. All values stored between two experiments go
// into one row, the newest; result_recorded says whether the current experiment has it yet.
#include <cstdint>

#include "workbench/records/results_buffer.h"

namespace processing {

// The index of the current experiment's row, opened when it has none: result_recorded becomes true
// and result_rows grows by one, or, with all 10 rows in use, every table moves one row towards the
// oldest (the oldest is dropped) and its last row is marked empty.
int allocate_result_row(results_view tables, std::int16_t& result_rows, bool& result_recorded);

// Stores an entered value (and the g value, 0 unless it was asked for) in the current
// experiment's row of the slot's table. The velocity and displacement rows keep the value as
// typed and |g|; the friction row keeps |value| and g. Returns the row's index.
int store_result(results_view tables, std::int16_t& result_rows, bool& result_recorded,
                 results_table slot, float value, float g);

// Deletes row r (0-based) of all three tables, the rows below moving up. False, with nothing
// changed, when r is not a used row.
bool delete_result_row(results_view tables, std::int16_t& result_rows, bool& result_recorded,
                       int r);

} // namespace processing
