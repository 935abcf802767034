#pragma once
// The results report appended to the hand-off file of the working directory.
#include "workbench/steps/steps_level.h"

#include <cstdint>

#include "workbench/records/results_buffer.h"
#include "workbench/records/work_description.h"
#include "workbench/records/work_records.h"

namespace processing {

// Of the work described; called on leaving the workbench when result_rows > 0. The statistics of
// the tables go into the work's records. A block that cannot be appended is said on standard
// error and in a box that waits for a key; the work goes on.
// A work with a report of its own (description.report) needs the set-up its results were made
// with.
void write_report(work_records& work, const results_tables& results,
                  const work_description& description, const lab::lab_setup* setup = nullptr);

} // namespace processing
