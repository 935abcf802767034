#include "workbench/steps/average_velocity_window.h"

#include <array>

#include "kit/marked_text.h"
#include "platform/raster/cp866.h"

namespace processing {

namespace {

// The title in light grey, the formula in white on blue: its mark mask is its own text.
constexpr kit::box_colours COLOURS{.fill = 1, .text = 7, .mark = 15, .border = 15, .restore = 7};
constexpr std::int16_t MARGIN = 6;
constexpr std::int16_t GAP = 4;

// V with the index "ср" = (H1 - H2) / (t1 - t2).
constexpr std::array<kit::marked_text, 2> rows = {
    kit::make_row("Средняя скорость:"_cp),
    kit::make_row("V$$=( H$ - H$ ) / ( t$ - t$ )", "ср1212"_cp, "V$$=( H$ - H$ ) / ( t$ - t$ )")};

} // namespace

average_velocity_window::average_velocity_window(const plotter::panel_frame& experiment_panel,
                                                 const std::array<kit::marked_text, 2>* own_rows)
    : rows_(own_rows ? *own_rows : rows),
      window_(kit::window_record::at(experiment_panel.true_right(), experiment_panel.top, MARGIN,
                                     GAP)) {
    kit::message_box(rows_, 2, kit::box_mode::layout, COLOURS, window_);
}

void average_velocity_window::show() {
    if (shown()) return;
    kit::message_box(rows_, 2, kit::box_mode::keep, COLOURS, window_, background_);
}

void average_velocity_window::remove() {
    if (!shown()) return;
    kit::message_box({}, 0, kit::box_mode::remove, COLOURS, window_, background_);
}

} // namespace processing
