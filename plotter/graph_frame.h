#pragma once
// The frame of every graph: scaled axes with ticks, numbers and captions, laid out into the shared
// plot variables (lab::records().plot) and then drawn. Callers plot their data themselves.
#include <cstdint>

#include "experiment/records.h"

namespace processing {

inline constexpr std::int16_t FRAME_DRAW = 0;
inline constexpr std::int16_t FRAME_LAYOUT = 1;

// The box corners are inclusive. FRAME_LAYOUT rewrites the world minima and lays the frame out;
// FRAME_DRAW then draws it with the same arguments (once per page when both pages show it).
// keep_axis keeps the preset plot_x0 and axis_x, lining this graph up with the one before.
void draw_graph_frame(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                      const lab::graph_caption_record& captions, std::int16_t int_digits,
                      std::int16_t decimals, std::int16_t axis_colour, std::int16_t caption_colour,
                      std::int16_t label_bg_colour, std::int16_t mode, std::int16_t keep_axis);

// A tick number in small digits, its field starting at x; a negative value gets a dash in the
// cell left of the field.
void draw_axis_number(std::int16_t x, std::int16_t y, float value, std::int16_t int_digits,
                      std::int16_t decimals, std::int16_t colour);

// A line in the colour; the current colour is kept.
void draw_line_in_colour(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                         std::int16_t colour);

// Clears and frames the second panel and lays out and draws a graph frame in it over the measured
// graph's time range (or its path range, by_path with the friction work), the vertical range
// y_min..y_max; the layout is kept as the lower plot area.
void draw_graph_panel(std::int16_t keep_axis, std::int16_t axis_column,
                      const lab::graph_caption_record& captions, float y_max, float y_min,
                      std::int16_t by_path);

} // namespace processing
