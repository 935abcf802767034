#pragma once
// What each experiment of an inclined-plane work adds to its series.
#include <cstdint>

#include "workbench/records/results_buffer.h"
#include "workbench/records/work_records.h"
#include "works/experiment_series.h"

namespace lab {

// The entry of the experiment just left: the statistics of its report, the theory typed before
// it, the plane's angle, and which of its results tables hold a used row.
series_entry experiment_entry(const processing::results_tables& results,
                              const processing::work_records& work, float plane_angle_deg);

// Appends the entry as the newest; a full series first drops its oldest.
void add_to_series(experiment_series& series, const series_entry& entry);

} // namespace lab
