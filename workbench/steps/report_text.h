#pragma once
// The block of the results report that one stay in the workbench appends to the report file: the
// lab title and the work's name when the kind changed since the last block, the object line, the
// results rows and their mean values and root-mean-square errors. Code page 866 text.
#include "workbench/steps/steps_level.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "workbench/records/result_statistics.h"
#include "workbench/records/results_buffer.h"
#include "workbench/records/work_description.h"

namespace processing {

struct report_block {
    // Every line ends in a blank and '\n'; the file, written in text mode, gets CR LF for it.
    std::string text;
    // Always computed from these rows, whether or not the block reaches the file.
    results_statistics statistics;
};

// The columns and the title are work's; last_written is the work of the previous block written in
// this run, null before the first: the title comes again when the work changed. The header and
// the work name are the texts of their records, markers included.
report_block report_text(const_results_view tables, std::int16_t result_rows,
                         std::string_view object_header, std::string_view work_kind_name,
                         const work_description& work, const work_description* last_written);

} // namespace processing
