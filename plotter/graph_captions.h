#pragma once
// The captions of a graph's axes, and the fixed captions of the workbench's graphs.
#include <array>

#include "kit/marked_text.h"

namespace plotter {

// Horizontal symbol, horizontal unit (with its leading comma), vertical symbol, vertical unit.
using graph_caption_record = std::array<kit::marked_text, 4>;

// The measured graph by measured_caption_index: time/height, time/distance.
const std::array<graph_caption_record, 2>& measured_captions();
const graph_caption_record& velocity_caption();
// The energy graph: over time, over path.
const std::array<graph_caption_record, 2>& energy_captions();

} // namespace plotter
