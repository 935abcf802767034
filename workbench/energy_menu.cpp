#include <array>
#include <string_view>

#include "platform/raster/cp866.h"
#include "workbench/approximation.h"
#include "workbench/data_export.h"
#include "workbench/energy_legend.h"
#include "workbench/fit_windows.h"
#include "workbench/interval_selection.h"
#include "workbench/lower_graph_menu.h"
#include "workbench/menu_messages.h"
#include "workbench/menu_start.h"
#include "workbench/point_rejection.h"
#include "workbench/processing_menus.h"
#include "workbench/value_entry.h"
#include "workbench/workbench.h"

namespace processing {

namespace {

constexpr std::int16_t SELECT_ITEM = 0;
constexpr std::int16_t ANALYSE_ITEM = 1;
constexpr std::int16_t FIT_ITEM = 2;
// Only the friction work (processing_variant 1) has the entry; without it the exit is item 3.
constexpr std::int16_t ENTRY_ITEM = 3;

constexpr auto select_label = "Определение энергии"_cp;
constexpr auto analyse_label = "Анализ"_cp;
constexpr auto fit_label = "Аппроксимация"_cp;
constexpr auto exit_label = "ВыХод<Esc>"_cp;
constexpr auto select_hint = "Определить границы интервала перемещения для определения энергии"_cp;
constexpr auto analyse_hint = "Анализ точек"_cp;
constexpr auto fit_hint = "Выбрать тип аппроксимации полученных значений"_cp;
constexpr auto back_hint = "Переход в верхнюю управляющую строку"_cp;

constexpr std::array<std::string_view, 4> conservation_labels = {select_label, analyse_label,
                                                                 fit_label, exit_label};
constexpr std::array<std::string_view, 4> conservation_hints = {select_hint, analyse_hint, fit_hint,
                                                                back_hint};
constexpr std::array<std::string_view, 5> friction_labels = {select_label, analyse_label, fit_label,
                                                             "Ввод"_cp, exit_label};
constexpr std::array<std::string_view, 5> friction_hints = {
    select_hint, analyse_hint, fit_hint, "Ввести в буфер памяти значение силы трения"_cp,
    back_hint};

constexpr menu_texts conservation_menu{conservation_labels, conservation_hints, 3};
constexpr menu_texts friction_menu{friction_labels, friction_hints, 4};

// The kinetic and potential markers reach past the right edge of the plot area.
constexpr std::int16_t EXTRA_RIGHT = 3;
// The readout boxes stand this far under the experiment panel's top.
constexpr std::int16_t READOUTS_BELOW_TOP = 5;
// The friction force's entry hangs this far left of the panel's right edge.
constexpr std::int16_t ENTRY_OFFSET = 20;
// The friction force, into the friction table.
constexpr std::int16_t FRICTION_FORCE_CODE = 7;

} // namespace

std::int16_t energy_menu(workbench& bench) {
    const bool friction = bench.setup.processing_variant == 1;
    const menu_texts texts = friction ? friction_menu : conservation_menu;
    menu_start menu(bench, texts, lower_data_area(bench.graph, EXTRA_RIGHT));
    start_new_lower_graph(bench.columns, bench.processing);
    bench.processing.readout_top =
        static_cast<std::int16_t>(bench.graph.experiment_panel.top + READOUTS_BELOW_TOP);
    bench.columns.energy_legend_drawn = 0;

    law_coefficients coefficients{};
    std::int16_t cursor = 0;
    // A fit is on the screen since the lower area was last put back.
    bool fit_made = false;
    const auto take_fit_away = [&] {
        if (!fit_made) return;
        remove_fit_windows(bench.processing.fit);
        clear_law_legend(bench);
        menu.restore_data_area();
    };

    for (std::int16_t choice = menu.choose(); choice != texts.exit_item; choice = menu.choose()) {
        if (choice == SELECT_ITEM) {
            take_fit_away();
            rescale_lower_graph(bench, graph_kind::energy, 1);
            select_intervals(bench, cursor, graph_kind::energy);
            bench.processing.lower_graph_zoomed = 0;
            menu.save_data_area(lower_data_area(bench.graph, EXTRA_RIGHT));
            fit_made = false;
        } else if (choice == ANALYSE_ITEM) {
            if (bench.columns.interval_column_count == 0) {
                show_no_points_to_analyse();
                continue;
            }
            take_fit_away();
            reject_points(bench, graph_kind::energy);
            menu.save_data_area(lower_data_area(bench.graph, EXTRA_RIGHT));
            fit_made = false;
        } else if (choice == FIT_ITEM) {
            const std::int16_t active = count_active_points(bench.columns);
            if (active == 0) {
                show_no_points_to_fit();
                continue;
            }
            if (fit_made) remove_fit_windows(bench.processing.fit);
            // The fit's windows stand where the legend does.
            clear_energy_legend(bench);
            // Counted afresh: leaving the law menu without a law must not pass for a fit.
            std::int16_t coefficient_count = 0;
            approximate_graph(bench, active, coefficients, coefficient_count, fit_kind::energy);
            if (coefficient_count != 0) fit_made = true;
        } else if (choice == ENTRY_ITEM) {
            if (!fit_made) {
                show_no_fit_message();
                continue;
            }
            const auto left =
                static_cast<std::int16_t>(bench.graph.experiment_panel.true_right() - ENTRY_OFFSET);
            enter_value(bench.results, bench.work, bench.processing.fit.coefficients.y2, left,
                        results_table::friction, FRICTION_FORCE_CODE);
        }
    }
    // Interval points that no fit took, or that changed since the last one, still go out.
    if (data_export* out = bench.work.exporter)
        out->intervals_left(bench.work.experiments_run, fit_kind::energy, bench.columns);
    menu.leave(fit_made);
    clear_second_panel(bench.graph.second_panel);
    clear_energy_legend(bench);
    return 0;
}

} // namespace processing
