#pragma once
// The results report appended to the hand-off file of the working directory.
#include <cstdint>

#include "workbench/results_tables.h"
#include "workbench/work_records.h"

namespace processing {

// kind is motion_kind; called on leaving the workbench when result_rows > 0. The statistics of
// the tables go into the work's records. A block that cannot be appended is said on standard
// error and in a box that waits for a key; the work goes on.
void write_report(work_records& work, const results_tables& results, std::int16_t kind);

} // namespace processing
