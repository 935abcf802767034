#include "workbench/value_entry.h"

namespace processing {

// Not built yet: stores nothing, as Esc does.
void enter_value(results_tables&, work_records&, std::int16_t, std::int16_t, results_table,
                 std::int16_t) {}

} // namespace processing
