#pragma once
// What the results tables screen writes: the row numbers, the labels of the statistics lines, the
// hints and the deletion question, and the cells of a work's columns formatted from the rows and
// the statistics (the column titles and formats are the work's description's).
#include "workbench/steps/steps_level.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "kit/marked_text.h"
#include "workbench/records/result_column.h"

namespace processing {

kit::marked_text number_title();
// row_number counts from 1.
kit::marked_text number_cell(int row_number);
kit::marked_text row_cell(const result_column& column, const result_row& row);
kit::marked_text mean_cell(const result_column& column, float mean);
kit::marked_text error_cell(const result_column& column, float rms);

kit::marked_text mean_label();
kit::marked_text error_label();
// The two lines at the bottom of the screen naming the keys.
std::array<kit::marked_text, 2> key_hints();
kit::marked_text deletion_question();

} // namespace processing
