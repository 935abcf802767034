#include <array>
#include <string_view>

#include "platform/raster/cp866.h"
#include "workbench/menu_start.h"
#include "workbench/processing_menus.h"
#include "workbench/steps/approximation.h"
#include "workbench/steps/menu_messages.h"
#include "workbench/steps/value_entry.h"
#include "workbench/workbench.h"

namespace processing {

namespace {

constexpr std::int16_t FIT_ITEM = 0;
constexpr std::int16_t ENTRY_ITEM = 1;
constexpr std::int16_t EXIT_ITEM = 2;

constexpr std::array<std::string_view, 3> labels = {"Аппроксимация"_cp, "Ввод значений"_cp,
                                                    "ВыХод<Esc>"_cp};

constexpr auto fit_hint = "Выбрать тип аппроксимации экспериментальных точек"_cp;
// The Latin c in "cтроку" is this menu's own spelling, kept.
constexpr auto back_hint = "Переход в верхнюю управляющую cтроку"_cp;

} // namespace

void approximation_menu(workbench& bench) {
    const value_entry_item& entry = bench.description().fit_entry;
    const std::array<std::string_view, 3> hints = {fit_hint, entry.hint, back_hint};
    const plotter::plot_variables& measured = bench.graph.measured_plot;
    menu_start menu(bench.processing, bench.graph, bench.screen, {labels, hints, EXIT_ITEM},
                    {measured.plot_x0, measured.plot_y0, measured.plot_x1, measured.plot_y1});
    law_coefficients coefficients{};
    std::int16_t coefficient_count = 0;
    bool fit_made = false;
    for (std::int16_t choice = menu.choose(); choice != EXIT_ITEM; choice = menu.choose()) {
        if (choice == FIT_ITEM) {
            approximate_graph(bench.approximation_step(), bench.experiment.point_count,
                              coefficients, coefficient_count, fit_kind::displacement);
            if (coefficient_count != 0) fit_made = true;
        } else if (choice == ENTRY_ITEM && fit_made) {
            const auto left =
                static_cast<std::int16_t>(bench.graph.experiment_panel.true_right() - entry.offset);
            enter_value(bench.results, bench.work, bench.processing.fit.coefficients.y2, left,
                        results_table::displacement, entry.kind);
        } else if (choice == ENTRY_ITEM) {
            show_no_fit_message();
        }
    }
    menu.leave(fit_made);
}

} // namespace processing
