#include "workbench/workbench.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "kit/kit.h"
#include "experiment/experiment_run.h"
#include "experiment/records.h"
#include "workbench/report.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "platform/session/random.h"
#include "plotter/graph_frame.h"
#include "workbench/processing_menus.h"
#include "workbench/processing_ranges.h"
#include "workbench/results_tables.h"

namespace processing {

namespace {

constexpr std::int16_t ITEM_COUNT = 4;
constexpr std::int16_t EXIT_ITEM = 3;

constexpr auto item_experiment = "Эксперимент"_cp;
constexpr auto item_processing = "Обработка эксперимента"_cp;
constexpr auto item_results = "Результаты обработки"_cp;
constexpr auto item_leave = "Выход<Esc>"_cp;
constexpr auto item_approximation = "Аппроксимация перемещения"_cp;
constexpr auto item_velocity = "Построение скорости"_cp;
constexpr auto item_conservation = "Закон сохранения"_cp;
constexpr auto item_work = "Работа"_cp;
constexpr auto item_back = "ВыХод<Esc>"_cp;

constexpr std::array<std::string_view, 4> main_labels = {item_experiment, item_processing,
                                                         item_results, item_leave};
constexpr std::array<std::string_view, 4> energy_labels = {item_approximation, item_velocity,
                                                           item_conservation, item_back};
constexpr std::array<std::string_view, 4> friction_labels = {item_approximation, item_velocity,
                                                             item_work, item_back};
constexpr std::array<std::string_view, 4> no_hints = {"", "", "", ""};
constexpr std::array<std::int16_t, 4> no_key_letters = {-1, 0, 0, 0};

// Menu bar colours: bar fill, highlight, label text, key letter, hint fill, hint text, chosen,
// restore.
std::int16_t bar(std::span<const std::string_view> labels, std::int16_t& selection,
                 std::int16_t phase) {
    return kit::menu_bar(ITEM_COUNT, labels, no_hints, no_key_letters, EXIT_ITEM, selection, phase,
                         0, 9, 12, 15, 10, 2, 0, 4, 7, lab::records().workbench_bar);
}

void lay_out_bar_window() {
    lab::lab_records& r = lab::records();
    r.workbench_bar = {0, r.workbench_top, 0, 0, 1, 0, 640, 0, 0, 0, 10, 2};
}

// A centred box of rows that waits for a key.
template <std::size_t N> void show_message(const std::array<kit::marked_text, N>& rows) {
    kit::window_record w{0, 0, 0, 0, 1, 0, 640, 1, 0, 350, 10, 6};
    kit::message_box(rows, static_cast<std::int16_t>(N), kit::box_wait, 12, 15, 12, 15, 7, w);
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
    kit::window_record box{0, 0, 0, 0, 1, 0, 640, 1, 0, 350, 10, 6};
    kit::message_box(rows, 2, kit::box_keep, 15, 1, 1, 9, 7, box);
    kit::window_record choice{
        static_cast<std::int16_t>(box.x2 + 2), 0, 0, 0, 0, 0, 0, 1, box.y1, box.y2, 10, 6};
    std::int16_t answer = 1;
    kit::yes_no_choice(answer, 1, 1, 1, 4, 15, 15, 2, 0, 7, choice);
    kit::yes_no_choice(answer, -1, 1, 1, 4, 15, 15, 2, 0, 7, choice);
    kit::message_box(rows, 2, kit::box_remove, 15, 1, 1, 9, 7, box);
    return answer == 0;
}

void draw_results_title() {
    static constexpr kit::marked_text title = kit::make_row("   РЕЗУЛЬТАТЫ   ЭКСПЕРИМЕНТА   "_cp);
    lab::lab_records& r = lab::records();
    r.results_title = {
        5, static_cast<std::int16_t>(r.workbench_bar.y2 + 2), 0, 0, 0, 0, 0, 0, 0, 0, 10, 4};
    kit::message_box({&title, 1}, 1, kit::box_draw, 15, 12, 15, 1, 7, r.results_title);
}

void run_one_experiment(bool first_run) {
    lab::lab_records& r = lab::records();
    r.result_recorded = 0;
    if (first_run) draw_results_title();
    r.point_count = lab::POINT_CAPACITY;
    lab::run_experiment(r.measured_position.data(), r.measured_time.data(), r.point_count);
    compute_processing_ranges(r);
    r.measured_plot_x0 = r.plot.plot_x0;
    r.measured_plot_y1 = r.plot.plot_y1;
    r.experiment_panel.right = static_cast<std::int16_t>(r.experiment_panel.right + 7);
    r.velocity_graph_ready = 1;
    r.energy_graph_ready = 1;
}

void run_processing_bar() {
    lab::lab_records& r = lab::records();
    std::int16_t unused = 0;
    bar(main_labels, unused, kit::bar_remove);
    const auto& labels = r.processing_variant == 1 ? friction_labels : energy_labels;
    std::int16_t choice = 0;
    bar(labels, choice, kit::bar_draw);
    while (true) {
        bar(labels, choice, kit::bar_run);
        if (choice == EXIT_ITEM) break;
        if (choice == 0) {
            approximation_menu();
        } else if (choice == 1) {
            restore_velocity_range(r);
            draw_graph_panel(r.velocity_graph_ready, r.measured_plot_x0, lab::velocity_caption(),
                             r.velocity_max, r.velocity_min, 0);
            velocity_menu();
        } else {
            draw_graph_panel(r.energy_graph_ready, r.measured_plot_x0,
                             lab::energy_captions()[r.processing_variant], r.energy_max,
                             r.energy_min, 1);
            energy_menu();
        }
        bar(labels, choice, kit::bar_layout);
    }
    bar(labels, choice, kit::bar_remove);
}

void make_cursor_image() {
    lab::lab_records& r = lab::records();
    plat::set_drawing_page(1);
    plat::set_colour(0);
    plat::bar(0, 0, 11, 11);
    kit::draw_marker(5, 5, 4, 4, 15);
    kit::draw_marker(6, 5, 4, 4, 15);
    r.cursor_image = plat::save_image(0, 0, 11, 11);
    plat::set_drawing_page(0);
}

} // namespace

void run_workbench() {
    lab::lab_records& r = lab::records();
    make_cursor_image();
    plat::seed_random_from_time();
    r.result_rows = 0;
    for (auto* table : {&r.displacement_results, &r.velocity_results, &r.friction_results})
        for (lab::result_row& row : *table)
            row.used = 0;
    plat::set_drawing_page(1);
    plat::set_colour(7);
    plat::bar(0, 0, 640, 50);
    plat::set_drawing_page(0);

    lay_out_bar_window();
    bool has_run = false;
    std::int16_t choice = 0;
    while (true) {
        bar(main_labels, choice, kit::bar_draw);
        bool redraw = false;
        while (!redraw) {
            bar(main_labels, choice, kit::bar_run);
            if (choice != 0) {
                plat::set_colour(7);
                plat::bar(r.anim_left, r.anim_top, r.anim_right, r.anim_bottom);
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
                    redraw = true;
                }
                break;
            case 2:
                if (r.result_rows > 0)
                    show_results(r.motion_kind);
                else
                    show_no_results();
                break;
            default:
                if (r.result_rows == 0 || confirm_leaving()) {
                    if (r.result_rows > 0) lab::write_report(r.motion_kind);
                    return;
                }
                break;
            }
        }
    }
}

} // namespace processing
