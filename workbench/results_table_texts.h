#pragma once
// What the results tables screen writes: the column titles and cell formats by motion_kind, the
// row numbers, the labels of the statistics lines, the hints and the deletion question, and the
// cells formatted from the rows and the statistics.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "kit/marked_text.h"
#include "workbench/results_buffer.h"

namespace processing {

// A printf format (code page 866) and the characters its markers place.
struct cell_format {
    const char* format;
    std::string_view specials;
};

// One column of values: a results table as the screen shows it.
struct value_column_texts {
    results_table table;
    kit::marked_text title;
    cell_format row;
    bool row_takes_both_fields; // free fall: V0 and g; otherwise the first field alone
    cell_format mean;
    cell_format error;
};

// The columns of values left to right (after the row numbers): displacement and velocity, and for
// the sliding block (motion_kind 2) the friction force.
std::span<const value_column_texts> value_columns(std::int16_t motion_kind);

kit::marked_text number_title();
// row_number counts from 1.
kit::marked_text number_cell(int row_number);
kit::marked_text row_cell(const value_column_texts& column, const result_row& row);
kit::marked_text mean_cell(const value_column_texts& column, float mean);
kit::marked_text error_cell(const value_column_texts& column, float rms);

kit::marked_text mean_label();
kit::marked_text error_label();
// The two lines at the bottom of the screen naming the keys.
std::array<kit::marked_text, 2> key_hints();
kit::marked_text deletion_question();

} // namespace processing
