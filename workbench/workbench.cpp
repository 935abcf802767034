/*
 * Runs the main bar of the workbench and the processing bar that replaces it. An experiment leaves
 * its points, plot areas and ranges in the members, the processing bar's sub-menus work on them,
 * and results.result_rows decides whether there is anything to show, to confirm or to report. Both
 * bars go through bar(), which keeps a single state and window, so one is removed before the other
 * is drawn. The report is guarded by report_pending_, which lets it be written at most once for a
 * run of the workbench.
 */
#include "workbench/workbench.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "experiment/experiment_run.h"
#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "platform/session/random.h"
#include "plotter/graph_captions.h"
#include "plotter/graph_panel.h"
#include "workbench/steps/data_export.h"
#include "workbench/steps/lower_graph_panel.h"
#include "workbench/steps/report.h"

namespace processing {

namespace {

constexpr auto item_experiment = "Эксперимент"_cp;
constexpr auto item_processing = "Обработка эксперимента"_cp;
constexpr auto item_results = "Результаты обработки"_cp;
constexpr auto item_leave = "Выход<Esc>"_cp;

constexpr std::array<std::string_view, 4> main_labels = {item_experiment, item_processing,
                                                         item_results, item_leave};
constexpr std::array<std::string_view, 4> no_hints = {"", "", "", ""};
constexpr std::array<std::int16_t, 4> no_key_letters = {-1, 0, 0, 0};

// A centred box of rows that waits for a key.
template <std::size_t N> void show_message(const std::array<kit::marked_text, N>& rows) {
    kit::window_record w = kit::window_record::centred(0, 640, 0, 350, 10, 6);
    kit::message_box(rows, static_cast<std::int16_t>(N), kit::box_mode::wait, kit::palette::message,
                     w);
}

void show_no_experiment() {
    static constexpr std::array<kit::marked_text, 4> rows = {
        kit::make_row("Вы не провели эксперимент,  "_cp),
        kit::make_row("результаты которого следует обработать"_cp), kit::make_row(""),
        kit::make_row("Нажмите любую клавишу..."_cp)};
    show_message(rows);
}

void show_no_results() {
    static constexpr std::array<kit::marked_text, 4> rows = {
        kit::make_row("Вы не получили ни одного"_cp), kit::make_row("результата"_cp),
        kit::make_row(""), kit::make_row("Нажмите любую клавишу..."_cp)};
    show_message(rows);
}

// The leave question with its yes/no choice beside it; true for "Да".
bool confirm_leaving() {
    static constexpr std::array<kit::marked_text, 2> rows = {
        kit::make_row("Вы действительно закончили проведение экспериментов"_cp),
        kit::make_row(" с данным значением параметра?"_cp)};
    constexpr kit::question_colours colours{.box = kit::palette::question,
                                            .choice = kit::palette::choice};
    // Right of the question, centred on its height.
    return kit::ask_beside(rows, kit::window_record::centred(0, 640, 0, 350, 10, 6), colours,
                           {.gap = 2, .centred = true}, 1) == 0;
}

} // namespace

// The workbench's bars: one at a time, each laid out in the same window through the same state.
std::int16_t workbench::bar(std::span<const std::string_view> labels, std::int16_t& selection,
                            kit::bar_phase phase) {
    // The last label of each set is its way out, so n - 1 names it: item 3 of the four main
    // labels.
    const auto n = static_cast<std::int16_t>(labels.size());
    return kit::menu_bar(screen.bar_state, n, labels, no_hints, no_key_letters,
                         static_cast<std::int16_t>(n - 1), selection, phase, kit::palette::menu_bar,
                         screen.workbench_bar);
}

void workbench::draw_results_title() {
    static constexpr kit::marked_text title = kit::make_row("   РЕЗУЛЬТАТЫ   ЭКСПЕРИМЕНТА   "_cp);
    // The title hangs from the main bar's bottom edge, so the bar must have been laid out first:
    // with y2 at 60 the title is placed at 62.
    screen_layout& r = screen;
    r.results_title =
        kit::window_record::at(5, static_cast<std::int16_t>(r.workbench_bar.y2 + 2), 10, 4);
    kit::message_box({&title, 1}, 1, kit::box_mode::draw,
                     {.fill = 15, .text = 12, .mark = 15, .border = 1, .restore = 7},
                     r.results_title);
}

// Measures one experiment and replaces what the previous one left: its points, panels, plot areas,
// animation area and ranges. The title is drawn before the first run only, but its window is
// handed to every run, so the first call must pass first_run as true.
void workbench::run_one_experiment(bool first_run) {
    results.result_recorded = false;
    if (first_run) draw_results_title();
    const work_description& d = description();
    // A work with its own run function measures by it; any other goes through the common
    // experiment with the description's apparatus, which is dereferenced here and so must be set
    // when run is empty.
    const lab::run_result run =
        d.run ? d.run(setup, d.measured_bodies, screen.workbench_bar, screen.results_title,
                      work.prompt_window, graph.frame)
              : lab::run_experiment(*d.apparatus, setup, screen.workbench_bar, screen.results_title,
                                    work.prompt_window, graph.frame, lab::POINT_CAPACITY);
    experiment = run.measured;
    // Counted before the export, so the number exported includes this experiment: 3 when two were
    // run before it.
    ++work.experiments_run;
    if (work.exporter)
        work.exporter->experiment_measured(work.experiments_run, description(), setup, experiment);
    graph.experiment_panel = run.graph.panels.experiment_panel;
    graph.second_panel = run.graph.panels.second_panel;
    graph.plot = graph.measured_plot = run.graph.plot;
    screen.animation = run.animation;
    // The ranges are worked out from the experiment stored above, so this has to follow that
    // assignment. The plot's corner is then copied from the graph just drawn.
    compute_processing_ranges(ranges, description(), setup, experiment);
    ranges.measured_plot_x0 = graph.plot.plot_x0;
    ranges.measured_plot_y1 = graph.plot.plot_y1;
    ranges.velocity_graph_ready = true;
    ranges.energy_graph_ready = true;
}

// Swaps the main bar for the processing bar and returns once its exit item is chosen. The main bar
// is not put back here: run_workbench does that on seeing redraw set.
void workbench::run_processing_bar() {
    // Removing the bar needs a selection to pass but has none to keep; the caller's own choice
    // stays on the processing item.
    std::int16_t unused = 0;
    bar(main_labels, unused, kit::bar_phase::remove);
    const auto& all_labels = description().processing_labels;
    // The count is held between 1 and the length of the array, so there is at least one label and
    // first() cannot run past the end. A count of 0 becomes 1, which makes exit_item 0; as the
    // exit is tested before item 0, that single item leaves instead of opening the approximation.
    const std::span<const std::string_view> labels =
        std::span(all_labels)
            .first(std::clamp<std::size_t>(std::size_t(description().processing_items), 1,
                                           all_labels.size()));
    const auto exit_item = static_cast<std::int16_t>(labels.size() - 1);
    std::int16_t choice = 0;
    bar(labels, choice, kit::bar_phase::draw);
    while (true) {
        bar(labels, choice, kit::bar_phase::run);
        if (choice == exit_item) break;
        if (choice == 0) {
            approximation_menu();
        } else if (choice == 1) {
            restore_velocity_range(ranges);
            draw_lower_graph(graph, ranges, description(), graph_kind::velocity,
                             ranges.velocity_graph_ready);
            lower_graph_menu(graph_kind::velocity);
        } else {
            draw_lower_graph(graph, ranges, description(), graph_kind::energy,
                             ranges.energy_graph_ready);
            lower_graph_menu(graph_kind::energy);
        }
        // The bars share one state and window, so this one is laid out again after a sub-menu
        // before it runs.
        bar(labels, choice, kit::bar_phase::layout);
    }
    bar(labels, choice, kit::bar_phase::remove);
}

// Builds the cursor picture on page 1 and saves it, then returns drawing to page 0, where the bars
// are drawn. The two crosses are centred at x 5 and 6, which average 5.5, the middle of the
// columns 0 to 11, so the mark is one pixel wider than a single cross.
void workbench::make_cursor_image() {
    plat::set_drawing_page(1);
    plat::set_colour(0);
    plat::bar(0, 0, 11, 11);
    kit::draw_marker(5, 5, 4, kit::marker_shape::cross, 15);
    kit::draw_marker(6, 5, 4, kit::marker_shape::cross, 15);
    screen.cursor_image = plat::save_image(0, 0, 11, 11);
    plat::set_drawing_page(0);
}

void workbench::report_pending_results() {
    // With no results the flag is left set, so a call made after a result has been recorded can
    // still write.
    if (!report_pending_ || results.result_rows == 0) return;
    // Cleared before the writing starts, so a second call, even one made during it, appends
    // nothing.
    report_pending_ = false;
    write_report(work, results, description(), &setup);
}

// Prepares the tables, page 1 and the bar's window, then loops until the student leaves. The outer
// loop draws the main bar; the inner one runs it again without drawing until something has removed
// it. work.workbench_top must be set beforehand, as show_object_header does, because the bar is
// placed by it.
void workbench::run_workbench() {
    make_cursor_image();
    plat::reseed_random();
    results.result_rows = 0;
    report_pending_ = true;
    // Rows are marked unused in place; their other fields keep what they held.
    for (auto* table :
         {&results.displacement_results, &results.velocity_results, &results.friction_results})
        for (result_row& row : *table)
            row.used = 0;
    // Paints over the top of page 1, where make_cursor_image left its black square; the image has
    // to be saved before this.
    plat::set_drawing_page(1);
    plat::set_colour(7);
    plat::bar(0, 0, 640, 50);
    plat::set_drawing_page(0);

    screen.workbench_bar = kit::window_record::centred_across(0, 640, work.workbench_top, 10, 2);
    bool has_run = false;
    std::int16_t choice = 0;
    // A reference, not a copy: each experiment assigns screen.animation anew, and the erasing
    // below must use the latest area.
    const lab::animation_area& a = screen.animation;
    while (true) {
        bar(main_labels, choice, kit::bar_phase::draw);
        bool redraw = false;
        while (!redraw) {
            bar(main_labels, choice, kit::bar_phase::run);
            // Any item but a new experiment first wipes the animation area with the background
            // colour.
            if (choice != 0) {
                plat::set_colour(7);
                plat::bar(a.anim_left, a.anim_top, a.anim_right, a.anim_bottom);
            }
            switch (choice) {
            case 0:
                run_one_experiment(!has_run);
                has_run = true;
                break;
            case 1:
                if (!has_run) {
                    show_no_experiment();
                } else {
                    run_processing_bar();
                    // Only the processing bar takes the main bar off the screen, so only this case
                    // goes back to draw it.
                    redraw = true;
                }
                break;
            case 2:
                if (results.result_rows > 0)
                    show_results(results, screen.workbench_bar, description());
                else
                    show_no_results();
                break;
            default:
                // With no results there is nothing to lose, so the question is skipped; answering
                // no keeps the loop running.
                if (results.result_rows == 0 || confirm_leaving()) {
                    report_pending_results();
                    // The call above leaves the flag set when there are no results. Clearing it
                    // here keeps a stop that comes after this return from reporting.
                    report_pending_ = false;
                    return;
                }
                break;
            }
        }
    }
}

// The braces fill the record by position, so their order must follow its definition; the same
// holds for the three below.
approximation_records workbench::approximation_step() {
    return {description(), experiment, columns, ranges, graph, work, processing};
}

interval_selection_records workbench::interval_selection_step() {
    return {description(),          setup,   experiment, ranges, graph,
            processing.readout_top, columns, screen};
}

rejection_records workbench::rejection_step() {
    return {description(), setup, graph, ranges, columns, screen, processing};
}

energy_legend_place workbench::energy_legend_step() const {
    return {description(), setup, graph.experiment_panel, processing.readout_top};
}

} // namespace processing
