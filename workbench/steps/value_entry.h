#pragma once
// The one dialog through which the student types a number: the plane angle and the theoretical
// acceleration before an experiment, and the results read off the fits, which go into the
// memory buffer.
#include "workbench/steps/steps_level.h"

#include <cstdint>

#include "workbench/records/entry_kind.h"
#include "workbench/records/results_buffer.h"
#include "workbench/records/work_records.h"

namespace processing {

// The dialog under top, centred over left..639 (hanging left of the screen's right edge when it is
// wider than that room). kind chooses the prompt and where the value goes: into the current
// experiment's row of the slot's table, the work's records or nowhere (see entry_kind). Esc at the
// first edit of a field stores nothing; the screen under the dialog is put back however it ends.
void enter_value(results_tables& results, work_records& work, std::int16_t top, std::int16_t left,
                 results_table slot, entry_kind kind);

} // namespace processing
