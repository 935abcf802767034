/*
 * Runs the pendulum work as a course: introduction, choice of amplitude, experiment, then the
 * bottom menu, which decides where to go next. One object holds the series, the chosen row and the
 * current setup through the whole visit. An experiment asks for a length, hands over to the
 * workbench, reads the student's periods and g back from its result tables and adds their
 * statistics to the series. The table and the plots both read that series.
 */
#include "works/swing/swing_work.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "experiment/lab_setup.h"
#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "workbench/records/result_statistics.h"
#include "workbench/records/work_records.h"
#include "workbench/workbench.h"
#include "works/course/course.h"
#include "works/course/course_bar.h"
#include "works/course/work_run.h"
#include "works/course/work_screen.h"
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

constexpr std::int16_t ENTRY_LEFT = 30;
constexpr const char* LENGTH_FIELD = "%12.3f";
// Index of "Новая амплитуда" in BOTTOM_MENU.
constexpr std::int16_t NEW_AMPLITUDE = 1;

// The views do not own their text, so the rows must outlive them; the menus passed here are
// constants that last for the whole program.
template <std::size_t N>
std::array<std::string_view, N> views_of(const std::array<kit::marked_text, N>& rows) {
    std::array<std::string_view, N> views{};
    for (std::size_t i = 0; i < N; ++i)
        views[i] = rows[i].text_view();
    return views;
}

class swing_work : lab::work_run {
  public:
    swing_work(const std::string& handoff_path, processing::data_export* exporter)
        : lab::work_run(swing_description(), handoff_path, exporter) {
        setup.body_mass = BALL_MASS;
        setup.measured_caption_index = 1;
        setup.length = FIRST_LENGTH;
    }

    void run();

  private:
    swing_series series;
    lab::course_bar bar;
    std::int16_t amplitude_row = FIRST_AMPLITUDE_ROW;
    // Where the length field is placed from. choose or bottom_menu must set it before enter_length
    // runs.
    int entry_top = 0;

    bool choose();
    float enter_length();
    void run_experiment();
    lab::course_step bottom_menu();
};

// The amplitude menu always gives one.
bool swing_work::choose() {
    const amplitude_choice chosen = choose_amplitude(amplitude_row);
    // The menu's row number picks the amplitude in degrees.
    setup.amplitude_deg = AMPLITUDES_DEG[std::size_t(chosen.amplitude)];
    entry_top = chosen.entry_top;
    return true;
}

// Esc in the field keeps the length before, which is valid.
float swing_work::enter_length() {
    const kit::marked_text prompt = kit::make_row(LENGTH_PROMPT);
    // Kept outside the lambda, so if the question is put again the field starts from the last
    // value entered, not from the old setup.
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

void swing_work::run_experiment() {
    // Asked before the screen is cleared, because the field sits under the amplitude choice; the
    // header and the workbench then use the new length.
    setup.length = enter_length();

    lab::clear_work_screen();
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), HEADER_FORMAT.c_str(), double(setup.body_mass),
                  double(setup.length), double(setup.amplitude_deg));
    lab::show_object_header(work, kit::make_row(text.data(), HEADER_SPECIALS, HEADER_MARK), 0, 0);

    bench.run_workbench();
    lab::clear_work_screen();
    const processing::const_results_view tables = bench.result_tables().view();
    // The first result field holds the periods and the second the values of g, both taken over the
    // rows of the displacement table.
    const auto period = processing::statistics_of(
        tables.displacement, bench.result_tables().result_rows, processing::result_field::first);
    const auto g = processing::statistics_of(tables.displacement, bench.result_tables().result_rows,
                                             processing::result_field::second);
    // Without a single period the experiment leaves no entry, but the table of earlier ones is
    // still shown. An empty series shows nothing, as show_swing_table requires.
    if (period.count > 0)
        series.add({.length = setup.length,
                    .amplitude_deg = setup.amplitude_deg,
                    .period = {period.mean, period.rms, true},
                    .g = {g.mean, g.rms, true}});
    if (!series.empty()) show_swing_table(series, work.workbench_top);
}

lab::course_step swing_work::bottom_menu() {
    // Built once, on the first call, and reused each time the menu returns.
    static const auto labels = views_of(BOTTOM_MENU);
    static const auto hints = views_of(BOTTOM_HINTS);
    const std::optional<std::int16_t> item = bar.run({labels, hints}, !series.empty(), [&] {
        plot_swing_dependencies(series, bar.window(), work.prompt_window, bench.graph_frame());
    });
    // No item means the student leaves the work.
    if (!item) return lab::course_step::leave;
    if (*item == NEW_AMPLITUDE) return lab::course_step::new_choice;
    // Another experiment keeps the amplitude, so the choice is redrawn here without asking again,
    // and entry_top is renewed for the length field that follows.
    lab::clear_work_screen();
    entry_top = draw_choice(amplitude_row);
    return lab::course_step::another_experiment;
}

void swing_work::run() {
    // The callbacks work on this object, so they share the series and the setup from one step to
    // the next.
    lab::run_course(bench, {.introduce = [] { show_introduction(); },
                            .choose = [&] { return choose(); },
                            .experiment = [&] { run_experiment(); },
                            .next = [&] { return bottom_menu(); }});
}

} // namespace

// The work object lives for one call, so each visit starts with an empty series, the first length
// and the first amplitude row.
void run_swing(const std::string& handoff_path, processing::data_export* exporter) {
    swing_work work(handoff_path, exporter);
    work.run();
}

} // namespace swing
