/*
 * Carries one fit from the law menu to the screen. approximate_graph first settles where the curve
 * is drawn and which laws are offered, then loops: the chosen row gives a law, gather_points turns
 * the run or the interval columns into x and y arrays, and the law's own fit function returns the
 * coefficients. A fit that cannot be made shows a message and opens the menu again. A successful
 * one goes to the fit windows, the legend, the curve, the caller's coefficients and then the
 * export, and ends the loop.
 */
#include "workbench/steps/approximation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "plotter/line_in_colour.h"
#include "plotter/plot_variables.h"
#include "workbench/steps/data_export.h"
#include "workbench/steps/fit_windows.h"
#include "workbench/steps/law_curve.h"
#include "workbench/steps/law_legend.h"
#include "workbench/steps/law_texts.h"

namespace processing {

namespace {

constexpr kit::list_menu_colours LAW_MENU_COLOURS = kit::palette::list_menu;

constexpr kit::box_colours ERROR_COLOURS = kit::palette::message;

constexpr std::array<kit::marked_text, 4> too_few_points = {
    kit::make_row("Недостаточное количество точек"_cp),
    kit::make_row("для выбранной апроксимации"_cp), kit::make_row(""),
    kit::make_row("Нажмите любую клавишу..."_cp)};

// All points in fewer columns than the law has coefficients (or a pivot of 0).
constexpr std::array<kit::marked_text, 4> undetermined_law = {
    kit::make_row("Точки не определяют коэффициенты"_cp), kit::make_row("выбранного закона"_cp),
    kit::make_row(""), kit::make_row("Нажмите любую клавишу..."_cp)};

// The box is centred on a screen of 640 by 350. Both callers go back to the law menu once it
// returns.
void show_error(std::span<const kit::marked_text> rows) {
    kit::window_record w = kit::window_record::centred(0, 640, 0, 350, 10, 6);
    kit::message_box(rows, static_cast<std::int16_t>(rows.size()), kit::box_mode::wait,
                     ERROR_COLOURS, w);
}

// Where the curve of the kind is drawn. The measured graph keeps its own time range: after the
// energy-over-path graph the last layout's horizontal range is a path, not a time.
plotter::plot_variables plotting_context(const approximation_records& r, fit_kind kind) {
    const plotter::graph_state& g = r.graph;
    if (kind == fit_kind::displacement) return g.measured_plot;
    // The other kinds start from a copy of the last layout and replace only the lower panel's
    // rectangle and the vertical range, so the horizontal range stays the one the lower graph was
    // drawn with.
    plotter::plot_variables p = g.plot;
    p.plot_x0 = g.lower_plot_x0;
    p.plot_x1 = g.lower_plot_x1;
    p.plot_y0 = g.lower_plot_y0;
    p.plot_y1 = g.lower_plot_y1;
    const bool velocity = kind == fit_kind::velocity;
    p.world_y_min = velocity ? r.ranges.velocity_min : r.ranges.energy_min;
    p.world_y_max = velocity ? r.ranges.velocity_max : r.ranges.energy_max;
    return p;
}

// The laws the kind's menu offers: the work's own where it gives them, else the polynomial ones.
struct law_table {
    // Only the first count entries are laws; the rest stay value-initialised and must not be
    // offered.
    std::array<law_record, MAX_LAWS> laws{};
    int count = 0;
};

law_table laws_of(const work_description& description, fit_kind kind) {
    law_table table;
    // The value of fit_kind is the index here, so the order of its enumerators must match the
    // order of the work's law lists.
    const std::span<const law_record> own = description.laws[static_cast<std::size_t>(kind)];
    if (!own.empty()) {
        // A longer list is cut to its first MAX_LAWS laws, the size of the array.
        table.count = static_cast<int>(std::min<std::size_t>(own.size(), MAX_LAWS));
        std::copy_n(own.begin(), table.count, table.laws.begin());
        return table;
    }
    const law_family family = family_of(kind, description.energy_over_path);
    // The row in the table is the degree of the polynomial. law_count(kind) has to stay within
    // MAX_LAWS, since the loop fills that many entries.
    table.count = law_count(kind);
    for (int d = 0; d < table.count; ++d)
        table.laws[static_cast<std::size_t>(d)] = polynomial_law(kind, family, d);
    return table;
}

// The row chosen in the law menu, or -1 when the student leaves it.
int choose_law(const plotter::graph_state& g, fit_kind kind, const law_table& laws) {
    const auto n = static_cast<std::int16_t>(laws.count);
    std::array<kit::marked_text, MAX_LAWS> items{};
    for (int d = 0; d < n; ++d)
        items[static_cast<std::size_t>(d)] = laws.laws[static_cast<std::size_t>(d)].formula;
    // In the margin right of the graphs, centred over the height of the two panels.
    kit::window_record w =
        kit::window_record::centred(g.experiment_panel.true_right(), kit::screen_max_x,
                                    g.experiment_panel.top, g.second_panel.bottom, 6, 4);
    const auto& title = law_menu_title(kind);
    std::int16_t selection = 0;
    kit::list_menu(n, title, static_cast<std::int16_t>(title.size()), items, w, LAW_MENU_COLOURS,
                   selection, kit::list_style::plain_saved);
    // A selection of n or more means that no row was taken; it becomes -1, which the caller tests
    // as a negative row.
    return selection < n ? selection : -1;
}

// Room for every value of a full set of interval columns. The measured run goes into the same
// arrays, so POINT_CAPACITY must not exceed this product.
constexpr std::size_t MAX_FIT_POINTS = INTERVAL_CAPACITY * COLUMN_CAPACITY;

struct fit_points {
    std::array<float, MAX_FIT_POINTS> x{};
    std::array<float, MAX_FIT_POINTS> y{};
    std::size_t n = 0;

    // Does not check n against the capacity; gather_points keeps within it by clamping its counts.
    void add(float xi, float yi) {
        x[n] = xi;
        y[n] = yi;
        ++n;
    }
};

// The measured points, or the values of the interval columns that were not rejected.
fit_points gather_points(const approximation_records& r, fit_kind kind) {
    fit_points p;
    if (kind == fit_kind::displacement) {
        const lab::experiment& e = r.experiment;
        const int count = std::clamp<int>(e.point_count, 0, lab::POINT_CAPACITY);
        int first = 0, last = count;
        int body = 0;
        // Without a chosen fit all points of body 0 are used. With one, its window is cut to the
        // run: for 20 points, a first point of 15 and a count of 10 give first = 15 and last = 20,
        // so five points go in.
        if (const fit_choice* c = r.processing.chosen_fit) {
            first = std::clamp<int>(c->first_point, 0, count);
            last = std::clamp<int>(c->first_point + c->point_count, first, count);
            // The clamp needs body_count >= 1, or its upper bound would lie below its lower one.
            body = std::clamp<int>(c->body, 0, e.body_count - 1);
        }
        for (int i = first; i < last; ++i)
            p.add(e.measured_time[static_cast<std::size_t>(i)], e.position(body, i));
        return p;
    }
    const interval_column_table& t = r.columns;
    const int columns = std::clamp<int>(t.interval_column_count, 0, INTERVAL_CAPACITY);
    // All values of a column share its abscissa, so one column with ten values gives ten points
    // but a single x, enough for a constant and not for a slope.
    for (int c = 0; c < columns; ++c) {
        const interval_column& column = t.interval_columns[static_cast<std::size_t>(c)];
        const int count = std::clamp<int>(column.count, 0, COLUMN_CAPACITY);
        for (int j = 0; j < count; ++j)
            if (column.point_py_active[static_cast<std::size_t>(j)] != -1)
                p.add(t.interval_column_x[static_cast<std::size_t>(c)],
                      column.value[static_cast<std::size_t>(j)]);
    }
    return p;
}

void draw_law_curve(const law_record& law, std::span<const float> c,
                    const plotter::plot_variables& plot) {
    for (const curve_segment& s : law_curve(law.value, c, plot))
        plotter::draw_line_in_colour(s.from.x, s.from.y, s.to.x, s.to.y, law.colour);
}

} // namespace

void approximate_graph(const approximation_records& records, std::int16_t points_available,
                       law_coefficients& coefficients, std::int16_t& coefficient_count,
                       fit_kind kind) {
    const plotter::plot_variables plot = plotting_context(records, kind);
    law_legend& legend = records.processing.legend;
    // -1 marks a legend that has no place yet. It is laid out before the menu opens, so this
    // happens even if the student then leaves the menu.
    if (legend.law_legend_last == -1) lay_out_law_legend(legend, records.graph.experiment_panel);
    const law_table laws = laws_of(records.description, kind);
    while (true) {
        const int row = choose_law(records.graph, kind, laws);
        if (row < 0) return;
        const law_record& law = laws.laws[static_cast<std::size_t>(row)];
        // A law that needs 3 points is refused with 2 available and goes on with 3. This count
        // comes from the caller; the fit itself gets the points gathered below.
        if (law.min_points > points_available) {
            show_error(too_few_points);
            continue;
        }
        const fit_points points = gather_points(records, kind);
        // The values go first and the abscissae second. Both spans are cut to n, since the unused
        // zeros behind them would count as points at the origin.
        const law_fit fit =
            law.fit(std::span(points.y).first(points.n), std::span(points.x).first(points.n));
        if (fit.outcome != fit_outcome::fitted) {
            show_error(undetermined_law);
            continue;
        }
        // The quadratic law of a displacement, or the linear law of the velocities, of a motion
        // that slows down, where the work says so.
        law_record shown = law;
        const kit::marked_text* slowing = records.description.decelerated_sentence;
        // The row stands for the degree here: a velocity of 0.8 - 0.3t is row 1 with c[1] = -0.3,
        // so the motion slows.
        const bool slows = (kind == fit_kind::displacement && row == 2 && fit.c[2] < 0) ||
                           (kind == fit_kind::velocity && row == 1 && fit.c[1] < 0);
        // A work with laws of its own keeps their sentences, because there a row number says
        // nothing about the degree. Only the copy is changed; the legend and the curve use the law
        // from the table.
        if (slowing && slows && records.description.laws[static_cast<std::size_t>(kind)].empty())
            shown.sentence = *slowing;
        show_fit_windows(records.processing.fit, records.graph.experiment_panel, shown, fit.c);
        enter_law_in_legend(legend, row, law, laws.count);
        const auto used = static_cast<std::size_t>(law.coefficient_count);
        draw_law_curve(law, std::span(fit.c).first(used), plot);
        // Written only after a successful fit, so a refused law or leaving the menu keeps the
        // caller's earlier coefficients.
        coefficients = fit.c;
        coefficient_count = law.coefficient_count;
        // The export's degree column names the law by its row in the menu.
        if (data_export* out = records.work.exporter)
            out->fit_shown(records.work.experiments_run, kind, row, fit.c,
                           static_cast<int>(points.n), records.columns);
        return;
    }
}

} // namespace processing
