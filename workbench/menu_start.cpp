/*
 * Carries a menu through its life on the screen by saving pixels before drawing over them and
 * putting them back later. The constructor saves and draws, choose runs the bar as often as
 * needed, and leave restores the screen and drops the images, so it must be the last call. The
 * bar's state and selection_ pass through every phase.
 */
#include "workbench/menu_start.h"

#include <array>

#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "workbench/steps/fit_windows.h"
#include "workbench/steps/law_legend.h"

namespace processing {

namespace {

// The processing menus have no key letters.
constexpr std::array<std::int16_t, 15> NO_KEY_LETTERS = {-1};

} // namespace

menu_start::menu_start(processing_state& processing, const plotter::graph_state& graph,
                       const screen_layout& screen, menu_texts texts, screen_area data_area)
    : processing_(processing), texts_(texts), area_(data_area), bar_window_(screen.workbench_bar) {
    law_legend& legend = processing.legend;
    legend.law_legend_last = -1;
    legend.law_in_legend.fill(-1);

    lay_out_fit_windows(processing.fit, graph.experiment_panel);

    save_data_area();

    const auto n = static_cast<std::int16_t>(texts_.labels.size());
    kit::menu_bar(bar_state_, n, texts_.labels, texts_.hints, NO_KEY_LETTERS, texts_.exit_item,
                  selection_, kit::bar_phase::layout, kit::palette::menu_bar, bar_window_);
    // Saved before the clearing below, so that leave can bring the workbench's bar back whole.
    under_bar_ = plat::save_image(0, bar_window_.y1, kit::screen_max_x, bar_window_.y2);
    // The workbench's bar under this one is wider: its ends would show beside this bar's labels.
    kit::clear_window(screen.workbench_bar, kit::palette::menu_bar.restore);
    // The bar's label line is one line and a gap high; its hint line runs from there to the bottom.
    hint_top_ = static_cast<std::int16_t>(bar_window_.y1 + bar_window_.gap + kit::line_height + 1);
    // Taken after the clearing but before the draw phase, so unlike under_bar_ it holds the
    // emptied hint line.
    under_hint_ = plat::save_image(0, hint_top_, kit::screen_max_x, bar_window_.y2);
    kit::menu_bar(bar_state_, n, texts_.labels, texts_.hints, NO_KEY_LETTERS, texts_.exit_item,
                  selection_, kit::bar_phase::draw, kit::palette::menu_bar, bar_window_);
}

std::int16_t menu_start::choose() {
    // The first call has no earlier choice whose hint needs wiping.
    if (chosen_before_) plat::put_image(0, hint_top_, under_hint_);
    chosen_before_ = true;
    kit::menu_bar(bar_state_, static_cast<std::int16_t>(texts_.labels.size()), texts_.labels,
                  texts_.hints, NO_KEY_LETTERS, texts_.exit_item, selection_, kit::bar_phase::run,
                  kit::palette::menu_bar, bar_window_);
    return selection_;
}

// The image goes to area_'s corner, so area_ and data_image_ must change together.
void menu_start::restore_data_area() {
    plat::put_image(area_.x0, area_.y0, data_image_);
}

void menu_start::save_data_area() {
    data_image_ = plat::save_image(area_.x0, area_.y0, area_.x1, area_.y1);
}

// area_ is set first because the other overload reads it; the old image is replaced without being
// drawn.
void menu_start::save_data_area(screen_area data_area) {
    area_ = data_area;
    save_data_area();
}

void menu_start::leave(bool fit_made) {
    kit::menu_bar(bar_state_, static_cast<std::int16_t>(texts_.labels.size()), texts_.labels,
                  texts_.hints, NO_KEY_LETTERS, texts_.exit_item, selection_,
                  kit::bar_phase::remove, kit::palette::menu_bar, bar_window_);
    // Follows the bar's own removal, which covers only its width, and also undoes the
    // constructor's clearing.
    plat::put_image(0, bar_window_.y1, under_bar_);
    under_bar_ = {};
    remove_fit_windows(processing_.fit);
    restore_data_area();
    data_image_ = {};
    // Without a fit the legend's pixels are left alone; the constructor reset only its records.
    if (fit_made) erase_law_legend(processing_.legend);
}

} // namespace processing
