/*
 * Shows a series of experiments in two ways: as a table of the latest entries and as two plots
 * beside each other. Both start from the series' own functions, table_row for the cells and
 * distance_points and mu_points for the plots, and turn their values into boxes or screen points.
 * The table takes its column edges from one layout of a model row, then sets each row's height
 * separately. The plots choose their ranges from the data together with the theory, so the theory
 * lines added later have room.
 */
#include "works/horizontal_plane/horizontal_plane_screens.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "kit/kit.h"
#include "kit/world_to_screen.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "plotter/graph_captions.h"
#include "plotter/graph_frame.h"
#include "plotter/line_in_colour.h"
#include "works/error_bars.h"
#include "works/series/plot_legend.h"
#include "works/series/plot_panel.h"
#include "works/series/plots_page.h"
#include "works/series/value_span.h"
#include "works/theory_curves.h"

namespace lab::horizontal_plane {

namespace {

// Older entries drop out of the table but stay in the series, so the plots still include them.
constexpr std::size_t SHOWN_ROWS = 8;

// As the inclined plane's table: blue boxes with light grey text, the symbols in white; empty
// cells blue, each row framed white.
constexpr kit::box_colours CELL_COLOURS{
    .fill = 1, .text = 7, .mark = 15, .border = 1, .restore = 7};
constexpr std::int16_t EMPTY_CELL = 1;
constexpr std::int16_t ROW_FRAME = 15;
// A pixel narrower each side than the inclined plane's cells: five columns fit the screen.
constexpr std::int16_t CELL_MARGIN = 5;

kit::marked_text row_of(const table_cell& c) {
    return kit::make_row(c.text, c.specials);
}

constexpr plot_panel DISTANCE_PANEL = LEFT_PLOT_PANEL;
constexpr plot_panel MU_PANEL = RIGHT_PLOT_PANEL;

constexpr std::array<kit::marked_text, 2> DISTANCE_TITLE = {
    kit::make_row("Путь до остановки"_cp), kit::make_row("в зависимости от квадрата скорости"_cp)};
constexpr std::array<kit::marked_text, 2> MU_TITLE = {
    kit::make_row("Коэффициент трения"_cp),
    kit::make_row("в зависимости от начальной скорости"_cp)};

constexpr plotter::graph_caption_record DISTANCE_CAPTIONS = {
    kit::make_row("V$%"_cp, "02"), kit::make_row(",м%/с%"_cp, "22"), kit::make_row("s"_cp),
    kit::make_row(",м"_cp)};
constexpr plotter::graph_caption_record MU_CAPTIONS = {
    kit::make_row("V$"_cp, "0"), kit::make_row(",м/с"_cp), kit::make_row("##"_cp, "mu"),
    kit::make_row("")};

plotter::plot_variables draw_frame(plotter::graph_frame_state& frame, float x_max, float y_max,
                                   plot_panel p, const plotter::graph_caption_record& captions) {
    return draw_panel_frame(frame, world_range(0, x_max, {0, y_max, true}), p, captions);
}

// 0 .. 1.1 times the largest value, and 1 where there is none.
float range_over(float largest) {
    // The extra tenth keeps the highest point off the frame's edge: 2.5 gives a range of 2.75. The
    // fallback of 1 keeps an axis without data from having zero length.
    return largest > 0 ? 1.1f * largest : 1.0f;
}

void theory_line(const plotter::plot_variables& plot, float x1, float y1, float x2, float y2) {
    std::int16_t ax = 0, ay = 0, bx = 0, by = 0;
    // World coordinates go in as floats and the pixel position comes back through the two
    // reference parameters, using the ranges and edges of the plot that is passed in.
    auto map = [&plot](float x, float y, std::int16_t& px, std::int16_t& py) {
        kit::world_to_screen(x, y, plot.world_x_max, plot.world_x_min, plot.world_y_max,
                             plot.world_y_min, plot.plot_x0, plot.plot_x1, plot.plot_y0,
                             plot.plot_y1, px, py);
    };
    map(x1, y1, ax, ay);
    map(x2, y2, bx, by);
    plotter::draw_line_in_colour(ax, ay, bx, by, THEORY_COLOUR);
}

} // namespace

std::array<kit::window_record, TABLE_COLUMNS> table_columns() {
    // The columns are laid out once, from a row of zeros with every result typed.
    const plane_entry zeros{
        .mu_displacement = {0, 0, true}, .mu_velocity = {0, 0, true}, .force = {0, 0, true}};
    // Zeros can stand in for real values because the formats have steady widths: 0.00e+00 takes as
    // many characters as 3.00e-01. Untyped results would give empty texts and columns too narrow
    // for later numbers.
    const auto widest = table_row(zeros);
    std::array<kit::window_record, TABLE_COLUMNS> columns{};
    std::int16_t left = 5;
    for (std::size_t c = 0; c < TABLE_COLUMNS; ++c) {
        columns[c] = kit::window_record::at(left, 0, CELL_MARGIN, 2);
        const kit::marked_text row = row_of(widest[c]);
        // Layout mode sizes the box without drawing it, and the x2 it leaves becomes the next
        // column's left edge, so neighbours share a border.
        kit::message_box({&row, 1}, 1, kit::box_mode::layout, CELL_COLOURS, columns[c]);
        columns[c].centre_x = -2;
        left = columns[c].x2;
    }
    return columns;
}

void show_table(const plane_series& series, std::int16_t top) {
    static constexpr kit::marked_text title =
        kit::make_row("            Вы провели следующие эксперименты             "_cp);
    kit::window_record title_box = kit::window_record::centred_across(0, 640, top, 6, 4);
    kit::message_box({&title, 1}, 1, kit::box_mode::draw, CELL_COLOURS, title_box);

    // A fresh copy for this call, so writing the rows' tops into it below does not affect other
    // tables.
    std::array<kit::window_record, TABLE_COLUMNS> columns = table_columns();
    const std::int16_t row_right = columns[TABLE_COLUMNS - 1].x2;

    // Rows begin at the title box's bottom edge, which is read after the box has been drawn.
    std::int16_t row_top = title_box.y2;
    for (const plane_entry& e : series.last(SHOWN_ROWS)) {
        const auto cells = table_row(e);
        // The cells differ in height by their indices: the row is as high as its highest, its
        // band blue under the lower ones.
        std::int16_t row_bottom = row_top;
        // First pass: each filled cell is laid out in a copy of its column to find its bottom
        // edge. Nothing may be drawn yet, since the blue band needs the final height and would
        // cover cells already painted.
        for (std::size_t c = 0; c < TABLE_COLUMNS; ++c) {
            if (!cells[c].filled) continue;
            kit::window_record box = columns[c];
            box.y1 = row_top;
            const kit::marked_text row = row_of(cells[c]);
            kit::message_box({&row, 1}, 1, kit::box_mode::layout, CELL_COLOURS, box);
            row_bottom = std::max(row_bottom, box.y2);
        }
        plat::set_colour(EMPTY_CELL);
        plat::bar(columns[0].x1, row_top, row_right, row_bottom);
        for (std::size_t c = 0; c < TABLE_COLUMNS; ++c) {
            // A result that was not typed has no box; the band stays visible in its place.
            if (!cells[c].filled) continue;
            columns[c].y1 = row_top;
            const kit::marked_text row = row_of(cells[c]);
            kit::message_box({&row, 1}, 1, kit::box_mode::draw, CELL_COLOURS, columns[c]);
        }
        // The frame comes last so that the cells do not paint over it.
        plat::set_colour(ROW_FRAME);
        plat::rectangle(columns[0].x1, row_top, row_right, row_bottom);
        // The next row starts one pixel below this frame, so the two frames do not overlap.
        row_top = static_cast<std::int16_t>(row_bottom + 1);
    }
}

void plot_dependencies(const plane_series& series, float surface_mu,
                       const kit::window_record& bottom_bar, kit::window_record& prompt_window,
                       plotter::graph_frame_state& frame) {
    // Set up before anything is drawn, as the panels below belong to this page.
    const plots_page page(bottom_bar);

    const std::vector<plot_point> distances = distance_points(series);
    float x_max = 0, s_max = 0;
    for (const plot_point& p : distances) {
        x_max = std::max(x_max, p.x);
        s_max = std::max(s_max, p.y);
    }
    const float slope = distance_slope(surface_mu);
    // Leaves room for the theory line even when the measured distances fall below it. With mu
    // 0.20, g about 9.8 and x_max 4, the line reaches 1.02 there; both ranges then grow by the
    // same tenth, so it still fits at the right edge.
    s_max = std::max(s_max, slope * x_max);
    draw_panel_title(DISTANCE_TITLE, DISTANCE_PANEL);
    const plotter::plot_variables distance_plot =
        draw_frame(frame, range_over(x_max), range_over(s_max), DISTANCE_PANEL, DISTANCE_CAPTIONS);
    // Each distance is a single measurement without a spread, hence the error of 0.
    for (const plot_point& p : distances)
        draw_error_bar(distance_plot, p.x, p.y, 0, DISPLACEMENT_COLOUR);

    const std::vector<plot_point> by_displacement = mu_points(series, mu_source::displacement);
    const std::vector<plot_point> by_velocity = mu_points(series, mu_source::velocity);
    // Starting from the surfaces' mu keeps its horizontal line in range even if the fitted values
    // are lower or none was typed.
    float v_max = 0, mu_max = surface_mu;
    // Taken from the whole series, not from the mu points, so experiments without a typed mu still
    // count towards the speed axis.
    for (const plane_entry& e : series.entries())
        v_max = std::max(v_max, e.v0);
    for (const auto* points : {&by_displacement, &by_velocity})
        for (const plot_point& p : *points)
            mu_max = std::max(mu_max, p.y + p.error);
    draw_panel_title(MU_TITLE, MU_PANEL);
    const plotter::plot_variables mu_plot =
        draw_frame(frame, range_over(v_max), range_over(mu_max), MU_PANEL, MU_CAPTIONS);
    for (const plot_point& p : by_displacement)
        draw_error_bar(mu_plot, p.x, p.y, p.error, DISPLACEMENT_COLOUR);
    for (const plot_point& p : by_velocity)
        draw_error_bar(mu_plot, p.x, p.y, p.error, VELOCITY_COLOUR);
    draw_plot_legend(PROCESSING_LEGEND, MU_PANEL.left, MU_PANEL.right);

    // The lines are drawn from the callback, after both panels are complete, which is why each
    // panel's plot_variables is kept. The captures are by reference and stay valid while show
    // runs.
    page.show(prompt_window, [&] {
        theory_line(distance_plot, 0, 0, distance_plot.world_x_max,
                    slope * distance_plot.world_x_max);
        theory_line(mu_plot, 0, surface_mu, mu_plot.world_x_max, surface_mu);
    });
}

} // namespace lab::horizontal_plane
