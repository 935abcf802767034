/*
 * Plots the measured stiffness against the arrangement's own, with the theory line held back for
 * page.show to draw. plot_stiffness sets up the page, sizes both axes by plot_span and draws the
 * frame, then the points and the legend. The plot_variables returned with the frame carry the
 * mapping to pixels that the error bars and draw_theory use, so the frame has to come before them.
 */
#include "works/hooke/hooke_plot.h"

#include <algorithm>
#include <array>

#include "kit/message_box.h"
#include "kit/world_to_screen.h"
#include "platform/raster/cp866.h"
#include "plotter/graph_frame.h"
#include "plotter/line_in_colour.h"
#include "works/error_bars.h"
#include "works/series/plot_panel.h"
#include "works/series/plots_page.h"

namespace lab::hooke {

namespace {

constexpr plot_panel PANEL{150, 490};
// The points of the three processings: light red, light green, light blue; the theory dark blue,
// apart from them all.
constexpr std::array<std::int16_t, 3> SOURCE_COLOURS = {12, 10, 9};
constexpr std::int16_t LINE_COLOUR = 1;

constexpr std::array<kit::marked_text, 2> TITLE = {
    kit::make_row("Измеренная жесткость"_cp),
    kit::make_row("в зависимости от жесткости системы"_cp)};
constexpr plotter::graph_caption_record CAPTIONS = {kit::make_row("k$$$"_cp, "эфф"_cp),
                                                    kit::make_row(",Н/м"_cp), kit::make_row("k"_cp),
                                                    kit::make_row(",Н/м"_cp)};
constexpr kit::box_colours LEGEND_COLOURS{
    .fill = 15, .text = 0, .mark = 0, .border = 9, .restore = 7};
// The three leading spaces of each phrase leave room for its marker.
constexpr std::array<std::string_view, 3> LEGEND_PHRASES = {"   удлинение"_cp, "   интервалы"_cp,
                                                            "   энергия"_cp};

// In the order of SOURCE_COLOURS and LEGEND_PHRASES, which are matched to it by index; reordering
// one alone would label points with the wrong processing.
constexpr std::array<k_source, 3> SOURCES = {k_source::extension, k_source::intervals,
                                             k_source::energy};

// The legend under the panel, each phrase after its marker.
void draw_legend() {
    std::string text;
    for (std::string_view phrase : LEGEND_PHRASES)
        text += std::string(phrase) + " ";
    const kit::marked_text legend = kit::make_row(text);
    kit::window_record w = kit::window_record::centred_across(
        PANEL.left, PANEL.right, static_cast<std::int16_t>(PLOT_PANEL_BOTTOM + 5), 6, 4);
    kit::message_box({&legend, 1}, 1, kit::box_mode::draw, LEGEND_COLOURS, w);
    // The box is drawn first, since the markers are placed from the edges w holds after that call.
    const auto y = static_cast<std::int16_t>(w.y1 + (w.y2 - w.y1) / 2 + 1);
    std::string before;
    for (std::size_t i = 0; i < LEGEND_PHRASES.size(); ++i) {
        // The phrases already passed are laid out in a copy of the window, so w keeps its place;
        // the copy's right edge less its margin gives the next marker's column. The first phrase
        // has nothing before it and starts from the box's left edge.
        kit::window_record measure = w;
        measure.centre_x = 0;
        const kit::marked_text head = kit::make_row(before.empty() ? std::string(" ") : before);
        kit::message_box({&head, 1}, 1, kit::box_mode::layout, LEGEND_COLOURS, measure);
        const auto x = static_cast<std::int16_t>(before.empty() ? w.x1 + w.margin + 2
                                                                : measure.x2 - measure.margin + 2);
        draw_point_marker(x, y, SOURCE_COLOURS[i]);
        before += std::string(LEGEND_PHRASES[i]) + " ";
    }
}

// The line k = k_eff across the plot, from the origin to the nearer of the two ranges' ends.
void draw_theory(const plotter::plot_variables& plot) {
    // Past the smaller maximum the line would leave the plot.
    const float end = std::min(plot.world_x_max, plot.world_y_max);
    std::array<std::int16_t, 4> px{};
    kit::world_to_screen(0, 0, plot.world_x_max, plot.world_x_min, plot.world_y_max,
                         plot.world_y_min, plot.plot_x0, plot.plot_x1, plot.plot_y0, plot.plot_y1,
                         px[0], px[1]);
    kit::world_to_screen(end, end, plot.world_x_max, plot.world_x_min, plot.world_y_max,
                         plot.world_y_min, plot.plot_x0, plot.plot_x1, plot.plot_y0, plot.plot_y1,
                         px[2], px[3]);
    plotter::draw_line_in_colour(px[0], px[1], px[2], px[3], LINE_COLOUR);
}

} // namespace

// Typed results count with their error added, so mean + rms stays within the range: k_eff = 20
// with a mean of 21 and an rms of 1 gives 1.1 * 22 = 24.2. With nothing above zero the range is 1,
// so that it never has zero width.
float plot_span(const spring_series& series) {
    float largest = 0;
    for (const spring_entry& e : series.entries()) {
        largest = std::max(largest, e.k_eff);
        for (const series_result* r : {&e.k_extension, &e.k_intervals, &e.k_energy})
            if (r->typed) largest = std::max(largest, r->mean + r->rms);
    }
    return largest > 0 ? 1.1f * largest : 1.0f;
}

void plot_stiffness(const spring_series& series, const kit::window_record& bottom_bar,
                    kit::window_record& prompt_window, plotter::graph_frame_state& frame) {
    const plots_page page(bottom_bar);

    draw_panel_title(TITLE, PANEL);
    plotter::plot_variables range;
    // One span for both axes lets the line k = k_eff run to the far corner of the plot.
    range.world_x_max = range.world_y_max = plot_span(series);
    const plotter::plot_variables plot = draw_panel_frame(frame, range, PANEL, CAPTIONS);
    for (std::size_t s = 0; s < SOURCES.size(); ++s)
        for (const plot_point& p : k_points(series, SOURCES[s]))
            draw_error_bar(plot, p.x, p.y, p.error, SOURCE_COLOURS[s]);
    draw_legend();

    // The line needs the same mapping as the points, so the callback borrows plot, which lives
    // until show has returned.
    page.show(prompt_window, [&] { draw_theory(plot); });
}

} // namespace lab::hooke
