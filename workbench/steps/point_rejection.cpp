/*
 * Runs the dialogue in which the user walks a cursor over the points of the lower graph, rejects
 * or restores them and zooms the graph to those left. reject_points builds a rejection_dialogue,
 * which supplies the begin, take and end steps of point_walk. The verdicts are not returned but
 * stay in the column table, where -1 in point_py_active means rejected. Whenever the position, a
 * cross or the scale changes, the cursor is taken off the screen first and shown again afterwards.
 */
#include "workbench/steps/point_rejection.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "kit/keys.h"
#include "kit/point_marks.h"
#include "kit/point_targets.h"
#include "platform/raster/cp866.h"
#include "workbench/records/column_walk.h"
#include "workbench/records/processing_ranges.h"
#include "workbench/steps/energy_legend.h"
#include "workbench/steps/key_hint_box.h"
#include "workbench/steps/lower_graph_panel.h"
#include "workbench/steps/lower_graph_points.h"
#include "workbench/steps/lower_graph_zoom.h"
#include "workbench/steps/point_walk.h"
#include "workbench/steps/readout_pair.h"

namespace processing {

namespace {

constexpr std::int16_t CURSOR_MARK_COLOUR = 13;
constexpr const char* NUMBER_FORMAT = "%10.2e";

// The abscissa is a path on an energy graph over the path, a time otherwise; the units of time
// and velocity are written with a Latin c. A work's own wording names the abscissa, and on the
// interval graph the value too.
readout_label abscissa_label(graph_kind kind, bool energy_over_path,
                             const interval_wording* wording) {
    // A work's own wording is tested first and so wins over the path and time labels. The pointer
    // is null for a work without one.
    const bool energy = kind == graph_kind::energy;
    if (wording && energy) return {wording->energy_abscissa, wording->coordinate_unit};
    if (wording) return {wording->analysis_abscissa, wording->abscissa_unit};
    if (energy && energy_over_path) return {kit::make_row("L="), kit::make_row("м"_cp)};
    return {kit::make_row("t="), kit::make_row("c")};
}

// Here the energy is tested first: its label stays the same even when the work has its own
// wording.
readout_label value_label(graph_kind kind, const interval_wording* wording) {
    if (kind == graph_kind::energy) return {kit::make_row("E="), kit::make_row("Дж"_cp)};
    if (wording) return {wording->analysis_value, wording->analysis_value_unit};
    return {kit::make_row("V="), kit::make_row("м/c"_cp)};
}

// The dialogue of one call: the cursor over the points of the lower graph.
class rejection_dialogue final : public point_walk {
  public:
    // r_ is declared first and therefore initialised first, which the readouts, the hint and the
    // cursor need because they are built from it.
    rejection_dialogue(const rejection_records& records, graph_kind kind)
        : r_(records), kind_(kind),
          readouts_(
              r_.graph.experiment_panel.true_right(), r_.processing.readout_top,
              abscissa_label(kind, r_.description.energy_over_path, r_.description.interval_texts),
              value_label(kind, r_.description.interval_texts), NUMBER_FORMAT),
          hint_(key_hint_box::rejection_hint(r_.graph.experiment_panel.true_right())),
          cursor_(r_.screen, r_.graph.lower_axis_y, CURSOR_MARK_COLOUR) {}

  private:
    // The cursor position is moved to a point in view before the readouts are created, so they
    // open with that point's values. With no point in view they still appear, but the cursor does
    // not.
    void begin() override {
        const bool shown = forward();
        readouts_.show(abscissa(), value(), kit::readout_mode::create);
        hint_.draw();
        if (kind_ == graph_kind::energy)
            draw_energy_legend(
                {r_.description, r_.setup, r_.graph.experiment_panel, r_.processing.readout_top},
                r_.screen, r_.columns.energy_legend_drawn);
        if (shown) cursor_.show(px(), py());
        aim_pointer();
    }

    // Returns true for the keys the dialogue acts on; leaving and unknown keys both give false.
    bool take(walk_key key) override {
        switch (key) {
        case walk_key::left:
            walk(previous_column(r_.columns, at_));
            break;
        case walk_key::right:
            walk(next_column(r_.columns, at_));
            break;
        case walk_key::up:
            walk(previous_point(r_.columns, at_));
            break;
        case walk_key::down:
            walk(next_point(r_.columns, at_));
            break;
        case walk_key::choose:
            toggle();
            break;
        case walk_key::zoom:
            // With every point rejected the key does nothing at all: rescale is not entered, so
            // the cursor is not even redrawn.
            if (active_value_range(r_.columns)) rescale(0);
            break;
        case walk_key::unzoom:
            rescale(1);
            break;
        case walk_key::leave:
        case walk_key::other:
            return false;
        }
        return true;
    }

    interval_column& column() {
        return r_.columns.interval_columns[static_cast<std::size_t>(at_.column)];
    }
    float abscissa() const {
        return r_.columns.interval_column_x[static_cast<std::size_t>(at_.column)];
    }
    float value() const {
        return r_.columns.interval_columns[static_cast<std::size_t>(at_.column)]
            .value[static_cast<std::size_t>(at_.point)];
    }
    std::int16_t px() const {
        return r_.columns.interval_column_px[static_cast<std::size_t>(at_.column)];
    }
    std::int16_t py() const {
        return r_.columns.interval_columns[static_cast<std::size_t>(at_.column)]
            .point_py[static_cast<std::size_t>(at_.point)];
    }

    // Moves the cursor on to the first point in view from where it stands.
    bool forward() {
        const plotter::graph_state& g = r_.graph;
        return forward_to_view(r_.columns, at_, g.lower_plot_y0, g.lower_plot_y1);
    }

    // Moves the cursor on to the first point in view from where it stands, and shows it there.
    void forward_and_show() {
        // With no point in view the cursor stays hidden, and toggle takes that as its sign to do
        // nothing.
        if (forward()) cursor_.show(px(), py());
    }

    // The target may be out of view, in which case the cursor goes on past it, so the readouts are
    // updated last, from where it really stopped.
    void walk(column_point to) {
        cursor_.remove();
        at_ = to;
        forward_and_show();
        readouts_.show(abscissa(), value(), kit::readout_mode::update);
    }

    // The cross goes on or off while the cursor is away, so the strip it saves never holds it.
    void toggle() {
        if (!cursor_.shown()) return; // no point in view to toggle
        // Copied now because at_ moves on further down, while the cross belongs to the old point.
        const std::int16_t x = px(), y = py();
        interval_column& c = column();
        std::int16_t& active = c.point_py_active[static_cast<std::size_t>(at_.point)];
        // A point on row 212 goes from 212 to -1 and back. Restoring copies the current point_py,
        // so the row is right even if the scale changed while the point was rejected.
        active = active == -1 ? c.point_py[static_cast<std::size_t>(at_.point)] : -1;
        cursor_.remove();
        // The same exclusive-or put serves both directions: it draws the cross of a new rejection
        // and removes that of a restored point.
        put_rejection_cross(r_.graph, r_.screen, x, y);
        // Stepping on lets repeated presses of the key work through the points one after another.
        at_ = next_point(r_.columns, at_);
        forward_and_show();
        readouts_.show(abscissa(), value(), kit::readout_mode::update);
    }

    void rescale(std::int16_t restore) {
        cursor_.remove();
        // This gives the points new rows. The pointer targets are rebuilt after it because they
        // hold copies of the old ones, and only then is a point in view looked for.
        rescale_lower_graph(r_, kind_, restore);
        aim_pointer();
        forward_and_show();
        readouts_.show(abscissa(), value(), kit::readout_mode::update);
    }

    // A press on a point in view is the arrows the cursor takes to it, and Enter.
    void aim_pointer() {
        const plotter::graph_state& g = r_.graph;
        const interval_column_table& t = r_.columns;
        std::vector<kit::screen_point> points;
        // Runs parallel to points: the index of a pressed target finds its column and point here.
        std::vector<column_point> at;
        for (int c = 0; c < t.interval_column_count; ++c)
            for (int p = 0; p < t.interval_columns[std::size_t(c)].count; ++p)
                if (in_view(t, {c, p}, g.lower_plot_y0, g.lower_plot_y1)) {
                    points.push_back({t.interval_column_px[std::size_t(c)],
                                      t.interval_columns[std::size_t(c)].point_py[std::size_t(p)]});
                    at.push_back({c, p});
                }
        pointer_.reset();
        // The list is captured by value because the local one is gone when a press comes. The walk
        // is worked out at the press, from where the cursor stands then, not where it stood when
        // the targets were made.
        pointer_.emplace(std::move(points),
                         [this, at](int i) { return keys_to(at[std::size_t(i)]); });
    }

    // The shortest walk of the cursor's keys from where it stands to `target`, then Enter.
    std::vector<std::uint16_t> keys_to(column_point target) const {
        // A breadth-first search over cursor positions, starting with at_ and no keys. Positions
        // are examined in the order they were found, so the target is first met by a path with the
        // fewest arrows. A press on the point under the cursor yields Enter alone.
        const plotter::graph_state& g = r_.graph;
        const interval_column_table& t = r_.columns;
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
        // The list grows while it is walked, hence the index instead of an iterator. The search
        // ends without a result once 512 positions have been collected.
        for (std::size_t i = 0; i < seen.size() && seen.size() < 512; ++i) {
            if (seen[i].at == target) {
                std::vector<std::uint16_t> keys = seen[i].keys;
                keys.push_back(kit::key_word(kit::keys::enter, kit::keys::enter_character));
                return keys;
            }
            for (const step& s : steps) {
                column_point next = s.walk(t, seen[i].at);
                // Applies the same move into view as walk does and changes next in place, so the
                // replayed keys stop at the points the search assumed.
                if (!forward_to_view(t, next, g.lower_plot_y0, g.lower_plot_y1)) continue;
                // A position already listed was reached by a path at least as short; skipping it
                // also keeps the search from going round in circles.
                if (std::any_of(seen.begin(), seen.end(),
                                [&](const reached& r) { return r.at == next; }))
                    continue;
                std::vector<std::uint16_t> keys = seen[i].keys;
                keys.push_back(kit::key_word(s.scan, 0));
                seen.push_back({next, std::move(keys)});
            }
        }
        // No keys at all, not even Enter, when the target was not reached.
        return {};
    }

    // Clears the dialogue's own aids from the screen; the rejections remain in the table.
    void end() override {
        pointer_.reset();
        cursor_.remove();
        hint_.remove();
        readouts_.clear();
    }

    // Held by reference, so the records must outlive the dialogue.
    const rejection_records& r_;
    graph_kind kind_;
    readout_pair readouts_;
    key_hint_box hint_;
    walk_cursor cursor_;
    column_point at_;
    // Optional because the targets are tied to screen rows and are replaced as a whole after each
    // change of scale.
    std::optional<kit::point_targets> pointer_;
};

} // namespace

std::int16_t reject_points(const rejection_records& records, graph_kind kind) {
    // Without columns there is no point for the readouts to show, so the dialogue is not started.
    // The result is 0 either way.
    if (records.columns.interval_column_count <= 0) return 0;
    rejection_dialogue(records, kind).run();
    return 0;
}

// A restore of 1 returns to the full range; other values zoom to the points active now, so a
// repeated zoom follows rejections made since the last one.
void rescale_lower_graph(const rejection_records& records, graph_kind kind, std::int16_t restore) {
    derived_ranges& r = records.ranges;
    bool& zoomed = records.processing.lower_graph_zoomed;
    const bool velocity = kind == graph_kind::velocity;
    if (restore == 1) {
        // The full range is already on screen, so the redraw below is skipped too.
        if (!zoomed) return;
        if (velocity) {
            restore_velocity_range(r);
        } else {
            r.energy_min = 0;
            r.energy_max = r.saved_energy_max;
            // A saved maximum of nought would leave both limits equal, with no span to map the
            // points onto.
            widen_empty_range(r.energy_max, r.energy_min);
        }
        zoomed = false;
    } else {
        // With every point rejected there is nothing to zoom to.
        const std::optional<value_range> active = active_value_range(records.columns);
        // Leaves limits, flag and screen as they were.
        if (!active) return;
        const value_range z =
            velocity ? zoomed_velocity_range(*active) : zoomed_energy_range(active->max);
        (velocity ? r.velocity_min : r.energy_min) = z.min;
        (velocity ? r.velocity_max : r.energy_max) = z.max;
        zoomed = true;
    }
    // Both graphs keep the axis column as the velocity graph does.
    draw_lower_graph(records.graph, r, records.description, kind, r.velocity_graph_ready);
    // The marks follow the panel because they are drawn on top of it; this call also renews the
    // stored rows for the new limits.
    redraw_lower_points(records.graph, r, records.columns, records.screen, kind,
                        !energy_of_one_quantity(records.description));
}

} // namespace processing
