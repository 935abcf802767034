#pragma once
// The pendulum's laboratory work: the amplitude chosen, a series of experiments over the length
// of the thread, each processed in its workbench, the table of the series and its plots.
#include <string>

namespace processing {
class data_export;
}

namespace swing {

// Shows the introduction until a key and runs the work until the student leaves it from the
// bottom menu. handoff_path is the report's file; the export, when given, receives the session's
// data.
void run_swing(const std::string& handoff_path, processing::data_export* exporter = nullptr);

} // namespace swing
