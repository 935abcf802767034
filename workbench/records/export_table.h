#pragma once
// A work's own table of its measured points in the export, beside the shared points.csv: named
// after the work, its parameters as columns with their units and the point's quantities in its
// own terms.
#include <string_view>

#include "experiment/experiment.h"
#include "experiment/lab_setup.h"
#include "workbench/records/csv_row.h"

namespace processing {

struct export_table {
    std::string_view file;
    // The columns after "session,experiment,", without the line end.
    std::string_view header;
    // Adds the work's columns of measured point i to the row.
    void (*columns)(csv_row& row, const lab::lab_setup& setup, const lab::experiment& e, int i);
};

} // namespace processing
