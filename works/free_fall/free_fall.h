#pragma once
// The free-fall laboratory work: a ball of 10 g falls 0.8 m.
#include <string>

namespace processing {
class data_export;
}

namespace lab {

// Sets up the lab, shows the introduction until a key, draws the object header and runs the
// workbench until the student leaves it. handoff_path is the report's file; the export, when
// given, receives the session's data.
void run_free_fall(const std::string& handoff_path, processing::data_export* exporter = nullptr);

} // namespace lab
