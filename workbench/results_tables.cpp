#include "workbench/results_tables.h"

namespace processing {

// Not built yet: returns at once.
void show_results(results_tables&, std::int16_t) {}

} // namespace processing
