/*
 * Connects the collision to the workbench through one description record and the functions it
 * points to. An experiment builds the model from the setup, prepares the graph, runs the balls and
 * copies the measured points into the run's result. The fit menu then offers a ball and a phase,
 * and the value entries direct the typed velocities to three tables of the memory buffer.
 * impact_rows gathers those tables back into rows of v1, u1 and u2, from which the report is
 * written. The entries, the result columns and impact_rows must agree on which table holds which
 * velocity.
 */
#include "works/impact/impact_description.h"

#include <algorithm>
#include <array>
#include <span>

#include "kit/kit.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "workbench/steps/law_texts.h"
#include "works/impact/impact_model.h"
#include "works/impact/impact_phases.h"
#include "works/impact/impact_run.h"
#include "works/level_energy.h"

namespace lab {

namespace {

using processing::entry_kind;
using processing::result_column;
using processing::result_field;
using processing::results_table;
using processing::value_entry_item;

constexpr plotter::graph_caption_record CAPTIONS = {kit::make_row("t"), kit::make_row(",с"_cp),
                                                    kit::make_row("x"), kit::make_row(",м"_cp)};

// The buffer's tables are reused under their general names: displacement holds v1, velocity holds
// u1 and friction holds u2. Moving an entry to another table means moving its column in COLUMNS
// and its line in impact_rows.
constexpr value_entry_item V1_ENTRY = {.hint = "Ввести в буфер памяти значение скорости"_cp,
                                       .offset = 60,
                                       .kind = entry_kind::ball1_before,
                                       .table = results_table::displacement};
constexpr value_entry_item U1_ENTRY = {.hint = V1_ENTRY.hint,
                                       .offset = 60,
                                       .kind = entry_kind::ball1_after,
                                       .table = results_table::velocity};
constexpr value_entry_item U2_ENTRY = {.hint = V1_ENTRY.hint,
                                       .offset = 60,
                                       .kind = entry_kind::ball2_after,
                                       .table = results_table::friction};

// The impact falls midway through the run, so 8 points give 4 to a phase. In the choices below,
// the numbers after the row's text are the ball's index, the first point and the number of points:
// 1, HALF, HALF is ball 2 over points 4 to 7. Ball 2 before the impact has no entry, only a
// message, since there is no velocity to type.
constexpr std::int16_t HALF = IMPACT_POINTS / 2;

// The rows and velocities of impact_fit_choices, in its order.
constexpr std::array<processing::fit_choice, 4> FIT_CHOICES = {{
    {impact_fit_choices[0].row, 0, 0, HALF, &V1_ENTRY, {}},
    {impact_fit_choices[1].row, 0, HALF, HALF, &U1_ENTRY, {}},
    {impact_fit_choices[2].row, 1, 0, HALF, nullptr, "Шар 2 до удара покоится"_cp},
    {impact_fit_choices[3].row, 1, HALF, HALF, &U2_ENTRY, {}},
}};

constexpr processing::fit_choice_menu FIT_MENU = {
    kit::make_row("Выберите шар и участок движения"_cp), FIT_CHOICES};

// The sentences go by the degree of the fitted polynomial, from a constant coordinate (at rest) up
// to a cubic, so their order matters.
constexpr std::array<kit::marked_text, 4> LAW_SENTENCES = {
    kit::make_row("Шар покоится"_cp),
    kit::make_row("Шар движется равномерно, скорость равна h$"_cp, "1"),
    kit::make_row("Шар движется равноускоренно"_cp),
    kit::make_row("Закон движения шара - кубический"_cp)};

// What a law of the measured graph says of the ball, in the displacement's symbols.
std::array<std::span<const processing::law_record>, 3> impact_laws() {
    using processing::fit_kind;
    static constexpr processing::law_wording words = {{}, LAW_SENTENCES};
    // Static because the returned span looks into this table and has to outlive the call. The
    // other two spans are empty: the collision words laws for the displacement graph alone.
    static const processing::worded_laws displacement = processing::word_polynomial_laws(
        fit_kind::displacement, processing::family_of(fit_kind::displacement, false), words);
    return {displacement.table(), {}, {}};
}

// The results screen shows the three velocities; what they say of momentum and energy is in the
// report and the table of experiments.
constexpr processing::report_cell_formats NO_REPORT = {"", "", ""};
// Columns follow the order v1, u1, u2, and the table in each must be the one its value entry
// writes to.
constexpr std::array<result_column, 3> COLUMNS = {{
    {results_table::displacement,
     result_field::first,
     false,
     kit::make_row(" Шар 1 до удара     "_cp),
     {"v$ = %9.2e м/с"_cp.c_str(), "1"},
     {"v$$$ = %9.2e м/с"_cp.c_str(), "1ср"_cp},
     {"#v$ = %9.2e м/с"_cp.c_str(), "D 1"},
     NO_REPORT},
    {results_table::velocity,
     result_field::first,
     false,
     kit::make_row(" Шар 1 после удара  "_cp),
     {"u$ = %9.2e м/с"_cp.c_str(), "1"},
     {"u$$$ = %9.2e м/с"_cp.c_str(), "1ср"_cp},
     {"#u$ = %9.2e м/с"_cp.c_str(), "D 1"},
     NO_REPORT},
    {results_table::friction,
     result_field::first,
     false,
     kit::make_row(" Шар 2 после удара  "_cp),
     {"u$ = %9.2e м/с"_cp.c_str(), "2"},
     {"u$$$ = %9.2e м/с"_cp.c_str(), "2ср"_cp},
     {"#u$ = %9.2e м/с"_cp.c_str(), "D 2"},
     NO_REPORT},
}};

// Same order as COLUMNS: displacement, velocity, friction.
constexpr std::array<std::string_view, 3> TABLE_NAMES = {"v1", "u1", "u2"};

std::string_view export_body(const lab_setup&) {
    return "ball1";
}

std::string report(processing::const_results_view tables, std::int16_t rows,
                   std::string_view header, bool first_block, const lab_setup& setup) {
    // One pair of masses, taken from the setup, serves for all the rows of this block.
    const std::vector<impact_row> r = impact_rows(tables, rows);
    return impact_report_text(r, {setup.body_mass, setup.second_mass}, header, first_block);
}

// The largest coordinate either ball reaches in the run: where the measured graph ends.
float largest_coordinate(const impact_model& m) {
    // With the model's formulas ball 2 ends farthest. For equal masses of 0.1 kg and e = 0.95 it
    // rests at 0.4 m, leaves at 0.4875 m/s and moves for 0.6 s, ending at about 0.69 m.
    const ball_positions end = positions_at(m, m.total_time);
    return std::max({IMPACT_GAP, end.x1, end.x2, m.rest2});
}

// Turns a failed allocation into a stop with a message. No value is returned after the handler, so
// stop_program must not come back; other exceptions pass through.
plat::saved_image save_or_stop(int x1, int y1, int x2, int y2) {
    try {
        return plat::save_image(x1, y1, x2, y2);
    } catch (const std::bad_alloc&) {
        kit::stop_program("impact: not enough memory for the images of the experiment");
    }
}

} // namespace

std::vector<impact_row> impact_rows(processing::const_results_view tables,
                                    std::int16_t result_rows) {
    // A velocity not typed yet stays an empty optional, so a row can be partly filled and is not
    // mistaken for one holding zeros.
    std::vector<impact_row> rows(std::size_t(processing::used_row_count(result_rows)));
    auto take = [&](results_table t, std::optional<float> impact_row::*field) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (tables[t][i].used == 1) rows[i].*field = tables[t][i].first;
    };
    take(results_table::displacement, &impact_row::v1);
    take(results_table::velocity, &impact_row::u1);
    take(results_table::friction, &impact_row::u2);
    return rows;
}

run_result run_impact_experiment(const lab_setup& setup, std::span<const measured_body> bodies,
                                 const kit::window_record& workbench_bar,
                                 const kit::window_record& results_title,
                                 kit::window_record& prompt_window,
                                 plotter::graph_frame_state& frame) {
    run_result result;
    animation_area& a = result.animation;
    a.anim_left = 320;
    a.anim_right = 600;
    a.anim_top = static_cast<std::int16_t>(workbench_bar.y2 + 30);
    a.anim_bottom = static_cast<std::int16_t>(a.anim_top + 195);
    // Page 1 gets the band of page 0 with the header, the menu bar and the results title.
    plat::set_drawing_page(0);
    {
        // The inner block releases the saved band as soon as it is copied, before the experiment
        // runs. Page 1 is cleared first, because the band covers only the part down to the results
        // title.
        plat::saved_image band = save_or_stop(0, 0, 639, results_title.y2);
        plat::set_drawing_page(1);
        plat::set_colour(7);
        plat::bar(0, 0, 640, 350);
        plat::put_image(0, 0, band);
    }
    plat::set_drawing_page(0);

    const impact_model m = make_impact_model(setup.second_mass, setup.restitution);
    // The graph's axes are sized from the model, so the model has to exist before the graph is
    // prepared.
    result.graph =
        prepare_measured_graph(frame, results_title, CAPTIONS, m.total_time, largest_coordinate(m));
    // Selected again so that the run starts on page 0 whatever page the graph's preparation left
    // current.
    plat::set_drawing_page(0);
    // Ball 1 and ball 2 as the description gives them.
    const std::span<const measured_body, 2> balls =
        bodies.size() >= 2 ? bodies.first<2>() : std::span<const measured_body, 2>(IMPACT_BODIES);
    const impact_points points =
        run_impact(m, {a.anim_left, a.anim_top, a.anim_right, a.anim_bottom}, result.graph.plot,
                   prompt_window, balls);

    experiment& e = result.measured;
    e.point_count = IMPACT_POINTS;
    e.body_count = 2;
    e.path_length = largest_coordinate(m);
    for (std::size_t i = 0; i < std::size_t(IMPACT_POINTS); ++i) {
        e.measured_time[i] = points[i].t;
        e.measured_position[i] = points[i].x.x1;
        e.second_position[i] = points[i].x.x2;
        // Both balls are measured at the same instant, so the column x serves for both and only
        // the row is taken for ball 2.
        const auto [x, y1] = graph_pixel(result.graph.plot, points[i].t, points[i].x.x1);
        e.point_screen_x[i] = x;
        e.point_screen_y[i] = y1;
        e.second_screen_y[i] = graph_pixel(result.graph.plot, points[i].t, points[i].x.x2)[1];
    }
    return result;
}

// Built on the first call and kept for the whole program, so callers may hold the reference. The
// two processing items match the two labels that are not empty. The menu, columns and names it
// refers to are constants of static lifetime.
const processing::work_description& impact_description() {
    static const processing::work_description work{
        .apparatus = nullptr,
        .export_name = "impact",
        .export_body = export_body,
        // No plane: the export leaves the angle empty.
        .coordinate_is_height = true,
        .processing_variant = processing::work_variant::energy_conservation,
        .processing_labels = {"Аппроксимация перемещения"_cp, "ВыХод<Esc>"_cp, "", ""},
        .fit_entry = V1_ENTRY,
        .laws = impact_laws(),
        .energy_over_path = false,
        .energy_captions = nullptr,
        .energy_entry = nullptr,
        // The workbench sizes its (unused) lower graphs by an energy: ball 1's kinetic energy.
        .energy = level_energy(),
        .result_columns = COLUMNS,
        .report_title = " СТОЛКНОВЕНИЕ ШАРОВ"_cp,
        .report_names_work = false,
        .processing_items = 2,
        .run = run_impact_experiment,
        .measured_bodies = IMPACT_BODIES,
        .fit_choices = &FIT_MENU,
        .report = report,
        .export_table_names = TABLE_NAMES,
    };
    return work;
}

} // namespace lab
