#include "workbench/menu_start.h"

#include <array>

#include "kit/kit.h"
#include "workbench/approximation.h"
#include "workbench/workbench.h"

namespace processing {

namespace {

// The workbench bar's colours: white labels on light blue, the current item on light red, the
// chosen one on red; the hint in black on green.
constexpr kit::menu_bar_colours BAR_COLOURS{.bar_fill = 9,
                                            .highlight = 12,
                                            .label_text = 15,
                                            .key_letter = 10,
                                            .hint_fill = 2,
                                            .hint_text = 0,
                                            .chosen = 4,
                                            .restore = 7};
// The processing menus have no key letters.
constexpr std::array<std::int16_t, 15> NO_KEY_LETTERS = {-1};

constexpr std::int16_t FIT_WINDOW_MARGIN = 6;
constexpr std::int16_t FIT_WINDOW_GAP = 4;
// Between the formula window and the coefficient window under it.
constexpr std::int16_t FIT_WINDOW_SPACING = 5;

// The formula window at its tallest: the formula of a law of degree 2 or 3 has subscripts and
// superscripts.
constexpr std::array<kit::marked_text, 3> TALLEST_FORMULA = {
    kit::make_row("Выбранная зависимость"_cp),
    kit::make_row("H = h$ + h$#t + h$#t% + h$#t%", "01*2*23*3"),
    kit::make_row("соответствует движению с переменным ускорением"_cp)};
// The coefficient window of a cubic law.
constexpr std::array<kit::marked_text, 5> MOST_COEFFICIENTS = {
    kit::make_row("Значения коэффициентов"_cp), kit::make_row("h$= 0.00e+00", "0", "h$           "),
    kit::make_row("h$= 0.00e+00", "1", "h$           "),
    kit::make_row("h$= 0.00e+00", "2", "h$           "),
    kit::make_row("h$= 0.00e+00", "3", "h$           ")};

// A window whose top edge is `top` and which hangs left of `right`, whatever the width of the
// rows a fit puts in it; its bottom edge is that of the tallest rows.
template <std::size_t N>
kit::window_record hanging_window(std::int16_t top, std::int16_t right,
                                  const std::array<kit::marked_text, N>& tallest) {
    kit::window_record w{.x1 = -1, .y1 = top, .x2 = right};
    w.margin = FIT_WINDOW_MARGIN;
    w.gap = FIT_WINDOW_GAP;
    kit::message_box(tallest, static_cast<std::int16_t>(N), kit::box_mode::layout, {}, w);
    w.x1 = -1; // the layout wrote the left edge of these rows; the fit's rows differ in width
    return w;
}

} // namespace

menu_start::menu_start(workbench& bench, menu_texts texts, screen_area data_area)
    : bench_(bench), texts_(texts), area_(data_area), bar_window_(bench.screen.workbench_bar) {
    law_legend& legend = bench.processing.legend;
    legend.law_legend_last = -1;
    legend.law_in_legend.fill(-1);

    // Both windows stand at the top of the measured graph's panel and hang left of the screen's
    // right edge: the formula of a cubic law is wider than the margin right of the graph, so it
    // reaches over the graph's frame rather than off the screen.
    fit_windows& fit = bench.processing.fit;
    fit.formula =
        hanging_window(bench.graph.experiment_panel.top, kit::screen_max_x, TALLEST_FORMULA);
    fit.coefficients =
        hanging_window(static_cast<std::int16_t>(fit.formula.y2 + FIT_WINDOW_SPACING),
                       kit::screen_max_x, MOST_COEFFICIENTS);

    save_data_area();

    const auto n = static_cast<std::int16_t>(texts_.labels.size());
    kit::menu_bar(bar_state_, n, texts_.labels, texts_.hints, NO_KEY_LETTERS, texts_.exit_item,
                  selection_, kit::bar_phase::layout, BAR_COLOURS, bar_window_);
    under_bar_ = plat::save_image(0, bar_window_.y1, kit::screen_max_x, bar_window_.y2);
    kit::menu_bar(bar_state_, n, texts_.labels, texts_.hints, NO_KEY_LETTERS, texts_.exit_item,
                  selection_, kit::bar_phase::draw, BAR_COLOURS, bar_window_);
}

std::int16_t menu_start::choose() {
    kit::menu_bar(bar_state_, static_cast<std::int16_t>(texts_.labels.size()), texts_.labels,
                  texts_.hints, NO_KEY_LETTERS, texts_.exit_item, selection_, kit::bar_phase::run,
                  BAR_COLOURS, bar_window_);
    return selection_;
}

void menu_start::restore_data_area() {
    plat::put_image(area_.x0, area_.y0, data_image_);
}

void menu_start::save_data_area() {
    data_image_ = plat::save_image(area_.x0, area_.y0, area_.x1, area_.y1);
}

void menu_start::remove_fit_windows() {
    fit_windows& fit = bench_.processing.fit;
    constexpr kit::box_colours colours{
        .fill = 1, .text = 7, .mark = 15, .border = 15, .restore = 7};
    // The coefficient window was drawn last, so its saved screen goes back first.
    kit::message_box({}, 0, kit::box_mode::remove, colours, fit.coefficients,
                     fit.coefficients_background);
    kit::message_box({}, 0, kit::box_mode::remove, colours, fit.formula, fit.formula_background);
}

void menu_start::leave(bool fit_made) {
    kit::menu_bar(bar_state_, static_cast<std::int16_t>(texts_.labels.size()), texts_.labels,
                  texts_.hints, NO_KEY_LETTERS, texts_.exit_item, selection_,
                  kit::bar_phase::remove, BAR_COLOURS, bar_window_);
    plat::put_image(0, bar_window_.y1, under_bar_);
    under_bar_ = {};
    if (fit_made) remove_fit_windows();
    restore_data_area();
    data_image_ = {};
    if (fit_made) clear_law_legend(bench_);
}

void show_no_fit_message() {
    static constexpr std::array<kit::marked_text, 4> rows = {
        kit::make_row("Вы не получили"_cp), kit::make_row("результаты для определения"_cp),
        kit::make_row("Нажмите любую клавишу..."_cp), kit::make_row("")};
    kit::window_record w = kit::window_record::centred(0, 640, 0, 350, 10, 6);
    kit::message_box(rows, 4, kit::box_mode::wait,
                     {.fill = 12, .text = 15, .mark = 12, .border = 15, .restore = 7}, w);
}

} // namespace processing
