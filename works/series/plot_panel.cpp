/*
 * Draws one plot panel in two separate steps, a title box above it and a filled rectangle with a
 * graph's frame inside. Both take their horizontal extent from the same plot_panel, while the
 * vertical edges are constants, so panels side by side line up. Nothing is kept here between
 * calls: the frame's state belongs to the caller.
 */
#include "works/series/plot_panel.h"

#include "kit/lab_palette.h"
#include "kit/message_box.h"
#include "kit/window_record.h"
#include "platform/raster/screen.h"

namespace lab {

namespace {

// Five pixels above PLOT_PANEL_TOP (65); the two have to move together or the title box meets the
// panel.
constexpr std::int16_t TITLE_BOTTOM = 60;
constexpr int PANEL_FILL = 15;

} // namespace

void draw_panel_title(std::span<const kit::marked_text> rows, plot_panel p) {
    kit::window_record w{.y1 = -1,
                         .y2 = TITLE_BOTTOM,
                         .centre_x = 1,
                         .area_left = p.left,
                         .area_right = p.right,
                         .margin = 6,
                         .gap = 4};
    kit::message_box(rows, static_cast<std::int16_t>(rows.size()), kit::box_mode::draw,
                     kit::palette::title, w);
}

plotter::plot_variables draw_panel_frame(plotter::graph_frame_state& frame,
                                         const plotter::plot_variables& range, plot_panel p,
                                         const plotter::graph_caption_record& captions) {
    plat::set_colour(PANEL_FILL);
    plat::bar(p.left, PLOT_PANEL_TOP, p.right, PLOT_PANEL_BOTTOM);
    // The layout pass returns the variables that the drawing pass takes in, so the order of the
    // two modes matters. The copy leaves the caller's range as it was.
    plotter::plot_variables plot = range;
    for (plotter::frame_mode mode : {plotter::FRAME_LAYOUT, plotter::FRAME_DRAW})
        plot = plotter::draw_graph_frame(frame, plot, p.left, PLOT_PANEL_TOP, p.right,
                                         PLOT_PANEL_BOTTOM, captions, 1, 1, 0, 9, 15, mode, 0);
    return plot;
}

} // namespace lab
