#pragma once
// One column of the results: which table it shows, which field of a row its mean and error take,
// and how the results screen and the report write its rows and statistics.
#include <string_view>

#include "kit/marked_text.h"
#include "workbench/records/results_buffer.h"

namespace processing {

enum class result_field { first, second };

// A printf format (code page 866) and the characters its markers place.
struct cell_format {
    const char* format;
    std::string_view specials;
};

// The report's printf formats of a column: a row, the mean and the error.
struct report_cell_formats {
    const char* row;
    const char* mean;
    const char* error;
};

struct result_column {
    results_table table;
    result_field averaged;      // the field the mean and the error are taken over
    bool row_takes_both_fields; // the row formats take first and second; otherwise first alone
    // The results screen: the title over the column, a row, the mean and the error.
    kit::marked_text title;
    cell_format row;
    cell_format mean;
    cell_format error;
    report_cell_formats report;
};

} // namespace processing
