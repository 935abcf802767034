#pragma once
// Which lower graph a processing step works on.
#include <cstdint>

namespace processing {

enum class graph_kind : std::int16_t { velocity = 0, energy = 1 };

} // namespace processing
