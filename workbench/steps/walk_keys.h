#pragma once
// The keys of the cursor walks over points, the interval selection's over the measured points and
// the point rejection's over the lower graph: read from the input script and named by what they
// do there.
#include "workbench/steps/steps_level.h"

#include <cstdint>

namespace processing {

enum class walk_key : std::int16_t {
    left,
    right,
    up,
    down,
    choose, // Enter
    zoom,   // F2
    unzoom, // F3
    leave,  // Esc
    other,  // any other key: the walk beeps
};

walk_key read_walk_key();

} // namespace processing
