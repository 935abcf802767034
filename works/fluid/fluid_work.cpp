#include "works/fluid/fluid_work.h"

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
#include "works/fluid/fluid_model.h"
#include "works/fluid/fluid_plots.h"
#include "works/fluid/fluid_table.h"
#include "works/fluid/fluid_texts.h"
#include "works/introduction/introduction.h"

namespace lab {

namespace {

constexpr int BACKGROUND = 7;
constexpr std::int16_t ENTRY_LEFT = 30;

constexpr kit::box_colours INFO_COLOURS = kit::palette::info;
constexpr kit::box_colours QUESTION_COLOURS = kit::palette::question;
constexpr kit::yes_no_colours CHOICE_COLOURS = kit::palette::choice;
// The inclined plane's bottom menu bar.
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
    "Провести эксперимент с новым радиусом шарика"_cp,
    "Построить зависимости скорости и вязкости от радиуса шарика"_cp, "Переход в главное меню"_cp};
constexpr std::array<std::int16_t, BOTTOM_ITEMS> no_key_letters = {-1, -1, -1};
constexpr kit::window_record bottom_bar_window{
    .y1 = -1, .y2 = 349, .centre_x = 1, .area_left = 0, .area_right = 640, .margin = 10, .gap = 2};

constexpr kit::marked_text TITLE = kit::make_row(FLUID_TITLE);
constexpr std::array<kit::marked_text, 2> LIQUID_HEADER = {kit::make_row(FLUID_LIQUID_HEADER),
                                                           kit::make_row("")};
constexpr std::array<kit::marked_text, 2> BALL_HEADER = {kit::make_row(FLUID_BALL_HEADER),
                                                         kit::make_row("")};
constexpr std::array<kit::marked_text, 3> LIQUID_ITEMS = {kit::make_row(" глицерин"_cp),
                                                          kit::make_row(" касторовое масло"_cp),
                                                          kit::make_row(" моторное масло"_cp)};
constexpr std::array<kit::marked_text, 3> BALL_ITEMS = {
    kit::make_row(" стальной"_cp), kit::make_row(" свинцовый"_cp), kit::make_row(" стеклянный"_cp)};
constexpr std::array<kit::marked_text, 1> RADIUS_ERROR = {kit::make_row(FLUID_RADIUS_ERROR)};

void clear_screen() {
    plat::set_colour(BACKGROUND);
    plat::bar(0, 0, 640, 350);
}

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
    plain(formatted("=%4.2f мм), "_cp, double(s.ball_radius) * 1000));
    marked("Re");
    plain(formatted("=%8.2e", reynolds));
    return kit::make_row(text, "", mask);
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

} // namespace

bool radius_accepted(float radius_mm) {
    return radius_mm >= FLUID_RADIUS_MIN_MM && radius_mm <= FLUID_RADIUS_MAX_MM;
}

fluid_work::fluid_work(const std::string& handoff_path) {
    work.handoff_path = handoff_path;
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
    return ball_bottom + 35;
}

bool fluid_work::choose_liquid_and_ball() {
    draw_setup_title(TITLE);
    const std::optional<int> liquid = choose(LIQUID_HEADER, LIQUID_ITEMS, liquid_choice);
    if (!liquid) return false;
    draw_setup_title(TITLE);
    // Leaving the ball menu takes the steel ball.
    const int ball = choose(BALL_HEADER, BALL_ITEMS, ball_choice).value_or(0);
    ball_choice = static_cast<std::int16_t>(ball);
    setup.liquid_index = static_cast<std::int16_t>(*liquid);
    setup.ball_index = static_cast<std::int16_t>(ball);
    work.work_kind_name =
        kit::make_row(" " + liquid_name(setup) + std::string(", шарик "_cp) + ball_name(setup));
    series.clear();
    // A new series is a new block of the report, under the title and the liquid and ball again.
    work.last_written = nullptr;
    bottom_choice = NEW_EXPERIMENT;
    return true;
}

void fluid_work::enter_radius(int entry_top) {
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
            return radius_accepted(r) ? std::span<const kit::marked_text>{}
                                      : std::span<const kit::marked_text>(RADIUS_ERROR);
        });
    setup.ball_radius = radius_mm / 1000;
    show_accepted_box(kit::make_row(formatted(FLUID_RADIUS_BOX, double(radius_mm))),
                      entry_top - 30);
}

void fluid_work::run_experiment() {
    enter_radius(draw_setup_screen());
    const fluid_motion motion = make_fluid_motion(
        liquid_of(setup), FLUID_BALLS[std::size_t(setup.ball_index)], setup.ball_radius);
    // The export writes the body's mass with its points.
    setup.body_mass = static_cast<float>(motion.mass);

    clear_screen();
    work.object_header = object_header(setup, motion.reynolds);
    kit::window_record header = kit::window_record::centred_across(0, 640, 0, 10, 3);
    kit::message_box({&work.object_header, 1}, 1, kit::box_mode::draw, INFO_COLOURS, header);
    work.workbench_top = static_cast<std::int16_t>(header.y2 + 1);

    bench.run_workbench();
    clear_screen();
    if (bench.result_tables().result_rows > 0)
        series.add(
            fluid_entry_of(bench.result_tables(), radius_mm, static_cast<float>(motion.reynolds)));
    if (!series.empty()) show_fluid_table(series, work.workbench_top);
}

fluid_work::after_experiment fluid_work::bottom_menu() {
    kit::menu_bar_state bar(false);
    auto menu = [&](kit::bar_phase phase) {
        kit::menu_bar(bar, BOTTOM_ITEMS, bottom_labels, bottom_hints, no_key_letters, BOTTOM_EXIT,
                      bottom_choice, phase, BOTTOM_BAR_COLOURS, bottom_bar);
    };
    bottom_bar = bottom_bar_window;
    menu(kit::bar_phase::layout);
    // A choice leaves its hint shown; the bar, running again, would draw the next one over it.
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
                plot_fluid_series(series, setup, bottom_bar, work.prompt_window,
                                  bench.graph_frame());
            else
                show_no_plots();
        } else if (series.empty() || confirm_leaving()) {
            return after_experiment::leave;
        }
    }
}

void fluid_work::run() {
    // A script that ends inside a workbench still leaves its results in the report.
    const kit::scoped_stop_action report_on_stop([this] { bench.report_pending_results(); });
    const std::array boxes = {kit::make_row(FLUID_OBJECT), kit::make_row(FLUID_PARAMETER)};
    show_introduction(TITLE, boxes);
    while (choose_liquid_and_ball()) {
        do {
            run_experiment();
        } while (bottom_menu() == after_experiment::new_experiment);
    }
}

void run_fluid(const std::string& handoff_path, processing::data_export* exporter) {
    fluid_work fluid(handoff_path);
    fluid.work.exporter = exporter;
    fluid.run();
}

} // namespace lab
