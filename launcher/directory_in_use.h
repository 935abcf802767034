#pragma once
// What the launcher says when the working directory chosen is another session's (another launcher,
// or a lab program started by hand, works in it): a box in the error colours that waits for a key,
// and one line on standard error; then the directory is asked for again.
#include <string_view>

#include "kit/window_record.h"

namespace launcher {

// The box centred between the bottom edge of the dialog's window and the screen's, so that the
// directory typed stays in sight; it puts back what it covered.
void report_directory_in_use(const kit::window_record& dialog, std::string_view directory);

} // namespace launcher
