#pragma once
// What the launcher says when the working directory chosen is another session's (another launcher,
// or a lab program started by hand, works in it): a box in the error colours that waits for a key,
// and one line on standard error; then the directory is asked for again.
#include <string_view>

#include "kit/window_record.h"

namespace launcher {

// The box centred between the title box's bottom edge and the screen's; it puts back what it
// covered.
void report_directory_in_use(const kit::window_record& title_box, std::string_view directory);

} // namespace launcher
