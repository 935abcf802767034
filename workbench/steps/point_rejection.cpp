#include "workbench/steps/point_rejection.h"

#include "kit/input_script.h"
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "kit/keys.h"
#include "kit/point_marks.h"
#include "kit/point_targets.h"
#include "platform/session/bell.h"
#include "workbench/processing_menus.h"
#include "workbench/records/column_walk.h"
#include "workbench/records/processing_ranges.h"
#include "workbench/steps/energy_legend.h"
#include "workbench/steps/lower_graph_points.h"
#include "workbench/steps/lower_graph_zoom.h"
#include "workbench/steps/rejection_hint.h"
#include "workbench/steps/rejection_readouts.h"
#include "workbench/steps/walk_keys.h"
#include "workbench/workbench.h"

namespace processing {

namespace {

constexpr std::int16_t CURSOR_LINE_COLOUR = 9;
constexpr std::int16_t CURSOR_MARK_COLOUR = 13;

// The dialogue of one call: the cursor over the points of the lower graph.
class rejection_dialogue {
  public:
    rejection_dialogue(workbench& bench, graph_kind kind)
        : bench_(bench), kind_(kind),
          readouts_(bench.graph.experiment_panel.true_right(), bench.processing.readout_top,
                    bench.description().energy_over_path, kind, bench.description().interval_texts),
          hint_(bench.graph.experiment_panel.true_right()) {}

    void run() {
        const bool shown = forward();
        readouts_.show(abscissa(), value(), kit::readout_mode::create);
        hint_.draw();
        if (kind_ == graph_kind::energy) draw_energy_legend(bench_);
        if (shown) draw_cursor_anew();
        aim_pointer();
        while (true) {
            switch (read_walk_key()) {
            case walk_key::left:
                walk(previous_column(bench_.columns, at_));
                break;
            case walk_key::right:
                walk(next_column(bench_.columns, at_));
                break;
            case walk_key::up:
                walk(previous_point(bench_.columns, at_));
                break;
            case walk_key::down:
                walk(next_point(bench_.columns, at_));
                break;
            case walk_key::choose:
                toggle();
                break;
            case walk_key::zoom:
                if (active_value_range(bench_.columns)) rescale(0);
                break;
            case walk_key::unzoom:
                rescale(1);
                break;
            case walk_key::leave:
                leave();
                return;
            case walk_key::other:
                plat::beep();
                break;
            }
        }
    }

  private:
    interval_column& column() {
        return bench_.columns.interval_columns[static_cast<std::size_t>(at_.column)];
    }
    float abscissa() const {
        return bench_.columns.interval_column_x[static_cast<std::size_t>(at_.column)];
    }
    float value() const {
        return bench_.columns.interval_columns[static_cast<std::size_t>(at_.column)]
            .value[static_cast<std::size_t>(at_.point)];
    }
    std::int16_t px() const {
        return bench_.columns.interval_column_px[static_cast<std::size_t>(at_.column)];
    }
    std::int16_t py() const {
        return bench_.columns.interval_columns[static_cast<std::size_t>(at_.column)]
            .point_py[static_cast<std::size_t>(at_.point)];
    }

    // Moves the cursor on to the first point in view from where it stands.
    bool forward() {
        const plotter::graph_state& g = bench_.graph;
        return forward_to_view(bench_.columns, at_, g.lower_plot_y0, g.lower_plot_y1);
    }

    void draw_cursor(kit::cursor_mode mode) {
        const screen_layout& screen = bench_.screen;
        kit::draw_point_cursor(cursor_, px(), py(), bench_.graph.lower_axis_y, CURSOR_LINE_COLOUR,
                               CURSOR_MARK_COLOUR, mode, screen.marker_size, screen.marker_shape);
    }

    void draw_cursor_anew() {
        bench_.screen.cursor_state = cursor_phase::first_draw;
        draw_cursor(kit::cursor_mode::save_and_draw);
        bench_.screen.cursor_state = cursor_phase::move;
        cursor_shown_ = true;
    }

    void remove_cursor() {
        if (!cursor_shown_) return;
        bench_.screen.cursor_state = cursor_phase::remove;
        draw_cursor(kit::cursor_mode::put_back);
        bench_.screen.cursor_state = cursor_phase::first_draw;
        cursor_shown_ = false;
    }

    void walk(column_point to) {
        remove_cursor();
        at_ = to;
        if (forward()) draw_cursor_anew();
        readouts_.show(abscissa(), value(), kit::readout_mode::update);
    }

    // The cross goes on or off while the cursor is away, so the strip it saves never holds it.
    void toggle() {
        if (!cursor_shown_) return; // no point in view to toggle
        const std::int16_t x = px(), y = py();
        interval_column& c = column();
        std::int16_t& active = c.point_py_active[static_cast<std::size_t>(at_.point)];
        active = active == -1 ? c.point_py[static_cast<std::size_t>(at_.point)] : -1;
        remove_cursor();
        put_rejection_cross(bench_.graph, bench_.screen, x, y);
        at_ = next_point(bench_.columns, at_);
        if (forward()) draw_cursor_anew();
        readouts_.show(abscissa(), value(), kit::readout_mode::update);
    }

    void rescale(std::int16_t restore) {
        remove_cursor();
        rescale_lower_graph(bench_, kind_, restore);
        aim_pointer();
        if (forward()) draw_cursor_anew();
        readouts_.show(abscissa(), value(), kit::readout_mode::update);
    }

    // A press on a point in view is the arrows the cursor takes to it, and Enter.
    void aim_pointer() {
        const plotter::graph_state& g = bench_.graph;
        const interval_column_table& t = bench_.columns;
        std::vector<kit::screen_point> points;
        std::vector<column_point> at;
        for (int c = 0; c < t.interval_column_count; ++c)
            for (int p = 0; p < t.interval_columns[std::size_t(c)].count; ++p)
                if (in_view(t, {c, p}, g.lower_plot_y0, g.lower_plot_y1)) {
                    points.push_back({t.interval_column_px[std::size_t(c)],
                                      t.interval_columns[std::size_t(c)].point_py[std::size_t(p)]});
                    at.push_back({c, p});
                }
        pointer_.reset();
        pointer_.emplace(std::move(points),
                         [this, at](int i) { return keys_to(at[std::size_t(i)]); });
    }

    // The shortest walk of the cursor's keys from where it stands to `target`, then Enter.
    std::vector<std::uint16_t> keys_to(column_point target) const {
        const plotter::graph_state& g = bench_.graph;
        const interval_column_table& t = bench_.columns;
        struct step {
            column_point (*walk)(const interval_column_table&, column_point);
            std::int16_t scan;
        };
        static constexpr std::array<step, 4> steps{{{previous_column, kit::keys::left},
                                                    {next_column, kit::keys::right},
                                                    {previous_point, kit::keys::up},
                                                    {next_point, kit::keys::down}}};
        struct reached {
            column_point at;
            std::vector<std::uint16_t> keys;
        };
        std::vector<reached> seen{{at_, {}}};
        for (std::size_t i = 0; i < seen.size() && seen.size() < 512; ++i) {
            if (seen[i].at == target) {
                std::vector<std::uint16_t> keys = seen[i].keys;
                keys.push_back(kit::key_word(kit::keys::enter, kit::keys::enter_character));
                return keys;
            }
            for (const step& s : steps) {
                column_point next = s.walk(t, seen[i].at);
                if (!forward_to_view(t, next, g.lower_plot_y0, g.lower_plot_y1)) continue;
                if (std::any_of(seen.begin(), seen.end(),
                                [&](const reached& r) { return r.at == next; }))
                    continue;
                std::vector<std::uint16_t> keys = seen[i].keys;
                keys.push_back(kit::key_word(s.scan, 0));
                seen.push_back({next, std::move(keys)});
            }
        }
        return {};
    }

    void leave() {
        pointer_.reset();
        remove_cursor();
        hint_.remove();
        readouts_.clear();
    }

    workbench& bench_;
    graph_kind kind_;
    rejection_readouts readouts_;
    rejection_hint hint_;
    kit::point_cursor cursor_;
    bool cursor_shown_ = false;
    column_point at_;
    std::optional<kit::point_targets> pointer_;
};

} // namespace

std::int16_t reject_points(workbench& bench, graph_kind kind) {
    if (bench.columns.interval_column_count <= 0) return 0;
    rejection_dialogue(bench, kind).run();
    return 0;
}

void rescale_lower_graph(workbench& bench, graph_kind kind, std::int16_t restore) {
    derived_ranges& r = bench.ranges;
    bool& zoomed = bench.processing.lower_graph_zoomed;
    const bool velocity = kind == graph_kind::velocity;
    if (restore == 1) {
        if (!zoomed) return;
        if (velocity) {
            restore_velocity_range(r);
        } else {
            r.energy_min = 0;
            r.energy_max = r.saved_energy_max;
            widen_empty_range(r.energy_max, r.energy_min);
        }
        zoomed = false;
    } else {
        // With every point rejected there is nothing to zoom to.
        const std::optional<value_range> active = active_value_range(bench.columns);
        if (!active) return;
        const value_range z =
            velocity ? zoomed_velocity_range(*active) : zoomed_energy_range(active->max);
        (velocity ? r.velocity_min : r.energy_min) = z.min;
        (velocity ? r.velocity_max : r.energy_max) = z.max;
        zoomed = true;
    }
    // Both graphs keep the axis column as the velocity graph does.
    draw_lower_graph(bench, kind, r.velocity_graph_ready);
    redraw_lower_points(bench.graph, bench.ranges, bench.columns, bench.screen, kind,
                        !bench.description().interval_energy);
}

} // namespace processing
