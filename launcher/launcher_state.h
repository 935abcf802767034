#pragma once
// What the launcher keeps from start to exit.
#include <cstdint>
#include <string>

#include "kit/message_box.h"
#include "launcher/font_search.h"

namespace launcher {

struct launcher_state {
    std::string start_directory;   // the current directory at start
    std::string working_directory; // receives test.dat; passed to the lab program
    font_location font;
    kit::window_record title_box{0, 10, 0, 0, 1, 0, 640, 0, 0, 350, 6, 4};
    std::int16_t last_choice = 0; // the menu row chosen last
};

} // namespace launcher
