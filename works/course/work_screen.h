#pragma once
// The screen a work's course draws on.
#include <cstdint>

#include "kit/marked_text.h"
#include "workbench/records/work_records.h"

namespace lab {

// The whole screen grey again.
void clear_work_screen();

// The object header, one row centred across the top of the screen in a box of that margin and
// gap, becomes the work's header; the workbench stands under it.
void show_object_header(processing::work_records& work, const kit::marked_text& header,
                        std::int16_t margin, std::int16_t gap);

} // namespace lab
