#pragma once
// What the launcher keeps from start to exit.
#include <cstdint>
#include <string>

#include "kit/window_record.h"
#include "launcher/directory_dialog.h"
#include "launcher/font_search.h"
#include "platform/dos/directory_lock.h"

namespace launcher {

struct launcher_state {
    std::string start_directory;   // the current directory at start
    std::string working_directory; // receives test.dat; passed to the lab program
    font_location font;
    kit::window_record title_box = kit::window_record::centred_across(0, 640, 10, 6, 4);
    directory_dialog dialog;      // the working-directory dialog's place, kept for its later calls
    std::int16_t last_choice = 0; // the menu row chosen last
    plat::directory_lock session; // the working directory's, from its check on until the exit
};

} // namespace launcher
