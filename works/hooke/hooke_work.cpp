/*
 * Runs the Hooke's law work as a course of four callbacks given to run_course: introduction,
 * choice of spring, experiment and the menu after it. choose fills chosen and the set-up,
 * run_experiment adds the mass, runs the workbench and keeps its results in series, and
 * bottom_menu decides whether to repeat, change the spring or leave. The series gathers entries
 * across springs and feeds both the table and the plot.
 */
#include "works/hooke/hooke_work.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "workbench/records/result_statistics.h"
#include "workbench/records/work_records.h"
#include "workbench/workbench.h"
#include "works/course/course.h"
#include "works/course/course_bar.h"
#include "works/course/course_colours.h"
#include "works/course/work_run.h"
#include "works/course/work_screen.h"
#include "works/hooke/hooke_choices.h"
#include "works/hooke/hooke_description.h"
#include "works/hooke/hooke_plot.h"
#include "works/hooke/hooke_series.h"
#include "works/introduction/introduction.h"
#include "works/series/cell_table.h"

namespace lab::hooke {

namespace {

// The position of the new spring's label in BOTTOM_LABELS, which bottom_menu compares with the
// item returned; the two must change together.
constexpr std::int16_t NEW_SPRING = 1;
constexpr std::array<std::string_view, 4> BOTTOM_LABELS = {
    "Новый эксперимент"_cp, "Новая пружина"_cp, "Зависимость"_cp, "ВыХод<Esc>"_cp};
constexpr std::array<std::string_view, 4> BOTTOM_HINTS = {
    "Провести эксперимент с новой массой груза"_cp,
    "Выбрать другую пружину или способ соединения"_cp,
    "Построить зависимость измеренной жесткости от жесткости системы"_cp,
    "Переход в главное меню"_cp};

// Twelve characters of edit room, as the workbench's entries.
constexpr const char* ENTRY_FORMAT = "%12.2e";

// The header's mark mask: the object's name and the symbols k (with its subscript's markers, as
// the inclined plane's a) and m.
std::string header_mark(std::string_view text) {
    // The mask has the text's length, so each word stands at the same position in both. A word
    // that is not found leaves its place blank.
    std::string mark(text.size(), ' ');
    const auto put = [&](std::string_view word) {
        const std::size_t at = text.find(word);
        if (at != std::string_view::npos) mark.replace(at, word.size(), word);
    };
    put("пружина"_cp.view());
    put("k$$$");
    put("m=");
    // The = served only to find the mass symbol; blanking it leaves m alone marked.
    const std::size_t eq = mark.find("m=");
    if (eq != std::string::npos) mark[eq + 1] = ' ';
    return mark;
}

// With no values counted in the table's first field the result is untyped, whatever its mean and
// rms.
series_result result_of(const processing::results_tables& results, processing::results_table t) {
    const processing::column_statistics s = processing::statistics_of(
        results.view()[t], results.result_rows, processing::result_field::first);
    return {s.mean, s.rms, s.count > 0};
}

class hooke_work : work_run {
  public:
    hooke_work(const std::string& handoff_path, processing::data_export* exporter)
        : work_run(hooke_description(), handoff_path, exporter) {
        setup.measured_caption_index = 0;
    }

    void run() {
        run_course(bench, {.introduce = [] { show_introduction(); },
                           .choose = [&] { return choose(); },
                           .experiment = [&] { run_experiment(); },
                           .next = [&] { return bottom_menu(); }});
    }

  private:
    // The spring and the arrangement; false when the spring menu is left.
    bool choose() {
        // The members are written only after a complete choice, so leaving the menu keeps the
        // earlier spring and set-up. bottom_menu relies on this.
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

    // Returns the number as typed; weight_refusal judges it in run_experiment. The limit in the
    // prompt depends on the arrangement: at k_eff = 10 N/m eight weights reach 0.3 m at about 0.3
    // * 10 / (8 * 9.8) = 0.038 kg each.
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
        kit::clear_window(field, course_colours::background);
        return weight_typed;
    }

    void run_experiment() {
        const float mass = ask_series_value(
            chosen.entry_top, [this] { return enter_weight(); },
            [this](float m) { return weight_refusal(m, chosen.k_eff); });
        // The set-up must hold the new mass before run_workbench is called.
        setup.body_mass = mass;
        // The error box, two rows high, may have covered the stiffness box.
        draw_spring_choice(chosen);
        std::array<char, 100> text{};
        std::snprintf(text.data(), text.size(), "Масса одного груза m = %5.3f кг"_cp.c_str(),
                      static_cast<double>(mass));
        show_accepted_box(kit::make_row(text.data()), chosen.entry_top - 30);

        clear_work_screen();
        std::snprintf(text.data(), text.size(),
                      " Объект - пружина  (k$$$=%5.1f Н/м), m=%5.3f кг"_cp.c_str(),
                      static_cast<double>(chosen.k_eff), static_cast<double>(mass));
        show_object_header(work, kit::make_row(text.data(), "эфф"_cp, header_mark(text.data())), 6,
                           4);

        bench.run_workbench();
        clear_work_screen();
        if (bench.result_tables().result_rows > 0) {
            // The workbench's tables keep their general names: here displacement holds k from the
            // extension, velocity k from the intervals and friction k from the energy.
            spring_entry e{
                chosen.spring,
                chosen.kind,
                chosen.k_eff,
                mass,
                result_of(bench.result_tables(), processing::results_table::displacement),
                result_of(bench.result_tables(), processing::results_table::velocity),
                result_of(bench.result_tables(), processing::results_table::friction)};
            // One typed result is enough to keep the experiment; with none it would add a row
            // without values and no points.
            if (e.k_extension.typed || e.k_intervals.typed || e.k_energy.typed) series.add(e);
        }
        // Earlier experiments are shown again even when this one added nothing.
        if (!series.empty()) show_table();
    }

    void show_table() {
        std::vector<std::array<table_cell, 4>> rows;
        // Only the latest eight experiments are listed, while the plot takes the whole series.
        for (const spring_entry& e : series.last(8))
            rows.push_back(table_row(e));
        // A sample row for the column widths: the longest arrangement name and all three results
        // typed, so that no cell is empty. Zeros serve because the formats pad: 0.0 takes five
        // characters in %5.1f, as 40.0 does.
        const spring_entry widest{
            0, arrangement::series, 0, 0, {0, 0, true}, {0, 0, true}, {0, 0, true}};
        show_cell_table(rows, table_row(widest), work.workbench_top);
    }

    // A new spring starts its experiments at once; when its menu is left, nothing is lost: the
    // table comes back with the spring kept and the bar runs again.
    course_step bottom_menu() {
        for (;;) {
            const std::optional<std::int16_t> item =
                bar.run({BOTTOM_LABELS, BOTTOM_HINTS}, !series.empty(), [&] {
                    plot_stiffness(series, bar.window(), work.prompt_window, bench.graph_frame());
                });
            if (!item) return course_step::leave;
            // Any item but NEW_SPRING repeats the experiment with the same spring. The set-up
            // screen is drawn again first, since the weight's prompt is placed by its entry_top.
            if (*item != NEW_SPRING) {
                draw_choice();
                return course_step::another_experiment;
            }
            if (choose()) return course_step::another_experiment;
            clear_work_screen();
            if (!series.empty()) show_table();
        }
    }

    // Not cleared when the spring changes, so stiffnesses of different arrangements can be
    // compared.
    spring_series series;
    spring_choice chosen;
    std::int16_t spring_row = 0;
    std::int16_t kind_row = 0;
    float weight_typed = 0;
    course_bar bar;
};

} // namespace

// The work lives for this one call, so each run starts with an empty series.
void run_hooke(const std::string& handoff_path, processing::data_export* exporter) {
    hooke_work(handoff_path, exporter).run();
}

} // namespace lab::hooke
