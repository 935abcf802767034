#include "works/swing/swing_work.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "experiment/lab_setup.h"
#include "experiment/prompt_colours.h"
#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "workbench/records/result_statistics.h"
#include "workbench/records/work_records.h"
#include "workbench/workbench.h"
#include "works/introduction/introduction.h"
#include "works/swing/swing_choices.h"
#include "works/swing/swing_description.h"
#include "works/swing/swing_model.h"
#include "works/swing/swing_plots.h"
#include "works/swing/swing_series.h"
#include "works/swing/swing_table.h"
#include "works/swing/swing_texts.h"

namespace swing {

namespace {

constexpr int BACKGROUND = 7;
constexpr std::int16_t ENTRY_LEFT = 30;
constexpr const char* LENGTH_FIELD = "%12.3f";

constexpr std::int16_t BOTTOM_ITEMS = 4;
constexpr std::int16_t NEW_EXPERIMENT = 0;
constexpr std::int16_t NEW_AMPLITUDE = 1;
constexpr std::int16_t DEPENDENCY = 2;
constexpr std::int16_t BOTTOM_EXIT = 3;
constexpr std::array<std::int16_t, BOTTOM_ITEMS> NO_KEY_LETTERS = {-1, -1, -1, -1};
// The plane's bottom bar: white labels on blue, the current item on light red, the chosen one on
// brown; the hint in black on white, on the last row.
constexpr kit::menu_bar_colours BOTTOM_BAR_COLOURS{.bar_fill = 1,
                                                   .highlight = 12,
                                                   .label_text = 15,
                                                   .key_letter = 10,
                                                   .hint_fill = 15,
                                                   .hint_text = 0,
                                                   .chosen = 6,
                                                   .restore = 7};
constexpr kit::window_record BOTTOM_BAR_WINDOW{
    .y1 = -1, .y2 = 349, .centre_x = 1, .area_left = 0, .area_right = 640, .margin = 10, .gap = 2};

void clear_screen() {
    plat::set_colour(BACKGROUND);
    plat::bar(0, 0, 640, 350);
}

template <std::size_t N>
std::array<std::string_view, N> views_of(const std::array<kit::marked_text, N>& rows) {
    std::array<std::string_view, N> views{};
    for (std::size_t i = 0; i < N; ++i)
        views[i] = rows[i].text_view();
    return views;
}

void show_no_plots() {
    static constexpr std::array<kit::marked_text, 4> rows = {
        kit::make_row("Вы не получили ни одного"_cp),
        kit::make_row("результата для построения зависимости"_cp), kit::make_row(""),
        kit::make_row("Нажмите любую клавишу..."_cp)};
    kit::window_record w = kit::window_record::centred(0, 640, 0, 350, 6, 4);
    kit::message_box(rows, 4, kit::box_mode::wait, lab::PROMPT_COLOURS, w);
}

bool confirm_leaving() {
    static constexpr kit::marked_text question =
        kit::make_row("Вы действительно закончили выполнение работы?"_cp);
    return kit::ask_beside({&question, 1}, kit::window_record::centred(0, 639, 0, 350, 6, 4),
                           {kit::palette::question, kit::palette::choice},
                           {.gap = 2, .centred = true}, 1) == 0;
}

// The header over the workbench: one row at the top, without margin or gap; returns its bottom.
std::int16_t draw_header(const kit::marked_text& header) {
    kit::window_record box = kit::window_record::centred_across(0, 640, 0, 0, 0);
    kit::message_box({&header, 1}, 1, kit::box_mode::draw, kit::palette::info, box);
    return box.y2;
}

class swing_work {
  public:
    explicit swing_work(const std::string& handoff_path, processing::data_export* exporter) {
        work.handoff_path = handoff_path;
        work.exporter = exporter;
        setup.body_mass = BALL_MASS;
        setup.measured_caption_index = 1;
        setup.length = FIRST_LENGTH;
    }

    void run();

  private:
    enum class next { new_experiment, new_amplitude, leave };

    lab::lab_setup setup;
    processing::work_records work;
    processing::workbench bench{swing_description(), setup, work};
    swing_series series;
    kit::window_record bottom_bar;
    std::int16_t amplitude_row = FIRST_AMPLITUDE_ROW;
    std::int16_t bottom_choice = NEW_EXPERIMENT;

    float enter_length(int entry_top);
    void run_experiment(int entry_top);
    next bottom_menu();
};

// Esc in the field keeps the length before, which is valid.
float swing_work::enter_length(int entry_top) {
    const kit::marked_text prompt = kit::make_row(LENGTH_PROMPT);
    float length = setup.length;
    auto enter = [&] {
        kit::window_record field = kit::window_record::centred_across(
            ENTRY_LEFT, kit::screen_max_x, static_cast<std::int16_t>(entry_top + 5), 6, 4);
        std::int16_t field_x = 0;
        kit::input_field(prompt, field, LENGTH_FIELD, length, kit::palette::field,
                         kit::field_mode::draw, field_x);
        return length;
    };
    return lab::ask_series_value(entry_top, enter, length_refusal);
}

void swing_work::run_experiment(int entry_top) {
    setup.length = enter_length(entry_top);

    clear_screen();
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), HEADER_FORMAT.c_str(), double(setup.body_mass),
                  double(setup.length), double(setup.amplitude_deg));
    work.object_header = kit::make_row(text.data(), HEADER_SPECIALS, HEADER_MARK);
    work.workbench_top = static_cast<std::int16_t>(draw_header(work.object_header) + 1);

    bench.run_workbench();
    clear_screen();
    const processing::const_results_view tables = bench.result_tables().view();
    const auto period = processing::statistics_of(
        tables.displacement, bench.result_tables().result_rows, processing::result_field::first);
    const auto g = processing::statistics_of(tables.displacement, bench.result_tables().result_rows,
                                             processing::result_field::second);
    if (period.count > 0)
        series.add({.length = setup.length,
                    .amplitude_deg = setup.amplitude_deg,
                    .period = {period.mean, period.rms, true},
                    .g = {g.mean, g.rms, true}});
    if (!series.empty()) show_swing_table(series, work.workbench_top);
}

swing_work::next swing_work::bottom_menu() {
    static const auto labels = views_of(BOTTOM_MENU);
    static const auto hints = views_of(BOTTOM_HINTS);
    kit::menu_bar_state bar(false);
    auto menu = [&](kit::bar_phase phase) {
        kit::menu_bar(bar, BOTTOM_ITEMS, labels, hints, NO_KEY_LETTERS, BOTTOM_EXIT, bottom_choice,
                      phase, BOTTOM_BAR_COLOURS, bottom_bar);
    };
    bottom_bar = BOTTOM_BAR_WINDOW;
    menu(kit::bar_phase::layout);
    // The hint line as it was before the bar, put back before the bar runs again.
    const auto hint_top =
        static_cast<std::int16_t>(bottom_bar.y1 + bottom_bar.gap + kit::line_height + 1);
    const plat::saved_image under_hint =
        plat::save_image(0, hint_top, kit::screen_max_x, bottom_bar.y2);
    menu(kit::bar_phase::draw);
    for (bool chosen_before = false;; chosen_before = true) {
        if (chosen_before) plat::put_image(0, hint_top, under_hint);
        menu(kit::bar_phase::run);
        if (bottom_choice == NEW_EXPERIMENT) return next::new_experiment;
        if (bottom_choice == NEW_AMPLITUDE) return next::new_amplitude;
        if (bottom_choice == DEPENDENCY) {
            if (!series.empty())
                plot_swing_dependencies(series, bottom_bar, work.prompt_window,
                                        bench.graph_frame());
            else
                show_no_plots();
        } else if (series.empty() || confirm_leaving()) {
            return next::leave;
        }
    }
}

void swing_work::run() {
    show_introduction();
    // A script that ends inside the workbench still leaves its results in the report.
    const kit::scoped_stop_action report_on_stop([this] { bench.report_pending_results(); });
    next step = next::new_amplitude;
    int entry_top = 0;
    while (step != next::leave) {
        if (step == next::new_amplitude) {
            const amplitude_choice chosen = choose_amplitude(amplitude_row);
            setup.amplitude_deg = AMPLITUDES_DEG[std::size_t(chosen.amplitude)];
            entry_top = chosen.entry_top;
        } else {
            clear_screen();
            entry_top = draw_choice(amplitude_row);
        }
        run_experiment(entry_top);
        step = bottom_menu();
    }
}

} // namespace

void run_swing(const std::string& handoff_path, processing::data_export* exporter) {
    swing_work work(handoff_path, exporter);
    work.run();
}

} // namespace swing
