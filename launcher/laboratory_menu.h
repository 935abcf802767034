#pragma once
// The menu of the laboratory works and the start of the lab program for the chosen one.
#include <cstdint>
#include <string_view>

#include "launcher/launcher_state.h"

namespace launcher {

// Creates test.dat in the working directory holding the code as one 16-bit word; false when it
// cannot be created or written.
bool write_handoff(std::string_view working_directory, std::int16_t code);

// Offers the works until the menu's exit row or Esc; each chosen work is written into test.dat
// and its lab program run with the fonts unregistered meanwhile.
void run_laboratory_menu(launcher_state& state);

} // namespace launcher
