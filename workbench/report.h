#pragma once
// The results report appended to the hand-off file of the working directory.
#include <cstdint>

namespace lab {

// kind is motion_kind; called on leaving the workbench when result_rows > 0.
void write_report(std::int16_t kind);

} // namespace lab
