/*
 * Turns the values of the lower graph's points into screen rows for the current limits and draws
 * their marks. redraw_lower_points stores the rows in the column table, where the cursor and the
 * pointer targets later find them. For an active point point_py_active repeats the row, and for a
 * rejected one it holds -1, so a redraw has to refresh the first and leave the second alone.
 */
#include "workbench/steps/lower_graph_points.h"

#include <algorithm>

#include "kit/world_to_screen.h"
#include "platform/raster/screen.h"
#include "workbench/steps/interval_marks.h"

namespace processing {

namespace {

// The cross image is 12 x 12 with its middle 5 px in from its top-left corner.
constexpr int CROSS_OFFSET = 5;

} // namespace

// Both comparisons are strict: for a plot area of rows 200..340, rows 204 to 339 pass.
bool point_drawn(const plotter::graph_state& g, std::int16_t py) {
    return g.lower_plot_y0 + 3 < py && py < g.lower_plot_y1;
}

void put_rejection_cross(const plotter::graph_state& graph, const screen_layout& screen,
                         std::int16_t px, std::int16_t py) {
    if (!point_drawn(graph, py) || screen.cursor_image.empty()) return;
    plat::put_image(px - CROSS_OFFSET, py - CROSS_OFFSET, screen.cursor_image,
                    plat::put_op::exclusive_or);
}

void redraw_lower_points(const plotter::graph_state& g, const derived_ranges& r,
                         interval_column_table& t, const screen_layout& screen, graph_kind kind,
                         bool parts_marked) {
    const bool velocity = kind == graph_kind::velocity;
    // Only the energy graph has parts to show; on the velocity graph parts_marked has no effect.
    const bool parts = !velocity && parts_marked;
    const float y_max = velocity ? r.velocity_max : r.energy_max;
    const float y_min = velocity ? r.velocity_min : r.energy_min;
    // The stored counts are clamped to the array sizes before they bound a loop.
    const int columns = std::clamp<int>(t.interval_column_count, 0, INTERVAL_CAPACITY);
    for (std::size_t c = 0; c < static_cast<std::size_t>(columns); ++c) {
        interval_column& column = t.interval_columns[c];
        const std::int16_t px = t.interval_column_px[c];
        if (parts) {
            kit::world_to_screen_y(t.column_kinetic[c], y_max, y_min, g.lower_plot_y0,
                                   g.lower_plot_y1, t.column_kinetic_py[c]);
            kit::world_to_screen_y(t.column_potential[c], y_max, y_min, g.lower_plot_y0,
                                   g.lower_plot_y1, t.column_potential_py[c]);
        }
        const int count = std::clamp<int>(column.count, 0, COLUMN_CAPACITY);
        for (std::size_t j = 0; j < static_cast<std::size_t>(count); ++j) {
            std::int16_t& py = column.point_py[j];
            kit::world_to_screen_y(column.value[j], y_max, y_min, g.lower_plot_y0, g.lower_plot_y1,
                                   py);
            // The -1 is the only record of a rejection, so writing the new row over it would bring
            // the point back.
            const bool rejected = column.point_py_active[j] == -1;
            if (!rejected) column.point_py_active[j] = py;
            // The row is already stored at this point, so a point out of view still has a current
            // one.
            if (!point_drawn(g, py)) continue;
            if (parts) {
                // Since this follows the view test, a column with no point in view gets no marks
                // for its parts either.
                draw_interval_mark(screen, px, t.column_kinetic_py[c], KINETIC_MARK_COLOUR);
                draw_interval_mark(screen, px, t.column_potential_py[c], POTENTIAL_MARK_COLOUR);
            }
            draw_interval_mark(screen, px, py, VALUE_MARK_COLOUR);
            if (rejected) put_rejection_cross(g, screen, px, py);
        }
    }
}

} // namespace processing
