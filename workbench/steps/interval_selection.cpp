/*
 * Runs the dialogue in which two measured points are chosen and the interval between them becomes
 * a column and marks on the lower graph. The point_walk base drives it through begin, take and
 * end; take either moves the cursor or passes a choice to choose, which alternates between the
 * first and the second point. A completed pair goes to record, which computes the values, stores
 * them and draws them. The cursor, the columns and the screen layout belong to the caller and are
 * changed in place, and the columns are sorted once the dialogue is over.
 */
#include "workbench/steps/interval_selection.h"

#include <array>
#include <optional>
#include <vector>

#include "kit/keys.h"
#include "kit/lab_palette.h"
#include "kit/marked_text.h"
#include "kit/message_box.h"
#include "kit/point_marks.h"
#include "kit/point_targets.h"
#include "kit/world_to_screen.h"
#include "platform/raster/cp866.h"
#include "workbench/records/interval_recording.h"
#include "workbench/records/interval_values.h"
#include "workbench/steps/energy_legend.h"
#include "workbench/steps/interval_marks.h"
#include "workbench/steps/interval_readouts.h"
#include "workbench/steps/key_hint_box.h"
#include "workbench/steps/point_walk.h"

namespace processing {

namespace {

constexpr std::int16_t CURSOR_MARK_COLOUR = 10;
constexpr std::int16_t FIRST_POINT_COLOUR = 11;
// Puts a first point back to its ordinary colour once its interval is finished or given up.
constexpr std::int16_t MEASURED_POINT_COLOUR = 6;

void show_out_of_range() {
    static constexpr std::array<kit::marked_text, 4> rows = {
        kit::make_row("Значение скорости выходит за границу"_cp), kit::make_row("допустимого"_cp),
        kit::make_row(""), kit::make_row("Нажмите любую клавишу..."_cp)};
    kit::window_record w = kit::window_record::centred(0, 640, 0, 350, 10, 6);
    kit::message_box(rows, 4, kit::box_mode::wait, kit::palette::message, w);
}

// The dialogue of one call: the cursor over the measured points and the interval being chosen.
class interval_dialogue final : public point_walk {
  public:
    // Members are initialised in the order of their declaration, so r_ and e_ must stay declared
    // before readouts_, prompt_ and point_cursor_, whose initialisers use them.
    interval_dialogue(const interval_selection_records& records, std::int16_t& cursor,
                      graph_kind kind)
        : r_(records), e_(records.experiment), cursor_(cursor), kind_(kind),
          readouts_(e_, r_.description.coordinate_is_height, r_.graph.experiment_panel.true_right(),
                    r_.readout_top, kind, r_.description.interval_texts),
          prompt_(key_hint_box::interval_prompt(kind, r_.graph.experiment_panel.true_right(),
                                                r_.description.interval_texts
                                                    ? &r_.description.interval_texts->prompt_purpose
                                                    : nullptr)),
          point_cursor_(r_.screen, r_.ranges.measured_plot_y1, CURSOR_MARK_COLOUR) {}

  private:
    // The first pair of boxes is created here, so that take can later ask for a mere update of its
    // numbers.
    void begin() override {
        readouts_.show(interval_point::first, cursor_, kit::readout_mode::create);
        if (kind_ == graph_kind::energy)
            draw_energy_legend(
                {r_.description, r_.setup, r_.graph.experiment_panel, r_.readout_top}, r_.screen,
                r_.columns.energy_legend_drawn);
        prompt_.draw();
        point_cursor_.show(e_.point_screen_x[cursor_], e_.point_screen_y[cursor_]);
        // mark_point and draw_interval_mark read these sizes from the shared layout, so they are
        // set before any point can be chosen. They stay set after the dialogue ends.
        r_.screen.interval_marker_size = 1;
        r_.screen.marker_size = 2;
        // A press on a measured point is the arrows to it and Enter.
        std::vector<kit::screen_point> points;
        // The targets are added in the order of the measured points, so the index handed to the
        // callback can be compared directly with cursor_.
        for (int i = 0; i < e_.point_count; ++i)
            points.push_back({e_.point_screen_x[i], e_.point_screen_y[i]});
        pointer_.emplace(std::move(points), [this](int i) {
            return kit::moves_to(cursor_, i, kit::keys::left, kit::keys::right, true);
        });
    }

    bool take(walk_key key) override {
        if (key == walk_key::left || key == walk_key::right) {
            const int n = e_.point_count;
            // The cursor wraps at both ends. Left adds n - 1 instead of subtracting 1, since % of
            // a negative number would give a negative index: with 5 points, left from 0 gives 4 %
            // 5 = 4, and right from 4 gives 5 % 5 = 0.
            cursor_ =
                static_cast<std::int16_t>((cursor_ + (key == walk_key::right ? 1 : n - 1)) % n);
            move_cursor();
            // Once first_ holds a point, the cursor stands for the second one, so its numbers go
            // to the lower boxes and the first point's stay readable.
            readouts_.show(first_ ? interval_point::second : interval_point::first, cursor_,
                           kit::readout_mode::update);
            return true;
        }
        if (key != walk_key::choose) return false;
        choose();
        return true;
    }

    void move_cursor() {
        point_cursor_.move(e_.point_screen_x[cursor_], e_.point_screen_y[cursor_]);
    }

    void mark_point(int i, std::int16_t colour) {
        kit::draw_marker(e_.point_screen_x[i], e_.point_screen_y[i], r_.screen.marker_size,
                         r_.screen.marker_shape, colour);
    }

    // The first Enter stores the point and opens the second pair of boxes; the second Enter
    // records the interval and returns to the first stage. That return happens even when record
    // refuses the interval.
    void choose() {
        if (!first_) {
            first_ = cursor_;
            // The cursor steps on at once, so that the second point starts out different from the
            // first. With a single measured point it wraps back to the same one, and the test
            // below then ignores each further Enter.
            cursor_ = static_cast<std::int16_t>((cursor_ + 1) % e_.point_count);
            readouts_.show(interval_point::second, cursor_, kit::readout_mode::create);
            // The cursor leaves the first point before the mark is drawn there.
            move_cursor();
            mark_point(*first_, FIRST_POINT_COLOUR);
            prompt_.ask_for(interval_point::second);
            return;
        }
        // An interval needs two different points; Enter on the first one again changes nothing and
        // the choice stays open.
        if (*first_ == cursor_) return;
        record(*first_, cursor_);
        mark_point(*first_, MEASURED_POINT_COLOUR);
        prompt_.ask_for(interval_point::first);
        readouts_.clear(interval_point::second);
        // The cursor stays on the second point, which is now offered as the first of the next
        // interval: after choosing 3 and then 7, the upper boxes show point 7.
        readouts_.show(interval_point::first, cursor_, kit::readout_mode::update);
        first_.reset();
    }

    // Puts the interval from point f to point s into its column and marks it on the lower graph.
    void record(int f, int s) {
        const plotter::graph_state& g = r_.graph;
        const derived_ranges& r = r_.ranges;
        // The points go in as chosen, so f may be the larger index when the second point lies to
        // the left of the first.
        const interval_values v = compute_interval(r_.description, r_.setup, e_, f, s, kind_);
        const bool velocity = kind_ == graph_kind::velocity;
        // The same limits scale the main value and both energy parts, so the three marks of an
        // energy column share one vertical scale.
        const float y_max = velocity ? r.velocity_max : r.energy_max;
        const float y_min = velocity ? r.velocity_min : r.energy_min;
        std::int16_t px = 0, py = 0;
        kit::world_to_screen(v.abscissa, v.plotted(kind_), g.plot.world_x_max, g.plot.world_x_min,
                             y_max, y_min, g.lower_plot_x0, g.lower_plot_x1, g.lower_plot_y0,
                             g.lower_plot_y1, px, py);
        interval_column_table& columns = r_.columns;
        const record_result result = record_interval_point(
            columns, px, py, v.plotted(kind_), v.abscissa, g.lower_plot_y0, g.lower_plot_y1);
        if (result.outcome == record_outcome::out_of_range) show_out_of_range();
        // Only an out-of-range value brings up a message; any other outcome that is not a
        // recording ends here silently, with nothing stored or drawn.
        if (result.outcome != record_outcome::recorded) return;
        const screen_layout& screen = r_.screen;
        // The two parts are stored and marked only on an energy graph whose work has more than one
        // energy quantity; otherwise the single mark below is enough.
        if (!velocity && !energy_of_one_quantity(r_.description)) {
            const int c = result.column;
            columns.column_kinetic[c] = v.kinetic;
            columns.column_potential[c] = v.potential;
            kit::world_to_screen_y(v.kinetic, y_max, y_min, g.lower_plot_y0, g.lower_plot_y1,
                                   columns.column_kinetic_py[c]);
            kit::world_to_screen_y(v.potential, y_max, y_min, g.lower_plot_y0, g.lower_plot_y1,
                                   columns.column_potential_py[c]);
            draw_interval_mark(screen, px, columns.column_kinetic_py[c], KINETIC_MARK_COLOUR);
            draw_interval_mark(screen, px, columns.column_potential_py[c], POTENTIAL_MARK_COLOUR);
        }
        // Drawn last, so the main value's mark lies on top where marks of the same pixel column
        // overlap.
        draw_interval_mark(screen, px, py, VALUE_MARK_COLOUR);
    }

    // Esc may come between the two choices; the first point then still has its highlight and is
    // repainted in the ordinary colour. Both pairs are cleared because either may be showing. The
    // energy legend is left on the screen.
    void end() override {
        pointer_.reset();
        point_cursor_.remove();
        if (first_) mark_point(*first_, MEASURED_POINT_COLOUR);
        prompt_.remove();
        readouts_.clear(interval_point::first);
        readouts_.clear(interval_point::second);
    }

    const interval_selection_records& r_;
    // Filled in begin and emptied in end; its callback captures this, so it must not outlive the
    // dialogue.
    std::optional<kit::point_targets> pointer_;
    const lab::experiment& e_;
    // Refers to the caller's variable, so the position reached is still there at the next call.
    std::int16_t& cursor_;
    graph_kind kind_;
    interval_readouts readouts_;
    key_hint_box prompt_;
    walk_cursor point_cursor_;
    // Empty while the first point is being chosen; afterwards the index of that point, until the
    // interval is finished.
    std::optional<int> first_;
};

} // namespace

std::int16_t select_intervals(const interval_selection_records& records, std::int16_t& cursor,
                              graph_kind kind) {
    const int n = records.experiment.point_count;
    // Without points there is nothing to walk over, and the wrapping in take would divide by zero.
    if (n > 0) {
        // A cursor kept from a run with more points starts again on the first one.
        if (cursor < 0 || cursor >= n) cursor = 0;
        interval_dialogue(records, cursor, kind).run();
    }
    // Intervals can be chosen in any order along the axis, so the columns are put in order here;
    // columns at pixels 300, 120 and 200 end up as 120, 200, 300. This runs even when no dialogue
    // took place.
    sort_interval_columns(records.columns, kind);
    return 0;
}

} // namespace processing
