#include "workbench/report.h"

namespace lab {

// Not built yet: writes nothing.
void write_report(std::int16_t) {}

} // namespace lab
