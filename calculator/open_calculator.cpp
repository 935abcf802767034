#include <algorithm>
#include <array>

#include "calculator/calculator.h"
#include "kit/message_box.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"

namespace calc {

namespace {

// A record for laying a row out alone: x1 = y1 = 0, no centring, the whole screen, no margin.
kit::window_record row_window() {
    kit::window_record w;
    w.area_right = 640;
    w.area_bottom = 350;
    return w;
}

// The rows' colours: light grey text straight on the black window; their own boxes do not show.
void draw_row(const kit::marked_text& row, std::int16_t mode, kit::window_record& w) {
    kit::message_box(std::span(&row, 1), 1, mode, 0, 7, 12, 0, 7, w);
}

} // namespace

void open_calculator() {
    static constexpr kit::marked_text help = kit::make_row(
        "Используйте:0-9, +, -, /, *, ^, (, ),sin,cos,tan,exp,log   ESC -выход"_cp, "^"_cp);
    static constexpr kit::marked_text label = kit::make_row("Ввод:"_cp);

    const std::int16_t cx = calc_position().x;
    const std::int16_t cy = calc_position().y;
    const auto bottom = static_cast<std::int16_t>(cy + 3 * kit::line_height + 26);

    kit::window_record label_window = row_window();
    draw_row(label, kit::box_layout, label_window);
    kit::window_record help_window = row_window();
    draw_row(help, kit::box_layout, help_window);
    const auto right = static_cast<std::int16_t>(
        std::max<std::int16_t>(static_cast<std::int16_t>(65 * kit::symbol_width + label_window.x2),
                               help_window.x2) +
        cx + 12);

    // Opened again while shown, the window is redrawn over itself: the screen under it is kept.
    if (calculator_shown() != 1) calc_saved_background() = plat::save_image(cx, cy, right, bottom);
    calculator_shown() = 1;

    plat::set_colour(0);
    plat::bar(cx, cy, right, bottom);
    plat::set_colour(9);
    plat::rectangle(cx, cy, right, bottom);
    plat::rectangle(cx + 1, cy + 1, right - 1, bottom - 1);

    help_window = row_window();
    help_window.centre_x = 1;
    help_window.area_left = cx;
    help_window.area_right = right;
    help_window.y1 = static_cast<std::int16_t>(cy + 4);
    draw_row(help, kit::box_draw, help_window);

    label_window = row_window();
    label_window.x1 = static_cast<std::int16_t>(cx + 6);
    label_window.y1 = static_cast<std::int16_t>(help_window.y2 + 4);
    draw_row(label, kit::box_draw, label_window);

    calc_message_area() = {
        static_cast<std::int16_t>(cx + 6), static_cast<std::int16_t>(label_window.y2 + 4),
        static_cast<std::int16_t>(right - 6), static_cast<std::int16_t>(bottom - 2)};

    calc_line_editor(static_cast<std::int16_t>(label_window.x2 + 3), label_window.y1);
}

} // namespace calc
