#include "workbench/point_rejection.h"

#include "workbench/workbench.h"

namespace processing {

// Not built yet: returns at once, as Esc does.
std::int16_t reject_points(workbench&, graph_kind) {
    return 0;
}

void rescale_lower_graph(workbench&, graph_kind, std::int16_t) {}

} // namespace processing
