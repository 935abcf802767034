#pragma once
// The collision laboratory work: the material of the balls chosen, a series of experiments over
// the mass of ball 2, each processed in the workbench, the table of the series and its plots.
#include <string>

namespace processing {
class data_export;
}

namespace lab {

// Shows the introduction until a key and runs the work until the student leaves the material
// menu. handoff_path is the report's file; the export, when given, receives the session's data.
void run_impact_work(const std::string& handoff_path, processing::data_export* exporter = nullptr);

} // namespace lab
