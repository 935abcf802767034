#pragma once
// Hooke's law as a whole run: the introduction, the spring and its arrangement, the weight of a
// series of experiments, each processed on the workbench, the table of the series and its plot.
#include <string>

namespace processing {
class data_export;
}

namespace lab::hooke {

// handoff_path is the report's file; the export, when given, receives the session's data.
void run_hooke(const std::string& handoff_path, processing::data_export* exporter = nullptr);

} // namespace lab::hooke
