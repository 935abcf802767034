#include "workbench/lower_graph_menu.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "plotter/graph_captions.h"
#include "plotter/graph_panel.h"
#include "workbench/steps/approximation.h"
#include "workbench/steps/average_velocity_window.h"
#include "workbench/steps/data_export.h"
#include "workbench/steps/energy_legend.h"
#include "workbench/steps/fit_windows.h"
#include "workbench/steps/interval_selection.h"
#include "workbench/steps/law_legend.h"
#include "workbench/steps/lower_graph_zoom.h"
#include "workbench/steps/menu_messages.h"
#include "workbench/steps/point_rejection.h"
#include "workbench/steps/value_entry.h"
#include "workbench/workbench.h"

namespace processing {

screen_area lower_data_area(const plotter::graph_state& graph, std::int16_t extra_right) {
    return {graph.lower_plot_x0, graph.lower_plot_y0,
            static_cast<std::int16_t>(graph.lower_plot_x1 + extra_right), graph.lower_plot_y1};
}

void start_new_lower_graph(interval_column_table& columns, processing_state& processing) {
    processing.lower_graph_zoomed = false;
    for (interval_column& column : columns.interval_columns)
        column.count = 0;
    columns.interval_column_count = 0;
}

std::int16_t count_active_points(const interval_column_table& columns) {
    // The clamps keep a stored count outside the array bounds from leading the loops past the end.
    const int n = std::clamp<int>(columns.interval_column_count, 0, INTERVAL_CAPACITY);
    int active = 0;
    for (int c = 0; c < n; ++c) {
        const interval_column& column = columns.interval_columns[static_cast<std::size_t>(c)];
        const int count = std::clamp<int>(column.count, 0, COLUMN_CAPACITY);
        // A row of -1 marks a rejected point: active rows 40, -1, 90 count as 2. Entries beyond
        // the count may be left over from an earlier graph, so the range stops there.
        active += static_cast<int>(std::count_if(column.point_py_active.begin(),
                                                 column.point_py_active.begin() + count,
                                                 [](std::int16_t py) { return py != -1; }));
    }
    return static_cast<std::int16_t>(active);
}

void clear_second_panel(const plotter::panel_frame& second_panel) {
    // Set before the bar, which takes no colour of its own.
    plat::set_colour(7);
    plat::bar(second_panel.left - 2, second_panel.top - 2, second_panel.right + 9,
              second_panel.bottom + 2);
}

namespace {

constexpr std::int16_t SELECT_ITEM = 0;
constexpr std::int16_t ANALYSE_ITEM = 1;
constexpr std::int16_t LOWER_FIT_ITEM = 2;
constexpr std::int16_t LOWER_ENTRY_ITEM = 3;

constexpr auto analyse_label = "Анализ"_cp;
constexpr auto fit_label = "Аппроксимация"_cp;
constexpr auto exit_label = "ВыХод<Esc>"_cp;
constexpr auto analyse_hint = "Анализ точек"_cp;
constexpr auto lower_back_hint = "Переход в верхнюю управляющую строку"_cp;

// What sets the menus of the graphs apart.
struct graph_menu {
    fit_kind fit;
    std::string_view select_label;
    std::string_view select_hint;
    std::string_view fit_hint;
    std::string_view entry_label;
    // The data area reaches this far right of the plot area (the energy graph's markers do).
    std::int16_t extra_right;
    results_table entry_table; // the table the fit entry fills
};

constexpr graph_menu velocity_graph{
    fit_kind::velocity,
    "Определение скорости"_cp,
    "Определить границы интервала перемещения для определения скорости"_cp,
    "Выбрать тип аппроксимации полученных значений скорости"_cp,
    "Ввод значений"_cp,
    0,
    results_table::velocity};

constexpr graph_menu energy_graph{
    fit_kind::energy,
    "Определение энергии"_cp,
    "Определить границы интервала перемещения для определения энергии"_cp,
    "Выбрать тип аппроксимации полученных значений"_cp,
    "Ввод"_cp,
    3,
    results_table::friction};

// The readout boxes of the interval selection and the point rejection stand this far under the
// average-velocity window, or under the experiment panel's top on the energy graph.
constexpr std::int16_t READOUTS_BELOW_AVERAGE = 10;
constexpr std::int16_t READOUTS_BELOW_TOP = 5;

// The velocity graph's entry is the work's fit entry; the energy graph's is its own or none.
const value_entry_item* entry_of(const work_description& work, graph_kind kind) {
    return kind == graph_kind::velocity ? &work.fit_entry : work.energy_entry;
}

} // namespace

void workbench::lower_graph_menu(graph_kind kind) {
    const bool velocity = kind == graph_kind::velocity;
    const graph_menu& shape = velocity ? velocity_graph : energy_graph;
    const value_entry_item* entry = entry_of(description(), kind);
    graph_menu own = shape;
    if (const interval_wording* texts = description().interval_texts; texts && velocity)
        own = {shape.fit,         texts->select_label, texts->select_hint, texts->fit_hint,
               shape.entry_label, shape.extra_right,   shape.entry_table};
    else if (texts && !texts->energy_select_hint.empty())
        own.select_hint = texts->energy_select_hint;
    std::array<std::string_view, 5> labels = {
        own.select_label, analyse_label, fit_label, exit_label, {}};
    std::array<std::string_view, 5> hints = {
        own.select_hint, analyse_hint, own.fit_hint, lower_back_hint, {}};
    std::int16_t exit_item = LOWER_ENTRY_ITEM;
    if (entry) {
        labels = {own.select_label, analyse_label, fit_label, own.entry_label, exit_label};
        hints = {own.select_hint, analyse_hint, own.fit_hint, entry->hint, lower_back_hint};
        exit_item = LOWER_ENTRY_ITEM + 1;
    }
    const std::size_t items = std::size_t(exit_item) + 1;
    menu_start menu(processing, graph, screen,
                    {std::span(labels).first(items), std::span(hints).first(items), exit_item},
                    lower_data_area(graph, shape.extra_right));
    start_new_lower_graph(columns, processing);
    // Only the velocity graph tells how its values are found, in the window where a fit's formula
    // goes; the energy graph has its legend instead.
    std::optional<average_velocity_window> average;
    if (velocity) {
        const interval_wording* texts = description().interval_texts;
        average.emplace(graph.experiment_panel, texts ? &texts->window : nullptr);
        average->show();
        processing.readout_top =
            static_cast<std::int16_t>(average->bottom() + READOUTS_BELOW_AVERAGE);
    } else {
        processing.readout_top =
            static_cast<std::int16_t>(graph.experiment_panel.top + READOUTS_BELOW_TOP);
        columns.energy_legend_drawn = false;
    }
    const auto remove_average = [&] {
        if (average) average->remove();
    };

    law_coefficients coefficients{};
    std::int16_t cursor = 0;
    // A fit is on the screen since the lower area was last put back.
    bool fit_made = false;
    const auto take_fit_away = [&] {
        if (!fit_made) return;
        remove_fit_windows(processing.fit);
        erase_law_legend(processing.legend);
        menu.restore_data_area();
    };

    for (std::int16_t choice = menu.choose(); choice != exit_item; choice = menu.choose()) {
        if (choice == SELECT_ITEM) {
            take_fit_away();
            if (average) average->show();
            rescale_lower_graph(rejection_step(), kind, 1);
            select_intervals(interval_selection_step(), cursor, kind);
            processing.lower_graph_zoomed = false;
            menu.save_data_area(lower_data_area(graph, shape.extra_right));
            fit_made = false;
        } else if (choice == ANALYSE_ITEM) {
            if (columns.interval_column_count == 0) {
                show_no_points_to_analyse();
                continue;
            }
            remove_average();
            take_fit_away();
            reject_points(rejection_step(), kind);
            menu.save_data_area(lower_data_area(graph, shape.extra_right));
            fit_made = false;
        } else if (choice == LOWER_FIT_ITEM) {
            const std::int16_t active = count_active_points(columns);
            if (active == 0) {
                show_no_points_to_fit();
                continue;
            }
            remove_average();
            if (!velocity) {
                if (fit_made) remove_fit_windows(processing.fit);
                // The fit's windows stand where the legend does.
                clear_energy_legend(energy_legend_step(), columns.energy_legend_drawn);
            }
            // Counted afresh: leaving the law menu without a law must not pass for a fit.
            std::int16_t coefficient_count = 0;
            approximate_graph(approximation_step(), active, coefficients, coefficient_count,
                              shape.fit);
            if (coefficient_count != 0) fit_made = true;
        } else if (choice == LOWER_ENTRY_ITEM && entry) {
            if (!fit_made) {
                show_no_fit_message();
                continue;
            }
            remove_average();
            const auto left =
                static_cast<std::int16_t>(graph.experiment_panel.true_right() - entry->offset);
            enter_value(results, work, processing.fit.coefficients.y2, left,
                        velocity ? shape.entry_table : entry->table, entry->kind);
        }
    }
    // The average window stands apart from the bar and the lower area: it may go first.
    remove_average();
    // Interval points that no fit took, or that changed since the last one, still go out.
    if (data_export* out = work.exporter)
        out->intervals_left(work.experiments_run, shape.fit, columns);
    menu.leave(fit_made);
    clear_second_panel(graph.second_panel);
    if (!velocity) clear_energy_legend(energy_legend_step(), columns.energy_legend_drawn);
}

} // namespace processing
