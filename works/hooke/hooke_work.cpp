#include "works/hooke/hooke_work.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "experiment/prompt_colours.h"
#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "workbench/records/result_statistics.h"
#include "workbench/records/work_records.h"
#include "workbench/workbench.h"
#include "works/hooke/hooke_choices.h"
#include "works/hooke/hooke_description.h"
#include "works/hooke/hooke_plot.h"
#include "works/hooke/hooke_series.h"
#include "works/introduction/introduction.h"
#include "works/series/cell_table.h"

namespace lab::hooke {

namespace {

constexpr int BACKGROUND = 7;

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

constexpr std::int16_t BOTTOM_ITEMS = 4;
constexpr std::int16_t NEW_EXPERIMENT = 0;
constexpr std::int16_t NEW_SPRING = 1;
constexpr std::int16_t DEPENDENCY = 2;
constexpr std::int16_t BOTTOM_EXIT = 3;
constexpr std::array<std::string_view, BOTTOM_ITEMS> BOTTOM_LABELS = {
    "Новый эксперимент"_cp, "Новая пружина"_cp, "Зависимость"_cp, "ВыХод<Esc>"_cp};
constexpr std::array<std::string_view, BOTTOM_ITEMS> BOTTOM_HINTS = {
    "Провести эксперимент с новой массой груза"_cp,
    "Выбрать другую пружину или способ соединения"_cp,
    "Построить зависимость измеренной жесткости от жесткости системы"_cp,
    "Переход в главное меню"_cp};
constexpr std::array<std::int16_t, BOTTOM_ITEMS> NO_KEY_LETTERS = {-1, -1, -1, -1};

constexpr kit::window_record BOTTOM_BAR_WINDOW{
    .y1 = -1, .y2 = 349, .centre_x = 1, .area_left = 0, .area_right = 640, .margin = 10, .gap = 2};

// Twelve characters of edit room, as the workbench's entries.
constexpr const char* ENTRY_FORMAT = "%12.2e";

void clear_screen() {
    plat::set_colour(BACKGROUND);
    plat::bar(0, 0, 640, 350);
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
                           {kit::palette::question, kit::palette::choice},
                           {.gap = 2, .centred = true}, 1) == 0;
}

// The header's mark mask: the object's name and the symbols k (with its subscript's markers, as
// the inclined plane's a) and m.
std::string header_mark(std::string_view text) {
    std::string mark(text.size(), ' ');
    const auto put = [&](std::string_view word) {
        const std::size_t at = text.find(word);
        if (at != std::string_view::npos) mark.replace(at, word.size(), word);
    };
    put("пружина"_cp.view());
    put("k$$$");
    put("m=");
    const std::size_t eq = mark.find("m=");
    if (eq != std::string::npos) mark[eq + 1] = ' ';
    return mark;
}

series_result result_of(const processing::results_tables& results, processing::results_table t) {
    const processing::column_statistics s = processing::statistics_of(
        results.view()[t], results.result_rows, processing::result_field::first);
    return {s.mean, s.rms, s.count > 0};
}

class hooke_work {
  public:
    explicit hooke_work(const std::string& handoff_path, processing::data_export* exporter) {
        work.handoff_path = handoff_path;
        work.exporter = exporter;
        setup.measured_caption_index = 0;
    }

    void run() {
        // A script that ends inside the workbench still leaves its results in the report.
        const kit::scoped_stop_action report_on_stop([this] { bench.report_pending_results(); });
        show_introduction();
        if (!choose()) return;
        for (;;) {
            run_experiment();
            for (bool next = false; !next;) {
                switch (bottom_menu()) {
                case NEW_EXPERIMENT:
                    draw_choice();
                    next = true;
                    break;
                case NEW_SPRING:
                    if (choose()) {
                        next = true;
                    } else {
                        // Nothing is lost: the table comes back with the spring kept.
                        clear_screen();
                        if (!series.empty()) show_table();
                    }
                    break;
                default:
                    return;
                }
            }
        }
    }

  private:
    // The spring and the arrangement; false when the spring menu is left.
    bool choose() {
        const std::optional<spring_choice> c = choose_spring(spring_row, kind_row);
        if (!c) return false;
        chosen = *c;
        setup.spring_index = static_cast<std::int16_t>(c->spring);
        setup.arrangement_index = static_cast<std::int16_t>(c->kind);
        setup.stiffness = c->k_eff;
        return true;
    }

    // The set-up screen of the spring chosen, for the next weight.
    void draw_choice() { draw_spring_choice(chosen); }

    float enter_weight() {
        std::array<char, 100> text{};
        std::snprintf(text.data(), text.size(),
                      "Введите массу одного груза m (0.005-%5.3f кг):"_cp.c_str(),
                      static_cast<double>(weight_limit(chosen.k_eff)));
        const kit::marked_text prompt = kit::make_row(text.data());
        kit::window_record field = kit::window_record::centred_across(
            0, 640, static_cast<std::int16_t>(chosen.entry_top), 6, 4);
        std::int16_t field_x = 0;
        kit::input_field(prompt, field, ENTRY_FORMAT, weight_typed, kit::palette::field,
                         kit::field_mode::draw, field_x);
        kit::clear_window(field, BACKGROUND);
        return weight_typed;
    }

    void run_experiment() {
        const float mass = ask_series_value(
            chosen.entry_top, [this] { return enter_weight(); },
            [this](float m) { return weight_refusal(m, chosen.k_eff); });
        setup.body_mass = mass;
        // The error box, two rows high, may have covered the stiffness box.
        draw_spring_choice(chosen);
        std::array<char, 100> text{};
        std::snprintf(text.data(), text.size(), "Масса одного груза m = %5.3f кг"_cp.c_str(),
                      static_cast<double>(mass));
        show_accepted_box(kit::make_row(text.data()), chosen.entry_top - 30);

        clear_screen();
        std::snprintf(text.data(), text.size(),
                      " Объект - пружина  (k$$$=%5.1f Н/м), m=%5.3f кг"_cp.c_str(),
                      static_cast<double>(chosen.k_eff), static_cast<double>(mass));
        work.object_header = kit::make_row(text.data(), "эфф"_cp, header_mark(text.data()));
        kit::window_record header = kit::window_record::centred_across(0, 640, 0, 6, 4);
        kit::message_box({&work.object_header, 1}, 1, kit::box_mode::draw, INFO_COLOURS, header);
        work.workbench_top = static_cast<std::int16_t>(header.y2 + 1);

        bench.run_workbench();
        clear_screen();
        if (bench.result_tables().result_rows > 0) {
            spring_entry e{
                chosen.spring,
                chosen.kind,
                chosen.k_eff,
                mass,
                result_of(bench.result_tables(), processing::results_table::displacement),
                result_of(bench.result_tables(), processing::results_table::velocity),
                result_of(bench.result_tables(), processing::results_table::friction)};
            if (e.k_extension.typed || e.k_intervals.typed || e.k_energy.typed) series.add(e);
        }
        if (!series.empty()) show_table();
    }

    void show_table() {
        std::vector<std::array<table_cell, 4>> rows;
        for (const spring_entry& e : series.last(8))
            rows.push_back(table_row(e));
        const spring_entry widest{
            0, arrangement::series, 0, 0, {0, 0, true}, {0, 0, true}, {0, 0, true}};
        show_cell_table(rows, table_row(widest), work.workbench_top);
    }

    std::int16_t bottom_menu() {
        kit::menu_bar_state bar(false);
        auto menu = [&](kit::bar_phase phase) {
            kit::menu_bar(bar, BOTTOM_ITEMS, BOTTOM_LABELS, BOTTOM_HINTS, NO_KEY_LETTERS,
                          BOTTOM_EXIT, bottom_choice, phase, BOTTOM_BAR_COLOURS, bottom_bar);
        };
        bottom_bar = BOTTOM_BAR_WINDOW;
        menu(kit::bar_phase::layout);
        const auto hint_top =
            static_cast<std::int16_t>(bottom_bar.y1 + bottom_bar.gap + kit::line_height + 1);
        const plat::saved_image under_hint =
            plat::save_image(0, hint_top, kit::screen_max_x, bottom_bar.y2);
        menu(kit::bar_phase::draw);
        for (bool chosen_before = false;; chosen_before = true) {
            if (chosen_before) plat::put_image(0, hint_top, under_hint);
            menu(kit::bar_phase::run);
            if (bottom_choice == NEW_EXPERIMENT || bottom_choice == NEW_SPRING)
                return bottom_choice;
            if (bottom_choice == DEPENDENCY) {
                if (!series.empty())
                    plot_stiffness(series, bottom_bar, work.prompt_window, bench.graph_frame());
                else
                    show_no_plots();
            } else if (series.empty() || confirm_leaving()) {
                return BOTTOM_EXIT;
            }
        }
    }

    lab_setup setup;
    processing::work_records work;
    processing::workbench bench{hooke_description(), setup, work};
    spring_series series;
    spring_choice chosen;
    std::int16_t spring_row = 0;
    std::int16_t kind_row = 0;
    std::int16_t bottom_choice = 0;
    float weight_typed = 0;
    kit::window_record bottom_bar;
};

} // namespace

void run_hooke(const std::string& handoff_path, processing::data_export* exporter) {
    hooke_work(handoff_path, exporter).run();
}

} // namespace lab::hooke
