#pragma once
// The menu of the laboratory works and the start of the lab program for the chosen one.
#include <cstdint>
#include <string>
#include <string_view>

#include "launcher/launcher_state.h"
#include "platform/dos/files.h"

namespace launcher {

// The path of test.dat in the working directory.
std::string handoff_path(std::string_view working_directory);
// Creates the hand-off file holding the code as one 16-bit word; why not when it cannot be
// created or written (a file cut short is deleted).
plat::file_result write_handoff(std::string_view path, std::int16_t code);

// Offers the works until the menu's exit row or Esc; each chosen work is written into test.dat
// and its lab program run with the fonts unregistered meanwhile. A report left in test.dat goes
// to reports.dat first (keep_last_report). A report that cannot be kept, or a test.dat that cannot
// be written, is reported (report_handoff_failure) and nothing started; the test.dat of a program
// that cannot be started is deleted.
void run_laboratory_menu(launcher_state& state);

} // namespace launcher
