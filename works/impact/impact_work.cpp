/*
 * Runs the collision work as a course of four steps: introduction, choice of material, experiment
 * and bottom menu. The chosen material fixes the restitution and starts an empty series; an
 * experiment asks for ball 2's mass, runs the workbench and adds its averages to the series. The
 * table and the plots both read that series, and the menu's answer decides whether the next step
 * is another experiment or a new material.
 */
#include "works/impact/impact_work.h"

#include <array>
#include <string_view>

#include "experiment/lab_setup.h"
#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "workbench/records/work_records.h"
#include "workbench/steps/value_entry.h"
#include "workbench/workbench.h"
#include "works/course/checked_entry.h"
#include "works/course/course.h"
#include "works/course/course_bar.h"
#include "works/course/work_run.h"
#include "works/course/work_screen.h"
#include "works/impact/impact_choices.h"
#include "works/impact/impact_description.h"
#include "works/impact/impact_model.h"
#include "works/impact/impact_plots.h"
#include "works/impact/impact_series.h"

namespace lab {

namespace {

constexpr std::int16_t ENTRY_LEFT = 30;
constexpr float FIRST_MASS = 0.1f; // kg

constexpr std::array<std::string_view, 3> bottom_hints = {
    "Провести эксперимент с новой массой шара 2"_cp,
    "Построить зависимости скоростей и энергии от отношения масс"_cp,
    "Переход в меню выбора материала"_cp};

// Beside what every work keeps for its run, the material's series.
class impact_work : work_run {
  public:
    impact_work(const std::string& handoff_path, processing::data_export* exporter)
        : work_run(impact_description(), handoff_path, exporter) {
        setup.body_mass = IMPACT_M1;
        setup.second_mass = FIRST_MASS;
        // The entry step leaves the typed number in angle_entered, which in this work holds a
        // mass. Presetting it gives Esc at the first question a mass to keep.
        work.angle_entered = FIRST_MASS;
    }

    void run() {
        // The callbacks capture this object by reference, so it must live until run_course
        // returns.
        run_course(bench, {.introduce = [&] { show_impact_introduction(work.prompt_window); },
                           .choose = [&] { return choose(); },
                           .experiment = [&] { run_experiment(); },
                           .next = [&] { return bottom_menu(); }});
    }

  private:
    // Belongs to one material; the plots compare its points with a single restitution.
    impact_series series;
    std::int16_t material = 0;
    std::int16_t entry_top = 0;
    course_bar bar;

    bool choose() {
        const auto boxes_bottom = choose_impact_material(material);
        // Returning false leaves the setup and the series as they were.
        if (!boxes_bottom) return false;
        setup.restitution = impact_materials[std::size_t(material)].restitution;
        // Cleared even when the same material is picked again, since the old entries would
        // otherwise mix with the new series.
        series = {};
        bar.restart();
        entry_top = static_cast<std::int16_t>(*boxes_bottom + 35);
        return true;
    }

    // Ball 2's mass, asked again while it lies outside its range; Esc keeps the one before.
    void enter_mass() {
        static constexpr kit::marked_text error = kit::make_row("Масса введена неверно"_cp);
        enter_until_accepted(
            entry_top, error,
            [&] {
                processing::enter_value(bench.result_tables(), work, entry_top, ENTRY_LEFT,
                                        processing::results_table::displacement,
                                        processing::entry_kind::ball2_mass);
            },
            [&] { return ball2_mass_in_range(work.angle_entered); });
        // Copied only once accepted, so a rejected mass never reaches the setup.
        setup.second_mass = work.angle_entered;
    }

    void run_experiment() {
        enter_mass();
        clear_work_screen();
        // The header needs the mass just entered, and it must come after the screen is cleared or
        // it would be wiped.
        show_object_header(work, impact_header(material, setup.second_mass), 10, 3);
        bench.run_workbench();
        clear_work_screen();
        // A stay without result rows adds no entry, yet the table of earlier experiments is still
        // shown.
        if (bench.result_tables().result_rows > 0)
            add_impact_entry(series, impact_entry(impact_rows(bench.result_tables().view(),
                                                              bench.result_tables().result_rows),
                                                  {setup.body_mass, setup.second_mass}));
        if (series.count > 0) show_impact_table(series, work.workbench_top);
    }

    course_step bottom_menu() {
        const bool again =
            bar.run({SERIES_LABELS, bottom_hints}, series.count > 0,
                    [&] {
                        plot_impact_dependencies(series, setup.restitution, bar.window(),
                                                 work.prompt_window, bench.graph_frame());
                    })
                .has_value();
        // A value from the bar means another experiment with the same material; an empty result
        // goes back to the material menu.
        return again ? course_step::another_experiment : course_step::new_choice;
    }
};

} // namespace

void run_impact_work(const std::string& handoff_path, processing::data_export* exporter) {
    impact_work(handoff_path, exporter).run();
}

} // namespace lab
