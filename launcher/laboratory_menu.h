#pragma once
// The menu of the laboratory works and the start of the lab program for the chosen one.
#include "launcher/launcher_state.h"

namespace launcher {

// Offers the works until the menu's exit row or Esc; each chosen work is written into test.dat
// and its lab program run with the fonts unregistered meanwhile. A report left in test.dat goes
// to reports.dat in the same step (hand_off). A report that cannot be kept, or a test.dat that
// cannot be written, is reported (report_handoff_failure) and nothing started; the test.dat of a
// program that cannot be started is deleted.
void run_laboratory_menu(launcher_state& state);

} // namespace launcher
