#pragma once
// The frame of every graph: scaled axes with ticks, numbers and captions. A layout call returns
// the plot variables that the caller then maps its data with; a draw call draws the frame of that
// layout. Callers plot their data themselves.
#include <cstdint>

#include "plotter/graph_captions.h"
#include "plotter/graph_layout.h"
#include "plotter/plot_variables.h"

namespace plotter {

enum class frame_mode : std::int16_t { draw = 0, layout = 1 };
inline constexpr frame_mode FRAME_DRAW = frame_mode::draw;
inline constexpr frame_mode FRAME_LAYOUT = frame_mode::layout;

// The box corners are inclusive. FRAME_LAYOUT takes the world range from plot (and, with
// keep_axis, its plot_x0 and axis_x, lining this graph up with the one before) and returns the
// layout: the world minima rounded, the data area and the axes; it draws nothing. FRAME_DRAW draws
// the frame of the layout it is given, with the arguments of its layout call (once per page when
// both pages show it), and returns that layout unchanged. frame carries the plotter's own state
// from a layout to its drawing, and the vertical label width from one layout to the next.
plot_variables draw_graph_frame(graph_frame_state& frame, const plot_variables& plot,
                                std::int16_t left, std::int16_t top, std::int16_t right,
                                std::int16_t bottom, const graph_caption_record& captions,
                                std::int16_t int_digits, std::int16_t decimals,
                                std::int16_t axis_colour, std::int16_t caption_colour,
                                std::int16_t label_bg_colour, frame_mode mode,
                                std::int16_t keep_axis);

} // namespace plotter
