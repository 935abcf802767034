#include "workbench/report.h"

namespace processing {

// Not built yet: writes nothing.
void write_report(work_records&, const results_tables&, std::int16_t) {}

} // namespace processing
