/*
 * Runs the work as a course of steps, with run_course calling back into the class for the
 * introduction, the choice of liquid and ball, the experiment and the bottom menu. The steps work
 * through shared state: the choice fills setup and empties the series, the experiment adds the
 * radius, computes the motion, runs the workbench and stores its results as an entry, and the menu
 * plots the series. So a choice has to come before an experiment, and the radius has to be entered
 * before the motion is computed.
 */
#include "works/fluid/fluid_work.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "workbench/steps/value_entry.h"
#include "works/course/work_screen.h"
#include "works/fluid/fluid_model.h"
#include "works/fluid/fluid_plots.h"
#include "works/fluid/fluid_table.h"
#include "works/fluid/fluid_texts.h"
#include "works/introduction/introduction.h"

namespace lab {

namespace {

constexpr std::int16_t ENTRY_LEFT = 30;

constexpr std::array<std::string_view, 3> bottom_hints = {
    "Провести эксперимент с новым радиусом шарика"_cp,
    "Построить зависимости скорости и вязкости от радиуса шарика"_cp, "Переход в главное меню"_cp};

constexpr kit::marked_text TITLE = kit::make_row(FLUID_TITLE);
constexpr std::array<kit::marked_text, 2> LIQUID_HEADER = {kit::make_row(FLUID_LIQUID_HEADER),
                                                           kit::make_row("")};
constexpr std::array<kit::marked_text, 2> BALL_HEADER = {kit::make_row(FLUID_BALL_HEADER),
                                                         kit::make_row("")};
// The chosen position becomes setup.liquid_index, which indexes FLUID_LIQUIDS and
// FLUID_LIQUID_NAMES, so all three must keep the same order.
constexpr std::array<kit::marked_text, 3> LIQUID_ITEMS = {kit::make_row(" глицерин"_cp),
                                                          kit::make_row(" касторовое масло"_cp),
                                                          kit::make_row(" моторное масло"_cp)};
// The same rule ties this list to FLUID_BALLS and FLUID_BALL_NAMES; position 0 is also what
// choose_liquid_and_ball falls back to.
constexpr std::array<kit::marked_text, 3> BALL_ITEMS = {
    kit::make_row(" стальной"_cp), kit::make_row(" свинцовый"_cp), kit::make_row(" стеклянный"_cp)};
constexpr std::array<kit::marked_text, 1> RADIUS_ERROR = {kit::make_row(FLUID_RADIUS_ERROR)};

// The view is copied into a std::string because snprintf needs a terminated format. Output past
// 119 characters is cut off, and the arguments must match the format, with text passed as a C
// string.
template <typename... Args> std::string formatted(std::string_view format, Args... args) {
    std::array<char, 120> text{};
    std::snprintf(text.data(), text.size(), std::string(format).c_str(), args...);
    return text.data();
}

const fluid_liquid& liquid_of(const lab_setup& s) {
    return FLUID_LIQUIDS[std::size_t(s.liquid_index)];
}

std::string liquid_name(const lab_setup& s) {
    return std::string(FLUID_LIQUID_NAMES[std::size_t(s.liquid_index)]);
}

std::string ball_name(const lab_setup& s) {
    return std::string(FLUID_BALL_NAMES[std::size_t(s.ball_index)]);
}

// The header over the workbench: the ball, the liquid, the radius and the Reynolds number, the
// names and the symbols marked.
kit::marked_text object_header(const lab_setup& s, double reynolds) {
    // The mask grows in step with the text, one character for one: a space under plain text, the
    // character itself under a marked piece. After " (" and "r" the mask ends in two spaces and an
    // r; adding to only one of the strings would shift every later mark.
    std::string text, mask;
    auto plain = [&](std::string_view piece) {
        text += std::string(piece);
        mask += std::string(piece.size(), ' ');
    };
    auto marked = [&](std::string_view piece) {
        text += std::string(piece);
        mask += std::string(piece);
    };
    plain(" Шарик "_cp);
    marked(ball_name(s));
    plain(" в жидкости "_cp);
    marked(liquid_name(s));
    plain(" (");
    marked("r");
    // The setup holds metres and the header shows millimetres: 0.0015 prints as 1.50.
    plain(formatted("=%4.2f мм), "_cp, double(s.ball_radius) * 1000));
    marked("Re");
    plain(formatted("=%8.2e", reynolds));
    return kit::make_row(text, "", mask);
}

} // namespace

bool radius_accepted(float radius_mm) {
    // Both limits are included, and 0.5 and 3.0 are exact in a float, so a typed limit is
    // accepted. A NaN fails the comparisons and is refused.
    return radius_mm >= FLUID_RADIUS_MIN_MM && radius_mm <= FLUID_RADIUS_MAX_MM;
}

fluid_work::fluid_work(const std::string& handoff_path, processing::data_export* exporter)
    : work_run(fluid_description(), handoff_path, exporter) {
    setup.measured_caption_index = 1;
}

// The title and the boxes of the liquid and the ball; returns the row of the radius entry.
int fluid_work::draw_setup_screen() {
    const int title_bottom = draw_setup_title(TITLE);
    const fluid_liquid& liquid = liquid_of(setup);
    const int liquid_bottom =
        draw_info_box(kit::make_row(formatted(FLUID_LIQUID_BOX, liquid_name(setup).c_str(),
                                              liquid.viscosity, liquid.density),
                                    FLUID_LIQUID_BOX_SPECIALS),
                      title_bottom + 10);
    const int ball_bottom =
        draw_info_box(kit::make_row(formatted(FLUID_BALL_BOX, ball_name(setup).c_str(),
                                              FLUID_BALLS[std::size_t(setup.ball_index)].density),
                                    FLUID_BALL_BOX_SPECIALS),
                      liquid_bottom + 20);
    // enter_radius places the accepted radius at this row less 30, so the 35 leaves 5 pixels below
    // the ball's box.
    return ball_bottom + 35;
}

bool fluid_work::choose_liquid_and_ball() {
    draw_setup_title(TITLE);
    const std::optional<int> liquid = choose(LIQUID_HEADER, LIQUID_ITEMS, liquid_choice);
    // Leaving the liquid menu returns before setup or the series is changed, so the earlier choice
    // and its experiments stay as they were.
    if (!liquid) return false;
    draw_setup_title(TITLE);
    // Leaving the ball menu takes the steel ball.
    const int ball = choose(BALL_HEADER, BALL_ITEMS, ball_choice).value_or(0);
    // Stored here as well, so that after leaving the menu ball_choice agrees with the steel ball
    // taken.
    ball_choice = static_cast<std::int16_t>(ball);
    setup.liquid_index = static_cast<std::int16_t>(*liquid);
    setup.ball_index = static_cast<std::int16_t>(ball);
    work.work_kind_name =
        kit::make_row(" " + liquid_name(setup) + std::string(", шарик "_cp) + ball_name(setup));
    // The plots draw their theory from the one liquid and ball in setup, so entries measured with
    // another pair must not stay in the series.
    series.clear();
    // A new series is a new block of the report, under the title and the liquid and ball again.
    work.last_written = nullptr;
    bar.restart();
    return true;
}

void fluid_work::enter_radius(int entry_top) {
    // angle_entered carries the ball's radius in millimetres here: it goes in with the previous
    // radius and is read back after the entry.
    work.angle_entered = radius_mm;
    radius_mm = ask_series_value(
        entry_top,
        [&] {
            processing::enter_value(
                bench.result_tables(), work, static_cast<std::int16_t>(entry_top), ENTRY_LEFT,
                processing::results_table::displacement, processing::entry_kind::ball_radius);
            return work.angle_entered;
        },
        [](float r) {
            // An empty span stands for an accepted radius; otherwise the lines of the error
            // message are returned.
            return radius_accepted(r) ? std::span<const kit::marked_text>{}
                                      : std::span<const kit::marked_text>(RADIUS_ERROR);
        });
    // The model takes metres, so 1.5 mm is stored as 0.0015.
    setup.ball_radius = radius_mm / 1000;
    show_accepted_box(kit::make_row(formatted(FLUID_RADIUS_BOX, double(radius_mm))),
                      entry_top - 30);
}

void fluid_work::run_experiment() {
    // Drawing the setup screen yields the row for the entry, and the entry sets setup.ball_radius,
    // which the motion below is computed from.
    enter_radius(draw_setup_screen());
    const fluid_motion motion = make_fluid_motion(
        liquid_of(setup), FLUID_BALLS[std::size_t(setup.ball_index)], setup.ball_radius);
    // The export writes the body's mass with its points.
    setup.body_mass = static_cast<float>(motion.mass);

    clear_work_screen();
    show_object_header(work, object_header(setup, motion.reynolds), 10, 3);

    bench.run_workbench();
    clear_work_screen();
    // An experiment that leaves no result rows adds no entry, but the table still appears if
    // earlier ones did.
    if (bench.result_tables().result_rows > 0)
        series.add(
            fluid_entry_of(bench.result_tables(), radius_mm, static_cast<float>(motion.reynolds)));
    if (!series.empty()) show_fluid_table(series, work.workbench_top);
}

course_step fluid_work::bottom_menu() {
    // A value from the bar means another radius with the same liquid and ball. No value leads back
    // to the choice of both, which empties the series once a liquid is picked.
    const bool again = bar.run({SERIES_LABELS, bottom_hints}, !series.empty(),
                               [&] {
                                   plot_fluid_series(series, setup, bar.window(),
                                                     work.prompt_window, bench.graph_frame());
                               })
                           .has_value();
    return again ? course_step::another_experiment : course_step::new_choice;
}

void fluid_work::run() {
    // The introduction callback refers to this local array, so it has to live until run_course
    // returns.
    const std::array boxes = {kit::make_row(FLUID_OBJECT), kit::make_row(FLUID_PARAMETER)};
    run_course(bench, {.introduce = [&] { show_introduction(TITLE, boxes); },
                       .choose = [&] { return choose_liquid_and_ball(); },
                       .experiment = [&] { run_experiment(); },
                       .next = [&] { return bottom_menu(); }});
}

// The object is a temporary that lives until run returns, so the setup and the series last for a
// single run of the work.
void run_fluid(const std::string& handoff_path, processing::data_export* exporter) {
    fluid_work(handoff_path, exporter).run();
}

} // namespace lab
