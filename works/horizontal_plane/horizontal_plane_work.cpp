/*
 * Runs the horizontal plane work from its introduction to its plots. run hands run_course four
 * steps: introduction, choice of surfaces and mass, one experiment, and the bottom menu, whose
 * answer leads to another experiment or to a new choice. The steps share the object's setup,
 * series and button bar. An experiment asks for the speed, runs the workbench and adds its results
 * to the series, which belongs to one choice of surfaces and mass.
 */
#include "works/horizontal_plane/horizontal_plane_work.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "workbench/steps/value_entry.h"
#include "works/course/work_screen.h"
#include "works/horizontal_plane/horizontal_plane_choices.h"
#include "works/horizontal_plane/horizontal_plane_model.h"
#include "works/horizontal_plane/horizontal_plane_screens.h"
#include "works/introduction/introduction.h"
#include "works/series_update.h"

namespace lab::horizontal_plane {

namespace {

constexpr std::int16_t ENTRY_LEFT = 30;

constexpr std::array<std::string_view, 3> bottom_hints = {
    "Провести эксперимент с новой начальной скоростью"_cp,
    "Построить зависимости пути и коэффициента трения от скорости"_cp, "Переход в главное меню"_cp};

kit::marked_text header_of(float mass, float v0, float mu) {
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(),
                  " Объект - брусок  (m=%6.4f кг), V$=%4.2f м/с, ##=%4.2f"_cp.c_str(),
                  static_cast<double>(mass), static_cast<double>(v0), static_cast<double>(mu));
    // The mask marks the block's name, m, V with its index and the mu glyph.
    static const std::string mask = std::string(10, ' ') + std::string("брусок"_cp.view()) +
                                    "   m" + std::string(13, ' ') + "V$" + std::string(11, ' ') +
                                    "##";
    return kit::make_row(text.data(), "0mu", mask);
}

series_result result_of(float mean, float rms, bool typed) {
    return {mean, rms, typed};
}

} // namespace

plane_work::plane_work(const std::string& handoff_path, processing::data_export* exporter)
    : work_run(plane_description(), handoff_path, exporter) {
    setup.measured_caption_index = 1;
    setup.body_kind = body::plain;
    setup.motion_kind = motion::sliding;
}

bool plane_work::choose() {
    const std::optional<plane_choice> chosen =
        choose_surfaces_and_mass(surfaces_choice, mass_choice);
    // Leaving the menu returns before the setup, the series or the bar is touched.
    if (!chosen) return false;
    setup.friction_mu = SURFACE_MU[std::size_t(chosen->surfaces)];
    setup.body_mass = BLOCK_MASSES[std::size_t(chosen->mass)];
    entry_top_ = chosen->entry_top;
    // The plots compare a whole series with the theory of one mu, so entries from earlier surfaces
    // must not remain.
    series.clear();
    bar.restart();
    return true;
}

void plane_work::enter_speed() {
    const auto top = static_cast<std::int16_t>(entry_top_);
    // The first callback opens the entry and returns the number it left in work.series_value;
    // speed_refusal supplies the error rows for a speed out of range.
    const float v0 = ask_series_value(
        entry_top_,
        [&] {
            processing::enter_value(bench.result_tables(), work, top, ENTRY_LEFT,
                                    processing::results_table::displacement,
                                    processing::entry_kind::start_speed);
            return work.series_value;
        },
        speed_refusal);
    setup.start_speed = v0;
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), "Начальная скорость V$ = %4.2f м/с"_cp.c_str(),
                  static_cast<double>(v0));
    // The confirmation stands 30 pixels above the entry's row.
    show_accepted_box(kit::make_row(text.data(), "0"), entry_top_ - 30);
}

void plane_work::run_experiment() {
    enter_speed();
    clear_work_screen();
    // The header quotes the speed, so it has to follow the entry, and it is drawn after the
    // clearing that would wipe it.
    show_object_header(work, header_of(setup.body_mass, setup.start_speed, setup.friction_mu), 0,
                       0);

    bench.run_workbench();
    clear_work_screen();
    // Without a result row the experiment adds nothing to the series.
    if (bench.result_tables().result_rows > 0) {
        const series_entry typed = experiment_entry(bench.result_tables(), work, 0);
        series.add({.v0 = setup.start_speed,
                    .stop_distance = bench.measured().measured_position[POINT_COUNT - 1],
                    .surface_mu = setup.friction_mu,
                    .mu_displacement = result_of(typed.disp_mean, typed.disp_rms, typed.has_disp),
                    .mu_velocity = result_of(typed.vel_mean, typed.vel_rms, typed.has_vel),
                    .force = result_of(typed.fric_mean, typed.fric_rms, typed.has_fric)});
    }
    // Checks the series, not this experiment: after a run without results the earlier entries are
    // still shown.
    if (!series.empty()) show_table(series, work.workbench_top);
}

course_step plane_work::bottom_menu() {
    // A value from the bar means another experiment with the same surfaces and mass; no value
    // leads back to the choice. The plots are drawn from the callback while the bar is still
    // running.
    const bool again = bar.run({SERIES_LABELS, bottom_hints}, !series.empty(),
                               [&] {
                                   plot_dependencies(series, setup.friction_mu, bar.window(),
                                                     work.prompt_window, bench.graph_frame());
                               })
                           .has_value();
    return again ? course_step::another_experiment : course_step::new_choice;
}

void plane_work::run() {
    run_course(bench, {.introduce = [] { show_introduction(); },
                       .choose = [&] { return choose(); },
                       .experiment = [&] { run_experiment(); },
                       .next = [&] { return bottom_menu(); }});
}

void run_horizontal_plane(const std::string& handoff_path, processing::data_export* exporter) {
    // The temporary object lives until run returns, and its series goes with it.
    plane_work(handoff_path, exporter).run();
}

} // namespace lab::horizontal_plane
