#include "works/inclined_plane.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "experiment/prompt_colours.h"
#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "workbench/steps/value_entry.h"
#include "works/dependency_plots.h"
#include "works/experiment_table.h"
#include "works/plane_angle.h"
#include "works/plane_bodies.h"
#include "works/rolling/rolling_description.h"
#include "works/series_update.h"

namespace lab {

namespace {

constexpr int BACKGROUND = 7;
constexpr std::int16_t SLIDING = 0;
constexpr std::int16_t ROLLING = 1;
constexpr std::int16_t ENTRY_LEFT = 30;

constexpr kit::box_colours TITLE_COLOURS = kit::palette::title;
constexpr kit::box_colours INFO_COLOURS = kit::palette::info;
constexpr kit::box_colours ANGLE_ERROR_COLOURS{
    .fill = 1, .text = 15, .mark = 12, .border = 1, .restore = 7};
constexpr kit::box_colours QUESTION_COLOURS = kit::palette::question;
constexpr kit::yes_no_colours CHOICE_COLOURS = kit::palette::choice;
constexpr kit::list_menu_colours MENU_COLOURS = kit::palette::list_menu;
// White labels on blue, the current item on light red, the chosen one on brown; the hint in black
// on white.
constexpr kit::menu_bar_colours BOTTOM_BAR_COLOURS{.bar_fill = 1,
                                                   .highlight = 12,
                                                   .label_text = 15,
                                                   .key_letter = 10,
                                                   .hint_fill = 15,
                                                   .hint_text = 0,
                                                   .chosen = 6,
                                                   .restore = 7};

constexpr std::int16_t BOTTOM_ITEMS = 3;
constexpr std::int16_t NEW_EXPERIMENT = 0;
constexpr std::int16_t DEPENDENCY = 1;
constexpr std::int16_t BOTTOM_EXIT = 2;
constexpr std::array<std::string_view, BOTTOM_ITEMS> bottom_labels = {
    "Новый эксперимент"_cp, "Зависимость"_cp, "ВыХод<Esc>"_cp};
constexpr std::array<std::string_view, BOTTOM_ITEMS> rolling_hints = {
    "Провести эксперимент с новым углом наклона"_cp,
    "Построить зависимость ускорения от угла наклона"_cp, "Переход в главное меню"_cp};
constexpr std::array<std::string_view, BOTTOM_ITEMS> sliding_hints = {
    "Провести эксперимент с новым углом наклона"_cp,
    "Построить зависимости силы трения и коэффициента трения от угла наклона"_cp,
    "Переход в главное меню"_cp};
constexpr std::array<std::int16_t, BOTTOM_ITEMS> no_key_letters = {-1, -1, -1};

// The bar with its hint line stands on the last row, centred across the screen.
constexpr kit::window_record bottom_bar_window{
    .y1 = -1, .y2 = 349, .centre_x = 1, .area_left = 0, .area_right = 640, .margin = 10, .gap = 2};

constexpr std::array<kit::marked_text, 2> work_menu_header = {
    kit::make_row("Выберите лабораторную работу"_cp), kit::make_row("")};
constexpr std::array<kit::marked_text, 2> work_menu_items = {kit::make_row(" Скольжение"_cp),
                                                             kit::make_row(" Скатывание"_cp)};
constexpr kit::marked_text body_menu_header = kit::make_row("Выберите объект для эксперимента"_cp);
constexpr std::array<kit::marked_text, ROLLING_BODY_COUNT> body_menu_items = {
    kit::make_row(plane_bodies[0].name), kit::make_row(plane_bodies[1].name),
    kit::make_row(plane_bodies[2].name)};

void clear_screen() {
    plat::set_colour(BACKGROUND);
    plat::bar(0, 0, 640, 350);
}

kit::marked_text formatted_row(const char* format, double value, std::string_view specials = {},
                               std::string_view mark = {}) {
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return kit::make_row(text.data(), specials, mark);
}

// A one-row box in a copy of `window` with its top edge at y; returns the box as laid out.
kit::window_record box_at(const kit::marked_text& row, kit::window_record window, std::int16_t y,
                          const kit::box_colours& colours) {
    window.y1 = y;
    kit::message_box({&row, 1}, 1, kit::box_mode::draw, colours, window);
    return window;
}

// The object header at the top of the screen; returns its bottom edge. Tight as it is, the header
// of the solid cylinder is wider than the screen: it then drops its leading blank, which the report
// keeps, and fills the screen's width.
std::int16_t draw_header(const kit::marked_text& header, const kit::window_record& info) {
    kit::window_record box = info;
    box.y1 = 0;
    box.margin = 0;
    box.gap = 0;
    kit::message_box({&header, 1}, 1, kit::box_mode::layout, INFO_COLOURS, box);
    if (box.x1 >= 0 && box.x2 <= kit::screen_max_x) {
        kit::message_box({&header, 1}, 1, kit::box_mode::draw, INFO_COLOURS, box);
        return box.y2;
    }
    auto past_first = [](std::string_view s) { return s.substr(s.empty() ? 0 : 1); };
    const kit::marked_text shown = kit::make_row(
        past_first(header.text_view()), header.specials_view(), past_first(header.mark_view()));
    box.centre_x = -2;
    box.x1 = 0;
    box.x2 = kit::screen_max_x;
    kit::message_box({&shown, 1}, 1, kit::box_mode::draw, INFO_COLOURS, box);
    return box.y2;
}

void show_no_plots() {
    static constexpr std::array<kit::marked_text, 4> rows = {
        kit::make_row("Вы не получили ни одного"_cp),
        kit::make_row("результата для построения зависимости"_cp), kit::make_row(""),
        kit::make_row("Нажмите любую клавишу..."_cp)};
    kit::window_record w = kit::window_record::centred(0, 640, 0, 350, 6, 4);
    kit::message_box(rows, 4, kit::box_mode::wait, PROMPT_COLOURS, w);
}

} // namespace

// The work and body chosen, and where their screens stand.
struct inclined_plane_work::chosen_work {
    processing::entry_kind theory_entry = processing::entry_kind::rolling_theory;
    kit::window_record info;    // the information boxes under the title
    std::int16_t entry_top = 0; // the value entries' top edge
    std::string header_format;  // code page 866, with the mass, angle and theory to come
    std::string header_mark;
};

inclined_plane_work::inclined_plane_work(const std::string& handoff_path) {
    work.handoff_path = handoff_path;
}

bool inclined_plane_work::choose_work(chosen_work& chosen) {
    clear_screen();
    setup.measured_caption_index = 1;
    static constexpr kit::marked_text title =
        kit::make_row(" ДВИЖЕНИЕ ТЕЛА ПО НАКЛОННОЙ ПЛОСКОСТИ "_cp);
    kit::window_record title_box = kit::window_record::centred_across(0, 640, 30, 10, 7);
    kit::message_box({&title, 1}, 1, kit::box_mode::draw, TITLE_COLOURS, title_box);
    chosen.info = kit::window_record::centred_across(
        0, 640, static_cast<std::int16_t>(title_box.y2 + 10), 6, 4);

    kit::window_record menu = kit::window_record::centred(0, 640, 0, 350, 6, 4);
    kit::list_menu(2, work_menu_header, 2, work_menu_items, menu, MENU_COLOURS, work_choice,
                   kit::list_style::plain);
    if (work_choice != SLIDING && work_choice != ROLLING) return false;
    work.work_kind_name = work_menu_items[std::size_t(work_choice)];

    if (work_choice == ROLLING) {
        kit::window_record body_menu = kit::window_record::centred(0, 640, 0, 350, 6, 4);
        kit::list_menu(ROLLING_BODY_COUNT, {&body_menu_header, 1}, 1, body_menu_items, body_menu,
                       MENU_COLOURS, body_choice, kit::list_style::plain);
        // Leaving the body menu takes the ball.
        if (body_choice < 0 || body_choice >= ROLLING_BODY_COUNT) body_choice = 0;
    }
    const plane_body& body =
        plane_bodies[std::size_t(work_choice == ROLLING ? body_choice : BLOCK)];
    setup.body_kind = body.body_kind;
    setup.body_mass = body.mass;
    setup.motion_kind = work_choice == ROLLING ? motion::rolling : motion::sliding;
    bench.describe(work_choice == ROLLING ? rolling_description() : sliding_description());
    chosen.theory_entry = work_choice == ROLLING ? processing::entry_kind::rolling_theory
                                                 : processing::entry_kind::sliding_theory;

    const std::string object =
        std::string("Объект для эксперимента - "_cp) + std::string(body.name);
    const kit::window_record body_box =
        box_at(kit::make_row(object), chosen.info, chosen.info.y1, INFO_COLOURS);
    // The mask marks the formatted mass.
    const kit::window_record mass_box =
        box_at(formatted_row("m = %6.4f кг"_cp.c_str(), body.mass, {}, "    554.1f   "),
               chosen.info, static_cast<std::int16_t>(body_box.y2 + 20), INFO_COLOURS);
    chosen.entry_top = static_cast<std::int16_t>(mass_box.y2 + 35);

    const std::string name(body.name);
    chosen.header_format = std::string(" Объект - "_cp) + name +
                           std::string("  (m= %6.4f кг), # = %5.2f град, a$$$$= %9.2e м/с%%"_cp);
    chosen.header_mark =
        std::string(10, ' ') + name + "   m              #               a$$$$                ";
    series = {};
    // A new work's bottom menu opens on its first item.
    bottom_choice = NEW_EXPERIMENT;
    return true;
}

void inclined_plane_work::enter_angle(const chosen_work& chosen) {
    static constexpr kit::marked_text error = kit::make_row("Угол введен неверно"_cp);
    // Standing just above the entry.
    kit::window_record error_box{.y1 = -1,
                                 .y2 = static_cast<std::int16_t>(chosen.entry_top - 5),
                                 .centre_x = 1,
                                 .area_left = 0,
                                 .area_right = 640,
                                 .margin = 10,
                                 .gap = 7};
    kit::message_box({&error, 1}, 1, kit::box_mode::layout, ANGLE_ERROR_COLOURS, error_box);
    auto enter = [&] {
        processing::enter_value(bench.result_tables(), work, chosen.entry_top, ENTRY_LEFT,
                                processing::results_table::displacement,
                                processing::entry_kind::plane_angle);
    };
    enter();
    // Esc keeps the angle entered before, which is tested again.
    while (!angle_accepted(work.angle_entered)) {
        kit::message_box({&error, 1}, 1, kit::box_mode::draw, ANGLE_ERROR_COLOURS, error_box);
        enter();
    }
    kit::message_box({&error, 1}, 1, kit::box_mode::remove, ANGLE_ERROR_COLOURS, error_box);

    setup.body_slips = body_slips(setup.body_kind, work.angle_entered);
    setup.plane_angle_deg = plane_angle_from(work.angle_entered);
    box_at(formatted_row("Угол наклона плоскости # = %5.2f град"_cp.c_str(), setup.plane_angle_deg,
                         "f"),
           chosen.info, static_cast<std::int16_t>(chosen.entry_top - 30), INFO_COLOURS);
}

void inclined_plane_work::run_experiment(const chosen_work& chosen) {
    enter_angle(chosen);
    processing::enter_value(bench.result_tables(), work, chosen.entry_top, ENTRY_LEFT,
                            processing::results_table::displacement, chosen.theory_entry);

    clear_screen();
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), chosen.header_format.c_str(),
                  static_cast<double>(setup.body_mass), static_cast<double>(setup.plane_angle_deg),
                  static_cast<double>(work.accel_theory));
    work.object_header = kit::make_row(text.data(), "fтеор2"_cp, chosen.header_mark);
    work.workbench_top =
        static_cast<std::int16_t>(draw_header(work.object_header, chosen.info) + 1);

    bench.run_workbench();
    clear_screen();
    if (bench.result_tables().result_rows > 0)
        add_to_series(series, experiment_entry(bench.result_tables(), work, setup.plane_angle_deg));
    if (series.series_count > 0)
        show_experiment_table(series,
                              static_cast<std::int16_t>(bench.description().processing_variant),
                              work.workbench_top);
}

bool inclined_plane_work::confirm_leaving() {
    static constexpr kit::marked_text question =
        kit::make_row("Вы действительно закончили выполнение работы?"_cp);
    // Right of the question, centred on its height.
    return kit::ask_beside({&question, 1}, kit::window_record::centred(0, 639, 0, 350, 6, 4),
                           {QUESTION_COLOURS, CHOICE_COLOURS}, {.gap = 2, .centred = true}, 1) == 0;
}

inclined_plane_work::after_experiment inclined_plane_work::bottom_menu() {
    const auto& hints = bench.description().processing_variant == processing::work_variant::friction
                            ? sliding_hints
                            : rolling_hints;
    kit::menu_bar_state bar(false);
    auto menu = [&](kit::bar_phase phase) {
        kit::menu_bar(bar, BOTTOM_ITEMS, bottom_labels, hints, no_key_letters, BOTTOM_EXIT,
                      bottom_choice, phase, BOTTOM_BAR_COLOURS, bottom_bar);
    };
    bottom_bar = bottom_bar_window;
    menu(kit::bar_phase::layout);
    // The hint line as it was before the bar: a choice leaves its hint shown, and the bar, running
    // again, would draw the next hint over what is left of it.
    const auto hint_top =
        static_cast<std::int16_t>(bottom_bar.y1 + bottom_bar.gap + kit::line_height + 1);
    const plat::saved_image under_hint =
        plat::save_image(0, hint_top, kit::screen_max_x, bottom_bar.y2);
    menu(kit::bar_phase::draw);
    for (bool chosen_before = false;; chosen_before = true) {
        if (chosen_before) plat::put_image(0, hint_top, under_hint);
        menu(kit::bar_phase::run);
        if (bottom_choice == NEW_EXPERIMENT) return after_experiment::new_experiment;
        if (bottom_choice == DEPENDENCY) {
            if (series.series_count > 0)
                plot_dependencies(series, setup, bottom_bar, work.prompt_window,
                                  bench.graph_frame());
            else
                show_no_plots();
        } else if (series.series_count == 0 || confirm_leaving()) {
            return after_experiment::leave;
        }
    }
}

void inclined_plane_work::run() {
    // A script that ends inside a workbench still leaves its results in the report.
    const kit::scoped_stop_action report_on_stop([this] { bench.report_pending_results(); });
    chosen_work chosen;
    while (choose_work(chosen)) {
        do {
            run_experiment(chosen);
        } while (bottom_menu() == after_experiment::new_experiment);
    }
}

void run_inclined_plane(const std::string& handoff_path, processing::data_export* exporter) {
    inclined_plane_work plane(handoff_path);
    plane.work.exporter = exporter;
    plane.run();
}

} // namespace lab
