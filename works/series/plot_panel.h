#pragma once
// A panel of a work's plots page: a white area with a graph's frame in it and its title above it.
#include <cstdint>
#include <span>

#include "kit/marked_text.h"
#include "plotter/graph_captions.h"
#include "plotter/graph_frame.h"

namespace lab {

struct plot_panel {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

inline constexpr std::int16_t PLOT_PANEL_TOP = 65;
inline constexpr std::int16_t PLOT_PANEL_BOTTOM = 250;
// The two panels side by side of a page with two graphs.
inline constexpr plot_panel LEFT_PLOT_PANEL{40, 300};
inline constexpr plot_panel RIGHT_PLOT_PANEL{340, 620};

// The title's rows in a box centred over the panel, its bottom edge just above the panel.
void draw_panel_title(std::span<const kit::marked_text> rows, plot_panel p);

// The white panel with the frame of the range laid out in it; the layout the frame was drawn
// with, where the points and the theory go.
plotter::plot_variables draw_panel_frame(plotter::graph_frame_state& frame,
                                         const plotter::plot_variables& range, plot_panel p,
                                         const plotter::graph_caption_record& captions);

} // namespace lab
