#include "workbench/menu_start.h"

#include <array>

#include "kit/kit.h"
#include "workbench/approximation.h"
#include "workbench/fit_windows.h"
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

} // namespace

menu_start::menu_start(workbench& bench, menu_texts texts, screen_area data_area)
    : bench_(bench), texts_(texts), area_(data_area), bar_window_(bench.screen.workbench_bar) {
    law_legend& legend = bench.processing.legend;
    legend.law_legend_last = -1;
    legend.law_in_legend.fill(-1);

    lay_out_fit_windows(bench.processing.fit, bench.graph.experiment_panel);

    save_data_area();

    const auto n = static_cast<std::int16_t>(texts_.labels.size());
    kit::menu_bar(bar_state_, n, texts_.labels, texts_.hints, NO_KEY_LETTERS, texts_.exit_item,
                  selection_, kit::bar_phase::layout, BAR_COLOURS, bar_window_);
    under_bar_ = plat::save_image(0, bar_window_.y1, kit::screen_max_x, bar_window_.y2);
    // The workbench's bar under this one is wider: its ends would show beside this bar's labels.
    kit::clear_window(bench.screen.workbench_bar, BAR_COLOURS.restore);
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

void menu_start::leave(bool fit_made) {
    kit::menu_bar(bar_state_, static_cast<std::int16_t>(texts_.labels.size()), texts_.labels,
                  texts_.hints, NO_KEY_LETTERS, texts_.exit_item, selection_,
                  kit::bar_phase::remove, BAR_COLOURS, bar_window_);
    plat::put_image(0, bar_window_.y1, under_bar_);
    under_bar_ = {};
    remove_fit_windows(bench_.processing.fit);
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
