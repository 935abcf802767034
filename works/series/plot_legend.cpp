/*
 * Draws a one-row legend under a plot panel, with a coloured marker for each of its two phrases.
 * The row is laid out first to learn its width, shifted if it would leave the screen, then drawn,
 * and the markers are placed from the final box.
 */
#include "works/series/plot_legend.h"

#include "kit/message_box.h"
#include "kit/metrics.h"
#include "kit/window_record.h"
#include "works/series/plot_panel.h"

namespace lab {

namespace {

constexpr kit::box_colours LEGEND_COLOURS{
    .fill = 15, .text = 0, .mark = 0, .border = 9, .restore = 7};

} // namespace

void draw_plot_legend(const plot_legend& legend, std::int16_t left, std::int16_t right) {
    const auto top = static_cast<std::int16_t>(PLOT_PANEL_BOTTOM + 5);
    kit::window_record w = kit::window_record::centred_across(left, right, top, 6, 4);
    kit::message_box({&legend.row, 1}, 1, kit::box_mode::layout, LEGEND_COLOURS, w);
    // A row wider than its panel can pass a screen edge; it is then set against that edge, with x1
    // = -1 leaving the left side to follow from x2.
    if (w.x1 < 0)
        w = kit::window_record::at(0, top, 6, 4);
    else if (w.x2 > kit::screen_max_x)
        w = {.x1 = -1,
             .y1 = top,
             .x2 = static_cast<std::int16_t>(kit::screen_max_x - 1),
             .margin = 6,
             .gap = 4};
    kit::message_box({&legend.row, 1}, 1, kit::box_mode::draw, LEGEND_COLOURS, w);
    const auto y = static_cast<std::int16_t>(w.y1 + (w.y2 - w.y1) / 2 + 1);
    // Markers come after the box, whose fill would cover them.
    draw_point_marker(static_cast<std::int16_t>(w.x1 + w.margin + 2), y, legend.colours[0]);
    // The first phrase's box ends where the blanks before the second phrase begin.
    kit::window_record measure = w;
    measure.centre_x = 0;
    kit::message_box({&legend.first_phrase, 1}, 1, kit::box_mode::layout, LEGEND_COLOURS, measure);
    draw_point_marker(
        static_cast<std::int16_t>(measure.x2 + measure.margin + legend.second_marker_shift), y,
        legend.colours[1]);
}

} // namespace lab
