#include "works/experiment_table.h"

namespace lab {

// Not built yet: draws nothing.
void show_experiment_table(const experiment_series&, std::int16_t) {}

} // namespace lab
