/*
 * Runs the menu in which the student picks intervals for velocity points, rejects points, fits a
 * law and types the value read off it. The points collect in bench.columns; analysis and fitting
 * refuse to start without them, and value entry refuses without a fit. fit_made carries that last
 * condition from choice to choice and also tells when an old fit must be cleared before the graph
 * changes.
 */
#include <array>
#include <string_view>

#include "platform/raster/cp866.h"
#include "workbench/approximation.h"
#include "workbench/average_velocity_window.h"
#include "workbench/data_export.h"
#include "workbench/fit_windows.h"
#include "workbench/interval_selection.h"
#include "workbench/lower_graph_menu.h"
#include "workbench/memory_entry.h"
#include "workbench/menu_messages.h"
#include "workbench/menu_start.h"
#include "workbench/point_rejection.h"
#include "workbench/processing_menus.h"
#include "workbench/value_entry.h"
#include "workbench/workbench.h"

namespace processing {

namespace {

// Positions in labels and in each row of hints_by_kind: the constants and both tables have to be
// reordered together.
constexpr std::int16_t SELECT_ITEM = 0;
constexpr std::int16_t ANALYSE_ITEM = 1;
constexpr std::int16_t FIT_ITEM = 2;
constexpr std::int16_t ENTRY_ITEM = 3;
constexpr std::int16_t EXIT_ITEM = 4;

constexpr std::array<std::string_view, 5> labels = {"Определение скорости"_cp, "Анализ"_cp,
                                                    "Аппроксимация"_cp, "Ввод значений"_cp,
                                                    "ВыХод<Esc>"_cp};

constexpr auto select_hint = "Определить границы интервала перемещения для определения скорости"_cp;
constexpr auto analyse_hint = "Анализ точек"_cp;
constexpr auto fit_hint = "Выбрать тип аппроксимации полученных значений скорости"_cp;
constexpr auto back_hint = "Переход в верхнюю управляющую строку"_cp;

// By motion_kind; only the value entry's hint differs.
constexpr std::array<std::array<std::string_view, 5>, 3> hints_by_kind = {{
    {select_hint, analyse_hint, fit_hint, MEMORY_ENTRY_HINTS[0], back_hint},
    {select_hint, analyse_hint, fit_hint, MEMORY_ENTRY_HINTS[1], back_hint},
    {select_hint, analyse_hint, fit_hint, MEMORY_ENTRY_HINTS[2], back_hint},
}};

// The readout boxes of the interval selection and the point rejection stand this far under the
// average-velocity window.
constexpr std::int16_t READOUTS_BELOW_AVERAGE = 10;

} // namespace

std::int16_t velocity_menu(workbench& bench) {
    const int kind = motion_index(bench.setup.motion_kind);
    menu_start menu(bench, {labels, hints_by_kind[kind], EXIT_ITEM},
                    lower_data_area(bench.graph, 0));
    start_new_lower_graph(bench.columns, bench.processing);
    average_velocity_window average(bench.graph.experiment_panel);
    average.show();
    // Set before the first choice, from the window's own bottom edge: a bottom of 120 puts the
    // readouts at 130.
    bench.processing.readout_top =
        static_cast<std::int16_t>(average.bottom() + READOUTS_BELOW_AVERAGE);

    law_coefficients coefficients{};
    std::int16_t cursor = 0;
    // A fit is on the screen since the lower area was last put back.
    bool fit_made = false;
    // Does nothing without a fit. The flag stays set here; both callers clear it after saving the
    // changed graph.
    const auto take_fit_away = [&] {
        if (!fit_made) return;
        remove_fit_windows(bench.processing.fit);
        clear_law_legend(bench);
        menu.restore_data_area();
    };

    for (std::int16_t choice = menu.choose(); choice != EXIT_ITEM; choice = menu.choose()) {
        if (choice == SELECT_ITEM) {
            take_fit_away();
            // Analysis, fitting and value entry take this window away; selection is the choice
            // that brings it back.
            average.show();
            rescale_lower_graph(bench, graph_kind::velocity, 1);
            select_intervals(bench, cursor, graph_kind::velocity);
            bench.processing.lower_graph_zoomed = 0;
            // Saved again with the new selection in place, so that taking away a later fit puts
            // back this graph and not the one from before the selection.
            menu.save_data_area(lower_data_area(bench.graph, 0));
            fit_made = false;
        } else if (choice == ANALYSE_ITEM) {
            // Checked before anything is removed: a refused choice leaves the average window and
            // the fit as they were, and continue still goes through the loop's menu.choose().
            if (bench.columns.interval_column_count == 0) {
                show_no_points_to_analyse();
                continue;
            }
            average.remove();
            take_fit_away();
            reject_points(bench, graph_kind::velocity);
            menu.save_data_area(lower_data_area(bench.graph, 0));
            fit_made = false;
        } else if (choice == FIT_ITEM) {
            const std::int16_t active = count_active_points(bench.columns);
            if (active == 0) {
                show_no_points_to_fit();
                continue;
            }
            average.remove();
            // Counted afresh: leaving the law menu without a law must not pass for a fit.
            std::int16_t coefficient_count = 0;
            approximate_graph(bench, active, coefficients, coefficient_count, fit_kind::velocity);
            // A count of 0 leaves the flag alone, so a fit made earlier still allows value entry.
            if (coefficient_count != 0) fit_made = true;
        } else if (choice == ENTRY_ITEM) {
            if (!fit_made) {
                show_no_fit_message();
                continue;
            }
            average.remove();
            // The dialog hangs from the bottom of the coefficients window, and its left edge is
            // measured back from the panel's right one: 600 with an offset of 250 gives 350.
            // motion_kind doubles as the prompt code: 0 asks for V0 and g, 1 for the acceleration,
            // 2 for the friction coefficient.
            const auto left = static_cast<std::int16_t>(bench.graph.experiment_panel.true_right() -
                                                        MEMORY_ENTRY_OFFSETS[kind]);
            enter_value(bench.results, bench.work, bench.processing.fit.coefficients.y2, left,
                        results_table::velocity, bench.setup.motion_kind);
        }
    }
    // The average window stands apart from the bar and the lower area: it may go first.
    average.remove();
    // Interval points that no fit took, or that changed since the last one, still go out.
    if (data_export* out = bench.work.exporter)
        out->intervals_left(bench.work.experiments_run, fit_kind::velocity, bench.columns);
    menu.leave(fit_made);
    clear_second_panel(bench.graph.second_panel);
    return 0;
}

} // namespace processing
