#pragma once
// The free-fall laboratory work: a ball of 10 g falls 0.8 m.
#include <string>

namespace lab {

// Sets up the lab, shows the introduction until a key, draws the object header and runs the
// workbench until the student leaves it. handoff_path is the report's file.
void run_free_fall(const std::string& handoff_path);

} // namespace lab
