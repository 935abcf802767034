#include "workbench/approximation.h"

#include "workbench/workbench.h"

namespace processing {

// Not built yet: leaves the law menu at once, as Esc does.
void approximate_graph(workbench&, std::int16_t, law_coefficients&, std::int16_t&, fit_kind) {}

void clear_law_legend(workbench& bench) {
    bench.processing.legend = law_legend{};
}

} // namespace processing
