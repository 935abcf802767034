#include "works/impact/impact_work.h"

#include <array>
#include <string_view>

#include "experiment/lab_setup.h"
#include "experiment/prompt_colours.h"
#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "workbench/records/work_records.h"
#include "workbench/steps/value_entry.h"
#include "workbench/workbench.h"
#include "works/impact/impact_choices.h"
#include "works/impact/impact_description.h"
#include "works/impact/impact_model.h"
#include "works/impact/impact_plots.h"
#include "works/impact/impact_series.h"

namespace lab {

namespace {

constexpr int BACKGROUND = 7;
constexpr std::int16_t ENTRY_LEFT = 30;
constexpr float FIRST_MASS = 0.1f; // kg

constexpr kit::box_colours ERROR_COLOURS{
    .fill = 1, .text = 15, .mark = 12, .border = 1, .restore = 7};
constexpr kit::box_colours INFO_COLOURS = kit::palette::info;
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
constexpr std::array<std::string_view, BOTTOM_ITEMS> bottom_hints = {
    "Провести эксперимент с новой массой шара 2"_cp,
    "Построить зависимости скоростей и энергии от отношения масс"_cp,
    "Переход в меню выбора материала"_cp};
constexpr std::array<std::int16_t, BOTTOM_ITEMS> no_key_letters = {-1, -1, -1};
constexpr kit::window_record bottom_bar_window{
    .y1 = -1, .y2 = 349, .centre_x = 1, .area_left = 0, .area_right = 640, .margin = 10, .gap = 2};

void clear_screen() {
    plat::set_colour(BACKGROUND);
    plat::bar(0, 0, 640, 350);
}

bool confirm_leaving() {
    static constexpr kit::marked_text question =
        kit::make_row("Вы действительно закончили выполнение работы?"_cp);
    return kit::ask_beside({&question, 1}, kit::window_record::centred(0, 639, 0, 350, 6, 4),
                           {kit::palette::question, kit::palette::choice},
                           {.gap = 2, .centred = true}, 1) == 0;
}

void show_no_plots() {
    static constexpr std::array<kit::marked_text, 4> rows = {
        kit::make_row("Вы не получили ни одного"_cp),
        kit::make_row("результата для построения зависимости"_cp), kit::make_row(""),
        kit::make_row("Нажмите любую клавишу..."_cp)};
    kit::window_record w = kit::window_record::centred(0, 640, 0, 350, 6, 4);
    kit::message_box(rows, 4, kit::box_mode::wait, PROMPT_COLOURS, w);
}

// What one run of the work keeps: its set-up, records, workbench and the material's series.
class impact_work {
  public:
    explicit impact_work(const std::string& handoff_path, processing::data_export* exporter) {
        work.handoff_path = handoff_path;
        work.exporter = exporter;
        setup.body_mass = IMPACT_M1;
        setup.second_mass = FIRST_MASS;
        work.angle_entered = FIRST_MASS;
    }

    void run() {
        const kit::scoped_stop_action report_on_stop([this] { bench.report_pending_results(); });
        show_impact_introduction(work.prompt_window);
        while (const auto boxes_bottom = choose_impact_material(material)) {
            setup.restitution = impact_materials[std::size_t(material)].restitution;
            series = {};
            bottom_choice = NEW_EXPERIMENT;
            entry_top = static_cast<std::int16_t>(*boxes_bottom + 35);
            do {
                run_experiment();
            } while (bottom_menu());
        }
    }

  private:
    lab_setup setup;
    processing::work_records work;
    processing::workbench bench{impact_description(), setup, work};
    impact_series series;
    std::int16_t material = 0;
    std::int16_t bottom_choice = 0;
    std::int16_t entry_top = 0;
    kit::window_record bottom_bar;

    // Ball 2's mass, asked again while it lies outside its range; Esc keeps the one before.
    void enter_mass() {
        static constexpr kit::marked_text error = kit::make_row("Масса введена неверно"_cp);
        kit::window_record error_box{.y1 = -1,
                                     .y2 = static_cast<std::int16_t>(entry_top - 5),
                                     .centre_x = 1,
                                     .area_left = 0,
                                     .area_right = 640,
                                     .margin = 10,
                                     .gap = 7};
        kit::message_box({&error, 1}, 1, kit::box_mode::layout, ERROR_COLOURS, error_box);
        auto enter = [&] {
            processing::enter_value(bench.result_tables(), work, entry_top, ENTRY_LEFT,
                                    processing::results_table::displacement,
                                    processing::entry_kind::ball2_mass);
        };
        enter();
        while (!ball2_mass_in_range(work.angle_entered)) {
            kit::message_box({&error, 1}, 1, kit::box_mode::draw, ERROR_COLOURS, error_box);
            enter();
        }
        kit::message_box({&error, 1}, 1, kit::box_mode::remove, ERROR_COLOURS, error_box);
        setup.second_mass = work.angle_entered;
    }

    void run_experiment() {
        enter_mass();
        clear_screen();
        work.object_header = impact_header(material, setup.second_mass);
        kit::window_record header = kit::window_record::centred_across(0, 640, 0, 10, 3);
        kit::message_box({&work.object_header, 1}, 1, kit::box_mode::draw, INFO_COLOURS, header);
        work.workbench_top = static_cast<std::int16_t>(header.y2 + 1);
        bench.run_workbench();
        clear_screen();
        if (bench.result_tables().result_rows > 0)
            add_impact_entry(series, impact_entry(impact_rows(bench.result_tables().view(),
                                                              bench.result_tables().result_rows),
                                                  {setup.body_mass, setup.second_mass}));
        if (series.count > 0) show_impact_table(series, work.workbench_top);
    }

    // True for a new experiment; false when the student leaves for the material menu.
    bool bottom_menu() {
        kit::menu_bar_state bar(false);
        auto menu = [&](kit::bar_phase phase) {
            kit::menu_bar(bar, BOTTOM_ITEMS, bottom_labels, bottom_hints, no_key_letters,
                          BOTTOM_EXIT, bottom_choice, phase, BOTTOM_BAR_COLOURS, bottom_bar);
        };
        bottom_bar = bottom_bar_window;
        menu(kit::bar_phase::layout);
        const auto hint_top =
            static_cast<std::int16_t>(bottom_bar.y1 + bottom_bar.gap + kit::line_height + 1);
        const plat::saved_image under_hint =
            plat::save_image(0, hint_top, kit::screen_max_x, bottom_bar.y2);
        menu(kit::bar_phase::draw);
        for (bool chosen_before = false;; chosen_before = true) {
            if (chosen_before) plat::put_image(0, hint_top, under_hint);
            menu(kit::bar_phase::run);
            if (bottom_choice == NEW_EXPERIMENT) return true;
            if (bottom_choice == DEPENDENCY) {
                if (series.count > 0)
                    plot_impact_dependencies(series, setup.restitution, bottom_bar,
                                             work.prompt_window, bench.graph_frame());
                else
                    show_no_plots();
            } else if (series.count == 0 || confirm_leaving()) {
                return false;
            }
        }
    }
};

} // namespace

void run_impact_work(const std::string& handoff_path, processing::data_export* exporter) {
    impact_work(handoff_path, exporter).run();
}

} // namespace lab
