#include "workbench/interval_selection.h"

#include "workbench/workbench.h"

namespace processing {

// Not built yet: returns at once, as Esc does.
std::int16_t select_intervals(workbench&, std::int16_t&, graph_kind) {
    return 0;
}

} // namespace processing
