#pragma once
// The inclined-plane laboratory work.
#include <string>

namespace lab {

// handoff_path is the report's file.
void run_inclined_plane(const std::string& handoff_path);

} // namespace lab
