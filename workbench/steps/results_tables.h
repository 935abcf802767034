#pragma once
// The results tables on the screen, with their statistics: the rows recorded so far, five to a
// page, the mean and the root-mean-square error of each table under them; the student pages
// through them and deletes rows.
#include "workbench/steps/steps_level.h"

#include <cstdint>

#include "kit/window_record.h"
#include "workbench/records/results_buffer.h"
#include "workbench/records/work_description.h"

namespace processing {

// Needs result_rows >= 1. Draws on page 1 under a copy of page 0's strip down to the bottom of
// workbench_bar (laid out), and shows it; returns on Esc with page 0, untouched, shown and drawn
// on again.
void show_results(results_tables& results, const kit::window_record& workbench_bar,
                  const work_description& work);

} // namespace processing
