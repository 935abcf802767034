#pragma once
// The one dialog through which the student types a number: the plane angle and the theoretical
// acceleration before an experiment, and the results read off the fits, which go into the
// memory buffer.
#include <cstdint>

#include "workbench/records/results_buffer.h"
#include "workbench/records/work_records.h"

namespace processing {

// The dialog under top, centred over left..639 (hanging left of the screen's right edge when it is
// wider than that room). code chooses the prompt and where the value goes: 0 V0 and g, 1 the
// acceleration, 2 the friction coefficient, 7 the friction force (into the current experiment's
// row of the slot's table); 4 the angle (angle_entered); 5 and 6 the theoretical acceleration
// (accel_theory); 3 nothing. Esc at the first edit of a field stores nothing; the screen under the
// dialog is put back however it ends.
void enter_value(results_tables& results, work_records& work, std::int16_t top, std::int16_t left,
                 results_table slot, std::int16_t code);

} // namespace processing
