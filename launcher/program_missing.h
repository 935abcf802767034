#pragma once
// What the launcher says when the program of a work cannot be started: a box in the error colours
// with the command line, which waits for a key.
#include <string_view>

#include "kit/window_record.h"

namespace launcher {

// Registers the font of font_path for the box and lets it go again, as the menu loop expects
// after a start. The box stands centred between the title box's bottom edge and the screen's, on
// a screen cleared to its background, and waits for a scripted key.
void report_program_missing(std::string_view font_path, const kit::window_record& title_box,
                            std::string_view command_line);

} // namespace launcher
