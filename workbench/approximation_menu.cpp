/*
 * Runs the menu for fitting a law to the measured points and entering a value found from the fit.
 * The loop in approximation_menu takes items from menu_start until the exit item comes back. Where
 * the work offers fit choices, choose_fit first picks a body and phase and mark_other_phase
 * crosses out the remaining points; otherwise all points are fitted. Value entry opens only after
 * a fit has produced coefficients.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "workbench/menu_start.h"
#include "workbench/steps/approximation.h"
#include "workbench/steps/law_legend.h"
#include "workbench/steps/menu_messages.h"
#include "workbench/steps/value_entry.h"
#include "workbench/workbench.h"

namespace processing {

namespace {

// These numbers index both labels and the hints array, so the three orders must change together.
constexpr std::int16_t FIT_ITEM = 0;
constexpr std::int16_t ENTRY_ITEM = 1;
constexpr std::int16_t EXIT_ITEM = 2;

constexpr std::array<std::string_view, 3> labels = {"Аппроксимация"_cp, "Ввод значений"_cp,
                                                    "ВыХод<Esc>"_cp};

constexpr auto fit_hint = "Выбрать тип аппроксимации экспериментальных точек"_cp;
// The Latin c in "cтроку" is this menu's own spelling, kept.
constexpr auto back_hint = "Переход в верхнюю управляющую cтроку"_cp;

// The body and phase to fit, from the work's menu in the margin right of the graphs; null when
// the student leaves it.
const fit_choice* choose_fit(const plotter::graph_state& g, const fit_choice_menu& menu) {
    // Choices beyond the eighth are dropped: with ten, n is 8 and the last two cannot be picked.
    std::array<kit::marked_text, 8> rows{};
    const std::size_t n = std::min(menu.choices.size(), rows.size());
    for (std::size_t i = 0; i < n; ++i)
        rows[i] = kit::make_row(menu.choices[i].row);
    kit::window_record w =
        kit::window_record::centred(g.experiment_panel.true_right(), kit::screen_max_x,
                                    g.experiment_panel.top, g.second_panel.bottom, 6, 4);
    std::int16_t selection = 0;
    kit::list_menu(static_cast<std::int16_t>(n), {&menu.title, 1}, 1, rows, w,
                   kit::palette::list_menu, selection, kit::list_style::plain_saved);
    // A selection outside 0..n-1 counts as leaving. The pointer refers to the menu's own entry,
    // not to a copy.
    return selection >= 0 && std::size_t(selection) < n ? &menu.choices[std::size_t(selection)]
                                                        : nullptr;
}

// The cross image is 12 x 12 with its middle 5 px in from its top-left corner.
constexpr int CROSS_OFFSET = 5;

// The chosen body's points outside its phase carry the rejected points' cross.
void mark_other_phase(const lab::experiment& e, const screen_layout& screen, const fit_choice& c) {
    // Without a cross image nothing is marked, and the fit still goes ahead.
    if (screen.cursor_image.empty()) return;
    for (int i = 0; i < e.point_count; ++i) {
        // The phase is a half-open range: first_point 3 with point_count 4 keeps points 3 to 6 and
        // crosses the others.
        if (i >= c.first_point && i < c.first_point + c.point_count) continue;
        // Exclusive-or drawing erases a cross drawn twice at one place, so the data area must be
        // restored before marking again.
        plat::put_image(e.point_screen_x[std::size_t(i)] - CROSS_OFFSET,
                        e.screen_y(c.body, i) - CROSS_OFFSET, screen.cursor_image,
                        plat::put_op::exclusive_or);
    }
}

void show_no_entry(std::string_view text) {
    const std::array<kit::marked_text, 3> rows = {kit::make_row(text), kit::make_row(""),
                                                  kit::make_row("Нажмите любую клавишу..."_cp)};
    kit::window_record w = kit::window_record::centred(0, 640, 0, 350, 10, 6);
    kit::message_box(rows, 3, kit::box_mode::wait, kit::palette::message, w);
}

} // namespace

// fit_made stays true after the first successful fit, while fitted follows the latest choice. If
// one phase yields coefficients and the next yields none, fitted is null and value entry is
// refused, though fit_made still reaches menu.leave.
void workbench::approximation_menu() {
    const value_entry_item& entry = description().fit_entry;
    const std::array<std::string_view, 3> hints = {fit_hint, entry.hint, back_hint};
    const plotter::plot_variables& plot = graph.measured_plot;
    menu_start menu(processing, graph, screen, {labels, hints, EXIT_ITEM},
                    {plot.plot_x0, plot.plot_y0, plot.plot_x1, plot.plot_y1});
    law_coefficients coefficients{};
    std::int16_t coefficient_count = 0;
    bool fit_made = false;
    const fit_choice_menu* choices = description().fit_choices;
    const fit_choice* fitted = nullptr; // the choice of the fit shown
    processing.chosen_fit = nullptr;
    for (std::int16_t choice = menu.choose(); choice != EXIT_ITEM; choice = menu.choose()) {
        if (choice == FIT_ITEM && choices) {
            const fit_choice* c = choose_fit(graph, *choices);
            // Backing out here keeps the previous fit, its drawing and its value entry.
            if (!c) continue;
            // A new phase: the curves, crosses and laws of the last one go.
            menu.restore_data_area();
            if (fit_made) erase_law_legend(processing.legend);
            processing.chosen_fit = c;
            mark_other_phase(experiment, screen, *c);
            // A fit that returns without touching the count would otherwise inherit the last
            // phase's number and pass as successful.
            coefficient_count = 0;
            approximate_graph(approximation_step(), c->point_count, coefficients, coefficient_count,
                              fit_kind::displacement);
            fit_made = fit_made || coefficient_count != 0;
            fitted = coefficient_count != 0 ? c : nullptr;
        } else if (choice == FIT_ITEM) {
            approximate_graph(approximation_step(), experiment.point_count, coefficients,
                              coefficient_count, fit_kind::displacement);
            if (coefficient_count != 0) fit_made = true;
        } else if (choice == ENTRY_ITEM && fit_made && choices && fitted && !fitted->entry) {
            // This case must come before the next one, which dereferences fitted->entry.
            show_no_entry(fitted->no_entry);
        } else if (choice == ENTRY_ITEM && fit_made && (!choices || fitted)) {
            const value_entry_item& e = choices ? *fitted->entry : entry;
            // The entry's left edge is measured back from the panel's right edge: 400 with an
            // offset of 120 gives 280.
            const auto left =
                static_cast<std::int16_t>(graph.experiment_panel.true_right() - e.offset);
            enter_value(results, work, processing.fit.coefficients.y2, left,
                        choices ? e.table : results_table::displacement, e.kind);
        } else if (choice == ENTRY_ITEM) {
            show_no_fit_message();
        }
    }
    // The chosen phase must not outlast the menu.
    processing.chosen_fit = nullptr;
    menu.leave(fit_made);
}

} // namespace processing
