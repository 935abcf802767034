#include "works/horizontal_plane/horizontal_plane_work.h"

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
#include "works/horizontal_plane/horizontal_plane_choices.h"
#include "works/horizontal_plane/horizontal_plane_model.h"
#include "works/horizontal_plane/horizontal_plane_screens.h"
#include "works/introduction/introduction.h"
#include "works/series_update.h"

namespace lab::horizontal_plane {

namespace {

constexpr int BACKGROUND = 7;
constexpr std::int16_t ENTRY_LEFT = 30;

constexpr kit::box_colours INFO_COLOURS = kit::palette::info;
constexpr kit::box_colours QUESTION_COLOURS = kit::palette::question;
constexpr kit::yes_no_colours CHOICE_COLOURS = kit::palette::choice;
// As the inclined plane's bottom menu.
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
constexpr std::array<std::string_view, BOTTOM_ITEMS> bottom_hints = {
    "Провести эксперимент с новой начальной скоростью"_cp,
    "Построить зависимости пути и коэффициента трения от скорости"_cp, "Переход в главное меню"_cp};
constexpr std::array<std::int16_t, BOTTOM_ITEMS> no_key_letters = {-1, -1, -1};

constexpr kit::window_record bottom_bar_window{
    .y1 = -1, .y2 = 349, .centre_x = 1, .area_left = 0, .area_right = 640, .margin = 10, .gap = 2};

void clear_screen() {
    plat::set_colour(BACKGROUND);
    plat::bar(0, 0, 640, 350);
}

// The object header at the top of the screen; returns its bottom edge.
std::int16_t draw_header(const kit::marked_text& header) {
    kit::window_record box = kit::window_record::centred_across(0, 640, 0, 0, 0);
    kit::message_box({&header, 1}, 1, kit::box_mode::draw, INFO_COLOURS, box);
    return box.y2;
}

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

void show_no_plots() {
    static constexpr std::array<kit::marked_text, 4> rows = {
        kit::make_row("Вы не получили ни одного"_cp),
        kit::make_row("результата для построения зависимости"_cp), kit::make_row(""),
        kit::make_row("Нажмите любую клавишу..."_cp)};
    kit::window_record w = kit::window_record::centred(0, 640, 0, 350, 6, 4);
    kit::message_box(rows, 4, kit::box_mode::wait, PROMPT_COLOURS, w);
}

bool confirm_leaving() {
    static constexpr kit::marked_text question =
        kit::make_row("Вы действительно закончили выполнение работы?"_cp);
    return kit::ask_beside({&question, 1}, kit::window_record::centred(0, 639, 0, 350, 6, 4),
                           {QUESTION_COLOURS, CHOICE_COLOURS}, {.gap = 2, .centred = true}, 1) == 0;
}

series_result result_of(float mean, float rms, bool typed) {
    return {mean, rms, typed};
}

} // namespace

plane_work::plane_work(const std::string& handoff_path) {
    work.handoff_path = handoff_path;
    setup.measured_caption_index = 1;
    setup.body_kind = body::plain;
    setup.motion_kind = motion::sliding;
}

bool plane_work::choose() {
    const std::optional<plane_choice> chosen =
        choose_surfaces_and_mass(surfaces_choice, mass_choice);
    if (!chosen) return false;
    setup.friction_mu = SURFACE_MU[std::size_t(chosen->surfaces)];
    setup.body_mass = BLOCK_MASSES[std::size_t(chosen->mass)];
    entry_top_ = chosen->entry_top;
    series.clear();
    bottom_choice = NEW_EXPERIMENT;
    return true;
}

void plane_work::enter_speed() {
    const auto top = static_cast<std::int16_t>(entry_top_);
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
    show_accepted_box(kit::make_row(text.data(), "0"), entry_top_ - 30);
}

void plane_work::run_experiment() {
    enter_speed();
    clear_screen();
    work.object_header = header_of(setup.body_mass, setup.start_speed, setup.friction_mu);
    work.workbench_top = static_cast<std::int16_t>(draw_header(work.object_header) + 1);

    bench.run_workbench();
    clear_screen();
    if (bench.result_tables().result_rows > 0) {
        const series_entry typed = experiment_entry(bench.result_tables(), work, 0);
        series.add({.v0 = setup.start_speed,
                    .stop_distance = bench.measured().measured_position[POINT_COUNT - 1],
                    .surface_mu = setup.friction_mu,
                    .mu_displacement = result_of(typed.disp_mean, typed.disp_rms, typed.has_disp),
                    .mu_velocity = result_of(typed.vel_mean, typed.vel_rms, typed.has_vel),
                    .force = result_of(typed.fric_mean, typed.fric_rms, typed.has_fric)});
    }
    if (!series.empty()) show_table(series, work.workbench_top);
}

plane_work::after_experiment plane_work::bottom_menu() {
    kit::menu_bar_state bar(false);
    auto menu = [&](kit::bar_phase phase) {
        kit::menu_bar(bar, BOTTOM_ITEMS, bottom_labels, bottom_hints, no_key_letters, BOTTOM_EXIT,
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
            if (!series.empty())
                plot_dependencies(series, setup.friction_mu, bottom_bar, work.prompt_window,
                                  bench.graph_frame());
            else
                show_no_plots();
        } else if (series.empty() || confirm_leaving()) {
            return after_experiment::leave;
        }
    }
}

void plane_work::run() {
    show_introduction();
    // A script that ends inside a workbench still leaves its results in the report.
    const kit::scoped_stop_action report_on_stop([this] { bench.report_pending_results(); });
    while (choose()) {
        do {
            run_experiment();
        } while (bottom_menu() == after_experiment::new_experiment);
    }
}

void run_horizontal_plane(const std::string& handoff_path, processing::data_export* exporter) {
    plane_work plane(handoff_path);
    plane.work.exporter = exporter;
    plane.run();
}

} // namespace lab::horizontal_plane
