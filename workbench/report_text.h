#pragma once
// The block of the results report that one stay in the workbench appends to the report file: the
// lab title and the work's name when the kind changed since the last block, the object line, the
// results rows and their mean values and root-mean-square errors. Code page 866 text.
#include <cstdint>
#include <string>
#include <string_view>

#include "workbench/result_statistics.h"
#include "workbench/results_buffer.h"

namespace processing {

struct report_block {
    // Every line ends in a blank and '\n'; the file, written in text mode, gets CR LF for it.
    std::string text;
    // Always computed from these rows, whether or not the block reaches the file.
    results_statistics statistics;
};

// kind is motion_kind (0 free fall, 1 rolling body, 2 sliding block); last_written_kind is the
// kind of the previous block written in this run, -1 before the first. The header and the work
// name are the texts of their records, markers included.
report_block report_text(const_results_view tables, std::int16_t result_rows,
                         std::string_view object_header, std::string_view work_kind_name,
                         std::int16_t kind, std::int16_t last_written_kind);

} // namespace processing
