/*
 * Runs the inclined plane work, in which a body either slides or rolls. choose_work settles the
 * kind of motion and the body, switches the workbench to the matching description and prepares a
 * header format with gaps for the numbers. run_experiment asks for the angle and a theoretical
 * value, fills in that header, runs the workbench and adds the result to the series. bottom_menu
 * then offers another angle, the plots or a new choice. The choice is held in one chosen_work that
 * the steps share, so choose_work has to succeed before an experiment can run.
 */
#include "works/inclined_plane.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "workbench/steps/value_entry.h"
#include "works/course/checked_entry.h"
#include "works/course/course.h"
#include "works/course/work_screen.h"
#include "works/dependency_plots.h"
#include "works/experiment_table.h"
#include "works/introduction/introduction.h"
#include "works/plane_angle.h"
#include "works/plane_bodies.h"
#include "works/rolling/rolling_description.h"
#include "works/series_update.h"

namespace lab {

namespace {

// The position of rolling in work_menu_items; reordering that menu means changing this too.
constexpr std::int16_t ROLLING = 1;
constexpr std::int16_t ENTRY_LEFT = 30;

constexpr kit::box_colours INFO_COLOURS = kit::palette::info;

constexpr std::array<std::string_view, 3> rolling_hints = {
    "Провести эксперимент с новым углом наклона"_cp,
    "Построить зависимость ускорения от угла наклона"_cp, "Переход в главное меню"_cp};
constexpr std::array<std::string_view, 3> sliding_hints = {
    "Провести эксперимент с новым углом наклона"_cp,
    "Построить зависимости силы трения и коэффициента трения от угла наклона"_cp,
    "Переход в главное меню"_cp};

constexpr std::array<kit::marked_text, 2> work_menu_header = {
    kit::make_row("Выберите лабораторную работу"_cp), kit::make_row("")};
constexpr std::array<kit::marked_text, 2> work_menu_items = {kit::make_row(" Скольжение"_cp),
                                                             kit::make_row(" Скатывание"_cp)};
constexpr kit::marked_text body_menu_header = kit::make_row("Выберите объект для эксперимента"_cp);
// The menu's answer is used directly as an index into plane_bodies, so the items must keep that
// array's order from its start.
constexpr std::array<kit::marked_text, ROLLING_BODY_COUNT> body_menu_items = {
    kit::make_row(plane_bodies[0].name), kit::make_row(plane_bodies[1].name),
    kit::make_row(plane_bodies[2].name)};

// Formats one number into a row; specials fill the placeholders in the text, and mark is a mask
// laid along it character by character. Text beyond 99 characters is cut.
kit::marked_text formatted_row(const char* format, double value, std::string_view specials = {},
                               std::string_view mark = {}) {
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return kit::make_row(text.data(), specials, mark);
}

// The object header at the top of the screen becomes the work's header. Tight as it is, the
// header of the solid cylinder is wider than the screen: it then drops its leading blank, which
// the report keeps, and fills the screen's width.
void show_header(processing::work_records& work, const kit::marked_text& header) {
    kit::window_record box = kit::window_record::centred_across(0, 640, 0, 0, 0);
    // Layout mode gives the box its edges without drawing it, so the width can be tested first.
    kit::message_box({&header, 1}, 1, kit::box_mode::layout, INFO_COLOURS, box);
    if (box.x1 >= 0 && box.x2 <= kit::screen_max_x) {
        show_object_header(work, header, 0, 0);
        return;
    }
    // Stored before the trimming below, which is how the report keeps the leading blank.
    work.object_header = header;
    // An empty mark stays empty, since substr(1) on an empty view would throw.
    auto past_first = [](std::string_view s) { return s.substr(s.empty() ? 0 : 1); };
    // Text and mark lose one character each, so the mask still lies over the same letters. The
    // specials stay whole because the dropped blank uses none of them.
    const kit::marked_text shown = kit::make_row(
        past_first(header.text_view()), header.specials_view(), past_first(header.mark_view()));
    // The edges are set by hand to the full screen width, replacing those from the layout that did
    // not fit.
    box.centre_x = -2;
    box.x1 = 0;
    box.x2 = kit::screen_max_x;
    kit::message_box({&shown, 1}, 1, kit::box_mode::draw, INFO_COLOURS, box);
    // This branch bypasses show_object_header, so the place where the workbench begins is set
    // here, one pixel under the box.
    work.workbench_top = static_cast<std::int16_t>(box.y2 + 1);
}

} // namespace

// The work and body chosen, and where their screens stand.
struct inclined_plane_work::chosen_work {
    processing::entry_kind theory_entry = processing::entry_kind::rolling_theory;
    std::int16_t entry_top = 0; // the value entries' top edge
    std::string header_format;  // code page 866, with the mass, angle and theory to come
    std::string header_mark;
};

// The sliding description is only a starting value; choose_work replaces it once the kind of
// motion is known.
inclined_plane_work::inclined_plane_work(const std::string& handoff_path,
                                         processing::data_export* exporter)
    : work_run(sliding_description(), handoff_path, exporter) {}

// Returns false when the work menu is left, before chosen or the series is touched. On success it
// has filled chosen and emptied the series.
bool inclined_plane_work::choose_work(chosen_work& chosen) {
    setup.measured_caption_index = 1;
    static constexpr kit::marked_text title =
        kit::make_row(" ДВИЖЕНИЕ ТЕЛА ПО НАКЛОННОЙ ПЛОСКОСТИ "_cp);
    const int title_bottom = draw_setup_title(title);
    const std::optional<int> kind = choose(work_menu_header, work_menu_items, work_choice);
    if (!kind) return false;
    work.work_kind_name = work_menu_items[std::size_t(*kind)];

    // Leaving the body menu takes the ball.
    if (*kind == ROLLING)
        body_choice = static_cast<std::int16_t>(
            choose({&body_menu_header, 1}, body_menu_items, body_choice).value_or(0));
    // Sliding takes the block and leaves body_choice alone, so the body last picked for rolling is
    // remembered for the next visit to that menu.
    const plane_body& body = plane_bodies[std::size_t(*kind == ROLLING ? body_choice : BLOCK)];
    setup.body_kind = body.body_kind;
    setup.body_mass = body.mass;
    setup.motion_kind = *kind == ROLLING ? motion::rolling : motion::sliding;
    // Must follow the choice: run_experiment and bottom_menu read the variant from this
    // description to pick the table and the hints.
    bench.describe(*kind == ROLLING ? rolling_description() : sliding_description());
    chosen.theory_entry = *kind == ROLLING ? processing::entry_kind::rolling_theory
                                           : processing::entry_kind::sliding_theory;

    const std::string object =
        std::string("Объект для эксперимента - "_cp) + std::string(body.name);
    // The boxes are stacked, each placed from the bottom edge that the one before returned.
    const int body_bottom = draw_info_box(kit::make_row(object), title_bottom + 10);
    // The mask marks the formatted mass.
    const int mass_bottom = draw_info_box(
        formatted_row("m = %6.4f кг"_cp.c_str(), body.mass, {}, "    554.1f   "), body_bottom + 20);
    // The 35 pixels leave room for the box with the accepted angle, which enter_angle draws 30
    // above entry_top. With mass_bottom at 100 the entries start at 135 and that box at 105.
    chosen.entry_top = static_cast<std::int16_t>(mass_bottom + 35);

    const std::string name(body.name);
    // The name becomes part of a printf format, so it must not contain a percent sign. The doubled
    // one at the end prints as a single %, which is then a placeholder for the exponent.
    chosen.header_format = std::string(" Объект - "_cp) + name +
                           std::string("  (m= %6.4f кг), # = %5.2f град, a$$$$= %9.2e м/с%%"_cp);
    chosen.header_mark =
        std::string(10, ' ') + name + "   m              #               a$$$$                ";
    // Entries of another body or kind of motion would not belong on the same graph, so each choice
    // starts afresh.
    series = {};
    bar.restart();
    return true;
}

void inclined_plane_work::enter_angle(const chosen_work& chosen) {
    static constexpr kit::marked_text error = kit::make_row("Угол введен неверно"_cp);
    // Esc keeps the angle entered before, which is tested again.
    enter_until_accepted(
        chosen.entry_top, error,
        [&] {
            processing::enter_value(bench.result_tables(), work, chosen.entry_top, ENTRY_LEFT,
                                    processing::results_table::displacement,
                                    processing::entry_kind::plane_angle);
        },
        [&] { return angle_accepted(work.angle_entered); });

    // Both values come from the same entered angle and must be renewed together; the box then
    // shows the angle stored in the setup, not the raw entry.
    setup.body_slips = body_slips(setup.body_kind, work.angle_entered);
    setup.plane_angle_deg = plane_angle_from(work.angle_entered);
    draw_info_box(formatted_row("Угол наклона плоскости # = %5.2f град"_cp.c_str(),
                                setup.plane_angle_deg, "f"),
                  chosen.entry_top - 30);
}

void inclined_plane_work::run_experiment(const chosen_work& chosen) {
    // Both entries use the same place on the screen, the angle first. They must be finished before
    // the header is built, as it prints the stored angle and accel_theory.
    enter_angle(chosen);
    processing::enter_value(bench.result_tables(), work, chosen.entry_top, ENTRY_LEFT,
                            processing::results_table::displacement, chosen.theory_entry);

    clear_work_screen();
    std::array<char, 100> text{};
    // The arguments follow the order of the gaps in header_format: mass, angle, theory. A longer
    // result is cut at 99 characters.
    std::snprintf(text.data(), text.size(), chosen.header_format.c_str(),
                  static_cast<double>(setup.body_mass), static_cast<double>(setup.plane_angle_deg),
                  static_cast<double>(work.accel_theory));
    // The specials are used up from left to right: # takes f, the four $ take the next four
    // letters and the remaining % takes the 2, six characters for six placeholders.
    show_header(work, kit::make_row(text.data(), "fтеор2"_cp, chosen.header_mark));

    bench.run_workbench();
    clear_work_screen();
    // Leaving the workbench without results adds nothing, and the series gathered so far is shown
    // again.
    if (bench.result_tables().result_rows > 0)
        add_to_series(series, experiment_entry(bench.result_tables(), work, setup.plane_angle_deg));
    if (series.series_count > 0)
        show_experiment_table(series,
                              static_cast<std::int16_t>(bench.description().processing_variant),
                              work.workbench_top);
}

course_step inclined_plane_work::bottom_menu() {
    // The hint for the plots differs by motion: sliding plots the friction force and its
    // coefficient, rolling the acceleration.
    const auto& hints = bench.description().processing_variant == processing::work_variant::friction
                            ? sliding_hints
                            : rolling_hints;
    // The plots are enabled only when the series has an entry. The callback reads the current
    // setup, so it reflects the last experiment.
    const bool again = bar.run({SERIES_LABELS, hints}, series.series_count > 0,
                               [&] {
                                   plot_dependencies(series, setup, bar.window(),
                                                     work.prompt_window, bench.graph_frame());
                               })
                           .has_value();
    // An empty answer leads back to choose_work, where leaving the work menu ends the course.
    return again ? course_step::another_experiment : course_step::new_choice;
}

void inclined_plane_work::run() {
    // Declared outside the callbacks because it must outlast a single step: choose_work writes it
    // and later experiments read it.
    chosen_work chosen;
    // The empty introduce means this work supplies no introduction step of its own.
    run_course(bench, {.introduce = {},
                       .choose = [&] { return choose_work(chosen); },
                       .experiment = [&] { run_experiment(chosen); },
                       .next = [&] { return bottom_menu(); }});
}

void run_inclined_plane(const std::string& handoff_path, processing::data_export* exporter) {
    inclined_plane_work(handoff_path, exporter).run();
}

} // namespace lab
